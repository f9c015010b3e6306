// A run of an experiment window ended within its Start's first second, before
// its loggers start for it: by the pupil's Stop, by its logger lost, or by its
// sensors gone. The windows as the launcher opens them (with the kit's watch
// of a lost logger): their Stop is offered from the press, the run ends there
// (the pupil told which logger went) and nothing of the Start's remaining
// steps comes after it; a new run records once the logger is back (manual
// clock). Closed in that second, a window treats the run as any run: the
// rotation windows refuse with their warning (the pupil then stops it), the
// others go, and nothing of the Start comes after them.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp1005.h"
#include "experiments/senior/exp1006.h"
#include "experiments/senior/exp2004.h"
#include "experiments/senior/exp31006.h"
#include "experiments/senior/exp31015.h"
#include "experiments/senior/exp32001.h"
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
#include <sstream>
#include <tuple>
#include <vector>

namespace {

// A window of the table: its sensors on logger "AA", its Start and Stop,
// whether it records (where it says so), the points it holds, readings of a
// run, the chain with which its loggers go back between runs (ms from the
// end), and what the pupil types before a Start.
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
    bool refusesCloseDuringRun = false; // warns "数据采集中，请停止采集！" and stays
    // What the window's end sends once it has closed (after the launcher's
    // smoothing back on): the windows that hand the loggers back to the
    // preview when they go in a run or a chain.
    QStringList atEnd = {};
};

// A window that does not say whether it records.
template <class Window>
earlyWindow quietWindowOf(const char *name, int id, std::map<int32_t, RealSensorInfo> sensors,
                          std::function<int(QWidget *)> points, dataLoggerDataMap run, QStringList between)
{
    return {name,
            id,
            std::move(sensors),
            [](QWidget *w) -> QAbstractButton * { return as<Window>(w)->startToolButton(); },
            [](QWidget *w) -> QAbstractButton * { return as<Window>(w)->stopToolButton(); },
            {},
            std::move(points),
            std::move(run),
            std::move(between)};
}

// A window that says it (collecting()).
template <class Window>
earlyWindow windowOf(const char *name, int id, std::map<int32_t, RealSensorInfo> sensors,
                     std::function<int(QWidget *)> points, dataLoggerDataMap run, QStringList between)
{
    earlyWindow w = quietWindowOf<Window>(name, id, std::move(sensors), std::move(points), std::move(run),
                                          std::move(between));
    w.collecting = [](QWidget *window) { return as<Window>(window)->collecting(); };
    return w;
}

