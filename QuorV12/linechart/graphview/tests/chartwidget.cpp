// The graph view's chart: drawing the data table's requests, its palette,
// its six curve operations and its document object.
#include "chartwidget.h"

#include "lt_legendwidget.h"

#include "customplotex.h"
#include "dialogdriver.h"
#include "kitenvironment.h"
#include "qtprinters.h"
#include "shell/sharedtables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

drawStruct request(const char *x, const char *y, QMap<double, double> points, bool dots = true, bool line = true)
{
    drawStruct plot;
    plot.xVar.varName = x;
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

class GraphChart : public ::testing::Test
{
protected:
    GraphChart()
    {
        chart.resize(1200, 700);
        chart.show();
        DialogDriver::deliverPosted();
    }
    KitEnvironment kit;
    chartWidget chart;
};

} // namespace

TEST_F(GraphChart, DrawsARequestAndReplacesOneWithTheSameKey)
{
    chart.seedColors(11);
    chart.drawPlot(request("time", "U1", {{0, 1}, {1, 30}, {2, 5}}));
    QCPGraph *graph = chart.graph("time_U1");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->name(), QStringLiteral("时间-U1名"));
    EXPECT_EQ(graph->data()->size(), 3);
    EXPECT_EQ(graph->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    EXPECT_DOUBLE_EQ(graph->scatterStyle().size(), 3);
    EXPECT_EQ(graph->lineStyle(), QCPGraph::lsLine);
    EXPECT_EQ(graph->pen().color(), curveColorMap.value(chart.lastColorIndex()));
    EXPECT_EQ(graph->property("yvarName").toString(), QStringLiteral("U1"));
    EXPECT_EQ(chart.plotWidget()->xAxis->label(), QStringLiteral("时间[s]"));
    // Keys 0 … 2 (span under 10: centre ± 5), values 1 … 30 (a fifth more each side).
    EXPECT_DOUBLE_EQ(chart.plotWidget()->xAxis->range().lower, -4);
    EXPECT_DOUBLE_EQ(chart.plotWidget()->yAxis->range().upper, 30 + 0.2 * 29);

    chart.drawPlot(request("time", "U1", {{5, 5}}, false, false));
    EXPECT_EQ(chart.graphKeys(), QStringList{"time_U1"});
    EXPECT_EQ(chart.plotWidget()->graphCount(), 1);
    graph = chart.graph("time_U1");
    EXPECT_EQ(graph->data()->size(), 1);
    EXPECT_EQ(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
    EXPECT_EQ(graph->lineStyle(), QCPGraph::lsNone);
    EXPECT_EQ(chart.legendBox()->count(), 1);
}

TEST_F(GraphChart, PaletteColoursNeverRepeatTheLastNumber)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        chart.seedColors(seed);
        int last = chart.lastColorIndex();
        QSet<int> seen;
        for (int i = 0; i < 300; ++i) {
            chart.drawPlot(request("time", "U", {{0, 1}}));
            const int index = chart.lastColorIndex();
            EXPECT_NE(index, last);
            EXPECT_GE(index, 1);
            EXPECT_LE(index, 16);
            seen.insert(index);
            last = index;
        }
        EXPECT_EQ(seen.size(), 16) << "every number of 1 … 16 comes up";
    }
}

TEST_F(GraphChart, SixOperations)
{
    chart.drawPlot(request("time", "A", {{0, 1}, {2, 2}, {4, 3}, {6, 4}}));
    chart.drawPlot(request("time", "B", {{1, 1}, {5, 1}}));
    CustomPlotEx *plot = chart.plotWidget();

    // 1: the range dialog.
    DialogDriver driver;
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
    EXPECT_DOUBLE_EQ(plot->xAxis->range().lower, -2);
    EXPECT_DOUBLE_EQ(plot->xAxis->range().upper, 8);

    // 5 without a selection asks first.
    DialogDriver refuse;
    refuse.press("deleteAreaMissing", QStringLiteral("确定"));
    chart.curveOperate5();
    EXPECT_TRUE(refuse.finished()) << refuse.report();

    // 3 cursor lines, then 4 area selection ends them; 6 hand drawing ends the selection.
    chart.curveOperate3();
    chart.curveOperate4();
    EXPECT_TRUE(plot->isSelectAreaOpen());
    plot->xAxis->setRange(-1, 10);
    plot->replot();
    plot->setSelectArea(1.5, 4.5);
    chart.selectAreaFinish();
    EXPECT_TRUE(chart.consult()->isVisible());
    ASSERT_EQ(chart.consultTableWidget()->rowCount(), 1) << "B has no point in 1.5 … 4.5";
    EXPECT_EQ(chart.consultTableWidget()->item(0, 0)->text(), QStringLiteral("时间-A名"));
    chart.curveOperate5();
    EXPECT_EQ(chart.graph("time_A")->data()->size(), 2);
    EXPECT_EQ(chart.graph("time_B")->data()->size(), 2);

    chart.curveOperate6();
    EXPECT_FALSE(plot->isSelectAreaOpen());
    EXPECT_FALSE(chart.consult()->isVisible());
    chart.manualGraphFinish({{0, 1}, {2, 5}});
    EXPECT_EQ(chart.formula()->text(), QStringLiteral("y = 2.00x + 1.00"));
    EXPECT_TRUE(chart.formula()->isVisible());
    chart.curveOperate6();
    EXPECT_FALSE(chart.formula()->isVisible());
    chart.curveOperate4();
    chart.curveOperate4();
    EXPECT_FALSE(plot->isSelectAreaOpen());

    // The bar slides open and shut.
    chart.menu1Clicked();
    QTRY_VERIFY_WITH_TIMEOUT(chart.operationsBar()->width() > 0, 2000);
    chart.menu1Clicked();
    QTRY_COMPARE_WITH_TIMEOUT(chart.operationsBar()->width(), 0, 2000);
}

