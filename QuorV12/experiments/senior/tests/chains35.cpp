// The timed logger commands of the momentum-theorem and photoelectric
// windows, one table: what each chain sends and when, its buttons off while
// it runs, a second press during it sending nothing more, and a window
// deleted mid-chain sending nothing of the chain after that (the momentum
// window's end hands the loggers back to the preview at once).
#include "support/seniorfixture.h"

#include "experiments/senior/exp35002.h"
#include "experiments/senior/exp35003.h"
#include "experiments/senior/exp35003calibrationwidget.h"

#include <QComboBox>
#include <QToolButton>

#include <functional>

namespace {

// Checks the timed logger commands of windows 35002 and 35003 with one table. A row opens a window
// through a builder, names the button to press and the buttons to be off, and lists the commands
// expected; beside the chain it holds what deleting the window midway must send. That second list
// is where the two windows differ: 35002 sends two commands at its end, while the rows of 35003
// expect none. The fixture's expectChain takes both lists for each row.
class Series35Chains : public SeniorFixture
{
};

TEST_F(Series35Chains, EachChainSendsItsCommandsAtItsTimes)
{
    // Two sensors are reported but only the force sensor, number 2, gets a reading. The zero row
    // therefore expects "calibrate 2 7 [150] 1.5 0", with that sensor's number, its type and the
    // 1.5 reported here.
    const auto momentum = [this](bool running) {
        auto *w = new Exp35002;
        reportSensors({{1, sensorOf(97, 1, "G")}, {2, sensorOf(7, 2, "F")}});
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        reportData(readingsOf("F", {{0, 1.5}}, 2));
        return w;
    };
    // The 1000 ms after a start outlast its chain, whose last command is due at 600 ms, so a stop
    // row begins with no chain under way. A chosen of -1 skips the panel; 0 picks the voltage
    // sensor and 1 the current sensor, in the order reported.
    const auto photoelectric = [this](bool running, int chosen) {
        auto *w = new Exp35003;
        reportSensors({{1, sensorOf(10, 1, "U")}, {2, sensorOf(15, 2, "I")}});
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        // The panel is opened and its sensor picked before the readings arrive, and the calibrate
        // button is then pressed by the row, not here.
        if (chosen >= 0) {
            click(w->calibrateToolButton());
            w->sensorPanel()->sensorChooser()->setCurrentIndex(chosen);
        }
        dataLoggerDataMap readings = readingsOf("U", {{0, 1.5}}, 1);
        readings.merge(readingsOf("I", {{0, 0.25}}, 2));
        reportData(readings);
        return w;
    };
    const auto momentumRun = [](QWidget *w) {
        auto *e = as<Exp35002>(w);
        return QList<QAbstractButton *>{e->calibrateToolButton(), e->startToolButton(), e->areaToolButton(),
                                        e->clearToolButton()};
    };
    const auto photoelectricRun = [](QWidget *w) {
        auto *e = as<Exp35003>(w);
        return QList<QAbstractButton *>{e->calibrateToolButton(), e->startToolButton(), e->clearToolButton(),
                                        e->setToolButton(), e->selectToolButton()};
    };
    const auto photoelectricStop = [](QWidget *w) {
        auto *e = as<Exp35003>(w);
        return QList<QAbstractButton *>{e->calibrateToolButton(), e->startToolButton(), e->stopToolButton()};
    };
    const auto panelButtons = [](QWidget *w) {
        calibrationPanel *panel = as<Exp35003>(w)->sensorPanel();
        return QList<QAbstractButton *>{panel->calibrateToolButton(), panel->cancelToolButton()};
    };
    const auto panelCalibrate = [](QWidget *w) { return as<Exp35003>(w)->sensorPanel()->calibrateToolButton(); };
    // Both commands carry the time 100, ahead of the chain's own next command at 300 or 500 ms.
    // The frequency goes out before the start, and the list keeps that order.
    const QStringList handBack{"100 frequency  200", "100 start 0"};
    const chainRow chains[] = {
        {{"35002 start", [&] { return momentum(false); }, [](QWidget *w) { return as<Exp35002>(w)->startToolButton(); },
          momentumRun, {"0 stop ", "300 frequency  code 2", "800 start 0"}},
         handBack},
        {{"35002 stop", [&] { return momentum(true); }, [](QWidget *w) { return as<Exp35002>(w)->stopToolButton(); },
          [](QWidget *w) { return QList<QAbstractButton *>{as<Exp35002>(w)->stopToolButton()}; },
          {"0 stop ", "300 frequency  200", "800 start 0"}},
         handBack},
        {{"35002 zero", [&] { return momentum(false); },
          [](QWidget *w) { return as<Exp35002>(w)->calibrateToolButton(); },
          [](QWidget *w) {
              // Zeroing 35002 needs no panel: the window's own calibrate button sends the chain,
              // so the window's buttons are checked and not those of a panel.
              auto *e = as<Exp35002>(w);
              return QList<QAbstractButton *>{e->calibrateToolButton(), e->startToolButton()};
          },
          {"0 stop ", "500 calibrate 2 7 [150] 1.5 0", "3500 sensors ", "4000 start 0"}},
         handBack},
        {{"35003 start", [&] { return photoelectric(false, -1); },
          [](QWidget *w) { return as<Exp35003>(w)->startToolButton(); }, photoelectricRun,
          {"0 stop ", "300 frequency  code 5", "600 start 0"}}, {}},
        {{"35003 stop", [&] { return photoelectric(true, -1); },
          [](QWidget *w) { return as<Exp35003>(w)->stopToolButton(); }, photoelectricStop,
          {"0 stop ", "300 frequency  200", "600 start 0"}}, {}},
        {{"35003 voltage", [&] { return photoelectric(false, 0); }, panelCalibrate, panelButtons,
          {"0 stop ", "500 calibrate 1 10 [150] 1.5 0", "3500 sensors ", "4000 start 0"}}, {}},
        {{"35003 micro-current", [&] { return photoelectric(false, 1); }, panelCalibrate, panelButtons,
          {"0 stop ", "500 calibrate 2 15 [25] 0.25 0", "3500 sensors ", "4000 start 0"}}, {}},
    };
    // An empty second list is a check too: it expects that nothing is sent at the deletion.
    for (const chainRow &c : chains)
        expectChain(c.chain, c.atDeletion);
}

} // namespace
