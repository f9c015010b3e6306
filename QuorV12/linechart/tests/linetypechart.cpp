// The line chart: curves in and out, axis titles, appended points, smoothing
// that keeps the readings, the tools and the document objects.
#include "linechart/tests/support/chartfixture.h"

#include "linechart/lt_legendwidget.h"
#include "linechart/sampledcurve.h"

#include "charts/customplotex.h"
#include "shell/base/settingsaccessors.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/documentprinters.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Takes a copy of the keys and values the curve holds now, so a state can be compared after later
// smoothing has changed the curve. The curve parameter t is left out.
QList<QPointF> shown(SampledCurve *curve)
{
    QList<QPointF> list;
    for (const QCPCurveData &p : *curve->data())
        list << QPointF(p.key, p.value);
    return list;
}

} // namespace

// The key decides identity. The second "a" is dropped whole: the first name and its two points
// stay, and no signal is sent. A curve without points is still a full curve, with a legend item
// and an announcement.
TEST(LineTypeChart, AddsEachKeyOnceAndAnnouncesEveryCurveItAdds)
{
    ChartFixture f;
    QSignalSpy added(&f.chart(), SIGNAL(addFitLineFinish(lT_curveProerty)));
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{0, 1}, {1, 2}}));
    f.chart().addCurve(unitCurve("a", "A again"), 0, points({{5, 5}}));
    f.chart().addCurve(unitCurve("e", "Empty"), 0, {});

    EXPECT_EQ(f.chart().curveKeys(), (QStringList{"a", "e"}));
    EXPECT_EQ(f.chart().curve("a")->name(), QStringLiteral("A"));
    EXPECT_EQ(f.chart().curve("a")->data()->size(), 2);
    EXPECT_TRUE(f.chart().curve("e")->data()->isEmpty());
    EXPECT_EQ(f.chart().legendWidget()->count(), 2);
    ASSERT_EQ(added.size(), 2);
    // Index 1 is the second announcement. It belongs to "e", which shows that the refused repeat
    // of "a" sent none in between.
    EXPECT_EQ(added.at(1).at(0).value<lT_curveProerty>().curveKey, QStringLiteral("e"));
    EXPECT_FALSE(f.chart().curve("a")->property("curveProerty").value<lT_curveProerty>().isY2Axis);
}

TEST(LineTypeChart, AxisTitlesJoinNamesAndUnitsOnceEach)
{
    ChartFixture f;
    f.chart().addCurve(unitCurve("b", "B", "t", "s", "U", "V"), 0, points({{0, 1}}));
    f.chart().addCurve(unitCurve("c", "C", "t", "ms", "I", "A"), 0, points({{0, 1}}));
    f.chart().addCurve(unitCurve("d", "D"), 0, points({{0, 1}})); // no texts: not counted
    // Names and units are gathered separately and repeats are dropped. Both curves are named t, so
    // the name appears once, while the units s and ms differ and are both listed.
    EXPECT_EQ(f.chart().plotWidget()->xAxis->label(), QStringLiteral("t[s,ms]"));
    EXPECT_EQ(f.chart().plotWidget()->yAxis->label(), QStringLiteral("U,I[V,A]"));
    for (const char *key : {"b", "c", "d"})
        f.chart().removeCurve(key);
    // The titles are built anew on removal. With no texts left the brackets stay, so the label is
    // "[]" and not empty.
    EXPECT_EQ(f.chart().plotWidget()->xAxis->label(), QStringLiteral("[]"));
    EXPECT_EQ(f.chart().plotWidget()->yAxis->label(), QStringLiteral("[]"));
}

