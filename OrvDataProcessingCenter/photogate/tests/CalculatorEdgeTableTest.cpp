// Photogate calculators fed schedules of gate edges, as the photogate manager
// feeds them: reset at the start of a collection, then every edge of their
// gates in time order. Each row names a calculator class, its parameters (the
// label row's defaults unless given) and a schedule; it lists every reading the
// schedule gives (edge number, value, time) worked out by hand from the
// measurement the class stands for. Every calculator class has a row.
//
// Schedule notation: "A+t" gate A blocked at t µs, "A-t" gate A restored,
// "B+t" / "B-t" the same at gate B, "R" a reset (not numbered). Edges are
// numbered from 1.

#include "GDMCalculatorRegistry.h"
#include "GDMLabelTable.h"
#include "orvDebug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

struct Reading {
    int edge;
    double value;
    double time;
};

using Params = std::optional<std::vector<double>>;

Params with(std::initializer_list<double> values)
{
    return std::vector<double>(values);
}

struct Case {
    const char* calculator;
    Params params; // nullopt: the label row's defaults
    std::string schedule;
    std::vector<Reading> readings;
    bool untouched = false; // the calculator's edge state stays as reset left it
};

// The arc of one spoke of the default wheel (radius 2.1 cm, 36°), m.
constexpr double kSpokeArc = 0.021 * 36.0 / 360.0 * 2 * pi;
// 36° in radians.
constexpr double kDivision = 36.0 / 180.0 * pi;

// Drops every 10 ms, each blocking the gate for 2 ms: at the default 27 drops
// per mL the 27th gives 1 mL.
Case twentySevenDrops()
{
    Case row{"TGDMCalc_A_Volume_Drop", {}, "", {}};
    for (int drop = 1; drop <= 27; ++drop) {
        const int start = drop * 10000;
        row.schedule += "A+" + std::to_string(start) + " A-" + std::to_string(start + 2000) + " ";
        row.readings.push_back({2 * drop, drop / 27.0, start + 2000.0});
    }
    return row;
}

