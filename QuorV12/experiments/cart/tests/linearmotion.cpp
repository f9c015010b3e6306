// The windows of the cart's linear motion, 4001 and 4003, on the real
// facade and a manual clock: a cart logger with its position and velocity
// sensors is reported, runs are scripted as samples, and what reaches the
// library, the plots and the tables is checked against the motion.

#include "devices/testing/treefixture.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include "experiments/cart/balancefriction.h"
#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experiment4001.h"
#include "experiments/cart/experiment4003.h"
#include "experiments/cart/qcellstablewidget.h"
#include "experiments/cart/trailerwidget.h"

#include "charts/customplotex.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace {

// Each key serves as the sensor report's map key and as the channel and virtual channel of its
// samples. The expected request "zero 1,2" spells both keys out, so a change here must be carried
// there.
constexpr int kPositionKey = 1;
constexpr int kVelocityKey = 2;

RealSensorInfo cartSensor(int key, int sensorId, const char *varName, const char *unit)
{
    RealSensorInfo s = sensorOn("A", key, key, varName, sensorId, 14);
    s.unit = unit;
    return s;
}

// A sample holds no time, only its pointIndex. The plotted times the tests expect come from the
// distance between indices multiplied by the chosen sampling interval.
dataLoggerDataInfo sample(int key, const char *varName, double value, int64_t index)
{
    dataLoggerDataInfo d;
    d.vName = varName;
    d.channel = key;
    d.virtualChannel = key;
    d.value = value;
    d.valueList = {1};
    d.pointIndex = index;
    return d;
}

// The points of a plot's graph, in key order.
QList<QPointF> pointsOf(CustomPlotEx *plot, int graph)
{
    QList<QPointF> points;
    for (const QCPGraphData &p : *plot->graph(graph)->data())
        points << QPointF(p.key, p.value);
    return points;
}

// Both column bounds are inclusive, so 1 to 3 gives three texts. Each cell in the range needs an
// item, because QTableWidget::item returns null for a cell that has none.
QStringList rowOf(QTableWidget *table, int row, int firstColumn, int lastColumn)
{
    QStringList texts;
    for (int column = firstColumn; column <= lastColumn; ++column)
        texts << table->item(row, column)->text();
    return texts;
}

