// Experiment 4006, work and speed change, on the recording facade and the
// manual clock: the take-point displacements and how the second page's
// follow each other; a run of the first page up to its take point, its work
// and speed in a column, the sixth run overwriting the fifth and a deleted
// column leaving its point; the second page's five columns of one run; the
// fits; the switch of sub-experiment; a decimal comma.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4006.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

class Experiment4006 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment4006>();
        connectCart();
        reportInTurn({position(), speed(), force(0)});
        advance(2000);
        takeRequests();
    }

    void startRun(const char *button = "startButton")
    {
        press(window, button);
        advance(800);
        takeRequests();
    }
    // One sample index of the three channels, the position first.
    void sampleAt(int64_t k, double x, double v, double f)
    {
        reportSamples("x1", {{k, x}});
        reportSamples("v1", {{k, v}});
        reportSamples("F1", {{k, f}});
    }
    // A run of the first page: 0.3 N pulls the cart 0.05 m a sample up to
    // 0.55 m, where it has passed the take point 0.5 m; the speed reaches
    // `lastSpeed` at 0.5 m.
    void pullTo(double lastSpeed)
    {
        startRun();
        for (int k = 0; k <= 11; ++k)
            sampleAt(k, 0.05 * k, lastSpeed * k / 10, 0.3);
        advance(1000);
    }
    QString cellOf(const char *table, int row, int column) const
    {
        const QTableWidgetItem *item = part<QTableWidget>(window, table)->item(row, column);
        return item ? item->text() : QString();
    }
    QStringList column(const char *table, int c) const
    {
        QStringList texts;
        for (int row = 0; row < 7; ++row)
            texts << cellOf(table, row, c);
        return texts;
    }
    QLineEdit *takePoint(int column) const
    {
        return part<QLineEdit>(window, QStringLiteral("takePointEdit%1").arg(column).toLatin1().constData());
    }
    QStringList takePoints() const
    {
        QStringList texts;
        for (int c = 1; c <= 5; ++c)
            texts << takePoint(c)->text();
        return texts;
    }
    static QList<QPointF> points(const CustomPlotEx *plot, int graph = 0)
    {
        QList<QPointF> list;
        for (const QCPGraphData &p : *plot->graph(graph)->data())
            list << QPointF(p.key, p.value);
        return list;
    }
    CustomPlotEx *plot(const char *name) const { return part<CustomPlotEx>(window, name); }
    void toSecondPage() { part<QRadioButton>(window, "xRadioButton")->click(); }

    experiment4006 *window = nullptr;
};

TEST_F(Experiment4006, TakePointDisplacementsLieFromPointTwoToPointSevenMetres)
{
    const QString refused = QStringLiteral("提示: 请输入范围0.2-0.7");
    // The first page's one field: refused entries are emptied.
    QLineEdit *field = part<QLineEdit>(window, "takeDisplacementEdit");
    const struct
    {
        const char *typed;
        bool accepted;
    } single[] = {{"0.2", true}, {"0.7", true}, {"0.19", false}, {"0.71", false}, {"", false}};
    for (const auto &c : single) {
        field->setText(c.typed);
        EXPECT_EQ(boxesOf([&] { emit field->editingFinished(); }), c.accepted ? QStringList() : QStringList{refused})
            << c.typed;
        EXPECT_EQ(field->text(), c.accepted ? QString(c.typed) : QString()) << c.typed;
    }

    // The second page's row: an accepted column sets those after it in
    // whole hundredths, up to 0.7 m; a refused one goes back to its default.
    const struct
    {
        int column;
        const char *typed;
        QStringList before; // the row before typing, when not the defaults
        QStringList after;
        bool refused;
    } row[] = {
        {1, "0.68", {}, {"0.68", "0.7", "0.7", "0.7", "0.7"}, false},
        {1, "0.5", {}, {"0.5", "0.55", "0.6", "0.65", "0.7"}, false},
        {1, "0.24", {}, {"0.24", "0.29", "0.34", "0.39", "0.44"}, false},
        {2, "0.6", {"0.5", "0.55", "0.6", "0.65", "0.7"}, {"0.5", "0.6", "0.7", "0.7", "0.7"}, false},
        {2, "0.24", {"0.20", "0.55", "0.60", "0.65", "0.70"}, {"0.20", "0.24", "0.28", "0.32", "0.36"}, false},
        {1, "0.19", {}, {"0.50", "0.55", "0.60", "0.65", "0.70"}, true},
        {3, "0.71", {}, {"0.50", "0.55", "0.60", "0.65", "0.70"}, true},
        {5, "0.71", {}, {"0.50", "0.55", "0.60", "0.65", "0.70"}, true},
        {5, "", {}, {"0.50", "0.55", "0.60", "0.65", ""}, false},
        {4, "", {}, {"0.50", "0.55", "0.60", "0.65", "0.70"}, true},
    };
    for (const auto &c : row) {
        SCOPED_TRACE(QStringLiteral("column %1 typed '%2'").arg(c.column).arg(c.typed).toStdString());
        const QStringList before =
            c.before.isEmpty() ? QStringList{"0.50", "0.55", "0.60", "0.65", "0.70"} : c.before;
        for (int col = 1; col <= 5; ++col)
            takePoint(col)->setText(before[col - 1]);
        takePoint(c.column)->setText(c.typed);
        EXPECT_EQ(boxesOf([&] { emit takePoint(c.column)->editingFinished(); }),
                  c.refused ? QStringList{refused} : QStringList());
        EXPECT_EQ(takePoints(), c.after);
    }
}