std::vector<Case> buildCases()
{
    std::vector<Case> table = {
        // ---- single gate: times ----
        {"TGDMCalc_A_BlockedStartTimestamp_Normal", {}, "A+1500 A-6000 A+9000", {{1, 1.5, 1500}, {3, 9.0, 9000}}},
        {"TGDMCalc_A_BlockedStopTimestamp_Normal", {}, "A+1500 A-6000 A+9000", {{2, 6.0, 6000}}},
        {"TGDMCalc_A_BlockedTime_Normal", {}, "A+1000 A-6000", {{2, 5.0, 6000}}},
        // two slots, every second restoring edge: flags 1+2, then 3+4
        {"TGDMCalc_A_BlockedTime_U", {}, "A+0 A-2000 A+10000 A-12000 A+20000 A-22000 A+30000 A-32000",
         {{4, 10.0, 5000}, {8, 10.0, 25000}}},
        {"TGDMCalc_A_InitialBlockedTime_U", {}, "A+0 A-2000 A+10000 A-13000", {{2, 2.0, 1000}}},
        {"TGDMCalc_A_FinalBlockedTime_U", {}, "A+0 A-2000 A+10000 A-13000", {{4, 3.0, 11500}}},
        // a restoring edge before any blocking edge is ignored and gives no reading
        {"TGDMCalc_A_FinalBlockedTime_U", {}, "A-500 A+0 A-2000 A+10000 A-13000", {{5, 3.0, 11500}}},
        // the second flag's blocking edge missed: its slot still holds the reset mark
        {"TGDMCalc_A_FinalBlockedTime_U", {}, "A+0 A-2000 A-5000", {}},
        // pass middles 500, 11000, 26500, 32000 µs
        {"TGDMCalc_A_BlockedTime_Grating", {}, "A+0 A-1000 A+10000 A-12000 A+25000 A-28000 A+30000 A-34000",
         {{4, 10.5, 5000}, {6, 15.5, 17500}, {8, 5.5, 27500}}},
        {"TGDMCalc_A_BlockedTime_Wheel", {}, "A+0 A-1000 A+10000 A-12000", {{4, 10.5, 5000}}},
        {"TGDMCalc_A_Interval_I", {}, "A+0 A-1000 A+100000 A-101000 A+250000 A-251000 A+300000",
         {{3, 100, 50000}, {5, 150, 175000}, {7, 50, 275000}}},
        {"TGDMCalc_A_Interval_U", {}, "A+0 A-2000 A+10000 A-12000 A+50000 A-52000 A+65000",
         {{3, 10, 10000}, {7, 15, 65000}}},
        {"TGDMCalc_A_Interval_Grating", {}, "A+0 A-1000 A+100000 A-101000 A+250000 A-251000 A+300000",
         {{5, 125, 250000}, {7, 100, 300000}}},
        {"TGDMCalc_A_Interval_Wheel", {}, "A+0 A+100000 A+250000", {{3, 125, 250000}}},
        {"TGDMCalc_A_PeriodT_I", {}, "A+0 A-100 A+1000000 A+2500000", {{3, 1.0, 1e6}, {4, 1.5, 2.5e6}}},
        // edges of gate B are not counted
        {"TGDMCalc_A_PeriodT_I", {}, "B+0 A+0 B+500000 A+1000000", {{4, 1.0, 1e6}}},
        {"TGDMCalc_A_PeriodTP_I", {}, "A+0 A+1000000 A+2500000 A+3000000", {{3, 2.5, 2.5e6}, {4, 2.0, 3e6}}},
        {"TGDMCalc_A_PeriodTimeDiff_I", {}, "A+0 A+1000000 A+2500000", {{2, 1.0, 1e6}, {3, 2.5, 2.5e6}}},
        {"TGDMCalc_A_FrequencyF_I", {}, "A+0 A+500000 A+1500000", {{2, 2.0, 5e5}, {3, 1.0, 1.5e6}}},
        {"TGDMCalc_A_FrequencyFp_I", {}, "A+0 A+1000000 A+2500000 A+3000000", {{3, 0.4, 2.5e6}, {4, 0.5, 3e6}}},
        {"TGDMCalc_A_FrequencyFn_I", {}, "A+0 A+1000000 A+2500000 A+3000000",
         {{2, 1.0, 1e6}, {3, 2 / 2.5, 2.5e6}, {4, 1.0, 3e6}}},
        // resets itself after a reading: the restoring edge that follows is ignored
        {"TGDMCalc_A_Stopwatch_I", {}, "A+1000000 A-1100000 A+4500000 A-4600000 A+5000000 A+6000000",
         {{3, 3.5, 4.5e6}, {6, 1.0, 6e6}}},
        // two slots without secondEdgeOnly: every restoring edge from the second on
        {"TGDMCalc_A_Stopwatch_U", {}, "A+100000 A-200000 A+300000 A-400000 A+500000 A-600000",
         {{4, 0.1, 1e5}, {6, 0.5, 5e5}}},
        // three slots: the first two restoring edges never complete
        {"TGDMCalc_A_Stopwatch_Grating", {},
         "A+100000 A-150000 A+200000 A-250000 A+300000 A-350000 A+400000 A-450000", {{6, 0.1, 1e5}, {8, 0.4, 4e5}}},
        {"TGDMCalc_A_Stopwatch_Wheel", {}, "A+100000 A-150000 A+200000 A-250000 A+300000 A-350000", {{6, 0.1, 1e5}}},
        // the restoring edge before any blocking edge is not counted
        {"TGDMCalc_A_Count_Drop", {}, "A-500 A+1000 A-2000 A+3000 A-4000 A+5000 A-6000",
         {{3, 1, 2000}, {5, 2, 4000}, {7, 3, 6000}}},
        {"TGDMCalc_A_Volume_Drop", with({4}), "A+0 A-10 A+20 A-30 A+40 A-50 A+60 A-70",
         {{2, 0.25, 10}, {4, 0.5, 30}, {6, 0.75, 50}, {8, 1.0, 70}}},
        {"TGDMCalc_A_Volume_Drop", with({}), "A+0 A-10 A+20 A-30", {}, true},

        // ---- gate pair: times ----
        {"TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal", {}, "A+1000 B+2000 A-3000 B-4000", {{1, 1.0, 1000}}},
        {"TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal", {}, "A+1000 B+2000 A-3000 B-4000", {{3, 3.0, 3000}}},
        {"TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal", {}, "A+1000 B+2000 A-3000 B-4000", {{2, 2.0, 2000}}},
        {"TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal", {}, "A+1000 B+2000 A-3000 B-4000", {{4, 4.0, 4000}}},
        {"TGDMCalc_AB_InitialBlockedTime_Normal", {}, "A+1000 B+2000 A-6000 B-9000", {{3, 5.0, 6000}}},
        {"TGDMCalc_AB_FinalBlockedTime_Normal", {}, "A+1000 B+2000 A-6000 B-9000", {{4, 7.0, 9000}}},
        {"TGDMCalc_AB_TimeDiff_I", {}, "A+0 A-10000 B+500000 B-510000", {{4, 0.5, 510000}}},
        // a second pass at A replaces the first; after a reading both gates start afresh
        {"TGDMCalc_AB_TimeDiff_I", {}, "A+0 A-10000 A+100000 A-110000 B+500000 B-510000 B+600000 B-610000",
         {{6, 0.4, 510000}}},
        // gate B first: the reading comes at gate A (0.52 s − 0.005 − 0.01)
        {"TGDMCalc_AB_TimeDiff_I", {}, "B+0 B-10000 A+500000 A-520000", {{4, 0.505, 520000}}},
        // gate A's restoring edges never complete; a further pass at B reads against the same A pass
        {"TGDMCalc_AB_TimeDiff_Ball", {}, "A+0 A-10000 B+500000 B-510000 B+600000 B-610000",
         {{4, 0.5, 510000}, {6, 0.6, 610000}}},
        // gate B before any pass at A gives nothing
        {"TGDMCalc_AB_TimeDiff_Ball", {}, "B+0 B-10000 A+500000 A-510000", {}},
        {"TGDMCalc_AB_TimeDiff_Wiggle", {}, "A+0 A-10000 B+250000 B-260000", {{4, 0.25, 260000}}},
        // the second blocking at A restarts the measurement
        {"TGDMCalc_AB_Interval_I", {}, "A+0 A+200000 B+700000 B+800000 A+900000", {{3, 500, 700000}, {5, 100, 900000}}},
        // a repeated blocking at B is ignored
        {"TGDMCalc_AB_Stopwatch_I", {}, "B+1000000 B-1100000 B+2000000 A+3000000 A+4000000 A+4500000 B+5000000",
         {{4, 2.0, 3e6}, {7, 1.0, 5e6}}},
        // flags 60 ms apart at both gates: middle at A 30000, at B 530000
        {"TGDMCalc_AB_BlockedTime_U", {}, "A+0 A-10000 A+60000 A-70000 B+500000 B-510000 B+560000",
         {{7, 500, 310000}}},
        // four blocking edges at A before B keep the last two
        {"TGDMCalc_AB_BlockedTime_U", {}, "A+0 A+60000 A+1000000 A+1060000 B+1500000 B+1560000",
         {{6, 500, 1310000}}},
        // three stay three: the two oldest are paired
        {"TGDMCalc_AB_BlockedTime_U", {}, "A+0 A+60000 A+1000000 B+1500000 B+1560000", {{5, 1500, 810000}}},
        {"TGDMCalc_AB_InitialInterval_U", {}, "A+0 A-10000 A+60000 A-70000 B+100000 B+130000", {{3, 60, 30000}}},
        {"TGDMCalc_AB_FinalInterval_U", {}, "A+0 A-10000 A+60000 A-70000 B+100000 B+130000", {{6, 30, 115000}}},
        {"TGDMCalc_AB_Stopwatch_U", {}, "A+100000 A-150000 B+200000 B-250000 A+300000 A-350000 B+400000 B-450000",
         {{6, 0.1, 1e5}, {8, 0.2, 2e5}}},
        {"TGDMCalc_AB_Stopwatch_Grating", {}, "A+100000 A-110000 A+200000 A-210000 B+250000 B-260000 A+300000 A-310000",
         {{8, 0.1, 1e5}}},
        {"TGDMCalc_AB_Stopwatch_Wheel", {}, "A+100000 A-110000 A+200000 A-210000 B+250000 B-260000 A+300000 A-310000",
         {{8, 0.1, 1e5}}},
        {"TGDMCalc_AB_ACount", {}, "A+1000 A-2000 B+3000 B-4000 A+5000 A-6000", {{2, 1, 1000}, {6, 2, 5000}}},
        {"TGDMCalc_AB_BCount", {}, "A+1000 A-2000 B+3000 B-4000 A+5000 A-6000", {{4, 1, 3000}}},

        // ---- single gate: motion (defaults: widths 1, 2 or 5 cm, ball 2.8 cm, masses 147, 50, 30 g) ----
        // edges of gate B are refused
        {"TGDMCalc_A_Speed_I", {}, "A+0 B+1000 B-2000 A-5000", {{4, 2.0, 2500}}},
        {"TGDMCalc_A_Speed_I", with({}), "A+0 A-5000", {}, true},
        {"TGDMCalc_A_Speed_Ball", {}, "A+0 A-14000", {{2, 2.0, 7000}}},
        {"TGDMCalc_A_Speed_Wiggle", {}, "A+0 A-4000", {{2, 2.5, 2000}}},
        {"TGDMCalc_A_Speed_U", {}, "A+0 A-5000 A+20000 A-25000", {{4, 2.0, 10000}}},
        {"TGDMCalc_A_InitialSpeed_U", {}, "A+0 A-10000 A+50000 A-55000", {{2, 2.0, 5000}}},
        {"TGDMCalc_A_FinalSpeed_U", {}, "A+0 A-10000 A+50000 A-55000", {{4, 4.0, 52500}}},
        {"TGDMCalc_A_FinalSpeed_U", {}, "A-1 A+0 A-10000 A+50000 A-55000", {{5, 4.0, 52500}}},
        // the third pass fills slot 1 again: leading edges 150000 and 50000
        {"TGDMCalc_A_Speed_Grating", {}, "A+0 A-10000 A+50000 A-60000 A+150000 A-160000",
         {{4, 2.0, 25000}, {6, 1.0, 100000}}},
        {"TGDMCalc_A_Speed_Wheel", {}, "A+0 A-10000 A+100000 A-110000", {{4, kSpokeArc / 0.1, 50000}}},
        // flags at 2 then 4 m/s, pass middles 5000 and 102500; then a third at 10 m/s
        {"TGDMCalc_A_Acceleration_U", {}, "A+0 A-10000 A+100000 A-105000 A+200000 A-202000",
         {{4, 2 / 0.0975, 53750}, {6, 6 / 0.0985, 151750}}},
        // 10 cm per interval: 1 m/s then 2 m/s, interval middles 50000 and 125000
        {"TGDMCalc_A_Acceleration_Grating", {}, "A+0 A-1000 A+100000 A-101000 A+150000 A-151000",
         {{6, 1 / 0.075, 87500}}},
        // three spokes in 0.3 s, then in 0.15 s: the first reading at the seventh blocking edge
        {"TGDMCalc_A_Acceleration_Wheel", {}, "A+0 A-50000 A+100000 A+200000 A+300000 A+350000 A+400000 A+450000",
         {{8, (3 * kSpokeArc / 0.15 - 3 * kSpokeArc / 0.3) / 0.225, 450000}}},
        {"TGDMCalc_A_Acceleration_Wheel", with({2.1}), "A+0 A+100000 A+200000 A+300000 A+350000 A+400000 A+450000",
         {}, true},
        {"TGDMCalc_A_AverageSpeed_Grating", {}, "A+0 A-1000 A+100000 A+300000", {{3, 1.0, 1e5}, {4, 0.2 / 0.3, 3e5}}},
        {"TGDMCalc_A_AverageSpeed_Grating", with({5}), "A+0 A+100000 A+300000", {}, true},
        // the second blocking edge only counts
        {"TGDMCalc_A_AverageSpeed_Wheel", {}, "A+0 A+100000 A+200000", {{3, 2 * kSpokeArc / 0.2, 2e5}}},
        // every edge; the ignored restoring edge gives nothing
        {"TGDMCalc_A_Distance_Grating", {}, "A-5 A+0 A-10000 A+20000", {{2, 0.0, 0}, {3, 0.05, 10000}, {4, 0.1, 20000}}},
        {"TGDMCalc_A_Distance_Wheel", {}, "A+0 A-1000 A+100000 A-101000 A+200000 A-201000",
         {{4, kSpokeArc, 100000}, {6, 2 * kSpokeArc, 200000}}},
        {"TGDMCalc_A_Momentum_I", {}, "A+0 A-5000", {{2, 2 * 0.147, 2500}}},
        {"TGDMCalc_A_Momentum_I", with({1}), "A+0 A-5000", {}, true},
        {"TGDMCalc_A_Momentum_Ball", {}, "A+0 A-14000", {{2, 2 * 0.05, 7000}}},
        // mass from parameter 2 of its two-entry row
        {"TGDMCalc_A_Momentum_U", {}, "A+0 A-10000", {{2, 2 * 0.147, 5000}}},
        {"TGDMCalc_A_Momentum_Grating", {}, "A+0 A-1000 A+50000 A-51000", {{4, 1 * 0.03, 25000}}},
        {"TGDMCalc_A_Momentum_Wheel", {}, "A+0 A-10000 A+100000 A-110000", {{4, kSpokeArc / 0.1 * 0.147, 50000}}},
        {"TGDMCalc_A_KineticEnergy_I", {}, "A+0 A-5000", {{2, 0.147 * 4 / 2, 2500}}},
        {"TGDMCalc_A_KineticEnergy_Wiggle", {}, "A+0 A-2000", {{2, 0.147 * 25 / 2, 1000}}},
        {"TGDMCalc_A_KineticEnergy_Ball", {}, "A+0 A-14000", {{2, 0.05 * 4 / 2, 7000}}},
        {"TGDMCalc_A_KineticEnergy_U", {}, "A+0 A-1000 A+10000 A-11000", {{4, 0.147 * 4 / 2, 5000}}},
        {"TGDMCalc_A_KineticEnergy_Grating", {}, "A+0 A-1000 A+25000 A-26000", {{4, 0.03 * 4 / 2, 12500}}},
        {"TGDMCalc_A_KineticEnergy_Wheel", {}, "A+0 A-10000 A+100000 A-110000",
         {{4, 0.147 * (kSpokeArc / 0.1) * (kSpokeArc / 0.1) / 2, 50000}}},

        // ---- gate pair: motion (A at 1 m/s, B at 2 m/s unless said) ----
        {"TGDMCalc_AB_InitialSpeed_I", {}, "A+0 B+100 B-200 A-5000", {{4, 2.0, 2500}}},
        {"TGDMCalc_AB_InitialSpeed_Ball", {}, "A+0 A-14000", {{2, 2.0, 7000}}},
        {"TGDMCalc_AB_InitialSpeed_Wiggle", {}, "A+0 A-4000", {{2, 2.5, 2000}}},
        // 6 cm between the leading edges in 60 ms, at the second flag's middle
        {"TGDMCalc_AB_InitialSpeed_U", {}, "A+0 A-10000 A+60000 A-70000", {{4, 1.0, 65000}}},
        {"TGDMCalc_AB_InitialSpeed_U", {}, "A-5 A+0 A-10000 A+60000 A-70000", {{5, 1.0, 65000}}},
        {"TGDMCalc_AB_FinalSpeed_I", {}, "B+0 A+100 A-200 B-5000", {{4, 2.0, 2500}}},
        {"TGDMCalc_AB_FinalSpeed_Ball", {}, "B+0 B-14000", {{2, 2.0, 7000}}},
        {"TGDMCalc_AB_FinalSpeed_Wiggle", {}, "B+0 B-4000", {{2, 2.5, 2000}}},
        {"TGDMCalc_AB_FinalSpeed_U", {}, "B-5 B+0 B-10000 B+120000 B-130000", {{5, 0.5, 125000}}},
        // a second pass at B reads against the same A pass
        {"TGDMCalc_AB_SpeedDiff_I", {}, "A+0 A-10000 B+500000 B-505000 B+600000 B-604000",
         {{4, 1.0, 505000}, {6, 1.5, 604000}}},
        {"TGDMCalc_AB_SpeedDiff_I", {}, "B+0 B-5000 A+500000 A-510000", {}},
        {"TGDMCalc_AB_SpeedDiff_Ball", {}, "A+0 A-28000 B+500000 B-514000", {{4, 1.0, 514000}}},
        {"TGDMCalc_AB_SpeedSquareDiff_Wiggle", {}, "A+0 A-10000 B+500000 B-505000", {{4, 4.0 - 1.0, 253750}}},
        {"TGDMCalc_AB_AverageSpeed_I", {}, "A+0 A-10000 B+500000 B-505000", {{4, 1.5, 505000}}},
        // a second pass at A before B replaces the first (2.5 m/s); afterwards B alone gives nothing
        {"TGDMCalc_AB_AverageSpeed_I", {}, "A+0 A-10000 A+100000 A-104000 B+500000 B-505000 B+600000 B-605000",
         {{6, 2.25, 505000}}},
        {"TGDMCalc_AB_AverageSpeed_I", with({1}), "A+0 A-10000 B+500000 B-505000", {}, true},
        // double flags 6 cm: 1 m/s at A, 2 m/s at B, read at B's second blocking edge
        {"TGDMCalc_AB_AverageSpeed_U", {}, "A+0 A-10000 A+60000 A-70000 B+500000 B-505000 B+530000",
         {{7, 1.5, 295000}}},
        // the distance A_B (50 cm) over the time between the leading edges
        {"TGDMCalc_AB_AverageSpeed_Ball", {}, "A+0 A-10000 B+250000 B-260000", {{4, 2.0, 260000}}},
        // T = 0.505 − 0.005 − 0.0025 s; then reset, so B alone gives nothing
        {"TGDMCalc_AB_Acceleration_I", {}, "A+0 A-10000 B+500000 B-505000 B+600000 B-605000",
         {{4, 1 / 0.4975, 253750}}},
        // gate B first: read at gate A's restoring edge, T = |0.005 − 0.5 − 0.0075| s
        {"TGDMCalc_AB_Acceleration_I", {}, "B+0 B-5000 A+500000 A-510000", {{4, 1 / 0.5025, 253750}}},
        // T = 0.53 − 0.03 − 0.015 s
        {"TGDMCalc_AB_Acceleration_U", {}, "A+0 A-10000 A+60000 A-70000 B+500000 B-505000 B+530000",
         {{7, 1 / 0.485, 295000}}},
        {"TGDMCalc_AB_Acceleration_U", with({1}), "A+0 A+60000 B+500000 B+530000", {}, true},
        // pass middles 14000 and 507000
        {"TGDMCalc_AB_Acceleration_Ball", {}, "A+0 A-28000 B+500000 B-514000", {{4, 1 / 0.493, 260500}}},
        {"TGDMCalc_AB_InitialMomentum_I", {}, "A+0 A-5000", {{2, 0.294, 2500}}},
        {"TGDMCalc_AB_InitialMomentum_Ball", {}, "A+0 A-14000", {{2, 0.294, 7000}}},
        {"TGDMCalc_AB_FinalMomentum_I", {}, "B+0 B-5000", {{2, 0.294, 2500}}},
        {"TGDMCalc_AB_FinalMomentum_Ball", {}, "B+0 B-14000", {{2, 0.294, 7000}}},
        {"TGDMCalc_AB_MomentumDiff_I", {}, "A+0 A-10000 B+500000 B-505000", {{4, 0.147, 253750}}},
        {"TGDMCalc_AB_MomentumDiff_Ball", {}, "A+0 A-28000 B+500000 B-514000", {{4, 0.147, 260500}}},
        {"TGDMCalc_AB_InitialKineticEnergy_I", {}, "A+0 A-5000", {{2, 0.294, 2500}}},
        {"TGDMCalc_AB_InitialKineticEnergy_Ball", {}, "A+0 A-14000", {{2, 0.294, 7000}}},
        {"TGDMCalc_AB_InitialKineticEnergy_Wiggle", {}, "A+0 A-5000", {{2, 0.294, 2500}}},
        {"TGDMCalc_AB_FinalKineticEnergy_I", {}, "B+0 B-5000", {{2, 0.294, 2500}}},
        {"TGDMCalc_AB_FinalKineticEnergy_Ball", {}, "B+0 B-14000", {{2, 0.294, 7000}}},
        {"TGDMCalc_AB_FinalKineticEnergy_Wiggle", {}, "B+0 B-5000", {{2, 0.294, 2500}}},
        {"TGDMCalc_AB_KineticEnergyDiff_I", {}, "A+0 A-10000 B+500000 B-505000", {{4, 0.147 * (4 - 1) / 2, 253750}}},
        {"TGDMCalc_AB_KineticEnergyDiff_Ball", {}, "A+0 A-28000 B+500000 B-514000", {{4, 0.147 * (4 - 1) / 2, 260500}}},
        {"TGDMCalc_AB_KineticEnergyDiff_Wiggle", {}, "A+0 A-10000 B+500000 B-505000",
         {{4, 0.147 * (4 - 1) / 2, 253750}}},

        // ---- collisions: 1 m/s before, 0.5 m/s back after ----
        {"TGDMCalc_A_Collision_InitialSpeed_I", {}, "A+0 A-10000 A+1000000 A-1020000", {{2, 1.0, 5000}}},
        {"TGDMCalc_A_Collision_FinalSpeed_I", {}, "A+0 A-10000 A+1000000 A-1020000", {{4, -0.5, 1010000}}},
        {"TGDMCalc_A_Collision_FinalSpeed_I", {}, "A-5 A+0 A-10000 A+1000000 A-1020000", {{5, -0.5, 1010000}}},
        // only every second restoring edge: passes 3 and 4 (1 m/s, 0.25 m/s back) give the next reading
        {"TGDMCalc_A_Collision_SpeedDiff_I", {},
         "A+0 A-10000 A+1000000 A-1020000 A+2000000 A-2010000 A+3000000 A-3040000",
         {{4, -1.5, 510000}, {8, -1.25, 2520000}}},
        {"TGDMCalc_AB_CollisionA_InitialSpeed_I", {}, "A+0 A-10000 A+1000000 A-1020000", {{2, 1.0, 5000}}},
        {"TGDMCalc_AB_CollisionA_FinalSpeed_I", {}, "A+0 A-10000 A+1000000 A-1020000", {{4, -0.5, 1010000}}},
        // every restoring edge from the second on: the third pass with the previous second
        {"TGDMCalc_AB_CollisionA_SpeedDiff_I", {}, "A+0 A-10000 B+20000 B-30000 A+1000000 A-1020000 A+2000000 A-2010000",
         {{6, -1.5, 510000}, {8, -1.5, 1510000}}},
        {"TGDMCalc_AB_CollisionB_InitialSpeed_I", {}, "B+0 B-10000 A+500 A-600 B+1000000 B-1020000", {{2, 1.0, 5000}}},
        {"TGDMCalc_AB_CollisionB_FinalSpeed_I", {}, "B+0 B-10000 A+500 A-600 B+1000000 B-1020000",
         {{6, -0.5, 1010000}}},
        {"TGDMCalc_AB_CollisionB_SpeedDiff_I", {}, "B+0 B-10000 A+500 A-600 B+1000000 B-1020000", {{6, -1.5, 510000}}},
        // double flags 1 + 5 cm: leading edges 0 and 60000 (1 m/s), 1000000 and 1120000 (0.5 m/s)
        {"TGDMCalc_A_Collision_InitialSpeed_U", {},
         "A+0 A-10000 A+60000 A-70000 A+1000000 A-1010000 A+1120000 A-1130000", {{3, 1.0, 60000}, {7, 1.0, 1120000}}},
        {"TGDMCalc_A_Collision_FinalSpeed_U", {},
         "A+0 A-10000 A+60000 A-70000 A+1000000 A-1010000 A+1120000 A-1130000", {{7, -0.5, 1120000}}},
        // edges of gate B are refused; the next run (2 m/s, 1 m/s back) uses the same slots
        {"TGDMCalc_A_Collision_SpeedDiff_U", {},
         "A+0 B+5 A-10000 A+60000 A-70000 A+1000000 A-1010000 A+1120000 "
         "A+2000000 A+2030000 A+3000000 A+3060000",
         {{8, -1.5, 1120000}, {12, -3.0, 3060000}}},
        {"TGDMCalc_A_Collision_SpeedDiff_U", with({1}), "A+0 A+60000 A+1000000 A+1120000", {}, true},
        {"TGDMCalc_AB_CollisionA_InitialSpeed_U", {},
         "A+0 A-10000 A+60000 A-70000 A+1000000 A-1010000 A+1120000 A-1130000", {{3, 1.0, 60000}}},
        {"TGDMCalc_AB_CollisionA_InitialSpeed_U", with({1}), "A+0 A+60000", {}, true},
        {"TGDMCalc_AB_CollisionA_FinalSpeed_U", {},
         "A+0 A-10000 A+60000 A-70000 A+1000000 A-1010000 A+1120000 A-1130000", {{7, 0.5, 1120000}}},
        {"TGDMCalc_AB_CollisionA_SpeedDiff_U", {},
         "A+0 A-10000 A+60000 A-70000 A+1000000 A-1010000 A+1120000 A-1130000", {{7, -1.5, 1120000}}},
        {"TGDMCalc_AB_CollisionB_InitialSpeed_U", {},
         "B+0 B-10000 B+60000 A+70000 B+1000000 B-1010000 B+1120000", {{3, 1.0, 60000}, {7, 1.0, 1120000}}},
        {"TGDMCalc_AB_CollisionB_FinalSpeed_U", {}, "B+0 B+60000 B+1000000 B+1120000", {{4, -0.5, 1120000}}},
        {"TGDMCalc_AB_CollisionB_SpeedDiff_U", {}, "B+0 B+60000 B+1000000 B+1120000", {{4, -1.5, 1120000}}},

        // ---- rotation and pendulum ----
        // one division of 36°, passes 0.1 s apart
        {"TGDMCalc_A_AngleSpeed_Circle", {}, "A+0 A-1000 A+100000 A-101000", {{4, kDivision / 0.1, 50000}}},
        // 36° per division in 0.1 s, then in 0.05 s; interval middles 50000 and 125000
        {"TGDMCalc_A_AngleAcceleration_Circle", {}, "A+0 A-1000 A+100000 A-101000 A+150000 A-151000",
         {{6, (kDivision / 0.05 - kDivision / 0.1) / 0.075, 87500}}},
        // three spokes of 36° in 0.3 s: 2π rad/s, at every fourth blocking edge
        {"TGDMCalc_A_AngleSpeed_Wheel", {}, "A+0 A-50000 A+100000 A+200000 A+300000 A+400000 A+500000 A+600000",
         {{5, 2 * pi, 300000}, {8, 2 * pi, 600000}}},
        // 2π rad/s, then 4π; after a reset two full intervals again
        {"TGDMCalc_A_AngleAcceleration_Wheel", {},
         "A+0 A+100000 A+200000 A+300000 A+350000 A+400000 A+450000 R "
         "A+1000000 A+1100000 A+1200000 A+1300000 A+1350000 A+1400000 A+1450000",
         {{7, (4 * pi - 2 * pi) / 0.225, 450000}, {14, (4 * pi - 2 * pi) / 0.225, 1450000}}},
        {"TGDMCalc_A_AngleAccelerationTimeDiff_Wheel", {}, "A+0 A+100000 A+200000 A+300000 A+350000 A+400000 A+450000",
         {{7, 0.225, 450000}}},
        // 30° per spoke; the edge of gate B counts too
        {"TGDMCalc_A_RotationSpeed_Wheel", {}, "A+0 B+500000 A+1000000",
         {{2, pi / 6 / 0.5, 500000}, {3, pi / 6 / 0.5, 1000000}}},
        {"TGDMCalc_A_AverageRotationSpeed_Wheel", {}, "A+0 A+500000 A+1500000", {{3, 2 * (pi / 6) / 1.5, 1.5e6}}},
        // from the third pass on; the fourth measures back to the second (index 4: slots 1 and 2)
        {"TGDMCalc_A_Period_Wiggle", {}, "A+0 A-10000 A+1000000 A-1010000 A+2500000 A-2510000 A+3000000 A-3010000",
         {{6, 2.5, 2.5e6}, {8, 2.0, 3e6}}},
        {"TGDMCalc_A_Frequency_Wiggle", {}, "A+0 A-10000 A+1000000 A-1010000 A+2500000 A-2510000 A+3000000 A-3010000",
         {{6, 0.4, 2.5e6}, {8, 0.5, 3e6}}},
        // a zero period gives no reading
        {"TGDMCalc_A_Frequency_Wiggle", {}, "A+0 A-10 A+0 A-20 A+0 A-30", {}},
    };
    table.push_back(twentySevenDrops());
    return table;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> table = buildCases();
    return table;
}