// An emptied cell still has its item and gives an empty string, so a cleared column of five rows
// compares equal to QStringList(5, QString()).
QStringList columnOf(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// Tests open one window at a time, report a cart to it, call its slots directly and feed samples
// by hand. Time moves only through advance(), so a delayed request goes out only once a test has
// advanced past its delay.
class CartLinearMotion : public TreeFixture
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        facade->setCommType(CONNECTTYPE_USB);
        buildExperimentCatalogue();
    }
    // The window is deleted while the base fixture is still whole, since it works on the facade. A
    // test that has already deleted its window leaves the pointer null, and deleting null does
    // nothing.
    void TearDown() override
    {
        delete window.data();
        TreeFixture::TearDown();
    }

    // The fixture owns the opened window through `window`, which child() searches as well. A
    // second open() replaces that pointer without deleting the first window, so a test that opens
    // two must delete the first itself.
    template <typename Window>
    Window *open()
    {
        auto *opened = new Window;
        window = opened;
        opened->resize(1100, 900);
        opened->show();
        advance(500);
        return opened;
    }

    // The cart logger (with its trailer, if asked) and its two sensors; the
    // window prepares the logger and goes to the live display.
    void connectCart(bool withTrailer = false)
    {
        DataLoggerInfo cart = logger("A", CONNECTTYPE_USB, 2, 14, "Cart");
        if (withTrailer) {
            attachmentParameter trailer;
            trailer.deviceMac = "A";
            trailer.attachmentName = "MotorTrailer";
            trailer.channelList = {attachmentChannel{8, 0, 0}};
            cart.attachmentParameterList = {trailer};
        }
        // The trailer is added to the logger before this line, so the list of connected devices
        // and the status report describe the same cart.
        usb->connected = {cart};
        reportStatus(cart);
        reportSensors({{kPositionKey, cartSensor(kPositionKey, 117, "x1", "m")},
                       {kVelocityKey, cartSensor(kVelocityKey, 256, "v1", "m/s")}});
        // The preparation sends its requests over a stretch of time. Two seconds let it finish,
        // and emptying the log afterwards leaves each test with only the requests it causes
        // itself.
        advance(2000);
        takeRequests();
    }

    void feed(int64_t index, double position, double speed)
    {
        reportData({{kPositionKey, {sample(kPositionKey, "x1", position, index)}},
                    {kVelocityKey, {sample(kVelocityKey, "v1", speed, index)}}});
    }

    // A run as the logger sends it: a sample still at the start (5 mm),
    // `samples` samples on the way with the speed of their time, and one
    // past the track's end (0.96 m), which stops the run.
    void drive(int samples, const std::function<double(double t)> &speed, double interval = 0.02)
    {
        advance(1000); // the collection has restarted
        // The index starts well above 0. A plot whose first point lies at 0.0 s therefore shows
        // that time counts from the first recorded sample (index 1001) and not from the raw index.
        int64_t index = 1000;
        // The speed of 9.0 here and in the closing sample is far from those of the scripted runs,
        // so either one would stand out in a curve if it were recorded by mistake.
        feed(index++, 0.005, 9.0);
        // The positions stay between the two limits for any count: with 60 samples they go from
        // 0.02 m to 0.02 + 0.9 × 59 / 60 = 0.905 m, past the first centimetre and short of 0.95 m.
        // `interval` only sets the time handed to `speed`, so it must match the rate chosen in the
        // window.
        for (int i = 0; i < samples; ++i)
            feed(index++, 0.02 + 0.9 * i / samples, speed(i * interval));
        feed(index, 0.96, 9.0);
        advance(1000);
    }

    // EXPECT is used because an ASSERT can only stand in a function returning void. A wrong name
    // is thus reported here, and null still goes back to the caller.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A clear of the page, its question answered yes.
    static void confirmed(const std::function<void()> &clear)
    {
        // The driver learns its answer before `clear` runs, because the clear returns only once
        // its question box has been answered.
        DialogDriver driver;
        driver.press("cartClearDataBox", "确定");
        clear();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }

    // The requests without their times.
    QStringList sentNow()
    {
        // Cuts up to and including the first blank, so "300 zero 1,2" becomes "zero 1,2". Taking
        // the requests also empties the log, so a second call sees only what was sent after the
        // first.
        QStringList texts;
        for (const QString &line : takeRequests())
            texts << line.mid(line.indexOf(' ') + 1);
        return texts;
    }

    // Opens the selection of a plot and spans it over a key range.
    static void select(CustomPlotEx *plot, double from, double to)
    {
        if (!plot->isSelectAreaOpen())
            plot->openSelectArea();
        plot->setSelectArea(from, to);
    }

    // The panel is a top-level widget of its own, so it is searched for in the application and not
    // among the window's children. The result is null when no panel exists.
    static TrailerWidget *trailerPanel()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *panel = qobject_cast<TrailerWidget *>(widget))
                return panel;
        return nullptr;
    }

    QPointer<QWidget> window;
};

// ---- both windows -------------------------------------------------------------------------

TEST_F(CartLinearMotion, StartWithoutACartWarnsAndWithoutSensorsDoesNothing)
{
    for (int id : {4001, 4003}) {
        SCOPED_TRACE(id);
        // The cast gives both branches of the conditional one type, QWidget*. The slots are then
        // called by name, so both window classes must keep startClicked and startClicked1 under
        // exactly these names.
        QWidget *opened = id == 4001 ? static_cast<QWidget *>(open<experiment4001>()) : open<experiment4003>();
        takeRequests();
        DialogDriver driver;
        driver.press("cartWarningBox", "确定");
        QMetaObject::invokeMethod(opened, "startClicked");
        EXPECT_TRUE(driver.finished()) << driver.report();
        advance(1000);
        EXPECT_TRUE(takeRequests().isEmpty());

        // A cart whose sensors are not known yet: no box, no run.
        reportStatus(logger("A", CONNECTTYPE_USB, 2, 14, "Cart"));
        advance(100);
        takeRequests();
        QMetaObject::invokeMethod(opened, "startClicked");
        QMetaObject::invokeMethod(opened, "startClicked1");
        advance(1000);
        EXPECT_TRUE(takeRequests().isEmpty());
        delete opened;
        // Reporting the logger with 0 in place of 2 takes the cart away again, so the second
        // window also starts without one and must show the warning box.
        reportStatus(logger("A", CONNECTTYPE_USB, 0, 14, "Cart"));
    }
}

