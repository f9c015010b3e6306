/*
 * Turns the passes that OrvPhotoGate has recorded into speeds, accelerations, distances, momenta
 * and energies. The constructors do nearly all the work: each hands its base the class name that
 * selects a label row, the condition for a reading and the formula. Formulas read slots, counters
 * and parameters through a const reference and return a value with its time, so they hold no
 * state. A formula and its condition must be changed together, because the condition decides which
 * slots are filled when the formula runs.
 */
#include "GDMSingleGateMotionCalculators.h"

#include "orvDebug.h"

using Completion = StampCalculator::Completion;
using Reference = BlockingSeriesCalculator::Reference;

namespace {

constexpr StampCalculator::Rule kGateAPass{.fed = GDMGates::A};
// With sensorType 1 consecutive passes go to slots[0] and slots[1] in turn, and recordEdge marks a
// reading complete from the second restoring edge on.
constexpr StampCalculator::Rule kTwoSlots{.sensorType = 1};

// Flag width plus flag spacing, leading edge to leading edge (m).
double flagsApart(const OrvPhotoGate& c)
{
    // Both parameters are centimetres, hence the division: a 1 cm flag with 4 cm spacing gives
    // 0.05 m.
    return (c.param(1) + c.param(2)) / 100;
}

// The rim arc of one spoke angle: radius (parameter 1) and angle (parameter 2).
double spokeArc(const OrvPhotoGate& c)
{
    // A 10 cm radius and 36 degrees give 0.1 * 36 / 360 * 2 * pi, about 0.063 m of rim.
    return gdm::metres(c, 1) * c.param(2) / 360 * 2 * std::numbers::pi;
}

GDMReading flagSpeed(const OrvPhotoGate& c, const GatePassTimes& flag)
{
    // A 1 cm flag that blocks the gate for 10 ms moves at 1 m/s. Both times of the pass must
    // already be recorded.
    return {gdm::passSpeed(flag, gdm::metres(c, 1)), gdm::middle(flag)};
}

GDMReading grating(const OrvPhotoGate& c, const GDMEdge& e)
{
    return gdm::readLeadingEdgeRate(c, e, flagsApart(c));
}

GDMReading wheelRim(const OrvPhotoGate& c, const GDMEdge& e)
{
    return gdm::readLeadingEdgeRate(c, e, spokeArc(c));
}

GDMReading withMass(GDMReading speed, double kg)
{
    // The stamp is handed on unchanged, so a momentum carries the time of its speed; 0.2 kg at 1.5
    // m/s gives 0.3 N·s.
    return {speed.value * kg, speed.time};
}

GDMReading withEnergy(GDMReading speed, double kg)
{
    return {gdm::kineticEnergy(kg, speed.value), speed.time};
}

// Energy of a flag of width parameter 1 and mass parameter 2, by leading edges.
GDMReading flagEnergy(const OrvPhotoGate& c, const GDMEdge& e)
{
    // Parameter 2 is a mass here, so flagsApart, which reads it as a spacing, cannot supply the
    // length.
    return withEnergy(gdm::readLeadingEdgeRate(c, e, gdm::metres(c, 1)), gdm::kilograms(c, 2));
}

} // namespace

// The name is a parameter so that a derived class can pass its own and get its own label row and
// default parameters.
TGDMCalc_A_Speed_I::TGDMCalc_A_Speed_I(const std::string& className)
    : StampCalculator(className, kGateAPass, gdm::readPassSpeed)
{
}

TGDMCalc_A_Speed_Ball::TGDMCalc_A_Speed_Ball(const std::string& className)
    : StampCalculator(className, kGateAPass, gdm::readPassSpeed)
{
}

TGDMCalc_A_Speed_Wiggle::TGDMCalc_A_Speed_Wiggle()
    : StampCalculator("TGDMCalc_A_Speed_Wiggle", kGateAPass, gdm::readPassSpeed)
{
}

TGDMCalc_A_Speed_U::TGDMCalc_A_Speed_U()
    : StampCalculator("TGDMCalc_A_Speed_U", kTwoSlots, grating)
{
    // Makes recordEdge complete only on restoring edges 2, 4, 6 and so on; otherwise edge 3 would
    // give a reading across two different double flags.
    secondEdgeOnly = true;
}

bool TGDMCalc_A_Speed_U::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    // The check only logs. The edge still goes to the base, so the slots and counters keep step
    // with the gate.
    if (!hasParameters())
        orvDebug("TGDMCalc_A_Speed_U 参数不对\n");
    return StampCalculator::calculate(timerPtr, bUpSide, valueOut, IsApoint);
}

