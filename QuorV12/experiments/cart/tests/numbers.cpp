// The calculations behind what the cart windows show.

#include "experiments/cart/experimentwidget.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The cut drops digits on both sides of zero, so −1.239 shows −1.23, where a floor would give
// −1.24.
TEST(CartNumbers, ShownValuesAreCutTowardZero)
{
    struct Case {
        double x;
        int decimals;
        double shown;
    };
    // In doubles 0.29 · 100 and (0.35 − 0.10) · 100 land just below 29 and 25, so a bare cut would
    // show 0.28 and 0.24; these rows hold the tolerance that prevents it.
    const Case cases[] = {
        {1.239, 2, 1.23},  {-1.239, 2, -1.23}, {0.5, 0, 0},     {-0.5, 0, 0},       {0.999, 0, 0},
        {0.29, 2, 0.29},   {-0.456, 2, -0.45}, {0.35 - 0.10, 2, 0.25}, {1.005, 2, 1.0}, {-0.027, 3, -0.027},
        {0.1 + 0.2, 1, 0.3}, {123456.789, 1, 123456.7}, {0, 3, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(experimentWidget::truncateDecimals(c.x, c.decimals), c.shown) << c.x << " to " << c.decimals;
}

// Unlike the cut toward zero, negatives move away from it: −0.123 shows −0.13 and −0.5 without
// decimals shows −1.
TEST(CartNumbers, LiveValuesAreFlooredAndKeepTheDecimalsTheyHave)
{
    struct Case {
        double x;
        int decimals;
        double shown;
    };
    // 0.29 · 100 lies just below 29, −0.28 · 100 just below −28: floored
    // without a tolerance they showed 0.28 and −0.29.
    const Case cases[] = {
        {0.29, 2, 0.29},     {0.57, 2, 0.57},   {-0.28, 2, -0.28}, {1.0 / 0.8, 2, 1.25}, {0.289, 2, 0.28},
        {-0.123, 2, -0.13},  {-0.5, 0, -1},     {0.999, 0, 0},     {0, 2, 0},            {12.345, 1, 12.3},
        {-0.0001, 3, -0.001},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(experimentWidget::floorDecimals(c.x, c.decimals), c.shown) << c.x << " to " << c.decimals;
}

TEST(CartNumbers, WorkAlongThePath)
{
    struct Case {
        QMap<double, double> force, position;
        double work;
    };
    // Each step multiplies the force at its end by the change in position, so the first force
    // never counts: 2 · 0.5 + 3 · 1.0 = 4. A single pair has no step and gives 0.
    const Case cases[] = {
        {{{0, 1}, {1, 2}, {2, 3}}, {{0, 0}, {1, 0.5}, {2, 1.5}}, 2 * 0.5 + 3 * 1.0},
        // Paired in key order, whatever the keys: the shorter map ends the sum.
        {{{0.1, 0.2}, {0.2, 0.4}, {0.3, 0.4}, {0.4, 0.4}}, {{5, 0.0}, {6, 0.5}, {7, 1.0}}, 0.4 * 0.5 + 0.4 * 0.5},
        {{{0, 3}}, {{0, 0}, {1, 1}}, 0},
        {{}, {{0, 0}, {1, 1}}, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(experimentWidget::calculateWork(c.force, c.position), c.work, 1e-12);
}

} // namespace