// Readings of two variables on channels 1 and 2.
dataLoggerDataMap bothOf(const char *first, const char *second)
{
    dataLoggerDataMap data = readingsOf(first, {{0, 1.0}, {1, 1.5}}, 1);
    data.merge(readingsOf(second, {{0, 2.0}, {1, 2.5}}, 2));
    return data;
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

// How the run ends 300 ms after its Start's press: the pupil's Stop, the
// logger reported gone, the logger's sensors reported gone (as the link
// reports a logger pulled out before its status, or a sensor unplugged), or
// the window closed (a window that refuses that during a run is stopped).
enum class ending { stop, loggerLost, sensorsGone, close };

void PrintTo(ending how, std::ostream *out)
{
    static const char *const names[] = {"Stop", "LoggerLost", "SensorsGone", "Close"};
    *out << names[int(how)];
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
    windows.back().refusesCloseDuringRun = true;
    // Windows that offered Stop from the press already, but went on with a
    // run whose sensors went in its first second.
    const QStringList stopAfter300And500{"0 stop ", "300 frequency  200", "800 start 0"};
    const QStringList stopAfter300And300{"0 stop ", "300 frequency  200", "600 start 0"};
    windows.push_back(quietWindowOf<Exp1005>(
        "Exp1005", 1005, {{1, sensorOf(7, 1, "F1")}, {2, sensorOf(147, 2, "F2")}},
        [](QWidget *w) { return as<Exp1005>(w)->chart()->graph(0)->dataCount(); }, bothOf("F1", "F2"),
        stopAfter300And500));
    windows.push_back(quietWindowOf<Exp1006>(
        "Exp1006", 1006, {{1, sensorOf(7, 1, "F")}, {2, sensorOf(159, 2, "a")}},
        [](QWidget *w) { return as<Exp1006>(w)->chart()->graph(0)->dataCount(); }, bothOf("F", "a"),
        stopAfter300And300));
    // Its ω (channel 1) comes before the force of the same sample; a run
    // records into the curve of its row.
    earlyWindow forces = quietWindowOf<Exp2004>(
        "Exp2004", 2004, {{1, sensorOf(132, 1, "w")}, {2, sensorOf(7, 2, "F")}},
        [](QWidget *w) {
            const CustomPlotEx *times = as<Exp2004>(w)->plot(2);
            int points = 0;
            for (int graph = 0; graph < times->graphCount(); ++graph)
                points += times->graph(graph)->dataCount();
            return points;
        },
        bothOf("w", "F"),
        stopAfter300And300);
    forces.collecting = [](QWidget *w) { return as<Exp2004>(w)->measuring(); };
    windows.push_back(std::move(forces));
    // These three hand the loggers back to the preview when they go in a run.
    for (earlyWindow &handing : windows)
        if (handing.id == 1005 || handing.id == 1006 || handing.id == 2004)
            handing.atEnd = {"0 frequency  200", "0 start 0"};
    windows.push_back(quietWindowOf<Exp31006>(
        "Exp31006", 31006, {{1, sensorOf(10, 1, "U")}, {2, sensorOf(18, 2, "I", 1)}},
        [](QWidget *w) { return as<Exp31006>(w)->voltagePlot()->graph(0)->dataCount(); }, bothOf("U", "I"),
        stopAfter300And300));
    windows.push_back(quietWindowOf<Exp31015>(
        "Exp31015", 31015, {{1, sensorOf(3, 1, "B")}},
        [](QWidget *w) { return as<Exp31015>(w)->chart()->graph(0)->dataCount(); },
        readingsOf("B", {{0, 1.0}, {1, 1.5}}), stopAfter300And500));
    windows.push_back(quietWindowOf<Exp32001>(
        "Exp32001", 32001, {{1, sensorOf(9, 1, "U")}, {2, sensorOf(3, 2, "B")}},
        [](QWidget *w) { return as<Exp32001>(w)->timePlot()->graph(0)->dataCount(); }, bothOf("U", "B"),
        stopAfter300And500));
    // The titration: a point a drop, the counter set up when first reported.
    earlyWindow titration = windowOf<Exp41005>(
        "Exp41005", 41005, {{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}, {3, sensorOf(30, 3, "T")}},
        [](QWidget *w) { return as<Exp41005>(w)->plot()->graph(0)->dataCount(); }, twoDrops(),
        {"500 frequency  200", "1000 start 0"});
    titration.prepare = [](QWidget *w) { as<Exp41005>(w)->dropsEdit()->setText(QStringLiteral("20")); };
    windows.push_back(std::move(titration));
    return windows;
}

class EarlyEnd : public SeniorFixture, public ::testing::WithParamInterface<std::tuple<earlyWindow, ending>>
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
    // Whether the window records, where it says so.
    static void expectCollecting(const earlyWindow &w, QWidget *window, bool collecting, const char *what)
    {
        if (w.collecting) {
            EXPECT_EQ(w.collecting(window), collecting) << what;
        }
    }
};

