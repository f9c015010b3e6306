// The inclined-plane force diagram as properties: the weight's components
// that a new slope angle gives, which setters compare exactly and which
// fuzzily, the resultant of the composition with its direction (also for a
// force pulling backwards), and painting at sizes down to nothing.
#include "experiments/senior/forcesdplot.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the force diagram as a plain widget, without window, logger or clock. The number given to
// the constructor selects the mode: 1 splits the weight when the angle changes, 0 composes two
// given forces. The resultant of the composition is worked out while painting, so a test has to
// grab the widget before reading it or waiting for its signal.
TEST(ForceSDPlot, ANewSlopeAngleSplitsTheWeightInTheDecomposition)
{
    ForceSDPlot plot(1);
    // The weight must be set before the angle, since a change of angle is what triggers the split:
    // F1 = 2 x sin 30° = 1 and F2 = 2 x cos 30° = √3.
    plot.setGF(2);
    QSignalSpy f1(&plot, &ForceSDPlot::F1Changed);
    QSignalSpy f2(&plot, &ForceSDPlot::F2Changed);
    plot.setAnagel(30);
    ASSERT_EQ(f1.count(), 1);
    ASSERT_EQ(f2.count(), 1);
    EXPECT_NEAR(plot.F1(), 1.0, 1e-12);
    EXPECT_NEAR(plot.F2(), std::sqrt(3.0), 1e-12);

    plot.setGF(4);
    plot.setAnagel(30);
    EXPECT_EQ(f1.count(), 1) << "the same angle recomputes nothing, a new weight alone neither";
    // The weight of 4 takes effect now, with 4 x sin 60° = 2√3 and 4 x cos 60° = 2.
    plot.setAnagel(60);
    EXPECT_NEAR(plot.F1(), 2 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(plot.F2(), 2.0, 1e-12);

    // The composition keeps its forces.
    ForceSDPlot composition(0);
    composition.setGF(2);
    composition.setAnagel(30);
    EXPECT_EQ(composition.F1(), 0);
}

TEST(ForceSDPlot, TheAngleComparesExactlyTheForcesFuzzily)
{
    ForceSDPlot plot(0);
    QSignalSpy angle(&plot, &ForceSDPlot::anagelChanged);
    QSignalSpy force(&plot, &ForceSDPlot::F2Changed);
    QSignalSpy weight(&plot, &ForceSDPlot::GFChanged);
    // The third value is larger by 1 part in 10^13. An exact comparison sees a change and signals
    // again, while a fuzzy one, with Qt's tolerance of about 1 in 10^12, does not.
    for (double v : {30.0, 30.0, 30 * (1 + 1e-13)}) {
        plot.setAnagel(v);
        plot.setF2(v);
        plot.setGF(v);
    }
    EXPECT_EQ(angle.count(), 2);
    EXPECT_EQ(force.count(), 1);
    EXPECT_EQ(weight.count(), 1);
}

TEST(ForceSDPlot, TheResultantIsPaintedAnnouncedOnceAndPointsTheRightWay)
{
    ForceSDPlot plot(0);
    plot.resize(400, 300);
    plot.setAnagel(30);
    plot.setF1(1);
    plot.setF2(std::sqrt(3.0));
    QSignalSpy changed(&plot, &ForceSDPlot::FChanged);
    plot.grab();
    EXPECT_TRUE(changed.isEmpty()) << "no forces drawn yet";
    plot.setIsDrawJF(true);
    // Two paintings with unchanged forces must give one signal; announcing on each paint could set
    // off endless repainting in a listener that updates the widget.
    plot.grab();
    plot.grab();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_NEAR(changed.at(0).at(0).toDouble(), 2.0, 1e-12);

    struct Case
    {
        double anagel, f1, f2;
        std::optional<double> direction;
    };
    // The direction is the slope angle plus the angle of (f1, f2), taken over the full circle: -1
    // and 1 give 135 + 30 = 165. A plain arctangent of f2 / f1 would give -45 + 30 = -15. Two zero
    // forces have no direction.
    const Case cases[] = {
        {30, 1, 0, 30},
        {30, 0, 1, 120},
        {30, 1, std::sqrt(3.0), 90},
        {30, -1, 0, 210}, // pulling down the slope
        {30, -1, 1, 165},
        {0, 0, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<double> direction = ForceSDPlot::resultantDirection(c.anagel, c.f1, c.f2);
        ASSERT_EQ(direction.has_value(), c.direction.has_value()) << c.f1 << " " << c.f2;
        if (direction) {
            EXPECT_NEAR(*direction, *c.direction, 1e-9) << c.f1 << " " << c.f2;
        }
    }
}

TEST(ForceSDPlot, PaintsAtAnySize)
{
    for (int mode : {0, 1, 2})
        for (const QSize &size : {QSize(0, 0), QSize(19, 19), QSize(200, 100)}) {
            // A backward force and the resultant are switched on so that even an empty or tiny
            // area goes through the drawing of the arrows.
            ForceSDPlot plot(mode);
            plot.resize(size);
            plot.setGF(2);
            plot.setAnagel(30);
            plot.setF1(-1);
            plot.setF2(1.5);
            plot.setIsDrawJF(true);
            EXPECT_EQ(plot.grab().toImage().size(), size);
        }
    ForceSDPlot still(0);
    still.resize(200, 100);
    still.setIsDrawJF(true);
    still.grab();
    EXPECT_EQ(still.F(), 0) << "no forces: a resultant of 0";
}

} // namespace
