// The play-back chart and panels: where they part from the line chart's
// (the key axis always follows, no second axis, fits and copies without
// questions, no derivative points, six operations) and the curve operations
// the play-back page calls by its own names.
#include "linechart/tests/support/chartfixture.h"

#include "linechart/consulttable.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_legendwidget.h"
#include "linechart/sampledcurve.h"

#include "charts/customplotex.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PlayBackChart : public ::testing::Test
{
protected:
    // Formula texts follow the default locale, so it is fixed to get a decimal point on any
    // machine. The setting holds for the whole process, hence the reset in TearDown.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Picks a curve the way the list panel would: an item holding the key in UserRole + 1 is
    // selected, and the chart answers through its formula label. The model lives only during this
    // call, so its index must not be kept.
    QString formulaOf(const QString &key)
    {
        QStandardItemModel model;
        auto *item = new QStandardItem(key);
        item->setData(key, Qt::UserRole + 1);
        model.appendRow(item);
        f.chart().curveListViewSelect(item->index());
        return f.chart().formula()->text();
    }

    ChartFixture f{chartFamily::PlayBack};
};

} // namespace

TEST_F(PlayBackChart, FitsOfTheThreeKindsAndTheOnePointIntegral)
{
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{1, 3}, {2, 5}, {3, 7}}));
    // The number becomes part of the keys of fitted curves, as in chart2_fit1. Tests that do not
    // set it get chart0.
    f.playBack().setChartNumber(2);

    f.chart().curveLT_FITTING("a", LT_LINE);
    SampledCurve *line = f.chart().curve("chart2_fit1");
    ASSERT_TRUE(line);
    // With n = 3 points, x0 = -15 and x1 = |1 + 15| + 3 = 19. On y = 2x + 1 the ends are -29 and
    // 39, so two points are enough to draw the line.
    EXPECT_EQ(line->keyValueMap(), points({{-15, -29}, {19, 39}})) << "x0 = -5n, x1 = |first - x0| + last";
    EXPECT_EQ(formulaOf("chart2_fit1"), QStringLiteral("y=2x+1"));

    // y = 6/x - 1.
    f.chart().addCurve(unitCurve("r", "R"), 0, points({{1, 5}, {2, 2}, {3, 1}, {6, 0}}));
    f.chart().curveLT_FITTING("r", LT_RECIPROCAL);
    ASSERT_TRUE(f.chart().curve("chart2_fit2"));
    EXPECT_EQ(formulaOf("chart2_fit2"), QStringLiteral("y=6.000x^-1-1.000"));
    // Four points put the left end at -20, where 6 / -20 - 1 = -1.3. The comparison has a
    // tolerance because the coefficients come from a computed fit.
    EXPECT_NEAR(f.chart().curve("chart2_fit2")->keyValueMap().first(), 6 / -20.0 - 1, 1e-9);

    f.chart().addCurve(unitCurve("two", "Two"), 0, points({{0, 0}, {1, 1}}));
    DialogDriver driver;
    // The handler is in place before the fit starts, since the failure box opens during the call
    // and has to be closed for it to return.
    driver.then("fitFailure", [](QWidget *box) { EXPECT_TRUE(DialogDriver::pressButton(box, QStringLiteral("确定"))); });
    f.chart().curveLT_FITTING("two", LT_PARABOLA);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_FALSE(f.chart().curve("chart2_fit3")) << "a parabola needs three points";

    f.chart().addCurve(unitCurve("one", "One"), 0, points({{4, 9}}));
    f.chart().curveLT_FITTING("one", LT_INTEGRAL);
    ASSERT_TRUE(f.chart().areaLabel());
    // One point spans no width, so the integral is zero and is still shown. Cancelling hides the
    // label.
    EXPECT_EQ(f.chart().areaLabel()->text(), QStringLiteral("积分:0.000"));
    EXPECT_TRUE(f.chart().areaLabel()->isVisible());
    f.chart().curveLT_FITTING("one", LT_CANCEL_INTEGRAL);
    EXPECT_FALSE(f.chart().areaLabel()->isVisible());
}

