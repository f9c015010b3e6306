// The common conduct of the cart windows, held against the windows that
// follow it (4006 to 4010) on the recording facade and the manual clock:
// the set-up on the first show in every order the sensors may arrive in,
// nothing sent by a hidden window, Start without a logger, clearing before
// and after the first show; and the helpers on their own: the data sets of
// a table and the straight-line fit.

#include "support/cartwindowfixture.h"

#include "experiments/cart/cartconduct.h"
#include "experiments/cart/cartdatasets.h"
#include "experiments/cart/experiment4006.h"
#include "experiments/cart/experiment4007.h"
#include "experiments/cart/experiment4008.h"
#include "experiments/cart/experiment4009.h"
#include "experiments/cart/experiment4010.h"

#include <QTableWidget>

namespace {

// Holds five windows to one pattern by running the same scenario over a table of window kinds and
// comparing the requests recorded by the facade, with their times, against the list setUpOf()
// builds. A scenario opens a window, reports sensors, advances the manual clock and then takes the
// requests; the order matters, because times count from the moment the set-up could begin. Windows
// are deleted and the sensor list emptied between rounds, so that no round inherits sensors. The
// data sets and the line fit are checked without any window of an experiment, on a bare table and
// a bare plot.
struct WindowKind
{
    int id;
    std::function<experimentWidget *()> make;
    const char *table = "dataTable"; // the table a clearing empties
};

// The entry for 4006 has to stay first: the test of the single sensor report takes kWindows[0] and
// expects that window's force range.
const WindowKind kWindows[] = {
    {4006, [] { return new experiment4006; }, "fTable"},
    {4007, [] { return new experiment4007; }},
    {4008, [] { return new experiment4008; }},
    {4009, [] { return new experiment4009; }},
    {4010, [] { return new experiment4010; }},
};

class CartConduct : public CartWindowFixture
{
protected:
    // Returns a window with its opening requests already discarded, so a test sees just what its
    // own steps cause. The 500 ms let delayed requests of the opening come out before they are
    // dropped. With `shown` false the window exists but has not had its first show.
    experimentWidget *openKind(const WindowKind &kind, bool shown = true)
    {
        experimentWidget *window = kind.make();
        windows << window;
        window->resize(1100, 900);
        if (shown)
            window->show();
        advance(500);
        takeRequests();
        return window;
    }
};

// What a window sends once its needed sensors are held and it is shown:
// zeroing and the acquisition words at once (each after a stop), the force
// range where it has one, and the live display 800 ms later where it has
// that.
QStringList setUpOf(int id, const QString &channels, bool range)
{
    // The acquisition words differ by window and are compared as literal text. An id without an
    // entry would give an empty string, so a new window needs its words here.
    static const QMap<int, QString> kWords = {{4006, "0,0,2,0,1,1,23,0"},
                                              {4007, "0,0,2,0,0,1,22,0"},
                                              {4008, "32,1,1,0,20,0,21,0"},
                                              {4009, "0,0,2,0,0,0,2,0"},
                                              {4010, "0,0,2,0,20,0,22,0"}};
    const QString words = kWords.value(id);
    QStringList requests{"0 stop ", "0 stop "};
    if (range)
        requests << (id == 4006 ? "0 range 2 3 1" : "0 range 2 3 0"); // ±10 N or ±50 N
    // The leading number is the delay in milliseconds, and the blanks belong to the compared text.
    // For 4008 with channels 1,6 and a range switch the list is two stops and the range at 0, zero
    // and cart at 300, start 0 at 500 and sensors at 800; the later entries are left out for it.
    requests << "300 zero " + channels << "300 cart  " + words << "500 start 0";
    if (id != 4008)
        requests << "800 stop ";
    requests << "800 sensors ";
    if (id != 4008)
        requests << "1100 frequency  200" << "1600 start 0";
    return requests;
}

TEST_F(CartConduct, TheFirstShowSetsTheCartUpOnceTheNeededSensorsAreHeld)
{
    // The first argument of force() selects the range, 1 for ±10 N and 0 for ±50 N; the second
    // one, where given, is the sensor type. Type 7 is not switched in any of the cases below.
    const RealSensorInfo x = position();
    const RealSensorInfo v = speed();
    const RealSensorInfo f = force(1);
    const RealSensorInfo f7 = force(1, 7);
    const RealSensorInfo f50 = force(0);
    const RealSensorInfo f7at50 = force(0, 7);
    struct Case
    {
        int id;
        const char *order;
        std::vector<RealSensorInfo> first;
        std::vector<RealSensorInfo> later; // after the set-up has run
        QStringList requests;
        bool startable; // Start begins a run afterwards
    };
    // A range request is expected only if a switchable force sensor with the wrong range is known
    // before the set-up begins. For 4006 the order x, v, f50 starts the set-up at v, so f50 comes
    // too late and no range is sent; f50, x, v sends one. 4008 wants the other range and so
    // switches f. 4009 needs the displacement sensor alone and zeroes channel 1, whereas the
    // others wait for the speed sensor as well.
    const Case cases[] = {
        {4006, "x, v, f", {x, v, f50}, {}, setUpOf(4006, "1,6", false), true},
        {4006, "f at ±50 N, x, v", {f50, x, v}, {}, setUpOf(4006, "1,6", true), true},
        {4006, "f at ±10 N, x, v", {f, x, v}, {}, setUpOf(4006, "1,6", false), true},
        {4006, "f of type 7 at ±50 N, x, v", {f7at50, x, v}, {}, setUpOf(4006, "1,6", false), true},
        {4006, "x, v then f", {x, v}, {f}, setUpOf(4006, "1,6", false), true},
        {4006, "x only", {x}, {}, {}, false},
        {4007, "x, v, f", {x, v, f}, {}, setUpOf(4007, "1,6", false), true},
        {4007, "v, x", {v, x}, {}, setUpOf(4007, "1,6", false), true},
        {4007, "x only", {x}, {}, {}, false},
        {4008, "x, v, f", {x, v, f}, {}, setUpOf(4008, "1,6", false), true},
        {4008, "f, x, v", {f, x, v}, {}, setUpOf(4008, "1,6", true), true},
        {4008, "f of type 7, x, v", {f7, x, v}, {}, setUpOf(4008, "1,6", false), true},
        {4008, "x, v then f", {x, v}, {f}, setUpOf(4008, "1,6", false), true},
        {4008, "x only", {x}, {}, {}, false},
        {4009, "x, v, f", {x, v, f}, {}, setUpOf(4009, "1", false), true},
        {4009, "f, x, v", {f, x, v}, {}, setUpOf(4009, "1", false), true},
        {4009, "x, v then f", {x, v}, {f}, setUpOf(4009, "1", false), true},
        {4009, "x only", {x}, {}, setUpOf(4009, "1", false), true},
        {4010, "x, v, f", {x, v, f}, {}, setUpOf(4010, "1,6", false), true},
        {4010, "f, x, v", {f, x, v}, {}, setUpOf(4010, "1,6", false), true},
        {4010, "x, v then f", {x, v}, {f}, setUpOf(4010, "1,6", false), true},
        {4010, "x only", {x}, {}, {}, true}, // its Start counts runs, not sensors
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.id).arg(c.order).toStdString());
        // The result is dereferenced without a check, so each case's id must occur in kWindows.
        const WindowKind &kind = *std::find_if(std::begin(kWindows), std::end(kWindows),
                                               [&](const WindowKind &k) { return k.id == c.id; });
        experimentWidget *window = openKind(kind);
        // Taken before the sensors are reported, since the expected delays count from the report
        // that completes the needed sensors, and the clock is advanced only afterwards.
        const qint64 t0 = clock->now();
        reportInTurn(c.first);
        // Longer than the last expected delay of 1600 ms, so the comparison covers the whole
        // set-up and would also show an extra request after it.
        advance(2000);
        EXPECT_EQ(requestsSince(t0), c.requests);
        // Merges both lists by virtual channel and reports them as one full set. For cases without
        // later sensors this repeats what is already held, which must not send anything either.
        std::map<int32_t, RealSensorInfo> all;
        for (const std::vector<RealSensorInfo> *list : {&c.first, &c.later})
            for (const RealSensorInfo &s : *list)
                all[int32_t(s.virtualChannel)] = s;
        reportSensors(all);
        advance(2000);
        EXPECT_TRUE(takeRequests().isEmpty()) << "a later sensor set the cart up again";

