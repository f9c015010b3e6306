// The graph view's chart: drawing the data table's requests, its palette,
// its six curve operations, its curve list and its document object.
#include "linechart/graphview/chartwidget.h"
#include "linechart/graphview/sharedkeygraph.h"

#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_curvelistdelegate.h"
#include "linechart/lt_curvesetwidget.h"
#include "linechart/lt_legendwidget.h"

#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/documentprinters.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Derives the names the tests expect from the variable names: "time" and "U1" give the key
// "time_U1", the curve name "时间-U1名" and the axis title "时间[s]". A variable other than "time"
// keeps its own name on the x side. The units are fixed at s and V.
drawStruct request(const char *x, const char *y, QMap<double, double> points, bool dots = true, bool line = true)
{
    drawStruct plot;
    plot.xVar.varName = x;
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    plot.xVar.name = x == std::string("time") ? "时间" : x;
    plot.xVar.unit = "s";
    plot.yVar.varName = y;
    plot.yVar.name = std::string(y) + "名";
    plot.yVar.unit = "V";
    plot.points = points;
    plot.showPoints = dots;
    plot.showLine = line;
    return plot;
}

// Gives each test a chart of its own that is already on screen. A child widget reports isVisible()
// only while its parents are shown, so the checks on the formula, the consult button and the
// sliding bar depend on show().
class GraphChart : public ::testing::Test
{
protected:
    GraphChart()
    {
        chart.resize(1200, 700);
        chart.show();
        DialogDriver::deliverPosted();
    }
    // Declared before the chart, so it is set up first and torn down last.
    KitEnvironment kit;
    chartWidget chart;
};

} // namespace

TEST_F(GraphChart, DrawsARequestAndReplacesOneWithTheSameKey)
{
    // A fixed seed makes the palette draw repeatable from run to run.
    chart.seedColors(11);
    chart.drawPlot(request("time", "U1", {{0, 1}, {1, 30}, {2, 5}}));
    SharedKeyGraph *graph = chart.graph("time_U1");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->name(), QStringLiteral("时间-U1名"));
    EXPECT_EQ(graph->pointCount(), 3);
    EXPECT_EQ(graph->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    EXPECT_DOUBLE_EQ(graph->scatterStyle().size(), 3);
    EXPECT_EQ(graph->lineStyle(), QCPGraph::lsLine);
    EXPECT_EQ(graph->pen().color(), curveColorMap.value(chart.lastColorIndex()));
    EXPECT_EQ(graph->property("yvarName").toString(), QStringLiteral("U1"));
    EXPECT_EQ(chart.plotWidget()->xAxis->label(), QStringLiteral("时间[s]"));
    // Keys 0 … 2 (span under 10: centre ± 5), values 1 … 30 (a fifth more each side).
    EXPECT_DOUBLE_EQ(chart.plotWidget()->xAxis->range().lower, -4);
    // The values span 30 - 1 = 29, so the upper limit is 30 + 5.8 = 35.8.
    EXPECT_DOUBLE_EQ(chart.plotWidget()->yAxis->range().upper, 30 + 0.2 * 29);

    // Differs from the first request in its points and in both display flags, so the checks below
    // tell a full replacement from one that changes only the data or only the look.
    chart.drawPlot(request("time", "U1", {{5, 5}}, false, false));
    EXPECT_EQ(chart.graphKeys(), QStringList{"time_U1"});
    EXPECT_EQ(chart.plotWidget()->graphCount(), 1);
    // Looked up again, because the pointer from the first drawing need not outlive the
    // replacement.
    graph = chart.graph("time_U1");
    EXPECT_EQ(graph->pointCount(), 1);
    EXPECT_EQ(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
    EXPECT_EQ(graph->lineStyle(), QCPGraph::lsNone);
    EXPECT_EQ(chart.legendBox()->count(), 1);
}

TEST_F(GraphChart, PaletteColoursNeverRepeatTheLastNumber)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        chart.seedColors(seed);
        // Before the first drawing this is 0, which is no palette number, so the first comparison
        // holds. For the later seeds it is the number drawn last under the previous seed, so the
        // rule is checked across reseeding too.
        int last = chart.lastColorIndex();
        QSet<int> seen;
        for (int i = 0; i < 300; ++i) {
            // The same key each time keeps the chart at one curve, however many colours are drawn.
            chart.drawPlot(request("time", "U", {{0, 1}}));
            const int index = chart.lastColorIndex();
            EXPECT_NE(index, last);
            EXPECT_GE(index, 1);
            EXPECT_LE(index, 16);
            seen.insert(index);
            last = index;
        }
        // Computed from the palette itself, so a changed colour moves in or out of the expected
        // set without an edit here. Equality with seen works both ways: no number under 3:1 was
        // drawn, and none of the others was left out in 300 drawings.
        QSet<int> readable;
        for (int key = 1; key <= 16; ++key)
            if (colourContrast(curveColorMap.value(key), Qt::white) >= 3)
                readable.insert(key);
        EXPECT_EQ(seen, readable) << "every number of 1 … 16 that stands out from the white plot comes up";
    }
}

