/*
 * Turns a calculator's class name into a new object of that class, through one sorted table of
 * names and creator functions. The table lives inside registry() and is built by whichever public
 * function gets there first, so creating a calculator needs no earlier call to
 * registerGDMCalculators(). After that it is only read, which lets several threads look up names
 * without a lock. A new calculator class becomes reachable once its header is included here and a
 * row with its name stands in the table.
 */
#include "GDMCalculatorRegistry.h"

#include "GDMCollisionCalculators.h"
#include "GDMGatePairMotionCalculators.h"
#include "GDMGatePairTimingCalculators.h"
#include "GDMRotationCalculators.h"
#include "GDMSingleGateMotionCalculators.h"
#include "GDMSingleGateTimingCalculators.h"

#include <functional>
#include <map>

namespace {

// One such function is instantiated per class, so that each has the plain function-pointer type
// GDMCreator and can sit in the table. Calculator needs a constructor without arguments and
// OrvPhotoGate as an accessible base, otherwise its row does not compile.
template <class Calculator>
std::unique_ptr<OrvPhotoGate> create()
{
    // The return converts the owning pointer to the base type; the object stays a full Calculator,
    // so a virtual calculate() call still reaches the class's own logic.
    return std::make_unique<Calculator>();
}

using Registry = std::map<std::string, GDMCreator, std::less<>>;

// Each row's key is exactly its class's name.
#define ORV_GDM_CREATOR(Calculator) {#Calculator, &create<Calculator>}

// The single access point to the table, returned by const reference so that callers cannot add or
// remove rows. A name listed twice would leave one entry without an error, as map keys are unique.
// The order of the rows in the source does not matter, as the map sorts by key.
const Registry& registry()
{
    // A static local is initialised on the first pass through this line, and threads arriving
    // meanwhile wait for it to finish. At namespace scope the table could still be unbuilt when
    // another source file's static initialiser asked for a calculator. The macro makes the key
    // from the class token itself, so key and created type cannot drift apart; the name text in a
    // calculator's own constructor, as in GDMCollisionCalculators.cpp, is separate and has to be
    // kept equal by hand.
    static const Registry table = {
        ORV_GDM_CREATOR(TGDMCalc_AB_ACount),
        ORV_GDM_CREATOR(TGDMCalc_AB_Acceleration_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_Acceleration_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_Acceleration_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_AverageSpeed_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_AverageSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_AverageSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_BCount),
        ORV_GDM_CREATOR(TGDMCalc_AB_BlockedTime_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionA_FinalSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionA_FinalSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionA_InitialSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionA_InitialSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionA_SpeedDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionA_SpeedDiff_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionB_FinalSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionB_FinalSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionB_InitialSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionB_InitialSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionB_SpeedDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_CollisionB_SpeedDiff_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalBlockedTime_Normal),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalInterval_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalKineticEnergy_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalKineticEnergy_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalKineticEnergy_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalMomentum_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalMomentum_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalSpeed_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_FinalSpeed_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialBlockedTime_Normal),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialInterval_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialKineticEnergy_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialKineticEnergy_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialKineticEnergy_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialMomentum_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialMomentum_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialSpeed_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_InitialSpeed_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_AB_Interval_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_KineticEnergyDiff_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_KineticEnergyDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_KineticEnergyDiff_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_AB_MomentumDiff_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_MomentumDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_SpeedDiff_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_SpeedDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_SpeedSquareDiff_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_AB_Stopwatch_Grating),
        ORV_GDM_CREATOR(TGDMCalc_AB_Stopwatch_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_Stopwatch_U),
        ORV_GDM_CREATOR(TGDMCalc_AB_Stopwatch_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_AB_TimeDiff_Ball),
        ORV_GDM_CREATOR(TGDMCalc_AB_TimeDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_AB_TimeDiff_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_A_Acceleration_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_Acceleration_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Acceleration_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_AngleAccelerationTimeDiff_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_AngleAcceleration_Circle),
        ORV_GDM_CREATOR(TGDMCalc_A_AngleAcceleration_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_AngleSpeed_Circle),
        ORV_GDM_CREATOR(TGDMCalc_A_AngleSpeed_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_AverageRotationSpeed_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_AverageSpeed_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_AverageSpeed_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_BlockedStartTimestamp_Normal),
        ORV_GDM_CREATOR(TGDMCalc_A_BlockedStopTimestamp_Normal),
        ORV_GDM_CREATOR(TGDMCalc_A_BlockedTime_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_BlockedTime_Normal),
        ORV_GDM_CREATOR(TGDMCalc_A_BlockedTime_U),
        ORV_GDM_CREATOR(TGDMCalc_A_BlockedTime_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_Collision_FinalSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Collision_FinalSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Collision_InitialSpeed_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Collision_InitialSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Collision_SpeedDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Collision_SpeedDiff_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Count_Drop),
        ORV_GDM_CREATOR(TGDMCalc_A_Distance_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_Distance_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_FinalBlockedTime_U),
        ORV_GDM_CREATOR(TGDMCalc_A_FinalSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_A_FrequencyF_I),
        ORV_GDM_CREATOR(TGDMCalc_A_FrequencyFn_I),
        ORV_GDM_CREATOR(TGDMCalc_A_FrequencyFp_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Frequency_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_A_InitialBlockedTime_U),
        ORV_GDM_CREATOR(TGDMCalc_A_InitialSpeed_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Interval_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_Interval_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Interval_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Interval_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_KineticEnergy_Ball),
        ORV_GDM_CREATOR(TGDMCalc_A_KineticEnergy_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_KineticEnergy_I),
        ORV_GDM_CREATOR(TGDMCalc_A_KineticEnergy_U),
        ORV_GDM_CREATOR(TGDMCalc_A_KineticEnergy_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_KineticEnergy_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_A_Momentum_Ball),
        ORV_GDM_CREATOR(TGDMCalc_A_Momentum_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_Momentum_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Momentum_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Momentum_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_PeriodTP_I),
        ORV_GDM_CREATOR(TGDMCalc_A_PeriodT_I),
        ORV_GDM_CREATOR(TGDMCalc_A_PeriodTimeDiff_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Period_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_A_RotationSpeed_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_Speed_Ball),
        ORV_GDM_CREATOR(TGDMCalc_A_Speed_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_Speed_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Speed_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Speed_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_Speed_Wiggle),
        ORV_GDM_CREATOR(TGDMCalc_A_Stopwatch_Grating),
        ORV_GDM_CREATOR(TGDMCalc_A_Stopwatch_I),
        ORV_GDM_CREATOR(TGDMCalc_A_Stopwatch_U),
        ORV_GDM_CREATOR(TGDMCalc_A_Stopwatch_Wheel),
        ORV_GDM_CREATOR(TGDMCalc_A_Volume_Drop),    };
    return table;
}

