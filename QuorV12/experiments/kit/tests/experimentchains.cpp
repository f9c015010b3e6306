// The kit's chains on the real facade (recording library boundary) and the
// manual clock: the run and preview chains, the calibration chain with its
// record and its end text by the acknowledgement or the library's word that
// nothing was framed, a calibration cut short, the refusals without raw
// values or by the record builders, what a sensor report asks for while a
// calibration or a drop counter's set-up runs, and the start of a logger
// recognised after a window opened, and what a window's close asks for: the
// points of its runs and of its own takes that were not saved.
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimentwindows.h"

#include "acquisition/sensorcalibration.h"
#include "devices/testing/treefixture.h"
#include "dialogs/unsavedrun.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QDir>
#include <QSignalSpy>
#include <QWidget>

namespace {

// A window as connectDataLoggerOf takes one; `onSensors` runs in its sensor slot.
class ListeningWindow : public QObject
{
    Q_OBJECT

public:
    std::function<void()> onSensors;
    int reports = 0;

public slots:
    void updateDataLoggerStatus(dInfo) {}
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>)
    {
        ++reports;
        if (onSensors)
            onSensors();
    }
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>) {}
};

class ExperimentChains : public TreeFixture
{
protected:
    QObject window;
    CommandChain chain{&window};
};

