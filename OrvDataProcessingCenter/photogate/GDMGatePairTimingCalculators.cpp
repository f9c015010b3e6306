/*
 * Turns the edge stamps of two gates into time stamps, intervals, stopwatch readings and pass
 * counts. The shape classes store the passes and decide which edge completes a reading; a formula
 * then works out the value and its time from those passes. Formulas that look up passes by the
 * edge's gate serve both gates, and the rule given to the constructor picks one. Values are
 * converted to ms or s as the class requires, while the reading's time stays in the unit of the
 * stamps.
 */
#include "GDMGatePairTimingCalculators.h"

#include "orvDebug.h"

using Completion = StampCalculator::Completion;
using Repeat = FirstBlockingPairCalculator::Repeat;

namespace {

GDMReading leadingEdgesApart(const OrvPhotoGate& c, const GDMEdge& e)
{
    // The time spent blocking the beam does not enter, so the result is the travel time of the
    // leading edge alone.
    return {gdm::seconds(c.passB[0].blockTime - c.passA[0].blockTime), e.time};
}

GDMReading flagInterval(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePasses& flags = c.passes(e.gateA);
    // Only blocking stamps are read, so the reading can complete at the second flag's blocking
    // edge, before that flag has a restoring stamp. Edges at 0 and 80 ms give 80 ms, placed at 40
    // ms.
    return {gdm::milliseconds(flags[1].blockTime - flags[0].blockTime), (flags[0].blockTime + flags[1].blockTime) * 0.5};
}

GDMReading passCount(const OrvPhotoGate& c, const GDMEdge& e)
{
    // The count goes up with restoring edges, yet the reading is placed at the blocking edge of
    // the latest pass, when the body arrived.
    return {static_cast<double>(c.unblockCount(e.gateA)), c.passes(e.gateA)[0].blockTime};
}

} // namespace

TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal::TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal()
    : EdgeStampCalculator("TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal", GDMGates::A, true)
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal::TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal()
    : EdgeStampCalculator("TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal", GDMGates::A, false)
{
}

TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal::TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal()
    : EdgeStampCalculator("TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal", GDMGates::B, true)
{
}

TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal::TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal()
    : EdgeStampCalculator("TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal", GDMGates::B, false)
{
}

TGDMCalc_AB_InitialBlockedTime_Normal::TGDMCalc_AB_InitialBlockedTime_Normal()
    : StampCalculator("TGDMCalc_AB_InitialBlockedTime_Normal", {.fed = GDMGates::A}, gdm::readBlockedTime)
{
}

TGDMCalc_AB_FinalBlockedTime_Normal::TGDMCalc_AB_FinalBlockedTime_Normal()
    : StampCalculator("TGDMCalc_AB_FinalBlockedTime_Normal", {.fed = GDMGates::B}, gdm::readBlockedTime)
{
}

TGDMCalc_AB_TimeDiff_I::TGDMCalc_AB_TimeDiff_I()
    : LatestPassPairCalculator("TGDMCalc_AB_TimeDiff_I", [](const OrvPhotoGate& c, const GDMEdge& e) {
        const GatePassTimes& a = c.passA[0];
        const GatePassTimes& b = c.passB[0];
        // Spans from the other gate's blocking edge to the restoring edge at this edge's gate, so
        // that both passes lie wholly inside it and half of each can be taken off.
        const double apart = e.gateA ? std::abs(a.unblockTime - b.blockTime) : std::abs(b.unblockTime - a.blockTime);
        // Blocked 0 to 100 ms at gate A and 1000 to 1080 ms at gate B, completed at B: 1.08 - 0.05
        // - 0.04 = 0.99 s, from middle to middle.
        const double value = gdm::seconds(apart) - gdm::seconds(gdm::blockedTime(a)) * 0.5
                             - gdm::seconds(gdm::blockedTime(b)) * 0.5;
        return GDMReading{value, e.time};
    })
{
    completeOnGateBOnly = true;
}

bool TGDMCalc_AB_TimeDiff_I::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    // Traced before the edge is handed on, so edges that give no reading show up as well.
    orvDebug("TGDMCalc_AB_TimeDiff_I bUpSide:%d,IsApoint:%d,timerPtr:%g\n", bUpSide ? 1 : 0, IsApoint ? 1 : 0, timerPtr);
    return LatestPassPairCalculator::calculate(timerPtr, bUpSide, valueOut, IsApoint);
}