// The window at its Start's first 300 ms, its run ended there.
TEST_P(EarlyEnd, ARunEndedBeforeItsLoggersStartedStaysEndedAndANewOneRecords)
{
    const auto &[w, how] = GetParam();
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
    expectCollecting(w, window, false, "not yet recording");
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled()) << "Stop is offered from the press";
    reportSensors(w.sensors); // a report that keeps the sensors leaves the run so
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());

    const qint64 ended = clock->now();
    switch (how) {
    case ending::stop:
        click(stop);
        break;
    case ending::loggerLost: {
        const QString notice = DialogDriver::laterMessageOf([&] { reportStatus(named(0)); });
        EXPECT_TRUE(notice.contains(QStringLiteral("“Datalogger_1”"))) << "told: " << notice.toStdString();
        break;
    }
    case ending::sensorsGone:
        reportSensors({});
        break;
    case ending::close: {
        const QStringList boxes = DialogDriver::messageBoxesOf([&] { window->close(); });
        deliverDeletions();
        if (!w.refusesCloseDuringRun) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            EXPECT_EQ(window, nullptr) << "the window is gone";
            reportSensors(w.sensors);
            reportData(w.run);
            runOut(2500);
            EXPECT_EQ(requestsSince(ended), QStringList{QStringLiteral("0 default smoothing on")} + w.atEnd)
                << "nothing of the Start after the close: " << requestsSince(ended).join('|').toStdString();
            return;
        }
        EXPECT_EQ(boxes, QStringList{QStringLiteral("数据采集中，请停止采集！")})
            << "refused as during any run: " << boxes.join('|').toStdString();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(stop->isEnabled());
        click(stop);
        break;
    }
    }
    runOut(2500);
    EXPECT_EQ(requestsSince(ended), w.between) << "nothing of the Start after its end";
    expectCollecting(w, window, false, "ended");
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(w.points(window), 0);

    // Back: the logger, then its sensors.
    if (how == ending::loggerLost) {
        reportSensors({});
        runOut(2000);
        reportStatus(named(2));
    }
    if (how == ending::loggerLost || how == ending::sensorsGone) {
        reportSensors(w.sensors);
        runOut(3000);
    }
    ASSERT_TRUE(start->isEnabled());
    click(start);
    runOut(1000);
    expectCollecting(w, window, true, "a new run");
    reportData(w.run);
    EXPECT_GT(w.points(window), 0) << "a new run records";
    click(stop);
    runOut(1500);
    expectCollecting(w, window, false, "the new run ended");
}

INSTANTIATE_TEST_SUITE_P(Windows, EarlyEnd,
                         ::testing::Combine(::testing::ValuesIn(earlyWindows()),
                                            ::testing::Values(ending::stop, ending::loggerLost, ending::sensorsGone,
                                                              ending::close)),
                         [](const ::testing::TestParamInfo<EarlyEnd::ParamType> &info) {
                             std::ostringstream name;
                             name << std::get<0>(info.param).name << '_';
                             PrintTo(std::get<1>(info.param), &name);
                             return name.str();
                         });

} // namespace

namespace {

using EarlyClose = EarlyEnd;

// 42005 closed in its second run's first second, over the first run's
// points: the question is asked, and while the pupil reads it the Start's
// steps go on and the loggers start for the run. Answered 不保存, the window
// goes and the loggers go back to the preview: its run does not outlive it.
TEST_F(EarlyClose, AWindowGoneWhileItsCloseAskedLeavesNoRunOnTheLoggers)
{
    const earlyWindow w = earlyWindows().front();
    QPointer<QWidget> window = open(w);
    ASSERT_NE(window, nullptr);
    click(w.start(window));
    runOut(1500);
    reportData(w.run);
    click(w.stop(window));
    runOut(1500);
    ASSERT_GT(w.points(window), 0);
    as<Exp42005>(window)->conditions()->buttons().at(1)->click();
    DialogDriver::deliverPosted();
    ASSERT_TRUE(w.start(window)->isEnabled());
    click(w.start(window));
    advance(300);
    takeRequests();
    const qint64 closed = clock->now();
    DialogDriver driver;
    driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
        advance(1500); // the pupil reads the question
        reportData(w.run);
        DialogDriver::deliverPosted();
        DialogDriver::pressButton(box, QStringLiteral("不保存"));
    });
    window->close();
    EXPECT_TRUE(driver.finished()) << driver.report();
    deliverDeletions();
    EXPECT_EQ(window, nullptr) << "the window is gone";
    runOut(2500);
    const QStringList sent = requestsSince(closed);
    EXPECT_EQ(sent, (QStringList{"200 frequency  code 7", "700 start 0", "1500 default smoothing on",
                                 "1500 frequency  200", "1500 start 0"}))
        << sent.join('|').toStdString();
}

} // namespace
