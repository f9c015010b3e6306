// The two-rope force diagram as properties: the resultant of the
// composition, the theoretical rope forces of the decomposition, which
// setters compare exactly and which fuzzily, the weight labels, ropes in
// line, and painting at sizes down to nothing.
#include "experiments/senior/forcesdplot2.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two rope forces and their angles in degrees, measured from the vertical on either side, so the
// ropes enclose a1 + a2. The resultant is sqrt(f1² + f2² + 2·f1·f2·cos(a1 + a2)): for {2, 2, 30,
// 30} that is sqrt(8 + 8 · 0.5) = 3.464.
struct Forces
{
    double f1, f2, a1, a2;
};

// Also sizes the plot and switches the forces on, so a test that wants another size must resize
// after this call. The weight and setIsDrawJF are left to the caller.
void setForces(ForceSDPlot2 &plot, const Forces &f)
{
    plot.resize(200, 100);
    plot.setIsDrawF(true);
    plot.setF1(f.f1);
    plot.setF2(f.f2);
    plot.setAnagel(f.a1);
    plot.setAnagel2(f.a2);
}

TEST(ForceSDPlot2, TheCompositionPaintsTheResultantAndAnnouncesItOnce)
{
    struct Case
    {
        Forces forces;
        double resultant;
    };
    const Case cases[] = {
        {{2, 2, 30, 30}, 4 * std::cos(M_PI / 6)}, // straight up, 3.464
        {{2, 2, 0, 0}, 4},                        // ropes together
        {{1.732, 1, 30, 60}, std::sqrt(1.732 * 1.732 + 1)},
        {{0, 1.5, 90, 0}, 1.5}, // the resultant is F2
        {{-1, 2, 30, 30}, std::sqrt(1 + 4 - 4 * std::cos(M_PI / 3))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resultant);
        ForceSDPlot2 plot(0);
        setForces(plot, c.forces);
        QSignalSpy changed(&plot, &ForceSDPlot2::FChanged);
        // Painting with the resultant still switched off must not announce one; after the switch,
        // two paintings in a row must announce it once, not once for each paint.
        plot.grab();
        EXPECT_TRUE(changed.isEmpty()) << "no resultant before 计算";
        plot.setIsDrawJF(true);
        plot.grab();
        plot.grab();
        ASSERT_EQ(changed.count(), 1);
        EXPECT_NEAR(changed.at(0).at(0).toDouble(), c.resultant, 1e-9);
        EXPECT_NEAR(plot.F(), c.resultant, 1e-9);
    }
}

TEST(ForceSDPlot2, TheDecompositionFixesTheRopeForcesWhenSwitchedOn)
{
    ForceSDPlot2 plot(1);
    setForces(plot, {1, 1, 30, 60});
    plot.setGF(1);
    QSignalSpy tf1(&plot, &ForceSDPlot2::TF1Changed);
    QSignalSpy tf2(&plot, &ForceSDPlot2::TF2Changed);
    plot.setIsDrawJF(true);
    ASSERT_EQ(tf1.count(), 1);
    ASSERT_EQ(tf2.count(), 1);
    // By the sine rule F1 = G·sin(a2) / sin(a1 + a2) and F2 = G·sin(a1) / sin(a1 + a2). With G = 1
    // and 30° and 60° the divisor is sin 90° = 1, which leaves 0.866 and 0.5. Nothing was painted
    // before this: the switch itself brings the signals.
    EXPECT_NEAR(tf1.at(0).at(0).toDouble(), std::sin(M_PI / 3), 1e-12);
    EXPECT_NEAR(tf2.at(0).at(0).toDouble(), 0.5, 1e-12);
    EXPECT_TRUE(plot.hasTheoreticalForces());
    EXPECT_EQ(plot.drawnAnagel(), 30);
    EXPECT_EQ(plot.drawnAnagel2(), 60);

    // Later angles and weights change nothing until switched again.
    plot.setAnagel(45);
    plot.setGF(2);
    EXPECT_EQ(tf1.count(), 1);
    EXPECT_EQ(plot.drawnAnagel(), 30);
    // The old angle and weight are put back while the switch is off, so switching on gives the
    // same two forces and the counts stay at 1.
    plot.setIsDrawJF(false);
    plot.setAnagel(30);
    plot.setGF(1);
    plot.setIsDrawJF(true);
    EXPECT_EQ(tf1.count(), 1) << "the same forces again are not announced";
    EXPECT_EQ(tf2.count(), 1);

    // The composition never computes them.
    ForceSDPlot2 composition(0);
    setForces(composition, {1, 1, 30, 60});
    composition.setGF(1);
    QSignalSpy none(&composition, &ForceSDPlot2::TF1Changed);
    composition.setIsDrawJF(true);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(composition.hasTheoreticalForces());
}