// Eight curves of the chart have eight colours, each at 3:1 or more on the
// white plot (two or three shared a colour on most starts, and the yellow
// was drawn at 1.07:1).
TEST_F(GraphChart, EightCurvesDifferAndEachStandsOutFromThePlot)
{
    const char *const variables[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // A new chart for each seed, so the eight curves of one round do not affect the colours of
        // the next.
        chartWidget eight;
        eight.seedColors(seed);
        QSet<QRgb> distinct;
        for (const char *variable : variables) {
            eight.drawPlot(request("time", variable, {{0, 1}}));
            const QColor colour = eight.graph(QStringLiteral("time_") + QLatin1String(variable))->pen().color();
            // A set keeps equal colours once: two curves sharing one would leave 7 entries instead
            // of 8.
            distinct.insert(colour.rgba());
            EXPECT_GE(colourContrast(colour, Qt::white), 3.0) << "seed " << seed << ": " << colour.name().toStdString();
        }
        EXPECT_EQ(distinct.size(), 8) << "seed " << seed;
    }
}

// Runs the operations in sequence on one chart, and the later steps build on the earlier ones: the
// area set under operation 4 feeds both the consult table and the deletion of operation 5, and
// operation 6 then has a selection to end.
TEST_F(GraphChart, SixOperations)
{
    // A has keys 0, 2, 4, 6 and B has 1 and 5, so the area 1.5 … 4.5 used further down holds two
    // points of A and none of B.
    chart.drawPlot(request("time", "A", {{0, 1}, {2, 2}, {4, 3}, {6, 4}}));
    chart.drawPlot(request("time", "B", {{1, 1}, {5, 1}}));
    CustomPlotEx *plot = chart.plotWidget();

    // 1: the range dialog.
    DialogDriver driver;
    // The answer is prepared before curveOperate1 is called, because finished() is checked as soon
    // as the call returns. The four fields are filled in the order x from, x to, y from, y to,
    // which the two range checks confirm.
    driver.then("plotRangSetBox", [](QWidget *box) {
        const QList<QLineEdit *> edits = box->findChildren<QLineEdit *>();
        ASSERT_EQ(edits.size(), 4);
        const char *values[] = {"-2", "8", "0", "10"};
        for (int i = 0; i < 4; ++i)
            edits.at(i)->setText(values[i]);
        EXPECT_TRUE(DialogDriver::pressButton(box, QStringLiteral("确定")));
    });
    chart.curveOperate1();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(plot->xAxis->range(), QCPRange(-2, 8));
    EXPECT_EQ(plot->yAxis->range(), QCPRange(0, 10));

    // 2: all curves.
    chart.curveOperate2();
    // Together the curves cover keys 0 … 6. That span is under 10, so the axis shows the centre 3
    // ± 5, which is -2 … 8.
    EXPECT_DOUBLE_EQ(plot->xAxis->range().lower, -2);
    EXPECT_DOUBLE_EQ(plot->xAxis->range().upper, 8);

    // 5 without a selection asks first.
    DialogDriver refuse;
    // No area has been selected yet, so operation 5 has nothing to delete and shows a message that
    // must be confirmed.
    refuse.press("deleteAreaMissing", QStringLiteral("确定"));
    chart.curveOperate5();
    EXPECT_TRUE(refuse.finished()) << refuse.report();

    // 3 cursor lines, then 4 area selection ends them; 6 hand drawing ends the selection.
    chart.curveOperate3();
    chart.curveOperate4();
    EXPECT_TRUE(plot->isSelectAreaOpen());
    // Brings the coming area 1.5 … 4.5 into the visible range, and the replot applies the new
    // scale before the area is set. The selection is read back from pixels, so it depends on the
    // current scale.
    plot->xAxis->setRange(-1, 10);
    plot->replot();
    plot->setSelectArea(1.5, 4.5);
    chart.selectAreaFinish();
    EXPECT_TRUE(chart.consult()->isVisible());
    ASSERT_EQ(chart.consultTableWidget()->rowCount(), 1) << "B has no point in 1.5 … 4.5";
    EXPECT_EQ(chart.consultTableWidget()->item(0, 0)->text(), QStringLiteral("时间-A名"));
    chart.curveOperate5();
    // A loses keys 2 and 4 and keeps 0 and 6; B is untouched.
    EXPECT_EQ(chart.graph("time_A")->pointCount(), 2);
    EXPECT_EQ(chart.graph("time_B")->pointCount(), 2);

    chart.curveOperate6();
    EXPECT_FALSE(plot->isSelectAreaOpen());
    EXPECT_FALSE(chart.consult()->isVisible());
    // The drawn line runs from (0, 1) to (2, 5): slope (5 - 1) / 2 = 2 and intercept 1, written
    // with two decimals.
    chart.manualGraphFinish({{0, 1}, {2, 5}});
    EXPECT_EQ(chart.formula()->text(), QStringLiteral("y = 2.00x + 1.00"));
    EXPECT_TRUE(chart.formula()->isVisible());
    // A second call switches hand drawing off again, and the formula goes with it.
    chart.curveOperate6();
    EXPECT_FALSE(chart.formula()->isVisible());
    // Called twice, the operation opens the area selection and closes it again.
    chart.curveOperate4();
    chart.curveOperate4();
    EXPECT_FALSE(plot->isSelectAreaOpen());

    // The bar slides open and shut.
    chart.menu1Clicked();
    // The width is animated, so the check polls for up to two seconds instead of reading it once.
    QTRY_VERIFY_WITH_TIMEOUT(chart.operationsBar()->width() > 0, 2000);
    chart.menu1Clicked();
    QTRY_COMPARE_WITH_TIMEOUT(chart.operationsBar()->width(), 0, 2000);
}