// Odd restoring edges end the passes stored in slots[0], so the formula finds the pass that has
// just finished.
TGDMCalc_A_InitialSpeed_U::TGDMCalc_A_InitialSpeed_U()
    : StampCalculator("TGDMCalc_A_InitialSpeed_U", {.sensorType = 1, .completes = Completion::UnblockingOdd},
                      [](const OrvPhotoGate& c, const GDMEdge& e) { return flagSpeed(c, c.passes(e.gateA)[0]); })
{
}

// The counterpart for even restoring edges, whose passes lie in slots[1].
TGDMCalc_A_FinalSpeed_U::TGDMCalc_A_FinalSpeed_U()
    : StampCalculator("TGDMCalc_A_FinalSpeed_U", {.sensorType = 1, .completes = Completion::UnblockingEven},
                      [](const OrvPhotoGate& c, const GDMEdge& e) { return flagSpeed(c, c.passes(e.gateA)[1]); })
{
}

TGDMCalc_A_Speed_Grating::TGDMCalc_A_Speed_Grating()
    : StampCalculator("TGDMCalc_A_Speed_Grating", kTwoSlots, grating)
{
}

TGDMCalc_A_Speed_Wheel::TGDMCalc_A_Speed_Wheel()
    : StampCalculator("TGDMCalc_A_Speed_Wheel", kTwoSlots, wheelRim)
{
}

TGDMCalc_A_Acceleration_U::TGDMCalc_A_Acceleration_U()
    : StampCalculator("TGDMCalc_A_Acceleration_U", kTwoSlots, [](const OrvPhotoGate& c, const GDMEdge& e) {
        const GatePasses& flags = c.passes(e.gateA);
        const GDMReading first = flagSpeed(c, flags[0]);
        const GDMReading second = flagSpeed(c, flags[1]);
        // Readings also come on odd restoring edges from the third on, when slots[0] has been
        // overwritten and is the newer pass. The count includes the current edge: 2 means slots[1]
        // is newest, 3 means slots[0].
        const bool secondIsNewest = c.unblockCount(e.gateA) % 2 == 0;
        const double change = secondIsNewest ? second.value - first.value : first.value - second.value;
        // The change is already newer minus older, so the time must be positive in either slot
        // order. Speeds of 1 and then 2 m/s whose middles lie 0.1 s apart give 10 m/s².
        return GDMReading{change / gdm::seconds(std::abs(second.time - first.time)), (first.time + second.time) * 0.5};
    })
{
}

// A change of rate needs two intervals and so three leading edges, which is what the ring of
// sensorType 2 holds.
TGDMCalc_A_Acceleration_Grating::TGDMCalc_A_Acceleration_Grating()
    : StampCalculator("TGDMCalc_A_Acceleration_Grating", {.sensorType = 2},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          return gdm::readRingRateChange(c, e, 2 * gdm::metres(c, 1));
                      })
{
}

TGDMCalc_A_Acceleration_Wheel::TGDMCalc_A_Acceleration_Wheel()
    : SpokeIntervalCalculator("TGDMCalc_A_Acceleration_Wheel", Reading::RateChange,
                              [](const OrvPhotoGate& c, double dt) { return 3 * spokeArc(c) / dt; })
{
}

TGDMCalc_A_AverageSpeed_Grating::TGDMCalc_A_AverageSpeed_Grating()
    : BlockingSeriesCalculator("TGDMCalc_A_AverageSpeed_Grating", GDMGates::Both, Reference::First, 1,
                               [](const OrvPhotoGate& c, int32_t n, double elapsed) {
                                   // Here n counts intervals, not edges: 4 intervals of 0.05 m in
                                   // 0.5 s give 0.4 m/s.
                                   return flagsApart(c) * n / elapsed;
                               })
{
}

TGDMCalc_A_AverageSpeed_Wheel::TGDMCalc_A_AverageSpeed_Wheel()
    : BlockingSeriesCalculator("TGDMCalc_A_AverageSpeed_Wheel", GDMGates::Both, Reference::First, 2,
                               [](const OrvPhotoGate& c, int32_t n, double elapsed) {
                                   // Radius times the angle in radians is the same arc that
                                   // spokeArc works out from degrees.
                                   return n * gdm::metres(c, 1) * gdm::radians(c, 2) / elapsed;
                               })
{
}