TEST(LineTypeChart, AppendedPointWidensTheKeysOnlyWhileRangeZoomIsOn)
{
    ChartFixture f;
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{1, 40}, {2, 60}}));
    QCPAxis *x = f.chart().plotWidget()->xAxis;
    QCPAxis *y = f.chart().plotWidget()->yAxis;
    x->setRange(0, 20);
    // 25 lies beyond the upper bound 20, so the bound moves to the point plus a margin of a fifth
    // of 20: 25 + 4 = 29. The lower bound is not touched.
    f.chart().appendPoint("a", 25, 50);
    EXPECT_DOUBLE_EQ(x->range().lower, 0);
    EXPECT_DOUBLE_EQ(x->range().upper, 29);
    // Values 40 … 60: a span of 20 gets a fifth of it at both ends.
    EXPECT_DOUBLE_EQ(y->range().lower, 36);
    EXPECT_DOUBLE_EQ(y->range().upper, 64);
    f.chart().appendPoint("a", 26, 41); // inside: both stay
    EXPECT_DOUBLE_EQ(x->range().upper, 29);
    EXPECT_EQ(f.chart().curve("a")->data()->size(), 4);
    // t numbers the points in the order they came: two at the start and two appended give 0 to 3.
    // The container is sorted by t and not by key, so the last element is the newest point.
    EXPECT_DOUBLE_EQ((f.chart().curve("a")->data()->constEnd() - 1)->t, 3);

    f.chart().setRangeZoom(false);
    x->setRange(0, 20);
    // Both coordinates lie outside the axes, at 30 against 20 and 500 against 64, so either axis
    // would move if the switch were ignored.
    f.chart().appendPoint("a", 30, 500);
    EXPECT_DOUBLE_EQ(x->range().upper, 20);
    EXPECT_DOUBLE_EQ(y->range().upper, 64);
    // No expectation follows: it is enough that a point for a missing curve is taken without a
    // crash.
    f.chart().appendPoint("unknown", 1, 1);
}

TEST(LineTypeChart, RemovesCurvesByTypeAlsoWhenNeighbours)
{
    ChartFixture f;
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{0, 1}}));
    f.chart().addCurve(unitCurve("b", "B"), 5, points({{0, 1}}));
    // b and c share type 5 and follow one another. A loop that removes b and then steps on would
    // jump over c.
    f.chart().addCurve(unitCurve("c", "C"), 5, points({{0, 1}}));
    f.chart().addCurve(unitCurve("d", "D"), 2, points({{0, 1}}));
    // Type 9 matches no curve and is passed over. The result names the keys really removed, so a
    // caller can clear them elsewhere.
    EXPECT_EQ(f.chart().removeCurvesOfTypes({5, 9}), (QStringList{"b", "c"}));
    EXPECT_EQ(f.chart().curveKeys(), (QStringList{"a", "d"}));
    EXPECT_EQ(f.chart().legendWidget()->count(), 2);
    EXPECT_EQ(f.chart().plotWidget()->plottableCount(), 2);

    // Unlike removal, this empties the data and leaves the curve in place. The types given are the
    // ones spared: a has type 0 and loses its points, d has type 2 and keeps them.
    f.chart().clearCurvesExcept({2});
    EXPECT_TRUE(f.chart().curve("a")->data()->isEmpty());
    EXPECT_EQ(f.chart().curve("d")->data()->size(), 1);
}

