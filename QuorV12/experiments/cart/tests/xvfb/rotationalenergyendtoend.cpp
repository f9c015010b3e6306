// The rotational-energy windows 5003 and 5004 on a virtual X screen with the
// real libraries and the simulated cart (loggersim --model 14) turning discs
// and a ring, opened by the registry and used as a pupil uses them. 5004:
// the body chosen, Start, the run to the track's end, a stretch selected on
// the v-t chart, values taken; the energy gain in the table matches the work
// of the pull and the body's simulated energy gain. 5003: discs of three
// masses pulled up to a set speed, and two discs of one material at one
// angular speed; the work in the tables matches their simulated energy gain.
// Screenshots go to $CART_SCREENSHOTS.

#include "cartsession.h"

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experiment5003.h"
#include "experiments/cart/experiment5004.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"

#include <QApplication>
#include <QLineEdit>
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

    bool openWindow(int id, const QStringList &arguments)
    {
        buildExperimentCatalogue();
        if (!openCart(arguments) || !moviraExpManagement::getInstance()->enterExperiment(id))
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<experimentWidget *>(widget))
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
    // A radio button answers on its circle and caption, at its left.
    void choose(const QString &name)
    {
        auto *button = part<QRadioButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        EXPECT_TRUE(button->isChecked()) << name.toStdString();
    }
    void type(const QString &field, const QString &text)
    {
        auto *edit = part<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Start, and the run ended by itself.
    bool runToItsEnd(const QString &suffix)
    {
        click("startButton" + suffix);
        const auto stopIcon = [&] { return pictureOf(part<QAbstractButton>("stopButton" + suffix)); };
        const bool ended = waitUntil([&] { return stopIcon().endsWith("stop_btn_bg_normal"); }, 5000)
                           && waitUntil([&] { return stopIcon().endsWith("stop_enable"); }, 10000)
                           && liveDisplayShown(window);
        return ended;
    }
    // The disc's simulated energy gain over the run's recorded speeds, the
    // first one to the one that ended the run (E = m v² / 4).
    double discGainOf(const QString &speedPlot, double kilograms) const
    {
        const QSharedPointer<QCPGraphDataContainer> speeds = part<CustomPlotEx>(speedPlot)->graph(0)->data();
        if (speeds->size() < 5) {
            ADD_FAILURE() << "recorded speeds: " << speeds->size();
            return 0;
        }
        const double first = speeds->at(0)->value;
        const double last = (speeds->constEnd() - 1)->value;
        return 0.25 * kilograms * (last * last - first * first);
    }
    double cellOf(const QString &table, int row, int column) const
    {
        const QTableWidgetItem *item = part<QTableWidget>(table)->item(row, column);
        bool ok = false;
        const double value = item ? QLocale().toDouble(item->text(), &ok) : 0;
        EXPECT_TRUE(ok) << table.toStdString() << " " << row << "," << column << ": "
                        << (item ? item->text().toStdString() : "");
        return value;
    }

    // One run on the page to the track's end, which stops it by itself; the
    // stretch from the third recorded speed to the last but one is selected
    // and taken into column 1. The body's energy gain over the stretch from
    // the recorded speeds (E = share × m v²).
    double runAndTake(bool cylinder, double energyShare)
    {
        const QString suffix = cylinder ? QStringLiteral("1") : QString();
        EXPECT_TRUE(runToItsEnd(suffix)) << "the run did not end at the track's end";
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

    QPointer<experimentWidget> window;
};

TEST_F(RotationalEnergyEndToEnd, TheEnergyGainOfTheDiscAndOfTheCylinderIsTheWorkOfThePull)
{
    ASSERT_TRUE(openWindow(5004, {"--mass", "315", "--run", "flywheel:mass=315", "--run", "flywheel:inner=25,outer=50"}));

    const double discGain = runAndTake(false, 0.25);
    ASSERT_GT(discGain, 0.1);
    const double discEnergy = number(false, 3);
    const double discWork = number(false, 4);
    EXPECT_NEAR(number(false, 2), 0.315, 1e-9);
    EXPECT_NEAR(discEnergy, discWork, 0.02 * discWork);
    EXPECT_NEAR(discEnergy, discGain, 0.02 * discGain);
    EXPECT_NEAR(discWork, discGain, 0.02 * discGain);
    keepShot(window, "cart_5004_disc.png");

    choose("cylinderRadioButton");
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

TEST_F(RotationalEnergyEndToEnd, TheWorkUpToTheSetSpeedIsTheEnergyOfDiscsOfThreeMassesAndOfTwoRadii)
{
    // Discs of 1000, 1300 and 1600 g up to 1 m/s; then discs of one material
    // of 50 and 40 mm (1600 g and 1600 × 0.4² / 0.5² g) at one angular speed.
    const double masses[] = {1000, 1300, 1600};
    ASSERT_TRUE(openWindow(5003, {"--run", "flywheel:mass=1000", "--run", "flywheel:mass=1300", "--run",
                                  "flywheel:mass=1600", "--run", "flywheel:mass=1600", "--run", "flywheel:mass=1024"}));
    QList<QPointF> model;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        part<QTableWidget>("massTable")->setCurrentCell(row, 1);
        type("massEdit", QString::number(masses[row]));
        type("initSpeedEdit", "1");
        ASSERT_TRUE(runToItsEnd(QString()));
        const double gain = discGainOf("vtPlot", masses[row] / 1000);
        EXPECT_NEAR(cellOf("massTable", row, 3), gain, 0.02 * gain);
        model << QPointF(masses[row], gain);
    }
    click("wmButton");
    click("fitButton");
    const QSharedPointer<QCPGraphDataContainer> line = part<CustomPlotEx>("wmPlot")->graph(1)->data();
    ASSERT_EQ(line->size(), 2);
    const double slope = ((line->constEnd() - 1)->value - line->at(0)->value) / ((line->constEnd() - 1)->key - line->at(0)->key);
    double b = 0;
    double k = 0;
    linearFit(model, &b, &k);
    EXPECT_NEAR(slope, k, 0.02 * k);
    keepShot(window, "cart_5003_mass.png");

    choose("radiusRadioButton");
    type("radiusEdit2", "50");
    type("initSpeedEdit2", "1");
    ASSERT_TRUE(runToItsEnd("2"));
    const double firstGain = discGainOf("vtPlot2", 1.6);
    EXPECT_NEAR(cellOf("radiusTable", 0, 4), firstGain, 0.02 * firstGain);
    EXPECT_NEAR(cellOf("radiusTable", 1, 3), 20, 1e-9) << "ω of the first body carried to the second";
    part<QTableWidget>("radiusTable")->setCurrentCell(1, 0);
    type("radiusEdit2", "40");
    EXPECT_EQ(part<QLineEdit>("initSpeedEdit2")->text(), "0.8");
    ASSERT_TRUE(runToItsEnd("2"));
    const double secondGain = discGainOf("vtPlot2", 1.024);
    EXPECT_NEAR(cellOf("radiusTable", 1, 4), secondGain, 0.02 * secondGain);
    EXPECT_NEAR(cellOf("radiusTable", 1, 3), 20, 1e-9);
    click("wrButton4");
    keepShot(window, "cart_5003_radius.png");
}

} // namespace