TGDMCalc_A_Distance_Grating::TGDMCalc_A_Distance_Grating()
    : StampCalculator("TGDMCalc_A_Distance_Grating", {.sensorType = 1, .completes = Completion::EveryEdge},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          // The minus one makes the first blocking edge the zero point of the
                          // distance.
                          const double slits = (c.blockCount(e.gateA) - 1) * flagsApart(c);
                          // A restoring edge lies one flag width further on. With a 1 cm width and
                          // 4 cm spacing, the third blocking edge reads 0.10 m and its restoring
                          // edge 0.11 m.
                          return GDMReading{e.blocked ? slits : slits + gdm::metres(c, 1), e.time};
                      })
{
}

TGDMCalc_A_Distance_Wheel::TGDMCalc_A_Distance_Wheel()
    : StampCalculator("TGDMCalc_A_Distance_Wheel", kTwoSlots, [](const OrvPhotoGate& c, const GDMEdge& e) {
        // The first pass is the starting point, so three completed passes span two spoke
        // intervals.
        const int32_t spokes = c.unblockCount(e.gateA) - 1;
        const double distance = gdm::metres(c, 1) * c.param(2) * 2 * std::numbers::pi * spokes / 360;
        // The interval count is also the zero-based number of the newest pass, so its remainder by
        // 2 is that pass's slot: after three passes 2 % 2 picks slots[0].
        return GDMReading{distance, c.passes(e.gateA)[spokes % 2].blockTime};
    })
{
}

TGDMCalc_A_Momentum_I::TGDMCalc_A_Momentum_I()
    : StampCalculator("TGDMCalc_A_Momentum_I", kGateAPass, gdm::readPassMomentum)
{
}

TGDMCalc_A_Momentum_Ball::TGDMCalc_A_Momentum_Ball()
    : StampCalculator("TGDMCalc_A_Momentum_Ball", kGateAPass, gdm::readPassMomentum)
{
}

TGDMCalc_A_Momentum_U::TGDMCalc_A_Momentum_U()
    : StampCalculator("TGDMCalc_A_Momentum_U", {}, gdm::readPassMomentum)
{
}

TGDMCalc_A_Momentum_Grating::TGDMCalc_A_Momentum_Grating()
    : StampCalculator("TGDMCalc_A_Momentum_Grating", kTwoSlots, [](const OrvPhotoGate& c, const GDMEdge& e) {
        return withMass(gdm::readLeadingEdgeRate(c, e, gdm::metres(c, 1)), gdm::kilograms(c, 2));
    })
{
}

TGDMCalc_A_Momentum_Wheel::TGDMCalc_A_Momentum_Wheel()
    : StampCalculator("TGDMCalc_A_Momentum_Wheel", kTwoSlots, [](const OrvPhotoGate& c, const GDMEdge& e) {
        // The rim speed already uses parameters 1 and 2 for radius and angle, so the mass comes
        // third.
        return withMass(wheelRim(c, e), gdm::kilograms(c, 3));
    })
{
}

TGDMCalc_A_KineticEnergy_I::TGDMCalc_A_KineticEnergy_I()
    : StampCalculator("TGDMCalc_A_KineticEnergy_I", kGateAPass, gdm::readPassEnergy)
{
}

TGDMCalc_A_KineticEnergy_Wiggle::TGDMCalc_A_KineticEnergy_Wiggle()
    : StampCalculator("TGDMCalc_A_KineticEnergy_Wiggle", kGateAPass, gdm::readPassEnergy)
{
}

TGDMCalc_A_KineticEnergy_Ball::TGDMCalc_A_KineticEnergy_Ball()
    : StampCalculator("TGDMCalc_A_KineticEnergy_Ball", kGateAPass, gdm::readPassEnergy)
{
}

TGDMCalc_A_KineticEnergy_U::TGDMCalc_A_KineticEnergy_U()
    : StampCalculator("TGDMCalc_A_KineticEnergy_U", kTwoSlots, flagEnergy)
{
}

TGDMCalc_A_KineticEnergy_Grating::TGDMCalc_A_KineticEnergy_Grating()
    : StampCalculator("TGDMCalc_A_KineticEnergy_Grating", kTwoSlots, flagEnergy)
{
}

TGDMCalc_A_KineticEnergy_Wheel::TGDMCalc_A_KineticEnergy_Wheel()
    : StampCalculator("TGDMCalc_A_KineticEnergy_Wheel", kTwoSlots, [](const OrvPhotoGate& c, const GDMEdge& e) {
        return withEnergy(wheelRim(c, e), gdm::kilograms(c, 3));
    })
{
}