TEST(LineTypeChart, SmoothingRaisesAndLowersTheLevelDownToTheRawPoints)
{
    ChartFixture f;
    QMap<double, double> raw;
    // The readings form a saw tooth, 0, 11, 22, 3, 14, 25 and so on, so that averaging over three
    // neighbours visibly changes them. A straight line would hardly show it.
    for (int i = 0; i < 12; ++i)
        raw.insert(i, (i % 3) * 10.0 + i);
    f.chart().addCurve(unitCurve("a", "A"), 0, raw);
    SampledCurve *curve = f.chart().curve("a");
    const QList<QPointF> before = shown(curve);

    lT_curvePartsProerty line = unitCurve("a", "A").lineProerty;
    line.smoothness = 3;
    f.chart().curvePropertyChange("a", curveLine, line);
    const QList<QPointF> once = shown(curve);
    EXPECT_NE(once, before);
    // The first point becomes the mean of itself and the two after it: (0 + 11 + 22) / 3 = 11.
    EXPECT_DOUBLE_EQ(once.at(0).y(), (0 + 11 + 22) / 3.0);
    f.chart().curvePropertyChange("a", curveLine, line); // the same window again: smoother still
    const QList<QPointF> twice = shown(curve);
    EXPECT_NE(twice, once);
    // The level counts the passes applied on top of the readings, not the window size: two passes
    // with window 3 give 2.
    EXPECT_EQ(curve->level(), 2);

    line.smoothness = -1; // unchanged: colour only
    line.color = QColor(1, 2, 3);
    f.chart().curvePropertyChange("a", curveLine, line);
    EXPECT_EQ(shown(curve), twice);
    EXPECT_EQ(curve->pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(curve->property("curveProerty").value<lT_curveProerty>().lineProerty.smoothness, 3);

    // A value below the stored one undoes the latest pass. 2 after 3 gives the result of the first
    // pass again, not an average over two points, and 1 after 2 then takes off the remaining pass.
    line.smoothness = 2; // one step back
    f.chart().curvePropertyChange("a", curveLine, line);
    EXPECT_EQ(shown(curve), once);
    line.smoothness = 1; // and back to the readings, exactly
    f.chart().curvePropertyChange("a", curveLine, line);
    EXPECT_EQ(shown(curve), before);
    EXPECT_EQ(curve->level(), 0);
}

TEST(LineTypeChart, WholeRecordChangeRestylesAndSmooths)
{
    ChartFixture f;
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{0, 0}, {1, 3}, {2, 0}, {3, 3}, {4, 0}}));
    lT_curveProerty r = unitCurve("a", "A");
    r.pointProerty.show = false;
    r.lineProerty.color = QColor(9, 9, 9);
    r.lineProerty.smoothness = 2;
    r.visible = false;
    // The request for the second axis is not taken over: the record stored on the curve still says
    // false after the change.
    r.isY2Axis = true;
    f.chart().curvePropertyChange(QStringLiteral("a"), r);
    SampledCurve *curve = f.chart().curve("a");
    EXPECT_EQ(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
    EXPECT_EQ(curve->pen().color(), QColor(9, 9, 9));
    EXPECT_FALSE(curve->visible());
    EXPECT_FALSE(curve->property("curveProerty").value<lT_curveProerty>().isY2Axis);
    // Window 2 averages the first two values, (0 + 3) / 2 = 1.5, so the style change and the
    // smoothing both came through one call.
    EXPECT_DOUBLE_EQ(curve->data()->at(0)->value, 1.5);
    // A hidden curve keeps its place in the legend.
    EXPECT_EQ(f.chart().legendWidget()->cellOf("a"), QPoint(0, 0));
}

TEST(LineTypeChartTools, HandDrawnLineShowsItsEquation)
{
    ChartFixture f;
    const struct
    {
        // A map sorts by key, so the order of writing does not matter: the second case starts at
        // (0, -1), has slope (1 - -1) / (1 - 0) = 2 and intercept -1, whose sign becomes the
        // operator in the text.
        QMap<double, double> line;
        const char *text;
    } cases[] = {
        {points({{0, 1}, {2, 5}}), "y = 2.00x + 1.00"},
        {points({{1, 1}, {0, -1}}), "y = 2.00x - 1.00"},
        {points({{0, 3}, {4, 3}, {9, 100}}), "y = 0.00x + 3.00"}, // the first two points count
    };
    for (const auto &c : cases) {
        f.chart().manualGraphFinish(c.line);
        EXPECT_EQ(f.chart().formula()->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(f.chart().formula()->isVisible());
    }
    // Hiding the label first makes the last check meaningful: a single point gives no line, so the
    // text is emptied and the label must not come back.
    f.chart().formula()->hide();
    f.chart().manualGraphFinish(points({{0, 1}}));
    EXPECT_EQ(f.chart().formula()->text(), QString());
    EXPECT_FALSE(f.chart().formula()->isVisible());
}

TEST(LineTypeChartTools, CsvRowsPadShortCurvesAndQuoteNamesHoldingTheSeparator)
{
    IsolatedFolders folders;
    ChartFixture f;
    lT_curveProerty a = unitCurve("a", "A", "t", "s", "U", "V");
    lT_curveProerty b = unitCurve("b", "B,1", "t", "s", "I", "A");
    f.chart().addCurve(a, 0, points({{0, 1.5}, {1, 2}, {2, 1234567}}));
    f.chart().addCurve(b, 0, points({{0, 7}}));

    setSavedLanguage(QStringLiteral("zh"));
    const QStringList rows = f.chart().csvRows();
    // Two heading rows and one row for each point of the longest curve, here three.
    ASSERT_EQ(rows.size(), 5);
    // Each curve takes two columns, so its name is followed by a blank field, and every field ends
    // with the separator, the last one too. The second name contains a comma and is quoted to stay
    // one field.
    EXPECT_EQ(rows.at(0), QStringLiteral("A,,\"B,1\",,"));
    EXPECT_EQ(rows.at(1), QStringLiteral("x-t,y-U,x-t,y-I,"));
    EXPECT_EQ(rows.at(2), QStringLiteral("0,1.5,0,7,"));
    // Curve b has a single point. From here on its two fields are written empty so that the
    // columns stay aligned.
    EXPECT_EQ(rows.at(3), QStringLiteral("1,2,,,"));
    // Values are written with six significant digits: 1234567 becomes 1.23457e+06 and loses its
    // last digit.
    EXPECT_EQ(rows.at(4), QStringLiteral("2,1.23457e+06,,,"));

    // Ukrainian separates with ";" (the shell reads Russian as English).
    setSavedLanguage(QStringLiteral("uk"));
    const QStringList uk = f.chart().csvRows();
    ASSERT_EQ(uk.size(), 5);
    // Quoting depends on the separator in use. With ";" the comma in "B,1" is an ordinary
    // character and needs no quotes.
    EXPECT_EQ(uk.at(0), QStringLiteral("A;;B,1;;"));
    EXPECT_EQ(uk.at(3), QStringLiteral("1;2;;;"));

    f.chart().removeCurve("a");
    f.chart().removeCurve("b");
    EXPECT_TRUE(f.chart().csvRows().isEmpty());
}

TEST(LineTypeChartTools, DeletesThePointsInsideTheSelectionFromEveryCurve)
{
    ChartFixture f;
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{0, 1}, {2, 2}, {4, 3}, {6, 4}, {8, 5}}));
    f.chart().addCurve(unitCurve("b", "B"), 0, points({{1, 1}, {3, 1}, {9, 1}}));
    f.chart().plotWidget()->xAxis->setRange(-1, 10);
    // Keys 2, 4 and 6 of a and key 3 of b lie between 1.5 and 6.5, which leaves 0 and 8, and 1 and
    // 9.
    f.select(1.5, 6.5);
    f.chart().deleteSelectedArea();
    EXPECT_EQ(f.chart().curve("a")->keyValueMap().keys(), (QList<double>{0, 8}));
    EXPECT_EQ(f.chart().curve("b")->keyValueMap().keys(), (QList<double>{1, 9}));
    // The parameters of the points left stay as they were.
    EXPECT_DOUBLE_EQ(f.chart().curve("a")->data()->at(1)->t, 4);
}

