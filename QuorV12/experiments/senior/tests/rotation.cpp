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
#include "experiments/senior/qangledial.h"
#include "experiments/senior/qswingwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int kRotation = 113;

RealSensorInfo rotationOn(int channel, const char *varName)
{
    return sensorOf(kRotation, channel, varName);
}

// A step of `degrees` from the sensor "θ" on channel 1.
dataLoggerDataMap steps(const std::vector<std::pair<int64_t, double>> &samples, const char *varName = "θ",
                        int channel = 1)
{
    return readingsOf(varName, samples, channel);
}

QImage iconOf(const QToolButton *button)
{
    return button->icon().pixmap(32).toImage();
}

QImage picture(const char *name)
{
    return QIcon(QStringLiteral(":/new/ProprietaryExp/") + QLatin1String(name)).pixmap(32).toImage();
}

using RotationBase = SeniorFixture;

TEST_F(RotationBase, TheStatusIconFollowsTwoLoggers)
{
    ASSERT_NE(picture("2D_BLEEnable"), picture("2D_BLEClick"));
    Exp60004 window;
    EXPECT_EQ(iconOf(window.connectionButton()), picture("2D_BLEEnable"));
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
    }
}

TEST_F(RotationBase, TitleBarIconsAt70Pixels)
{
    Exp60001 window;
    window.show();
    window.titleBar()->setFixedHeight(70);
    window.resize(1024, 800);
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
    QSignalSpy closed(&window, SIGNAL(closeSignals()));
    click(window.startToolButton());
    advance(800);
    ASSERT_TRUE(window.collecting());
    QString warning;
    DialogDriver driver;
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
        EXPECT_DOUBLE_EQ(std::fmod(QAngleDial::pointerRotation(c.angle), 360), c.position);
        EXPECT_EQ(QAngleDial::scaleLabel(c.position), QString::fromUtf8(c.label));
    }
    EXPECT_EQ(QAngleDial::scaleRadius(400), 100);
    EXPECT_EQ(QAngleDial::labelRadius(400), 135);
}

TEST(RotationDial, ChangesAreSaidOnce)
{
    KitEnvironment kit;
    QAngleDial dial;
    QSignalSpy dialSaid(&dial, &QAngleDial::angleChanged);
    dial.setAngle(30);
    dial.setAngle(30 + 1e-14); // within Qt's fuzzy tolerance
    dial.setAngle(31);
    EXPECT_EQ(dialSaid.count(), 2);
    EXPECT_DOUBLE_EQ(dial.angle(), 31);

    QSwingWidget swing;
    QSignalSpy swingSaid(&swing, &QSwingWidget::angleChanged);
    swing.setAngle(-20);
    swing.setAngle(-20);
    swing.setAngle(0);
    EXPECT_EQ(swingSaid.count(), 2);
    EXPECT_DOUBLE_EQ(swing.angle(), 0);
    // Both paint their panel (the white border and the dark inside).
    for (QWidget *widget : {static_cast<QWidget *>(&dial), static_cast<QWidget *>(&swing)}) {
        widget->resize(200, 200);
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
    void SetUp() override
    {
        SeniorFixture::SetUp();
        reportSensors({{1, rotationOn(1, "θ")}});
        start = clock->now();
        window = std::make_unique<Window>();
        window->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        window.reset();
        SeniorFixture::TearDown();
    }
    QStringList after(int ms)
    {
        const qint64 t0 = clock->now();
        advance(ms);
        return requestsSince(t0);
    }
    qint64 start = 0;
    std::unique_ptr<Window> window;
};

using RotationWindows = ::testing::Types<Exp60001, Exp60002, Exp60003, Exp60004>;
TYPED_TEST_SUITE(Chains, RotationWindows);

TYPED_TEST(Chains, OpenStartStopAndTheEnd)
{
    this->advance(1000);
    EXPECT_EQ(this->requestsSince(this->start), (QStringList{"0 stop ", "200 frequency  code 5", "400 start 0"}));

    this->window->intervalChooser()->setCurrentIndex(2); // 100 ms
    const qint64 clicked = this->clock->now();
    this->click(this->window->startToolButton());
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->intervalChooser()->isEnabled());
    this->advance(799);
    EXPECT_FALSE(this->window->collecting());
    EXPECT_FALSE(this->window->stopToolButton()->isEnabled());
    this->advance(1);
    EXPECT_TRUE(this->window->collecting());
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());
    EXPECT_DOUBLE_EQ(this->window->sampleSeconds(), 0.1);
    EXPECT_EQ(this->requestsSince(clicked), (QStringList{"0 stop ", "300 frequency  code 6", "800 start 0"}));

    // A sensor report that keeps the sensor leaves the run as it is.
    this->reportSensors({{1, rotationOn(1, "θ")}});
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());
    if (QToolButton *zero = this->window->zeroToolButton()) {
        EXPECT_FALSE(zero->isEnabled());
    }

    this->click(this->window->stopToolButton());
    EXPECT_FALSE(this->window->collecting());
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
    EXPECT_TRUE(this->window->intervalChooser()->isEnabled());
    EXPECT_EQ(this->after(1000), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
    EXPECT_DOUBLE_EQ(this->window->sampleSeconds(), 0.05);

    // The end returns the loggers to the preview at once; nothing follows.
    this->click(this->window->startToolButton());
    this->takeRequests();
    this->window.reset();
    EXPECT_EQ(this->after(2000), (QStringList{"0 stop ", "0 frequency  200", "0 start 0"}));
}

