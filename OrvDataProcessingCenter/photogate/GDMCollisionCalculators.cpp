/*
 * Measures a body's speed before and after a collision from its passes at one gate, and the change
 * between the two. One family times a single flag: StampCalculator files the passes and the
 * formulas here read the first as "before" and the second as "after". The other times two flags by
 * their leading edges, so four blocking edges form a run, two before the collision and two after.
 * Those classes keep their own edge counting and wrap round after each run, so a lost or extra
 * edge shifts the later ones until a reset.
 */
#include "GDMCollisionCalculators.h"

using Completion = StampCalculator::Completion;
using Run = CollisionRunCalculator::Reading;

namespace {

constexpr int32_t kRunLength = 4;

// Flag width plus flag spacing, leading edge to leading edge (m).
double flagsApart(const OrvPhotoGate& c)
{
    // Parameters are in centimetres: a 2 cm flag with 8 cm spacing gives 0.1 m.
    return (c.param(1) + c.param(2)) / 100;
}

// The pass before the collision (slot 1) and the one after it (slot 2), at the
// edge's gate.
GDMReading speedBefore(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePassTimes& pass = c.passes(e.gateA)[0];
    return {gdm::passSpeed(pass, gdm::metres(c, 1)), gdm::middle(pass)};
}

// The minus sign treats the second pass as travel in the opposite direction: a 2 cm flag blocking
// for 40 ms reads -0.5 m/s.
GDMReading speedAfter(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePassTimes& pass = c.passes(e.gateA)[1];
    return {-gdm::passSpeed(pass, gdm::metres(c, 1)), gdm::middle(pass)};
}

// The sign of speedAfter() makes a rebound add up: 1.0 m/s in and 0.5 m/s back give -0.5 - 1.0 =
// -1.5. The time is the middle of the whole span, from the first blocking to the last restoring
// edge.
GDMReading speedChange(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePasses& passes = c.passes(e.gateA);
    return {speedAfter(c, e).value - speedBefore(c, e).value, (passes[0].blockTime + passes[1].unblockTime) * 0.5};
}

// Passes 1, 3, 5 at the gate are the incoming ones, since each collision takes two. Both gates
// stay fed: the other gate's edges are recorded but complete nothing.
constexpr StampCalculator::Rule firstPassAt(GDMGates gate)
{
    return {.sensorType = 1, .completes = Completion::UnblockingOdd, .completing = gate};
}

constexpr StampCalculator::Rule secondPassAt(GDMGates gate)
{
    return {.sensorType = 1, .completes = Completion::UnblockingEven, .completing = gate};
}

// Leaves completion at its default, the bookkeeping's own answer, and refuses the other gate's
// edges before they are recorded.
constexpr StampCalculator::Rule bothPassesAt(GDMGates gate)
{
    return {.sensorType = 1, .fed = gate};
}

} // namespace

CollisionRunCalculator::CollisionRunCalculator(const std::string& className, bool gateA, Reading reading)
    : OrvPhotoGate(className)
    , m_gateA(gateA)
    , m_reading(reading)
{
}

// Example with flags 0.1 m apart and blocking edges at 0, 0.1, 1.0 and 1.2 s: before is 1.0, after
// is -0.5 and the change is -1.5 m/s. Readings keep the time of the edge that completes them.
bool CollisionRunCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters() || IsApoint != m_gateA)
        return false;
    const GatePasses& slots = slotsOf(m_gateA);
    if (!bUpSide) {
        // A restoring edge that arrives before the gate's first blocking edge is dropped
        // uncounted; otherwise the restoring stamps would run one position ahead of the blocking
        // ones.
        if (!isResetMark(slots[0].blockTime))
            runStamp(unblockCounterOf(m_gateA)++ % kRunLength, false) = timerPtr;
        return false;
    }
    int32_t& count = blockCounterOf(m_gateA);
    // The old count gives the position 0 to 3 within the run; afterwards the count includes this
    // edge, so the remainder tests below see 1 to 4 edges.
    runStamp(count++ % kRunLength, true) = timerPtr;
    const bool runComplete = count % kRunLength == 0;
    // On the first edge of a run the two slots do not yet hold a pair from this run; the branches
    // below return false for that edge, so the figure is not used.
    const double before = gdm::speed(flagsApart(*this), slots[1].blockTime - slots[0].blockTime);
    switch (m_reading) {
    case Reading::SpeedBefore:
        valueOut = before;
        return count % 2 == 0;
    case Reading::SpeedAfter:
    case Reading::SpeedChange: {
        if (!runComplete)
            return false;
        const double after = -gdm::speed(flagsApart(*this), fourthBlockTime - slots[2].blockTime);
        valueOut = m_reading == Reading::SpeedAfter ? after : after - before;
        return true;
    }
    }
    return false;
}