TGDMCalc_AB_TimeDiff_Ball::TGDMCalc_AB_TimeDiff_Ball()
    : StampCalculator("TGDMCalc_AB_TimeDiff_Ball", {.needsBothPasses = true}, leadingEdgesApart)
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_TimeDiff_Wiggle::TGDMCalc_AB_TimeDiff_Wiggle()
    : StampCalculator("TGDMCalc_AB_TimeDiff_Wiggle", {.needsBothPasses = true}, leadingEdgesApart)
{
    completeOnGateBOnly = true;
}

// With blocking edges at A at 0 and 100 ms and at B at 300 ms, Restart measures from the later
// edge and gives 200 ms. The factor 1000 yields ms, where the stopwatch below passes 1e6 for s.
TGDMCalc_AB_Interval_I::TGDMCalc_AB_Interval_I()
    : FirstBlockingPairCalculator("TGDMCalc_AB_Interval_I", Repeat::Restart, 1000)
{
}

// Ignore keeps the first edge: for the same three edges the stopwatch reads 0.3 s.
TGDMCalc_AB_Stopwatch_I::TGDMCalc_AB_Stopwatch_I()
    : FirstBlockingPairCalculator("TGDMCalc_AB_Stopwatch_I", Repeat::Ignore, 1e6)
{
}

TGDMCalc_AB_BlockedTime_U::TGDMCalc_AB_BlockedTime_U()
    : PairedFlagsCalculator("TGDMCalc_AB_BlockedTime_U", [](const OrvPhotoGate& c, const GDMEdge&) {
        const GatePasses& a = c.passA;
        const GatePasses& b = c.passB;
        // Works out to the middle of the pair at B minus the middle at A: edges at 0 and 100 ms,
        // then 1000 and 1080 ms, give 1080 - 50 - 40 = 990 ms.
        const double value = gdm::milliseconds(b[1].blockTime - a[0].blockTime)
                             - gdm::milliseconds(a[1].blockTime - a[0].blockTime) * 0.5
                             - gdm::milliseconds(b[1].blockTime - b[0].blockTime) * 0.5;
        // The sign is dropped only after both halves are taken off, which keeps the result right
        // for either direction. B at 0 and 80 ms, A at 1000 and 1100 ms: -920 - 50 - 40 = -1010,
        // read as 1010 ms.
        return GDMReading{std::abs(value), (a[1].blockTime + b[1].blockTime) * 0.5};
    })
{
    completeOnGateBOnly = true;
}

TGDMCalc_AB_InitialInterval_U::TGDMCalc_AB_InitialInterval_U()
    : StampCalculator("TGDMCalc_AB_InitialInterval_U",
                      {.sensorType = 1, .fed = GDMGates::A, .completes = Completion::BlockingEven}, flagInterval)
{
}

TGDMCalc_AB_FinalInterval_U::TGDMCalc_AB_FinalInterval_U()
    : StampCalculator("TGDMCalc_AB_FinalInterval_U",
                      {.sensorType = 1, .fed = GDMGates::B, .completes = Completion::BlockingEven}, flagInterval)
{
}

TGDMCalc_AB_Stopwatch_U::TGDMCalc_AB_Stopwatch_U()
    : StampCalculator("TGDMCalc_AB_Stopwatch_U", {.sensorType = 1}, gdm::readStopwatch)
{
}

TGDMCalc_AB_Stopwatch_Grating::TGDMCalc_AB_Stopwatch_Grating()
    : StampCalculator("TGDMCalc_AB_Stopwatch_Grating", {.sensorType = 2}, gdm::readStopwatch)
{
}

TGDMCalc_AB_Stopwatch_Wheel::TGDMCalc_AB_Stopwatch_Wheel()
    : StampCalculator("TGDMCalc_AB_Stopwatch_Wheel", {.sensorType = 2}, gdm::readStopwatch)
{
}

// The rule limits the gate that completes a reading and leaves fed at its default; passCount then
// takes count and stamp from that edge's gate.
TGDMCalc_AB_ACount::TGDMCalc_AB_ACount()
    : StampCalculator("TGDMCalc_AB_ACount", {.completing = GDMGates::A}, passCount)
{
}

TGDMCalc_AB_BCount::TGDMCalc_AB_BCount()
    : StampCalculator("TGDMCalc_AB_BCount", {.completing = GDMGates::B}, passCount)
{
}
