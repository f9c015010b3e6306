/*
 * Supplies the rules and formulas that turn generic calculator shapes into gate-pair motion
 * readings. A shape collects the edge stamps and decides when a reading is due; the formula then
 * gets the calculator and the completing edge and returns a value with its time. The formulas keep
 * no state of their own, working only from the stored passes and the parameters. They do not test
 * whether a pass is present, so each has to be paired with a rule or shape that waits for every
 * pass it reads.
 */
#include "GDMGatePairMotionCalculators.h"

using Completion = StampCalculator::Completion;

namespace {

// The gate is chosen here and not in the formula: the same gdm::readPass functions serve the
// Initial classes with this rule and the Final classes with kGateBPass.
constexpr StampCalculator::Rule kGateAPass{.fed = GDMGates::A};
constexpr StampCalculator::Rule kGateBPass{.fed = GDMGates::B};
// Readings of both gates' passes, at gate B (the constructors also set
// completeOnGateBOnly).
constexpr StampCalculator::Rule kBothPasses{.needsBothPasses = true};
// A double flag at one gate, read at its second flag's restoring edge.
constexpr StampCalculator::Rule kDoubleFlagAtA{.sensorType = 1, .fed = GDMGates::A, .completes = Completion::UnblockingEven};
// Completion waits for the restoring edge because doubleFlagSpeed stamps its reading at the second
// flag's middle, which needs that flag's unblockTime. The speed alone would be settled at the
// second blocking edge.
constexpr StampCalculator::Rule kDoubleFlagAtB{.sensorType = 1, .fed = GDMGates::B, .completes = Completion::UnblockingEven};

// The latest pass at each gate of a body of size parameter 1.
struct PassPair {
    // Index 0 is slot 1 of the headers. Both gates must already hold a complete pass, since each
    // middle needs a blocking and a restoring stamp. With pass middles at 50 ms and 1040 ms,
    // between stands for 545 ms; it stays in the unit of the stamps, ready to be used as a
    // reading's time.
    explicit PassPair(const OrvPhotoGate& c)
        : speedA(gdm::passSpeed(c.passA[0], gdm::metres(c, 1)))
        , speedB(gdm::passSpeed(c.passB[0], gdm::metres(c, 1)))
        , between((gdm::middle(c.passA[0]) + gdm::middle(c.passB[0])) * 0.5)
    {
    }
    double speedA;
    double speedB;
    double between; // halfway between the pass middles
};

// Flag width plus flag spacing, leading edge to leading edge (m).
double flagsApart(const OrvPhotoGate& c)
{
    // The distance is one whole flag plus the gap, as travelled between two leading edges. The
    // parameters are in cm: a 1 cm flag with 4 cm spacing gives 0.05 m.
    return (c.param(1) + c.param(2)) / 100;
}

GDMReading speedDifference(const OrvPhotoGate& c, const GDMEdge& e)
{
    const PassPair p(c);
    // Negative when the body is slower at gate B. The reading sits at the completing edge, whereas
    // the momentum and energy differences sit halfway between the passes.
    return {p.speedB - p.speedA, e.time};
}

GDMReading momentumDifference(const OrvPhotoGate& c, const GDMEdge&)
{
    const PassPair p(c);
    // Parameter 2 is a mass for the momentum and energy formulas but the gate distance for the
    // ball's average speed, so a formula cannot be moved between classes without checking their
    // parameters.
    const double kg = gdm::kilograms(c, 2);
    // For 0.2 kg at 0.5 m/s and then 0.8 m/s this is 0.16 - 0.10 = 0.06 N·s.
    return {p.speedB * kg - p.speedA * kg, p.between};
}

GDMReading energyDifference(const OrvPhotoGate& c, const GDMEdge&)
{
    const PassPair p(c);
    const double kg = gdm::kilograms(c, 2);
    // The energies are subtracted, not the speeds: 0.2 kg going from 0.5 to 0.8 m/s gains 0.064 -
    // 0.025 = 0.039 J.
    return {gdm::kineticEnergy(kg, p.speedB) - gdm::kineticEnergy(kg, p.speedA), p.between};
}

// Double flag at the edge's gate, by its leading edges, at its second flag's middle.
GDMReading doubleFlagSpeed(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePasses& flags = c.passes(e.gateA);
    // Leading edges 0.1 s apart with flags 0.05 m apart give 0.5 m/s. Using leading edges only
    // keeps the width of the beam out of the result.
    return {gdm::speed(flagsApart(c), flags[1].blockTime - flags[0].blockTime), gdm::middle(flags[1])};
}

// Double flags paired at both gates: their speeds and their leading-edge intervals (s).
struct FlagPairs {
    // Needs two blocking edges at each gate, at different times, because the intervals are
    // divisors. With flags 0.05 m apart, edges at 0 and 100 ms at gate A and at 1000 and 1080 ms
    // at gate B give 0.5 and 0.625 m/s.
    explicit FlagPairs(const OrvPhotoGate& c)
        : intervalA(gdm::seconds(c.passA[1].blockTime - c.passA[0].blockTime))
        , intervalB(gdm::seconds(c.passB[1].blockTime - c.passB[0].blockTime))
        , speedA(flagsApart(c) / intervalA)
        , speedB(flagsApart(c) / intervalB)
        , time((c.passA[1].blockTime + c.passB[1].blockTime) * 0.5)
    {
    }
    // The intervals must stay declared above the speeds: members are initialised in declaration
    // order, and the speeds divide by them.
    double intervalA;
    double intervalB;
    double speedA;
    double speedB;
    // Mean of the second leading edges, in the unit of the stamps: 100 ms and 1080 ms give 590 ms.
    double time;
};

} // namespace

