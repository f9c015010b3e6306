/*
 * Reads the intervals offered for each point-count or duration limit from an XML resource chosen
 * by language. The two accessors at the end each build their table on the first call and hand out
 * that same object afterwards. Loading keeps the limits in document order and files each limit's
 * intervals under its number, which is what a lookup takes. Interval texts are put into the
 * locale's number format while loading, so a later language change does not reach a table already
 * built.
 */
#include "frequencytable.h"

#include "localehelpers.h"
#include "logcategories.h"
#include "xmltable.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
const QString kUnlimited = QStringLiteral("不限"); // untranslated: the tables' own text, shown translated
}

QString frequencyTable::resourcePath(Kind kind, const QString &language)
{
    const QString base = kind == Kind::PointCount ? QStringLiteral(":/new/xml/PointFrequence")
                                                  : QStringLiteral(":/new/xml/TimeFrequence");
    if (language == QLatin1String("ru"))
        return base + QStringLiteral("_ru.xml");
    if (language == QLatin1String("uk"))
        return base + QStringLiteral("_uk.xml");
    return base + QStringLiteral(".xml");
}

void frequencyTable::loadPointFrequencyTable(const QString &language)
{
    load(Kind::PointCount, resourcePath(Kind::PointCount, language));
}

void frequencyTable::loadTimeFrequencyTable(const QString &language)
{
    load(Kind::Duration, resourcePath(Kind::Duration, language));
}

// Appends to what the table holds, so a second load would list its limits after the first ones. An
// unreadable file or a wrong root tag adds nothing.
void frequencyTable::load(Kind kind, const QString &fileName)
{
    const QDomElement root = readXmlTable(fileName, kind == Kind::PointCount
                                                        ? "Error: Cannot read file :PointFrequence.xml"
                                                        : "Error: Cannot read file :TimeFrequence.xml");
    if (root.isNull())
        return;
    if (root.tagName() != QLatin1String("dict")) {
        qCWarning(lcQuorConfig) << "Error: Not a color file:" << root.tagName();
        return;
    }
    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        frequencyLimit limit;
        if (kind == Kind::PointCount) {
            limit.limit = array.attribute(QStringLiteral("pointCount")).toLongLong();
        } else {
            limit.text = array.attribute(QStringLiteral("text"));
            // Compared before it is translated, since the file holds the untranslated word; the
            // key still comes from the duration.
            if (limit.text == kUnlimited)
                limit.text = QCoreApplication::translate("frequencyTable", "不限");
            limit.limit = array.attribute(QStringLiteral("duration")).toLongLong();
        }
        m_limits.append(limit);
        QList<frequenceStrcut> intervals;
        for (QDomElement item = array.firstChildElement(QStringLiteral("string")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("string"))) {
            intervals.append({item.attribute(QStringLiteral("value")).toInt(),
                              item.attribute(QStringLiteral("frequency")).toDouble(),
                              localizeIntervalText(item.text())});
        }
        m_entries.insert(limit.limit, intervals);
    }
}

QList<frequenceStrcut> frequencyTable::entry(qint64 limit) const
{
    // A limit the table does not hold gives an empty list.
    return m_entries.value(limit);
}

frequencyTable &pointFrequencyTable()
{
    // The translators must be installed before the first call, or the unlimited entry keeps its
    // untranslated text for the whole run.
    static frequencyTable table = [] {
        frequencyTable loaded;
        loaded.loadPointFrequencyTable(currentLanguage());
        return loaded;
    }();
    return table;
}

frequencyTable &timeFrequencyTable()
{
    static frequencyTable table = [] {
        frequencyTable loaded;
        loaded.loadTimeFrequencyTable(currentLanguage());
        return loaded;
    }();
    return table;
}

QString localizeIntervalText(const QString &text)
{
    // "ms" must come before "s": "10ms" contains both, and removing only the "s" would leave
    // "10m", which parses as 0.
    static const QStringList units{QStringLiteral("ms"), QStringLiteral("s"),
                                   QStringLiteral("min"), QStringLiteral("h")};
    for (const QString &unit : units) {
        if (!text.contains(unit))
            continue;
        QString number = text;
        number.remove(unit);
        const QLocale locale;
        // Parsing expects a point whatever the locale, while the output follows the default
        // locale: "0.5s" becomes "0,5s" in German.
        const QString formatted = number.contains(QLatin1Char('.'))
                                      ? locale.toString(number.toDouble(), 'g', 6)
                                      : locale.toString(number.toLongLong());
        return formatted + unit;
    }
    return text;
}
