// Experiment 4008, the momentum theorem, on the recording facade and the
// manual clock: a run's force and speed every 0.4 ms, the stop once both
// curves pass the recorded second, momentum and impulse of a selected
// stretch into five columns, the zero calibration of the force sensor.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4008.h"

#include <QTest>

#include <cmath>

namespace {

class Experiment4008 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment4008>();
        plot = part<CustomPlotEx>(window, "curvePlot");
        connectCart();
        reportInTurn({position(), speed(), force(0)});
        advance(2000);
        takeRequests();
    }

    void startRun()
    {
        press(window, "startButton");
        advance(800); // the run's collection has started
        takeRequests();
    }
    void stopRun()
    {
        press(window, "stopButton");
        advance(1000);
    }
    // The speed falls linearly from +0.5 to −0.5 m/s over indices 0..250
    // (0 to 100 ms, −10 m/s²) under a constant −5 N: the impulse of any
    // stretch equals its change of momentum at 500 g.
    void recordBounce()
    {
        std::vector<std::pair<int64_t, double>> v;
        std::vector<std::pair<int64_t, double>> f;
        for (int64_t k = 0; k <= 250; ++k) {
            v.push_back({k, 0.5 - 0.004 * double(k)});
            f.push_back({k, -5.0});
        }
        reportSamples("v1", v);
        reportSamples("F1", f);
    }
    // Opens the selection over the stretch of times (ms) and takes values.
    void take(double fromMs, double toMs, const char *grams = "500")
    {
        part<QLineEdit>(window, "massEdit")->setText(grams);
        press(window, "selectAreaButton");
        selectKeys(plot, fromMs, toMs);
        press(window, "acquireButton");
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < 7; ++row)
            texts << cell(window, row, c);
        return texts;
    }

    experiment4008 *window = nullptr;
    CustomPlotEx *plot = nullptr;
};

TEST_F(Experiment4008, AStretchGivesTheMomentumChangeAndTheImpulse)
{
    startRun();
    EXPECT_EQ(iconOf(window, "startButton"), "start_enable");
    recordBounce();
    stopRun();
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_normal");
    // From 20 to 80 ms: 0.30 to −0.30 m/s, Δp = 0.5 kg × −0.6 m/s, I = −5 N × 60 ms.
    take(19.8, 80.2);
    EXPECT_EQ(column(1), (QStringList{"0.30", "-0.30", "500", "0.15", "-0.15", "-0.30", "-0.30"}));
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_normal") << "taking closes the selection";
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_disabled");
}

TEST_F(Experiment4008, ASingleForcePointHasNoImpulse)
{
    startRun();
    std::vector<std::pair<int64_t, double>> v;
    for (int64_t k = 0; k <= 100; ++k)
        v.push_back({k, 0.2});
    reportSamples("v1", v);
    reportSamples("F1", {{0, -3.0}, {50, -3.0}, {100, -3.0}});
    stopRun();
    take(18.2, 21.8); // the force point at 20 ms alone
    EXPECT_EQ(cell(window, 6, 1), "0.00");
    EXPECT_EQ(cell(window, 0, 1), "0.20");
}

TEST_F(Experiment4008, ARunEndsOnceBothCurvesPassTheRecordedSecond)
{
    startRun();
    reportSamples("v1", {{2499, 0.1}, {2500, 0.2}, {2501, 0.3}, {2502, 0.4}});
    reportSamples("F1", {{2500, 1.0}});
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "stopped before the force passed the second";
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_btn_bg_normal");
    reportSamples("F1", {{2501, 2.0}});
    advance(1000);
    EXPECT_EQ(takeRequests().mid(0, 1), QStringList{QStringLiteral("%1 stop ").arg(clock->now() - 1000)});
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable");
    EXPECT_EQ(plot->graph(1)->dataCount(), 2); // up to index 2500, that is 1000 ms
    EXPECT_DOUBLE_EQ((plot->graph(1)->data()->constEnd() - 1)->key, 1000.0);
    EXPECT_EQ(plot->graph(0)->dataCount(), 1);
}

TEST_F(Experiment4008, ASixthStretchOverwritesTheFifthColumnAndDeleteFreesOne)
{
    startRun();
    recordBounce();
    stopRun();
    for (int n = 1; n <= 6; ++n)
        take(-0.2, 4.0 * n + 0.2); // the speed at the end: 0.5 − 0.04 n
    EXPECT_EQ(cell(window, 1, 4), "0.34");
    EXPECT_EQ(cell(window, 1, 5), "0.26");
    part<QTableWidget>(window, "dataTable")->setCurrentCell(0, 2);
    press(window, "deleteButton");
    EXPECT_EQ(column(2), QStringList(7, QString()));
    take(-0.2, 40.2);
    EXPECT_EQ(cell(window, 1, 2), "0.10") << "the freed column is filled next";
    EXPECT_EQ(cell(window, 1, 5), "0.26");
}