// The fourth edge's stamps live outside the inherited slots, so they are cleared here as well.
void CollisionRunCalculator::reset()
{
    OrvPhotoGate::reset();
    fourthBlockTime = 0.0;
    fourthUnblockTime = 0.0;
}

// Positions 0 to 2 map to the gate's pass slots and position 3 to the two extra members. A
// reference is returned so that the caller can store through it; `edge` must be within 0 to 3,
// which the remainder by kRunLength ensures.
double& CollisionRunCalculator::runStamp(int32_t edge, bool blocking)
{
    if (edge == kRunLength - 1)
        return blocking ? fourthBlockTime : fourthUnblockTime;
    GatePassTimes& slot = slotsOf(m_gateA)[edge];
    return blocking ? slot.blockTime : slot.unblockTime;
}

CollisionHalfRunCalculator::CollisionHalfRunCalculator(const std::string& className, int32_t firstEdge)
    : OrvPhotoGate(className)
    , m_firstEdge(firstEdge)
{
}

// Uses one pair of neighbouring edges in each run of four and only counts the others. With first
// edge 2, the third and fourth blocking edges are stored in slots 1 and 2 and the reading comes at
// the fourth.
bool CollisionHalfRunCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters() || !IsApoint || !bUpSide)
        return false;
    const int32_t edge = blockCountA++ % kRunLength;
    if (edge == m_firstEdge)
        passA[0].blockTime = timerPtr;
    if (edge != m_firstEdge + 1)
        return false;
    passA[1].blockTime = timerPtr;
    valueOut = gdm::speed(flagsApart(*this), passA[1].blockTime - passA[0].blockTime);
    return true;
}

// The classes from here on add no logic, just a name, a gate and a rule or reading. The name text
// has to equal the class name, which is also the registry's key.
TGDMCalc_A_Collision_InitialSpeed_I::TGDMCalc_A_Collision_InitialSpeed_I()
    : StampCalculator("TGDMCalc_A_Collision_InitialSpeed_I", firstPassAt(GDMGates::A), speedBefore)
{
}

TGDMCalc_A_Collision_FinalSpeed_I::TGDMCalc_A_Collision_FinalSpeed_I()
    : StampCalculator("TGDMCalc_A_Collision_FinalSpeed_I", secondPassAt(GDMGates::A), speedAfter)
{
}

TGDMCalc_A_Collision_SpeedDiff_I::TGDMCalc_A_Collision_SpeedDiff_I()
    : StampCalculator("TGDMCalc_A_Collision_SpeedDiff_I", bothPassesAt(GDMGates::Both), speedChange)
{
    secondEdgeOnly = true;
}

TGDMCalc_AB_CollisionA_InitialSpeed_I::TGDMCalc_AB_CollisionA_InitialSpeed_I()
    : StampCalculator("TGDMCalc_AB_CollisionA_InitialSpeed_I", firstPassAt(GDMGates::A), speedBefore)
{
}

TGDMCalc_AB_CollisionA_FinalSpeed_I::TGDMCalc_AB_CollisionA_FinalSpeed_I()
    : StampCalculator("TGDMCalc_AB_CollisionA_FinalSpeed_I", secondPassAt(GDMGates::A), speedAfter)
{
}

