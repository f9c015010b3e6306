#include "GDMLabelTable.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

// The parameters the rows use, by letter; every one has `name` and
// `Description` empty and ParamType 3.
struct ParameterLetter {
    char letter;
    int32_t id;
    const char* caption;
    const char* unit;
    double value;
};

constexpr ParameterLetter kEnglishParameters[] = {
    {'A', 1, "Double flag width", "cm", 1},
    {'B', 1, "Single flag width", "cm", 1},
    {'C', 1, "Width", "cm", 1},
    {'D', 1, "Width", "cm", 2},
    {'E', 2, "Double flag spacing", "cm", 2},
    {'F', 2, "Double flag spacing", "cm", 5},
    {'G', 2, "Width", "cm", 2},
    {'H', 2, "Width of one flag", "cm", 2},
    {'J', 3, "Width", "cm", 5},
    {'K', 4, "Double flag spacing", "cm", 5},
    {'L', 4, "Radius", "cm", 2.1},
    {'M', 5, "Angle", "°", 30},
    {'N', 5, "Specific angle", "°", 36},
    {'P', 6, "Diameter", "cm", 1},
    {'Q', 6, "Diameter", "cm", 2.8},
    {'R', 7, "Diameter", "cm", 1},
    {'S', 8, "Angle", "°", 36},
    {'T', 9, "Count of drops per mL", "Drop", 27},
    {'U', 10, "Distance A_B", "cm", 50},
    {'V', 11, "Mass", "g", 147},
    {'W', 12, "Mass", "g", 50},
    {'X', 12, "Mass", "g", 147},
    {'Y', 13, "Mass", "g", 30},
    {'Z', 14, "Mass", "g", 147},
};

constexpr int32_t kParamType = 3;

GDMParamInfo parameterOf(char letter)
{
    for (const ParameterLetter& p : kEnglishParameters) {
        if (p.letter == letter)
            return GDMParamInfo{p.id, {}, p.caption, p.unit, {}, kParamType, p.value};
    }
    return {}; // every letter of the rows is in the list (the label tests check each row's count)
}

// Classes that share caption, unit, variable name and socket; each with the
// letters of its parameters in list order.
struct LabelGroup {
    const char* caption;
    const char* unit;
    const char* varname;
    int32_t socket;
    std::vector<std::pair<const char*, std::string_view>> classes;
};