TEST(LineTypeChartTools, ConsultTableFillsFromTheSelectionAndPlacesTheNotes)
{
    ChartFixture f;
    f.chart().addCurve(unitCurve("a", "A"), 0, points({{0, 1}, {1, 5}, {2, 3}, {8, 100}}));
    f.chart().plotWidget()->xAxis->setRange(-1, 10);
    // The selection takes in keys 0, 1 and 2. The point (8, 100) stays outside, so a 100 in the
    // table would mean that the selection was ignored.
    f.select(-0.5, 2.5);
    f.chart().showCurveNote("k", {"第一行", "第二行更长"});
    f.chart().showCurveNote("k", {"one", "the longest", "x"}); // the same label again
    ASSERT_EQ(f.chart().notes().size(), 1);
    QLabel *note = f.chart().notes().first();
    EXPECT_EQ(note->text(), QStringLiteral("one\r\nthe longest\r\nx"));
    EXPECT_FALSE(note->isVisible()) << "placed only when the table opens";

    // Finishing the selection fills the table and shows the button, but the table itself opens
    // only with consultTableShow.
    f.chart().selectAreaFinish();
    QToolButton *button = f.chart().consult();
    EXPECT_TRUE(button->isVisible());
    const QSize collapsed = button->size();
    ASSERT_EQ(f.chart().consultTableWidget()->rowCount(), 1);
    EXPECT_EQ(f.chart().consultTableWidget()->item(0, 0)->text(), QStringLiteral("A"));
    // From the selected values 1, 5 and 3, column 1 holds the largest and column 2 the smallest.
    EXPECT_EQ(f.chart().consultTableWidget()->item(0, 1)->text(), QStringLiteral("5"));
    EXPECT_EQ(f.chart().consultTableWidget()->item(0, 2)->text(), QStringLiteral("1"));

    f.chart().consultTableShow();
    QTableWidget *table = f.chart().consultTableWidget();
    EXPECT_TRUE(table->isVisible());
    // At x = 360 and 600 wide, the table ends at 960, 40 short of 1000. The notes stand to its
    // left with a gap of 10 and share its top edge.
    EXPECT_EQ(table->geometry(), QRect(1000 - 640, table->y(), 600, 300));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->x(), table->x() - note->width() - 10);
    EXPECT_EQ(note->y(), table->y());

    // The same call toggles: the second one hides the table with its notes and gives the button
    // back its earlier size, with an icon of half that size.
    f.chart().consultTableShow();
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(button->size(), collapsed);
    EXPECT_EQ(button->iconSize(), QSize(qRound(collapsed.width() / 2.0), qRound(collapsed.height() / 2.0)));

    f.chart().closeTools();
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(f.chart().plotWidget()->isSelectAreaOpen());
}

