// Experiment 5002 on a virtual X screen with the real libraries and the
// simulated cart carrying the rail launcher (loggersim --model 14
// --launcher): opened by the registry, started, the launcher fired from the
// window during the run; the launch speed the launcher reads, the cart's
// recoil and the shell's speed the window computes follow the simulated
// launch. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/experiment5002.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"

#include "cartsession.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

class CannonEndToEnd : public CartSession
{
protected:
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }
    static double numberOf(const QString &text)
    {
        bool ok = false;
        const double value = QLocale().toDouble(text, &ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return value;
    }
    double cell(int row, int column) const
    {
        return numberOf(window->findChild<QTableWidget *>("momentumTable")->item(row, column)->text());
    }
    int speedPoints() const { return window->findChild<CustomPlotEx *>("vtPlot")->graph(0)->dataCount(); }

    QPointer<experiment5002> window;
};

TEST_F(CannonEndToEnd, TheShellLeavesForwardAndTheCartRecoils)
{
    // 404 g rolling at 0.5 m/s fires its shell of 21 g at gear 2 (0.02 J).
    constexpr double kCart = 0.404;
    constexpr double kShell = 0.021;
    constexpr double kSpeed = 0.5;
    constexpr double kEnergy = 0.02;
    const double apart = std::sqrt(2 * kEnergy * (kCart + kShell) / (kCart * kShell));
    const double cartAfter = kSpeed - kShell / (kCart + kShell) * apart;
    const double shellAfter = kSpeed + kCart / (kCart + kShell) * apart;

    ASSERT_TRUE(openCart({"--launcher", "--mass", "404", "--run", "speed:0.5"}));
    buildExperimentCatalogue();
    ASSERT_TRUE(moviraExpManagement::getInstance()->enterExperiment(5002));
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *w = dynamic_cast<experiment5002 *>(widget))
            window = w;
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(liveDisplayShown(window));
    // The launcher's channel is sampled too.
    EXPECT_FALSE(commands().filter(QRegularExpression("^D2 .* 22 01$")).isEmpty())
        << commands().join('\n').toStdString();

    click(window, "startButton");
    ASSERT_TRUE(waitUntil([&] { return speedPoints() >= 12; }, 10000)) << speedPoints();
    auto *launchSpeed = window->findChild<QLineEdit *>("launchSpeedValueEdit");
    const QString beforeLaunch = launchSpeed->text();
    click(window, "launchButton");
    ASSERT_TRUE(waitUntil([&] { return speedPoints() >= 32; }, 10000)) << speedPoints();
    // The run's live values show the launcher's reading.
    EXPECT_TRUE(waitUntil([&] { return launchSpeed->text() != beforeLaunch; }, 5000)) << "no launch speed shown";
    const double shownLaunch = numberOf(launchSpeed->text());
    click(window, "stopButton");
    awaitRunEnd(window);
    EXPECT_NEAR(shownLaunch, shellAfter, 0.01 * shellAfter);

    type(window, "cartMassEdit", "404");
    type(window, "shellMassEdit", "21");
    click(window, "selectAreaButton");
    auto *plot = window->findChild<CustomPlotEx *>("vtPlot");
    plot->xAxis->setRange(0, 1.7);
    plot->replot();
    plot->setSelectArea(0.1, 1.55);
    click(window, "acquireButton");
    click(window, "calculateButton");
    EXPECT_NEAR(cell(0, 0), kSpeed, 0.01 * kSpeed);
    EXPECT_NEAR(cell(0, 1), cartAfter, 0.01 * cartAfter) << "the recoil";
    EXPECT_NEAR(cell(1, 1), shellAfter, 0.01 * shellAfter) << "the shell's speed from the energy balance";
    const double total = (kCart + kShell) * kSpeed;
    EXPECT_NEAR(cell(4, 0), total, 0.02 * total);
    EXPECT_NEAR(cell(4, 1), total, 0.02 * total);
    keepShot(window, "experiment5002.png");
}

} // namespace
