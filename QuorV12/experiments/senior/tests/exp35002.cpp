// The momentum theorem 35002 on the facade's recording boundary: the gate
// and force sensor it holds, the speeds and Δp from the gate's four edges,
// the end of a run after them, and the impulse of a selected part of the
// force curve with its mark.
#include "support/seniorfixture.h"

#include "experiments/senior/exp35002.h"
#include "experiments/senior/exp35002plot.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

class MomentumTheorem : public SeniorWindowFixture<Exp35002>
{
protected:
    void connectSensors() { reportSensors({{1, sensorOf(97, 1, "G")}, {2, sensorOf(7, 2, "F")}}); }
    void startRun()
    {
        connectSensors();
        click(window->startToolButton());
        advance(800);
        ASSERT_TRUE(window->recording());
    }
    // A ball through the gate: in for `inMs`, back out for `outMs`.
    void passages(double inMs, double outMs)
    {
        reportData(gateEdges("G", {{1000, true}, {1000 + inMs, false}, {1100, true}, {1100 + outMs, false}}));
    }
    QString text(QLabel *label) const { return label->text(); }
    std::vector<bool> sensorButtons() const
    {
        return enabledOf({window->calibrateToolButton(), window->startToolButton(), window->stopToolButton(),
                          window->areaToolButton()});
    }
};

TEST_F(MomentumTheorem, EachSensorKindIsHeldOnItsOwnAndLosingEitherStopsEverything)
{
    struct Case
    {
        const char *name;
        std::map<int32, RealSensorInfo> sensors;
        const char *gate;  // the held variable, "" for none
        const char *force;
        bool ready; // "校准" and "开始" on
    };
    const Case cases[] = {
        {"none", {}, "", "", false},
        {"the gate alone", {{1, sensorOf(97, 1, "G")}}, "G", "", false},
        {"both, the first of each kind",
         {{1, sensorOf(150, 1, "G")}, {2, sensorOf(7, 2, "F")}, {3, sensorOf(7, 3, "F3")}}, "G", "F", true},
        {"a second force sensor before the held one changes nothing",
         {{1, sensorOf(150, 1, "G")}, {2, sensorOf(7, 2, "F0")}, {3, sensorOf(7, 3, "F")}}, "G", "F", true},
        // The gate stays reported, the force sensor has gone: not ready.
        {"the force sensor lost", {{1, sensorOf(150, 1, "G")}, {4, sensorOf(10, 4, "U")}}, "G", "", false},
        {"another force sensor comes", {{1, sensorOf(150, 1, "G")}, {5, sensorOf(7, 5, "F5")}}, "G", "F5", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportSensors(c.sensors);
        EXPECT_EQ(window->gate() ? window->gate()->varName : std::string(), c.gate);
        EXPECT_EQ(window->force() ? window->force()->varName : std::string(), c.force);
        EXPECT_EQ(sensorButtons(), (std::vector<bool>{c.ready, c.ready, false, false}));
    }

    // Losing one of them while recording ends the run with the preview chain.
    startRun();
    reportData(readingsOf("F", {{0, 0.5}}, 2));
    takeRequests();
    const qint64 begin = clock->now();
    reportSensors({{1, sensorOf(97, 1, "G")}});
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(sensorButtons(), (std::vector<bool>{false, false, false, false}));
    advance(1000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "300 frequency  200", "800 start 0"}));
    EXPECT_EQ(text(window->forceReading()), QString());
}