TEST_F(PlayBackChart, DerivativeAndOverlayCopiesAskNothing)
{
    lT_curveProerty source = unitCurve("a", "A", QColor(10, 20, 30));
    source.pointProerty.color = QColor(200, 100, 0);
    f.chart().addCurve(source, 0, points({{0, 1}, {1, 4}, {2, 9}}));

    DialogDriver noDialog; // any dialog would be left open and fail the driver
    f.chart().curveLT_FITTING("a", LT_DERIVATIVE);
    SampledCurve *derivative = f.chart().curve("chart0_fit1");
    ASSERT_TRUE(derivative);
    EXPECT_EQ(derivative->property("lineType").toInt(), int(LT_DERIVATIVE));
    EXPECT_TRUE(derivative->data()->isEmpty()) << "the play-back chart draws no derivative";

    f.chart().curveLT_FITTING("a", LT_OVERLAY);
    f.chart().curveLT_FITTING("a", LT_OVERLAY);
    EXPECT_TRUE(noDialog.finished()) << noDialog.report();
    SampledCurve *first = f.chart().curve("a_fit2");
    // The key uses the running number shared by all fits, of which the derivative took 1, while
    // the name counts the copies of this curve.
    SampledCurve *second = f.chart().curve("a_fit3");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), QStringLiteral("A_1"));
    EXPECT_EQ(second->name(), QStringLiteral("A_2")) << "copy number 2, fit number 3";
    EXPECT_EQ(second->property("lineType").toInt(), 13);
    EXPECT_EQ(second->keyValueMap(), f.chart().curve("a")->keyValueMap());
    EXPECT_EQ(second->pen().color(), QColor(10, 20, 30)) << "the source's look";
    EXPECT_EQ(second->scatterStyle().pen().color(), QColor(200, 100, 0));
    // If a copy could be copied, its key would be the source key plus the next number,
    // a_fit2_fit4; the check looks for exactly that.
    f.chart().curveLT_FITTING("a_fit2", LT_OVERLAY);
    EXPECT_FALSE(f.chart().curve("a_fit2_fit4")) << "a copy is not copied again";
}

TEST_F(PlayBackChart, KeyAxisFollowsEveryAppendedPointAndTheLowerEdgeAtZeroStays)
{
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{1, 40}, {2, 60}}));
    f.chart().setRangeZoom(false); // the line chart's switch; the play-back chart follows anyway
    QCPAxis *x = f.chart().plotWidget()->xAxis;
    const struct
    {
        // The margin is a fifth of the bound that is passed, not of the span. From 5 to 20, a
        // point at 2 gives 2 - 1 = 1, where the span of 15 would give 2 - 3 = -1. A bound of 0
        // therefore gets no margin.
        double lower, upper, x, wantLower, wantUpper;
    } cases[] = {
        {0, 20, 25, 0, 29},    // right of the range: + |0.2 * 20|
        {0, 20, -3, -3, 20},   // left of a lower bound 0: no margin
        {5, 20, 2, 1, 20},     // left: - |0.2 * 5|
        {-10, 20, 3, -10, 20}, // inside
        {-10, -2, 0, -10, 0.4}, // right of a negative upper bound: + |0.2 * -2|
    };
    for (const auto &c : cases) {
        // The range is set anew for each case, so the cases do not build on one another although
        // their points stay in the curve.
        x->setRange(c.lower, c.upper);
        f.chart().appendPoint("a", c.x, 50);
        EXPECT_DOUBLE_EQ(x->range().lower, c.wantLower) << c.lower << " " << c.upper << " " << c.x;
        EXPECT_DOUBLE_EQ(x->range().upper, c.wantUpper) << c.lower << " " << c.upper << " " << c.x;
    }
    // A point for a missing key must not move the axis: the upper bound is still the 0.4 of the
    // last case.
    f.chart().appendPoint("nokey", 1000, 1);
    EXPECT_DOUBLE_EQ(x->range().upper, 0.4);
}

TEST_F(PlayBackChart, CurveOperationsUnderThePlayBackNames)
{
    lT_curveProerty second = unitCurve("b", "B", "t", "s", "I", "A");
    second.isY2Axis = true;
    f.chart().addCurve(unitCurve("a", "A", "t", "s", "U", "V"), 0, points({{0, 1}, {1, 2}, {2, 3}}));
    f.chart().addCurve(second, 0, points({{0, 5}, {3, 6}}));
    f.chart().curveLT_FITTING("a", LT_LINE);
    f.chart().curveLT_FITTING("a", LT_OVERLAY);
    // The play-back chart puts units in round brackets, where the line chart uses square ones. The
    // fitted line and the copy add no names or units of their own.
    EXPECT_EQ(f.chart().plotWidget()->xAxis->label(), QStringLiteral("t(s)"));
    EXPECT_EQ(f.chart().plotWidget()->yAxis->label(), QStringLiteral("U,I(V,A)"));
    EXPECT_EQ(f.chart().curve("b")->valueAxis(), f.chart().plotWidget()->yAxis);

    // The records come in key order: a, a_fit2, b, chart0_fit1. That is why b is found at index 2.
    const QList<lT_curveProerty> records = f.playBack().curvePropertyList();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records.at(0).curveKey, QStringLiteral("a"));
    EXPECT_EQ(records.at(2).curveKey, QStringLiteral("b"));
    EXPECT_TRUE(records.at(2).isY2Axis) << "the flag passes through, the curve stays on the primary axes";

    // The types listed are the ones kept: the copy of type 13 holds its three points while the
    // source and the fitted line are emptied. An empty list spares nothing.
    f.playBack().clearCurveData({13});
    EXPECT_TRUE(f.chart().curve("a")->data()->isEmpty());
    EXPECT_TRUE(f.chart().curve("chart0_fit1")->data()->isEmpty());
    EXPECT_EQ(f.chart().curve("a_fit2")->data()->size(), 3) << "line type 13 kept";
    f.playBack().clearCurveData({});
    for (const QString &key : f.chart().curveKeys())
        EXPECT_TRUE(f.chart().curve(key)->data()->isEmpty()) << key.toStdString();
    EXPECT_EQ(f.chart().legendWidget()->count(), 4) << "curves and legend rows stay";

    // Here the listed types are the ones removed, the opposite of clearCurveData. The line fit has
    // type 1 and the copy 13, and the keys come back in key order.
    EXPECT_EQ(f.playBack().removeCurvesOfLineTypes({1, 13}), (QList<QString>{"a_fit2", "chart0_fit1"}));
    EXPECT_EQ(f.chart().curveKeys(), (QStringList{"a", "b"}));

    f.playBack().setAxisLabels("时间(s)", "电压(V)");
    EXPECT_EQ(f.chart().plotWidget()->xAxis->label(), QStringLiteral("时间(s)"));
    EXPECT_EQ(f.chart().plotWidget()->yAxis->label(), QStringLiteral("电压(V)"));
}