struct Edge {
    bool reset = false;
    double time = 0.0;
    bool blocked = false;
    bool gateA = true;
};

std::vector<Edge> parse(const std::string& schedule)
{
    std::vector<Edge> edges;
    std::istringstream in(schedule);
    std::string token;
    while (in >> token) {
        if (token == "R") {
            edges.push_back({.reset = true});
            continue;
        }
        EXPECT_TRUE(token.size() > 2 && (token[0] == 'A' || token[0] == 'B') && (token[1] == '+' || token[1] == '-'))
            << token;
        edges.push_back({.time = std::stod(token.substr(2)), .blocked = token[1] == '+', .gateA = token[0] == 'A'});
    }
    return edges;
}

// The configured parameter list as the photogate manager installs it: the
// label row's entries with the given values (as many as given).
void configure(OrvPhotoGate& calculator, const std::vector<double>& values)
{
    const std::vector<GDMParamInfo> defaults = calculator.info.paramList;
    calculator.info.paramList.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        GDMParamInfo entry = i < defaults.size() ? defaults[i] : GDMParamInfo{};
        entry.value = values[i];
        calculator.info.paramList.push_back(entry);
    }
    calculator.info.paramcount = static_cast<int32_t>(values.size());
}

void expectNear(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

bool atReset(const OrvPhotoGate& c)
{
    for (bool gateA : {true, false}) {
        for (const GatePassTimes& pass : c.passes(gateA)) {
            if (pass.blockTime != -1.0 || pass.unblockTime != -1.0)
                return false;
        }
        if (c.blockCount(gateA) != 0 || c.unblockCount(gateA) != 0)
            return false;
    }
    return true;
}

class CalculatorEdgeTable : public ::testing::TestWithParam<size_t>
{
};

TEST_P(CalculatorEdgeTable, ScheduleGivesExactlyTheListedReadings)
{
    const Case& row = cases()[GetParam()];
    SCOPED_TRACE(row.calculator + (" | " + row.schedule));
    std::unique_ptr<OrvPhotoGate> calculator = CreateCalculator(row.calculator);
    ASSERT_TRUE(calculator);
    calculator->reset();
    if (row.params)
        configure(*calculator, *row.params);

    std::vector<Reading> readings;
    int number = 0;
    for (const Edge& edge : parse(row.schedule)) {
        if (edge.reset) {
            calculator->reset();
            continue;
        }
        ++number;
        double time = edge.time;
        double value = std::numeric_limits<double>::quiet_NaN();
        if (calculator->calculate(time, edge.blocked, value, edge.gateA))
            readings.push_back({number, value, time});
    }

    ASSERT_EQ(readings.size(), row.readings.size());
    for (size_t i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE("reading " + std::to_string(i + 1));
        EXPECT_EQ(readings[i].edge, row.readings[i].edge);
        expectNear(readings[i].value, row.readings[i].value, "value");
        expectNear(readings[i].time, row.readings[i].time, "time");
    }
    if (row.untouched) {
        EXPECT_TRUE(atReset(*calculator));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CalculatorEdgeTable, ::testing::Range<size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = cases()[info.param].calculator;
                             return std::to_string(info.param) + "_" + name.substr(std::string("TGDMCalc_").size());
                         });

TEST(CalculatorEdgeTableCoverage, EveryRegisteredClassHasARow)
{
    std::set<std::string> covered;
    for (const Case& row : cases())
        covered.insert(row.calculator);
    const std::vector<std::string> names = registeredGDMCalculatorNames();
    EXPECT_EQ(covered, std::set<std::string>(names.begin(), names.end()));
}

// ---- the base: edge bookkeeping and its helpers ----

struct BookkeepingCase {
    int32_t sensorType;
    bool secondEdgeOnly;
    bool completeOnGateBOnly;
    const char* schedule;
    std::vector<int> completing; // edge numbers
};

TEST(PhotoGateBookkeeping, CompletingEdgesBySlotCycleAndFlags)
{
    const char* fourPassesA = "A+0 A-1 A+2 A-3 A+4 A-5 A+6 A-7";
    const char* fourPassesB = "B+0 B-1 B+2 B-3 B+4 B-5 B+6 B-7";
    const std::vector<BookkeepingCase> table = {
        {0, false, false, fourPassesA, {2, 4, 6, 8}},
        {1, false, false, fourPassesA, {4, 6, 8}},
        {1, true, false, fourPassesA, {4, 8}},
        {2, false, false, fourPassesA, {6, 8}},
        {0, false, true, fourPassesA, {}},
        // neither flag applies to gate B
        {1, true, true, fourPassesB, {4, 6, 8}},
        {0, false, true, fourPassesB, {2, 4, 6, 8}},
        // a restoring edge before any blocking edge changes nothing
        {0, false, false, "A-1 B-1 A+2 A-3", {4}},
    };
    for (const BookkeepingCase& row : table) {
        SCOPED_TRACE(std::to_string(row.sensorType) + " " + row.schedule);
        OrvPhotoGate gate("");
        gate.reset();
        gate.sensorType = row.sensorType;
        gate.secondEdgeOnly = row.secondEdgeOnly;
        gate.completeOnGateBOnly = row.completeOnGateBOnly;
        std::vector<int> completing;
        int number = 0;
        for (const Edge& edge : parse(row.schedule)) {
            ++number;
            double time = edge.time;
            double value = 0.0;
            if (gate.calculate(time, edge.blocked, value, edge.gateA))
                completing.push_back(number);
        }
        EXPECT_EQ(completing, row.completing);
    }
}

TEST(PhotoGateBookkeeping, SlotsRingAndIgnoredEdges)
{
    OrvPhotoGate gate("");
    gate.reset();
    gate.sensorType = 2;
    double value = 0.0;
    for (double t : {10.0, 20.0, 30.0, 40.0}) {
        double time = t;
        gate.calculate(time, true, value, true);
        time = t + 1;
        gate.calculate(time, false, value, true);
    }
    // the fourth pass overwrote slot 1
    EXPECT_EQ(gate.passA[0].blockTime, 40.0);
    EXPECT_EQ(gate.passA[1].unblockTime, 21.0);
    EXPECT_EQ(gate.passA[2].blockTime, 30.0);
    EXPECT_EQ(gate.blockCountA, 4);
    EXPECT_EQ(gate.unblockCountA, 4);

    gate.reset();
    double time = 5.0;
    EXPECT_FALSE(gate.calculate(time, false, value, false));
    EXPECT_EQ(gate.unblockCountB, 0);
    EXPECT_EQ(gate.passB[0].unblockTime, -1.0);
}

TEST(PhotoGateBookkeeping, BadSensorTypeCountsAndReportsAtGateA)
{
    OrvPhotoGate gate("");
    gate.reset();
    gate.sensorType = 3;
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    double value = 0.0;
    for (bool gateA : {true, false}) {
        double time = 7.0;
        EXPECT_FALSE(gate.calculate(time, true, value, gateA));
    }
    const std::string out = ::testing::internal::GetCapturedStderr();
    orv::setDebugEnabled(false);
    EXPECT_EQ(out, "bad sensorType:3\n");
    EXPECT_EQ(gate.blockCountA, 1);
    EXPECT_EQ(gate.blockCountB, 1);
    EXPECT_EQ(gate.passA[0].blockTime, -1.0);
}

TEST(PhotoGateBase, TimeDifferenceByIndex)
{
    OrvPhotoGate gate("");
    gate.passA[0].blockTime = 3000;
    gate.passA[1].blockTime = 1000;
    gate.passA[2].blockTime = 2500;
    struct Row {
        int32_t index;
        double difference;
        double time;
    };
    for (const Row& row : std::vector<Row>{{4, 2000, 3000}, {1, 2000, 3000}, {2, -1500, 1000}, {3, -500, 2500}}) {
        double difference = 0.0;
        double time = 0.0;
        gate.getTimeDifference(row.index, difference, time);
        EXPECT_EQ(difference, row.difference) << row.index;
        EXPECT_EQ(time, row.time) << row.index;
    }
    double difference = 11.0;
    double time = 12.0;
    gate.getTimeDifference(0, difference, time);
    EXPECT_EQ(difference, 11.0);
    EXPECT_EQ(time, 12.0);
}

TEST(PhotoGateBase, ParameterOutOfRangeReportsAndGivesZero)
{
    std::unique_ptr<OrvPhotoGate> speed = CreateCalculator("TGDMCalc_A_Speed_U");
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->getParamsvalue(0), 2.0);
    EXPECT_EQ(speed->getParamsvalue(1), 2.0);
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(speed->getParamsvalue(2), 0.0);
    EXPECT_EQ(speed->getParamsvalue(-1), 0.0);
    // a count above the list it came with
    speed->info.paramcount = 5;
    EXPECT_EQ(speed->getParamsvalue(3), 0.0);
    const std::string out = ::testing::internal::GetCapturedStderr();
    orv::setDebugEnabled(false);
    EXPECT_EQ(out, "getParamsvalue::index:2-----ParamCount:2\n"
                   "getParamsvalue::index:-1-----ParamCount:2\n"
                   "getParamsvalue::index:3-----ParamCount:5\n");
}

