// The three-phase generator 35006 on the facade's recording boundary: the
// voltage sensors it takes as phases, the durations each interval offers,
// the end of a run at its duration, the read-outs once per 200 ms of the
// run, Start refused at an interval the logger does not take, and the
// effective values of a selected range.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp35006.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

#include <cmath>

namespace {

// Drives the window from outside: a case reports sensors and readings, clicks the window's
// buttons, moves the simulated clock with advance() and then looks at the widgets and at the
// requests sent to the logger. Cases begin with logger AA connected and one sensor the window
// takes for no phase.
class ThreePhaseGenerator : public SeniorWindowFixture<Exp35006>
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first, because the logger can only be reported to a window that is
        // already open.
        SeniorWindowFixture<Exp35006>::SetUp();
        // The logger's first report (recognised after the window opened, it
        // is started then) comes before the cases.
        connectLogger("AA", 41);
        reportSensors({{9, sensorOf(30, 9, "T")}});
        // Empties the request list, so that a case which reads it sees what its own steps caused
        // and not the start of collection at opening.
        takeRequests();
    }
    // The key is also the sensor's id, the second argument of sensorOf, and the ids used with
    // readingsOf must match it. Keys 1, 2 and 3 become phases 0, 1 and 2.
    static std::map<int32_t, RealSensorInfo> threePhases()
    {
        return {{1, sensorOf(11, 1, "U")}, {2, sensorOf(11, 2, "U2")}, {3, sensorOf(11, 3, "U3")}};
    }
    // A run at the interval and duration, recording.
    void startRun(const char *interval = "1ms", const char *duration = "1s")
    {
        // Sensors come before the click, since Start is disabled while no phase is held.
        reportSensors(threePhases());
        // The interval is set before the duration because changing it alters which durations are
        // offered. The posted events are delivered in between, so the duration is picked from the
        // final list.
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        DialogDriver::deliverPosted();
        window->durationChooser()->setCurrentText(QLatin1String(duration));
        click(window->startToolButton());
        // Start takes effect with a delay: the plot is not yet being redrawn right after the
        // click, but is after 600 ms.
        advance(600);
        ASSERT_TRUE(window->recording());
    }
    // Empty slots come back as null and are skipped, so the list tells which sensors are held and
    // in what order, but not which slot is vacant.
    QStringList heldPhases() const
    {
        QStringList names;
        for (int phase = 0; phase < Exp35006::kPhases; ++phase)
            if (const RealSensorInfo *sensor = window->phaseSensor(phase))
                names << QString::fromStdString(sensor->varName);
        return names;
    }
    QStringList durations() const
    {
        QStringList texts;
        for (int i = 0; i < window->durationChooser()->count(); ++i)
            texts << window->durationChooser()->itemText(i);
        return texts;
    }
    // The expected vectors in the cases follow this order: Start, Stop, area, effective value,
    // clear.
    std::vector<bool> buttons() const
    {
        return enabledOf({window->startToolButton(), window->stopToolButton(), window->areaToolButton(),
                          window->effectiveToolButton(), window->clearToolButton()});
    }
    // Phase k's curve: amplitude × sin(2π i / 50 + k · 120°) at the samples.
    static dataLoggerDataMap sines(double amplitude, int64_t from, int64_t to)
    {
        dataLoggerDataMap map;
        const char *names[] = {"U", "U2", "U3"};
        for (int phase = 0; phase < 3; ++phase) {
            std::vector<std::pair<int64_t, double>> samples;
            // Both ends are included, so 0 to 400 gives 401 samples, and one period is 50 samples.
            // Values are rounded to hundredths: amplitude 5 in the second phase at i = 0 is 5 ·
            // sin 120° = 4.3301, stored as 4.33.
            for (int64_t i = from; i <= to; ++i)
                samples.emplace_back(i, std::round(amplitude * std::sin(2 * M_PI * double(i) / 50 +
                                                                        phase * 2 * M_PI / 3) * 100) / 100);
            map.merge(readingsOf(names[phase], samples, phase + 1));
        }
        return map;
    }
};