TYPED_TEST(Chains, LosingTheSensorInsideAStartStopsAndDropsTheStart)
{
    this->advance(1000);
    this->takeRequests();
    this->click(this->window->startToolButton());
    this->advance(400); // the run's interval is set
    this->takeRequests();
    const qint64 lost = this->clock->now();
    this->reportSensors({});
    this->advance(2000);
    EXPECT_EQ(this->requestsSince(lost), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
    EXPECT_FALSE(this->window->collecting());
    EXPECT_DOUBLE_EQ(this->window->sampleSeconds(), 0.05);
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->stopToolButton()->isEnabled());
}

TYPED_TEST(Chains, TheLowerChannelIsAdoptedAndALossAdoptsTheOther)
{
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
    EXPECT_FALSE(this->window->collecting());
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
    EXPECT_EQ(this->after(1000), (QStringList{"0 stop ", "200 frequency  code 5", "500 start 0"}));
}

// The windows after their opening chain, a sensor "θ" on channel 1.
template <class Window>
class Rotation : public SeniorWindowFixture<Window>
{
protected:
    void SetUp() override
    {
        SeniorWindowFixture<Window>::SetUp();
        this->reportSensors({{1, rotationOn(1, "θ")}});
        this->advance(1000);
    }
    void run(int intervalPosition = 0)
    {
        this->window->intervalChooser()->setCurrentIndex(intervalPosition);
        this->click(this->window->startToolButton());
        this->advance(800);
        ASSERT_TRUE(this->window->collecting());
    }
    QCPGraph *graph() const { return this->window->chart()->graph(0); }
};

using RotationAngle = Rotation<Exp60001>;
using ArcLength = Rotation<Exp60002>;
using RotationalSpeed = Rotation<Exp60003>;
using AngularVelocity = Rotation<Exp60004>;