TGDMCalc_AB_CollisionA_SpeedDiff_I::TGDMCalc_AB_CollisionA_SpeedDiff_I()
    : StampCalculator("TGDMCalc_AB_CollisionA_SpeedDiff_I", bothPassesAt(GDMGates::A), speedChange)
{
}

// The formulas follow the completing edge's gate, so restricting completion to gate B is enough to
// make them read B's slots.
TGDMCalc_AB_CollisionB_InitialSpeed_I::TGDMCalc_AB_CollisionB_InitialSpeed_I()
    : StampCalculator("TGDMCalc_AB_CollisionB_InitialSpeed_I", firstPassAt(GDMGates::B), speedBefore)
{
}

TGDMCalc_AB_CollisionB_FinalSpeed_I::TGDMCalc_AB_CollisionB_FinalSpeed_I()
    : StampCalculator("TGDMCalc_AB_CollisionB_FinalSpeed_I", secondPassAt(GDMGates::B), speedAfter)
{
}

TGDMCalc_AB_CollisionB_SpeedDiff_I::TGDMCalc_AB_CollisionB_SpeedDiff_I()
    : StampCalculator("TGDMCalc_AB_CollisionB_SpeedDiff_I", bothPassesAt(GDMGates::B), speedChange)
{
}

TGDMCalc_A_Collision_InitialSpeed_U::TGDMCalc_A_Collision_InitialSpeed_U()
    : CollisionRunCalculator("TGDMCalc_A_Collision_InitialSpeed_U", true, Run::SpeedBefore)
{
}

TGDMCalc_A_Collision_FinalSpeed_U::TGDMCalc_A_Collision_FinalSpeed_U()
    : CollisionRunCalculator("TGDMCalc_A_Collision_FinalSpeed_U", true, Run::SpeedAfter)
{
}

TGDMCalc_A_Collision_SpeedDiff_U::TGDMCalc_A_Collision_SpeedDiff_U()
    : CollisionRunCalculator("TGDMCalc_A_Collision_SpeedDiff_U", true, Run::SpeedChange)
{
    completeOnGateBOnly = true;
}

// First edge 0 selects the run's first pair of blocking edges, the approach; the class below
// passes 2 for the second pair.
TGDMCalc_AB_CollisionA_InitialSpeed_U::TGDMCalc_AB_CollisionA_InitialSpeed_U()
    : CollisionHalfRunCalculator("TGDMCalc_AB_CollisionA_InitialSpeed_U", 0)
{
}

TGDMCalc_AB_CollisionA_FinalSpeed_U::TGDMCalc_AB_CollisionA_FinalSpeed_U()
    : CollisionHalfRunCalculator("TGDMCalc_AB_CollisionA_FinalSpeed_U", 2)
{
}

TGDMCalc_AB_CollisionA_SpeedDiff_U::TGDMCalc_AB_CollisionA_SpeedDiff_U()
    : CollisionRunCalculator("TGDMCalc_AB_CollisionA_SpeedDiff_U", true, Run::SpeedChange)
{
    completeOnGateBOnly = true;
}

// The false argument selects gate B: edges of gate A are then refused, and the B slots and
// counters hold the run.
TGDMCalc_AB_CollisionB_InitialSpeed_U::TGDMCalc_AB_CollisionB_InitialSpeed_U()
    : CollisionRunCalculator("TGDMCalc_AB_CollisionB_InitialSpeed_U", false, Run::SpeedBefore)
{
}

TGDMCalc_AB_CollisionB_FinalSpeed_U::TGDMCalc_AB_CollisionB_FinalSpeed_U()
    : CollisionRunCalculator("TGDMCalc_AB_CollisionB_FinalSpeed_U", false, Run::SpeedAfter)
{
}

TGDMCalc_AB_CollisionB_SpeedDiff_U::TGDMCalc_AB_CollisionB_SpeedDiff_U()
    : CollisionRunCalculator("TGDMCalc_AB_CollisionB_SpeedDiff_U", false, Run::SpeedChange)
{
    completeOnGateBOnly = true;
}
