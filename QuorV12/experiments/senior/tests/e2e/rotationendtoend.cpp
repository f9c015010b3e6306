// The rotation-apparatus windows as a pupil uses them, on a virtual X screen:
// loggersim's rotation sensor (113) on a turntable that is held for 3 s,
// then accelerates from rest at α = 2.00 rad/s² for 10 s and is held again;
// under a pendulum of 0.315 m that swings 10° to each side; or as the pulley
// of an Atwood machine. The sensor sends the differences of the rounded
// total angle, so its steps add up to the angle exactly. Each window is
// opened through the senior launcher and runs at "20ms" (60005 at "100ms");
// its result (angular velocity and acceleration, both wheels' rotational
// speeds, the angle on the dial, the arc, the linear velocity, the
// pendulum's energy and g, the Atwood machine's acceleration and g) is held
// against the simulated motion, and its own screenshot is checked and kept.
#include "charts/customplotex.h"
#include "experiments/kit/testing/experimentendtoend.h"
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
#include "experiments/senior/seniorsecondaryexpmanagement.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTextStream>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kAlpha = 2.00;  // rad/s²
constexpr double kRelease = 3.0; // s of the run's curve before the turntable moves
constexpr double kTurning = 10.0; // s of acceleration
constexpr double kSwing = 10.0;   // °, the pendulum's amplitude
constexpr double kPeriod = 1.126; // s, of L = 0.315 m at g = 9.80 m/s²
constexpr double kLetGo = 2.5;    // s of the run's curve before the pendulum swings

class RotationEndToEnd : public ExperimentEndToEnd
{
protected:
    // The window of the id opened through the launcher once loggersim's
    // sensor, following `degrees` (of the time in s) for 40 s, is known.
    template <class Window>
    Window *openOn(int id, const std::function<double(double)> &degrees)
    {
        const QString curve = folder.filePath(QStringLiteral("angle.txt"));
        QFile file(curve);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        QTextStream out(&file);
        for (int n = 0; n <= 4000; ++n)
            out << n / 100.0 << ' ' << QString::number(degrees(n / 100.0), 'f', 6) << '\n';
        file.close();
        if (!openLoggersim({"--sensors", "113", "--waveform", QStringLiteral("file:") + curve}) ||
            !awaitLoggerWithVariables(41, 1))
            return nullptr;
        seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
        launcher->setexperimentID(id);
        launcher->enterExperiment();
        return qobject_cast<Window *>(launcher->experimentWindow());
    }
    // The turntable's total angle in degrees.
    template <class Window>
    Window *openOnTurntable(int id)
    {
        return openOn<Window>(id, [](double t) {
            const double turning = std::clamp(t - kRelease, 0.0, kTurning);
            return kAlpha * turning * turning / 2 * 180 / std::numbers::pi;
        });
    }
    // A pendulum of 0.315 m hanging from the sensor: at rest for 1 s, drawn
    // aside to 10° within 1 s, held, and let go at kLetGo.
    template <class Window>
    Window *openOnPendulum(int id)
    {
        return openOn<Window>(id, [](double t) {
            if (t < 1)
                return 0.0;
            if (t < 2)
                return kSwing * (1 - std::cos(std::numbers::pi * (t - 1))) / 2;
            if (t < kLetGo)
                return kSwing;
            return kSwing * std::cos(2 * std::numbers::pi * (t - kLetGo) / kPeriod);
        });
    }
    // Starts a run at the interval and waits until it has plotted past `untilS` s.
    static bool runUntil(rotationExperiment *window, double untilS, const QString &interval = QStringLiteral("20ms"))
    {
        window->intervalChooser()->setCurrentText(interval);
        if (!waitUntil([&] { return window->startToolButton()->isEnabled(); }, 5000))
            return false;
        window->startToolButton()->click();
        return plottedPast(window, untilS);
    }
    // Waits until the run has plotted past `untilS`.
    static bool plottedPast(rotationExperiment *window, double untilS)
    {
        QCPGraph *graph = window->chart()->graph(0);
        return waitUntil([&] { return !graph->data()->isEmpty() && (graph->data()->constEnd() - 1)->key > untilS; },
                         int(untilS * 1000) + 15000);
    }
    // The plotted value at the time.
    static double plottedAt(const rotationExperiment *window, double t)
    {
        const auto data = window->chart()->graph(0)->data();
        const auto point = data->findBegin(t - 0.001, false);
        return point == data->constEnd() ? std::nan("") : point->value;
    }
    // Each point plotted from 2 s after the release to the end of the
    // acceleration is `perRadPerSecond` × α t within 1 %, and there is one
    // at every sample of that span.
    static void expectGrowingAsAlphaT(const rotationExperiment *window, double perRadPerSecond)
    {
        const auto data = window->chart()->graph(0)->data();
        int checked = 0;
        for (auto point = data->constBegin(); point != data->constEnd(); ++point) {
            const double t = point->key - kRelease; // since the release
            if (t < 2.0 || t > kTurning - 0.1)
                continue;
            const double expected = perRadPerSecond * kAlpha * t;
            EXPECT_NEAR(point->value, expected, 0.01 * expected) << "t = " << t;
            ++checked;
        }
        EXPECT_GE(checked, 390); // 7.9 s at 20 ms
    }
    // Select, the band a drag from `from` to `to` s leaves, and Calculate.
    static bool selectAndCalculate(rotationExperiment *window, double from, double to)
    {
        window->selectAreaToolButton()->click();
        if (!waitUntil([&] { return window->chart()->isSelectAreaOpen(); }, 2000))
            return false;
        window->chart()->setSelectArea(from, to);
        emit window->chart()->selectAreaFinish();
        if (!waitUntil([&] { return window->calcToolButton()->isEnabled(); }, 2000))
            return false;
        window->calcToolButton()->click();
        return true;
    }
    static void stop(rotationExperiment *window)
    {
        window->stopToolButton()->click();
        waitUntil([&] { return !window->collecting(); }, 3000);
    }
};

