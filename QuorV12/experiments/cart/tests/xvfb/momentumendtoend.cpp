// The windows of two carts (4005 collision, 5001 throw and catch) on a
// virtual X screen with the real libraries and two simulated carts
// (loggersim --model 14, one process each): opened by the registry, a
// window takes the first cart's logger as cart 1 and the second's as cart
// 2, records what they do, and the speeds, momenta and kinetic energies it
// computes from the selected stretch follow the simulation; cart 1 pulled
// out during a run and plugged in again. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experiment4005.h"
#include "experiments/cart/experiment5001.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"

#include "cartsession.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

constexpr double kMass1 = 0.250;
constexpr double kMass2 = 0.500;
constexpr double kIncoming = 0.60; // cart 1's speed before the collision

class MomentumEndToEnd : public CartSession
{
protected:
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    // Cart 1's logger alone until the window of the id, opened by the
    // registry, has taken it; then cart 2's. Both are prepared once both
    // displacement sensors are known. `pluggable`: cart 1 can be pulled out.
    template <typename Window>
    bool openWithTwoCarts(int id, const QStringList &cart1Arguments, const QStringList &cart2Arguments,
                          bool pluggable = false)
    {
        secondCommandLog = folder.filePath("commands2.log");
        if (!startSecondLoggersim(QStringList{"--model", "14", "--command-log", secondCommandLog} + cart2Arguments))
            return false;
        if (!openCart(cart1Arguments, pluggable))
            return false;
        const std::string cart1 = deviceMac;
        buildExperimentCatalogue();
        if (!moviraExpManagement::getInstance()->enterExperiment(id))
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *w = dynamic_cast<Window *>(widget))
                window = w;
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        // Cart 2 comes as soon as the window holds cart 1's sensors: the
        // window takes it, and prepares both carts, while the library still
        // asks it for its identity.
        if (!waitUntil([&] { return !window->sensors().empty(); }, 5000)) {
            ADD_FAILURE() << "the window does not hold cart 1's sensors";
            return false;
        }
        if (!nameSerialPorts({cartPath(), secondDevicePath}))
            return false;
        std::string &cart2 = secondMac;
        const bool found = waitUntil(
            [&] {
                for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
                    if (logger.deviceMac != cart1 && logger.deviceType == 14)
                        cart2 = logger.deviceMac;
                return !cart2.empty();
            },
            8000);
        if (!found) {
            ADD_FAILURE() << "the second cart was not found";
            return false;
        }
        facade->getSensorInfo(cart2);
        return holdsBothCarts();
    }
    // The window shows both carts connected and holds their sensors (their
    // preparation has begun), has prepared them and shows their live display.
    bool holdsBothCarts()
    {
        const auto connected = [&](const char *indicator) {
            return pictureOf(window->findChild<QToolButton *>(indicator)).endsWith("carConnected");
        };
        if (!waitUntil([&] { return connected("cart1Button") && connected("cart2Button") && window->sensors().size() >= 6; },
                       5000)) {
            ADD_FAILURE() << "the window holds " << window->sensors().size() << " sensors of the carts";
            return false;
        }
        return liveDisplayShown(window);
    }

    CustomPlotEx *vtPlot() const { return window->findChild<CustomPlotEx *>("vtPlot"); }
    int pointsOf(int cart) const { return vtPlot()->graph(cart)->dataCount(); }
    // Start, a run of 2.5 s (the carts meet at 1 s), Stop, and the stretch
    // from 0.5 s to 1.5 s taken.
    void recordAndTake()
    {
        click(window, "startButton");
        ASSERT_TRUE(waitUntil(
            [&] { return vtPlot()->graph(0)->dataCount() >= 50 && vtPlot()->graph(1)->dataCount() >= 50; }, 15000))
            << vtPlot()->graph(0)->dataCount() << " " << vtPlot()->graph(1)->dataCount();
        click(window, "stopButton");
        awaitRunEnd(window);
        click(window, "selectButton");
        CustomPlotEx *plot = vtPlot();
        plot->xAxis->setRange(0.4, 1.6);
        plot->replot();
        plot->setSelectArea(0.5, 1.5);
        click(window, "acquireButton");
    }
    double number(int row, int column, const char *table = "resultTable") const
    {
        const QTableWidgetItem *item = window->findChild<QTableWidget *>(table)->item(row, column);
        bool ok = false;
        const double value = QLocale().toDouble(item->text(), &ok);
        EXPECT_TRUE(ok) << "row " << row << " column " << column << ": " << item->text().toStdString();
        return value;
    }
    QStringList secondCommands() const
    {
        QFile file(secondCommandLog);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QPointer<twoCartExperiment> window;
    QString secondCommandLog;
    std::string secondMac;
};