TEST(ForceSDPlot2, RopesInLineHoldNoTheoreticalForces)
{
    // The angles add up to 0° or 180°, where sin(a1 + a2) vanishes and the rope forces have no
    // single solution. In doubles sin(π) is about 1e-16, so for 90 + 90 an exact comparison of the
    // divisor with 0 would let huge forces through.
    for (const auto &[a1, a2] : {std::pair{0.0, 0.0}, {90.0, 90.0}, {100.0, 80.0}}) {
        SCOPED_TRACE(a1);
        ForceSDPlot2 plot(1);
        setForces(plot, {1, 1, a1, a2});
        plot.setGF(2);
        QSignalSpy tf1(&plot, &ForceSDPlot2::TF1Changed);
        plot.setIsDrawJF(true);
        EXPECT_TRUE(tf1.isEmpty());
        EXPECT_FALSE(plot.hasTheoreticalForces());
        EXPECT_EQ(plot.TF1(), -1);
        plot.grab();
    }
}

TEST(ForceSDPlot2, AnglesCompareExactlyForcesAndTheSecondAngleFuzzily)
{
    ForceSDPlot2 plot(0);
    QSignalSpy angle(&plot, &ForceSDPlot2::anagelChanged);
    QSignalSpy angle2(&plot, &ForceSDPlot2::anagel2Changed);
    QSignalSpy force(&plot, &ForceSDPlot2::F1Changed);
    plot.setAnagel(30);
    plot.setAnagel(30);
    // A relative step of 1e-13 lies below the 1e-12 at which qFuzzyCompare tells doubles apart, so
    // this one step separates the exact setter from the fuzzy ones.
    plot.setAnagel(30 * (1 + 1e-13));
    EXPECT_EQ(angle.count(), 2) << "exact: a change in the 13th digit counts";
    plot.setAnagel2(30);
    plot.setAnagel2(30 * (1 + 1e-13));
    EXPECT_EQ(angle2.count(), 1) << "fuzzy";
    plot.setF1(2);
    plot.setF1(2 * (1 + 1e-13));
    EXPECT_EQ(force.count(), 1) << "fuzzy";
}

TEST(ForceSDPlot2, BothRopesBelowTheHorizontalSwapTheWeightLabels)
{
    struct Case
    {
        double d1, d2;
        const char *down, *up;
    };
    // Both angles must be past 90° for the swap: {90, 120} keeps its labels because a horizontal
    // rope is not below the horizontal.
    const Case cases[] = {{30, 60, "G", "G'"}, {100, 120, "G'", "G"}, {90, 120, "G", "G'"}, {120, 90, "G", "G'"}};
    for (const Case &c : cases) {
        const auto labels = ForceSDPlot2::weightLabels(c.d1, c.d2);
        EXPECT_EQ(labels.first, QLatin1String(c.down)) << c.d1 << " " << c.d2;
        EXPECT_EQ(labels.second, QLatin1String(c.up)) << c.d1 << " " << c.d2;
    }
}

TEST(ForceSDPlot2, PaintsAtAnySize)
{
    for (int mode : {0, 1, 2})
        for (const QSize &size : {QSize(0, 0), QSize(19, 19), QSize(200, 100)}) {
            ForceSDPlot2 plot(mode);
            setForces(plot, {2, 1, 30, 60});
            plot.setGF(2);
            // Has to follow setForces, which sets the size to 200 by 100.
            plot.resize(size);
            plot.setIsDrawJF(true);
            const QImage image = plot.grab().toImage();
            EXPECT_EQ(image.size(), size);
        }
    // Forces that cancel exactly: a resultant of 0 and no direction.
    ForceSDPlot2 plot(0);
    setForces(plot, {1, 1, 90, 90});
    plot.setIsDrawJF(true);
    plot.grab();
    EXPECT_EQ(plot.F(), 0);
}

} // namespace
