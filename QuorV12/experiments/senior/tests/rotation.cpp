// The rotation-apparatus windows on the facade's recording boundary: the
// base (status icon, close guard, title-bar icons), the angle dial and the
// swing, the command chains on the manual clock, each window's numbers, the
// plot's widening and redraws, and the rotation sensor's adoption and loss.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp60001.h"
#include "experiments/senior/exp60002.h"
#include "experiments/senior/exp60003.h"
#include "experiments/senior/exp60004.h"
#include "experiments/senior/exp60005.h"
#include "experiments/senior/exp60006.h"
#include "experiments/senior/exp60007.h"
#include "experiments/senior/exp60008.h"
#include "experiments/senior/exp60009.h"
#include "experiments/senior/qangledial.h"
#include "experiments/senior/qswingwidget.h"

#include "testing/qtprinters.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <numbers>
#include <numeric>

namespace {

// The first argument for the sensors the windows are meant to adopt. The test that adds a
// bystander sensor gives it 30 instead, and that one must never be picked.
constexpr int kRotation = 113;

// Name and channel have to match what steps() is given for the same sensor: the tests switch both
// together, from "θ" on 1 to "θ2" on 2.
RealSensorInfo rotationOn(int channel, const char *varName)
{
    return sensorOf(kRotation, channel, varName);
}

// A step of `degrees` from the sensor "θ" on channel 1.
dataLoggerDataMap steps(const std::vector<std::pair<int64_t, double>> &samples, const char *varName = "θ",
                        int channel = 1)
{
    // A pair is a sample index and the degrees turned since the sample before, not an absolute
    // angle. During a run the index times the interval is the point's x, so {4, −6} at 100 ms
    // lands at 0.4 s. Several pairs in one call reach the window as one report.
    return readingsOf(varName, samples, channel);
}

// QIcon has no equality operator, so icons are compared as rendered pixels. Both helpers have to
// render at the same size, 32, or equal icons would differ.
QImage iconOf(const QToolButton *button)
{
    return button->icon().pixmap(32).toImage();
}

// A picture that is not in the resources gives a null image, and two null images compare equal. A
// test that relies on this helper should first check that its pictures differ.
QImage picture(const char *name)
{
    return QIcon(QStringLiteral(":/new/ProprietaryExp/") + QLatin1String(name)).pixmap(32).toImage();
}

using RotationBase = SeniorFixture;

// Only state 2 counts as connected here; 0, 1 and 3 do not. The window has to remember the state
// per logger, because a single last state would switch the icon off while another logger is still
// linked.
TEST_F(RotationBase, TheStatusIconFollowsTwoLoggers)
{
    // Without this, two missing pictures would make the icon checks below pass whatever the window
    // shows.
    ASSERT_NE(picture("2D_BLEEnable"), picture("2D_BLEClick"));
    Exp60004 window;
    EXPECT_EQ(iconOf(window.connectionButton()), picture("2D_BLEEnable"));
    EXPECT_EQ(window.connectionButton()->accessibleName(), QStringLiteral("数据采集器未连接"));
    // Traced: AA and BB connect, AA leaves and BB still holds the icon on, BB leaves and it goes
    // off, and CC at state 1 does not bring it back.
    const struct
    {
        const char *mac;
        int state;
        bool linked;
    } reports[] = {{"AA", 2, true}, {"BB", 2, true}, {"AA", 0, true}, {"BB", 3, false}, {"CC", 1, false}};
    for (const auto &r : reports) {
        SCOPED_TRACE(r.mac);
        reportStatus(logger(r.mac, CONNECTTYPE_USB, r.state, 41));
        EXPECT_EQ(iconOf(window.connectionButton()), picture(r.linked ? "2D_BLEClick" : "2D_BLEEnable"));
        EXPECT_EQ(window.connectionButton()->accessibleName(),
                  r.linked ? QStringLiteral("数据采集器已连接") : QStringLiteral("数据采集器未连接"));
    }
}

TEST_F(RotationBase, TitleBarIconsAt70Pixels)
{
    Exp60001 window;
    window.show();
    // The height is fixed by hand so that the expected sizes do not depend on the platform's own
    // layout. At 70 pixels the buttons are 35 square and their icons 30.
    window.titleBar()->setFixedHeight(70);
    window.resize(1024, 800);
    // Resizing is partly handled through posted layout events, so these are delivered before a
    // size is read.
    DialogDriver::deliverPosted();
    ASSERT_EQ(window.titleBar()->height(), 70);
    EXPECT_EQ(window.backButton()->iconSize(), QSize(30, 30));
    for (QToolButton *button : {window.screenshotToolButton(), window.connectionButton()}) {
        EXPECT_EQ(button->size(), QSize(35, 35));
        EXPECT_EQ(button->iconSize(), QSize(30, 30));
    }
    EXPECT_EQ(window.titleBar()->text(), QStringLiteral("相对旋转角度测量（转动实验器）"));
}

TEST_F(RotationBase, AWindowWillNotCloseWhileItCollects)
{
    reportSensors({{1, rotationOn(1, "θ")}});
    Exp60004 window;
    window.show();
    // Watches for the window's own closing signal; visibility alone would not show that a refused
    // close stays silent.
    QSignalSpy closed(&window, SIGNAL(closeSignals()));
    click(window.startToolButton());
    // A start takes 800 ms on the manual clock: stop at once, the interval at 300, the start at
    // 800. Only then is the window collecting and the close guard in force.
    advance(800);
    ASSERT_TRUE(window.collecting());
    QString warning;
    DialogDriver driver;
    // The answer is queued before the click, because the warning has to be met and closed while
    // the click on Back is still being handled.
    driver.then(QStringLiteral("rotationCloseWarning"), [&](QWidget *box) {
        warning = box->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox *>(box)->text();
        DialogDriver::pressButton(box, QStringLiteral("OK"));
    });
    click(window.backButton());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(warning, QStringLiteral("警告|数据采集中，请停止采集！"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed.count(), 0);
    click(window.stopToolButton());
    // The same button closes the window once the run is stopped, without waiting for the chain of
    // commands that follows a stop.
    click(window.backButton());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST(RotationDial, TheScaleAndThePointer)
{
    // 0 points right, at the label 360°; 450 down like 90; the top reads 270°.
    const struct
    {
        double angle;
        int position; // clockwise from the top
        const char *label;
    } cases[] = {{0, 90, "360°"}, {90, 180, "90°"}, {180, 270, "180°"}, {270, 0, "270°"}, {450, 180, "90°"},
                 {-90, 0, "270°"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        // The rotation may contain whole turns, so it is reduced before the comparison: 450° has
        // to end where 90° does, at 180. For −90° the rotation must be a multiple of 360.
        EXPECT_DOUBLE_EQ(std::fmod(QAngleDial::pointerRotation(c.angle), 360), c.position);
        // scaleLabel() takes the position clockwise from the top, not the dial's angle. Position
        // 90, pointing right, is labelled 360° and never 0°.
        EXPECT_EQ(QAngleDial::scaleLabel(c.position), QString::fromUtf8(c.label));
    }
    // For a side of 400 the labels stand on a circle 35 outside the scale's.
    EXPECT_EQ(QAngleDial::scaleRadius(400), 100);
    EXPECT_EQ(QAngleDial::labelRadius(400), 135);
}

TEST(RotationDial, ChangesAreSaidOnce)
{
    // A plain TEST has no fixture to set the surroundings up. Declared first, this object is
    // destroyed last, after both widgets.
    KitEnvironment kit;
    QAngleDial dial;
    QSignalSpy dialSaid(&dial, &QAngleDial::angleChanged);
    dial.setAngle(30);
    dial.setAngle(30 + 1e-14); // within Qt's fuzzy tolerance
    dial.setAngle(31);
    // The two signals are those for 30 and 31; the step of 1e-14 in between must not raise a
    // third.
    EXPECT_EQ(dialSaid.count(), 2);
    EXPECT_DOUBLE_EQ(dial.angle(), 31);

    QSwingWidget swing;
    QSignalSpy swingSaid(&swing, &QSwingWidget::angleChanged);
    swing.setAngle(-20);
    swing.setAngle(-20);
    // Going back to zero is a real change and has to be said, so the count is two: −20 once, its
    // repeat not at all, then 0.
    swing.setAngle(0);
    EXPECT_EQ(swingSaid.count(), 2);
    EXPECT_DOUBLE_EQ(swing.angle(), 0);
    // Both paint their panel (the white border and the dark inside).
    for (QWidget *widget : {static_cast<QWidget *>(&dial), static_cast<QWidget *>(&swing)}) {
        widget->resize(200, 200);
        // grab() paints the widget without showing it, so the panel can be checked pixel by pixel
        // off screen.
        const QImage image = widget->grab().toImage();
        EXPECT_EQ(image.pixelColor(100, 0), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(5, 106), QColor(58, 76, 104)); // between grid lines
    }
}

// Each window's command chains, from the moment the window opens.
template <class Window>
class Chains : public SeniorFixture
{
protected:
    // The sensor is reported before the window exists, so the window has to find it on opening
    // rather than through a later report.
    void SetUp() override
    {
        SeniorFixture::SetUp();
        reportSensors({{1, rotationOn(1, "θ")}});
        // Taken before the window is built: the constructor or the showing may already send the
        // first command, and the offsets of the opening chain count from here.
        start = clock->now();
        window = std::make_unique<Window>();
        window->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        // The window goes before the fixture is torn down, because its end still sends commands
        // (stop, frequency, start) and these need a live clock and recorder.
        window.reset();
        SeniorFixture::TearDown();
    }
    // Returns the requests of the next `ms` milliseconds with their offsets from now. The manual
    // clock stands still between calls, so a command sent by a click just before carries the same
    // time and appears as "0 stop ".
    QStringList after(int ms)
    {
        const qint64 t0 = clock->now();
        advance(ms);
        return requestsSince(t0);
    }
    // The clock's time just before the window was built, from which the opening chain is measured.
    qint64 start = 0;
    std::unique_ptr<Window> window;
};

using RotationWindows = ::testing::Types<Exp60001, Exp60002, Exp60003, Exp60004, Exp60005, Exp60006, Exp60007, Exp60008,
                                        Exp60009>;
// The tests of this suite run once per window in the list, so they may use only what the nine
// windows share. The members are reached through this-> because the base class depends on the type
// parameter.
TYPED_TEST_SUITE(Chains, RotationWindows);

TYPED_TEST(Chains, OpenStartStopAndTheEnd)
{
    this->advance(1000);
    // On opening, the start follows the interval by 200 ms. After a stop the gap is 300 (200 and
    // 500), so the two chains must not be merged into one. Code 5 is the 50 ms preview interval.
    EXPECT_EQ(this->requestsSince(this->start), (QStringList{"0 stop ", "200 frequency  code 5", "400 start 0"}));

    // Chosen by its text, since the position differs: 100ms is third in most lists, but fourth in
    // the window whose list begins with 10ms.
    this->window->intervalChooser()->setCurrentText(QStringLiteral("100ms"));
    const qint64 clicked = this->clock->now();
    this->click(this->window->startToolButton());
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->intervalChooser()->isEnabled());
    // Stop is offered from the press, before the loggers start for the run.
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());
    // One millisecond short of the chain's end: the run must not count as begun before the loggers
    // are told to start.
    this->advance(799);
    EXPECT_FALSE(this->window->collecting());
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());
    this->advance(1);
    EXPECT_TRUE(this->window->collecting());
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());
    EXPECT_DOUBLE_EQ(this->window->sampleSeconds(), 0.1);
    // Code 6 is the 100 ms chosen above. The interval is sent between the stop and the start, so
    // the loggers never change pace while sampling.
    EXPECT_EQ(this->requestsSince(clicked), (QStringList{"0 stop ", "300 frequency  code 6", "800 start 0"}));