TEST_F(Experiment4008, TakingWantsAMassAndPointsOfBothCurves)
{
    startRun();
    recordBounce();
    stopRun();
    EXPECT_EQ(boxesOf([&] { take(-0.2, 40.2, ""); }), QStringList{"提示: 请输入小车质量"});
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_Selected") << "the selection stays open";
    press(window, "selectAreaButton");
    take(200, 300); // past the curves
    EXPECT_EQ(column(1), QStringList(7, QString()));
}

// The mass is typed key by key and stays as typed: a whole number of grams
// is taken, any other text refused with the field's message.
TEST_F(Experiment4008, ATypedMassIsTakenAsTypedOrRefused)
{
    startRun();
    recordBounce();
    stopRun();
    QLineEdit *mass = part<QLineEdit>(window, "massEdit");
    const auto typeAndTake = [&](const QString &keys) {
        mass->clear();
        QTest::keyClicks(mass, keys);
        EXPECT_EQ(mass->text(), keys) << "nothing typed is dropped";
        press(window, "selectAreaButton");
        selectKeys(plot, -0.2, 40.2);
        return boxesOf([&] { press(window, "acquireButton"); });
    };
    for (const char *typed : {"1e308", "-5", "280.5", "1,5", "abc"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(typeAndTake(QLatin1String(typed)), QStringList{"提示: 请输入小车质量"});
        press(window, "selectAreaButton");
        EXPECT_EQ(column(1), QStringList(7, QString()));
    }
    EXPECT_TRUE(typeAndTake(QStringLiteral("5e2")).isEmpty());
    const QStringList byExponent = column(1);
    EXPECT_TRUE(typeAndTake(QStringLiteral("500")).isEmpty());
    const QStringList byDigits = column(2);
    EXPECT_EQ(byExponent.mid(0, 2), byDigits.mid(0, 2)) << "the speeds";
    EXPECT_EQ(byExponent.mid(3), byDigits.mid(3)) << "the momenta and the impulse of 500 g";
}

TEST_F(Experiment4008, TheNextRunTurnsThisOneGreyAndStartActsOnce)
{
    startRun();
    reportSamples("v1", {{0, 0.5}, {1, 0.5}});
    reportSamples("F1", {{0, -1.0}});
    stopRun();
    takeRequests();
    press(window, "startButton");
    press(window, "startButton"); // a second press starts nothing more
    advance(1000);
    EXPECT_EQ(takeRequests().filter(" stop ").size(), 1);
    EXPECT_EQ(plot->graph(3)->dataCount(), 2);
    EXPECT_EQ(plot->graph(2)->dataCount(), 1);
    EXPECT_EQ(plot->graph(0)->dataCount() + plot->graph(1)->dataCount(), 0);
}

TEST_F(Experiment4008, TheZeroCalibrationTakesTheLatestLiveRawReading)
{
    // No force sample since the window opened: nothing to calibrate with.
    press(window, "calibrateButton");
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty());

    reportSamples("F1", {{1, 0.12}}, 321);
    EXPECT_EQ(part<QLineEdit>(window, "forceValueEdit")->text(), "0.12");
    reportSamples("F1", {{2, 0.13}}, 345);
    const qint64 pressed = clock->now();
    press(window, "calibrateButton");
    advance(6000);
    EXPECT_EQ(requestsSince(pressed),
              (QStringList{"50 stop ", "550 calibrate 2 147 [345] 0 0", "3550 sensors ", "4050 start 0"}));

    startRun();
    press(window, "calibrateButton");
    advance(6000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "a calibration during a run";
}

// The reset, which the base never calls, as a window of a later program
// might reach it.
struct Resettable4008 : experiment4008
{
    using experiment4008::resetExperiment;
};

TEST_F(Experiment4008, ResetStopsTheRunAndClearsEverything)
{
    delete window;
    auto *resettable = open<Resettable4008>();
    window = resettable;
    plot = part<CustomPlotEx>(window, "curvePlot");
    connectCart();
    reportInTurn({position(), speed(), force(0)});
    advance(2000);
    startRun();
    recordBounce();
    stopRun();
    take(-0.2, 40.2);
    startRun();
    reportSamples("v1", {{0, 0.4}});
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    resettable->resetExperiment();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_enable");
    EXPECT_EQ(column(1), QStringList(7, QString()));
    for (int graph = 0; graph < 4; ++graph)
        EXPECT_EQ(plot->graph(graph)->dataCount(), 0);
    EXPECT_EQ(plot->xAxis->range(), QCPRange(0, 20));
    EXPECT_EQ(plot->yAxis->range(), QCPRange(-10, 2));
}

} // namespace