#undef ORV_GDM_CREATOR

} // namespace

// The GDMCalculatorManage constructor calls this, so the table is built while the manager is set
// up and not at the first configured calculator.
void registerGDMCalculators()
{
    // Called for its side effect of building the table; the returned reference is not needed.
    registry();
}

// Each call makes a separate object, so asking twice for "TGDMCalc_A_Speed_I" gives two
// calculators. The name has to match in case and length: "tgdmcalc_a_speed_i", or the right name
// with a trailing space, finds no row.
std::unique_ptr<OrvPhotoGate> CreateCalculator(std::string className)
{
    const Registry& table = registry();
    const auto row = table.find(className);
    // An unknown name is an ordinary result, not an exception, so the caller has to test for null
    // before using the pointer. The row's second member is the creator function, run here by the
    // parentheses after it.
    return row == table.end() ? nullptr : row->second();
}

// Byte order places the names beginning with TGDMCalc_AB_ ahead of those beginning with
// TGDMCalc_A_, since 'B' (66) is less than '_' (95).
std::vector<std::string> registeredGDMCalculatorNames()
{
    std::vector<std::string> names;
    // The names are copied, so the caller may change or keep the list without touching the table's
    // keys.
    for (const auto& row : registry())
        names.push_back(row.first);
    return names;
}
