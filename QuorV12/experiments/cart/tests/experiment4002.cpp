// Cart experiment 4002 on the real facade and the manual clock, runs
// scripted by sample index: the stretch a run records and its time bases,
// page one's rows of force against acceleration with their line, page two's
// rows against mass and its reciprocal with their fits, full tables and
// deletes that keep table and plots in step, the page switch, and the
// numbers in a German locale.

#include "support/forcecartfixture.h"

#include "experiments/cart/cartpicture.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {

class Experiment4002 : public ForceCartFixture
{
protected:
    void SetUp() override
    {
        ForceCartFixture::SetUp();
        open(4002);
        prepare();
    }

    // A run on the shown page: from index 1 the cart is past 0.01 m, moving
    // from v0 at a while the string pulls with `force`; `n` samples, the
    // page stopped afterwards. Velocity point i lies at t = 0.05 i.
    void run(double v0, double a, double force, int n = 20, const char *suffix = "")
    {
        click(QByteArray("startButton").append(suffix).constData());
        advance(1000);
        samples(0, 0.005, v0, force); // before the first centimetre: not recorded
        for (int i = 0; i < n; ++i) {
            const double t = i * 0.05;
            samples(i + 1, 0.02 + v0 * t + a * t * t / 2, v0 + a * t, force);
        }
        click(QByteArray("stopButton").append(suffix).constData());
        advance(1000);
    }
    // Selects the stretch from..to of the page's run plot and takes it.
    void take(double from, double to, const char *suffix = "")
    {
        auto *plot = child<CustomPlotEx>(suffix[0] ? "runPlot1" : "runPlot");
        if (!plot->isSelectAreaOpen())
            click(QByteArray("selectButton").append(suffix).constData());
        plot->setSelectArea(from, to);
        click(QByteArray("acquireButton").append(suffix).constData());
    }
    void typeMass(const QString &grams) { child<QLineEdit>("massEdit")->setText(grams); }
    void switchToPageTwo()
    {
        child<QRadioButton>("modeButton2")->click();
        DialogDriver::deliverPosted();
    }
    QTableWidget *forceTable() { return child<QTableWidget>("forceTable"); }
    QTableWidget *massTable() { return child<QTableWidget>("massTable"); }
    // The points a table's used rows plotted, read back from the plot's graph 0.
    static QList<QPointF> sorted(QList<QPointF> points)
    {
        std::sort(points.begin(), points.end(), [](QPointF p, QPointF q) {
            return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
        });
        return points;
    }
    static QList<double> keysOf(const CustomPlotEx *plot)
    {
        QList<double> keys;
        for (const QPointF &p : pointsOf(plot, 0))
            keys << p.x();
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The plotted points that the used rows show in their columns key and value.
    static QList<QPointF> pointsShown(const QTableWidget *table, int keyColumn, int valueColumn)
    {
        QList<QPointF> points;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->data(Qt::UserRole + 1).toBool())
                points << QPointF(QLocale().toDouble(table->item(row, keyColumn)->text()),
                                  QLocale().toDouble(table->item(row, valueColumn)->text()));
        return sorted(points);
    }
};

TEST_F(Experiment4002, ARunRecordsFromTheFirstCentimetreUntilPastTheEndOfTheTrack)
{
    CustomPlotEx *plot = child<CustomPlotEx>("runPlot");
    click("startButton");
    advance(1000);
    takeRequests();
    samples(0, 0.005, 0.05, 0.20); // the cart has not moved 0.01 m yet
    sample("v1", 1, 0.10);          // the velocity of index 1 before its position
    sample("x1", 1, 0.02);
    sample("F1", 1, 0.20);
    samples(2, 0.03, 0.15, 0.21);
    sample("x1", 3, 0.5);
    sample("v1", 3, 0.20);           // the force's index 3 is lost: its time base goes on
    sample("F1", 4, 0.22);
    sample("v1", 4, 0.25);
    EXPECT_EQ(pointsOf(plot, 3), (QList<QPointF>{{0, 0.15}, {0.05, 0.20}, {0.1, 0.25}}));
    EXPECT_EQ(pointsOf(plot, 2), (QList<QPointF>{{0, 0.20}, {0.05, 0.21}, {0.15, 0.22}}));

    // Past 0.95 m the run stops itself: the live display again.
    const qint64 past = clock->now();
    sample("x1", 5, 0.96);
    sample("v1", 5, 0.30);
    advance(1000);
    EXPECT_EQ(requestsSince(past), (QStringList{"0 stop ", "300 frequency  200", "800 start 0"}));
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton")), ":/new/movira/start_normal");
    EXPECT_EQ(pictureOf(child<QToolButton>("selectButton")), ":/new/movira/zoon_normal");
    EXPECT_EQ(plot->graph(3)->dataCount(), 3);

    // The next run: this one grey, the new curves empty.
    click("startButton");
    EXPECT_EQ(pointsOf(plot, 1), (QList<QPointF>{{0, 0.15}, {0.05, 0.20}, {0.1, 0.25}}));
    EXPECT_EQ(plot->graph(0)->dataCount(), 3);
    EXPECT_EQ(plot->graph(2)->dataCount() + plot->graph(3)->dataCount(), 0);
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton")), ":/new/movira/start_enable");
}

