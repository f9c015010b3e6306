// A run of an experiment window ended within its Start's first second, before
// its loggers start for it: by the pupil's Stop, or by its logger lost. The
// windows as the launcher opens them (with the kit's watch of a lost logger):
// their Stop is offered from the press, the run ends there (the pupil told
// which logger went) and nothing of the Start's remaining steps comes after
// it; a new run records once the logger is back (manual clock).
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp41001.h"
#include "experiments/senior/exp41005.h"
#include "experiments/senior/exp42005.h"
#include "experiments/senior/exp60004.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"

#include <QPointer>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

// A window of the table: its sensors on logger "AA", its Start and Stop,
// whether it records, the points it holds, readings of a run, the chain
// with which its loggers go back between runs (ms from the end), and what
// the pupil types before a Start.
struct earlyWindow
{
    const char *name;
    int id;
    std::map<int32_t, RealSensorInfo> sensors;
    std::function<QAbstractButton *(QWidget *)> start, stop;
    std::function<bool(QWidget *)> collecting;
    std::function<int(QWidget *)> points;
    dataLoggerDataMap run;
    QStringList between;
    std::function<void(QWidget *)> prepare = [](QWidget *) {};
};

template <class Window>
earlyWindow windowOf(const char *name, int id, std::map<int32_t, RealSensorInfo> sensors,
                     std::function<int(QWidget *)> points, dataLoggerDataMap run, QStringList between)
{
    return {name,
            id,
            std::move(sensors),
            [](QWidget *w) -> QAbstractButton * { return as<Window>(w)->startToolButton(); },
            [](QWidget *w) -> QAbstractButton * { return as<Window>(w)->stopToolButton(); },
            [](QWidget *w) { return as<Window>(w)->collecting(); },
            std::move(points),
            std::move(run),
            std::move(between)};
}

void PrintTo(const earlyWindow &w, std::ostream *out)
{
    *out << w.name;
}

// Two drops of the counter on channel 2 (`valid` false is a drop).
dataLoggerDataMap twoDrops()
{
    dataLoggerDataMap data = readingsOf("D", {{0, 0.0}, {1, 0.0}}, 2);
    for (dataLoggerDataInfo &record : data[2])
        record.valid = false;
    return data;
}

const QStringList kPreview{"0 stop ", "500 frequency  200", "1000 start 0"};

std::vector<earlyWindow> earlyWindows()
{
    std::vector<earlyWindow> windows{
        windowOf<Exp42005>("Exp42005", 42005, {{1, sensorOf(1, 1, "P")}},
                           [](QWidget *w) { return as<Exp42005>(w)->plotWidget()->graph(0)->dataCount(); },
                           readingsOf("P", {{0, 101.3}, {1, 101.8}}), kPreview),
        windowOf<Exp41001>("Exp41001", 41001, {{1, sensorOf(1, 1, "P")}},
                           [](QWidget *w) { return as<Exp41001>(w)->runPlot(0)->graph(0)->dataCount(); },
                           readingsOf("P", {{0, 101.3}, {1, 101.8}}), kPreview),
        windowOf<Exp60004>("Exp60004", 60004, {{1, sensorOf(113, 1, "θ")}},
                           [](QWidget *w) { return as<Exp60004>(w)->chart()->graph(0)->dataCount(); },
                           readingsOf("θ", {{0, 30}, {1, 30}}), {"0 stop ", "200 frequency  code 5", "500 start 0"}),
    };
    // The titration: a point a drop, the counter set up when first reported.
    earlyWindow titration = windowOf<Exp41005>(
        "Exp41005", 41005, {{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}, {3, sensorOf(30, 3, "T")}},
        [](QWidget *w) { return as<Exp41005>(w)->plot()->graph(0)->dataCount(); }, twoDrops(),
        {"500 frequency  200", "1000 start 0"});
    titration.prepare = [](QWidget *w) { as<Exp41005>(w)->dropsEdit()->setText(QStringLiteral("20")); };
    windows.push_back(std::move(titration));
    return windows;
}

class EarlyEnd : public SeniorFixture, public ::testing::WithParamInterface<std::tuple<earlyWindow, bool>>
{
protected:
    void SetUp() override
    {
        SeniorFixture::SetUp();
        facade->setCommType(CONNECTTYPE_USB);
        usb->connected = {named(2)};
        reportStatus(named(2));
    }
    static DataLoggerInfo named(int state) { return logger("AA", CONNECTTYPE_USB, state, 41, "Datalogger_1"); }
    QWidget *open(const earlyWindow &w)
    {
        reportSensors(w.sensors);
        seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
        launcher->setexperimentID(w.id);
        launcher->enterExperiment();
        DialogDriver::deliverPosted();
        runOut(3000); // the opening chain, a drop counter's set-up
        QWidget *window = launcher->experimentWindow();
        if (window)
            w.prepare(window);
        return window;
    }
    void runOut(int ms)
    {
        for (int step = 0; step < ms; step += 100)
            advance(100);
    }

};

// The window at its Start's first 300 ms, its run ended there by its Stop or
// by the loss of its logger.
TEST_P(EarlyEnd, ARunEndedBeforeItsLoggersStartedStaysEndedAndANewOneRecords)
{
    const auto &[w, lost] = GetParam();
    QPointer<QWidget> window = open(w);
    ASSERT_NE(window, nullptr);
    QAbstractButton *start = w.start(window);
    QAbstractButton *stop = w.stop(window);
    ASSERT_TRUE(start->isEnabled());
    takeRequests();
    const qint64 pressed = clock->now();
    click(start);
    advance(300);
    // Start pressed, the loggers not yet started for the run.
    const QStringList sent = requestsSince(pressed);
    ASSERT_TRUE(sent.startsWith(QStringLiteral("0 stop ")) && sent.filter(QStringLiteral(" start ")).isEmpty())
        << sent.join('|').toStdString();
    ASSERT_FALSE(w.collecting(window));
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled()) << "Stop is offered from the press";
    reportSensors(w.sensors); // a report that keeps the sensors leaves the run so
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());

    const qint64 ended = clock->now();
    if (lost) {
        const QString notice = DialogDriver::laterMessageOf([&] { reportStatus(named(0)); });
        EXPECT_TRUE(notice.contains(QStringLiteral("“Datalogger_1”"))) << "told: " << notice.toStdString();
    } else {
        click(stop);
    }
    runOut(2500);
    EXPECT_EQ(requestsSince(ended), w.between) << "nothing of the Start after its end";
    EXPECT_FALSE(w.collecting(window));
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(w.points(window), 0);

    if (lost) {
        reportSensors({});
        runOut(2000);
        reportStatus(named(2));
        reportSensors(w.sensors);
        runOut(3000);
    }
    ASSERT_TRUE(start->isEnabled());
    click(start);
    runOut(1000);
    EXPECT_TRUE(w.collecting(window)) << "a new run";
    reportData(w.run);
    EXPECT_EQ(w.points(window), 2);
    click(stop);
    runOut(1500);
    EXPECT_FALSE(w.collecting(window));
}

INSTANTIATE_TEST_SUITE_P(Windows, EarlyEnd, ::testing::Combine(::testing::ValuesIn(earlyWindows()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<EarlyEnd::ParamType> &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_LoggerLost" : "_Stop");
                         });

} // namespace