TEST_F(ExperimentChains, RunAndPreviewRestartTheLoggersStepByStep)
{
    QStringList steps;
    const collectionSteps marks{[&] { steps << QStringLiteral("%1 at stop").arg(clock->now()); },
                                [&] { steps << QStringLiteral("%1 at interval").arg(clock->now()); },
                                [&] { steps << QStringLiteral("%1 at start").arg(clock->now()); }};
    restartCollection(chain, 7, marks);
    advance(2000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 7", "1000 start 0"}));
    EXPECT_EQ(steps, (QStringList{"0 at stop", "500 at interval", "1000 at start"}));

    // A preview right after a run's start: the run's last two steps never come.
    restartCollection(chain, 2);
    advance(300);
    restartCollection(chain, kPreviewPeriodMs);
    advance(2000);
    EXPECT_EQ(takeRequests(), (QStringList{"2000 stop ", "2300 stop ", "2800 frequency  200", "3300 start 0"}));
}

// Which points a window's close asks for: those that came while a run
// recorded (from its start step until a preview) or that the window took
// itself, not saved since; cancelled, the window stays open with them,
// saved first, it closes.
TEST_F(ExperimentChains, AWindowsCloseAsksOnlyForPointsNotSaved)
{
    const dataLoggerDataMap readings = readingsOf("P1", {{0, 101.5}, {1, 101.7}});
    // A Start or a clear over points the window took, its question answered.
    const auto clearAnswered = [](QWidget &w, const char *button, clearedPoints cleared, bool goesOn) {
        experimentPointsTaken(&w);
        DialogDriver answer;
        answer.press(QStringLiteral("MyMessageBox"), QString::fromUtf8(button));
        EXPECT_EQ(experimentRunMayClear(&w, cleared), goesOn);
        EXPECT_TRUE(answer.finished()) << answer.report();
    };
    const struct
    {
        const char *name;
        std::function<void(CommandChain &, QWidget &)> steps;
        bool unsaved;
    } cases[] = {
        {"readings of the preview", [&](CommandChain &c, QWidget &) {
             restartCollection(c, kPreviewPeriodMs);
             advance(1000);
             reportData(readings);
         }, false},
        {"a run's readings", [&](CommandChain &c, QWidget &) {
             restartCollection(c, 7);
             advance(1000);
             reportData(readings);
             restartCollection(c, kPreviewPeriodMs);
             advance(1000);
             reportData(readings);
         }, true},
        {"readings before the run's start step", [&](CommandChain &c, QWidget &) {
             restartCollection(c, 7);
             advance(600);
             reportData(readings);
             restartCollection(c, kPreviewPeriodMs);
             advance(1000);
         }, false},
        {"a run without readings after one with them", [&](CommandChain &c, QWidget &) {
             restartCollection(c, 7);
             advance(1000);
             reportData(readings);
             restartCollection(c, kPreviewPeriodMs);
             restartCollection(c, 7);
             advance(1000);
             restartCollection(c, kPreviewPeriodMs);
         }, true},
        {"a point the window took", [&](CommandChain &, QWidget &w) { experimentPointsTaken(&w); }, true},
        // Discarded, a clear of them all leaves nothing unsaved, one of a
        // part the rest; cancelled, every point stays.
        {"points a clear of all of them discarded",
         [&](CommandChain &, QWidget &w) { clearAnswered(w, "不保存", clearedPoints::all, true); }, false},
        {"points a clear of one part discarded",
         [&](CommandChain &, QWidget &w) { clearAnswered(w, "不保存", clearedPoints::part, true); }, true},
        {"points a clear kept when cancelled",
         [&](CommandChain &, QWidget &w) { clearAnswered(w, "取消", clearedPoints::all, false); }, true},
        {"a run saved with the window's screenshot", [&](CommandChain &c, QWidget &w) {
             restartCollection(c, 7);
             advance(1000);
             reportData(readings);
             restartCollection(c, kPreviewPeriodMs);
             ASSERT_TRUE(saveExperimentScreenshot(&w, QDir::tempPath() + QStringLiteral("/kit-run-shots")));
         }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget shown;
        CommandChain windowChain(&shown);
        int saves = 0;
        bool saveSucceeds = false;
        watchExperimentRuns(facade, &shown, [&] {
            ++saves;
            if (saveSucceeds)
                experimentRunSaved(&shown);
            return saveSucceeds;
        });
        shown.show();
        c.steps(windowChain, shown);
        DialogDriver::deliverPosted();
        auto *record = shown.findChild<UnsavedRun *>();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->isUnsaved(), c.unsaved);
        if (!c.unsaved) {
            EXPECT_TRUE(shown.close()) << "closed without a question";
            continue;
        }
        DialogDriver cancel;
        cancel.press(QStringLiteral("MyMessageBox"), QStringLiteral("取消"));
        EXPECT_FALSE(shown.close());
        EXPECT_TRUE(cancel.finished()) << cancel.report();
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(record->isUnsaved()) << "cancelled, the points stay";
        DialogDriver failedSave;
        failedSave.press(QStringLiteral("MyMessageBox"), QStringLiteral("保存"));
        EXPECT_FALSE(shown.close()) << "a save that failed keeps the window";
        EXPECT_TRUE(failedSave.finished()) << failedSave.report();
        saveSucceeds = true;
        DialogDriver save;
        save.press(QStringLiteral("MyMessageBox"), QStringLiteral("保存"));
        EXPECT_TRUE(shown.close());
        EXPECT_TRUE(save.finished()) << save.report();
        EXPECT_EQ(saves, 2);
    }
}

RealSensorInfo pressureSensor()
{
    RealSensorInfo s = sensorOn("AA", 1, 5, "P1", 1);
    s.unit = "kPa";
    return s;
}

// The two-point calibration below: 4 at AD 100, 9 at AD 900.
bool demarcateTwoPoints(experimentCalibration &calibration, CommandChain &chain)
{
    return calibration.demarcate(chain, pressureSensor(), 4.0, 100, 9.0, 900);
}

// Requests relative to `begin`, as "<ms> <what>".
QStringList since(const QStringList &requests, qint64 begin)
{
    QStringList timed;
    for (const QString &request : requests)
        timed << QString::number(request.section(' ', 0, 0).toLongLong() - begin) + ' ' + request.section(' ', 1);
    return timed;
}

TEST_F(ExperimentChains, CalibrationSucceedsOnlyWhenTheSensorsLoggerAcknowledgesInTime)
{
    enum class ack { none, onePoint, twoPoints };
    struct Case
    {
        const char *name;
        bool twoPoints;      // the calibration sent
        ack answer;
        const char *ackFrom;
        int ackAtMs;         // after the calibration was sent
        const char *end;     // null: not confirmed
    };
    const Case cases[] = {
        {"acknowledged", false, ack::onePoint, "AA", 100, "校准成功"},
        {"acknowledged just before the restart", false, ack::onePoint, "AA", 3400, "校准成功"},
        {"another logger", false, ack::onePoint, "BB", 100, nullptr},
        {"after the restart", false, ack::onePoint, "AA", 3600, nullptr},
        {"none", false, ack::none, nullptr, 0, nullptr},
        {"two points", true, ack::twoPoints, "AA", 100, "标定成功"},
        {"two points, a one-point acknowledgement", true, ack::onePoint, "AA", 100, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        experimentCalibration calibration(&window);
        QSignalSpy finished(&calibration, &experimentCalibration::finished);
        const qint64 begin = clock->now();
        ASSERT_TRUE(c.twoPoints ? demarcateTwoPoints(calibration, chain)
                                : calibration.calibrate(chain, pressureSensor(), {4012, 4013}, 100.0, 101.325));
        advance(500 + c.ackAtMs);
        if (c.answer != ack::none) {
            DataLoggerInfo logger;
            logger.deviceMac = c.ackFrom;
            report(c.answer == ack::twoPoints ? CALLBACKTYPE_updateDataLoggerDemarcateSuccess
                                              : CALLBACKTYPE_updateDataLoggerCalibrationSuccess,
                   logger);
        }
        advance(5000);
        const QStringList timed = since(takeRequests(), begin);
        const QString sent = c.twoPoints ? QStringLiteral("500 demarcate 5 range 0 offset 100 AD 100-900 value 4-9")
                                         : QStringLiteral("500 calibrate 5 1 [4012,4013] 100 101.325");
        EXPECT_EQ(timed, (QStringList{"0 stop ", sent, "3500 sensors ", "4000 start 0"}));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toString(),
                  c.end ? QString::fromUtf8(c.end) : sensorCalibration::unconfirmedText());
    }
}

TEST_F(ExperimentChains, SensorsCalibratedTogetherSucceedOnlyWhenEachRecordIsAcknowledged)
{
    struct Case
    {
        const char *name;
        const char *secondLogger; // of the second sensor
        QStringList acksFrom;
        bool confirmed;
    };
    const Case cases[] = {
        {"one logger, both acknowledged", "AA", {"AA", "AA"}, true},
        {"one logger, one acknowledgement", "AA", {"AA"}, false},
        {"two loggers, both acknowledged", "BB", {"BB", "AA"}, true},
        {"two loggers, the first only", "BB", {"AA", "AA"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        experimentCalibration calibration(&window);
        QSignalSpy finished(&calibration, &experimentCalibration::finished);
        const qint64 begin = clock->now();
        RealSensorInfo first = pressureSensor();
        RealSensorInfo second = pressureSensor();
        second.virtualChannel = 6;
        second.deviceMac = c.secondLogger;
        ASSERT_TRUE(calibration.calibrateAll(chain, {{first, {11}, 1.5, 0}, {second, {22, 23}, -0.25, 0}}, 500));
        advance(1100);
        for (const QString &logger : c.acksFrom) {
            DataLoggerInfo info;
            info.deviceMac = logger.toStdString();
            report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, info);
        }
        advance(5000);
        EXPECT_EQ(since(takeRequests(), begin),
                  (QStringList{"0 stop ", "500 calibrate 5 1 [11] 1.5 0", "1000 calibrate 6 1 [22,23] -0.25 0",
                               "4000 sensors ", "4500 start 0"}));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toString(),
                  c.confirmed ? QStringLiteral("校准成功") : sensorCalibration::unconfirmedText());
    }
    // A reading without raw values among them: nothing is sent.
    experimentCalibration calibration(&window);
    EXPECT_FALSE(calibration.calibrateAll(chain, {{pressureSensor(), {11}, 1, 0}, {pressureSensor(), {}, 1, 0}}, 500));
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

// A chain that cuts a calibration short (a Start) ends it: finished() says
// so at once, whatever was sent, and an acknowledgement after it is no
// later calibration's.
TEST_F(ExperimentChains, ACalibrationCutShortEndsAndSaysSo)
{
    struct Case
    {
        const char *name;
        bool twoPoints;
        int cutAtMs;
        QStringList sent; // before the cut
    };
    const Case cases[] = {
        {"before the record", false, 300, {"0 stop "}},
        {"after the record", false, 1000, {"0 stop ", "500 calibrate 5 1 [4012] 100 101.325"}},
        {"before the restart", false, 3900, {"0 stop ", "500 calibrate 5 1 [4012] 100 101.325", "3500 sensors "}},
        {"two points", true, 1000, {"0 stop ", "500 demarcate 5 range 0 offset 100 AD 100-900 value 4-9"}},
        {"the first of several", false, 700, {"0 stop ", "500 calibrate 5 1 [4012] 100 101.325"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        experimentCalibration calibration(&window);
        QSignalSpy finished(&calibration, &experimentCalibration::finished);
        const qint64 begin = clock->now();
        RealSensorInfo second = pressureSensor();
        second.virtualChannel = 6;
        if (c.twoPoints)
            ASSERT_TRUE(demarcateTwoPoints(calibration, chain));
        else if (QLatin1String(c.name) == QLatin1String("the first of several"))
            ASSERT_TRUE(calibration.calibrateAll(chain, {{pressureSensor(), {4012}, 100, 101.325}, {second, {1}, 1, 0}},
                                                 500));
        else
            ASSERT_TRUE(calibration.calibrate(chain, pressureSensor(), {4012}, 100.0, 101.325));
        EXPECT_TRUE(chain.guarded());
        advance(c.cutAtMs);
        restartCollection(chain, 6);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toString(), experimentCalibration::cutShortText(c.twoPoints));
        EXPECT_FALSE(chain.guarded());
        advance(5000);
        DataLoggerInfo logger;
        logger.deviceMac = "AA";
        report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
        EXPECT_EQ(finished.count(), 1);
        const QString cut = QString::number(c.cutAtMs);
        EXPECT_EQ(since(takeRequests(), begin),
                  QStringList(c.sent) << cut + " stop " << QString::number(c.cutAtMs + 500) + " frequency  code 6"
                                      << QString::number(c.cutAtMs + 1000) + " start 0");
    }
    // The next calibration runs and ends as ever.
    experimentCalibration calibration(&window);
    QSignalSpy finished(&calibration, &experimentCalibration::finished);
    ASSERT_TRUE(calibration.calibrate(chain, pressureSensor(), {4012}, 100.0, 101.325));
    advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(4000);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("校准成功"));
}

// What a sensor report asks for while a calibration runs waits for its end:
// the preview for a new sensor, and a new drop counter's set-up. Without a
// calibration both run at once.
TEST_F(ExperimentChains, SensorReportsWaitForACalibrationUnderWay)
{
    const RealSensorInfo counter = sensorOn("AA", 2, 2, "D", 96);
    const QStringList setUp{"stop ", "titration AA 2 1", "ion AA 20", "sensors ", "start 0"};
    const QStringList preview{"stop ", "frequency  200", "start 0"};
    struct Case
    {
        const char *name;
        bool calibrating;
        bool counter; // else the preview
        QStringList expected;
    };
    const Case cases[] = {
        {"preview", false, false, {"0 stop ", "500 frequency  200", "1000 start 0"}},
        {"preview during a calibration", true, false,
         {"0 stop ", "500 calibrate 5 1 [4012] 100 101.325", "3500 sensors ", "4000 start 0", "4000 stop ",
          "4500 frequency  200", "5000 start 0"}},
        {"set-up", false, true, {"0 stop ", "500 titration AA 2 1", "1000 ion AA 20", "1800 sensors ", "2300 start 0"}},
        {"set-up during a calibration", true, true,
         {"0 stop ", "500 calibrate 5 1 [4012] 100 101.325", "3500 sensors ", "4000 start 0", "4000 stop ",
          "4500 titration AA 2 1", "5000 ion AA 20", "5800 sensors ", "6300 start 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        experimentCalibration calibration(&window);
        QSignalSpy finished(&calibration, &experimentCalibration::finished);
        int setUpEnds = 0;
        const qint64 begin = clock->now();
        if (c.calibrating) {
            ASSERT_TRUE(calibration.calibrate(chain, pressureSensor(), {4012}, 100.0, 101.325));
            advance(1000);
        }
        if (c.counter)
            setUpDropCounter(chain, counter, [&] { ++setUpEnds; });
        else
            restartPreviewForSensors(chain);
        advance(8000);
        EXPECT_EQ(since(takeRequests(), begin), c.expected);
        ASSERT_EQ(finished.count(), c.calibrating ? 1 : 0);
        if (c.calibrating) {
            EXPECT_EQ(finished.at(0).at(0).toString(), sensorCalibration::unconfirmedText());
        }
        EXPECT_EQ(setUpEnds, c.counter ? 1 : 0);
    }
}

// A drop counter's set-up cut short by a chain (a Stop) runs again once that
// chain has ended, so its end always comes and the counter counts.
TEST_F(ExperimentChains, ADropCounterSetUpCutShortRunsAgainAfterTheChainThatCutIt)
{
    int setUpEnds = 0;
    const qint64 begin = clock->now();
    setUpDropCounter(chain, sensorOn("AA", 2, 2, "D", 96), [&] { ++setUpEnds; });
    advance(700);
    restartCollection(chain, kPreviewPeriodMs);
    advance(300);
    restartCollection(chain, kPreviewPeriodMs); // cuts it again while it waits
    advance(8000);
    EXPECT_EQ(since(takeRequests(), begin),
              (QStringList{"0 stop ", "500 titration AA 2 1", "700 stop ", "1000 stop ", "1500 frequency  200",
                           "2000 start 0", "2000 stop ", "2500 titration AA 2 1", "3000 ion AA 20", "3800 sensors ",
                           "4300 start 0"}));
    EXPECT_EQ(setUpEnds, 1);
}

TEST_F(ExperimentChains, NoCalibrationWithoutRawValues)
{
    experimentCalibration calibration(&window);
    EXPECT_FALSE(calibration.calibrate(chain, pressureSensor(), {}, 0.0, 101.325));
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_FALSE(chain.pending());
}

// A calibration the shared record builders refuse (a pressure sensor of
// 0 to 700 kPa here) sends nothing and ends at once with the refusal, the
// window's end of any calibration; a calibration of several sensors, one of
// them refused, sends none of them.
TEST_F(ExperimentChains, ARefusedCalibrationSendsNothingAndEndsWithTheRefusal)
{
    RealSensorInfo pressure = pressureSensor();
    pressure.unit = "kPa";
    pressure.sensorParamList[0].maxValue = 700;
    const QString range = QStringLiteral("校准值须在0到700kPa之间");
    const struct {
        const char *name;
        std::function<bool(experimentCalibration &)> calibrate;
        QString refusal;
    } cases[] = {
        {"1013.25 kPa", [&](experimentCalibration &c) { return c.calibrate(chain, pressure, {4012}, 101.3, 1013.25); },
         range},
        {"-1 kPa", [&](experimentCalibration &c) { return c.calibrate(chain, pressure, {4012}, 101.3, -1); }, range},
        {"one of two sensors",
         [&](experimentCalibration &c) {
             return c.calibrateAll(chain, {{pressureSensor(), {11}, 1, 0}, {pressure, {22}, 101.3, 1013.25}}, 500);
         },
         range},
        {"two points beyond the range",
         [&](experimentCalibration &c) { return c.demarcate(chain, pressure, 4, 100, 800, 900); },
         QStringLiteral("低端值和高端值须在0到700kPa之间")},
        {"two points on one value",
         [&](experimentCalibration &c) { return c.demarcate(chain, pressure, 7, 100, 7, 900); },
         QStringLiteral("低端值与高端值不能相同")},
        {"two points before a reading (both AD 0)",
         [&](experimentCalibration &c) { return c.demarcate(chain, pressure, 4, 0, 9.18, 0); },
         QStringLiteral("两点的AD值相同，请在不同的读数下取点")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        experimentCalibration calibration(&window);
        QSignalSpy finished(&calibration, &experimentCalibration::finished);
        EXPECT_FALSE(c.calibrate(calibration));
        EXPECT_EQ(finished.count(), 1);
        if (!finished.isEmpty()) {
            EXPECT_EQ(finished.at(0).at(0).toString(), c.refusal);
        }
        EXPECT_FALSE(chain.pending());
        advance(5000);
        EXPECT_TRUE(takeRequests().isEmpty());
        EXPECT_EQ(finished.count(), 1);
    }
    // Within the range the record goes out.
    experimentCalibration calibration(&window);
    EXPECT_TRUE(calibration.calibrate(chain, pressure, {4012}, 101.3, 700));
    advance(5000);
    EXPECT_EQ(takeRequests().size(), 4);
}

// A sensor in its second or third range is calibrated in that range, the
// one its points are checked against and were read in (the record went out
// for the first range, checked against another).
TEST_F(ExperimentChains, TwoPointsAreCheckedAndWrittenForTheRangeInUse)
{
    RealSensorInfo pressure = pressureSensor();
    pressure.sensorParamList.resize(3);
    const double highest[] = {10, 100, 1000};
    for (size_t n = 0; n < 3; ++n)
        pressure.sensorParamList[n].maxValue = highest[n];
    const struct
    {
        int range;
        double high;
        const char *sent; // null: refused with `refusal`
        const char *refusal;
    } cases[] = {
        {0, 9, "500 demarcate 5 range 0 offset 100 AD 100-900 value 4-9", nullptr},
        {0, 90, nullptr, "低端值和高端值须在0到10kPa之间"},
        {1, 90, "500 demarcate 5 range 1 offset 100 AD 100-900 value 4-90", nullptr},
        {1, 900, nullptr, "低端值和高端值须在0到100kPa之间"},
        {2, 900, "500 demarcate 5 range 2 offset 100 AD 100-900 value 4-900", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << ", high point " << c.high);
        pressure.paramIndex = c.range;
        experimentCalibration calibration(&window);
        QSignalSpy finished(&calibration, &experimentCalibration::finished);
        const qint64 begin = clock->now();
        EXPECT_EQ(calibration.demarcate(chain, pressure, 4, 100, c.high, 900), c.sent != nullptr);
        advance(5000);
        const QStringList sent = since(takeRequests(), begin);
        if (c.sent) {
            EXPECT_EQ(sent, (QStringList{"0 stop ", c.sent, "3500 sensors ", "4000 start 0"}));
        } else {
            EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
            ASSERT_EQ(finished.count(), 1);
            EXPECT_EQ(finished.at(0).at(0).toString(), QString::fromUtf8(c.refusal));
        }
    }
}

// The library tells at once when it framed a calibration for no logger (a
// value the logger's frame cannot carry): the chain runs to its end and
// says that nothing was sent, for one point or two; another logger's word
// changes nothing.
TEST_F(ExperimentChains, ACalibrationFramedForNoLoggerEndsSayingNothingWasSent)
{
    const std::pair<const char *, QString> loggers[] = {
        {"AA", sensorCalibration::notSentText()},
        {"BB", sensorCalibration::unconfirmedText()},
    };
    for (const bool twoPoints : {false, true}) {
        for (const auto &[mac, text] : loggers) {
            SCOPED_TRACE(testing::Message() << mac << (twoPoints ? " two points" : " one point"));
            experimentCalibration calibration(&window);
            QSignalSpy finished(&calibration, &experimentCalibration::finished);
            ASSERT_TRUE(twoPoints ? demarcateTwoPoints(calibration, chain)
                                  : calibration.calibrate(chain, pressureSensor(), {4012}, 100.0, 101.325));
            advance(500);
            DataLoggerInfo logger;
            logger.deviceMac = mac;
            report(CALLBACKTYPE_updateDataLoggerCalibrationNotSent, logger);
            advance(4000);
            EXPECT_EQ(takeRequests().size(), 4);
            ASSERT_EQ(finished.count(), 1);
            EXPECT_EQ(finished.at(0).at(0).toString(), text);
        }
    }
}

// A logger the program recognises while a window is open is stopped, set to
// the preview's interval and asked for its sensors, and the program's main
// window, hidden behind the experiment, starts nothing: the window starts
// that logger's sensors, and only those, once they are reported. A logger
// whose sensors the window knew is left alone, and so is every logger while
// a chain of the window is under way (its own end starts them all).
TEST_F(ExperimentChains, ALoggerRecognisedAfterTheWindowOpenedIsStartedOnceItsSensorsAreReported)
{
    connectLogger("AA", 41);
    const std::map<int32_t, RealSensorInfo> known{{1, sensorOn("AA", 1, 1, "T1")}};
    reportSensors(known);
    struct Case
    {
        const char *name;
        const char *logger;
        bool connectedFirst;        // connected, its sensors not reported, before the window
        loggersBetweenRuns between;
        bool chainOnReport;         // the window's slot restarts the preview for the report
        QStringList expected;
    };
    const Case cases[] = {
        {"connected after the window", "B1", false, loggersBetweenRuns::collecting, false, {"0 start 2"}},
        {"connected, its sensors still to come", "B2", true, loggersBetweenRuns::collecting, false, {"0 start 2"}},
        {"a chain of the window under way", "B3", false, loggersBetweenRuns::collecting, true,
         {"0 stop ", "500 frequency  200", "1000 start 0"}},
        {"a window that keeps the loggers stopped", "B4", false, loggersBetweenRuns::stopped, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.connectedFirst)
            connectLogger(c.logger, 41);
        ListeningWindow listening;
        CommandChain listeningChain(&listening);
        if (c.chainOnReport)
            listening.onSensors = [&] { restartPreviewForSensors(listeningChain); };
        connectDataLoggerOf(&listening, c.between);
        if (!c.connectedFirst)
            connectLogger(c.logger, 41);
        std::map<int32_t, RealSensorInfo> both = known;
        both.emplace(2, sensorOn(c.logger, 1, 2, "F1", 7));
        both.emplace(3, sensorOn(c.logger, 2, 3, "F2", 7));
        const qint64 begin = clock->now();
        reportSensors(both);
        advance(2000);
        EXPECT_EQ(since(takeRequests(), begin), c.expected);
        EXPECT_EQ(listening.reports, 2) << "the window has its report";

        // Later reports of it start nothing more.
        listening.onSensors = {};
        both.emplace(4, sensorOn(c.logger, 3, 4, "F3", 7));
        reportSensors(both);
        advance(2000);
        EXPECT_TRUE(takeRequests().isEmpty());
        reportSensors(known);
    }
}

// Recognised again (its link lost and found), the logger is stopped again,
// and started again once its sensors come.
TEST_F(ExperimentChains, ALoggerRecognisedAgainIsStartedAgain)
{
    ListeningWindow listening;
    connectDataLoggerOf(&listening);
    connectLogger("BB", 41);
    reportSensors({{2, sensorOn("BB", 1, 2, "F1", 7)}});
    EXPECT_EQ(takeRequests().filter(" start "), (QStringList{QStringLiteral("%1 start 1").arg(clock->now())}));
    reportStatus(logger("BB", CONNECTTYPE_USB, 0, 41));
    reportSensors({});
    reportStatus(logger("BB", CONNECTTYPE_USB, 2, 41));
    reportSensors({{2, sensorOn("BB", 1, 2, "F1", 7)}});
    EXPECT_EQ(takeRequests().filter(" start "), (QStringList{QStringLiteral("%1 start 1").arg(clock->now())}));
}

} // namespace

#include "experimentchains.moc"