TEST_F(RotationAngle, StepsAddUpToTheAngleTurnsAndTheDial)
{
    for (int i = 0; i < 13; ++i)
        reportData(steps({{i, 30}}));
    EXPECT_EQ(window->angle()->text(), QStringLiteral("390.00°"));
    EXPECT_EQ(window->turns()->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(window->dial()->angle(), 390);
    reportData(steps({{13, -1115}})); // −725° in all
    EXPECT_EQ(window->angle()->text(), QStringLiteral("-725.00°"));
    EXPECT_EQ(window->turns()->text(), QStringLiteral("2"));
    // Readings of another sensor are not the window's.
    reportData(steps({{14, 90}}, "T", 3));
    EXPECT_DOUBLE_EQ(window->total(), -725);

    // Clear keeps the sum, Zero restarts it.
    click(window->clearScreenButton());
    EXPECT_EQ(window->angle()->text(), QStringLiteral("0.00°"));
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
    QObject::connect(window->chart(), &QCustomPlot::afterReplot, window.get(), [&redraws] { ++redraws; });
    for (int64_t index = 1; index <= 20; ++index) {
        reportData(steps({{index, 1}}));
        DialogDriver::deliverPosted();
        EXPECT_EQ(redraws, int(index / 10)) << index;
    }
    EXPECT_EQ(graph()->dataCount(), 20);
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
    for (const auto &c : cases) {
        double xl = 0, xu = 60, yl = -50, yu = 50;
        EXPECT_EQ(rotationExperiment::widenAxes(xl, xu, yl, yu, c.x, c.y), c.moved) << c.x << " " << c.y;
        EXPECT_EQ((std::vector<double>{xl, xu, yl, yu}), (std::vector<double>{c.xLower, c.xUpper, c.yLower, c.yUpper}));
    }
}

TEST_F(ArcLength, TheArcAtTheRadiusTakenAtStart)
{
    reportData(steps({{0, 90}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("31.42 mm"));
    // A radius typed while idle counts from the next start on.
    window->radiusEntry()->setText(QStringLiteral("10"));
    reportData(steps({{1, 90}}));
    EXPECT_NEAR(window->arc(), 2 * 31.4159, 1e-3);
    run();
    EXPECT_FALSE(window->radiusEntry()->isEnabled());
    EXPECT_DOUBLE_EQ(window->radiusMm(), 10);
    click(window->stopToolButton());
    EXPECT_TRUE(window->radiusEntry()->isEnabled());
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
    window.reset();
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
    EXPECT_NEAR(window->arc(), 19.635 + 31.416, 1e-3);
    QLocale::setDefault(before);
}

TEST_F(RotationalSpeed, DrivenAndDrivingWheelsInRevolutionsPerMinute)
{
    reportData(steps({{0, 3}})); // 3° in 50 ms
    EXPECT_EQ(window->drivenSpeed()->text(), QStringLiteral("10.00 r/min"));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("81.67 r/min"));
    // The ratio counts from the next start; a run at 100 ms.
    window->ratioChooser()->setCurrentIndex(2);
    reportData(steps({{1, 3}}));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("81.67 r/min"));
    run(2);
    EXPECT_FALSE(window->ratioChooser()->isEnabled());
    reportData(steps({{4, -6}}));
    EXPECT_EQ(window->drivenSpeed()->text(), QStringLiteral("-10.00 r/min"));
    EXPECT_EQ(window->drivingSpeed()->text(), QStringLiteral("-18.33 r/min"));
    EXPECT_DOUBLE_EQ(graph()->data()->constBegin()->key, 0.4);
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
    reportData(steps({{0, 0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.31rad/s"));
    reportData(steps({{1, -0.9}}));
    EXPECT_EQ(window->value()->text(), QStringLiteral("-0.31rad/s"));
    // Readings before the run has started change the read-out only.
    click(window->startToolButton());
    advance(700);
    reportData(steps({{0, 0.9}}));
    EXPECT_EQ(graph()->dataCount(), 0);
    advance(100);
    reportData(steps({{1, 0.36}})); // 0.36° in 20 ms
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.31rad/s"));
    ASSERT_EQ(graph()->dataCount(), 1);
    EXPECT_DOUBLE_EQ(graph()->data()->constBegin()->key, 0.02);
    click(window->clearScreenButton()); // disabled during a run: nothing
    EXPECT_EQ(graph()->dataCount(), 1);
    window->clearButtonClicked();
    EXPECT_EQ(graph()->dataCount(), 0);
    EXPECT_EQ(window->value()->text(), QStringLiteral("0.00 rad/s"));
}

} // namespace