TEST_F(GraphChart, DocumentObjectHasTheTablePageAndNoSecondAxis)
{
    chart.drawPlot(request("time", "U1", {{0, 1}, {1, 2}}, true, false));
    // Deleting a key that is not held must change nothing. The curve drawn and deleted next must
    // leave no line in the document either, so exactly one line is expected.
    chart.deleteCurve("nothing");
    chart.drawPlot(request("time", "U2", {{0, 3}}));
    chart.deleteCurve("time_U2");
    EXPECT_EQ(chart.documentPlot().xAxisTitle, QStringLiteral("时间[s]"));
    const QList<DocumentLine> lines = chart.documentLines();
    ASSERT_EQ(lines.size(), 1);
    // The colour comes out of the random palette, so the expected value is read back from the
    // graph.
    const qint64 colour = documentColorValue(chart.graph("time_U1")->pen().color());
    DocumentLine expected;
    expected.pageId = {QStringLiteral("table_plot")};
    expected.plotId = {QStringLiteral("0")};
    expected.lineId = {QStringLiteral("time_U1")};
    expected.lineName = QStringLiteral("时间-U1名");
    // The curve was requested with points and without a line, which is stored as 1.
    expected.lineShowType = 1;
    expected.lineKind = 1;
    expected.lineStyle = 0;
    expected.lineColor = colour;
    expected.lineSize = 1;
    // 5 is the plotting library's number for ssDisc, the shape a request with points is drawn in.
    expected.pointStyle = 5;
    expected.pointColor = colour;
    expected.pointSize = 3;
    expected.xAxisName = QStringLiteral("时间");
    expected.xAxisUnit = QStringLiteral("s");
    expected.xAxisVarColumn = QStringLiteral("time");
    expected.yAxisName = QStringLiteral("U1名");
    expected.yAxisUnit = QStringLiteral("V");
    expected.yAxisVarColumn = QStringLiteral("U1");
    expected.lineSmoothLevel = 0;
    expected.data = {{0, 1}, {1, 2}};
    // Compares whole records, so a member not set above must still have its default value in the
    // chart's line.
    EXPECT_EQ(lines.first(), expected) << "no second-axis members";
}