TEST_F(Experiment4002, PageOneTakesForceAgainstAccelerationAndFitsItsLine)
{
    CustomPlotEx *fa = child<CustomPlotEx>("faPlot");
    typeMass("500");
    // The Part's row: v from 0.10 at 0.50 m/s² under 0.25 N, over 0.15 s ... 0.85 s.
    run(0.10, 0.50, 0.25);
    take(0.125, 0.875);
    EXPECT_EQ(rowTexts(forceTable(), 0), (QStringList{"0.17", "0.52", "0.25", "0.50", "500.00"}));
    EXPECT_EQ(pointsOf(fa, 0), (QList<QPointF>{{0.5, 0.25}}));
    EXPECT_EQ(pictureOf(child<QToolButton>("acquireButton")), ":/new/movira/SaveToTable_disabled");
    click("acquireButton"); // the selection is closed: nothing more
    EXPECT_EQ(fa->graph(0)->dataCount(), 1);

    // One acceleration: no line; the view puts the fit button before 删除.
    click("faButton");
    QToolButton *fit = child<QToolButton>("oneFitButton");
    EXPECT_TRUE(fit->isVisible());
    click("oneFitButton");
    EXPECT_EQ(fa->graph(1)->dataCount(), 0);
    run(0.10, 0.80, 0.40);
    take(0.125, 0.875);
    click("oneFitButton");
    ASSERT_EQ(fa->graph(1)->dataCount(), 2);
    EXPECT_EQ(child<QLineEdit>("slopeEdit")->text(), "0.50");
    const QCPGraphData far = *fa->graph(1)->data()->constBegin();
    EXPECT_NEAR(far.value, 0.5 * far.key, 1e-6) << "the line through both points";
}

TEST_F(Experiment4002, AFullTableAndDeletesKeepTheRowsAndTheirPointsInStep)
{
    CustomPlotEx *fa = child<CustomPlotEx>("faPlot");
    // Five rows, two at the same acceleration with different forces.
    const double runs[][2] = {{0.2, 0.1}, {0.4, 0.2}, {0.4, 0.25}, {0.6, 0.3}, {0.8, 0.4}};
    // From the third run on, each Start drops the run two back, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    for (const auto &[a, force] : runs) {
        run(0.1, a, force);
        take(0.125, 0.875);
    }
    click("faButton");
    click("oneFitButton");
    ASSERT_EQ(fa->graph(1)->dataCount(), 2);

    // A sixth take replaces row 5 with its point, and the line follows.
    run(0.1, 1.0, 0.45);
    take(0.125, 0.875);
    EXPECT_EQ(rowTexts(forceTable(), 4).mid(2, 2), (QStringList{"0.45", "1.00"}));
    EXPECT_EQ(sorted(pointsOf(fa, 0)), pointsShown(forceTable(), 4, 3));
    EXPECT_EQ(fa->graph(0)->dataCount(), 5);
    const QCPGraphData end = *(fa->graph(1)->data()->constEnd() - 1);
    double b = 0;
    double k = 0;
    QMap<double, double> shown;
    for (const QPointF &p : pointsShown(forceTable(), 4, 3))
        shown.insert(p.x(), p.y());
    linearFit(shown, &b, &k);
    EXPECT_NEAR(end.value, end.key * k + b, 1e-6) << "the line of the rows shown";

    // Deleting row 3 takes its own point (0.40, 0.25), not row 2's (0.40, 0.20).
    forceTable()->setCurrentCell(2, 0);
    click("deleteButton");
    EXPECT_EQ(sorted(pointsOf(fa, 0)), pointsShown(forceTable(), 4, 3));
    EXPECT_TRUE(pointsOf(fa, 0).contains(QPointF(0.4, 0.2)));
    EXPECT_FALSE(pointsOf(fa, 0).contains(QPointF(0.4, 0.25)));
    EXPECT_EQ(rowTexts(forceTable(), 2), (QStringList{"", "", "", "", ""}));
    // A free row deletes nothing; the next take fills it.
    click("deleteButton");
    EXPECT_EQ(fa->graph(0)->dataCount(), 4);
    run(0.1, 0.5, 0.26);
    take(0.125, 0.875);
    EXPECT_EQ(rowTexts(forceTable(), 2).mid(2, 2), (QStringList{"0.26", "0.50"}));
    EXPECT_EQ(sorted(pointsOf(fa, 0)), pointsShown(forceTable(), 4, 3));
}

TEST_F(Experiment4002, ASelectionSpanningNoTimeTakesNothing)
{
    run(0.1, 0.5, 0.25);
    take(0.09, 0.11); // one velocity point
    take(0.3, 0.3);
    EXPECT_FALSE(forceTable()->item(0, 0)->data(Qt::UserRole + 1).toBool());
    EXPECT_EQ(child<CustomPlotEx>("faPlot")->graph(0)->dataCount(), 0);
}