std::vector<LabelGroup> englishGroups()
{
    return {
        {"A drop count", "滴", "CA", 2, {{"TGDMCalc_AB_ACount", ""}}},
        {"Acceleration", "m/s^2", "a_ab", 4,
         {{"TGDMCalc_AB_Acceleration_Ball", "Q"}, {"TGDMCalc_AB_Acceleration_I", "C"}, {"TGDMCalc_AB_Acceleration_U", "AF"}}},
        {"Averaged speed", "m/s", "v_ab", 2, {{"TGDMCalc_AB_AverageSpeed_Ball", "PU"}, {"TGDMCalc_AB_AverageSpeed_I", "CU"}}},
        {"Average speed", "m/s", "v_avg", 2, {{"TGDMCalc_AB_AverageSpeed_U", "AF"}}},
        {"B drop count", "滴", "CB", 3, {{"TGDMCalc_AB_BCount", ""}}},
        {"Interval", "ms", "dt", 2, {{"TGDMCalc_AB_BlockedTime_U", ""}}},
        {"A collision velocity 2", "m/s", "vA2", 29, {{"TGDMCalc_AB_CollisionA_FinalSpeed_I", "B"}}},
        {"A collision velocity 2", "m/s", "vA2", 38, {{"TGDMCalc_AB_CollisionA_FinalSpeed_U", "AF"}}},
        {"A collision velocity 1", "m/s", "vA1", 28, {{"TGDMCalc_AB_CollisionA_InitialSpeed_I", "B"}}},
        {"A collision velocity 1", "m/s", "vA1", 37, {{"TGDMCalc_AB_CollisionA_InitialSpeed_U", "AF"}}},
        {"A collision speed difference", "m/s", "dtvA", 30, {{"TGDMCalc_AB_CollisionA_SpeedDiff_I", "C"}}},
        {"A collision speed difference", "m/s", "dtvA", 39, {{"TGDMCalc_AB_CollisionA_SpeedDiff_U", "AF"}}},
        {"B collision velocity 2", "m/s", "vB2", 32, {{"TGDMCalc_AB_CollisionB_FinalSpeed_I", "B"}}},
        {"B collision velocity 2", "m/s", "vB2", 41, {{"TGDMCalc_AB_CollisionB_FinalSpeed_U", "AF"}}},
        {"B collision velocity 1", "m/s", "vB1", 31, {{"TGDMCalc_AB_CollisionB_InitialSpeed_I", "B"}}},
        {"B collision velocity 1", "m/s", "vB1", 40, {{"TGDMCalc_AB_CollisionB_InitialSpeed_U", "AF"}}},
        {"B collision speed difference", "m/s", "dtvB", 33, {{"TGDMCalc_AB_CollisionB_SpeedDiff_I", "C"}}},
        {"B collision speed difference", "m/s", "dtvB", 42, {{"TGDMCalc_AB_CollisionB_SpeedDiff_U", "AF"}}},
        {"Manual count", "", "C", 2, {{"TGDMCalc_AB_Count_Manual", ""}, {"TGDMCalc_A_Count_Manual", ""}}},
        {"Timed count", "", "C", 2, {{"TGDMCalc_AB_Count_Timed", ""}, {"TGDMCalc_A_Count_Timed", ""}}},
        {"Final start time of block light", "ms", "startt_b", 15, {{"TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal", ""}}},
        {"Final stop time of block light", "ms", "stopt_b", 16, {{"TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal", ""}}},
        {"B blocked time", "ms", "tB", 18, {{"TGDMCalc_AB_FinalBlockedTime_Normal", ""}}},
        {"B interval", "ms", "tB", 20, {{"TGDMCalc_AB_FinalInterval_U", ""}}},
        {"Final kinetic energy", "J", "Ek_b", 12,
         {{"TGDMCalc_AB_FinalKineticEnergy_Ball", "QX"},
          {"TGDMCalc_AB_FinalKineticEnergy_I", "CV"},
          {"TGDMCalc_AB_FinalKineticEnergy_Wiggle", "RZ"}}},
        {"Final momentum", "N·s", "p_b", 10, {{"TGDMCalc_AB_FinalMomentum_Ball", "QX"}, {"TGDMCalc_AB_FinalMomentum_I", "CV"}}},
        {"Final velocity", "m/s", "v_b", 8,
         {{"TGDMCalc_AB_FinalSpeed_Ball", "Q"}, {"TGDMCalc_AB_FinalSpeed_I", "C"}, {"TGDMCalc_AB_FinalSpeed_Wiggle", "R"}}},
        {"B speed", "m/s", "vB", 25, {{"TGDMCalc_AB_FinalSpeed_U", "AF"}}},
        {"Initial start time of block light", "ms", "startt_a", 13, {{"TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal", ""}}},
        {"Initial stop time of block light", "ms", "stopt_a", 14, {{"TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal", ""}}},
        {"A blocked time", "ms", "tA", 17, {{"TGDMCalc_AB_InitialBlockedTime_Normal", ""}}},
        {"A interval", "ms", "tA", 19, {{"TGDMCalc_AB_InitialInterval_U", ""}}},
        {"Initial kinetic energy", "J", "Ek_a", 11,
         {{"TGDMCalc_AB_InitialKineticEnergy_Ball", "QX"},
          {"TGDMCalc_AB_InitialKineticEnergy_I", "CV"},
          {"TGDMCalc_AB_InitialKineticEnergy_Wiggle", "RZ"}}},
        {"Initial momentum", "N·s", "p_a", 9,
         {{"TGDMCalc_AB_InitialMomentum_Ball", "QX"}, {"TGDMCalc_AB_InitialMomentum_I", "CV"}}},
        {"Initial velocity", "m/s", "v_a", 7,
         {{"TGDMCalc_AB_InitialSpeed_Ball", "Q"}, {"TGDMCalc_AB_InitialSpeed_I", "C"}, {"TGDMCalc_AB_InitialSpeed_Wiggle", "R"}}},
        {"A speed", "m/s", "vA", 24, {{"TGDMCalc_AB_InitialSpeed_U", "AF"}}},
        {"Time interval", "ms", "t", 2,
         {{"TGDMCalc_AB_Interval_I", ""}, {"TGDMCalc_A_Interval_I", ""}, {"TGDMCalc_A_Interval_U", ""}}},
        {"Kinetic energy difference", "J", "dEk_ab", 6,
         {{"TGDMCalc_AB_KineticEnergyDiff_Ball", "QX"},
          {"TGDMCalc_AB_KineticEnergyDiff_I", "CV"},
          {"TGDMCalc_AB_KineticEnergyDiff_Wiggle", "RZ"}}},
        {"Momentum difference", "N·s", "dp_ab", 5,
         {{"TGDMCalc_AB_MomentumDiff_Ball", "QX"}, {"TGDMCalc_AB_MomentumDiff_I", "CV"}}},
        {"Speed difference", "m/s", "dv_ab", 3, {{"TGDMCalc_AB_SpeedDiff_Ball", "Q"}, {"TGDMCalc_AB_SpeedDiff_I", "C"}}},
        {"Speed square difference", "J/kg", "SquareDiff", 13, {{"TGDMCalc_AB_SpeedSquareDiff_Wiggle", "R"}}},
        {"Stopwatch", "s", "stopwatch", 2,
         {{"TGDMCalc_AB_Stopwatch_Grating", ""},
          {"TGDMCalc_AB_Stopwatch_I", ""},
          {"TGDMCalc_AB_Stopwatch_U", ""},
          {"TGDMCalc_AB_Stopwatch_Wheel", ""},
          {"TGDMCalc_A_Stopwatch_Grating", ""},
          {"TGDMCalc_A_Stopwatch_I", ""},
          {"TGDMCalc_A_Stopwatch_U", ""},
          {"TGDMCalc_A_Stopwatch_Wheel", ""}}},
        {"Time difference", "s", "dt_ab", 1,
         {{"TGDMCalc_AB_TimeDiff_Ball", ""}, {"TGDMCalc_AB_TimeDiff_I", ""}, {"TGDMCalc_AB_TimeDiff_Wiggle", ""}}},
        {"Time difference", "s", "dt_ab", 2, {{"TGDMCalc_AB_TimeDiff_U", ""}}},
        {"Acceleration", "m/s^2", "a", 4,
         {{"TGDMCalc_A_Acceleration_Grating", "JK"}, {"TGDMCalc_A_Acceleration_U", "G"}, {"TGDMCalc_A_Acceleration_Wheel", "LN"}}},
        {"Angular acceleration time difference", "s", "dt", 4, {{"TGDMCalc_A_AngleAccelerationTimeDiff_Wheel", "LS"}}},
        {"Angular acceleration", "rad/s^2", "B", 3, {{"TGDMCalc_A_AngleAcceleration_Circle", "S"}}},
        {"Angular acceleration", "rad/s^2", "α", 3, {{"TGDMCalc_A_AngleAcceleration_Wheel", "LS"}}},
        {"Angular velocity", "rad/s", "w", 2, {{"TGDMCalc_A_AngleSpeed_Circle", "S"}, {"TGDMCalc_A_AngleSpeed_Wheel", "LS"}}},
        {"Averaged speed", "rad/s", "w_avg", 44, {{"TGDMCalc_A_AverageRotationSpeed_Wheel", "M"}}},
        {"Averaged speed", "m/s", "v_avg", 2, {{"TGDMCalc_A_AverageSpeed_Grating", "JF"}}},
        {"Averaged speed", "m/s", "v_avg", 45, {{"TGDMCalc_A_AverageSpeed_Wheel", "LN"}}},
        {"Start time of block light", "ms", "startt", 7, {{"TGDMCalc_A_BlockedStartTimestamp_Normal", ""}}},
        {"Stop time of block light", "ms", "stopt", 8, {{"TGDMCalc_A_BlockedStopTimestamp_Normal", ""}}},
        {"Blocked time difference", "ms", "dt", 2,
         {{"TGDMCalc_A_BlockedTime_Grating", ""}, {"TGDMCalc_A_BlockedTime_U", ""}, {"TGDMCalc_A_BlockedTime_Wheel", ""}}},
        {"Interval", "ms", "t", 1, {{"TGDMCalc_A_BlockedTime_Normal", ""}}},
        {"Collision velocity 2", "m/s", "v2", 3, {{"TGDMCalc_A_Collision_FinalSpeed_I", "B"}}},
        {"Collision velocity 2", "m/s", "v2", 35, {{"TGDMCalc_A_Collision_FinalSpeed_U", "AF"}}},
        {"Collision velocity 1", "m/s", "v1", 3, {{"TGDMCalc_A_Collision_InitialSpeed_I", "B"}}},
        {"Collision velocity 1", "m/s", "v1", 34, {{"TGDMCalc_A_Collision_InitialSpeed_U", "AF"}}},
        {"Collision velocity difference", "m/s", "dtv", 3, {{"TGDMCalc_A_Collision_SpeedDiff_I", "B"}}},
        {"Collision velocity difference", "m/s", "dtv", 36, {{"TGDMCalc_A_Collision_SpeedDiff_U", "AF"}}},
        {"Count of drops", "Drop", "C", 1, {{"TGDMCalc_A_Count_Drop", ""}}},
        {"Distance", "m", "s", 2, {{"TGDMCalc_A_Distance_Grating", "JK"}, {"TGDMCalc_A_Distance_Wheel", "LN"}}},
        {"Second blocked time difference", "ms", "t2", 2, {{"TGDMCalc_A_FinalBlockedTime_U", ""}}},
        {"Block 2 velocity", "m/s", "v2", 27, {{"TGDMCalc_A_FinalSpeed_U", "H"}}},
        {"Frequency", "Hz", "f", 2, {{"TGDMCalc_A_FrequencyF_I", ""}}},
        {"Frequency", "Hz", "fn", 2, {{"TGDMCalc_A_FrequencyFn_I", ""}}},
        {"Frequency", "Hz", "fp", 2, {{"TGDMCalc_A_FrequencyFp_I", ""}}},
        {"Frequency", "Hz", "f", 1, {{"TGDMCalc_A_Frequency_Wiggle", ""}}},
        {"First blocked time difference", "ms", "t1", 2, {{"TGDMCalc_A_InitialBlockedTime_U", ""}}},
        {"Block 1 velocity", "m/s", "v1", 26, {{"TGDMCalc_A_InitialSpeed_U", "H"}}},
        {"Time interval", "ms", "dt", 2, {{"TGDMCalc_A_Interval_Grating", ""}, {"TGDMCalc_A_Interval_Wheel", ""}}},
        {"Kinetic energy", "J", "Ek", 6,
         {{"TGDMCalc_A_KineticEnergy_Ball", "QW"},
          {"TGDMCalc_A_KineticEnergy_Grating", "JY"},
          {"TGDMCalc_A_KineticEnergy_I", "CV"},
          {"TGDMCalc_A_KineticEnergy_U", "GV"},
          {"TGDMCalc_A_KineticEnergy_Wheel", "LNV"}}},
        {"Kinetic energy", "J", "Ek", 4, {{"TGDMCalc_A_KineticEnergy_Wiggle", "RZ"}}},
        {"Momentum", "N·s", "p", 5,
         {{"TGDMCalc_A_Momentum_Ball", "QW"},
          {"TGDMCalc_A_Momentum_Grating", "JY"},
          {"TGDMCalc_A_Momentum_I", "CV"},
          {"TGDMCalc_A_Momentum_U", "GV"},
          {"TGDMCalc_A_Momentum_Wheel", "LNV"}}},
        {"Single period", "s", "Tp", 22, {{"TGDMCalc_A_PeriodTP_I", ""}}},
        {"Period", "s", "T", 21, {{"TGDMCalc_A_PeriodT_I", ""}}},
        {"Period time difference", "s", "tn", 23, {{"TGDMCalc_A_PeriodTimeDiff_I", ""}}},
        {"Period", "s", "PG_T", 2, {{"TGDMCalc_A_Period_Wiggle", ""}}},
        {"Averaged speed", "rad/s", "w", 43, {{"TGDMCalc_A_RotationSpeed_Wheel", "M"}}},
        {"Velocity", "m/s", "v", 3,
         {{"TGDMCalc_A_Speed_Ball", "Q"},
          {"TGDMCalc_A_Speed_Grating", "JK"},
          {"TGDMCalc_A_Speed_I", "C"},
          {"TGDMCalc_A_Speed_U", "DE"},
          {"TGDMCalc_A_Speed_Wheel", "LN"},
          {"TGDMCalc_A_Speed_Wiggle", "R"}}},
        {"Volume", "mL", "V", 2, {{"TGDMCalc_A_Volume_Drop", "T"}}},
    };
}

} // namespace

const GDMLabelTable& GDMLabelTable::getInstance()
{
    static const GDMLabelTable table = build();
    return table;
}

GDMLabelTable GDMLabelTable::build()
{
    GDMLabelTable table;
    table.loadEnglishLabels();
    return table;
}

GDMLabelInfo GDMLabelTable::getLabelInfo(std::string className) const
{
    const auto row = m_rows.find(className);
    return row == m_rows.end() ? GDMLabelInfo{} : row->second;
}

void GDMLabelTable::loadEnglishLabels()
{
    m_rows.clear();
    for (const LabelGroup& group : englishGroups()) {
        for (const auto& [className, letters] : group.classes) {
            GDMLabelInfo row;
            row.caption = group.caption;
            row.unitname = group.unit;
            row.varname = group.varname;
            row.socket = group.socket;
            row.paramcount = static_cast<int32_t>(letters.size());
            for (char letter : letters)
                row.paramList.push_back(parameterOf(letter));
            m_rows.emplace(className, std::move(row));
        }
    }
}