TEST_F(ThreePhaseGenerator, TheFirstThreeVoltageSensorsAreThePhases)
{
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false, true}));
    struct Case
    {
        const char *name;
        // The map is walked in key order, so the keys decide which voltage sensors come first and
        // whether another sensor stands before or after the three phases.
        std::map<int32_t, RealSensorInfo> sensors;
        QStringList phases;
        bool restarts; // a sensor after the three phases: collection starts afresh
        bool start;
    };
    // The cases run in sequence on one window, each report replacing the one before. "gone" is
    // last so that there are phases to lose.
    const Case cases[] = {
        {"none", {{1, sensorOf(10, 1, "V")}}, {}, false, false},
        {"one", {{2, sensorOf(11, 2, "U")}}, {"U"}, false, true},
        {"three among others", {{1, sensorOf(10, 1, "V")}, {2, sensorOf(11, 2, "U")}, {3, sensorOf(11, 3, "U2")},
                                {5, sensorOf(11, 5, "U3")}},
         {"U", "U2", "U3"}, false, true},
        {"a fourth", {{1, sensorOf(11, 1, "U")}, {2, sensorOf(11, 2, "U2")}, {3, sensorOf(11, 3, "U3")},
                      {4, sensorOf(11, 4, "U4")}},
         {"U", "U2", "U3"}, true, true},
        {"another after three", {{1, sensorOf(11, 1, "U")}, {2, sensorOf(11, 2, "U2")}, {3, sensorOf(11, 3, "U3")},
                                 {4, sensorOf(7, 4, "F")}},
         {"U", "U2", "U3"}, true, true},
        {"gone", {}, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives a held phase U a number to show, so that the N/A expected after the loss has
        // something to replace.
        reportData(readingsOf("U", {{0, 1.5}}, 1));
        takeRequests();
        reportSensors(c.sensors);
        EXPECT_EQ(heldPhases(), c.phases);
        // The first number is the clock time of the request. It is 0 because nothing in this test
        // advances the clock; an advance() added above would change the expected text.
        EXPECT_EQ(takeRequests(), c.restarts ? QStringList{"0 start 0"} : QStringList{});
        EXPECT_EQ(window->startToolButton()->isEnabled(), c.start);
        EXPECT_FALSE(window->stopToolButton()->isEnabled());
        if (c.phases.isEmpty()) {
            for (int phase = 0; phase < Exp35006::kPhases; ++phase)
                EXPECT_EQ(window->reading(phase)->text(), QStringLiteral("N/A"));
        }
    }
}

TEST_F(ThreePhaseGenerator, DuringARunSensorReportsChangeNothingButTheLossOfEveryPhaseStops)
{
    startRun();
    const std::vector<bool> running = buttons();
    EXPECT_EQ(running, (std::vector<bool>{false, true, false, false, false}));
    takeRequests();
    std::map<int32_t, RealSensorInfo> more = threePhases();
    more[4] = sensorOf(11, 4, "U4");
    reportSensors(more);
    // U4 is still reported but does not move into a vacated slot, and the one phase left is enough
    // to keep the run going.
    reportSensors({{1, sensorOf(11, 1, "U")}, {4, sensorOf(11, 4, "U4")}}); // two phases lost
    EXPECT_TRUE(window->recording());
    EXPECT_EQ(buttons(), running);
    EXPECT_EQ(heldPhases(), (QStringList{"U"}));
    EXPECT_TRUE(takeRequests().isEmpty()) << "no fresh collection in the middle of a run";

    // The last phase lost: the run stops, though not all three were held.
    const qint64 lost = clock->now();
    reportSensors({{4, sensorOf(11, 4, "U4")}});
    EXPECT_FALSE(window->recording());
    // Has to reach past 700 ms, when the last of the three requests is sent.
    advance(1000);
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "500 frequency  200", "700 start 0"}));
    // Start is disabled although the last report still held the voltage sensor U4: a report that
    // comes during a run fills no phase.
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_FALSE(window->replotting());
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
}