TEST_F(GraphChart, FitsAndDerivedCurvesAreKeyedByTheirNumber)
{
    // The formula text is compared literally, so number formatting must not depend on the
    // machine's locale.
    QLocale::setDefault(QLocale::c());
    // The three points lie exactly on y = 2x + 1, so the fitted formula has round coefficients.
    chart.drawPlot(request("time", "U", {{0, 1}, {1, 3}, {2, 5}}));
    chart.curveFitting("time_U", LT_LINE);
    SharedKeyGraph *fit = chart.graph("fit1");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->name(), QStringLiteral("直线拟合1"));
    // Two end points are enough to draw a straight line.
    EXPECT_EQ(fit->pointCount(), 2);
    EXPECT_DOUBLE_EQ(fit->points()->at(0)->key, -15);
    QStandardItemModel model;
    auto *item = new QStandardItem;
    // curveListViewSelect finds the curve through the key in this role, so a bare model with one
    // item can take the place of the panel's list.
    item->setData(QStringLiteral("fit1"), Qt::UserRole + 1);
    model.appendRow(item);
    chart.curveListViewSelect(item->index());
    EXPECT_EQ(chart.formula()->text(), QStringLiteral("y=2x+1"));

    chart.curveFitting("time_U", LT_OVERLAY);
    chart.curveFitting("time_U", LT_OVERLAY);
    ASSERT_TRUE(chart.graph("fit2"));
    // A copy takes the next fit number as its key, but its name is the source's with a counter
    // that starts at 1: fit2 ends in _1 and fit3 in _2.
    EXPECT_EQ(chart.graph("fit2")->name(), QStringLiteral("时间-U名_1"));
    EXPECT_EQ(chart.graph("fit3")->name(), QStringLiteral("时间-U名_2"));
    EXPECT_EQ(chart.graph("fit3")->pointCount(), 3);
    chart.curveFitting("fit2", LT_OVERLAY); // a copy is not copied again
    EXPECT_FALSE(chart.graph("fit4"));

    // fit1 and fit2 are still held, so 3 is the next number for the derivative, and its name
    // carries the same number.
    chart.deleteCurve("fit3");
    chart.curveFitting("time_U", LT_DERIVATIVE);
    ASSERT_TRUE(chart.graph("fit3")) << "the freed number is used again";
    EXPECT_EQ(chart.graph("fit3")->name(), QStringLiteral("导数3"));

    DialogDriver driver;
    driver.press("fitFailure", QStringLiteral("确定"));
    chart.drawPlot(request("time", "V", {{0, 1}, {1, 2}}));
    // Two points cannot determine the three coefficients of a parabola. The fit ends in a message
    // and adds no curve, so fit4 stays absent.
    chart.curveFitting("time_V", LT_PARABOLA);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_FALSE(chart.graph("fit4"));
    QLocale::setDefault(QLocale::system());
}

// ---------------------------------------------------------------- the curve list under menu button 2

namespace {

// The key must be in the list: item() returns null for an unknown one, and the result is used
// unchecked.
curvePartsProerty pointPart(const chartSetWidget *panel, const QString &key)
{
    return panel->item(key)->data(chartSetWidget::PointRole).value<curvePartsProerty>();
}

curvePartsProerty linePart(const chartSetWidget *panel, const QString &key)
{
    return panel->item(key)->data(chartSetWidget::LineRole).value<curvePartsProerty>();
}

// Keeps the row order, so comparing the result checks the order of the list as well as its
// content.
QStringList listedKeys(const chartSetWidget *panel)
{
    QStringList keys;
    for (int row = 0; row < panel->curveModel()->rowCount(); ++row)
        keys << panel->curveModel()->item(row)->data(chartSetWidget::KeyRole).toString();
    return keys;
}

// Makes the curve with that key the current row, as a click on it does.
void choose(chartSetWidget *panel, const QString &key)
{
    const QModelIndex index = panel->item(key)->index();
    // Setting the current row sends no click, so the panel's slot and the signal to the chart are
    // triggered by hand afterwards. The row must be current first, because the panel's later fits
    // and edits apply to the current curve.
    panel->list()->setCurrentIndex(index);
    panel->curveClicked(index);
    emit panel->curveListViewSelect(index);
}

} // namespace

