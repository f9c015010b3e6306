// The play-back unit page: its charts and curves from the play-back layout,
// every replayed variable stored, and what a new run clears.
#include "browse/playback/tests/support/layoutcurve.h"

#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linechartsettings.h"

#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/qtprinters.h"

#include <QSplitter>
#include <QStandardItemModel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The time follows from the index at 1000 per step, so index 2 gets 2000. The variable name is
// separate from the curve key under which a test files the sample.
CriteriaData sample(const char *name, qint64 index, double value)
{
    CriteriaData d;
    d.vName = name;
    d.index = index;
    d.value = value;
    d.time = 1000.0 * double(index);
    return d;
}

class PlayBackUnit : public ::testing::Test
{
protected:
    // `playBackLayout` is shared by the whole program and the page reads it, so a layout left
    // behind would give the next test charts it did not ask for.
    void TearDown() override { playBackLayout = {}; }

    QStandardItemModel *list() const { return page.unitPage()->curveList()->curveModel(); }
    // Gives null when the splitter has no widget at `i`, so a test asserts the chart count before
    // it uses the result.
    playBackChartWidget *chart(int i) const
    {
        return qobject_cast<playBackChartWidget *>(page.unitPage()->splitter()->widget(i));
    }

    // Members are destroyed in reverse order, so the page goes first, while the clock and the kit
    // it ran on still exist.
    KitEnvironment kit;
    ManualClock clock;
    playbackWidget page;
};

} // namespace

TEST_F(PlayBackUnit, BuildsChartsAndCurvesFromTheLayout)
{
    playBackUnitWidget *unit = page.unitPage();
    EXPECT_EQ(unit->splitter()->count(), 0) << "no chart before a layout";
    EXPECT_EQ(list()->rowCount(), 0);

    // The layout lists curves for charts 0, 1 and 2 but counts two charts, so "beyond" must not
    // appear anywhere.
    playBackLayout.chartCount = 2;
    playBackLayout.orientation = Qt::Vertical;
    playBackLayout.curvesByChart = {{0, {layoutCurve(0, "a", "time", "u"), layoutCurve(0, "nameless", "", "u")}},
                                    {1, {layoutCurve(1, "b", "u", "i")}},
                                    {2, {layoutCurve(2, "beyond", "time", "i")}}};
    // No samples are passed, which shows that charts and curve rows come from the layout alone.
    page.upDateConfig({}, 1.0, 0, QDateTime(), QDateTime());
    ASSERT_EQ(unit->splitter()->count(), 2);
    EXPECT_EQ(unit->splitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(chart(0)->curveKeys(), QStringList{"a"}) << "a curve needs both variable names";
    EXPECT_EQ(chart(1)->curveKeys(), QStringList{"b"});
    EXPECT_EQ(chart(1)->chartNumber(), 1);
    ASSERT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("上层曲线:"));
    EXPECT_EQ(list()->item(1)->text(), QStringLiteral("下层曲线:"));
    EXPECT_EQ(list()->item(0)->rowCount(), 1) << "the curve rows come with the curves";
    EXPECT_EQ(unit->axesOfCurves().value("b"), (QPair<QString, QString>("u", "i")));

    // A second layout replaces the charts; none at all leaves the splitter empty.
    playBackLayout.chartCount = 0;
    playBackLayout.curvesByChart.clear();
    page.upDateConfig({}, 1.0, 0, QDateTime(), QDateTime());
    EXPECT_EQ(unit->splitter()->count(), 0);
    EXPECT_EQ(list()->rowCount(), 0) << "no section row, so no title";
}

TEST_F(PlayBackUnit, StoresEveryReplayedVariableAndANewRunClearsTheAnalysis)
{
    playBackLayout.chartCount = 1;
    playBackLayout.curvesByChart = {{0, {layoutCurve(0, "a", "time", "u")}}};
    // Series are stored by variable name, not by the key of this map: "a" brings three samples of
    // "u", and "z", which has no curve in the layout, brings two of "unused".
    QMap<QString, QList<CriteriaData>> curves = {{"a", {sample("u", 0, 1), sample("u", 1, 2), sample("u", 2, 3)}},
                                                 {"z", {sample("unused", 0, 7), sample("unused", 1, 8)}}};
    page.upDateConfig(curves, 1.0, 3, QDateTime(), QDateTime());
    playBackUnitWidget *unit = page.unitPage();

    unit->upDateData({sample("u", 0, 5)});
    EXPECT_TRUE(chart(0)->curve("a")->data()->isEmpty()) << "not collecting: the batch changes nothing";
    EXPECT_FALSE(unit->hasSeries("u"));

    page.startButtonClicked();
    // The start gives the first sample at once, the ticks at 1000 and 2000 ms give the second and
    // third, and the one at 3000 ms finds none left and ends the run.
    clock.advance(3000);
    EXPECT_EQ(chart(0)->curve("a")->data()->size(), 3);
    EXPECT_TRUE(unit->hasSeries("unused")) << "a variable that no curve uses is stored too";
    EXPECT_EQ(unit->storedSeries("unused").size(), 2);

    // The three calls add two keys to "a": the line fit and the overlay copy are curves of their
    // own, while the integral adds none.
    chart(0)->curveLT_FITTING("a", LT_LINE);
    chart(0)->curveLT_FITTING("a", LT_OVERLAY);
    chart(0)->curveLT_FITTING("a", LT_INTEGRAL);
    ASSERT_EQ(chart(0)->curveKeys().size(), 3);
    EXPECT_EQ(list()->item(0)->rowCount(), 3);

    // This begins a new run because the first one has already ended by itself; during a run the
    // same click would change nothing.
    page.startButtonClicked(); // a new run
    EXPECT_EQ(chart(0)->curveKeys(), (QStringList{"a", "a_fit2"})) << "the fit goes, the overlay copy stays";
    EXPECT_EQ(chart(0)->curve("a_fit2")->data()->size(), 3) << "the copy keeps its points";
    EXPECT_EQ(chart(0)->curve("a")->data()->size(), 1) << "emptied, then the run's first sample";
    EXPECT_EQ(list()->item(0)->rowCount(), 2);
}
