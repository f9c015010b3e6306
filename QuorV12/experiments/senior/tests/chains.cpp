// The timed logger commands of the senior electromagnetism windows, one
// table: what each chain sends and when, its buttons off while it runs, a
// second press during it sending nothing more, and a window deleted
// mid-chain sending nothing after.
#include "support/seniorfixture.h"

#include "experiments/senior/exp31006.h"
#include "experiments/senior/exp31006calibrationwidget.h"
#include "experiments/senior/exp31013.h"
#include "experiments/senior/exp31013calibrationwidget.h"
#include "experiments/senior/exp31015.h"
#include "experiments/senior/exp32001.h"
#include "experiments/senior/exp32001calibrationwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace {

// Drives the senior electromagnetism windows on the fixture's clock and compares the logger
// commands they send with the times expected after a press. In the larger test a table row pairs a
// function that opens a window in the state its chain needs with one that picks the button to
// press, one that lists the buttons to be off, and the expected commands; the fixture's
// expectChain then runs the rows one after another. The builders report the sensors before
// anything is pressed and the readings last. The second test presses nothing, since opening its
// window is enough to start the commands.
class SeniorChains : public SeniorFixture
{
};

// The rows call the local builders by reference, so the table has to be run before this test
// returns. Each call of a builder makes a new window, and no row depends on the state another one
// left.
TEST_F(SeniorChains, EachChainSendsItsCommandsAtItsTimes)
{
    // With running set, the window is started and given 1000 ms. The start chain sends its last
    // command at 800 ms, so a stop press then begins its own chain instead of landing inside the
    // first.
    const auto field = [this](bool running) {
        auto *w = new Exp31015;
        reportSensors({{3, sensorOf(3, 3, "B")}});
        w->intervalChooser()->setCurrentText(QStringLiteral("100ms"));
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        reportData(readingsOf("B", {{0, 1.5}}, 3));
        return w;
    };
    // A chosen of -1 leaves the calibration panel closed, as the start and stop rows need. 0 or 1
    // opens it and picks a sensor in the order reported: 0 is the voltage sensor, number 1, and 1
    // the current sensor, number 2.
    const auto capacitor = [this](bool running, int chosen) {
        auto *w = new Exp31006;
        reportSensors({{1, sensorOf(10, 1, "U")}, {2, sensorOf(18, 2, "I", 1)}});
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        if (chosen >= 0) {
            click(w->calibrateToolButton());
            w->sensorPanel()->sensorChooser()->setCurrentIndex(chosen);
        }
        // Both sensors report together, after the panel has its sensor chosen, so a value is there
        // to calibrate with whichever index the row picked.
        dataLoggerDataMap readings = readingsOf("U", {{0, 1.5}}, 1);
        readings.merge(readingsOf("I", {{0, 0.25}}, 2));
        reportData(readings);
        return w;
    };
    const auto panelButtons = [](QWidget *w) {
        calibrationPanel *panel = as<Exp31006>(w)->sensorPanel();
        return QList<QAbstractButton *>{panel->calibrateToolButton(), panel->cancelToolButton()};
    };
    const auto panelCalibrate = [](QWidget *w) { return as<Exp31006>(w)->sensorPanel()->calibrateToolButton(); };
    // Works like the capacitor builder, but the panel opens from the zero button and index 1 is
    // the field sensor. Its reading of 2.34 is what the field row expects back as "[234] 2.34".
    const auto induction = [this](bool running, int chosen) {
        auto *w = new Exp32001;
        reportSensors({{1, sensorOf(9, 1, "U")}, {2, sensorOf(3, 2, "B")}});
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        if (chosen >= 0) {
            click(w->zeroToolButton());
            w->sensorPanel()->sensorChooser()->setCurrentIndex(chosen);
        }
        dataLoggerDataMap readings = readingsOf("U", {{0, 0.5}}, 1);
        readings.merge(readingsOf("B", {{0, 2.34}}, 2));
        reportData(readings);
        return w;
    };
    const auto resistance = [this](int chosen) {
        auto *w = new Exp31013;
        // The unit has to be changed before the sensors are reported. With mA the reading of 250
        // is expected in the command as 250, not as 0.25.
        RealSensorInfo milliamps = sensorOf(18, 2, "I", 1);
        milliamps.unit = "mA";
        reportSensors({{1, sensorOf(10, 1, "U")}, {2, milliamps}});
        click(w->button(0, Exp31013::calibrateButton));
        w->sensorPanel()->sensorChooser()->setCurrentIndex(chosen);
        dataLoggerDataMap readings = readingsOf("U", {{0, 1.5}}, 1);
        readings.merge(readingsOf("I", {{0, 250}}, 2));
        reportData(readings);
        return w;
    };
    const auto resistancePanel = [](QWidget *w) {
        calibrationPanel *panel = as<Exp31013>(w)->sensorPanel();
        return QList<QAbstractButton *>{panel->calibrateToolButton(), panel->cancelToolButton()};
    };
    // An expected string holds the time in ms, the command and its arguments, and its spaces
    // count, as at the end of "0 stop ". After calibrate come the sensor's number and type, then
    // the reading times 100 in brackets and the reading itself: 1.5 from sensor 1 of type 10 gives
    // "1 10 [150] 1.5".
    const timedChain chains[] = {
        // A calibration in the sensor's own unit: the panel shows A, the sensor reads mA.
        {"31013 voltage", [&] { return resistance(0); },
         [](QWidget *w) { return as<Exp31013>(w)->sensorPanel()->calibrateToolButton(); }, resistancePanel,
         {"0 stop ", "500 calibrate 1 10 [150] 1.5 0", "3500 sensors ", "4000 start 0"}},
        {"31013 current", [&] { return resistance(1); },
         [](QWidget *w) { return as<Exp31013>(w)->sensorPanel()->calibrateToolButton(); }, resistancePanel,
         {"0 stop ", "500 calibrate 2 18 [25000] 250 0", "3500 sensors ", "4000 start 0"}},
        {"32001 start", [&] { return induction(false, -1); },
         [](QWidget *w) { return as<Exp32001>(w)->startToolButton(); },
         [](QWidget *w) {
             // A start has to hold back the buttons for selecting, values and clearing as well;
             // the stop row below checks just zero, start and stop.
             auto *e = as<Exp32001>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton(), e->selectToolButton(),
                                             e->valueToolButton(), e->clearToolButton()};
         },
         {"0 stop ", "300 frequency  code 5", "800 start 0"}},
        {"32001 stop", [&] { return induction(true, -1); },
         [](QWidget *w) { return as<Exp32001>(w)->stopToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp32001>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton(), e->stopToolButton()};
         },
         {"0 stop ", "300 frequency  200", "800 start 0"}},
        {"32001 field", [&] { return induction(false, 1); },
         [](QWidget *w) { return as<Exp32001>(w)->sensorPanel()->calibrateToolButton(); },
         [](QWidget *w) {
             calibrationPanel *panel = as<Exp32001>(w)->sensorPanel();
             return QList<QAbstractButton *>{panel->calibrateToolButton(), panel->cancelToolButton()};
         },
         {"0 stop ", "500 calibrate 2 3 [234] 2.34 0", "3500 sensors ", "4000 start 0"}},
        {"31006 start", [&] { return capacitor(false, -1); },
         [](QWidget *w) { return as<Exp31006>(w)->startToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31006>(w);
             return QList<QAbstractButton *>{e->calibrateToolButton(), e->startToolButton(), e->selectToolButton(),
                                             e->areaToolButton(), e->clearToolButton()};
         },
         {"0 stop ", "300 frequency  code 4", "600 start 0"}},
        {"31006 stop", [&] { return capacitor(true, -1); },
         [](QWidget *w) { return as<Exp31006>(w)->stopToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31006>(w);
             return QList<QAbstractButton *>{e->calibrateToolButton(), e->startToolButton(), e->stopToolButton()};
         },
         {"0 stop ", "300 frequency  200", "600 start 0"}},
        {"31006 voltage", [&] { return capacitor(false, 0); }, panelCalibrate, panelButtons,
         {"0 stop ", "500 calibrate 1 10 [150] 1.5 0", "3500 sensors ", "4000 start 0"}},
        {"31006 current", [&] { return capacitor(false, 1); }, panelCalibrate, panelButtons,
         {"0 stop ", "500 calibrate 2 18 [25] 0.25 0", "3500 sensors ", "4000 start 0"}},
        {"31015 start", [&] { return field(false); }, [](QWidget *w) { return as<Exp31015>(w)->startToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31015>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton(), e->clearToolButton()};
         },
         {"0 stop ", "300 frequency  code 6", "800 start 0"}},
        {"31015 stop", [&] { return field(true); }, [](QWidget *w) { return as<Exp31015>(w)->stopToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31015>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton(), e->stopToolButton()};
         },
         {"0 stop ", "300 frequency  200", "800 start 0"}},
        {"31015 zero", [&] { return field(false); }, [](QWidget *w) { return as<Exp31015>(w)->zeroToolButton(); },
         [](QWidget *w) {
             // Zeroing is pressed on a window that is not running, so the stop button is left out
             // of the list.
             auto *e = as<Exp31015>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton()};
         },
         {"0 stop ", "500 calibrate 3 3 [150] 1.5 0", "3500 sensors ", "4000 start 0"}},
    };
    for (const timedChain &c : chains)
        expectChain(c);
}

// No sensor is reported and no button pressed here, so the two commands can come from the opening
// alone.
TEST_F(SeniorChains, TheResistanceWindowCollectsFromHalfASecondAfterOpening)
{
    // Requests made before this point are taken out first, and the start time is read before the
    // window is built, because the expected times count from the opening.
    takeRequests();
    const qint64 begin = clock->now();
    auto window = std::make_unique<Exp31013>();
    // 2000 ms is well past the last expected command at 500 ms, so a further command within that
    // time would make the list too long and fail the comparison.
    advance(2000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 start 0"}));
    window.reset();
}

} // namespace