TEST_F(GraphChart, DocumentObjectHasTheTablePageAndNoSecondAxis)
{
    chart.drawPlot(request("time", "U1", {{0, 1}, {1, 2}}, true, false));
    chart.deleteCurve("nothing");
    chart.drawPlot(request("time", "U2", {{0, 3}}));
    chart.deleteCurve("time_U2");
    const QJsonObject object = chart.plotInfoJson();
    EXPECT_EQ(object.value("x-AxisTitle").toString(), QStringLiteral("时间[s]"));
    const QJsonArray lines = object.value("lineList").toArray();
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines.at(0).toObject();
    const QColor colour = chart.graph("time_U1")->pen().color();
    const QJsonObject expected{{"pageId", "table_plot"},
                               {"plotId", "0"},
                               {"lineId", "time_U1"},
                               {"lineName", QStringLiteral("时间-U1名")},
                               {"lineShowType", 1},
                               {"lineKind", 1},
                               {"lineStyle", 0},
                               {"lineColor", qint64(colour.rgb() & 0xffffff)},
                               {"lineSize", 1},
                               {"pointStyle", 5},
                               {"pointColor", qint64(colour.rgb() & 0xffffff)},
                               {"pointSize", 3},
                               {"x-axisName", QStringLiteral("时间")},
                               {"x-axisUnit", "s"},
                               {"x-axisVarColumn", "time"},
                               {"y-axisName", QStringLiteral("U1名")},
                               {"y-axisUnit", "V"},
                               {"y-axisVarColumn", "U1"},
                               {"lineSmoothLevel", 0},
                               {"data", QJsonArray{QJsonObject{{"x", 0}, {"y", 1}}, QJsonObject{{"x", 1}, {"y", 2}}}}};
    EXPECT_EQ(QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString(),
              QJsonDocument(expected).toJson(QJsonDocument::Compact).toStdString());
    EXPECT_FALSE(line.contains("y-axisIndex"));
    EXPECT_FALSE(line.contains("isY2Axis"));
}

TEST_F(GraphChart, FitsAndDerivedCurvesAreKeyedByTheirNumber)
{
    QLocale::setDefault(QLocale::c());
    chart.drawPlot(request("time", "U", {{0, 1}, {1, 3}, {2, 5}}));
    chart.curveFitting("time_U", LT_LINE);
    QCPGraph *fit = chart.graph("fit1");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->name(), QStringLiteral("直线拟合1"));
    EXPECT_EQ(fit->data()->size(), 2);
    EXPECT_DOUBLE_EQ(fit->data()->at(0)->key, -15);
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QStringLiteral("fit1"), Qt::UserRole + 1);
    model.appendRow(item);
    chart.curveListViewSelect(item->index());
    EXPECT_EQ(chart.formula()->text(), QStringLiteral("y=2x+1"));

    chart.curveFitting("time_U", LT_OVERLAY);
    chart.curveFitting("time_U", LT_OVERLAY);
    ASSERT_TRUE(chart.graph("fit2"));
    EXPECT_EQ(chart.graph("fit2")->name(), QStringLiteral("时间-U名_1"));
    EXPECT_EQ(chart.graph("fit3")->name(), QStringLiteral("时间-U名_2"));
    EXPECT_EQ(chart.graph("fit3")->data()->size(), 3);
    chart.curveFitting("fit2", LT_OVERLAY); // a copy is not copied again
    EXPECT_FALSE(chart.graph("fit4"));

    chart.deleteCurve("fit3");
    chart.curveFitting("time_U", LT_DERIVATIVE);
    ASSERT_TRUE(chart.graph("fit3")) << "the freed number is used again";
    EXPECT_EQ(chart.graph("fit3")->name(), QStringLiteral("导数3"));

    DialogDriver driver;
    driver.press("fitFailure", QStringLiteral("确定"));
    chart.drawPlot(request("time", "V", {{0, 1}, {1, 2}}));
    chart.curveFitting("time_V", LT_PARABOLA);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_FALSE(chart.graph("fit4"));
    QLocale::setDefault(QLocale::system());
}
