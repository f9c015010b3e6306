#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// One sampling interval offered for a collection limit; the collection tool
// bar keeps it as the data of an interval combo box item.
struct frequenceStrcut
{
    qint32 value = 0;       // interval code sent to the logger
    double frequency = 0.0; // interval in milliseconds
    QString text;           // display text, its number in the system locale's form
};
Q_DECLARE_METATYPE(frequenceStrcut)

// One limit of a table: a point count (text empty) or a duration in
// milliseconds with its display text.
struct frequencyLimit
{
    QString text;
    qint64 limit = 0;
};

// A built-in sampling-rate table: for each collection limit (point count or
// duration) the intervals that may be chosen, in the order offered.
class frequencyTable
{
public:
    enum class Kind { PointCount, Duration };

    // Load the built-in table of the language: "ru" and "uk" have their own
    // texts, every other language gets the default file.
    void loadPointFrequencyTable(const QString &language);
    void loadTimeFrequencyTable(const QString &language);
    void load(Kind kind, const QString &fileName);

    // The intervals of exactly that limit; empty when the table lacks it.
    QList<frequenceStrcut> entry(qint64 limit) const;
    const QList<frequencyLimit> &limits() const { return m_limits; }

    static QString resourcePath(Kind kind, const QString &language);

private:
    QList<frequencyLimit> m_limits;
    QMap<qint64, QList<frequenceStrcut>> m_entries;
};

// The process-wide tables, loaded at first use in the current language.
frequencyTable &pointFrequencyTable();
frequencyTable &timeFrequencyTable();

// "2.5ms" -> "2,5ms" under a decimal-comma locale; texts without one of the
// unit words ms, s, min, h stay as they are.
QString localizeIntervalText(const QString &text);