TEST_F(MomentumEndToEnd, ACollisionOf250gOn500gKeepsTheTotalMomentum)
{
    ASSERT_TRUE(openWithTwoCarts<experiment4005>(4005, {"--run", "collision:cart=1,mass1=250,mass2=500"},
                                                 {"--run", "collision:cart=2,mass1=250,mass2=500"}));
    // Both carts were zeroed.
    EXPECT_FALSE(commands().filter(QRegularExpression("^D1 ")).isEmpty());
    EXPECT_FALSE(secondCommands().filter(QRegularExpression("^D1 ")).isEmpty())
        << secondCommands().join('\n').toStdString();
    // And both have the window's acquisition words.
    EXPECT_FALSE(commands().filter(QRegularExpression("^D2 ")).isEmpty());
    EXPECT_FALSE(secondCommands().filter(QRegularExpression("^D2 ")).isEmpty());
    recordAndTake();
    // Each cart was started at the rate code of 50 ms.
    EXPECT_TRUE(commands().contains("A8 03 05"));
    EXPECT_TRUE(secondCommands().contains("A8 03 05"));
    type(window, "mass1Edit", "250");
    type(window, "mass2Edit", "500");
    click(window, "calculateButton");

    // Elastic: cart 1 goes back at (m1 − m2)/(m1 + m2) × u, cart 2 leaves at
    // 2 m1/(m1 + m2) × u, toward cart 1's back (its sensor, facing cart 1,
    // reads that negative; cart 1 is shown reversed).
    const double before1 = -kIncoming;
    const double after1 = -(kMass1 - kMass2) / (kMass1 + kMass2) * kIncoming;
    const double after2 = -2 * kMass1 / (kMass1 + kMass2) * kIncoming;
    EXPECT_NEAR(number(0, 0), before1, 0.01 * kIncoming);
    EXPECT_NEAR(number(0, 1), after1, 0.01 * std::abs(after1));
    EXPECT_NEAR(number(1, 0), 0.0, 0.01 * kIncoming);
    EXPECT_NEAR(number(1, 1), after2, 0.01 * std::abs(after2));
    const double total = kMass1 * before1;
    EXPECT_NEAR(number(4, 0), total, 0.02 * std::abs(total));
    EXPECT_NEAR(number(4, 1), total, 0.02 * std::abs(total));
    const double energy = 0.5 * kMass1 * kIncoming * kIncoming;
    EXPECT_NEAR(number(7, 0), energy, 0.02 * energy);
    EXPECT_NEAR(number(7, 1), energy, 0.02 * energy) << "an elastic collision keeps it";
    keepShot(window, "experiment4005.png");
}

TEST_F(MomentumEndToEnd, TheThrowAndCatchOfAShellKeepsTheTotalMomentum)
{
    // 365 g with a shell of 24 g at 0.5 m/s throws it on at 1.5 m/s to
    // 300 g at rest: the masses the window starts with.
    constexpr double kShell = 0.024;
    constexpr double kCart1 = 0.365;
    constexpr double kCart2 = 0.300;
    constexpr double kSpeed = 0.5;
    constexpr double kLaunch = 1.5;
    ASSERT_TRUE(openWithTwoCarts<experiment5001>(
        5001, {"--launcher", "--run", "throw:speed=0.5,mass=365,shell=24,launch=1.5"},
        {"--run", "catch:mass=300,shell=24,launch=1.5"}));
    // The launcher's gear and launch reach cart 1's logger alone.
    const auto settingsSent = [](const QStringList &sent) { return sent.filter(QRegularExpression("^D8 ")); };
    const auto launchesSent = [](const QStringList &sent) { return sent.filter(QRegularExpression("^8B .. 00 01")); };
    click(window, "gear1Button");
    click(window, "launchButton");
    EXPECT_TRUE(waitUntil([&] { return !launchesSent(commands()).isEmpty(); }, 3000)) << "no launch sent";
    // Whatever else went to the carts with them has come once each has answered a question asked after.
    EXPECT_TRUE(seen.drain(facade, deviceMac));
    EXPECT_TRUE(seen.drain(facade, secondMac));
    EXPECT_EQ(settingsSent(commands()).size(), 1) << commands().join('\n').toStdString();
    EXPECT_EQ(launchesSent(commands()).size(), 1) << commands().join('\n').toStdString();
    EXPECT_TRUE(settingsSent(secondCommands()).isEmpty()) << secondCommands().join('\n').toStdString();
    EXPECT_TRUE(launchesSent(secondCommands()).isEmpty());
    EXPECT_TRUE(window->findChild<QToolButton *>("gear1Button")->property("select").toBool());

    recordAndTake();
    click(window, "calculateButton");
    const double after1 = ((kCart1 + kShell) * kSpeed - kShell * kLaunch) / kCart1;
    const double after2 = kShell * kLaunch / (kCart2 + kShell);
    // Cart 1 is shown reversed; cart 2, facing it, reads the catch negative.
    EXPECT_NEAR(number(0, 0, "momentumTable"), -kSpeed, 0.01 * kSpeed);
    EXPECT_NEAR(number(0, 1, "momentumTable"), -after1, 0.01 * after1);
    EXPECT_NEAR(number(1, 0, "momentumTable"), 0.0, 0.01 * kSpeed);
    EXPECT_NEAR(number(1, 1, "momentumTable"), -after2, 0.01 * after2);
    const double total = -(kCart1 + kShell) * kSpeed;
    EXPECT_NEAR(number(4, 0, "momentumTable"), total, 0.02 * std::abs(total));
    EXPECT_NEAR(number(4, 1, "momentumTable"), total, 0.02 * std::abs(total));
    keepShot(window, "experiment5001.png");
}