TEST(LineTypeChartDocument, PlotAndLineObjects)
{
    ChartFixture f;
    f.chart().plotId = 2;
    lT_curveProerty a = unitCurve("a", "A", "t", "s", "U", "V");
    a.lineProerty.color = QColor(255, 0, 0, 100);
    a.pointProerty.color = QColor(0, 0, 255);
    a.pointProerty.show = false;
    a.lineProerty.smoothness = 4;
    a.xVarColumn = "time";
    a.yVarColumn = "U1";
    f.chart().addCurve(a, 0, points({{0, 1}, {1, 2}}));
    lT_curveProerty o = unitCurve("o", "O");
    o.lineProerty.show = false;
    f.chart().addCurve(o, 13, {});
    lT_curveProerty g = unitCurve("g", "G");
    g.lineProerty.show = false;
    g.pointProerty.show = false;
    f.chart().addCurve(g, 9, {});
    f.chart().addCurve(unitCurve("z", "Z"), 7, {});
    f.chart().plotWidget()->xAxis->setRange(-1, 20);

    DocumentPlot plot;
    plot.plotId = DocumentId{QStringLiteral("2")};
    plot.xAxisTitle = QStringLiteral("t[s]");
    plot.yAxisTitle = QStringLiteral("U[V]");
    plot.xAxisRangeMin = -1;
    // The test sets no y range, so -1 and 130 are the bounds the chart has on its own; adding the
    // curves did not fit them to the data.
    plot.xAxisRangeMax = 20;
    plot.yAxisRangeMin = -1;
    plot.yAxisRangeMax = 130;
    EXPECT_EQ(f.chart().documentPlot(), plot);

    QList<DocumentLine> lines;
    f.chart().appendDocumentLines(lines);
    ASSERT_EQ(lines.size(), 4);
    DocumentLine expected;
    expected.pageId = {QStringLiteral("7")};
    expected.plotId = {QStringLiteral("2")};
    expected.lineId = {QStringLiteral("a")};
    expected.lineName = QStringLiteral("A");
    expected.lineShowType = 0;
    expected.lineKind = 1;
    expected.lineStyle = 1;
    // The colour is written as red * 65536 + green * 256 + blue: 255 * 65536 = 16711680. The alpha
    // of 100 is not carried over.
    expected.lineColor = 16711680;
    expected.lineSize = 2;
    // The point style is written although the points are switched off; the show type alone tells
    // that they are hidden.
    expected.pointStyle = 5;
    expected.pointColor = 255;
    expected.pointSize = 3;
    expected.xAxisName = QStringLiteral("t");
    expected.xAxisUnit = QStringLiteral("s");
    expected.xAxisVarColumn = QStringLiteral("time");
    expected.yAxisName = QStringLiteral("U");
    expected.yAxisUnit = QStringLiteral("V");
    expected.yAxisVarColumn = QStringLiteral("U1");
    expected.yAxisIndex = 1;
    expected.isY2Axis = false;
    expected.lineSmoothLevel = 4;
    expected.data = {{0, 1}, {1, 2}};
    EXPECT_EQ(lines.at(0), expected);
    // Keys in order: a, g, o, z.
    const QList<QPair<int, int>> showAndKind = {{0, 1}, {3, 5}, {1, 4}, {2, 3}};
    // The lines come by key, not in the order added. Show type: 0 line alone (a), 1 points alone
    // (o), 2 both (z), 3 neither (g). Kind follows from the curve type: 0 gives 1, 9 gives 5, 13
    // gives 4 and 7 gives 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines.at(i).lineShowType, showAndKind.at(i).first) << i;
        EXPECT_EQ(lines.at(i).lineKind, showAndKind.at(i).second) << i;
        EXPECT_EQ(lines.at(i).yAxisIndex, 1);
        EXPECT_EQ(lines.at(i).isY2Axis, false);
    }
}