        // The logger connects only now: the set-up above has to run on the sensors alone, while
        // Start refuses without a logger. What connecting sends is dropped, so that the check
        // below sees the requests of Start only.
        connectCart();
        takeRequests();
        press(window, "startButton");
        advance(1000);
        EXPECT_EQ(!takeRequests().isEmpty(), c.startable);
        // The window goes first, so it does not react to its sensors vanishing; the emptied list
        // then lets the next case start with none held.
        delete window;
        reportSensors({});
    }
}

// The logger reports a cart's sensors in one report: the force sensor that
// comes with the others is switched to the window's range.
TEST_F(CartConduct, TheForceRangeIsSwitchedWhenTheSensorsComeInOneReport)
{
    const WindowKind &kind = kWindows[0];
    experimentWidget *window = openKind(kind);
    const qint64 t0 = clock->now();
    // Reported in turn, x, v and f50 give no range request, because the set-up begins before the
    // force sensor is known. In one report the window must look at the whole set before it begins.
    reportSensors({{1, position()}, {2, force(0)}, {6, speed()}});
    advance(2000);
    EXPECT_EQ(requestsSince(t0), setUpOf(kind.id, "1,6", true));
    delete window;
}

TEST_F(CartConduct, AHiddenWindowSendsNothingUntilItIsShown)
{
    for (const WindowKind &kind : kWindows) {
        SCOPED_TRACE(kind.id);
        experimentWidget *window = openKind(kind, false);
        // The ±10 N sensor comes first, so it is known whenever the set-up begins. 4006 already
        // has its range, and 4008 has to switch, which is why only 4008 expects a range request
        // below.
        reportInTurn({force(1), position(), speed()});
        advance(2000);
        EXPECT_TRUE(takeRequests().isEmpty());
        // The delays now count from the show and not from the sensors, which have been held for
        // two seconds by then.
        const qint64 shown = clock->now();
        window->show();
        advance(2000);
        EXPECT_EQ(requestsSince(shown), setUpOf(kind.id, kind.id == 4009 ? "1" : "1,6", kind.id == 4008));
        delete window;
        reportSensors({});
    }
}