// Inherits rule and formula from the single-gate class and passes on only its own name, so a
// change to that class also changes this reading.
TGDMCalc_AB_InitialSpeed_I::TGDMCalc_AB_InitialSpeed_I()
    : TGDMCalc_A_Speed_I("TGDMCalc_AB_InitialSpeed_I")
{
}

TGDMCalc_AB_InitialSpeed_Ball::TGDMCalc_AB_InitialSpeed_Ball()
    : TGDMCalc_A_Speed_Ball("TGDMCalc_AB_InitialSpeed_Ball")
{
}

TGDMCalc_AB_InitialSpeed_Wiggle::TGDMCalc_AB_InitialSpeed_Wiggle()
    : StampCalculator("TGDMCalc_AB_InitialSpeed_Wiggle", kGateAPass, gdm::readPassSpeed)
{
}

TGDMCalc_AB_InitialSpeed_U::TGDMCalc_AB_InitialSpeed_U()
    : StampCalculator("TGDMCalc_AB_InitialSpeed_U", kDoubleFlagAtA, doubleFlagSpeed)
{
}

TGDMCalc_AB_FinalSpeed_I::TGDMCalc_AB_FinalSpeed_I()
    : StampCalculator("TGDMCalc_AB_FinalSpeed_I", kGateBPass, gdm::readPassSpeed)
{
}

TGDMCalc_AB_FinalSpeed_Ball::TGDMCalc_AB_FinalSpeed_Ball()
    : StampCalculator("TGDMCalc_AB_FinalSpeed_Ball", kGateBPass, gdm::readPassSpeed)
{
}

TGDMCalc_AB_FinalSpeed_Wiggle::TGDMCalc_AB_FinalSpeed_Wiggle()
    : StampCalculator("TGDMCalc_AB_FinalSpeed_Wiggle", kGateBPass, gdm::readPassSpeed)
{
}

TGDMCalc_AB_FinalSpeed_U::TGDMCalc_AB_FinalSpeed_U()
    : StampCalculator("TGDMCalc_AB_FinalSpeed_U", kDoubleFlagAtB, doubleFlagSpeed)
{
}

TGDMCalc_AB_SpeedDiff_I::TGDMCalc_AB_SpeedDiff_I()
    : StampCalculator("TGDMCalc_AB_SpeedDiff_I", kBothPasses, speedDifference)
{
    // Set in the body because the member is inherited, and an initialiser list cannot name a base
    // class's members.
    completeOnGateBOnly = true;
}