    // A sensor report that keeps the sensor leaves the run as it is.
    this->reportSensors({{1, rotationOn(1, "θ")}});
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());
    // A window without a Zero button returns null here and skips the check.
    if (QToolButton *zero = this->window->zeroToolButton()) {
        EXPECT_FALSE(zero->isEnabled());
    }

    this->click(this->window->stopToolButton());
    EXPECT_FALSE(this->window->collecting());
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
    EXPECT_TRUE(this->window->intervalChooser()->isEnabled());
    // The stop is sent by the click itself and has offset 0, because the clock has not moved
    // since. Afterwards the window previews again at 50 ms, whatever interval the run had.
    EXPECT_EQ(this->after(1000), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
    EXPECT_DOUBLE_EQ(this->window->sampleSeconds(), 0.05);

    // The end returns the loggers to the preview at once; nothing follows.
    this->click(this->window->startToolButton());
    // Drops the stop already sent by this start, so that only the commands of the window's end are
    // compared.
    this->takeRequests();
    this->window.reset();
    // The three commands come at offset 0 because no timer of a destroyed window can send them
    // later. The 2000 ms also show that the interval and the start still due from the interrupted
    // start, at 300 and 800, died with the window.
    EXPECT_EQ(this->after(2000), (QStringList{"0 stop ", "0 frequency  200", "0 start 0"}));
}

// Losing the sensor in the middle of a start has to cancel the rest of that chain before the
// stop's own chain begins.
TYPED_TEST(Chains, LosingTheSensorInsideAStartStopsAndDropsTheStart)
{
    this->advance(1000);
    this->takeRequests();
    this->click(this->window->startToolButton());
    this->advance(400); // the run's interval is set
    // Removes the stop and the interval command of the start, which are not under test.
    this->takeRequests();
    const qint64 lost = this->clock->now();
    this->reportSensors({});
    this->advance(2000);
    // The cancelled start was due at 800, which is 400 after the loss. A single start at 500 shows
    // that it was dropped and that only the preview chain ran.
    EXPECT_EQ(this->requestsSince(lost), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
    EXPECT_FALSE(this->window->collecting());
    EXPECT_DOUBLE_EQ(this->window->sampleSeconds(), 0.05);
    // With no sensor neither button is offered: there is nothing to start and the run is already
    // over.
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->stopToolButton()->isEnabled());
}

