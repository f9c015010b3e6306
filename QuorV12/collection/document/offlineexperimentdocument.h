#pragma once

// The experiment document made from one experiment read off a logger: its
// sensors and variables, a table of a time column and one column per
// variable (with a temperature column where the samples carry one), and one
// chart with a curve per column.

#include "experimentdocument.h"

#include "DataRecordTypes.h"
#include "OfflineReadingSink.h"

#include <QColor>
#include <QLocale>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <optional>

// A logger's start or creation time that stands for no time
// ("255-255-255 255:255:255" or "0-0-0 0:0:0").
bool isNoRecordTime(const std::string &time);

// The two makers of such a document. An export from the device pages names
// its columns with their units and titles the y axis; the data browser,
// which shows an experiment replayed from an offline record file, names
// them plainly, and there a given interval wins over the interval index.
enum class OfflineDocumentKind { Export, Replay };

// Seconds between two samples of the record. Export: its interval (ms) /
// 1000 when its interval index is 0, else the shared interval table's value
// for the index (1 for an index the logger does not have). Replay: its
// interval (ms) / 1000 when it is given (> 0), else the table's value (1).
double offlineSecondsPerSample(const offlineExpData &record, OfflineDocumentKind kind = OfflineDocumentKind::Export);

// A curve's colour: three draws of 0..254 from the global generator, drawn
// again while it would not stand out from the white plot (drawReadableRgb).
QColor randomCurveColor();

// The whole document. `texts` are the save dialog's name, author and notes
// (all three empty when fewer are given); `guideAddress` is both the guide's
// and the thumbnail's address. Numbers of the table are texts of the default
// locale without group separators (its columns hold the numbers). Nothing
// when the record holds no samples.
std::optional<ExperimentDocument> offlineExperimentDocument(const offlineExpData &record, const QStringList &texts,
                                                            const QString &guideAddress,
                                                            const std::function<QColor()> &curveColor = randomCurveColor,
                                                            OfflineDocumentKind kind = OfflineDocumentKind::Export);

// The same document made while its readings come, so that they are never
// all held: each call's readings become the numbers of the table's columns
// and the curves' points at once, and the record that ends the experiment
// (without readings) gives the rest. As the reading sink of a replayed
// record file it runs on the library's worker thread; the thread that made
// it takes the document once the read-out has ended.
class OfflineDocumentReadings final : public OfflineReadingSink
{
public:
    OfflineDocumentReadings(QStringList texts, QString guideAddress,
                            std::function<QColor()> curveColor = randomCurveColor,
                            OfflineDocumentKind kind = OfflineDocumentKind::Export);

    void readingsMade(const dataLoggerDataMap &readings) override;
    void restarted() override;
    // Makes the document of the readings taken, with what the record gives.
    void ended(const offlineExpData &experiment) override;
    bool wanted() const override { return !m_givenUp.load(); }

    // Any thread: the frames not yet parsed are no longer wanted.
    void giveUp() { m_givenUp = true; }
    // Any thread: whether the read-out has ended, so that its document is made.
    bool hasEnded() const { return m_ended.load(std::memory_order_acquire); }
    // Once it has ended: the document (nothing for a read-out of no readings).
    std::optional<ExperimentDocument> takeDocument() { return std::move(m_document); }

private:
    // The readings of one channel, as numbers: their sample numbers (their
    // times once the time step is known) and values, and the temperatures
    // some carry.
    struct Channel
    {
        QList<double> x;
        QList<double> y;
        std::string var; // of its last reading
        QList<double> temperatureX;
        QList<double> temperatures;
        int32_t temperatureChannel = 0;
    };

    void take(double y);
    std::optional<ExperimentDocument> document(const offlineExpData &experiment);

    const QStringList m_texts;
    const QString m_guideAddress;
    const std::function<QColor()> m_curveColor;
    const OfflineDocumentKind m_kind;
    QLocale m_locale; // the default one when made, for the numbers' texts
    std::map<int32_t, Channel> m_channels;
    double m_minY = 0;
    double m_maxY = 1;
    std::optional<ExperimentDocument> m_document;
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_givenUp{false};
};
