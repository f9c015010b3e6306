// The timed logger commands of the three-phase generator 35006 and the slits
// 35007, one table (SeniorFixture::expectChain): what each chain sends and
// when, its buttons off while it runs, a second press during it sending
// nothing more, and what a window deleted mid-chain still sends.
#include "support/seniorfixture.h"

#include "experiments/senior/exp35006.h"
#include "experiments/senior/exp35007.h"

#include <QComboBox>
#include <QToolButton>

#include <functional>

namespace {

// Holds no window of its own, as the rows of the table each open theirs, already brought to the
// point just before the press.
class GeneratorAndSlitChains : public SeniorFixture
{
};

TEST_F(GeneratorAndSlitChains, EachChainSendsItsCommandsAtItsTimes)
{
    connectLogger("AA", 41);
    const auto generator = [this](const char *interval, bool running) {
        // The window exists before the sensors are reported and the interval is set. With
        // `running`, Start is pressed as well and its chain, over after 500 ms, is run out, so the
        // Stop row begins with no step pending.
        auto *w = new Exp35006;
        reportSensors({{1, sensorOf(11, 1, "U")}, {2, sensorOf(11, 2, "U2")}, {3, sensorOf(11, 3, "U3")}});
        w->intervalChooser()->setCurrentText(QLatin1String(interval));
        DialogDriver::deliverPosted();
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        return w;
    };
    const auto generatorButtons = [](QWidget *w) {
        auto *e = as<Exp35006>(w);
        // The order matters: the start rows drop Stop by its index, mid(0, 1) + mid(2) keeping 0
        // and 2 to 4, because Stop is not among the buttons expected off during a start.
        return QList<QAbstractButton *>{e->startToolButton(), e->stopToolButton(), e->areaToolButton(),
                                        e->effectiveToolButton(), e->clearToolButton()};
    };
    // The light sensor on a logger of its own: the calibration goes to it alone.
    const auto slits = [this](Exp35007::slit k, int state) {
        auto *w = new Exp35007;
        RealSensorInfo lightSensor = sensorOn("BB", 2, 2, "E", 304);
        lightSensor.sensorParamList.front().offset = 4000;
        reportSensors({{1, sensorOf(303, 1, "x")}, {2, lightSensor}});
        // The window opens on the single slit, so only the other one has to be chosen.
        if (k == Exp35007::twin)
            click(w->slitButton(k));
        w->intervalChooser(k)->setCurrentText(QStringLiteral("20ms"));
        // The states build on each other: 0 has sensors and interval, 1 is calibrated too, 2 is
        // also started. Each press gets 1000 ms, more than the chains' last step at 600, so none
        // of its requests falls into the chain under test.
        if (state > 0) {
            click(w->button(k, Exp35007::calibrateButton));
            advance(1000);
        }
        if (state > 1) {
            click(w->button(k, Exp35007::startButton));
            advance(1000);
        }
        return w;
    };
    const auto slitButtons = [](Exp35007::slit k, std::initializer_list<Exp35007::command> commands) {
        // The commands are copied into a vector because the lambda runs later, when the array
        // behind the initializer_list is gone.
        return [k, commands = std::vector<Exp35007::command>(commands)](QWidget *w) {
            QList<QAbstractButton *> buttons;
            for (Exp35007::command c : commands)
                buttons << as<Exp35007>(w)->button(k, c);
            return buttons;
        };
    };
    // Answers a function instead of a button, since the window does not exist until the row's
    // opener has run.
    const auto slitPress = [](Exp35007::slit k, Exp35007::command c) {
        return [k, c](QWidget *w) { return as<Exp35007>(w)->button(k, c); };
    };
    using E = Exp35007;
    // The inner braces hold the name, the opener, the button to press, the buttons expected off
    // and the requests with their milliseconds since the press. The list after them is what a
    // deletion at 100 ms still sends; the stop at 0 is not in it, having gone out before. It is
    // empty for the slits, whose deletion hands nothing back. The optical requests name BB, the
    // light sensor's logger, while the others name none.
    const chainRow chains[] = {
        {{"35006 start at 0.1 ms", [&] { return generator("0.1ms", false); },
         [](QWidget *w) { return as<Exp35006>(w)->startToolButton(); },
         [&](QWidget *w) { return generatorButtons(w).mid(0, 1) + generatorButtons(w).mid(2); },
         {"0 stop ", "300 frequency  code 26", "500 start 0"}}, {"100 frequency  200", "100 start 0"}},
        {{"35006 start at 2 ms", [&] { return generator("2ms", false); },
         [](QWidget *w) { return as<Exp35006>(w)->startToolButton(); },
         [&](QWidget *w) { return generatorButtons(w).mid(0, 1) + generatorButtons(w).mid(2); },
         {"0 stop ", "300 frequency  code 25", "500 start 0"}}, {"100 frequency  200", "100 start 0"}},
        {{"35006 stop", [&] { return generator("1ms", true); },
         [](QWidget *w) { return as<Exp35006>(w)->stopToolButton(); }, generatorButtons,
         {"0 stop ", "500 frequency  200", "700 start 0"}}, {"100 frequency  200", "100 start 0"}},
        {{"35007 single-slit calibration", [&] { return slits(E::single, 0); }, slitPress(E::single, E::calibrateButton),
         slitButtons(E::single, {E::calibrateButton, E::startButton}),
         {"0 stop ", "300 optical BB 1", "600 start 0"}}, {}},
        {{"35007 double-slit calibration", [&] { return slits(E::twin, 0); }, slitPress(E::twin, E::calibrateButton),
         slitButtons(E::twin, {E::calibrateButton, E::startButton}),
         {"0 stop ", "300 optical BB 1", "600 start 0"}}, {}},
        {{"35007 start", [&] { return slits(E::single, 1); }, slitPress(E::single, E::startButton),
         slitButtons(E::single, {E::calibrateButton, E::startButton, E::selectButton, E::recordButton,
                                 E::calculateButton, E::deleteButton, E::clearButton}),
         {"0 stop ", "300 frequency  20", "600 start 0"}}, {}},
        {{"35007 stop", [&] { return slits(E::twin, 2); }, slitPress(E::twin, E::stopButton),
         slitButtons(E::twin, {E::calibrateButton, E::startButton, E::stopButton}),
         {"0 stop ", "200 optical BB 2", "300 frequency  200", "600 start 0"}}, {}},
    };
    // Deleted 100 ms after the press, the generator hands the loggers back to
    // the preview; the slits' window does that when it is closed (Slits.
    // ClosingEndsThePeakCalibrationOnTheLightSensorsLogger).
    for (const chainRow &c : chains)
        expectChain(c.chain, c.atDeletion);
}

} // namespace
