// The display refresh on a manual clock: marks become one replot per shown
// plot and pass, passes at most 30 a second, hidden plots wait until shown,
// a plot that goes away while marked is forgotten.
#include "charts/displayrefresh.h"

#include "testing/manualclock.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two shown plots with a counter each for finished replots. The refresh is a shared instance, so
// what a test leaves marked is dropped only when its plots are destroyed.
class Refresh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (QCustomPlot &plot : plots) {
            plot.resize(400, 300);
            plot.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
        }
        // Replots caused by showing the windows have to finish before the spies attach, or they
        // would be counted as passes.
        QCoreApplication::processEvents();
        for (QCustomPlot &plot : plots)
            spies.push_back(std::make_unique<QSignalSpy>(&plot, &QCustomPlot::afterReplot));
    }
    int replots(int plot) const { return int(spies.at(size_t(plot))->size()); }

    ManualClock clock;
    QCustomPlot plots[2];
    // Declared after the plots, so the spies are destroyed before the objects they watch.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    DisplayRefresh &refresh = DisplayRefresh::instance();
};

TEST_F(Refresh, MarksBecomeOneReplotPerPlotAndPass)
{
    for (int i = 0; i < 5; ++i) {
        refresh.markDirty(&plots[0]);
        refresh.markDirty(&plots[1]);
        clock.advance(5);
    }
    EXPECT_EQ(replots(0), 0) << "arriving data only marks";
    EXPECT_TRUE(refresh.isDirty(&plots[0]));
    // The loop already advanced 5 * 5 = 25 ms, so this ends exactly one interval after the first
    // mark; later marks do not postpone the pass.
    clock.advance(DisplayRefresh::kIntervalMs - 25);
    EXPECT_EQ(replots(0), 1);
    EXPECT_EQ(replots(1), 1) << "the views of a run redraw in the same pass";
    EXPECT_FALSE(refresh.isDirty(&plots[1]));
    clock.advance(1000);
    EXPECT_EQ(replots(0), 1) << "no mark, no replot";
}

TEST_F(Refresh, AtMostThirtyPassesASecondWhateverTheSampleRate)
{
    const struct
    {
        int everyMs; // one mark this often
        // Sparse marks each get their own pass: one every 100 ms makes 10 in a second.
        int atLeast;
    } rates[] = {{1, 29}, {10, 25}, {100, 10}, {1000, 1}};
    for (const auto &rate : rates) {
        SCOPED_TRACE(rate.everyMs);
        spies.at(0)->clear();
        for (int t = 0; t < 1000; t += rate.everyMs) {
            refresh.markDirty(&plots[0]);
            clock.advance(rate.everyMs);
        }
        clock.advance(DisplayRefresh::kIntervalMs); // the last mark's pass
        // The extra interval after the loop runs past the second, which leaves room for one more
        // pass.
        EXPECT_LE(replots(0), DisplayRefresh::kMaxRate + 1);
        EXPECT_GE(replots(0), rate.atLeast);
    }
    EXPECT_LE(1000 / DisplayRefresh::kIntervalMs, DisplayRefresh::kMaxRate);
}

TEST_F(Refresh, AHiddenPlotKeepsItsMarkUntilItIsShown)
{
    plots[1].hide();
    refresh.markDirty(&plots[0]);
    refresh.markDirty(&plots[1]);
    clock.advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(replots(0), 1);
    EXPECT_EQ(replots(1), 0);
    EXPECT_TRUE(refresh.isDirty(&plots[1]));
    clock.advance(1000);
    EXPECT_EQ(replots(1), 0) << "no pass redraws what nobody sees";

    plots[1].show();
    // Showing the plot is enough for the old mark to be served; no new mark is made.
    clock.advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(replots(1), 1);
    EXPECT_FALSE(refresh.isDirty(&plots[1]));
    EXPECT_EQ(replots(0), 1);
}

TEST_F(Refresh, APlotThatGoesAwayWhileMarkedIsForgotten)
{
    auto gone = std::make_unique<QCustomPlot>();
    gone->show();
    refresh.markDirty(gone.get());
    // A second marked plot makes sure that a pass really runs after the first one is gone.
    refresh.markDirty(&plots[0]);
    gone.reset();
    clock.advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(replots(0), 1);
}

} // namespace
