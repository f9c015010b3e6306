// The command chains of the experiment windows, one table: what a window
// sends for each action, at its times; a chain cut short by the next; and
// nothing from a window that is gone. The calibrations through the panels,
// one table: the record of each sensor, and nothing after the window's end.
#include "support/juniorfixture.h"

#include "experiments/junior/exp100208.h"
#include "experiments/junior/exp100209.h"
#include "experiments/junior/exp100304.h"
#include "experiments/junior/exp100305.h"
#include "experiments/junior/exp5116.h"

#include <QComboBox>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using WindowChains = JuniorFixture;

struct Buttons
{
    QToolButton *start;
    QToolButton *stop;
};

struct Window
{
    const char *name;
    std::function<QWidget *()> open; // reported its sensor and a reading
    std::function<Buttons(QWidget *)> buttons;
    const char *runInterval;          // the run's frequency request
};

TEST_F(WindowChains, EachActionSendsItsChain)
{
    const Window windows[] = {
        {"100304",
         [this] {
             auto *w = new Exp100304;
             reportSensors({{1, sensorOf(30, 1, "T")}});
             reportData(readingsOf("T", {{1, 20.0}}));
             return w;
         },
         [](QWidget *w) {
             auto *e = static_cast<Exp100304 *>(w);
             return Buttons{e->startButton(), e->stopButton()};
         },
         "code 7"},
        {"5116",
         [this] {
             auto *w = new Exp5116;
             reportSensors({{1, sensorOf(27, 1, "ECG")}});
             w->intervalChooser()->setCurrentText(QStringLiteral("10ms"));
             return w;
         },
         [](QWidget *w) {
             auto *e = static_cast<Exp5116 *>(w);
             return Buttons{e->startButton(), e->stopButton()};
         },
         "code 3"},
        {"100305",
         [this] {
             auto *w = new Exp100305;
             reportSensors({{1, sensorOf(152, 1, "T")}});
             w->intervalChooser()->setCurrentText(QStringLiteral("50ms"));
             return w;
         },
         [](QWidget *w) {
             auto *e = static_cast<Exp100305 *>(w);
             return Buttons{e->startButton(), e->stopButton()};
         },
         "code 5"},
        {"100208",
         [this] {
             auto *w = new Exp100208;
             reportSensors({{1, sensorOf(1, 1, "P")}});
             w->intervalChooser()->setCurrentText(QStringLiteral("20ms"));
             return w;
         },
         [](QWidget *w) {
             auto *e = static_cast<Exp100208 *>(w);
             return Buttons{e->startButton(), e->stopButton()};
         },
         "code 4"},
    };
    struct Action
    {
        const char *name;
        std::function<QStringList(const Window &)> expected;
        std::function<void(Buttons)> act;
    };
    const Action actions[] = {
        {"start",
         [](const Window &w) {
             return QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(QLatin1String(w.runInterval)),
                                "1000 start 0"};
         },
         [](Buttons b) { click(b.start); }},
        {"start, then stop when it has run",
         [](const Window &w) {
             return QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(QLatin1String(w.runInterval)),
                                "1000 start 0", "3000 stop ", "3500 frequency  200", "4000 start 0"};
         },
         [this](Buttons b) {
             click(b.start);
             advance(3000);
             click(b.stop);
         }},
        {"a stop right after a start",
         [](const Window &) {
             return QStringList{"0 stop ", "300 stop ", "800 frequency  200", "1300 start 0"};
         },
         [this](Buttons b) {
             click(b.start);
             advance(300);
             click(b.stop);
         }},
    };
    for (const Window &w : windows) {
        for (const Action &a : actions) {
            SCOPED_TRACE(std::string(w.name) + ": " + a.name);
            std::unique_ptr<QWidget> window(w.open());
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            advance(1000); // what opening sent (100208's preview)
            const qint64 begin = clock->now();
            takeRequests();
            a.act(w.buttons(window.get()));
            advance(5000);
            EXPECT_EQ(requestsSince(begin), a.expected(w));
            // The end states: after a stop the preview runs, Start is open again.
            EXPECT_EQ(w.buttons(window.get()).start->isEnabled(), QLatin1String(a.name) != QLatin1String("start"));
        }
        // Deleted mid-chain: the rest never comes.
        SCOPED_TRACE(std::string(w.name) + ": deleted");
        std::unique_ptr<QWidget> window(w.open());
        advance(1000);
        const qint64 begin = clock->now();
        takeRequests();
        click(w.buttons(window.get()).start);
        advance(600);
        window.reset();
        advance(5000);
        EXPECT_EQ(requestsSince(begin),
                  (QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(QLatin1String(w.runInterval))}));
    }
}