TEST_F(ThreePhaseGenerator, TenSecondsAreOfferedAtEveryIntervalButTheShortest)
{
    EXPECT_EQ(durations(), (QStringList{"1s", "2s", "5s"}));
    EXPECT_EQ(window->durationChooser()->currentText(), QStringLiteral("2s"));
    // 0.1ms stands between two visits to 2ms, so the 10s entry must disappear and then come back
    // exactly once.
    for (const char *interval : {"0.5ms", "1ms", "2ms", "0.1ms", "2ms"}) {
        SCOPED_TRACE(interval);
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        DialogDriver::deliverPosted();
        const QStringList offered = QLatin1String(interval) == QLatin1String("0.1ms")
                                        ? QStringList{"1s", "2s", "5s"}
                                        : QStringList{"1s", "2s", "5s", "10s"};
        EXPECT_EQ(durations(), offered);
    }
    // Index 3 exists here because the loop ended at 2ms. The item data holds the duration as a
    // number of seconds.
    EXPECT_EQ(window->durationChooser()->itemData(3).toInt(), 10);
}

TEST_F(ThreePhaseGenerator, TheSampleAtTheDurationIsPlottedAndTheNextEndsTheRun)
{
    struct Case
    {
        const char *interval;
        // One second divided by the interval, for example 1000 ms / 0.5 ms = 2000.
        int64_t last; // the index at 1 s
    };
    for (const Case &c : {Case{"0.1ms", 10000}, Case{"0.5ms", 2000}, Case{"1ms", 1000}, Case{"2ms", 500}}) {
        SCOPED_TRACE(c.interval);
        // Each pass reuses the window left by the previous one, so the exact point counts below
        // also show that Start emptied the curves.
        startRun(c.interval, "1s");
        takeRequests();
        const qint64 begin = clock->now();
        dataLoggerDataMap map = readingsOf("U", {{c.last - 1, 1.0}, {c.last, 2.0}, {c.last + 1, 3.0}}, 1);
        map.merge(readingsOf("U2", {{c.last, 4.0}}, 2)); // after the dropped sample, still within
        map.merge(readingsOf("U3", {{int64_t(1) << 62, 5.0}}, 3)); // a stray index far out
        // All three phases go in one report. The sample past the end stops the run, yet the U2
        // sample at exactly 1 s, handled later in the same report, must still be plotted.
        reportData(map);
        EXPECT_FALSE(window->recording());
        const QList<QPointF> first = pointsOf(window->chart()->graph(0));
        ASSERT_EQ(first.size(), 2);
        // The x axis is in seconds, index times interval: at 1ms the first point is sample 999, at
        // 0.999 = 1 − 1/1000.
        EXPECT_DOUBLE_EQ(first.at(0).x(), 1.0 - 1.0 / double(c.last));
        EXPECT_EQ(first.at(1), QPointF(1.0, 2.0));
        EXPECT_EQ(pointsOf(window->chart()->graph(1)), (QList<QPointF>{{1.0, 4.0}}));
        EXPECT_TRUE(pointsOf(window->chart()->graph(2)).isEmpty());
        EXPECT_GE(window->chart()->xAxis->range().upper, 1.0);
        advance(1000);
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "700 start 0"}));
        EXPECT_EQ(pointsOf(window->chart()->graph(0)).size(), 2) << "Stop keeps the curves";
    }
}