TEST_F(CartLinearMotion, TheCartIsPreparedOnceBothSensorsAreKnown)
{
    open<experiment4001>();
    takeRequests();
    reportStatus(logger("A", CONNECTTYPE_USB, 2, 14, "Cart"));
    reportSensors({{kPositionKey, cartSensor(kPositionKey, 117, "x1", "m")}});
    advance(1000);
    EXPECT_TRUE(takeRequests().filter("zero").isEmpty());
    // Taken just before the report that completes the pair, so the 300 in "300 zero 1,2" counts
    // from the velocity sensor's arrival. Comparing whole lists below also proves that the request
    // went out only once.
    const qint64 t0 = clock->now();
    reportSensors({{kPositionKey, cartSensor(kPositionKey, 117, "x1", "m")},
                   {kVelocityKey, cartSensor(kVelocityKey, 256, "v1", "m/s")}});
    advance(3000);
    const QStringList sent = requestsSince(t0);
    EXPECT_EQ(sent.filter("zero"), QStringList{"300 zero 1,2"}) << sent.join('|').toStdString();
    EXPECT_EQ(sent.filter("cart "), QStringList{"300 cart  0,0,2,0,20,0,22,0"}) << sent.join('|').toStdString();
    EXPECT_FALSE(sent.filter("frequency  200").isEmpty()) << "no live display";
}

TEST_F(CartLinearMotion, ARunRecordsFromTheFirstCentimetreAtTheChosenRateAndStopsPastTheTrackEnd)
{
    auto *w = open<experiment4001>();
    connectCart();
    auto *interval = child<QComboBox>("intervalBox");
    struct Case {
        int index;
        QString rate;
        double seconds;
    };
    // The order matters: the loop ends on index 1, so the 20 ms rate is still chosen for the run
    // after it, which expects its 51st sample at 50 × 0.02 = 1.00 s.
    for (const Case &c : {Case{0, "code 3", 0.01}, Case{2, "code 5", 0.05}, Case{1, "code 4", 0.02}}) {
        SCOPED_TRACE(c.rate.toStdString());
        interval->setCurrentIndex(c.index);
        w->startClicked();
        advance(1000);
        const QStringList sent = takeRequests();
        EXPECT_FALSE(sent.filter("frequency  " + c.rate).isEmpty()) << sent.join('|').toStdString();
        EXPECT_FALSE(sent.filter("start 2").isEmpty()) << sent.join('|').toStdString();
        drive(60, [](double t) { return 0.1 + 0.5 * t; }, c.seconds);
        const QList<QPointF> run = pointsOf(child<CustomPlotEx>("plot"), 1);
        ASSERT_EQ(run.size(), 60); // neither the sample at 5 mm nor the one past 0.95 m
        EXPECT_DOUBLE_EQ(run.front().x(), 0.0);
        EXPECT_NEAR(run[50].x(), 50 * c.seconds, 1e-12);
        EXPECT_EQ(pictureOf(child<QToolButton>("startButton")), ":/new/movira/start_normal");
        EXPECT_FALSE(takeRequests().filter("frequency  200").isEmpty()) << "not back to the live display";
        // Clearing after each run keeps unsaved runs from piling up. Without it the third Start
        // would drop the first run, which was never saved, as the next test has to allow
        // explicitly.
        confirmed([&] { w->clearSreenClicked(); });
    }
    // At 20 ms the 51st plotted sample lies at 1.00 s, in the plot and the live table.
    auto *cells = child<QCellsTableWidget>("realTimeTable");
    EXPECT_EQ(cells->dataRowCount(), 0); // cleared
    w->startClicked();
    drive(60, [](double t) { return 0.1 + 0.5 * t; });
    EXPECT_DOUBLE_EQ(pointsOf(child<CustomPlotEx>("plot"), 1)[50].x(), 1.0);
    EXPECT_EQ(cells->dataRowCount(), 60);
}