TEST_F(RotationEndToEnd, AngularVelocityGrowsAsAlphaTimesT)
{
    QPointer<Exp60004> window = openOnTurntable<Exp60004>(60004);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(runUntil(window, kRelease + kTurning));
    expectGrowingAsAlphaT(window, 1);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60004"));
    stop(window);
    window->backButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(RotationEndToEnd, AngularAccelerationOfTheTurntable)
{
    QPointer<Exp60005> window = openOnTurntable<Exp60005>(60005);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(runUntil(window, kRelease + kTurning, QStringLiteral("100ms")));
    // Once ten samples of the acceleration are in (one more for the ω
    // before them), each plotted mean is α within 1 %.
    const auto data = window->chart()->graph(0)->data();
    int checked = 0;
    for (auto point = data->constBegin(); point != data->constEnd(); ++point) {
        const double t = point->key - kRelease;
        if (t < 1.2 || t > kTurning - 0.1)
            continue;
        EXPECT_NEAR(point->value, kAlpha, 0.01 * kAlpha) << "t = " << t;
        ++checked;
    }
    EXPECT_GE(checked, 85); // 8.7 s at 100 ms
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60005"));
    stop(window);
}

TEST_F(RotationEndToEnd, LinearVelocityAtOneHundredFiftyMillimetres)
{
    QPointer<Exp60006> window = openOnTurntable<Exp60006>(60006);
    ASSERT_NE(window, nullptr);
    window->radiusEntry()->setText(QStringLiteral("150"));
    ASSERT_TRUE(runUntil(window, kRelease + kTurning));
    // v = ω r = α t × 0.15 m.
    expectGrowingAsAlphaT(window, 0.15);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60006"));
    stop(window);
}

TEST_F(RotationEndToEnd, TheMechanicalEnergyOfTheSwingingPendulum)
{
    QPointer<Exp60007> window = openOnPendulum<Exp60007>(60007);
    ASSERT_NE(window, nullptr);
    const double from = kLetGo + 0.5;
    const double to = from + 10 * kPeriod;
    ASSERT_TRUE(runUntil(window, to + 0.1));
    // Over ten whole swings E stays at the potential energy of the bob at
    // 10°: m g L (1 − cos 10°) = 9.38 mJ.
    const auto data = window->chart()->graph(0)->data();
    double sum = 0;
    int count = 0;
    for (auto point = data->findBegin(from, false); point != data->constEnd() && point->key < to; ++point) {
        sum += point->value;
        ++count;
    }
    ASSERT_GE(count, 550); // 11.26 s at 20 ms
    EXPECT_NEAR(sum / count, 9.38, 0.02 * 9.38);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60007"));
    stop(window);
}

TEST_F(RotationEndToEnd, GFromTenSwingsOfThePendulum)
{
    QPointer<Exp60008> window = openOnPendulum<Exp60008>(60008);
    ASSERT_NE(window, nullptr);
    const double from = kLetGo + 0.5;
    const double to = from + 10 * kPeriod;
    ASSERT_TRUE(runUntil(window, to + 0.5));
    stop(window);
    // The pupil drags a band over ten swings and calculates.
    ASSERT_TRUE(selectAndCalculate(window, from, to));
    ASSERT_TRUE(waitUntil([&] { return window->gravity()->text() != QStringLiteral("0.00"); }, 2000));
    EXPECT_NEAR(QLocale().toDouble(window->period()->text()), kPeriod, 0.01);
    EXPECT_NEAR(QLocale().toDouble(window->gravity()->text()), 9.80, 0.01 * 9.80);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60008"));
}

TEST_F(RotationEndToEnd, TheAtwoodMachineOfOneHundredFiftyFourAndFiftyFourGrams)
{
    // The pulley of 25 mm, M = 154 g and m = 54 g let go from rest at 3 s:
    // a = (M − m) g / (M + m) = 4.71 m/s² for 0.6 s, until M reaches the floor.
    constexpr double kAtwood = (0.154 - 0.054) * 9.80 / (0.154 + 0.054);
    QPointer<Exp60009> window = openOn<Exp60009>(60009, [](double t) {
        const double falling = std::clamp(t - kRelease, 0.0, 0.6);
        return kAtwood * falling * falling / 2 / 0.025 * 180 / std::numbers::pi;
    });
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(runUntil(window, kRelease + 1.5));
    stop(window);
    ASSERT_TRUE(selectAndCalculate(window, kRelease + 0.1, kRelease + 0.5));
    ASSERT_TRUE(waitUntil([&] { return window->measured()->text() != QStringLiteral("0.00"); }, 2000));
    EXPECT_NEAR(QLocale().toDouble(window->measured()->text()), 4.71, 0.01 * 4.71);
    EXPECT_NEAR(QLocale().toDouble(window->gravity()->text()), 9.80, 0.01 * 9.80);
    EXPECT_EQ(window->theory()->text(), QStringLiteral("4.71"));
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60009"));
}

TEST_F(RotationEndToEnd, RotationalSpeedsOfBothWheels)
{
    QPointer<Exp60003> window = openOnTurntable<Exp60003>(60003);
    ASSERT_NE(window, nullptr);
    window->ratioChooser()->setCurrentText(QStringLiteral("31:6"));
    // While it turns, the driving wheel's read-out is the driven wheel's × 31/6.
    std::vector<std::pair<double, double>> readOuts; // (driven, driving) r/min
    ASSERT_TRUE(runUntil(window, kRelease + 6));
    for (int n = 1; n <= 5; ++n) {
        const auto number = [](const QLabel *label) { return QLocale().toDouble(label->text().section(' ', 0, 0)); };
        readOuts.emplace_back(number(window->drivenSpeed()), number(window->drivingSpeed()));
        ASSERT_TRUE(plottedPast(window, kRelease + 6 + 0.2 * n)); // the next readings shown
    }
    for (const auto &[driven, driving] : readOuts) {
        EXPECT_GT(driven, 100.0);
        EXPECT_NEAR(driving, driven * 31 / 6, 0.04); // both rounded to 0.01
    }
    ASSERT_TRUE(plottedPast(window, kRelease + kTurning));
    // rad/s × 30/π is r/min.
    expectGrowingAsAlphaT(window, 30 / std::numbers::pi);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60003"));
    stop(window);
}

TEST_F(RotationEndToEnd, TheAngleAfterTenSecondsOnTheDial)
{
    QPointer<Exp60001> window = openOnTurntable<Exp60001>(60001);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->angle()->text() != QStringLiteral("N/A"); }, 5000)) << "no readings";
    EXPECT_EQ(window->total(), 0.0) << "the turntable moved before the run";
    ASSERT_TRUE(runUntil(window, kRelease + kTurning + 0.5));
    // ½ α t² = 100 rad after 10 s: 15 whole turns and 329.58° more.
    const double expected = kAlpha * kTurning * kTurning / 2 * 180 / std::numbers::pi;
    EXPECT_NEAR(plottedAt(window, kRelease + kTurning), expected, 0.05);
    EXPECT_NEAR(QLocale().toDouble(window->angle()->text().chopped(1)), expected, 0.05);
    EXPECT_EQ(window->turns()->text(), QStringLiteral("15"));
    EXPECT_NEAR(std::fmod(window->dial()->angle(), 360), 329.6, 0.05);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60001"));
    stop(window);
}

TEST_F(RotationEndToEnd, TheArcAtTwentyMillimetres)
{
    QPointer<Exp60002> window = openOnTurntable<Exp60002>(60002);
    ASSERT_NE(window, nullptr);
    window->radiusEntry()->setText(QStringLiteral("20"));
    ASSERT_TRUE(runUntil(window, kRelease + 5.5));
    // ½ α t² × r = 25 rad × 20 mm after 5 s.
    EXPECT_NEAR(plottedAt(window, kRelease + 5), 500, 5);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_60002"));
    stop(window);
}

} // namespace