TEST_F(ThreePhaseGenerator, AReadOutChangesOncePerTwoHundredMillisecondsOfTheRun)
{
    // At 1ms an index equals its time in milliseconds, and 5s keeps index 400 well inside the run.
    startRun("1ms", "5s");
    reportData(readingsOf("U", {{200, 1.25}}, 1));
    EXPECT_EQ(window->reading(0)->text(), QStringLiteral("1.25"));
    // 201 and 399 lie in the same 200 ms stretch as 200 (each divided by 200 gives 1), so the
    // label keeps 1.25. Index 400 opens the next stretch.
    reportData(readingsOf("U", {{201, 2.5}, {399, 3.0}}, 1));
    EXPECT_EQ(window->reading(0)->text(), QStringLiteral("1.25"));
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 3) << "every sample is plotted";
    reportData(readingsOf("U2", {{400, -0.5}}, 2));
    EXPECT_EQ(window->reading(1)->text(), QStringLiteral("-0.50"));
    click(window->stopToolButton());
    advance(1000);
    // Between runs every delivery shows its newest value.
    reportData(readingsOf("U", {{7, 0.1}, {9, 0.75}}, 1));
    EXPECT_EQ(window->reading(0)->text(), QStringLiteral("0.75"));
}

TEST_F(ThreePhaseGenerator, StartNeedsThePhaseOneLoggerToTakeTheInterval)
{
    reportSensors(threePhases());
    // The same limits are returned whichever logger is asked about, so in the loop the interval
    // alone decides whether Start goes through.
    window->setIntervalLimitsSource([](const DataLoggerInfo &) { return loggerIntervalLimits{{20, 25}}; });
    struct Case
    {
        const char *interval;
        bool starts;
    };
    // The accepted interval comes last because it leaves a run going, and the interval chooser is
    // disabled during a run.
    for (const Case &c : {Case{"0.1ms", false}, Case{"0.5ms", false}, Case{"1ms", true}}) {
        SCOPED_TRACE(c.interval);
        window->intervalChooser()->setCurrentText(QLatin1String(c.interval));
        DialogDriver::deliverPosted();
        takeRequests();
        click(window->startToolButton());
        advance(1000);
        auto *refusal = window->findChild<QMessageBox *>(QStringLiteral("exp35006IntervalRefused"));
        EXPECT_EQ(refusal == nullptr, c.starts);
        if (refusal) {
            EXPECT_EQ(refusal->text(), QStringLiteral("当前采集间隔不支持蓝牙适配器4.0"));
            EXPECT_FALSE(refusal->isModal());
            refusal->close();
            // The closed box has to be really gone, or findChild would find it again in the next
            // pass and report a refusal that did not happen.
            deliverDeletions();
            EXPECT_TRUE(takeRequests().isEmpty());
        }
        EXPECT_EQ(window->recording(), c.starts);
    }
    click(window->stopToolButton());
    advance(1000);

    // Sensors of a logger that is not connected.
    RealSensorInfo elsewhere = sensorOf(11, 1, "U");
    elsewhere.deviceMac = "BB";
    // The chooser still stands at 1ms, which was accepted above, so this refusal comes from the
    // sensor naming logger BB while only AA is connected.
    reportSensors({{1, elsewhere}});
    takeRequests();
    click(window->startToolButton());
    advance(1000);
    EXPECT_NE(window->findChild<QMessageBox *>(QStringLiteral("exp35006IntervalRefused")), nullptr);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(ThreePhaseGenerator, TheEffectiveValueOfASineIsItsAmplitudeOverRootTwoCutToTwoDecimals)
{
    startRun("1ms", "1s");
    // Phases 1 and 2 over four whole periods; phase 3 only outside the range.
    dataLoggerDataMap map = sines(5.0, 0, 400);
    // Replaces the third sine with a single sample at index 800, or 0.8 s, far to the right of the
    // selected band.
    map[3] = readingsOf("U3", {{800, 1.0}}, 3)[3];
    reportData(map);
    click(window->stopToolButton());
    advance(1000);
    click(window->areaToolButton());
    EXPECT_TRUE(window->effectiveToolButton()->isEnabled());
    // The band is drawn in pixels: the axis narrowed so that its ends fall between samples.
    window->chart()->xAxis->setRange(-0.01, 0.21);
    window->chart()->replot();
    // Both ends lie half a sample off the grid, so indices 0 to 199 are inside: 200 samples,
    // exactly four periods of 50. A part period would shift the effective value away from
    // amplitude / √2.
    window->chart()->setSelectArea(-0.0005, 0.1995);
    ASSERT_EQ(window->chart()->selectAreaData(0).size(), 200);
    click(window->effectiveToolButton());
    ASSERT_TRUE(window->resultPanel()->isVisible());
    // 5 / √2 = 3.5355: cut to 3.53, not rounded to 3.54.
    EXPECT_EQ(window->result(0)->text(), QStringLiteral("U1=3.53"));
    EXPECT_EQ(window->result(1)->text(), QStringLiteral("U2=3.53"));
    EXPECT_EQ(window->result(2)->text(), QStringLiteral("U3=N/A")) << "no point in the range";
    EXPECT_TRUE(infiniteTexts(window.get()).isEmpty()) << infiniteTexts(window.get()).join('\n').toStdString();

    // Pressed again: hidden, nothing computed.
    window->result(0)->setText(QStringLiteral("kept"));
    click(window->effectiveToolButton());
    EXPECT_FALSE(window->resultPanel()->isVisible());
    // A new calculation would have overwritten this marker with U1=3.53.
    EXPECT_EQ(window->result(0)->text(), QStringLiteral("kept"));

    // A phase hidden through the legend keeps its curve and its value, its result label hidden.
    CustomPlotEx *plot = window->chart();
    // The signal is emitted directly, without a mouse event. Legend item 1 belongs to graph 1, the
    // second phase.
    emit plot->legendClick(plot->legend, plot->legend->item(1), nullptr);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(plot->graph(1)->visible());
    EXPECT_EQ(plot->graph(1)->pen().color(), QColor(230, 230, 230));
    click(window->effectiveToolButton());
    EXPECT_EQ(window->result(1)->text(), QStringLiteral("U2=3.53"));
    // isVisibleTo asks for the label's own state relative to the panel, so the answer does not
    // depend on the panel being on screen.
    EXPECT_TRUE(window->result(0)->isVisibleTo(window->resultPanel()));
    EXPECT_FALSE(window->result(1)->isVisibleTo(window->resultPanel()));
    emit plot->legendClick(plot->legend, plot->legend->item(1), nullptr);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(plot->graph(1)->visible());
    EXPECT_EQ(plot->graph(1)->pen().color(), QColor(61, 75, 152));
    EXPECT_TRUE(window->result(1)->isVisibleTo(window->resultPanel()));

    // The area button closes the selection and the results.
    click(window->areaToolButton());
    EXPECT_FALSE(plot->isSelectAreaOpen());
    EXPECT_FALSE(window->resultPanel()->isVisible());
    EXPECT_FALSE(window->effectiveToolButton()->isEnabled());
}

TEST_F(ThreePhaseGenerator, StartClearsTheCurvesAndClosesTheSelection)
{
    // Lives to the end of the test, because the second Start throws away the points of the first
    // run.
    const DiscardingUnsavedRuns pointsMayGo;
    startRun();
    reportData(sines(2.0, 0, 10));
    click(window->stopToolButton());
    advance(1000);
    click(window->areaToolButton());
    window->chart()->setSelectArea(0, 0.01);
    click(window->effectiveToolButton());
    click(window->startToolButton());
    EXPECT_FALSE(window->chart()->isSelectAreaOpen());
    EXPECT_FALSE(window->resultPanel()->isVisible());
    EXPECT_FALSE(window->intervalChooser()->isEnabled());
    EXPECT_FALSE(window->durationChooser()->isEnabled());
    // Checked before the clock moves, so the curves must be emptied by the click itself and not
    // when recording begins later.
    for (int phase = 0; phase < Exp35006::kPhases; ++phase)
        EXPECT_EQ(window->chart()->graph(phase)->dataCount(), 0);
    EXPECT_FALSE(window->replotting()) << "the plot is redrawn only while recording";
    advance(600);
    EXPECT_TRUE(window->replotting());
}

} // namespace
