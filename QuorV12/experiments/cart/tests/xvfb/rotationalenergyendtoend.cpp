// The rotational-energy window 5004 on a virtual X screen with the real
// libraries and the simulated cart (loggersim --model 14) turning a disc and
// then a ring, opened by the registry and used as a pupil uses it: the body
// chosen, Start, the run to the track's end, a stretch selected on the v-t
// chart, values taken. The energy gain in the table matches the work of the
// pull and the body's simulated energy gain. Screenshots go to
// $CART_SCREENSHOTS.

#include "cartsession.h"

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experiment5004.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"

#include <QApplication>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

class RotationalEnergyEndToEnd : public CartSession
{
protected:
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    bool openWindow(const QStringList &arguments)
    {
        buildExperimentCatalogue();
        if (!openCart(arguments) || !moviraExpManagement::getInstance()->enterExperiment(5004))
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<experiment5004 *>(widget))
                window = w;
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        return waitUntil([&] { return liveDisplayRuns(); }, 5000);
    }

    template <typename Part = QWidget>
    Part *part(const QString &name) const
    {
        Part *found = window->findChild<Part *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString &name) { QTest::mouseClick(part<QAbstractButton>(name), Qt::LeftButton); }

    // One run on the page to the track's end, which stops it by itself; the
    // stretch from the third recorded speed to the last but one is selected
    // and taken into column 1. The body's energy gain over the stretch from
    // the recorded speeds (E = share × m v²).
    double runAndTake(bool cylinder, double energyShare)
    {
        const QString suffix = cylinder ? QStringLiteral("1") : QString();
        click("startButton" + suffix);
        const bool stopped = waitUntil(
            [&] { return pictureOf(part<QAbstractButton>("stopButton" + suffix)).endsWith("stop_btn_bg_normal"); },
            5000)
            && waitUntil([&] { return pictureOf(part<QAbstractButton>("stopButton" + suffix)).endsWith("stop_enable"); },
                         10000);
        EXPECT_TRUE(stopped) << "the run did not end at the track's end";
        waitUntil([] { return false; }, 1500);
        auto *vt = part<CustomPlotEx>(cylinder ? "vtPlot2" : "vtPlot1");
        const QSharedPointer<QCPGraphDataContainer> speeds = vt->graph(0)->data();
        EXPECT_GE(speeds->size(), 10) << "recorded speeds";
        if (speeds->size() < 10)
            return 0;
        const QCPGraphData from = *speeds->at(2);
        const QCPGraphData to = *speeds->at(speeds->size() - 2);
        click("selectAreaButton" + suffix);
        vt->xAxis->setRange(from.key - 0.1, to.key + 0.1);
        vt->replot();
        vt->setSelectArea(from.key - 0.01, to.key + 0.01);
        click("acquireButton" + suffix);
        return energyShare * 0.315 * (to.value * to.value - from.value * from.value);
    }
    double number(bool cylinder, int row) const
    {
        const QTableWidgetItem *item =
            part<QTableWidget>(cylinder ? "cylinderTable" : "discTable")->item(row, 1);
        bool ok = false;
        const double value = item ? QLocale().toDouble(item->text(), &ok) : 0;
        EXPECT_TRUE(ok) << "row " << row << ": " << (item ? item->text().toStdString() : "");
        return value;
    }

    QPointer<experiment5004> window;
};

TEST_F(RotationalEnergyEndToEnd, TheEnergyGainOfTheDiscAndOfTheCylinderIsTheWorkOfThePull)
{
    ASSERT_TRUE(openWindow({"--mass", "315", "--run", "flywheel:mass=315", "--run", "flywheel:inner=25,outer=50"}));

    const double discGain = runAndTake(false, 0.25);
    ASSERT_GT(discGain, 0.1);
    const double discEnergy = number(false, 3);
    const double discWork = number(false, 4);
    EXPECT_NEAR(number(false, 2), 0.315, 1e-9);
    EXPECT_NEAR(discEnergy, discWork, 0.02 * discWork);
    EXPECT_NEAR(discEnergy, discGain, 0.02 * discGain);
    EXPECT_NEAR(discWork, discGain, 0.02 * discGain);
    keepShot(window, "cart_5004_disc.png");

    // The radio button answers on its circle and caption, at its left.
    auto *cylinderButton = part<QRadioButton>("cylinderRadioButton");
    QTest::mouseClick(cylinderButton, Qt::LeftButton, {}, QPoint(8, cylinderButton->height() / 2));
    ASSERT_TRUE(cylinderButton->isChecked());
    // The ring of 25 and 50 mm: I = m (r² + R²) / 2, E = m v² (r² + R²) / 4R².
    const double cylinderGain = runAndTake(true, 0.25 * (0.025 * 0.025 + 0.05 * 0.05) / (0.05 * 0.05));
    ASSERT_GT(cylinderGain, 0.1);
    const double cylinderEnergy = number(true, 5);
    const double cylinderWork = number(true, 6);
    EXPECT_NEAR(number(true, 2), 0.025, 1e-9);
    EXPECT_NEAR(number(true, 3), 0.050, 1e-9);
    EXPECT_NEAR(cylinderEnergy, cylinderWork, 0.02 * cylinderWork);
    EXPECT_NEAR(cylinderEnergy, cylinderGain, 0.02 * cylinderGain);
    EXPECT_NEAR(cylinderWork, cylinderGain, 0.02 * cylinderGain);
    keepShot(window, "cart_5004_cylinder.png");
}

} // namespace