TEST_F(GraphChart, CurveListHoldsEveryGraphWithItsParts)
{
    chartSetWidget *panel = chart.curveSet();
    EXPECT_EQ(panel->objectName(), QStringLiteral("chartSetWidget"));
    EXPECT_TRUE(qobject_cast<QListView *>(panel->list()));
    panel->appendCurveItem(QStringLiteral("左侧曲线:"));
    EXPECT_EQ(panel->curveModel()->rowCount(), 0) << "a flat list has no chart headings";

    chart.drawPlot(request("time", "A", {{0, 1}, {1, 2}, {2, 4}}, true, false));
    chart.drawPlot(request("time", "B", {{0, 3}, {1, 1}}));
    EXPECT_EQ(listedKeys(panel), (QStringList{"time_A", "time_B"}));
    QStandardItem *a = panel->item("time_A");
    EXPECT_EQ(a->text(), QStringLiteral("时间-A名"));
    EXPECT_FALSE(a->hasChildren());
    const QColor colourA = chart.graph("time_A")->pen().color();
    EXPECT_EQ(a->data(chartSetWidget::ColorRole).value<QColor>(), colourA);
    // The values are, in order: shown, size, smoothness, colour, style. The request had points but
    // no line, so the point part is shown and the line part is not, though both carry the curve's
    // colour.
    EXPECT_TRUE(pointPart(panel, "time_A") == (curvePartsProerty{true, 3, 0, colourA, curveStyle(5)}));
    EXPECT_TRUE(linePart(panel, "time_A") == (curvePartsProerty{false, 1, 0, colourA, curveStyle(0)}));

    // The same request again updates its row in place.
    chart.drawPlot(request("time", "A", {{0, 5}}, false, true));
    EXPECT_EQ(listedKeys(panel), (QStringList{"time_A", "time_B"}));
    // Redrawing picks a new palette number, so the row's colour mark has to follow the new pen.
    const QColor redrawn = chart.graph("time_A")->pen().color();
    EXPECT_EQ(panel->item("time_A")->data(chartSetWidget::ColorRole).value<QColor>(), redrawn);
    EXPECT_FALSE(pointPart(panel, "time_A").show);
    EXPECT_TRUE(linePart(panel, "time_A").show);

    // Derived curves get rows of their own; deleting a curve takes its row.
    chart.curveFitting("time_B", LT_LINE);
    chart.curveFitting("time_B", LT_OVERLAY);
    // Derived curves are added after the drawn ones, in the order they were made, and the redrawn
    // time_A has kept its first place.
    EXPECT_EQ(listedKeys(panel), (QStringList{"time_A", "time_B", "fit1", "fit2"}));
    EXPECT_EQ(panel->item("fit1")->text(), QStringLiteral("直线拟合1"));
    EXPECT_EQ(linePart(panel, "fit1").color, QColor(255, 0, 0));
    EXPECT_EQ(panel->item("fit2")->text(), QStringLiteral("时间-B名_1"));
    // A copy starts with the line settings of its source, colour included, whereas the fit above
    // is red whatever its source looks like.
    EXPECT_TRUE(linePart(panel, "fit2") == linePart(panel, "time_B"));
    chart.deleteCurve("time_A");
    chart.deleteCurve("fit1");
    EXPECT_EQ(listedKeys(panel), (QStringList{"time_B", "fit2"}));
    EXPECT_EQ(panel->item("time_A"), nullptr);
}