TEST_F(CartLinearMotion, ThePreviousRunTurnsGreyAndLeavingAPageStopsItsRun)
{
    auto *w = open<experiment4001>();
    connectCart();
    auto *plot = child<CustomPlotEx>("plot");
    w->startClicked();
    drive(10, [](double) { return 0.2; });
    w->startClicked();
    drive(20, [](double) { return 0.4; });
    // Graph 0 holds the previous run and graph 1 the current one. The different lengths, 10 and 20
    // samples, show that the curves moved over and were not mixed.
    EXPECT_EQ(plot->graph(0)->dataCount(), 10);
    EXPECT_EQ(plot->graph(1)->dataCount(), 20);
    EXPECT_EQ(plot->graph(0)->pen().color(), QColor(169, 169, 169));
    EXPECT_EQ(plot->graph(1)->pen().color(), QColor(255, 0, 0));

    // Page two during a page-one run: the run stops and takes no more samples.
    // Its Start drops the first run, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    w->startClicked();
    advance(1000);
    feed(1, 0.02, 0.3);
    takeRequests();
    w->checkbuttonClicked(2);
    advance(1000);
    EXPECT_FALSE(takeRequests().filter("frequency  200").isEmpty());
    // At 0.03 m this sample lies within the recorded part of the track, so only the stop caused by
    // the page change can keep the count at 1.
    feed(2, 0.03, 0.3);
    EXPECT_EQ(plot->graph(1)->dataCount(), 1);
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton")), ":/new/movira/start_normal");
}

// ---- 4001 -----------------------------------------------------------------------------------

TEST_F(CartLinearMotion, StretchesOfOneRunFillTheFiveRecordRows)
{
    auto *w = open<experiment4001>();
    connectCart();
    w->startClicked();
    // 80 samples at 0.02 s reach 1.58 s, so the widest selection below, up to 1.21 s, still lies
    // inside the run.
    drive(80, [](double t) { return 0.1 + 0.5 * t; });
    auto *plot = child<CustomPlotEx>("plot");
    auto *records = child<QTableWidget>("recordTable");
    struct Case {
        double from, to;
        QStringList row;
        int rowIndex;
    };
    // The bounds lie half an interval outside the wanted samples, so rounding of the keys cannot
    // lose one. {0.19, 1.21} takes in 0.20 s to 1.20 s, where the speed goes from 0.20 to 0.70
    // m/s: a gain of 0.50 in 1.00 s, hence 0.500 m/s².
    const Case cases[] = {
        {-0.01, 1.01, {"0.50", "1.00", "0.500"}, 0}, // (0.00 s, 0.10 m/s) to (1.00 s, 0.60 m/s)
        {0.19, 1.21, {"0.50", "1.00", "0.500"}, 1},
        {-0.01, 0.51, {"0.25", "0.50", "0.500"}, 2},
        {-0.01, 0.61, {"0.30", "0.60", "0.500"}, 3},
        {-0.01, 0.81, {"0.40", "0.80", "0.500"}, 4},
        {-0.01, 0.21, {"0.10", "0.20", "0.500"}, 4}, // all five filled: the fifth again
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.join(' ').toStdString());
        w->selectionRectClicked();
        ASSERT_TRUE(plot->isSelectAreaOpen());
        EXPECT_EQ(pictureOf(child<QToolButton>("acqurieValueButton")), ":/new/movira/SaveToTable_normal");
        plot->setSelectArea(c.from, c.to);
        w->acqurieValueClicked();
        EXPECT_FALSE(plot->isSelectAreaOpen());
        EXPECT_EQ(rowOf(records, c.rowIndex, 1, 3), c.row);
    }
    EXPECT_EQ(rowOf(records, 3, 1, 3), (QStringList{"0.30", "0.60", "0.500"}));
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton")), ":/new/movira/start_enable"); // clear first

    // A selection holding one point spans no time: nothing is written.
    confirmed([&] { w->clearSreenClicked(); });
    w->startClicked();
    drive(80, [](double t) { return 0.1 + 0.5 * t; });
    w->selectionRectClicked();
    plot->setSelectArea(0.49, 0.51);
    w->acqurieValueClicked();
    // All five rows held values before the clear, so this checks two things: the clear emptied the
    // table, and the selection holding only the sample at 0.50 s wrote nothing.
    EXPECT_EQ(columnOf(records, 3), QStringList(5, QString()));
}