TEST_F(PlayBackChart, ConsultTableHasNoNoteLabels)
{
    lT_curveProerty wave = unitCurve("w", "W");
    wave.sensorKind = 2;
    QMap<double, double> samples;
    // Forty samples 0.1 apart run from 0 to 3.9, nearly four full periods, so the oscillation
    // repeats often enough for a frequency to be found.
    for (int i = 0; i < 40; ++i)
        samples.insert(i * 0.1, std::sin(2 * M_PI * i * 0.1)); // 1 Hz
    f.chart().addCurve(wave, 0, samples);
    f.chart().addCurve(unitCurve("p", "P"), 0, points({{0, 2}, {1, 6}}));
    f.chart().plotWidget()->xAxis->setRange(-1, 5);
    // The selection covers all samples of both curves.
    f.select(-0.5, 4.5);
    f.chart().selectAreaFinish();
    f.chart().consultTableShow();
    QTableWidget *table = f.chart().consultTableWidget();
    ASSERT_EQ(table->rowCount(), 2);
    // Rows follow the keys, so p stands above w although it was added later.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("P"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("4"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("W"));
    EXPECT_NE(table->item(1, 3)->text(), consultNoReading()) << "the oscillation has its frequency";
    EXPECT_TRUE(f.chart().notes().isEmpty()) << "the line chart would place a note label here";
}

TEST(PlayBackPanels, ObjectNamesAndTheSixOperations)
{
    KitEnvironment kit;
    pB_chartSetWidget panel;
    pB_legendWidget legend;
    EXPECT_EQ(panel.objectName(), QStringLiteral("pB_chartSetWidget"));
    EXPECT_EQ(legend.objectName(), QStringLiteral("pB_legendWidget"));
    QTableWidget *operations = panel.operations();
    // Row text and fit code belong together; the code is kept in the item's UserRole. The
    // derivative is absent, and the codes jump from 5 to 9.
    const std::pair<const char *, int> rows[] = {{"直线拟合", 1}, {"抛物线拟合", 2}, {"倒数拟合", 5},
                                                 {"积分", 9},     {"取消积分", 10},  {"重叠显示", 13}};
    // This has to stop the test on a wrong count, because item() gives null for a missing row and
    // the loop would use it.
    ASSERT_EQ(operations->rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(operations->item(row, 0)->text(), QString::fromUtf8(rows[row].first)) << row;
        EXPECT_EQ(operations->item(row, 0)->data(Qt::UserRole).toInt(), rows[row].second) << row;
    }
    lT_chartSetWidget line;
    EXPECT_EQ(line.operations()->rowCount(), 7) << "the line chart keeps its derivative";

    // A fit chosen for the current curve carries the row's code.
    panel.appendCurveItem("曲线:");
    // The curve needs the heading added before it, and being added makes it current. Without a
    // current curve the click below would send nothing.
    panel.addCurveItem(unitCurve("k", "K"));
    QSignalSpy chosen(&panel, SIGNAL(curveLT_FITTING(QString, LT_FITTING)));
    // Row 5 is the last of the six and carries code 13, the overlay.
    panel.fitClicked(5, 0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("k"));
    EXPECT_EQ(chosen.at(0).at(1).value<LT_FITTING>(), LT_OVERLAY);
    // Clearing takes the headings away together with the curves, so they must be appended again
    // before new curves can be added.
    panel.clearCurveItems();
    EXPECT_EQ(panel.curveModel()->rowCount(), 0);
}