// Raises the panel's signals by hand and looks at the chart, so it covers the connections between
// the two as well as the slots behind them.
TEST_F(GraphChart, CurveListDrivesTheChart)
{
    QLocale::setDefault(QLocale::c());
    chart.drawPlot(request("time", "U", {{0, 1}, {1, 3}, {2, 5}}));
    chart.drawPlot(request("time", "W", {{0, 2}, {4, 2}}));
    chartSetWidget *panel = chart.curveSet();
    choose(panel, "time_U");

    // The operation table: the chart fits the current curve and shows the formula when it is chosen.
    panel->fitClicked(0, 0);
    ASSERT_TRUE(chart.graph("fit1"));
    choose(panel, "fit1");
    EXPECT_EQ(chart.formula()->text(), QStringLiteral("y=2x+1"));
    EXPECT_TRUE(chart.formula()->isVisible());

    // The point editor: a new look for the points of "time_U", smoothing untouched.
    choose(panel, "time_U");
    // Starts from the stored settings and changes three of them, so the rest is sent back as it
    // was.
    curvePartsProerty points = pointPart(panel, "time_U");
    points.size = 6;
    points.style = curveStyle(7);
    points.color = QColor(1, 2, 3);
    panel->pointPropertyChange(points);
    SharedKeyGraph *u = chart.graph("time_U");
    // Style 7 is the library's ssDiamond.
    EXPECT_EQ(u->scatterStyle().shape(), QCPScatterStyle::ssDiamond);
    EXPECT_DOUBLE_EQ(u->scatterStyle().size(), 6);
    EXPECT_EQ(u->scatterStyle().pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(pointPart(panel, "time_U").size, 6);
    // The line editor: its colour goes to the pen, the legend and the row's mark.
    curvePartsProerty line = linePart(panel, "time_U");
    line.color = QColor(9, 9, 9);
    line.size = 4;
    panel->linePropertyChange(line);
    EXPECT_EQ(u->pen().color(), QColor(9, 9, 9));
    EXPECT_EQ(u->pen().width(), 4);
    EXPECT_EQ(panel->item("time_U")->data(chartSetWidget::ColorRole).value<QColor>(), QColor(9, 9, 9));
    // Starts at a value the check cannot accept, so a curve missing from the document fails too.
    int storedSmoothness = -5;
    for (const DocumentLine &stored : chart.documentLines())
        if (stored.lineId.text == QStringLiteral("time_U"))
            storedSmoothness = stored.lineSmoothLevel;
    EXPECT_EQ(storedSmoothness, 0)
        << "an unchanged smoothness (-1 in the change) keeps the stored level";
    EXPECT_EQ(pointPart(panel, "time_U").smoothness, 0);

    // An overlay copy takes the look from the list.
    panel->fitClicked(6, 0);
    SharedKeyGraph *copy = chart.graph("fit2");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->scatterStyle().shape(), QCPScatterStyle::ssDiamond);
    EXPECT_DOUBLE_EQ(copy->scatterStyle().size(), 6);
    EXPECT_EQ(copy->pen().color(), QColor(9, 9, 9));
    EXPECT_EQ(copy->pen().width(), 4);

    // The read icon shows the points; the delete icon asks and then removes curve, row and legend entry.
    QString shownTitle;
    DialogDriver read;
    // Takes the title while the box is open, then closes it so that readClicked can return.
    read.then("curveDataViewBox", [&](QWidget *box) {
        shownTitle = box->findChild<QLabel *>()->text();
        DialogDriver::pressButton(box, QStringLiteral("closeButton"));
    });
    panel->readClicked(panel->item("time_W")->index());
    EXPECT_TRUE(read.finished()) << read.report();
    EXPECT_EQ(shownTitle, QStringLiteral("时间-W名"));
    DialogDriver erase;
    erase.press("deleteCurveQuestion", QStringLiteral("确定"));
    panel->deleteClicked(panel->item("time_W")->index());
    EXPECT_TRUE(erase.finished()) << erase.report();
    EXPECT_FALSE(chart.graph("time_W"));
    EXPECT_EQ(panel->item("time_W"), nullptr);
    // (-1, -1) is the legend's answer for a key it has no entry for.
    EXPECT_EQ(chart.legendBox()->cellOf("time_W"), QPoint(-1, -1));
    QLocale::setDefault(QLocale::system());
}

TEST_F(GraphChart, MenuButtonTwoDropsTheCurveListUnderIt)
{
    chart.drawPlot(request("time", "U", {{0, 1}, {1, 3}}));
    auto *button = chart.findChild<QToolButton *>(QStringLiteral("menuButton2"));
    ASSERT_TRUE(button);
    chartSetWidget *panel = chart.curveSet();
    EXPECT_FALSE(panel->isVisible());
    button->click();
    // Lets posted events run, so the panel has its final geometry before it is measured.
    DialogDriver::deliverPosted();
    ASSERT_TRUE(panel->isVisible());
    QWidget *container = button->parentWidget();
    // The width is 251/1483 of the container, but at least 166: a container 1200 wide gives 203,
    // and the minimum takes over below about 981.
    EXPECT_EQ(panel->width(), qMax(166, int(container->width() / 1483.0 * 251)));
    const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
    // QRect::right() is x + width - 1, so 1 is added to compare outer edges. The panel's top right
    // corner meets the button's bottom right corner in screen coordinates.
    EXPECT_EQ(panel->geometry().right() + 1, corner.x());
    EXPECT_EQ(panel->y(), corner.y());
    // From the button's lower edge down to the bottom of the container.
    EXPECT_EQ(panel->height(), container->height() - button->y() - button->height());
    // Shown, its rows take a fifth of the list's height.
    EXPECT_EQ(panel->item("time_U")->sizeHint().height(), panel->list()->height() / 5);
    panel->close();
}