TEST_F(Experiment4006, ARunOfTheFirstPageGivesItsWorkAndSpeedInAColumn)
{
    pullTo(0.29);
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable") << "the run stopped past 0.5 m";
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_normal");
    CustomPlotEx *curves = plot("fCurvePlot");
    ASSERT_EQ(curves->graph(2)->dataCount(), 10) << "0.05 m to 0.5 m";
    EXPECT_DOUBLE_EQ(curves->graph(2)->data()->constBegin()->key, 0.0) << "the run's time starts with it";
    press(window, "acquireButton");
    // W over the recorded samples: nine steps of 0.05 m at 0.3 N.
    QMap<double, double> f, x;
    for (const QCPGraphData &p : *curves->graph(0)->data())
        f.insert(p.key, p.value);
    for (const QCPGraphData &p : *curves->graph(2)->data())
        x.insert(p.key, p.value);
    EXPECT_NEAR(experimentWidget::calculateWork(f, x), 0.135, 1e-9);
    EXPECT_EQ(column("fTable", 1), (QStringList{"0.30", "0.50", "0.13", "0.29", "", "", ""}));
    EXPECT_EQ(points(plot("fWvPlot")), (QList<QPointF>{{0.29, 0.13}}));
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_disabled");
    press(window, "acquireButton"); // once a run
    EXPECT_EQ(column("fTable", 2), (QStringList{"", "0.50", "", "", "", "", ""}));

    // Four more runs, and a sixth overwrites the fifth column with its point;
    // from the third on, each Start drops the run two back, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    const double speeds[] = {0.41, 0.5, 0.58, 0.64, 0.7};
    for (double v : speeds) {
        pullTo(v);
        press(window, "acquireButton");
    }
    EXPECT_EQ(cellOf("fTable", 3, 5), "0.70");
    EXPECT_EQ(points(plot("fWvPlot")),
              (QList<QPointF>{{0.29, 0.13}, {0.41, 0.13}, {0.5, 0.13}, {0.58, 0.13}, {0.7, 0.13}}));

    // The derived rows; deleting the 0.29 column removes its point from every W plot.
    press(window, "pow2Button");
    EXPECT_EQ(cellOf("fTable", 5, 1), "0.08");
    part<QTableWidget>(window, "fTable")->setCurrentCell(0, 1);
    press(window, "deleteButton");
    EXPECT_EQ(column("fTable", 1), (QStringList{"", "0.50", "", "", "", "", ""}));
    EXPECT_EQ(points(plot("fWvPlot")), (QList<QPointF>{{0.41, 0.13}, {0.5, 0.13}, {0.58, 0.13}, {0.7, 0.13}}));
    EXPECT_EQ(plot("fWv2Plot")->graph(0)->dataCount(), 4);
    pullTo(0.3);
    press(window, "acquireButton");
    EXPECT_EQ(cellOf("fTable", 3, 1), "0.30") << "the freed column is filled next";
}

TEST_F(Experiment4006, AFitNeedsThreePointsAndShowsItsSlope)
{
    // One take point, 0.3 m, for the series; the force differs from run to run.
    part<QLineEdit>(window, "takeDisplacementEdit")->setText("0.3");
    const double speeds[] = {0.3, 0.4, 0.5};
    // The third Start drops the first run, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    for (int n = 0; n < 3; ++n) {
        startRun();
        for (int k = 0; k <= 11; ++k)
            sampleAt(k, 0.05 * k - 0.001, speeds[n] * k / 6, 0.2 * (n + 1));
        advance(1000);
        press(window, "acquireButton");
        press(window, "fButton2");
        EXPECT_EQ(iconOf(window, "linearFitButton"), n == 0 ? "linearFit_enable" : "linearFit_normal");
        press(window, "linearFitButton");
        EXPECT_EQ(plot("fWvPlot")->graph(1)->dataCount(), n < 2 ? 0 : 2) << "run " << n;
    }
    // Points (0.3, 0.05), (0.4, 0.1), (0.5, 0.15): five steps of 0.05 m at 0.2, 0.4 and 0.6 N.
    EXPECT_EQ(points(plot("fWvPlot")), (QList<QPointF>{{0.3, 0.05}, {0.4, 0.1}, {0.5, 0.15}}));
    EXPECT_EQ(part<QLineEdit>(window, "slopeEdit")->text(), "0.50");
    press(window, "fButton1");
    EXPECT_EQ(part<QLineEdit>(window, "slopeEdit")->text(), "");
}

