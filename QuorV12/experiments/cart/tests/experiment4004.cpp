// Cart experiment 4004 on the real facade and the manual clock, runs
// scripted by sample index: the previous run kept grey beneath the new one,
// the record table's columns filled, overwritten and deleted, the kinetic
// energies and the work computed from the mass typed in, and the numbers in
// a German locale.

#include "support/forcecartfixture.h"

#include "charts/customplotex.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class Experiment4004 : public ForceCartFixture
{
protected:
    void SetUp() override
    {
        ForceCartFixture::SetUp();
        open(4004);
        prepare();
    }

    struct point
    {
        double x;
        double v;
        double f;
    };
    // A run of the scripted samples from index 1 on (the cart past 0.01 m), stopped afterwards.
    void run(const std::vector<point> &points)
    {
        click("startButton");
        advance(1000);
        samples(0, 0.005, points.front().v, points.front().f); // not yet recorded
        for (size_t i = 0; i < points.size(); ++i)
            samples(int64_t(i) + 1, points[i].x, points[i].v, points[i].f);
        click("stopButton");
        advance(1000);
    }
    // The cart from v0 at a under a constant force, 20 samples 0.05 s apart.
    void uniformRun(double v0, double a, double force)
    {
        std::vector<point> points;
        for (int i = 0; i < 20; ++i) {
            const double t = i * 0.05;
            points.push_back({0.02 + v0 * t + a * t * t / 2, v0 + a * t, force});
        }
        run(points);
    }
    void take(double from, double to)
    {
        auto *plot = child<CustomPlotEx>("plot");
        if (!plot->isSelectAreaOpen())
            click("selectButton");
        plot->setSelectArea(from, to);
        click("acquireButton");
    }
    void calculate(const QString &grams)
    {
        child<QLineEdit>("massEdit")->setText(grams);
        click("calculateButton");
    }
    QTableWidget *table() { return child<QTableWidget>("recordTable"); }
    // Rows 0 to 7 of a data column.
    QStringList column(int c) { return columnTexts(table(), c); }
};

TEST_F(Experiment4004, TheEnergiesAndTheWorkOfEachFilledColumn)
{
    // From 0.20 to 0.60 m/s under 0.30 N, 0.32 m: 280 g gains 0.0448 J.
    uniformRun(0.20, 0.50, 0.30);
    take(-0.01, 0.81);
    // Forces 1, 2, 3 N at 0.10, 0.15, 0.25 m: W = 2 × 0.05 + 3 × 0.10.
    run({{0.10, 0.4567, 1}, {0.15, 0.5, 2}, {0.25, 0.6, 3}});
    take(-0.01, 0.11);
    calculate("280");
    EXPECT_EQ(column(1), (QStringList{"0.20", "0.60", "0.30", "0.32", "0.005", "0.050", "0.044", "0.096"}));
    // The speed enters as shown: 0.45, not 0.4567.
    EXPECT_EQ(column(2), (QStringList{"0.45", "0.60", "2.00", "0.15", "0.028", "0.050", "0.022", "0.400"}));
    EXPECT_EQ(column(3), QStringList(8, QString())) << "a free column stays untouched";

    // 0 g: no energies; the work stays.
    calculate("0");
    EXPECT_EQ(column(1).mid(4), (QStringList{"0.000", "0.000", "0.000", "0.096"}));

    // No mass: the pupil is told and nothing is computed.
    DialogDriver driver;
    driver.press("cartMassMissingBox", "OK");
    calculate(QString());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(column(1)[4], "0.000");
}

TEST_F(Experiment4004, TakesFillTheFreeColumnsThenOverwriteTheLastAndADeleteFreesOne)
{
    uniformRun(0.10, 0.50, 0.30);
    for (double to : {0.21, 0.41, 0.61, 0.81})
        take(-0.01, to);
    EXPECT_EQ(table()->item(1, 1)->text(), "0.20");
    EXPECT_EQ(table()->item(1, 2)->text(), "0.30");
    EXPECT_EQ(table()->item(1, 3)->text(), "0.50") << "the fourth take overwrites column 3";

    // Pressing the label column's header keeps column 2 current; the delete empties it.
    table()->setCurrentCell(0, 2);
    emit table()->cellPressed(0, 2);
    table()->setCurrentCell(0, 0);
    emit table()->horizontalHeader()->sectionPressed(0);
    EXPECT_EQ(table()->currentColumn(), 2);
    calculate("500");
    click("deleteButton");
    EXPECT_EQ(column(2), QStringList(8, QString()));
    EXPECT_FALSE(table()->item(0, 2)->data(Qt::UserRole + 2).isValid());
    take(-0.01, 0.11);
    EXPECT_EQ(table()->item(1, 2)->text(), "0.15");
    calculate("500");
    EXPECT_EQ(column(2).mid(4, 3), (QStringList{"0.002", "0.005", "0.003"}));

    // An empty selection takes nothing.
    take(5, 6);
    EXPECT_EQ(table()->item(1, 3)->text(), "0.50");
}

TEST_F(Experiment4004, TheNextRunDrawsThePreviousOneGreyBeneathIt)
{
    CustomPlotEx *plot = child<CustomPlotEx>("plot");
    uniformRun(0.10, 0.50, 0.30);
    const QList<QPointF> firstSpeeds = pointsOf(plot, 1);
    ASSERT_EQ(firstSpeeds.size(), 20);
    uniformRun(0.20, 0.30, 0.25);
    for (int graph = 0; graph < 3; ++graph) {
        SCOPED_TRACE(graph);
        QCPGraph *current = plot->graph(graph);
        QCPGraph *grey = plot->graph(graph + 3);
        EXPECT_EQ(current->dataCount(), 20);
        EXPECT_EQ(grey->dataCount(), 20);
        EXPECT_EQ(grey->pen().color(), QColor(169, 169, 169));
        // Drawn in the order of its layer's children: grey first.
        const QList<QCPLayerable *> order = current->layer()->children();
        EXPECT_EQ(grey->layer(), current->layer());
        EXPECT_LT(order.indexOf(grey), order.indexOf(current));
    }
    EXPECT_EQ(pointsOf(plot, 4), firstSpeeds);
    EXPECT_NE(pointsOf(plot, 1), firstSpeeds);
}

TEST_F(Experiment4004, NumbersInAGermanLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uniformRun(0.20, 0.50, 0.30);
    take(-0.01, 0.81);
    calculate("280");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(column(1), (QStringList{"0,20", "0,60", "0,30", "0,32", "0,005", "0,050", "0,044", "0,096"}));
}

} // namespace