TEST_F(CartConduct, StartWithoutALoggerOnlySaysSo)
{
    for (const WindowKind &kind : kWindows) {
        SCOPED_TRACE(kind.id);
        experimentWidget *window = openKind(kind);
        reportInTurn({force(0), position(), speed()});
        // Lets the set-up run out and drops its requests; otherwise its delayed ones would be
        // mistaken for an effect of Start.
        advance(2000);
        takeRequests();
        EXPECT_EQ(boxesOf([&] { press(window, "startButton"); }), QStringList{"动力学实验系统: 请先连接设备"});
        // A run sends its requests with a delay, so the list is read only after a second has
        // passed.
        advance(1000);
        EXPECT_TRUE(takeRequests().isEmpty());
        EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
        delete window;
        reportSensors({});
    }
}

TEST_F(CartConduct, ClearingAsksOnlyOnceTheWindowWasShown)
{
    for (const WindowKind &kind : kWindows) {
        SCOPED_TRACE(kind.id);
        experimentWidget *window = openKind(kind, false);
        auto *table = part<QTableWidget>(window, kind.table);
        const int column = table->columnCount() - 1;
        // Marks the first cell of the last column, presses the clear button and returns what the
        // cell then holds: "kept" if nothing was cleared. With a null answer the driver has no
        // step to perform, so that call covers clearing without a question. The cell's item must
        // exist, as it is used unchecked.
        auto clearWith = [&](const char *answer) {
            table->item(0, column)->setText("kept");
            DialogDriver driver;
            if (answer)
                driver.press("cartClearDataBox", answer);
            press(window, "clearButton");
            EXPECT_TRUE(driver.finished()) << driver.report();
            return table->item(0, column)->text();
        };
        EXPECT_EQ(clearWith(nullptr), ""); // before the first show: no question
        window->show();
        advance(100);
        EXPECT_EQ(clearWith("取消"), "kept");
        EXPECT_EQ(clearWith("确定"), "");
        delete window;
    }
}