TYPED_TEST(Chains, TheLowerChannelIsAdoptedAndALossAdoptsTheOther)
{
    // The report also has a sensor on channel 3 that is not a rotation sensor; it must be ignored
    // both now and after the loss below.
    this->reportSensors({{2, rotationOn(2, "θ2")}, {1, rotationOn(1, "θ")}, {3, sensorOf(30, 3, "T")}});
    ASSERT_TRUE(this->window->rotationSensor());
    EXPECT_EQ(this->window->rotationSensor()->varName, "θ");
    this->advance(1000);
    this->click(this->window->startToolButton());
    this->advance(800);
    ASSERT_TRUE(this->window->collecting());
    this->takeRequests();
    this->reportSensors({{2, rotationOn(2, "θ2")}, {3, sensorOf(30, 3, "T")}});
    EXPECT_EQ(this->window->rotationSensor()->varName, "θ2");
    // The run ends although another rotation sensor is at hand: its readings must not continue the
    // curve of the first. Start stays enabled, unlike after a loss with no replacement.
    EXPECT_FALSE(this->window->collecting());
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
    EXPECT_EQ(this->after(1000), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
}

// The windows after their opening chain, a sensor "θ" on channel 1.
template <class Window>
class Rotation : public SeniorWindowFixture<Window>
{
protected:
    // Here the window is already open when the sensor is reported, the reverse of the order in
    // Chains. The 1000 ms let the opening chain (400 ms) finish, so idle readings count over 50 ms
    // and no opening command is left in the tests' recordings.
    void SetUp() override
    {
        SeniorWindowFixture<Window>::SetUp();
        this->reportSensors({{1, rotationOn(1, "θ")}});
        this->advance(1000);
    }
    // The position is that in the window's own chooser: 0 is 20ms and 2 is 100ms, except for the
    // angular acceleration window, where 0 is 10ms. A failed ASSERT in here leaves only this
    // helper; the calling test goes on.
    void run(int intervalPosition = 0)
    {
        this->window->intervalChooser()->setCurrentIndex(intervalPosition);
        this->click(this->window->startToolButton());
        this->advance(800);
        ASSERT_TRUE(this->window->collecting());
    }
    // Looked up on each call and not stored, because some tests destroy the window and build
    // another.
    QCPGraph *graph() const { return this->window->chart()->graph(0); }
};

using RotationAngle = Rotation<Exp60001>;
using ArcLength = Rotation<Exp60002>;
using RotationalSpeed = Rotation<Exp60003>;
using AngularVelocity = Rotation<Exp60004>;
using AngularAcceleration = Rotation<Exp60005>;
using LinearVelocity = Rotation<Exp60006>;
using MechanicalEnergy = Rotation<Exp60007>;
using PhysicalPendulum = Rotation<Exp60008>;
using AtwoodMachine = Rotation<Exp60009>;

TEST_F(RotationAngle, StepsAddUpToTheAngleTurnsAndTheDial)
{
    for (int i = 0; i < 13; ++i)
        reportData(steps({{i, 30}}));
    // 13 × 30° = 390°. The turns are whole turns, 390 / 360 gives 1, while the dial receives the
    // full sum and not its remainder of 30°.
    EXPECT_EQ(window->angle()->text(), QStringLiteral("390.00°"));
    EXPECT_EQ(window->turns()->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(window->dial()->angle(), 390);
    // 390 − 1115 = −725. The turns are counted without a sign, so 725 / 360 gives 2, not −2.
    reportData(steps({{13, -1115}})); // −725° in all
    EXPECT_EQ(window->angle()->text(), QStringLiteral("-725.00°"));
    EXPECT_EQ(window->turns()->text(), QStringLiteral("2"));
    // Readings of another sensor are not the window's.
    reportData(steps({{14, 90}}, "T", 3));
    // The 90° from "T" must not be added: the sum is still what it was before that report.
    EXPECT_DOUBLE_EQ(window->total(), -725);

    // Clear keeps the sum, Zero restarts it.
    click(window->clearScreenButton());
    EXPECT_EQ(window->angle()->text(), QStringLiteral("0.00°"));
    // −725 + 5 = −720: Clear blanked the read-out only, and the next reading brings the kept sum
    // back.
    reportData(steps({{15, 5}}));
    EXPECT_EQ(window->angle()->text(), QStringLiteral("-720.00°"));
    click(window->zeroToolButton());
    EXPECT_EQ(window->angle()->text(), QStringLiteral("0.00°"));
    EXPECT_EQ(window->turns()->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(window->dial()->angle(), 0);
    EXPECT_EQ(graph()->dataCount(), 0) << "no points outside a run";

    // A change of sensor keeps the sum; without one the read-outs say N/A.
    reportData(steps({{16, 10}}));
    reportSensors({{2, rotationOn(2, "θ2")}});
    // The new sensor starts again at index 0, but its step is added to the old sum: 10 + 5 = 15.
    reportData(steps({{0, 5}}, "θ2", 2));
    EXPECT_DOUBLE_EQ(window->total(), 15);
    reportSensors({});
    EXPECT_EQ(window->angle()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(window->turns()->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(window->zeroToolButton()->isEnabled());
}

TEST_F(RotationAngle, ARunPlotsWidensAndRedrawsAtItsStride)
{
    run(0); // 20 ms: a redraw every 10 samples
    int redraws = 0;
    // Counts the plot's finished redraws. Appending points does not raise the count; only a replot
    // does.
    QObject::connect(window->chart(), &QCustomPlot::afterReplot, window.get(), [&redraws] { ++redraws; });
    for (int64_t index = 1; index <= 20; ++index) {
        reportData(steps({{index, 1}}));
        // Delivered after each sample, so that a redraw left to the event loop is counted against
        // the sample that caused it and cannot merge with a later one.
        DialogDriver::deliverPosted();
        EXPECT_EQ(redraws, int(index / 10)) << index;
    }
    EXPECT_EQ(graph()->dataCount(), 20);
    // The time comes from the sample's index, not from the clock or the number of points: index 20
    // × 0.02 s = 0.4 s.
    EXPECT_DOUBLE_EQ((graph()->data()->constEnd() - 1)->key, 20 * 0.02);
    // x = 61 s widens 0..60 to 0..71; −55° lowers −50 to −75.
    reportData(steps({{3050, -75}}));
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 71);
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(window->chart()->yAxis->range().lower, -75);
    EXPECT_DOUBLE_EQ(window->chart()->yAxis->range().upper, 50);
}

TEST(RotationAxes, WidenBeyondAPointOutside)
{
    const struct
    {
        double x, y;
        double xLower, xUpper, yLower, yUpper;
        bool moved;
    } cases[] = {
        {30, 0, 0, 60, -50, 50, false}, {61, 0, 0, 71, -50, 50, true},  {-5, 0, -15, 60, -50, 50, true},
        {10, -60, 0, 60, -80, 50, true}, {10, 80, 0, 60, -50, 100, true},
    };
    // The margin is 10 on x and 20 on y, and only the side that was passed moves: x = −5 gives a
    // lower limit of −15, y = −60 one of −80, y = 80 an upper one of 100.
    for (const auto &c : cases) {
        // Set afresh for each case, because widenAxes() changes the four limits in place and
        // returns whether it moved one.
        double xl = 0, xu = 60, yl = -50, yu = 50;
        EXPECT_EQ(rotationExperiment::widenAxes(xl, xu, yl, yu, c.x, c.y), c.moved) << c.x << " " << c.y;
        EXPECT_EQ((std::vector<double>{xl, xu, yl, yu}), (std::vector<double>{c.xLower, c.xUpper, c.yLower, c.yUpper}));
    }
}

TEST_F(ArcLength, TheArcAtTheRadiusTakenAtStart)
{
    reportData(steps({{0, 90}}));
    // With nothing typed the radius is 20 mm: π/2 × 20 = 31.42.
    EXPECT_EQ(window->value()->text(), QStringLiteral("31.42 mm"));
    // A radius typed while idle counts from the next start on.
    window->radiusEntry()->setText(QStringLiteral("10"));
    reportData(steps({{1, 90}}));
    // Both quarter turns count at 20 mm although 10 is already in the entry; had the new radius
    // been taken at once, the arc would be 47.12.
    EXPECT_NEAR(window->arc(), 2 * 31.4159, 1e-3);
    run();
    EXPECT_FALSE(window->radiusEntry()->isEnabled());
    EXPECT_DOUBLE_EQ(window->radiusMm(), 10);
    click(window->stopToolButton());
    EXPECT_TRUE(window->radiusEntry()->isEnabled());
    // An empty entry falls back to 20, but a typed 0 is a radius of its own and must not be taken
    // for an empty entry.
    const struct
    {
        const char *entry;
        double radius;
    } entries[] = {{"", 20}, {"0", 0}, {"12.5", 12.5}};
    for (const auto &e : entries) {
        window->radiusEntry()->setText(QString::fromUtf8(e.entry));
        run();
        EXPECT_DOUBLE_EQ(window->radiusMm(), e.radius) << e.entry;
        click(window->stopToolButton());
    }
    click(window->zeroToolButton());
    EXPECT_DOUBLE_EQ(window->arc(), 0);
}

TEST_F(ArcLength, AGermanEntryIsReadWithItsComma)
{
    // Lives to the end of the test, which starts a second run after the first has left a point on
    // the plot.
    const DiscardingUnsavedRuns pointsMayGo;
    // The old window has to go first: the new one is to be built with the German locale already
    // set as the default.
    window.reset();
    // A default-constructed QLocale is a copy of the current default, kept here to be restored at
    // the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window = std::make_unique<Exp60002>();
    window->radiusEntry()->setText(QStringLiteral("12,5"));
    run();
    EXPECT_DOUBLE_EQ(window->radiusMm(), 12.5);
    reportData(steps({{0, 90}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("19,63 mm"));
    click(window->stopToolButton());
    window->radiusEntry()->clear();
    run();
    reportData(steps({{1, 90}}));
    // The arc is summed step by step, each at the radius in force: π/2 × 12.5 = 19.635, then π/2 ×
    // 20 = 31.416 for the emptied entry. Multiplying the total angle by the latest radius would
    // give 62.83.
    EXPECT_NEAR(window->arc(), 19.635 + 31.416, 1e-3);
    // The default locale belongs to the whole process, so leaving it German would change how later
    // tests format and read numbers.
    QLocale::setDefault(before);
}

TEST_F(RotationalSpeed, DrivenAndDrivingWheelsInRevolutionsPerMinute)
{
    // 3° in 0.05 s is 60°/s, or 10 r/min. The driving wheel shows that times the chosen ratio,
    // about 8.17 with the first entry of the list.
    reportData(steps({{0, 3}})); // 3° in 50 ms
    EXPECT_EQ(window->drivenSpeed()->text(), QStringLiteral("10.00 r/min"));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("81.67 r/min"));
    // The ratio counts from the next start; a run at 100 ms.
    window->ratioChooser()->setCurrentIndex(2);
    // The ratio chosen a moment ago is not used yet: the same step still gives 81.67.
    reportData(steps({{1, 3}}));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("81.67 r/min"));
    run(2);
    EXPECT_FALSE(window->ratioChooser()->isEnabled());
    // −6° in 0.1 s is again 10 r/min, now backwards. The third ratio, about 1.83, is in force
    // since the start and gives −18.33; the sign passes through to both wheels.
    reportData(steps({{4, -6}}));
    EXPECT_EQ(window->drivenSpeed()->text(), QStringLiteral("-10.00 r/min"));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("-18.33 r/min"));
    EXPECT_DOUBLE_EQ(graph()->data()->constBegin()->key, 0.4);
    // Neither −10 nor −18.33 goes below −50, so the axis stays as it was.
    EXPECT_DOUBLE_EQ(window->chart()->yAxis->range().lower, -50);
    // Losing the sensor ends the run and unlocks both choosers.
    reportSensors({});
    EXPECT_TRUE(window->ratioChooser()->isEnabled());
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
    EXPECT_EQ(window->drivenSpeed()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("N/A"));
}

TEST_F(AngularVelocity, TheStepOverTheIntervalInRadiansPerSecond)
{
    const DiscardingUnsavedRuns pointsMayGo;
    // 0.9° in 50 ms is 18°/s, or 0.314 rad/s. The velocity comes from this one step alone, so the
    // opposite step flips the sign at once.
    reportData(steps({{0, 0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.31rad/s"));
    reportData(steps({{1, -0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("-0.31rad/s"));
    // Readings before the run has started change the read-out only.
    click(window->startToolButton());
    // 100 ms short of the start's 800: the interval has been sent, but the run has not begun and
    // the reading must leave no point.
    advance(700);
    reportData(steps({{0, 0.9}}));
    EXPECT_EQ(graph()->dataCount(), 0);
    advance(100);
    // 0.36° in 20 ms is 18°/s again. The unchanged read-out shows that the run's interval is the
    // divisor; over 50 ms it would be 0.13.
    reportData(steps({{1, 0.36}})); // 0.36° in 20 ms
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.31rad/s"));
    ASSERT_EQ(graph()->dataCount(), 1);
    EXPECT_DOUBLE_EQ(graph()->data()->constBegin()->key, 0.02);
    click(window->clearScreenButton()); // disabled during a run: nothing
    EXPECT_EQ(graph()->dataCount(), 1);
    // The slot is called directly, because the disabled button passes no click on to it.
    window->clearButtonClicked();
    EXPECT_EQ(graph()->dataCount(), 0);
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.00 rad/s"));
}

TEST_F(AngularAcceleration, TheChangeOfOmegaOverTheIntervalAndTheIntervalsDownToTenMilliseconds)
{
    const DiscardingUnsavedRuns pointsMayGo;
    // The first reading compares with ω = 0: 0.9° in 50 ms is 0.314 rad/s,
    // over 50 ms 6.28 rad/s²; the same step again is a constant rotation.
    reportData(steps({{0, 0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("6.28 rad/s²"));
    reportData(steps({{1, 0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.00 rad/s²"));
    // From 0.314 to −0.314 rad/s is −0.628, and over 0.05 s that makes −12.57 rad/s².
    reportData(steps({{2, -0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("-12.57 rad/s²"));

    QComboBox *chooser = window->intervalChooser();
    const struct
    {
        const char *text;
        int code;
        double seconds;
    } intervals[] = {{"10ms", 3, 0.01}, {"20ms", 4, 0.02}, {"50ms", 5, 0.05}, {"100ms", 6, 0.1}};
    ASSERT_EQ(chooser->count(), 4);
    EXPECT_EQ(chooser->currentIndex(), 0);
    // An item carries the logger's interval code under UserRole and the seconds under UserRole +
    // 1. The two must agree, since one sets the loggers' pace and the other divides the steps.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chooser->itemText(i), QLatin1String(intervals[i].text));
        EXPECT_EQ(chooser->itemData(i, Qt::UserRole).toInt(), intervals[i].code);
        EXPECT_DOUBLE_EQ(chooser->itemData(i, Qt::UserRole + 1).toDouble(), intervals[i].seconds);
    }
    EXPECT_EQ(window->chart()->xAxis->range(), QCPRange(0, 15));
    EXPECT_EQ(window->chart()->yAxis->range(), QCPRange(-500, 800));

    // At 10 ms a redraw every 20 samples.
    takeRequests();
    const qint64 clicked = clock->now();
    // Position 0 is 10ms in this window, hence code 3 in the start chain below.
    run(0);
    EXPECT_EQ(requestsSince(clicked), (QStringList{"0 stop ", "300 frequency  code 3", "800 start 0"}));
    int redraws = 0;
    QObject::connect(window->chart(), &QCustomPlot::afterReplot, window.get(), [&redraws] { ++redraws; });
    // Forty samples give two redraws, after 20 and 40. That is one per 200 ms of data, the same as
    // 10 samples at 20 ms.
    for (int64_t index = 1; index <= 40; ++index) {
        reportData(steps({{index, -0.9}}));
        DialogDriver::deliverPosted();
        EXPECT_EQ(redraws, int(index / 20)) << index;
    }
    // No sensor: N/A, and Clear without one keeps it.
    click(window->stopToolButton());
    reportSensors({});
    EXPECT_EQ(window->value()->text(), QStringLiteral("N/A"));
    // Clear must not write a zero here: it would look like a measured value although there is no
    // sensor.
    window->clearButtonClicked();
    EXPECT_EQ(window->value()->text(), QStringLiteral("N/A"));
}

TEST_F(AngularAcceleration, ARunPlotsTheMeanOfTheNewestTenAccelerations)
{
    const DiscardingUnsavedRuns pointsMayGo;
    // The last idle reading, 0.9° in 50 ms, is the ω the run's first point
    // compares with. The run's steps at 10 ms give ω_i = step_i · (π/180) / 0.01.
    reportData(steps({{7, 0.9}}));
    run(0);
    const double steps10ms[] = {0.09, 0.1, 0.3, 0.2, 0.5, 0.4, 0.8, 0.6, 0.7, 1.2, 1.0, 1.5, 1.1, 2.0};
    std::vector<double> alphas;
    // 0.9° over 0.05 s is 0.314 rad/s. The preview's ω is divided by the preview's interval, while
    // the run's steps below are divided by 0.01.
    double omega = 0.9 * std::numbers::pi / 180 / 0.05;
    for (int64_t i = 0; i < int64_t(std::size(steps10ms)); ++i) {
        const double next = steps10ms[i] * std::numbers::pi / 180 / 0.01;
        alphas.push_back((next - omega) / 0.01);
        omega = next;
        reportData(steps({{i, steps10ms[i]}}));
    }
    EXPECT_NEAR(alphas[0], -15.71, 0.01); // against the idle ω
    ASSERT_EQ(graph()->dataCount(), int(alphas.size()));
    auto point = graph()->data()->constBegin();
    for (size_t i = 0; i < alphas.size(); ++i, ++point) {
        SCOPED_TRACE(i);
        // First index of the averaged stretch. Point 3 averages the four values 0 to 3, point 13
        // the ten values 4 to 13; the divisor below is the number actually present, not a fixed
        // 10.
        const size_t from = i < 9 ? i : i - 9;
        const double expected = std::accumulate(alphas.begin() + from, alphas.begin() + i + 1, 0.0) / double(i + 1 - from);
        EXPECT_DOUBLE_EQ(point->key, double(i) * 0.01);
        EXPECT_NEAR(point->value, expected, 1e-9);
    }

    // Clear keeps the run's accelerations; a new run starts afresh.
    window->clearButtonClicked();
    // Repeating the step of 2.0 gives α = 0, so the mean is the sum of the last nine values and a
    // zero, divided by 10. Had Clear dropped the values, the point would be 0.
    reportData(steps({{14, 2.0}}));
    EXPECT_NEAR(graph()->data()->constBegin()->value,
                std::accumulate(alphas.end() - 9, alphas.end(), 0.0) / 10, 1e-9);
    click(window->stopToolButton());
    // The window has to be back at 50 ms before the next idle reading, or 0.9° would be divided by
    // the run's 10 ms and give five times the ω.
    advance(500); // back at 50 ms
    reportData(steps({{0, 0.9}})); // idle: 0.314 rad/s again
    run(0);
    reportData(steps({{0, 0.18}})); // 0.314 rad/s at 10 ms: α = 0
    // Zero also shows that the means of the first run are gone: its large accelerations would pull
    // this point away from 0.
    EXPECT_NEAR(graph()->data()->constBegin()->value, 0, 1e-9);
}

TEST_F(AngularAcceleration, TheFirstTwoSamplesOfARunLeaveTheAxes)
{
    // A step of 0° while idle puts ω at rest, so the run's first acceleration starts from a known
    // zero.
    reportData(steps({{0, 0}}));
    run(0);
    // From rest, 10° in 10 ms is 1745.33 rad/s², and back to rest the same
    // below zero: both beyond −500..800.
    reportData(steps({{0, 10}}));
    reportData(steps({{1, 0}}));
    EXPECT_EQ(window->chart()->xAxis->range(), QCPRange(0, 15));
    EXPECT_EQ(window->chart()->yAxis->range(), QCPRange(-500, 800));
    // The third sample may widen again: the same jump from rest gives 1745.33 and the upper limit
    // goes 20 beyond it. The lower one stays at −500, so the second sample's fall is not made up
    // for later.
    reportData(steps({{2, 10}}));
    EXPECT_EQ(window->chart()->xAxis->range(), QCPRange(0, 15));
    EXPECT_NEAR(window->chart()->yAxis->range().upper, 1745.33 + 20, 0.01);
    EXPECT_DOUBLE_EQ(window->chart()->yAxis->range().lower, -500);
    // 1600 × 0.01 s = 16 s is past 15, so x widens to 16 + 10 = 26.
    reportData(steps({{1600, 10}})); // 16 s, α = 0
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 26);
    EXPECT_NEAR((graph()->data()->constEnd() - 1)->value, 0, 1e-9);
}

TEST_F(LinearVelocity, OmegaTimesTheRadiusTakenAtStart)
{
    // 1.8° in 50 ms at 20 mm: 0.0126 m/s.
    reportData(steps({{0, 1.8}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.01 m/s"));
    EXPECT_EQ(window->chart()->yAxis->range(), QCPRange(-2, 2));
    const struct
    {
        const char *entry;
        double radius; // m
    } entries[] = {{"", 0.02}, {"150", 0.15}, {"12.5", 0.0125}, {"1.255", 0.001255}, {"1.5e1", 0.015}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.entry);
        window->radiusEntry()->clear();
        // Typed key by key, because setText() goes past a validator. An entry that swallowed a
        // key, such as the e of "1.5e1", would fail the check on the next line.
        QTest::keyClicks(window->radiusEntry(), QString::fromUtf8(e.entry));
        EXPECT_EQ(window->radiusEntry()->text(), QString::fromUtf8(e.entry)) << "kept as typed";
        run(0);
        EXPECT_FALSE(window->radiusEntry()->isEnabled());
        // Typed in millimetres and held in metres: "1.5e1" is 15 mm, or 0.015 m.
        EXPECT_DOUBLE_EQ(window->radiusMetres(), e.radius);
        click(window->stopToolButton());
        EXPECT_TRUE(window->radiusEntry()->isEnabled());
    }
    // What is no radius from 0 to 10000 mm is refused, and no run starts.
    for (const char *entry : {".", "1,5", "10001", "-5", "x"}) {
        SCOPED_TRACE(entry);
        window->radiusEntry()->setText(QString::fromUtf8(entry));
        const QString shown = DialogDriver::messageOf([&] { click(window->startToolButton()); },
                                                      QStringLiteral("typedNumberRefusal"));
        EXPECT_TRUE(shown.contains(QStringLiteral("“%1”").arg(QString::fromUtf8(entry)))) << shown.toStdString();
        // A run locks the entry from its start, so an enabled entry shows that none began.
        EXPECT_TRUE(window->radiusEntry()->isEnabled()) << "no run";
    }
    window->radiusEntry()->clear();

    // 150 mm at 20 ms: 19.1° a sample is 2.5 m/s, above 2: y widens to 22.5.
    window->radiusEntry()->setText(QStringLiteral("150"));
    run(0);
    // The step in degrees for 2.5 m/s: 2.5 / 0.15 = 16.67 rad/s, times 0.02 s is 0.333 rad, or
    // 19.1°.
    const double step = 2.5 / 0.15 * 0.02 * 180 / std::numbers::pi;
    reportData(steps({{1, step}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("2.50 m/s"));
    EXPECT_NEAR(window->chart()->yAxis->range().upper, 22.5, 1e-9);
    // After a stop and its idle chain the step is over 50 ms again.
    click(window->stopToolButton());
    // No time has passed since the stop, so the loggers have not yet been given the preview's
    // interval and the step still counts over 20 ms. After the chain, 0.333 rad over 50 ms at 0.15
    // m gives 1.00 m/s.
    reportData(steps({{2, step}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("2.50 m/s"));
    advance(500);
    reportData(steps({{3, step}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("1.00 m/s"));
    EXPECT_DOUBLE_EQ(window->sampleSeconds(), 0.05);
}

TEST_F(MechanicalEnergy, KineticPotentialAndTheSumWithThePreviousPotential)
{
    // L 0.315 m, m 0.2 kg (the placeholders), 50 ms: two steps of 1° give
    // v = 0.110 m/s and K = 1.21 mJ; E adds the potential of the reading before.
    reportData(steps({{0, 1}}));
    reportData(steps({{1, 1}}));
    EXPECT_EQ(window->kinetic()->text(), QStringLiteral("1.21"));
    EXPECT_EQ(window->mechanical()->text(), QStringLiteral("1.30")); // 1.209 + P(1°) 0.094
    EXPECT_EQ(window->potential()->text(), QStringLiteral("0.38")); // P(2°)
    // 10° from the lowest point: h = 0.0048 m, P = 9.38 mJ.
    click(window->zeroToolButton());
    // Two steps of 0° at the lowest point bring both the speed and the previous potential to zero
    // before the step under test.
    reportData(steps({{2, 0}}));
    reportData(steps({{3, 0}}));
    // 0.2 kg × 9.8 × 0.315 m × (1 − cos 10°) = 9.38 mJ.
    reportData(steps({{4, 10}}));
    EXPECT_EQ(window->potential()->text(), QStringLiteral("9.38"));
    // The 5° step from the lowest point: E is K alone, P already 2.35.
    click(window->zeroToolButton());
    reportData(steps({{5, 0}}));
    reportData(steps({{6, 0}}));
    reportData(steps({{7, 5}}));
    EXPECT_EQ(window->potential()->text(), QStringLiteral("2.35"));
    // E adds the potential of the reading before, which is 0 here, so the two texts must match
    // although the potential box already shows 2.35.
    EXPECT_EQ(window->mechanical()->text(), window->kinetic()->text());

    // Without a sensor the boxes say N/A.
    reportSensors({});
    for (QLabel *label : {window->mechanical(), window->kinetic(), window->potential()})
        EXPECT_EQ(label->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(window->zeroToolButton()->isEnabled());
}

TEST_F(MechanicalEnergy, ARunPlotsTablesAndStopsOnceAtItsCollectionTime)
{
    const DiscardingUnsavedRuns pointsMayGo;
    window->lengthEntry()->setText(QStringLiteral("315"));
    window->massEntry()->setText(QStringLiteral("200"));
    // 30 s / 0.02 s = 1500, and index 0 counts as well, so a full run can fill 1501 rows.
    run(0); // "30s" at 20 ms: the last sample is index 1500
    for (QWidget *locked : {static_cast<QWidget *>(window->collectTimeChooser()),
                            static_cast<QWidget *>(window->lengthEntry()), static_cast<QWidget *>(window->massEntry())})
        EXPECT_FALSE(locked->isEnabled());
    ASSERT_EQ(window->chart()->graphCount(), 3);
    QTableWidget *table = window->table();
    EXPECT_EQ(table->rowCount(), 14);
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QStringLiteral("机械能[J]*10⁻³"));
    reportData(steps({{0, 0}, {1, 10}}));
    // Row 1: t, K, the previous P (0 at the lowest point), E, v and h.
    const QStringList row1 = {"0.02", "188.91", "0.00", "188.91", "1.37", "0.0048"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(table->item(1, c)->text(), row1[c]) << c;
    EXPECT_NEAR((graph()->data()->constEnd() - 1)->value, 188.91, 0.01);
    EXPECT_NEAR((window->chart()->graph(2)->data()->constEnd() - 1)->value, 0, 1e-9);
    // Index 2 carries the previous P of 9.38.
    reportData(steps({{2, 0}}));
    EXPECT_EQ(table->item(2, 2)->text(), QStringLiteral("9.38"));
    EXPECT_EQ(table->item(2, 3)->text(), QStringLiteral("198.29"));

    // Zero during a run restarts θ; Clear keeps it.
    window->zeroButtonClicked();
    reportData(steps({{3, 4}}));
    EXPECT_NEAR(window->deflection(), 4, 1e-12);
    window->clearButtonClicked();
    // Clear empties the cells but keeps the 14 rows, so the items can still be read.
    EXPECT_EQ(table->rowCount(), 14);
    EXPECT_TRUE(table->item(1, 0)->text().isEmpty());
    EXPECT_EQ(graph()->dataCount(), 0);
    EXPECT_EQ(window->kinetic()->text(), QStringLiteral("0.00"));
    reportData(steps({{4, 1}}));
    EXPECT_NEAR(window->deflection(), 5, 1e-12);

    // A sample index beyond the run makes no row; the collection time stops once.
    reportData(steps({{1000000, 0}}));
    EXPECT_EQ(table->rowCount(), 14);
    EXPECT_FALSE(window->collecting()) << "index 1000000 is past 30 s";
    run(0);
    takeRequests();
    const qint64 before = clock->now();
    // 1499 × 0.02 s = 29.98 s is still inside the run.
    reportData(steps({{1499, 0}}));
    EXPECT_TRUE(window->collecting());
    // Index 1500 ends the run, and the two samples after it in the same report are no longer
    // recorded: the plot has 2 points, and the table's last row is that of index 1500.
    reportData(steps({{1500, 0}, {1501, 0}, {1502, 0}}));
    EXPECT_FALSE(window->collecting());
    EXPECT_EQ(table->rowCount(), 1501);
    EXPECT_EQ(table->item(1500, 0)->text(), QStringLiteral("30.00"));
    EXPECT_EQ(graph()->dataCount(), 2);
    advance(1000);
    // Three samples at or past the limit still give a single stop chain.
    EXPECT_EQ(requestsSince(before), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
    EXPECT_TRUE(window->startToolButton()->isEnabled());
    EXPECT_TRUE(window->collectTimeChooser()->isEnabled());
}

TEST_F(MechanicalEnergy, PagesAndEntriesReadInTheirLocale)
{
    click(window->tablePage());
    EXPECT_EQ(window->pages()->currentIndex(), 1);
    // The style sheet marks the page that is open.
    EXPECT_EQ(window->tablePage()->styleSheet(),
              QStringLiteral("background:#2E3C76;color:#ffffff;border:1px solid #ffffff;"));
    click(window->plotPage());
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    // A mass is a whole number of grams: another stays as typed and is
    // refused at the start.
    QTest::keyClicks(window->massEntry(), QStringLiteral("12.5"));
    EXPECT_EQ(window->massEntry()->text(), QStringLiteral("12.5"));
    const QString shown =
        DialogDriver::messageOf([&] { click(window->startToolButton()); }, QStringLiteral("typedNumberRefusal"));
    EXPECT_TRUE(shown.contains(QStringLiteral("“12.5”"))) << shown.toStdString();
    EXPECT_TRUE(window->massEntry()->isEnabled()) << "no run";

    window.reset();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian));
    // Built only after the locale is set, as in the German test above; it finds the sensor from
    // the fixture's earlier report.
    window = std::make_unique<Exp60007>();
    window->show();
    advance(1000);
    window->lengthEntry()->setText(QStringLiteral("630,5"));
    window->massEntry()->setText(QStringLiteral("100"));
    run(0);
    reportData(steps({{0, 0}, {1, 10}}));
    // h = (1 − cos 10°) × 0.6305 m
    EXPECT_EQ(window->table()->item(1, 5)->text(), QStringLiteral("0,0096"));
    QLocale::setDefault(before);
}

TEST_F(PhysicalPendulum, TheAngleTheSwingAndTheRunsCollectionTime)
{
    for (int64_t i = 0; i < 10; ++i)
        reportData(steps({{i, 2.5}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("25.00°"));
    EXPECT_DOUBLE_EQ(window->swing()->angle(), 25);

    // A stop right after the start leaves an empty curve: nothing to select.
    click(window->startToolButton());
    EXPECT_FALSE(window->selectAreaToolButton()->isEnabled());
    EXPECT_FALSE(window->collectTimeChooser()->isEnabled());
    EXPECT_FALSE(window->lengthEntry()->isEnabled());
    click(window->stopToolButton());
    EXPECT_FALSE(window->selectAreaToolButton()->isEnabled());

    // "30s" at 20 ms: the sample at index 1500 ends the run, once.
    run(0);
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.00 °")) << "Clear at start";
    // The kept 25° and the two steps of 1° make 27°, so the read-out's 0.00 at the start hid the
    // sum without dropping it.
    reportData(steps({{0, 1}, {1499, 1}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("27.00°")) << "Clear keeps the angle";
    window->zeroButtonClicked();
    takeRequests();
    const qint64 stopped = clock->now();
    // Both samples come in one report: 1500 is the run's last point, and 1501 is an idle reading.
    reportData(steps({{1500, 1}, {1501, 1}}));
    EXPECT_FALSE(window->collecting());
    ASSERT_EQ(graph()->dataCount(), 3);
    EXPECT_DOUBLE_EQ((graph()->data()->constEnd() - 1)->value, 1) << "after Zero the curve goes on from 0°";
    // Zero, then 1500 and 1501 make 2°: the swing goes on following the sensor after the curve has
    // ended at 1°.
    EXPECT_DOUBLE_EQ(window->swing()->angle(), 2);
    EXPECT_TRUE(window->selectAreaToolButton()->isEnabled());
    // Calculate needs a selection, and none has been opened yet.
    EXPECT_FALSE(window->calcToolButton()->isEnabled());
    advance(1000);
    EXPECT_EQ(requestsSince(stopped), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
}

TEST(PhysicalPendulumGravity, FromTheLengthAndThePeriod)
{
    // The expected values are 4π²L/T² with L in metres: 39.478 × 0.315 / 1.12² = 9.913. Only 6 ms
    // more in the period lowers g by 0.1, which is why the test below cannot ask for a fixed g.
    const struct
    {
        double lengthMm, periodS, g;
    } cases[] = {{315, 1.12, 9.913}, {315, 1.126, 9.808}, {1000, 2.006, 9.811}};
    for (const auto &c : cases)
        EXPECT_NEAR(Exp60008::gravityOf(c.lengthMm, c.periodS), c.g, 0.001) << c.lengthMm << " " << c.periodS;
}

TEST_F(PhysicalPendulum, PeriodAndGFromTheSelectedStretch)
{
    const DiscardingUnsavedRuns pointsMayGo;
    // 10° either side, T = 1.12 s, sampled every 20 ms for 10 s.
    run(0);
    const auto angle = [](int64_t i) { return 10 * std::sin(2 * std::numbers::pi * double(i) * 0.02 / 1.12); };
    // The sensor reports steps, so the differences of the sine are sent and the window adds them
    // up to the swing again. One period is 1.12 / 0.02 = 56 samples.
    for (int64_t i = 1; i <= 500; ++i)
        reportData(steps({{i, angle(i) - angle(i - 1)}}));
    click(window->stopToolButton());
    CustomPlotEx *chart = window->chart();
    // Presses Calculate and returns the warning's text, or an empty string if no warning came.
    const auto calculate = [&] {
        return DialogDriver::messageOf([&] { click(window->calcToolButton()); }, QStringLiteral("selectionWarning"),
                                       QStringLiteral("OK"), 300);
    };

    // Selection off: Calculate is off, and its slot does nothing.
    window->calcButtonClicked();
    EXPECT_EQ(window->period()->text(), QStringLiteral("0.00"));

    click(window->selectAreaToolButton());
    ASSERT_TRUE(chart->isSelectAreaOpen());
    chart->setSelectArea(0.5, 9.5);
    // The band is placed by code and not by dragging, so the test emits the signal that says the
    // selection is finished.
    emit chart->selectAreaFinish();
    DialogDriver::deliverPosted();
    ASSERT_TRUE(window->calcToolButton()->isEnabled());
    EXPECT_EQ(calculate(), QString());
    // The period to within a sample (20 ms): which samples the band's edges
    // take follows the plot's pixels, and one sample moves g by some 3 %;
    // g is the one of the shown period and the 315 mm length (to its two
    // decimals).
    const double shownPeriod = QLocale().toDouble(window->period()->text());
    EXPECT_NEAR(shownPeriod, 1.12, 0.02);
    EXPECT_NEAR(QLocale().toDouble(window->gravity()->text()), Exp60008::gravityOf(315, shownPeriod), 0.1);
    // Kept to show that a failed calculation leaves the earlier results on display.
    const QString period = window->period()->text();
    const QString gravity = window->gravity()->text();

    // Degenerate stretches keep the results: no points warns; fewer than
    // five says nothing; a rising quarter swing has no crests and troughs
    // (period 0) and warns. The axis is narrowed to place the band finely.
    const struct
    {
        double from, to;
        int points;
        const char *warning;
    } stretches[] = {{20, 30, 0, "|请正确选区|"}, {1.01, 1.07, 3, ""}, {0.01, 0.25, 12, "|请正确选区|"}};
    for (const auto &st : stretches) {
        SCOPED_TRACE(st.from);
        chart->xAxis->setRange(st.from - 0.5, st.to + 0.5);
        chart->setSelectArea(st.from, st.to);
        // Checks the stretch itself first, so that a badly placed band is not mistaken for a wrong
        // warning.
        EXPECT_EQ(chart->selectAreaData(0).size(), st.points);
        EXPECT_EQ(calculate(), QString::fromUtf8(st.warning));
        EXPECT_EQ(window->period()->text(), period);
        EXPECT_EQ(window->gravity()->text(), gravity);
    }

    // A second click on Select closes the selection and turns Calculate off;
    // Clear does the same.
    click(window->selectAreaToolButton());
    EXPECT_FALSE(chart->isSelectAreaOpen());
    EXPECT_FALSE(window->calcToolButton()->isEnabled());
    click(window->selectAreaToolButton());
    window->clearButtonClicked();
    EXPECT_FALSE(chart->isSelectAreaOpen());
    EXPECT_EQ(window->period()->text(), QStringLiteral("0.00"));
}

TEST_F(AtwoodMachine, TheStringsSpeedAndTheRunsCollectionTime)
{
    // 1° in 50 ms at the 25 mm pulley: 0.0087 m/s.
    reportData(steps({{0, 1}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.01m/s"));
    click(window->zeroToolButton()); // changes nothing
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.01m/s"));
    window->clearButtonClicked();
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.00 m/s"));
    EXPECT_EQ(window->theory()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(window->accelerationError()->text(), QStringLiteral("误差率:        "));

    // "1min" at 100 ms: the sample at index 600 ends the run, once.
    window->collectTimeChooser()->setCurrentText(QStringLiteral("1min"));
    run(2);
    reportData(steps({{599, 1}}));
    EXPECT_TRUE(window->collecting());
    reportData(steps({{600, 1}, {601, 1}}));
    EXPECT_FALSE(window->collecting());
    EXPECT_EQ(graph()->dataCount(), 2);
    EXPECT_TRUE(window->selectAreaToolButton()->isEnabled());
    EXPECT_FALSE(window->calcToolButton()->isEnabled());
    // Opening the band turns Calculate on.
    click(window->selectAreaToolButton());
    EXPECT_TRUE(window->calcToolButton()->isEnabled());
    click(window->selectAreaToolButton());
    EXPECT_FALSE(window->calcToolButton()->isEnabled());

    click(window->gravityPage());
    EXPECT_EQ(window->results()->currentIndex(), 1);
    click(window->verifyPage());
    EXPECT_EQ(window->results()->currentIndex(), 0);
}

TEST_F(AtwoodMachine, AccelerationTheoryAndGWithTheirErrors)
{
    // At 100 ms the string speeds 0.20 m/s at 1.00 s up to 2.55 m/s at 1.50 s,
    // then the same falling (the weights the other way).
    run(2);
    // The step in degrees that gives the string a speed of v: the angle v × 0.1 s / 0.025 m in
    // radians, converted.
    const auto stepFor = [](double v) { return v * 0.1 / 0.025 * 180 / std::numbers::pi; };
    // Six points from 1.0 to 1.5 s, 0.47 m/s apart: 2.35 / 0.5 s = 4.70 m/s², the measured value
    // expected below.
    for (int64_t i = 10; i <= 15; ++i)
        reportData(steps({{i, stepFor(0.20 + (2.55 - 0.20) * double(i - 10) / 5)}}));
    for (int64_t i = 30; i <= 35; ++i)
        reportData(steps({{i, stepFor(2.55 - (2.55 - 0.20) * double(i - 30) / 5)}}));
    click(window->stopToolButton());
    CustomPlotEx *chart = window->chart();
    // Calls the slot and not the button, because the button is off without a band and the first
    // case needs exactly that.
    const auto calculate = [&](const char *box) {
        return DialogDriver::messageOf([&] { window->calcButtonClicked(); }, QLatin1String(box), QStringLiteral("OK"),
                                       300);
    };
    const auto results = [&] {
        return QStringList{window->theory()->text(),      window->measured()->text(),
                           window->weightAcceleration()->text(), window->gravity()->text(),
                           window->accelerationError()->text(), window->gravityError()->text()};
    };
    // Measured 4.70 against a theory of 4.71. Both errors are 0.24% because g is worked out from
    // the same measured acceleration.
    const QStringList expected = {"4.71", "4.70", "4.70", "9.78", "误差率:        0.24%", "误差率:        0.24%"};

    // Without an open band Calculate warns.
    EXPECT_EQ(calculate("selectionWarning"), QStringLiteral("|请正确选区|"));
    click(window->selectAreaToolButton());
    // The second stretch falls at the same rate, −4.70 m/s², and has to give the same results: the
    // direction does not show in them. The edges lie halfway between samples, so six points are
    // taken for certain.
    for (const auto &[from, to] : {std::pair(0.95, 1.55), std::pair(2.95, 3.55)}) {
        SCOPED_TRACE(from);
        chart->xAxis->setRange(from - 0.5, to + 0.5);
        chart->setSelectArea(from, to);
        ASSERT_EQ(chart->selectAreaData(0).size(), 6);
        EXPECT_EQ(calculate("selectionWarning"), QString());
        EXPECT_EQ(results(), expected);
    }
    // A single point warns; equal masses warn: the results stay.
    chart->setSelectArea(3.05, 3.15);
    ASSERT_EQ(chart->selectAreaData(0).size(), 1);
    EXPECT_EQ(calculate("selectionWarning"), QStringLiteral("|请正确选区|"));
    // The good stretch is selected again, so that the masses are the only thing wrong in the next
    // case.
    chart->setSelectArea(2.95, 3.55);
    // With equal masses the theoretical acceleration is 0, and an error rate relative to it would
    // be a division by zero. The calculation has to stop with a warning before it writes any
    // result.
    window->heavyMassEntry()->setText(QStringLiteral("54"));
    EXPECT_EQ(calculate("massWarning"), QStringLiteral("|请输入正确的数值|"));
    EXPECT_EQ(results(), expected);
    for (const QString &text : results())
        EXPECT_FALSE(text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan"))) << text.toStdString();
}

} // namespace
