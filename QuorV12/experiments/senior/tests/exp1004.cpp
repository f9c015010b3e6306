// Newton's second law 1004 on the facade's recording boundary: collection
// from 500 ms after the window opens, the values a run takes from the edits,
// the gates' order, one row a run into the sub-experiment shown, the last
// row overwritten, the fits with points that share an x, the balancing
// pop-up, state a new run must not inherit, and what the window's end sends.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp1004.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {

class SecondLaw : public SeniorWindowFixture<Exp1004>
{
protected:
    // Photogates "A" (virtual channel 1) and "B" (2), the first two of the map.
    void connectGates() { reportSensors({{1, sensorOf(97, 1, "A")}, {2, sensorOf(150, 2, "B")}}); }
    // The flag passes gate A, blocking it from `a` to `a` + `aBlocked` ms, then gate B likewise.
    void pass(double a, double aBlocked, double b, double bBlocked)
    {
        reportData(gateEdges("A", {{a, true}, {a + aBlocked, false}}, 1));
        reportData(gateEdges("B", {{b, true}, {b + bBlocked, false}}, 2));
    }
    // A run giving a = (v2 - v1) / (t2 - t1) with the default 1.5 cm flag.
    void runWith(double acceleration)
    {
        click(window->startToolButton());
        // v1 = 0.3 m/s (50 ms), v2 = v1 + a × 1 s, clearing 1 s apart.
        const double v2 = 0.3 + acceleration;
        const double blocked = 15.0 / v2;
        pass(1000, 50, 2050 - blocked, blocked);
    }
    QString cell(QTableWidget *table, int row, int column) const { return table->item(row, column)->text(); }
};

TEST_F(SecondLaw, TheLoggersCollectFromHalfASecondAfterOpeningUntilTheEnd)
{
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 start 0"}));
    connectGates();
    runWith(0.2);
    EXPECT_TRUE(takeRequests().isEmpty()) << "a run sends nothing";
    window.reset();
    EXPECT_EQ(takeRequests(), (QStringList{"1000 frequency  200", "1000 start 0"}));
}

TEST_F(SecondLaw, TheEditsGiveTheRunsValues)
{
    connectGates();
    struct Case
    {
        const char *width, *cart, *bucket;
        double gateWidth, carMass, bucketMass;
    };
    const Case cases[] = {
        {"", "", "", 0.015, 0.23, 0.0075},
        {"2", "", "", 0.02, 0.23, 0.0075},
        {"", "0.5", "0.01", 0.02, 0.5, 0.01},    // an empty edit keeps the value before
        {"1.5", "0.25", "0.005", 0.015, 0.25, 0.005},
        {"", "2.5e-1", "", 0.015, 0.25, 0.005},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.width, c.cart, c.bucket).toStdString());
        window->widthInput()->setText(QLatin1String(c.width));
        window->carMassInput()->setText(QLatin1String(c.cart));
        window->bucketMassInput()->setText(QLatin1String(c.bucket));
        click(window->startToolButton());
        EXPECT_TRUE(window->armed());
        EXPECT_DOUBLE_EQ(window->flagWidth(), c.gateWidth);
        EXPECT_DOUBLE_EQ(window->cartMass(), c.carMass);
        EXPECT_DOUBLE_EQ(window->bucket(), c.bucketMass);
        click(window->stopToolButton());
    }
    // A width or mass that is no number above 0 is refused as typed, and
    // the run does not start.
    for (const char *typed : {"0", "-1", "0,5", "x"}) {
        SCOPED_TRACE(typed);
        window->carMassInput()->setText(QLatin1String(typed));
        const QString shown = DialogDriver::messageOf([&] { click(window->startToolButton()); },
                                                      QStringLiteral("typedNumberRefusal"));
        EXPECT_TRUE(shown.contains(QStringLiteral("“%1”").arg(QLatin1String(typed)))) << shown.toStdString();
        EXPECT_FALSE(window->armed());
        EXPECT_DOUBLE_EQ(window->cartMass(), 0.25);
    }
}