TEST_F(CartLinearMotion, PageTwoComparesFiveRunsInFiveColours)
{
    auto *w = open<experiment4001>();
    connectCart();
    w->checkbuttonClicked(2);
    const double accelerations[] = {0.1, 0.2, 0.3, 0.4, 0.5};
    for (double a : accelerations) {
        w->startClicked1();
        drive(60, [a](double t) { return 0.05 + a * t; });
    }
    auto *plot = child<CustomPlotEx>("plot1");
    // A set drops duplicates, so a size of five proves that no two runs share a colour.
    QSet<QRgb> colours;
    for (int run = 0; run < 5; ++run) {
        EXPECT_EQ(plot->graph(run)->dataCount(), 60) << run;
        colours.insert(plot->graph(run)->pen().color().rgb());
    }
    EXPECT_EQ(colours.size(), 5);
    // No sixth run until the page is cleared.
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton1")), ":/new/movira/start_enable");
    takeRequests();
    w->startClicked1();
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());

    w->selectionRectClicked1();
    plot->setSelectArea(-0.01, 1.01);
    // One take fills a row for each of the five runs. The common starting speed of 0.05 m/s
    // cancels out: the second run goes from 0.05 to 0.25 m/s in 1.00 s, giving 0.20 and 0.200.
    w->acqurieValueClicked1();
    auto *records = child<QTableWidget>("recordTable1");
    const QStringList shown[] = {{"0.10", "1.00", "0.100"}, {"0.20", "1.00", "0.200"}, {"0.30", "1.00", "0.300"},
                                 {"0.40", "1.00", "0.400"}, {"0.50", "1.00", "0.500"}};
    for (int run = 0; run < 5; ++run)
        EXPECT_EQ(rowOf(records, run, 1, 3), shown[run]) << run;

    // A single point per run changes no row.
    plot->setSelectArea(0.49, 0.51);
    w->acqurieValueClicked1();
    EXPECT_EQ(rowOf(records, 4, 1, 3), shown[4]);

    confirmed([&] { w->clearSreenClicked1(); });
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton1")), ":/new/movira/start_normal");
    w->startClicked1();
    drive(5, [](double) { return 0.3; });
    EXPECT_EQ(plot->graph(0)->dataCount(), 5); // the count starts at run 0 again
}

