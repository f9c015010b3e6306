// The fan's slider, gears and power texts: the slider and the gear it sets,
// and the slider position of a reported gear, among them the gears the
// slider never sets and those no fan has.
#include "shell/base/fangear.h"

#include <gtest/gtest.h>

namespace {

TEST(FanGear, EverySliderPositionSetsAGearThatReportsItBack)
{
    const struct
    {
        int position;
        int gear;
        const char *power;
    } cases[] = {{0, 0, "0%"},    {1, 2, "10%"},    {6, 7, "35%"},     {10, 11, "55%"},  {19, 20, "100%"},
                 {-1, 22, "-10%"}, {-6, 27, "-35%"}, {-19, 40, "-100%"}};
    for (const auto &c : cases) {
        EXPECT_EQ(fanGearCode(c.position), c.gear) << c.position;
        EXPECT_EQ(fanPowerText(c.position), QString::fromLatin1(c.power)) << c.position;
    }
    for (int position = -19; position <= 19; ++position)
        EXPECT_EQ(fanSliderPosition(fanGearCode(position)), position) << position;
}

TEST(FanGear, AGearOffTheSliderPutsItAtZero)
{
    const std::pair<int64_t, int> cases[] = {{40, -19}, {22, -1}, {2, 1}, {20, 19}, {0, 0}, {1, 0},
                                             {21, 0},   {41, 0},  {-5, 0}, {-100, 0}, {int64_t(1) << 40, 0}};
    for (const auto &[gear, position] : cases)
        EXPECT_EQ(fanSliderPosition(gear), position) << gear;
}

} // namespace