// A window of two carts whose cart 1 is pulled out during a run, and plugged in again.
struct TwoCartsPulledOutRun
{
    int id;
    QStringList cart1;
    QStringList cart2;
};

void PrintTo(const TwoCartsPulledOutRun &row, std::ostream *out)
{
    *out << row.id;
}

const TwoCartsPulledOutRun kTwoCartsPulledOutRuns[] = {
    {4005, {"--run", "collision:cart=1,mass1=250,mass2=500"}, {"--run", "collision:cart=2,mass1=250,mass2=500"}},
    {5001, {"--launcher", "--run", "throw:speed=0.5,mass=365,shell=24,launch=1.5"},
     {"--run", "catch:mass=300,shell=24,launch=1.5"}},
};

class TwoCartsPulledOut : public MomentumEndToEnd, public ::testing::WithParamInterface<TwoCartsPulledOutRun>
{
};

// Cart 1 pulled out during a run: within seconds the pupil is told its name,
// the run ends as its Stop ends it and keeps both carts' points; once cart 1
// is back it is cart 1 again and a new run records both carts.
TEST_P(TwoCartsPulledOut, DuringARunAndBackAgain)
{
    const TwoCartsPulledOutRun &row = GetParam();
    ASSERT_TRUE(openWithTwoCarts<twoCartExperiment>(row.id, row.cart1, row.cart2, true));
    auto *start = window->findChild<QToolButton *>("startButton");
    QString cart1Name;
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
        if (logger.deviceMac == deviceMac)
            cart1Name = QString::fromStdString(logger.deviceName);
    click(window, "startButton");
    ASSERT_TRUE(waitUntil([&] { return pointsOf(0) >= 30 && pointsOf(1) >= 30; }, 15000))
        << pointsOf(0) << " " << pointsOf(1);

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(); });
    EXPECT_TRUE(notice.contains(cart1Name)) << notice.toStdString();
    EXPECT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_normal"); }, 5000)) << "the run goes on";
    EXPECT_FALSE(window->recording()) << "the carts are still asked for a run";
    if (!pictureOf(start).endsWith("start_normal"))
        click(window, "stopButton"); // as the pupil would, to go on
    // The run's end sent (cart 1 is gone: no reading of it comes).
    EXPECT_TRUE(waitUntil([&] { return commandsSent(window); }, 5000));
    const int kept[] = {pointsOf(0), pointsOf(1)};
    EXPECT_GE(kept[0], 30);
    EXPECT_GE(kept[1], 30);

    seen.status.clear();
    ASSERT_TRUE(plugLoggersimIn());
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 2; },
                          10000));
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(holdsBothCarts());
    EXPECT_EQ(pointsOf(0), kept[0]);
    EXPECT_EQ(pointsOf(1), kept[1]);
    click(window, "startButton");
    EXPECT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_enable"); }, 5000)) << "no new run";
    EXPECT_TRUE(waitUntil(
        [&] { return pointsOf(0) >= 30 && pointsOf(0) != kept[0] && pointsOf(1) >= 30 && pointsOf(1) != kept[1]; },
        15000))
        << "a new run with cart 1 back draws " << pointsOf(0) << " and " << pointsOf(1) << " points";
    click(window, "stopButton");
    awaitRunEnd(window);
}

INSTANTIATE_TEST_SUITE_P(Windows, TwoCartsPulledOut, ::testing::ValuesIn(kTwoCartsPulledOutRuns),
                         [](const ::testing::TestParamInfo<TwoCartsPulledOutRun> &info) {
                             return std::to_string(info.param.id);
                         });

} // namespace