struct Calibrated
{
    const char *name;
    // Opens the window with its sensors, opens its panel and has the panel
    // show a reading of the sensor; the window and its panel.
    std::function<std::pair<QWidget *, calibrationPanel *>()> open;
    const char *record; // the calibration sent
};

TEST_F(WindowChains, EachSensorIsCalibratedWithItsRecord)
{
    const auto pressures = [this](int chosen, double reading) {
        auto *w = new Exp100208;
        const RealSensorInfo absolute = sensorOf(1, 1, "P1", 1);
        const RealSensorInfo relative = sensorOf(2, 2, "R", 1);
        reportSensors({{1, absolute}, {2, relative}});
        click(w->calibrateButton());
        w->sensorPanel()->sensorChooser()->setCurrentIndex(chosen);
        reportData(readingsOfSensor(chosen == 0 ? absolute : relative, {{3, reading}}));
        return std::pair<QWidget *, calibrationPanel *>{w, w->sensorPanel()};
    };
    const auto forces = [this](int chosen, double reading) {
        auto *w = new Exp100209::Exp100209;
        const RealSensorInfo object = sensorOf(7, 1, "F1");
        const RealSensorInfo cup = sensorOf(7, 2, "F2");
        reportSensors({{1, object}, {2, cup}});
        click(w->calibrateButton());
        w->sensorPanel()->sensorChooser()->setCurrentIndex(chosen);
        reportData(readingsOfSensor(chosen == 0 ? object : cup, {{3, reading}}));
        return std::pair<QWidget *, calibrationPanel *>{w, w->sensorPanel()};
    };
    const Calibrated cases[] = {
        // An absolute pressure shall read the reference pressure P.
        {"100208, absolute pressure", [&] { return pressures(0, 100.0); }, "calibrate 1 1 [10000] 100 101.325"},
        // A relative one (shown with P added) shall read 0.
        {"100208, relative pressure", [&] { return pressures(1, 1.5); }, "calibrate 2 2 [150] 1.5 0"},
        {"100209, the object's force", [&] { return forces(0, 1.25); }, "calibrate 1 7 [125] 1.25 0"},
        // The cup's is shown reversed; the logger gets its own reading.
        {"100209, the cup's force", [&] { return forces(1, -0.75); }, "calibrate 2 7 [-75] -0.75 0"},
    };
    for (const Calibrated &c : cases) {
        SCOPED_TRACE(c.name);
        auto [opened, panel] = c.open();
        std::unique_ptr<QWidget> window(opened);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(panel->isVisible());
        advance(1000);
        takeRequests();
        const qint64 begin = clock->now();
        click(panel->calibrateToolButton());
        advance(5000);
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", QStringLiteral("500 ") + QLatin1String(c.record),
                                                     "3500 sensors ", "4000 start 0"}));
        EXPECT_TRUE(panel->calibrateToolButton()->isEnabled());

        // Closed mid-calibration, with its panel: the rest never comes.
        takeRequests();
        const qint64 again = clock->now();
        click(panel->calibrateToolButton());
        advance(600);
        window.reset();
        advance(5000);
        EXPECT_EQ(requestsSince(again), (QStringList{"0 stop ", QStringLiteral("500 ") + QLatin1String(c.record)}));
    }
}

} // namespace