TEST(CurveListDelegates, ReadAndDeleteIconsReactOnCurveRowsOnly)
{
    KitEnvironment kit;
    QStandardItemModel model;
    auto *top = new QStandardItem(QStringLiteral("top"));
    top->appendRow(new QStandardItem(QStringLiteral("child")));
    model.appendRow(top);
    QStyleOptionViewItem option;
    // 410 by 80 are the row measures that the painting test below scales from.
    option.rect = QRect(0, 0, 410, 80);
    const QPoint readSpot = lT_curveListDelegate::readRect(option.rect).center();
    const QPoint deleteSpot = lT_curveListDelegate::deleteRect(option.rect).center();

    // The two delegates differ in what a top-level row means: for the first it is a chart heading
    // without icons, for the second a curve. The cases send the same spot to both to show the
    // difference.
    lT_curveListDelegate headings;
    curveListDelegate flat;
    const struct
    {
        lT_curveListDelegate *delegate;
        QModelIndex index;
        QPoint at;
        bool read;
        bool erase;
    } cases[] = {
        {&headings, top->index(), readSpot, false, false}, // a chart heading
        {&headings, top->child(0)->index(), readSpot, true, false},
        {&flat, top->index(), readSpot, true, false}, // flat: every row is a curve
        {&flat, top->index(), deleteSpot, false, true},
        {&flat, top->index(), QPoint(5, 5), false, false},
    };
    for (const auto &c : cases) {
        // New spies for each case, so the counts belong to a single release.
        QSignalSpy reads(c.delegate, SIGNAL(readClicked(QModelIndex)));
        QSignalSpy deletes(c.delegate, SIGNAL(deleteClicked(QModelIndex)));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(c.at), QPointF(c.at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // The return value must agree with the signals: true on an icon that reacts, false on a
        // heading or on a spot beside the icons.
        const bool handled = c.delegate->editorEvent(&release, &model, option, c.index);
        EXPECT_EQ(handled, c.read || c.erase) << c.index.data().toString().toStdString();
        EXPECT_EQ(reads.size(), c.read ? 1 : 0);
        EXPECT_EQ(deletes.size(), c.erase ? 1 : 0);
    }
}

TEST(CurveListDelegates, NameAndIconsShowInRowsOfPanelSize)
{
    KitEnvironment kit;
    QStandardItemModel model;
    auto *top = new QStandardItem(QStringLiteral("WWWWWW"));
    top->setData(QColor(255, 0, 0), chartSetWidget::ColorRole);
    // Cloned before it is attached, the child carries the same text and colour mark, so both
    // delegates get the same content to paint.
    auto *child = top->clone();
    top->appendRow(child);
    model.appendRow(top);
    lT_curveListDelegate headings;
    curveListDelegate flat;
    // The graph view's panel is 166 … 251 pixels wide, its rows a fifth of the list's height.
    const struct
    {
        lT_curveListDelegate *delegate;
        QModelIndex index;
        QSize row;
    } cases[] = {{&flat, top->index(), {209, 37}}, {&headings, child->index(), {300, 60}}};
    for (const auto &c : cases) {
        QImage image(c.row, QImage::Format_ARGB32);
        // Painting is detected as any pixel that is no longer black.
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        c.delegate->paint(&painter, option, c.index);
        // Ends the painting before the pixels are read.
        painter.end();
        const int w = c.row.width(), h = c.row.height();
        const auto painted = [&](int from, int to, int top, int bottom) {
            int n = 0;
            for (int x = from; x < to; ++x)
                for (int y = top; y < bottom; ++y)
                    n += image.pixelColor(x, y) != QColor(Qt::black);
            return n;
        };
        // Integer arithmetic as for a real row: at 209 wide the name's area runs from 209 * 79 /
        // 410 = 40 up to 40 + 96 = 136.
        EXPECT_GT(painted(w * 79 / 410, w * 79 / 410 + w * 190 / 410, 0, h), 0) << "the name, row width " << w;
        // The icons scale with the row's height, not its width: 37 * 30 / 80 = 13, so the read
        // icon is looked for in columns 142 … 154.
        const int side = h * 30 / 80;
        EXPECT_GT(painted(w * 280 / 410, w * 280 / 410 + side, 0, h), 0) << "the read icon, row height " << h;
        // The icon's place follows the width and its size the height, so qMin keeps the scan
        // inside the image when the two do not fit together.
        EXPECT_GT(painted(w * 350 / 410, qMin(w, w * 350 / 410 + side), 0, h), 0) << "the delete icon";
    }
}

// The curves drawn against one column share their keys, again after an
// area is deleted from all of them; a copy shares its source's. Each curve
// draws, measures and answers a click as a plain graph of its points.
TEST_F(GraphChart, CurvesOfEqualKeysShareThemAndActAsPlainGraphs)
{
    QMap<double, double> a, b, other;
    // A and B use the same expression for their keys, so these are equal to the last bit. C is
    // shifted by half a step: as many points, but other keys.
    for (int i = 0; i < 2000; ++i) {
        a.insert(i / 100.0, std::sin(i / 100.0));
        b.insert(i / 100.0, 0.5 + std::cos(i / 50.0));
        other.insert(i / 100.0 + 0.005, 0.2);
    }
    chart.drawPlot(request("time", "A", a, false));
    chart.drawPlot(request("time", "B", b, false));
    chart.drawPlot(request("time", "C", other, false));
    SharedKeyGraph *ga = chart.graph("time_A"), *gb = chart.graph("time_B"), *gc = chart.graph("time_C");
    // Compares the pointers, so it holds only if both curves use one and the same column, not
    // merely equal ones.
    EXPECT_EQ(ga->keys(), gb->keys());
    EXPECT_NE(ga->keys(), gc->keys());

    // As a plain graph of the same points, on a plot of the same size.
    CustomPlotEx *plot = chart.plotWidget();
    plot->xAxis->setRange(-1, 21);
    plot->yAxis->setRange(-2, 2);
    // With A and C hidden the picture shows B alone. B is hidden in turn before the plain graph is
    // drawn, so each picture holds one curve.
    ga->setVisible(false);
    gc->setVisible(false);
    const QImage shared = plot->toPixmap(800, 500).toImage();
    gb->setVisible(false);
    SmoothGraph *plain = plot->addGraph();
    plain->setPen(gb->pen());
    plain->setLineStyle(gb->lineStyle());
    plain->setScatterStyle(gb->scatterStyle());
    // A QMap hands out its keys in ascending order, so the points may be declared sorted.
    plain->setData(b.keys().toVector(), b.values().toVector(), true);
    EXPECT_EQ(plot->toPixmap(800, 500).toImage(), shared);
    bool foundShared = false, foundPlain = false;
    EXPECT_EQ(gb->getKeyRange(foundShared), plain->getKeyRange(foundPlain));
    // B runs from about -0.5 to 1.5, so limiting the range to positive values really leaves points
    // out.
    EXPECT_EQ(gb->getValueRange(foundShared, QCP::sdPositive), plain->getValueRange(foundPlain, QCP::sdPositive));
    EXPECT_TRUE(foundShared && foundPlain);
    // The pictures were laid out at 800 by 500; this brings the plot back to the widget's size
    // before pixels are computed.
    plot->replot();
    // 10 is an exact key (i = 1000), so value() finds a point instead of returning the default 0.
    const QPointF onLine = plain->coordsToPixels(10, b.value(10));
    gb->setVisible(true);
    EXPECT_EQ(gb->selectTest(onLine, false), plain->selectTest(onLine, false));
    // Leaves only the chart's own curves for the area operations that follow.
    plot->removeGraph(plain);

    chart.curveOperate4();
    plot->setSelectArea(5, 6);
    const QCPRange area = plot->selectAreaKeyRange(); // as the pixels give it
    const auto inArea = [&area](double key) { return key >= area.lower && key <= area.upper; };
    const qsizetype removed = std::count_if(a.keyBegin(), a.keyEnd(), inArea);
    // At steps of 0.01, 5 … 6 holds about 100 keys. The bound of 90 leaves room for the rounding
    // to pixels.
    ASSERT_GT(removed, 90);
    chart.curveOperate5();
    EXPECT_EQ(ga->pointCount(), 2000 - removed);
    // Each curve gets a new key column when its points are removed, so equal pointers mean the
    // chart has joined them afterwards.
    EXPECT_EQ(ga->keys(), gb->keys()) << "shared again";
    EXPECT_EQ(std::count_if(gb->keys()->begin(), gb->keys()->end(), inArea), 0);
    // The first point B has left beyond the area must be the first original one above it, so keys
    // and values have not slipped against each other.
    EXPECT_EQ(gb->points()->findBegin(area.upper, false)->value, b.upperBound(area.upper).value());
    chart.curveFitting(QStringLiteral("time_A"), LT_OVERLAY);
    ASSERT_TRUE(chart.graph("fit1"));
    // The copy's keys are checked by pointer and its values by content, as only the key column is
    // shared.
    EXPECT_EQ(chart.graph("fit1")->keys(), ga->keys());
    EXPECT_EQ(chart.graph("fit1")->values(), ga->values());
}
