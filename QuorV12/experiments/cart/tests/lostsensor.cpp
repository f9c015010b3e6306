// The cart's position or velocity sensor lost and found again while a run
// records, in the windows of the cart on its track (4001 to 4004), on the
// real facade and the manual clock: the run goes on recording, nothing stops
// or zeroes the logger, and the page takes no second Start.

#include "support/forcecartfixture.h"

#include "charts/customplotex.h"
#include "testing/qtprinters.h"

namespace {

struct Window {
    int id;
    const char *runPlot; // the plot a page-one run draws on
    int velocityGraph;   // its velocity curve
};

const Window kWindows[] = {
    {4001, "plot", 1},
    {4002, "runPlot", 3},
    {4003, "vtPlot", 1},
    {4004, "plot", 1},
};

class LostSensor : public ForceCartFixture, public ::testing::WithParamInterface<Window>
{
protected:
    int velocityPoints() const
    {
        return child<CustomPlotEx>(GetParam().runPlot)->graph(GetParam().velocityGraph)->dataCount();
    }
};

std::string windowName(const ::testing::TestParamInfo<Window> &info)
{
    return "Window" + std::to_string(info.param.id);
}

TEST_P(LostSensor, ASensorFoundAgainDuringARunLeavesTheRunRecording)
{
    for (const char *lost : {"x1", "v1"}) {
        SCOPED_TRACE(lost);
        open(GetParam().id);
        prepare();
        click("startButton");
        advance(1000);
        ASSERT_FALSE(takeRequests().filter(" start ").isEmpty()) << "no run started";
        samples(0, 0.02, 0.1, 0.3);
        ASSERT_EQ(velocityPoints(), 1);

        // The sensor goes from the logger's report and comes back.
        std::map<int32_t, RealSensorInfo> without = facade->getCurrentAllSensorInfo();
        std::erase_if(without, [&](const auto &entry) { return entry.second.varName == lost; });
        reportSensors(without);
        advance(100);
        reportCartSensors();
        advance(2000);
        const QStringList sent = takeRequests();
        EXPECT_TRUE(sent.isEmpty()) << sent.join('|').toStdString();
        EXPECT_TRUE(window->recording());
        EXPECT_EQ(window->collectionMode(), 0) << "the samples no longer reach the run";

        click("startButton");
        advance(1000);
        EXPECT_TRUE(takeRequests().isEmpty()) << "a second Start restarted the run";
        samples(1, 0.03, 0.15, 0.3);
        EXPECT_EQ(velocityPoints(), 2);
        delete window.data();
    }
}

INSTANTIATE_TEST_SUITE_P(Cart, LostSensor, ::testing::ValuesIn(kWindows), windowName);

} // namespace