TEST_F(CartLinearMotion, FrictionBalancingShowsTheSpeedJustAfterEachGate)
{
    auto *w = open<experiment4001>();
    connectCart();
    struct Case {
        double position;
        QString line1, line2;
    };
    // The cases probe the edges of both gates. Exactly 0.10 m and 0.50 m do not count yet, while
    // 0.1001 m does. 0.55 m still counts for the second gate, but 0.5501 m no longer does.
    const Case cases[] = {
        {0.10, "0.0", "0.0"}, {0.1001, "0.4", "0.0"}, {0.12, "0.4", "0.0"}, {0.15, "0.4", "0.0"},
        {0.50, "0.0", "0.0"}, {0.55, "0.0", "0.4"},   {0.5501, "0.0", "0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        QString line1, line2;
        DialogDriver driver;
        // The callback runs while balanceFrictionClicked is still inside its dialog. It copies the
        // two texts out before closing the dialog, so they can be checked once the call has
        // returned.
        driver.then("balanceFriction", [&](QWidget *dialog) {
            advance(1000);
            // 0.48 must appear as "0.4": the dialog cuts the speed to one decimal and does not
            // round it to 0.5.
            feed(1, c.position, 0.48); // the position, then the speed after it
            line1 = dialog->findChild<QLineEdit *>("lineEdit")->text();
            line2 = dialog->findChild<QLineEdit *>("lineEdit_2")->text();
            dialog->findChild<QToolButton *>("toolButton_3")->click(); // done
        });
        w->balanceFrictionClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(line1, c.line1);
        EXPECT_EQ(line2, c.line2);
        advance(1000);
    }
    // Nothing of it reached the curves.
    EXPECT_EQ(child<CustomPlotEx>("plot")->graph(1)->dataCount(), 0);

    // Refused while a run records.
    w->startClicked();
    advance(1000);
    takeRequests();
    DialogDriver none(300); // closes the dialog, should it open
    w->balanceFrictionClicked();
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(CartLinearMotion, TheTrailerRunsFromStartToStop)
{
    auto *w = open<experiment4001>();
    connectCart(true);
    // The channel 8 must match the one connectCart gives the trailer. Item 261 arrives without a
    // value and goes out as 0 in the request below, while 262 and 263 go out with their reported
    // 1.
    report(CALLBACKTYPE_updateDataLoggerAttachmentConfigure,
           std::vector<attachmentConfigure>{{"A", 8, 261, {}}, {"A", 8, 262, {1}}, {"A", 8, 263, {1}}});
    advance(100);
    takeRequests();
    w->trailerClicked();
    TrailerWidget *panel = trailerPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    panel->findChild<QToolButton *>("startButton")->click(); // the reported gear 1, backward
    advance(100);
    EXPECT_EQ(sentNow(), QStringList{"configure 261=0,262=1,263=1"});

    w->startClicked();
    advance(1000);
    // Only the "operate" requests are compared, since Start and Stop also send those of the
    // collection. The trailer's button is disabled from Start to Stop, so the panel cannot be
    // opened from it during a run.
    EXPECT_EQ(sentNow().filter("operate"), QStringList{"operate A 1"});
    EXPECT_FALSE(child<QToolButton>("trailerButton")->isEnabled());
    w->stopClicked();
    advance(1000);
    EXPECT_EQ(sentNow().filter("operate"), QStringList{"operate A 0"});
    EXPECT_TRUE(child<QToolButton>("trailerButton")->isEnabled());
}

TEST_F(CartLinearMotion, NumbersFollowTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, which makes this the value
    // to restore. German is set before the window opens, so fields filled while it is being built
    // follow it too.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    auto *w = open<experiment4001>();
    connectCart();
    w->startClicked();
    drive(60, [](double t) { return 0.1 + 0.5 * t; });
    w->selectionRectClicked();
    child<CustomPlotEx>("plot")->setSelectArea(-0.01, 1.01);
    w->acqurieValueClicked();
    EXPECT_EQ(rowOf(child<QTableWidget>("recordTable"), 0, 1, 3), (QStringList{"0,50", "1,00", "0,500"}));
    EXPECT_EQ(child<QLineEdit>("speedEdit")->text(), "0,00");
    // The default locale belongs to the whole process, so later tests would otherwise see decimal
    // commas. Failed EXPECT checks carry on to this line; an ASSERT above it would return early
    // and skip it.
    QLocale::setDefault(previous);
}

// ---- 4003 -----------------------------------------------------------------------------------

TEST_F(CartLinearMotion, AStretchGivesItsSpeedsTimeAndAccelerationInTheNextGroup)
{
    auto *w = open<experiment4003>();
    connectCart();
    w->startClicked();
    // Speeds of the stretch from (0.20 s, 0.105 m/s) to (0.80 s, 0.412 m/s).
    drive(60, [](double t) {
        // The times are products such as 10 × 0.02, so they are compared with a tolerance. 1e-9
        // absorbs rounding and is far below the 0.02 s between samples, so only one sample matches
        // each time.
        return std::abs(t - 0.2) < 1e-9 ? 0.105 : std::abs(t - 0.8) < 1e-9 ? 0.412 : 0.1 + 0.5 * t;
    });
    auto *vt = child<CustomPlotEx>("vtPlot");
    EXPECT_EQ(vt->graph(1)->dataCount(), 60);
    EXPECT_EQ(child<CustomPlotEx>("xtPlot")->graph(1)->dataCount(), 60);
    auto *records = child<QTableWidget>("recordTable");
    // Values are cut, not rounded: 0.105 shows as 0.10 and 0.412 as 0.41. The gain comes from the
    // full speeds, 0.412 - 0.105 = 0.307, shown as 0.30 and not as 0.41 - 0.10 = 0.31. The
    // acceleration 0.307 / 0.60 = 0.511… appears as 0.510, which fits a cut to hundredths shown
    // with three decimals.
    const QStringList partRow{"0.10", "0.41", "0.60", "0.30", "0.510"};
    for (int take = 1; take <= 5; ++take) {
        w->selectionRectClicked();
        select(vt, 0.19, 0.81);
        w->acqurieValueClicked();
        // Takes 1 to 4 fill columns 1 to 4, and the fifth finds no free column and goes into
        // column 4 again.
        EXPECT_EQ(columnOf(records, std::min(take, 4)), partRow) << take;
        w->selectionRectClicked();
    }
    // A freed group is filled again before the fourth is overwritten.
    records->setCurrentCell(0, 2);
    w->deleteClicked();
    EXPECT_EQ(columnOf(records, 2), QStringList(5, QString()));
    select(vt, -0.01, 0.51);
    w->acqurieValueClicked();
    // From 0.00 s to 0.50 s the speed rises from 0.10 to 0.35 m/s, so the gain is 0.25 and the
    // acceleration 0.500. The values land in column 2, the only free one.
    EXPECT_EQ(columnOf(records, 2), (QStringList{"0.10", "0.35", "0.50", "0.25", "0.500"}));
    // One point spans no time.
    records->setCurrentCell(0, 3);
    w->deleteClicked();
    select(vt, 0.49, 0.51);
    w->acqurieValueClicked();
    EXPECT_EQ(columnOf(records, 3), QStringList(5, QString()));
}

TEST_F(CartLinearMotion, TheXtViewKeepsTheSelectionStateForTheVtView)
{
    auto *w = open<experiment4003>();
    connectCart();
    w->startClicked();
    drive(30, [](double) { return 0.2; });
    auto *selectButton = child<QToolButton>("selectionRectButton");
    auto *acquireButton = child<QToolButton>("acqurieValueButton");
    w->selectionRectClicked();
    EXPECT_EQ(pictureOf(selectButton), ":/new/movira/zoon_Selected");
    w->x_tButtonClicked();
    EXPECT_EQ(pictureOf(selectButton), ":/new/movira/zoon_enable");
    EXPECT_EQ(pictureOf(acquireButton), ":/new/movira/SaveToTable_disabled");
    // If this click were to toggle the state in spite of the view, the return to the v-t view
    // would show zoon_normal instead of zoon_Selected.
    w->selectionRectClicked(); // refused on the x-t view
    w->v_tButtonClicked();
    EXPECT_EQ(pictureOf(selectButton), ":/new/movira/zoon_Selected");
    EXPECT_EQ(pictureOf(acquireButton), ":/new/movira/SaveToTable_normal");
    w->selectionRectClicked();
    EXPECT_EQ(pictureOf(selectButton), ":/new/movira/zoon_normal");
}

TEST_F(CartLinearMotion, TheAreaUnderVtIsTheDisplacementWithItsParabola)
{
    auto *w = open<experiment4003>();
    connectCart();
    w->checkbuttonClicked(2);
    w->startClicked1();
    drive(150, [](double) { return 0.30; }); // 3 s at constant speed
    auto *vt = child<CustomPlotEx>("vtPlot1");
    auto *xt = child<CustomPlotEx>("xtPlot1");
    auto *rows = child<QTableWidget>("recordTable1");
    auto *count = child<QLabel>("pointCountLabel");
    w->selectionPointClicked();
    ASSERT_TRUE(vt->isVerticalCursorShown());
    const double k = vt->cursorKey();
    ASSERT_GT(k, 0.0);
    // The last of the 150 samples lies at 149 × 0.02 = 2.98 s. Requiring a second of run after the
    // cursor leaves room for each window widened below.
    ASSERT_LT(k + 1.0, 2.98);
    for (int n = 2; n <= 5; ++n)
        w->addPointClicked();
    EXPECT_EQ(count->text(), "5");
    w->acqurieValueClicked1();
    ASSERT_EQ(xt->graph(0)->dataCount(), 1);
    const QPointF taken = pointsOf(xt, 0).front();
    // 0.30 m/s over the samples inside the window of 0.5 s, which span up to
    // one interval less on either side; cut to hundredths.
    const QMap<double, double> inside = vt->selectAreaData(1);
    EXPECT_NEAR(taken.y(), 0.30 * (inside.lastKey() - inside.firstKey()), 0.0101);
    // Samples 0.02 s apart span at least 0.48 s of a 0.5 s window, which gives 0.144 m, cut to
    // 0.14. The tolerance around the ideal 0.30 × 0.5 = 0.15 m covers this.
    EXPECT_NEAR(taken.y(), 0.15, 0.021);
    EXPECT_NEAR(taken.x(), inside.lastKey(), 0.0101);
    EXPECT_EQ(rows->item(0, 2)->text(), "0.30");
    EXPECT_EQ(rows->item(0, 3)->text(), "0.30");

    // Two more windows; the fit draws the parabola on the x_t page only.
    w->subPointClicked();
    // The three takes use 5, 4 and then 6 points, so their windows end at different times and the
    // fit gets three distinct points.
    w->acqurieValueClicked1();
    w->addPointClicked();
    w->addPointClicked();
    w->acqurieValueClicked1();
    EXPECT_EQ(xt->graph(0)->dataCount(), 3);
    w->quadraticFitClicked();
    EXPECT_EQ(xt->graph(1)->dataCount(), 0);
    w->x_tButton1Clicked();
    w->quadraticFitClicked();
    EXPECT_GT(xt->graph(1)->dataCount(), 1);
    EXPECT_EQ(pictureOf(child<QToolButton>("quadraticFitButton")), ":/new/movira/fit_normal");

    // Deleting a row removes exactly its point; with two points left no parabola.
    rows->setCurrentCell(1, 0);
    w->deleteClicked1();
    EXPECT_EQ(rows->item(1, 1)->text(), QString());
    EXPECT_EQ(pointsOf(xt, 0).size(), 2);
    // The first cell of a row carries its plotted point as data, so the comparison is exact and
    // does not depend on the cut texts. Rows do not move up: after deleting row 1 the remaining
    // points still belong to rows 0 and 2.
    EXPECT_TRUE(pointsOf(xt, 0).contains(rows->item(0, 0)->data(Qt::UserRole + 2).toPointF()));
    EXPECT_TRUE(pointsOf(xt, 0).contains(rows->item(2, 0)->data(Qt::UserRole + 2).toPointF()));
    EXPECT_EQ(xt->graph(1)->dataCount(), 0);
    // A free row has no point to remove.
    w->deleteClicked1();
    EXPECT_EQ(pointsOf(xt, 0).size(), 2);
}

TEST_F(CartLinearMotion, ElevenAreasKeepTenRowsAndTenPoints)
{
    auto *w = open<experiment4003>();
    connectCart();
    w->checkbuttonClicked(2);
    w->startClicked1();
    drive(150, [](double t) { return 0.1 + 0.2 * t; });
    auto *xt = child<CustomPlotEx>("xtPlot1");
    auto *rows = child<QTableWidget>("recordTable1");
    w->selectionPointClicked();
    w->acqurieValueClicked1();
    // Take 1 is made before the loop with a single point, and each pass widens the window by one.
    // Takes 1 to 10 fill rows 0 to 9; the eleventh replaces row 9 together with its point, so the
    // plot stays at ten.
    for (int take = 2; take <= 11; ++take) {
        w->addPointClicked();
        w->acqurieValueClicked1();
    }
    EXPECT_EQ(xt->graph(0)->dataCount(), 10);
    const QPointF last = rows->item(9, 0)->data(Qt::UserRole + 2).toPointF();
    EXPECT_TRUE(pointsOf(xt, 0).contains(last));
    // Row 8 holds take 9 and row 9 holds take 11, because take 10 was overwritten. They are two
    // added points of 0.1 s apart, hence 0.2 s, with about one sampling interval of tolerance.
    EXPECT_NEAR(last.x() - rows->item(8, 0)->data(Qt::UserRole + 2).toPointF().x(), 0.2, 0.021);
}

} // namespace