TEST_F(SecondLaw, GatesAreTakenInChannelOrderUnlessTheFirstIsOnVirtualChannelZero)
{
    EXPECT_FALSE(window->startToolButton()->isEnabled());
    reportSensors({{1, sensorOf(97, 1, "A")}});
    EXPECT_FALSE(window->startToolButton()->isEnabled()) << "one gate";
    connectGates();
    EXPECT_EQ(window->gate(0)->varName, "A");
    EXPECT_EQ(window->gate(1)->varName, "B");
    EXPECT_TRUE(window->startToolButton()->isEnabled());
    EXPECT_TRUE(window->balanceToolButton()->isEnabled());
    RealSensorInfo zero = sensorOf(97, 0, "Z");
    reportSensors({{0, zero}, {2, sensorOf(97, 2, "B")}, {3, sensorOf(97, 3, "C")}});
    EXPECT_EQ(window->gate(0)->varName, "B");
    EXPECT_EQ(window->gate(1)->varName, "Z");

    // A report that keeps both gates leaves the buttons of a run alone.
    click(window->startToolButton());
    connectGates();
    EXPECT_TRUE(window->stopToolButton()->isEnabled());
    EXPECT_FALSE(window->startToolButton()->isEnabled());
    // Losing one stops it.
    reportSensors({{1, sensorOf(97, 1, "A")}});
    EXPECT_FALSE(window->armed());
    for (QToolButton *button : {window->balanceToolButton(), window->startToolButton(), window->stopToolButton()})
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(SecondLaw, ARunWritesOneRowAndTheLastRowIsOverwritten)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectGates();
    runWith(0.2);
    QTableWidget *mass = window->massResults();
    EXPECT_EQ(cell(mass, 0, 0), QStringLiteral("0.2000"));
    EXPECT_EQ(cell(mass, 0, 1), QStringLiteral("0.2300"));
    EXPECT_EQ(cell(mass, 0, 2), QStringLiteral("4.3478"));
    EXPECT_FALSE(window->armed()) << "a run ends with its acceleration";
    EXPECT_TRUE(window->startToolButton()->isEnabled());
    EXPECT_TRUE(window->clearToolButton()->isEnabled());
    EXPECT_EQ(mass->currentRow(), 1);
    pass(3000, 50, 4000, 30);
    EXPECT_TRUE(cell(mass, 1, 0).isEmpty()) << "the next row needs another Start";
    EXPECT_EQ(window->massPlot()->graph(0)->dataCount(), 1);
    EXPECT_DOUBLE_EQ(window->massPlot()->graph(0)->data()->constBegin()->key, 0.23);
    EXPECT_DOUBLE_EQ(window->inverseMassPlot()->graph(0)->data()->constBegin()->key, 1 / 0.23);

    for (int run = 1; run < 10; ++run)
        runWith(0.1 * run);
    EXPECT_EQ(cell(mass, 9, 0), QStringLiteral("0.9000"));
    EXPECT_EQ(mass->currentRow(), 9);
    runWith(1.5);
    EXPECT_EQ(cell(mass, 9, 0), QStringLiteral("1.5000"));
    EXPECT_EQ(cell(mass, 8, 0), QStringLiteral("0.8000"));
    EXPECT_EQ(window->massPlot()->graph(0)->dataCount(), 10);
    // The axes widened to one beyond the points.
    EXPECT_NEAR(window->massPlot()->yAxis->range().upper, 2.5, 1e-9);
    EXPECT_NEAR(window->inverseMassPlot()->xAxis->range().upper, 1 / 0.23 + 1, 1e-9);

    // A row chosen by hand is written next; after Clear, the first again.
    mass->setCurrentCell(4, 0);
    runWith(0.05);
    EXPECT_EQ(cell(mass, 4, 0), QStringLiteral("0.0500"));
    click(window->clearToolButton());
    EXPECT_TRUE(cell(mass, 9, 0).isEmpty());
    EXPECT_EQ(window->massPlot()->graph(0)->dataCount(), 0);
    EXPECT_DOUBLE_EQ(window->massPlot()->yAxis->range().upper, 1.45);
    runWith(0.3);
    EXPECT_EQ(cell(mass, 0, 0), QStringLiteral("0.3000"));

    // The force sub-experiment shown when the second speed arrives takes the row.
    click(window->startToolButton());
    reportData(gateEdges("A", {{1000, true}, {1050, false}}, 1));
    window->experimentChooser()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    reportData(gateEdges("B", {{2000, true}, {2030, false}}, 2));
    QTableWidget *force = window->forceResults();
    EXPECT_EQ(cell(force, 0, 0), QStringLiteral("0.2041")); // (0.5 - 0.3) / 0.98 s
    EXPECT_EQ(cell(force, 0, 1), QStringLiteral("0.0735"));
    EXPECT_TRUE(cell(mass, 1, 0).isEmpty());
    EXPECT_EQ(window->forcePlot()->graph(0)->dataCount(), 1);
}