TGDMCalc_AB_SpeedDiff_Ball::TGDMCalc_AB_SpeedDiff_Ball()
    : StampCalculator("TGDMCalc_AB_SpeedDiff_Ball", kBothPasses, speedDifference)
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_SpeedSquareDiff_Wiggle::TGDMCalc_AB_SpeedSquareDiff_Wiggle()
    : StampCalculator("TGDMCalc_AB_SpeedSquareDiff_Wiggle", kBothPasses, [](const OrvPhotoGate& c, const GDMEdge&) {
        const PassPair p(c);
        // No mass is involved: 1.0 m/s at gate A and 1.5 m/s at gate B give 2.25 - 1.0 = 1.25.
        return GDMReading{p.speedB * p.speedB - p.speedA * p.speedA, p.between};
    })
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_AverageSpeed_I::TGDMCalc_AB_AverageSpeed_I()
    : LatestPassPairCalculator("TGDMCalc_AB_AverageSpeed_I", [](const OrvPhotoGate& c, const GDMEdge& e) {
        const PassPair p(c);
        // The mean of two gate speeds, so the distance between the gates is not needed: 0.5 and
        // 0.7 m/s give 0.6 m/s.
        return GDMReading{(p.speedA + p.speedB) * 0.5, e.time};
    })
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_AverageSpeed_U::TGDMCalc_AB_AverageSpeed_U()
    : PairedFlagsCalculator("TGDMCalc_AB_AverageSpeed_U", [](const OrvPhotoGate& c, const GDMEdge&) {
        const FlagPairs f(c);
        return GDMReading{(f.speedB + f.speedA) * 0.5, f.time};
    })
{
}

TGDMCalc_AB_AverageSpeed_Ball::TGDMCalc_AB_AverageSpeed_Ball()
    : StampCalculator("TGDMCalc_AB_AverageSpeed_Ball", kBothPasses, [](const OrvPhotoGate& c, const GDMEdge& e) {
        // The ball meets both gates with the same leading edge, so its size drops out and the path
        // is exactly the gate distance: 0.5 m in 0.25 s gives 2 m/s.
        return GDMReading{gdm::speed(gdm::metres(c, 2), c.passB[0].blockTime - c.passA[0].blockTime), e.time};
    })
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_Acceleration_I::TGDMCalc_AB_Acceleration_I()
    : StampCalculator("TGDMCalc_AB_Acceleration_I", {.needsBothPasses = true, .resetAfterReading = true},
                      [](const OrvPhotoGate& c, const GDMEdge&) {
                          const PassPair p(c);
                          const double blockedA = gdm::seconds(gdm::blockedTime(c.passA[0]));
                          const double blockedB = gdm::seconds(gdm::blockedTime(c.passB[0]));
                          // From the blocking edge at A to the restoring edge at B, less half of
                          // each blocked time, which leaves the time from middle to middle.
                          // Blocked 0 to 0.1 s at A and 1.0 to 1.08 s at B: 1.08 - 0.05 - 0.04 =
                          // 0.99 s.
                          const double between = std::abs(gdm::seconds(c.passB[0].unblockTime - c.passA[0].blockTime)
                                                          - blockedA * 0.5 - blockedB * 0.5);
                          return GDMReading{(p.speedB - p.speedA) / between, p.between};
                      })
{
}

TGDMCalc_AB_Acceleration_U::TGDMCalc_AB_Acceleration_U()
    : PairedFlagsCalculator("TGDMCalc_AB_Acceleration_U", [](const OrvPhotoGate& c, const GDMEdge&) {
        const FlagPairs f(c);
        // The same reduction with leading-edge intervals in place of blocked times: edges at 0 and
        // 0.1 s, then 1.0 and 1.08 s, give 0.99 s between the middles of the two flag pairs.
        const double between = std::abs(gdm::seconds(c.passB[1].blockTime - c.passA[0].blockTime)
                                        - f.intervalA * 0.5 - f.intervalB * 0.5);
        return GDMReading{(f.speedB - f.speedA) / between, f.time};
    })
{
}

TGDMCalc_AB_Acceleration_Ball::TGDMCalc_AB_Acceleration_Ball()
    : StampCalculator("TGDMCalc_AB_Acceleration_Ball", kBothPasses, [](const OrvPhotoGate& c, const GDMEdge&) {
        const PassPair p(c);
        // Taken directly from the pass middles and converted to seconds only in the division.
        // Speeds of 0.5 and 0.7 m/s with middles 0.5 s apart give 0.4 m/s².
        const double between = gdm::middle(c.passB[0]) - gdm::middle(c.passA[0]);
        return GDMReading{(p.speedB - p.speedA) / gdm::seconds(between), p.between};
    })
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_InitialMomentum_I::TGDMCalc_AB_InitialMomentum_I()
    : StampCalculator("TGDMCalc_AB_InitialMomentum_I", kGateAPass, gdm::readPassMomentum)
{
}