TEST_F(MomentumTheorem, FourEdgesGiveTheSpeedsAndTheChangeOfMomentumThenTheRunEnds)
{
    startRun(); // the placeholders: 27.97 g, 1.9 cm
    passages(10, 12);
    EXPECT_EQ(text(window->v1Reading()), QStringLiteral("-1.9000"));
    EXPECT_EQ(text(window->v2Reading()), QStringLiteral("1.5833"));
    EXPECT_EQ(text(window->momentumReading()), QStringLiteral("0.0974"));

    // A fifth edge changes nothing; 50 ms after the fourth the run stops.
    reportData(gateEdges("G", {{1200, true}, {1201, false}}));
    EXPECT_EQ(text(window->v2Reading()), QStringLiteral("1.5833"));
    takeRequests();
    const qint64 begin = clock->now();
    advance(1000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"50 stop ", "350 frequency  200", "850 start 0"}));
    EXPECT_FALSE(window->recording());
    EXPECT_TRUE(window->massInput()->isEnabled());

    // Stop after the automatic stop, and again: nothing more is sent.
    const qint64 later = clock->now();
    click(window->stopToolButton());
    QMetaObject::invokeMethod(window.get(), "stopButtonClicked");
    advance(1000);
    EXPECT_EQ(requestsSince(later), QStringList());
    EXPECT_EQ(sensorButtons(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(MomentumTheorem, TypedValuesEdgesOutOfTurnAndDegenerateTimes)
{
    const DiscardingUnsavedRuns pointsMayGo;
    struct Case
    {
        const char *name;
        const char *mass;
        const char *diameter;
        std::vector<std::pair<double, bool>> edges;
        const char *v1, *v2, *dp;
    };
    const Case cases[] = {
        {"typed", "50", "2", {{0, true}, {20, false}, {100, true}, {125, false}}, "-1.0000", "0.8000", "0.0900"},
        // An edge of no time through the gate is dropped: the next clear edge ends the passage.
        {"an edge at the passage's start", "50", "2", {{0, true}, {0, false}, {20, false}, {100, true}, {125, false}},
         "-1.0000", "0.8000", "0.0900"},
        {"a zero diameter", "50", "0", {{0, true}, {20, false}, {100, true}, {125, false}}, "0.0000", "0.0000",
         "0.0000"},
        {"no number", "x", "2", {{0, true}, {20, false}, {100, true}, {125, false}}, "-1.0000", "0.8000", "0.0000"},
        // The second edge blocks the beam again: each edge counts, none ends a passage.
        {"out of turn", "50", "2", {{0, true}, {10, true}, {20, false}, {30, true}, {40, false}}, "", "", ""},
    };
    connectSensors();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->massInput()->setText(QString::fromUtf8(c.mass));
        window->diameterInput()->setText(QString::fromUtf8(c.diameter));
        click(window->startToolButton());
        EXPECT_FALSE(window->massInput()->isEnabled());
        advance(800);
        reportData(gateEdges("G", c.edges));
        EXPECT_EQ(text(window->v1Reading()), QString::fromUtf8(c.v1));
        EXPECT_EQ(text(window->v2Reading()), QString::fromUtf8(c.v2));
        EXPECT_EQ(text(window->momentumReading()), QString::fromUtf8(c.dp));
        EXPECT_EQ(infiniteTexts(window.get()), QStringList());
        click(window->stopToolButton());
        advance(1000);
    }
}

TEST_F(MomentumTheorem, TheSelectedAreaIsTheImpulseAndTheMarkPointsAtItsLargestForce)
{
    const DiscardingUnsavedRuns pointsMayGo;
    startRun();
    // A triangle pulse of 2 N over 0.1 s from 1 s (samples 200 to 220), then a dip.
    std::vector<std::pair<int64_t, double>> force;
    for (int n = 0; n <= 260; ++n) {
        const double t = n * 0.005;
        const double pulse = t >= 1.0 && t <= 1.1 ? 2.0 - 40 * std::abs(t - 1.05) : 0.0;
        force.emplace_back(n, t > 1.2 && t < 1.25 ? -0.5 : pulse);
    }
    reportData(readingsOf("F", force, 2));
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 261);
    EXPECT_GE(window->chart()->yAxis->range().upper, 2.0) << "the axis follows the curve";
    click(window->stopToolButton());
    advance(1000);

    click(window->areaToolButton());
    ASSERT_TRUE(window->chart()->isSelectAreaOpen());
    window->chart()->setSelectArea(0.992, 1.108);
    QMetaObject::invokeMethod(window.get(), "selectAreaFinish");
    EXPECT_EQ(text(window->impulseReading()), QStringLiteral("0.1000"));
    EXPECT_EQ(window->chart()->graph(1)->dataCount(), window->chart()->selectAreaData(0).size());
    EXPECT_GE(window->chart()->graph(1)->dataCount(), 23);
    ASSERT_TRUE(window->chart()->markShown());
    EXPECT_NEAR(window->chart()->markPoint().x(), 1.05, 1e-9);
    EXPECT_NEAR(window->chart()->markPoint().y(), 1.0, 1e-9);
    EXPECT_EQ(window->chart()->markText(), QStringLiteral("冲量I:0.1000"));

    // Only negative forces: the mark stands at time 0, half-way down.
    window->chart()->setSelectArea(1.201, 1.249);
    QMetaObject::invokeMethod(window.get(), "selectAreaFinish");
    EXPECT_NEAR(window->chart()->markPoint().x(), 0.0, 1e-9);
    EXPECT_NEAR(window->chart()->markPoint().y(), -0.25, 1e-9);

    // An empty selection hides the mark; closing the selection hides it too.
    window->chart()->setSelectArea(3.0, 3.5);
    QMetaObject::invokeMethod(window.get(), "selectAreaFinish");
    EXPECT_FALSE(window->chart()->markShown());
    EXPECT_EQ(window->chart()->graph(1)->dataCount(), 0);
    window->chart()->setSelectArea(0.992, 1.108);
    QMetaObject::invokeMethod(window.get(), "selectAreaFinish");
    click(window->areaToolButton());
    EXPECT_FALSE(window->chart()->isSelectAreaOpen());
    EXPECT_FALSE(window->chart()->markShown());

    // "清屏" empties the fields, the results and the curves.
    window->massInput()->setText(QStringLiteral("30"));
    click(window->clearToolButton());
    EXPECT_EQ(window->massInput()->text(), QString());
    EXPECT_EQ(text(window->impulseReading()), QString());
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 0);
    EXPECT_EQ(window->chart()->xAxis->range(), QCPRange(0, 4));
}

} // namespace