TEST_F(SecondLaw, FitsCountRowsThatShareAMassOrAForce)
{
    connectGates();
    runWith(0.2);
    // Line fit on a-1/M, reciprocal on a-M; the buttons follow the plot shown.
    click(window->inverseMassTab());
    EXPECT_TRUE(window->lineFitToolButton()->isEnabled());
    EXPECT_FALSE(window->reciprocalFitToolButton()->isEnabled());
    click(window->lineFitToolButton());
    EXPECT_EQ(window->inverseMassPlot()->graph(1)->dataCount(), 0) << "one point";
    runWith(0.3);
    click(window->lineFitToolButton());
    EXPECT_EQ(window->inverseMassPlot()->graph(1)->dataCount(), 0) << "two points at one mass make no line";
    click(window->massTab());
    EXPECT_TRUE(window->reciprocalFitToolButton()->isEnabled());
    click(window->reciprocalFitToolButton());
    EXPECT_EQ(window->massPlot()->graph(1)->dataCount(), 0) << "two points";

    window->carMassInput()->setText(QStringLiteral("0.5"));
    runWith(0.1);
    click(window->reciprocalFitToolButton());
    // a = k / M + b through (0.23, 0.2), (0.23, 0.3), (0.5, 0.1): both
    // points at 0.23 count, as their mean 0.25.
    const double k = (0.25 - 0.1) / (1 / 0.23 - 1 / 0.5);
    const double b = 0.1 - k / 0.5;
    const QSharedPointer<QCPGraphDataContainer> curve = window->massPlot()->graph(1)->data();
    ASSERT_EQ(curve->size(), window->massPlot()->width() - 1);
    for (auto it = curve->constBegin(); it != curve->constEnd(); ++it)
        ASSERT_NEAR(it->value, k / it->key + b, 1e-3) << it->key;
    EXPECT_NEAR((curve->constEnd() - 1)->key, (0.5 + 10 * 0.27) * (curve->size()) / (curve->size() + 1), 1e-9);
    // Each new row redraws the curve shown.
    runWith(0.12);
    EXPECT_EQ(window->massPlot()->graph(1)->dataCount(), curve->size());
    EXPECT_EQ(window->inverseMassPlot()->graph(1)->dataCount(), 0);

    // a-F: the line through two rows at one force and a third.
    window->experimentChooser()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(window->lineFitToolButton()->isEnabled());
    EXPECT_FALSE(window->reciprocalFitToolButton()->isEnabled());
    runWith(0.2);
    runWith(0.4);
    window->bucketMassInput()->setText(QStringLiteral("0.015"));
    runWith(0.6);
    click(window->lineFitToolButton());
    const QSharedPointer<QCPGraphDataContainer> line = window->forcePlot()->graph(1)->data();
    ASSERT_EQ(line->size(), 2);
    const double f1 = 0.0075 * 9.8, f2 = 0.015 * 9.8;
    const double slope = (0.6 - 0.3) / (f2 - f1);
    const double span = f2 - f1;
    EXPECT_NEAR(line->constBegin()->key, -span, 1e-12);
    EXPECT_NEAR(line->constBegin()->value, 0.3 + slope * (-span - f1), 1e-3);
    EXPECT_NEAR((line->constEnd() - 1)->key, f2 + 10 * span, 1e-12);
}

TEST_F(SecondLaw, TheBalancingWindowShowsBothGatesWhileNoRunIsArmed)
{
    connectGates();
    for (const auto &[height, size] : {std::pair{767, QSize(621, 360)}, {1536, QSize(1242, 720)}, {3000, QSize(1242, 720)}}) {
        SCOPED_TRACE(height);
        window->resize(1024, height);
        click(window->balanceToolButton());
        EXPECT_EQ(window->balancing()->size(), size);
        EXPECT_TRUE(window->balancing()->isVisible());
        EXPECT_TRUE(window->balancing()->isModal());
    }
    reportData(gateEdges("A", {{100, true}, {112.5, false}}, 1));
    reportData(gateEdges("B", {{900, true}, {912.3, false}}, 2));
    EXPECT_EQ(window->balancing()->gateLabel(0)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(window->balancing()->gateLabel(1)->text(), QStringLiteral("12.3"));
    click(window->balancing()->doneButton());
    EXPECT_FALSE(window->balancing()->isVisible());
    // Hidden, or during a run, it shows nothing new; the values stay.
    reportData(gateEdges("A", {{2000, true}, {2020, false}}, 1));
    click(window->balanceToolButton());
    EXPECT_EQ(window->balancing()->gateLabel(0)->text(), QStringLiteral("12.5"));
    click(window->startToolButton());
    reportData(gateEdges("A", {{3000, true}, {3030, false}}, 1));
    EXPECT_EQ(window->balancing()->gateLabel(0)->text(), QStringLiteral("12.5"));
}

TEST_F(SecondLaw, ARunInheritsNothingOfTheRunBefore)
{
    connectGates();
    // A run stopped by hand after gate A: its speed does not meet the next
    // run's gate B.
    click(window->startToolButton());
    reportData(gateEdges("A", {{1000, true}, {1050, false}}, 1));
    click(window->stopToolButton());
    click(window->startToolButton());
    reportData(gateEdges("B", {{2000, true}, {2030, false}}, 2));
    EXPECT_TRUE(cell(window->massResults(), 0, 0).isEmpty());
    EXPECT_TRUE(window->armed());
    // Armed with the flag in gate A: its clearing edge alone gives no speed,
    // nor one at the time of its blocking edge.
    click(window->stopToolButton());
    click(window->startToolButton());
    reportData(gateEdges("A", {{5000, false}, {6000, true}, {6000, false}}, 1));
    reportData(gateEdges("B", {{7000, true}, {7030, false}}, 2));
    EXPECT_TRUE(cell(window->massResults(), 0, 0).isEmpty());
    // Its next pass does.
    reportData(gateEdges("A", {{8000, true}, {8050, false}}, 1));
    EXPECT_EQ(cell(window->massResults(), 0, 0), QStringLiteral("0.1961")); // (0.5 - 0.3) / 1.02 s
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 3; ++column) {
            const QString text = cell(window->massResults(), row, column);
            EXPECT_FALSE(text.contains(QStringLiteral("inf")) || text.contains(QStringLiteral("nan"))) << text.toStdString();
        }
}

} // namespace