TEST_F(Experiment4002, PageTwoNeedsAMassAndFitsAccelerationAgainstMassAndItsReciprocal)
{
    switchToPageTwo();
    CustomPlotEx *am = child<CustomPlotEx>("amPlot");
    CustomPlotEx *a1m = child<CustomPlotEx>("a1mPlot");
    run(0.1, 0.5, 0.14, 20, "1");
    for (const QString &mass : {QString(), QStringLiteral("0"), QStringLiteral("99999999999")}) {
        SCOPED_TRACE(mass.toStdString());
        typeMass(mass);
        DialogDriver driver;
        driver.press("cartMassMissingBox", "OK");
        take(0.125, 0.875, "1");
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(am->graph(0)->dataCount() + a1m->graph(0)->dataCount(), 0);
    }
    typeMass("280");
    take(0.125, 0.875, "1");
    EXPECT_EQ(rowTexts(massTable(), 0), (QStringList{"0.17", "0.52", "0.14", "0.50", "280.00", "0.0036"}));
    EXPECT_EQ(pointsOf(a1m, 0), (QList<QPointF>{{0.0036, 0.5}}));

    // a = F / m: two masses give a line against 1/m, a curve against m needs three.
    typeMass("400");
    run(0.1, 0.35, 0.14, 20, "1");
    take(0.125, 0.875, "1");
    click("amButton");
    EXPECT_TRUE(child<QToolButton>("countdownFitButton")->isVisible());
    click("countdownFitButton");
    EXPECT_EQ(am->graph(1)->dataCount(), 0);
    click("a1mButton");
    EXPECT_FALSE(child<QToolButton>("countdownFitButton")->isVisible());
    click("oneFitButton1");
    EXPECT_EQ(a1m->graph(1)->dataCount(), 2);
    typeMass("700");
    click("ftvtButton2");
    // This Start, and those after it, drop the run two back, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    run(0.1, 0.2, 0.14, 20, "1");
    take(0.125, 0.875, "1");
    click("amButton");
    click("countdownFitButton");
    ASSERT_GT(am->graph(1)->dataCount(), 10);
    for (const QCPGraphData &d : *am->graph(1)->data())
        ASSERT_NEAR(d.value, 140 / d.key, 0.01) << "the curve a = F/m, m in g, at " << d.key;
    EXPECT_NEAR(am->graph(1)->data()->constBegin()->key, 280 * 0.8, 1e-9);

    // Full: a sixth row replaces the fifth with both its points; a delete takes both.
    for (const char *mass : {"500", "600", "800"}) {
        typeMass(mass);
        click("ftvtButton2");
        run(0.1, 140.0 / QByteArray(mass).toInt(), 0.14, 20, "1");
        take(0.125, 0.875, "1");
    }
    EXPECT_EQ(massTable()->item(4, 5)->text(), "800.00");
    EXPECT_EQ(keysOf(am), (QList<double>{280, 400, 500, 700, 800}));
    EXPECT_EQ(keysOf(a1m), (QList<double>{0.0013, 0.0014, 0.002, 0.0025, 0.0036}));
    massTable()->setCurrentCell(0, 0);
    click("deleteButton1");
    EXPECT_EQ(keysOf(am), (QList<double>{400, 500, 700, 800}));
    EXPECT_EQ(keysOf(a1m), (QList<double>{0.0013, 0.0014, 0.002, 0.0025}));
    click("deleteButton1"); // a free row
    EXPECT_EQ(am->graph(0)->dataCount() + a1m->graph(0)->dataCount(), 8);
}

TEST_F(Experiment4002, SwitchingPagesStopsTheRunningOne)
{
    click("startButton");
    advance(1000);
    takeRequests();
    const qint64 switched = clock->now();
    switchToPageTwo();
    advance(1000);
    EXPECT_EQ(requestsSince(switched), (QStringList{"0 stop ", "300 frequency  200", "800 start 0"}));
    EXPECT_EQ(pictureOf(child<QToolButton>("startButton")), ":/new/movira/start_normal");
    EXPECT_TRUE(child<QToolButton>("startButton1")->isVisible());
    EXPECT_FALSE(child<QToolButton>("startButton")->isVisible());
    EXPECT_TRUE(massTable()->isVisible());
}

TEST_F(Experiment4002, NumbersInAGermanLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    typeMass("280");
    run(0.1, 0.5, 0.25);
    take(0.125, 0.875);
    switchToPageTwo();
    run(0.1, 0.5, 0.14, 20, "1");
    take(0.125, 0.875, "1");
    sample("F1", 30, -1.234);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(rowTexts(forceTable(), 0), (QStringList{"0,17", "0,52", "0,25", "0,50", "280,00"}));
    EXPECT_EQ(massTable()->item(0, 6)->text(), "0,0036");
    EXPECT_EQ(child<QLineEdit>("forceEdit")->text(), "-1,23");
}

} // namespace
