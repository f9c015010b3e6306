// The kit's chains on the real facade (recording library boundary) and the
// manual clock: the run and preview chains, the calibration chain with its
// record and its end text by the acknowledgement, and the refusal without
// raw values.
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"

#include "acquisition/sensorcalibration.h"
#include "devices/testing/treefixture.h"

#include <QSignalSpy>

namespace {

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

RealSensorInfo pressureSensor()
{
    RealSensorInfo s = sensorOn("AA", 1, 5, "P1", 1);
    s.unit = "kPa";
    return s;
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
        dataLoggerDemarcateInfoInfo record;
        record.virtualChannel = 5;
        record.lowAD = 100;
        record.highAD = 900;
        record.lowValue = 4.0;
        record.highValue = 9.0;
        ASSERT_TRUE(c.twoPoints ? calibration.demarcate(chain, pressureSensor(), {100, 900}, record)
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
        QStringList timed;
        for (const QString &request : takeRequests())
            timed << QString::number(request.section(' ', 0, 0).toLongLong() - begin) + ' ' + request.section(' ', 1);
        const QString sent = c.twoPoints ? QStringLiteral("500 demarcate 5 range 0 offset 0 AD 100-900 value 4-9")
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
        QStringList timed;
        for (const QString &request : takeRequests())
            timed << QString::number(request.section(' ', 0, 0).toLongLong() - begin) + ' ' + request.section(' ', 1);
        EXPECT_EQ(timed, (QStringList{"0 stop ", "500 calibrate 5 1 [11] 1.5 0", "1000 calibrate 6 1 [22,23] -0.25 0",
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

TEST_F(ExperimentChains, NoCalibrationWithoutRawValues)
{
    experimentCalibration calibration(&window);
    EXPECT_FALSE(calibration.calibrate(chain, pressureSensor(), {}, 0.0, 101.325));
    EXPECT_FALSE(calibration.demarcate(chain, pressureSensor(), {}, dataLoggerDemarcateInfoInfo{}));
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_FALSE(chain.pending());
}

} // namespace
