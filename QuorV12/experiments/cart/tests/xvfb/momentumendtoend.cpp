// Experiment 4005 on a virtual X screen with the real libraries and two
// simulated carts (loggersim --model 14, one process each, collision:…):
// opened by the registry, the window takes the first cart's logger as cart 1
// and the second's as cart 2, records their collision, and the speeds,
// momenta and kinetic energies it computes from the selected stretch follow
// the simulated collision. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/experiment4005.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"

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

    // Cart 1's logger alone until the window, opened by the registry, has
    // taken it; then cart 2's. Both are prepared once both displacement
    // sensors are known.
    bool openWithTwoCarts(const QString &run1, const QString &run2)
    {
        secondCommandLog = folder.filePath("commands2.log");
        if (!startSecondLoggersim({"--model", "14", "--command-log", secondCommandLog, "--run", run2}))
            return false;
        if (!openCart({"--run", run1}))
            return false;
        const std::string cart1 = deviceMac;
        buildExperimentCatalogue();
        if (!moviraExpManagement::getInstance()->enterExperiment(4005))
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *w = dynamic_cast<experiment4005 *>(widget))
                window = w;
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        waitUntil([] { return false; }, 1000); // the window's refresh took cart 1
        if (!nameSerialPorts({devicePath, secondDevicePath}))
            return false;
        std::string cart2;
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
        if (!waitUntil([&] { return facade->getCurrentAllvarNameInfo().size() >= 6; }, 5000)) {
            ADD_FAILURE() << "the second cart's variables did not arrive";
            return false;
        }
        waitUntil([] { return false; }, 3000); // zeroing, parameters and the live display
        return true;
    }

    void click(const char *button)
    {
        auto *b = window->findChild<QToolButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void type(const char *field, const QString &text)
    {
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    CustomPlotEx *vtPlot() const { return window->findChild<CustomPlotEx *>("vtPlot"); }
    double number(int row, int column) const
    {
        const QTableWidgetItem *item = window->findChild<QTableWidget *>("resultTable")->item(row, column);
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

    QPointer<experiment4005> window;
    QString secondCommandLog;
};

TEST_F(MomentumEndToEnd, ACollisionOf250gOn500gKeepsTheTotalMomentum)
{
    ASSERT_TRUE(openWithTwoCarts("collision:cart=1,mass1=250,mass2=500", "collision:cart=2,mass1=250,mass2=500"));
    EXPECT_EQ(window->findChild<QToolButton *>("cart1Button")->icon().isNull(), false);
    // Both carts were zeroed.
    EXPECT_FALSE(commands().filter(QRegularExpression("^D1 ")).isEmpty());
    EXPECT_FALSE(secondCommands().filter(QRegularExpression("^D1 ")).isEmpty());

    click("startButton");
    // 2.5 s of the run: the collision comes at 1 s.
    ASSERT_TRUE(waitUntil([&] { return vtPlot()->graph(0)->dataCount() >= 50 && vtPlot()->graph(1)->dataCount() >= 50; },
                          15000))
        << vtPlot()->graph(0)->dataCount() << " " << vtPlot()->graph(1)->dataCount();
    click("stopButton");
    waitUntil([] { return false; }, 1000);
    // Each cart was started at the rate code of 50 ms.
    EXPECT_TRUE(commands().contains("A8 03 05"));
    EXPECT_TRUE(secondCommands().contains("A8 03 05"));

    click("selectButton");
    CustomPlotEx *plot = vtPlot();
    plot->xAxis->setRange(0.4, 1.6);
    plot->replot();
    plot->setSelectArea(0.5, 1.5);
    click("acquireButton");
    type("mass1Edit", "250");
    type("mass2Edit", "500");
    click("calculateButton");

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

} // namespace