TGDMCalc_AB_InitialMomentum_Ball::TGDMCalc_AB_InitialMomentum_Ball()
    : StampCalculator("TGDMCalc_AB_InitialMomentum_Ball", kGateAPass, gdm::readPassMomentum)
{
}

TGDMCalc_AB_FinalMomentum_I::TGDMCalc_AB_FinalMomentum_I()
    : StampCalculator("TGDMCalc_AB_FinalMomentum_I", kGateBPass, gdm::readPassMomentum)
{
}

TGDMCalc_AB_FinalMomentum_Ball::TGDMCalc_AB_FinalMomentum_Ball()
    : StampCalculator("TGDMCalc_AB_FinalMomentum_Ball", kGateBPass, gdm::readPassMomentum)
{
}

TGDMCalc_AB_MomentumDiff_I::TGDMCalc_AB_MomentumDiff_I()
    : StampCalculator("TGDMCalc_AB_MomentumDiff_I", kBothPasses, momentumDifference)
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_MomentumDiff_Ball::TGDMCalc_AB_MomentumDiff_Ball()
    : StampCalculator("TGDMCalc_AB_MomentumDiff_Ball", kBothPasses, momentumDifference)
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_InitialKineticEnergy_I::TGDMCalc_AB_InitialKineticEnergy_I()
    : StampCalculator("TGDMCalc_AB_InitialKineticEnergy_I", kGateAPass, gdm::readPassEnergy)
{
}

TGDMCalc_AB_InitialKineticEnergy_Ball::TGDMCalc_AB_InitialKineticEnergy_Ball()
    : StampCalculator("TGDMCalc_AB_InitialKineticEnergy_Ball", kGateAPass, gdm::readPassEnergy)
{
}

TGDMCalc_AB_InitialKineticEnergy_Wiggle::TGDMCalc_AB_InitialKineticEnergy_Wiggle()
    : StampCalculator("TGDMCalc_AB_InitialKineticEnergy_Wiggle", kGateAPass, gdm::readPassEnergy)
{
}

TGDMCalc_AB_FinalKineticEnergy_I::TGDMCalc_AB_FinalKineticEnergy_I()
    : StampCalculator("TGDMCalc_AB_FinalKineticEnergy_I", kGateBPass, gdm::readPassEnergy)
{
}

TGDMCalc_AB_FinalKineticEnergy_Ball::TGDMCalc_AB_FinalKineticEnergy_Ball()
    : StampCalculator("TGDMCalc_AB_FinalKineticEnergy_Ball", kGateBPass, gdm::readPassEnergy)
{
}

TGDMCalc_AB_FinalKineticEnergy_Wiggle::TGDMCalc_AB_FinalKineticEnergy_Wiggle()
    : StampCalculator("TGDMCalc_AB_FinalKineticEnergy_Wiggle", kGateBPass, gdm::readPassEnergy)
{
}

TGDMCalc_AB_KineticEnergyDiff_I::TGDMCalc_AB_KineticEnergyDiff_I()
    : StampCalculator("TGDMCalc_AB_KineticEnergyDiff_I", kBothPasses, energyDifference)
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_KineticEnergyDiff_Ball::TGDMCalc_AB_KineticEnergyDiff_Ball()
    : StampCalculator("TGDMCalc_AB_KineticEnergyDiff_Ball", kBothPasses, energyDifference)
{
    completeOnGateBOnly = true;
}

// Equals half the mass times the reading of TGDMCalc_AB_SpeedSquareDiff_Wiggle for the same
// passes, so this class needs the mass in parameter 2 and that one does not.
TGDMCalc_AB_KineticEnergyDiff_Wiggle::TGDMCalc_AB_KineticEnergyDiff_Wiggle()
    : StampCalculator("TGDMCalc_AB_KineticEnergyDiff_Wiggle", kBothPasses, energyDifference)
{
    completeOnGateBOnly = true;
}