TEST_F(Experiment4006, TheSecondPageTakesOneRunAtItsFiveDisplacements)
{
    toSecondPage();
    EXPECT_EQ(part<QStackedWidget>(window, "tableStack")->currentIndex(), 1);
    startRun("startButton1");
    // The cart 0.05 m a sample (less 1 mm) under a force growing 0.1 N a
    // sample, at 0.02 m/s per sample; past 0.85 m the run stops.
    for (int k = 0; k <= 18; ++k)
        sampleAt(k, 0.05 * k - 0.001, 0.02 * k, 0.1 * k);
    advance(1000);
    EXPECT_EQ(iconOf(window, "stopButton1"), "stop_enable");
    press(window, "acquireButton1");
    // At x = 0.50 m: the force samples 1 to 10 (mean 0.55 N), W = 0.275 J,
    // the cart passing it at sample 10.02 with 0.2004 m/s.
    const QStringList forces{"0.55", "0.60", "0.65", "0.70", "0.75"};
    const QStringList works{"0.275", "0.330", "0.390", "0.455", "0.525"};
    const QStringList speeds{"0.20", "0.22", "0.24", "0.26", "0.28"};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(cellOf("xTable", 0, c), forces[c - 1]) << c;
        EXPECT_EQ(cellOf("xTable", 2, c), works[c - 1]) << c;
        EXPECT_EQ(cellOf("xTable", 3, c), speeds[c - 1]) << c;
    }
    EXPECT_EQ(plot("xWvPlot")->graph(0)->dataCount(), 5);
    press(window, "sqrtButton1");
    EXPECT_EQ(cellOf("xTable", 4, 1), "0.44"); // √0.20 = 0.447

    // A run stopped before 0.6 m: the columns it did not reach stay empty.
    // Its Start drops the values of the run before, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    startRun("startButton1");
    for (int k = 0; k <= 12; ++k)
        sampleAt(k, 0.05 * k - 0.001, 0.02 * k, 0.1 * k);
    press(window, "stopButton1");
    advance(1000);
    press(window, "acquireButton1");
    EXPECT_EQ(cellOf("xTable", 3, 2), "0.22");
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(column("xTable", c), QStringList(7, QString())) << c;
    EXPECT_EQ(plot("xWvPlot")->graph(0)->dataCount(), 2);
}

TEST_F(Experiment4006, SwitchingTheSubExperimentStopsTheRunningPage)
{
    startRun();
    sampleAt(1, 0.1, 0.1, 0.3);
    toSecondPage();
    EXPECT_EQ(takeRequests().mid(0, 1), QStringList{QStringLiteral("%1 stop ").arg(clock->now())});
    EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
    for (const char *stack : {"plotPageStack", "tableStack", "inputBarStack"})
        EXPECT_EQ(part<QStackedWidget>(window, stack)->currentIndex(), 1) << stack;
    part<QRadioButton>(window, "fRadioButton")->click();
    press(window, "acquireButton"); // the stopped run's values may still be taken
    EXPECT_EQ(cellOf("fTable", 3, 1), "0.10");
}

TEST_F(Experiment4006, ADecimalCommaShowsInTheLiveValuesAndTakePoints)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *german = open<experiment4006>();
    EXPECT_EQ(part<QLineEdit>(german, "forceValueEdit")->text(), "0,00");
    EXPECT_EQ(part<QLineEdit>(german, "speedValueEdit")->text(), "0,00");
    EXPECT_EQ(part<QLineEdit>(german, "takeDisplacementEdit")->placeholderText(), "0,50m");
    QStringList row;
    for (int c = 1; c <= 5; ++c)
        row << part<QLineEdit>(german, QStringLiteral("takePointEdit%1").arg(c).toLatin1().constData())->text();
    EXPECT_EQ(row, (QStringList{"0,50", "0,55", "0,60", "0,65", "0,70"}));
    QLocale::setDefault(previous);
}

} // namespace