// Runs the same steps over sets lying in columns and in rows. The column table has six columns,
// one for captions and five for sets, so set n sits in column n + 1; in the row table set n is row
// n.
TEST(CartDataSets, AFullTableOverwritesOnlyItsLastDataSet)
{
    struct Case
    {
        const char *what;
        Qt::Orientation sets;
        int first;
    };
    for (const Case &c : {Case{"columns after a caption column", Qt::Horizontal, 1}, Case{"rows", Qt::Vertical, 0}}) {
        SCOPED_TRACE(c.what);
        QTableWidget table(c.sets == Qt::Horizontal ? 3 : 5, c.sets == Qt::Horizontal ? 6 : 2);
        cartDataSets sets(&table, c.sets, c.first, 5);
        QStringList taken;
        for (int n = 1; n <= 7; ++n) {
            const int set = sets.take();
            sets.setText(set, 0, QString::number(n));
            taken << QString::number(set);
        }
        // Five sets take the numbers 1 to 5. The sixth and seventh calls find no free set and get
        // the last one again, so 6 and then 7 replace 5 while the first four stay.
        EXPECT_EQ(taken.join(','), "0,1,2,3,4,4,4");
        QStringList texts;
        for (int set = 0; set < sets.count(); ++set)
            texts << sets.text(set, 0);
        EXPECT_EQ(texts.join(','), "1,2,3,4,7");

        // A deleted set is the next one filled; its flag sits on its first cell.
        const QTableWidgetItem *first =
            c.sets == Qt::Horizontal ? table.item(0, c.first + 2) : table.item(c.first + 2, 0);
        EXPECT_TRUE(first->data(cartDataSets::kTakenRole).toBool());
        sets.release(2);
        EXPECT_FALSE(first->data(cartDataSets::kTakenRole).toBool());
        EXPECT_EQ(sets.text(2, 0), "");
        EXPECT_EQ(sets.take(), 2);
        sets.releaseAll();
        EXPECT_EQ(sets.take(), 0);

        // In the column table the current cell is in column 3, which is set 3 - 1 = 2; in the row
        // table it is in row 3, which is set 3.
        table.setCurrentCell(c.sets == Qt::Horizontal ? 1 : 3, c.sets == Qt::Horizontal ? 3 : 1);
        const int current = c.sets == Qt::Horizontal ? 2 : 3;
        EXPECT_EQ(sets.currentSet(), current);
        // Neither this set nor its text was obtained through take(): after releaseAll() only set 0
        // has been taken. Releasing the current set must empty it all the same and leave the 6 in
        // set 0.
        sets.setText(current, 0, "5");
        sets.setText(0, 0, "6");
        sets.releaseCurrent();
        EXPECT_EQ(sets.text(current, 0), "");
        if (c.first > 0) {
            table.setCurrentCell(1, 0); // the caption column holds no set
            EXPECT_EQ(sets.currentSet(), -1);
            sets.releaseCurrent();
        }
        EXPECT_EQ(sets.text(0, 0), "6");
    }
}

// Provides a plot with two graphs: graph 0 holds the measured points and graph 1 receives the
// fitted line. The window is the plot's parent and deletes it, and its title appears as the
// caption of the message box the fit may open.
class CartFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setWindowTitle("动力学实验系统");
        plot = new CustomPlotEx(&window);
        plot->addGraph();
        plot->addGraph();
    }
    QList<QPointF> line() const
    {
        QList<QPointF> points;
        for (const QCPGraphData &p : *plot->graph(1)->data())
            points << QPointF(p.key, p.value);
        return points;
    }

    QWidget window;
    CustomPlotEx *plot = nullptr;
};

TEST_F(CartFit, TheLineCrossesThePlotOrSaysWhyNot)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<double, double>> points;
        int minimum;
        cartFit result;
        QList<QPointF> line;
        QStringList boxes;
    };
    // The line runs 5000 times the width of the points beyond either end. Points from 1 to 3 are 2
    // wide, so it goes from 1 - 10000 = -9999 to 3 + 10000 = 10003, with y = 2x + 1 at both. In
    // the second case the point (2, 5) replaces (2, 9), leaving a width of 1 and ends at -4999 and
    // 5002. Three points on one key pass a minimum of 1 but have no slope, so the fit fails with a
    // box; too few points fail silently.
    const Case cases[] = {
        // y = 2x + 1 through x = 1..3: ends 5000 spans (of 2) beyond.
        {"three points", {{1, 3}, {2, 5}, {3, 7}}, 2, cartFit::Drawn, {{-9999, -19997}, {10003, 20007}}, {}},
        {"a key twice keeps its later point", {{1, 3}, {2, 9}, {2, 5}}, 2, cartFit::Drawn, {{-4999, -9997}, {5002, 10005}}, {}},
        {"fewer than the window needs", {{1, 3}, {2, 5}}, 3, cartFit::TooFewPoints, {}, {}},
        {"one distinct key", {{2, 3}, {2, 5}, {2, 7}}, 1, cartFit::Failed, {},
         {"动力学实验系统: 拟合失败,请正确取值"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        plot->graph(0)->data()->clear();
        // The cases without a result expect an empty graph 1, which proves that the old line is
        // removed even when no new one is drawn.
        plot->graph(1)->addData(0, 0); // an earlier line goes in every case
        for (const auto &[key, value] : c.points)
            plot->graph(0)->addData(key, value);
        cartFit result = cartFit::Drawn;
        EXPECT_EQ(boxesOf([&] { result = fitStraightLine(&window, plot, c.minimum); }), c.boxes);
        EXPECT_EQ(result, c.result);
        const QList<QPointF> drawn = line();
        // Ends the test on a difference in size, because the loop below indexes both lists with
        // the same i.
        ASSERT_EQ(drawn.size(), c.line.size());
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x(), c.line[i].x(), 1e-6);
            EXPECT_NEAR(drawn[i].y(), c.line[i].y(), 1e-6);
        }
    }
}

} // namespace