// ---- debug lines some classes write ----

std::string debugOutputOf(const char* calculator, const Params& params, const char* schedule)
{
    std::unique_ptr<OrvPhotoGate> c = CreateCalculator(calculator);
    EXPECT_TRUE(c);
    c->reset();
    if (params)
        configure(*c, *params);
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    for (const Edge& edge : parse(schedule)) {
        double time = edge.time;
        double value = 0.0;
        c->calculate(time, edge.blocked, value, edge.gateA);
    }
    const std::string out = ::testing::internal::GetCapturedStderr();
    orv::setDebugEnabled(false);
    return out;
}

TEST(PhotoGateDebugLines, TraceRefusalAndZeroPeriod)
{
    EXPECT_EQ(debugOutputOf("TGDMCalc_AB_TimeDiff_I", {}, "A+0 A-10000 B+500000 B-510000"),
              "TGDMCalc_AB_TimeDiff_I bUpSide:1,IsApoint:1,timerPtr:0\n"
              "TGDMCalc_AB_TimeDiff_I bUpSide:0,IsApoint:1,timerPtr:10000\n"
              "TGDMCalc_AB_TimeDiff_I bUpSide:1,IsApoint:0,timerPtr:500000\n"
              "TGDMCalc_AB_TimeDiff_I bUpSide:0,IsApoint:0,timerPtr:510000\n");
    EXPECT_EQ(debugOutputOf("TGDMCalc_A_Speed_U", with({2}), "A+0 A-10"),
              "TGDMCalc_A_Speed_U 参数不对\nTGDMCalc_A_Speed_U 参数不对\n");
    EXPECT_EQ(debugOutputOf("TGDMCalc_A_Speed_U", {}, "A+0 A-10"), "");
    EXPECT_EQ(debugOutputOf("TGDMCalc_A_Frequency_Wiggle", {}, "A+0 A-10 A+0 A-20 A+0 A-30"), "1 / 0 error\n");
}

} // namespace
