// The rotation-apparatus windows as a pupil uses them, on a virtual X screen:
// loggersim's rotation sensor (113) on a turntable that is held for 3 s,
// then accelerates from rest at α = 2.00 rad/s² for 10 s and is held again.
// The sensor sends the differences of the rounded total angle, so its steps
// add up to the angle exactly. Each window is opened through the senior
// launcher and runs at "20ms"; its result (angular velocity, both wheels'
// rotational speeds, the angle on the dial, the arc) is held against the
// turntable's motion, and its own screenshot is checked and kept.
#include "charts/customplotex.h"
#include "experiments/kit/testing/experimentendtoend.h"
#include "experiments/senior/exp60001.h"
#include "experiments/senior/exp60002.h"
#include "experiments/senior/exp60003.h"
#include "experiments/senior/exp60004.h"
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
#include <numbers>

namespace {

constexpr double kAlpha = 2.00;  // rad/s²
constexpr double kRelease = 3.0; // s of the run's curve before the turntable moves
constexpr double kTurning = 10.0; // s of acceleration

class RotationEndToEnd : public ExperimentEndToEnd
{
protected:
    // The turntable's total angle in degrees, a line every 10 ms; loggersim
    // on it, and the window of the id opened through the launcher once the
    // sensor is known.
    template <class Window>
    Window *openOnTurntable(int id)
    {
        const QString curve = folder.filePath(QStringLiteral("turntable.txt"));
        QFile file(curve);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        QTextStream out(&file);
        for (int n = 0; n <= 2000; ++n) {
            const double t = n / 100.0;
            const double turning = std::clamp(t - kRelease, 0.0, kTurning);
            out << t << ' ' << QString::number(kAlpha * turning * turning / 2 * 180 / std::numbers::pi, 'f', 6) << '\n';
        }
        file.close();
        if (!openLoggersim({"--sensors", "113", "--waveform", QStringLiteral("file:") + curve}) ||
            !awaitLoggerWithVariables(41, 1))
            return nullptr;
        seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
        launcher->setexperimentID(id);
        launcher->enterExperiment();
        return qobject_cast<Window *>(launcher->experimentWindow());
    }
    // Starts a run at "20ms" and waits until it has plotted past `untilS` s.
    static bool runUntil(rotationExperiment *window, double untilS)
    {
        window->intervalChooser()->setCurrentText(QStringLiteral("20ms"));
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

TEST_F(RotationEndToEnd, RotationalSpeedsOfBothWheels)
{
    QPointer<Exp60003> window = openOnTurntable<Exp60003>(60003);
    ASSERT_NE(window, nullptr);
    window->ratioChooser()->setCurrentText(QStringLiteral("31:6"));
    // While it turns, the driving wheel's read-out is the driven wheel's × 31/6.
    std::vector<std::pair<double, double>> readOuts; // (driven, driving) r/min
    ASSERT_TRUE(runUntil(window, kRelease + 6));
    for (int n = 0; n < 5; ++n) {
        const auto number = [](const QLabel *label) { return QLocale().toDouble(label->text().section(' ', 0, 0)); };
        readOuts.emplace_back(number(window->drivenSpeed()), number(window->drivingSpeed()));
        waitUntil([] { return false; }, 200);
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
