/*
 * Derives times, frequencies and drop counts from the recorded edges of a gate. Each constructor
 * pairs a formula with the edge on which it may run, and the formulas rely on that pairing to know
 * which slots hold the newest passes. Stored times and stamps stay in microseconds, while values
 * are converted to milliseconds or seconds. The periods and frequencies share two small formulas
 * and differ in the earlier edge they measure from.
 */
#include "GDMSingleGateTimingCalculators.h"

using Completion = StampCalculator::Completion;
using Reference = BlockingSeriesCalculator::Reference;

namespace {

// From the middle of the previous pass to the middle of the newest (ms), at
// the middle of their blocking times.
GDMReading middleToMiddle(const GatePassTimes& previous, const GatePassTimes& newest)
{
    // Taking half of each blocked time off the outer span leaves the distance between the middles.
    // Passes at 0 to 10 ms and 100 to 120 ms give 120 - 5 - 10 = 105 ms, stamped at 50 ms.
    const double value = gdm::milliseconds(newest.unblockTime - previous.blockTime)
                         - gdm::milliseconds(gdm::blockedTime(previous)) * 0.5
                         - gdm::milliseconds(gdm::blockedTime(newest)) * 0.5;
    return {value, (previous.blockTime + newest.blockTime) * 0.5};
}

GDMReading flagBlockedTime(const GatePassTimes& flag)
{
    // Only the value becomes milliseconds; the stamp stays in microseconds like the edge times.
    return {gdm::milliseconds(gdm::blockedTime(flag)), gdm::middle(flag)};
}

// The two latest passes of a ring of three slots.
GDMReading ringMiddleToMiddle(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePasses& slots = c.passes(e.gateA);
    const int32_t count = c.unblockCount(e.gateA);
    // The slots wrap, so the order must come from the count: after four passes the newest is in
    // slots[0] and the one before it in slots[2].
    return middleToMiddle(slots[gdm::ringSlot(count, 1)], slots[gdm::ringSlot(count, 0)]);
}

// The mean of the two latest intervals between blocking edges, at the newest.
GDMReading ringMeanInterval(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePasses& slots = c.passes(e.gateA);
    const int32_t count = c.blockCount(e.gateA);
    const double newest = slots[gdm::ringSlot(count, 0)].blockTime;
    const double previous = slots[gdm::ringSlot(count, 1)].blockTime;
    const double before = slots[gdm::ringSlot(count, 2)].blockTime;
    // The previous edge cancels out of the sum, so the mean is half the span from oldest to
    // newest: edges at 0, 40 and 100 ms give 50 ms. All three slots must hold a blocking time.
    return {gdm::milliseconds((newest - previous) + (previous - before)) * 0.5, newest};
}

GDMReading dropCount(const OrvPhotoGate& c, const GDMEdge& e)
{
    // The stamp is that of the latest drop only while every pass goes to slots[0], as with
    // sensorType 0.
    return {static_cast<double>(c.unblockCount(e.gateA)), c.passes(e.gateA)[0].unblockTime};
}

double period(const OrvPhotoGate&, int32_t, double elapsed)
{
    // The interval count is not used; the Reference given to the constructor decides what the
    // elapsed time spans.
    return elapsed;
}

double frequency(const OrvPhotoGate&, int32_t, double elapsed)
{
    // The whole elapsed time counts as one period, even when it covers two intervals: 0.5 s gives
    // 2 Hz.
    return 1 / elapsed;
}

} // namespace

// The last argument selects the edge to stamp: true for blocking here, false for restoring in the
// class below.
TGDMCalc_A_BlockedStartTimestamp_Normal::TGDMCalc_A_BlockedStartTimestamp_Normal()
    : EdgeStampCalculator("TGDMCalc_A_BlockedStartTimestamp_Normal", GDMGates::Both, true)
{
}

TGDMCalc_A_BlockedStopTimestamp_Normal::TGDMCalc_A_BlockedStopTimestamp_Normal()
    : EdgeStampCalculator("TGDMCalc_A_BlockedStopTimestamp_Normal", GDMGates::Both, false)
{
}

TGDMCalc_A_BlockedTime_Normal::TGDMCalc_A_BlockedTime_Normal()
    : StampCalculator("TGDMCalc_A_BlockedTime_Normal", {}, gdm::readBlockedTime)
{
}

TGDMCalc_A_BlockedTime_U::TGDMCalc_A_BlockedTime_U()
    : StampCalculator("TGDMCalc_A_BlockedTime_U", {.sensorType = 1},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          return middleToMiddle(c.passes(e.gateA)[0], c.passes(e.gateA)[1]);
                      })
{
    // The formula takes slots[0] as the earlier pass, which holds only after an even restoring
    // edge. On the third edge slots[0] would already be the newer one and the result would turn
    // negative.
    secondEdgeOnly = true;
}

// Odd restoring edges finish a pass in slots[0], even ones in slots[1]; this class and the next
// each read the slot that matches their edge.
TGDMCalc_A_InitialBlockedTime_U::TGDMCalc_A_InitialBlockedTime_U()
    : StampCalculator("TGDMCalc_A_InitialBlockedTime_U", {.sensorType = 1, .completes = Completion::UnblockingOdd},
                      [](const OrvPhotoGate& c, const GDMEdge& e) { return flagBlockedTime(c.passes(e.gateA)[0]); })
{
}

TGDMCalc_A_FinalBlockedTime_U::TGDMCalc_A_FinalBlockedTime_U()
    : StampCalculator("TGDMCalc_A_FinalBlockedTime_U", {.sensorType = 1, .completes = Completion::UnblockingEven},
                      [](const OrvPhotoGate& c, const GDMEdge& e) { return flagBlockedTime(c.passes(e.gateA)[1]); })
{
}

// Two passes are enough for this formula, so the rule starts at the second restoring edge, whereas
// recordEdge with sensorType 2 would wait for the third.
TGDMCalc_A_BlockedTime_Grating::TGDMCalc_A_BlockedTime_Grating()
    : StampCalculator("TGDMCalc_A_BlockedTime_Grating",
                      {.sensorType = 2, .completes = Completion::UnblockingFrom, .from = 2}, ringMiddleToMiddle)
{
}

TGDMCalc_A_BlockedTime_Wheel::TGDMCalc_A_BlockedTime_Wheel()
    : StampCalculator("TGDMCalc_A_BlockedTime_Wheel",
                      {.sensorType = 2, .completes = Completion::UnblockingFrom, .from = 2}, ringMiddleToMiddle)
{
}

// Blocking edges never complete a reading in recordEdge, so the rule has to name them. It starts
// at the second because the first has no predecessor.
TGDMCalc_A_Interval_I::TGDMCalc_A_Interval_I()
    : StampCalculator("TGDMCalc_A_Interval_I", {.sensorType = 2, .completes = Completion::BlockingFrom, .from = 2},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          const GatePasses& slots = c.passes(e.gateA);
                          const int32_t count = c.blockCount(e.gateA);
                          const double newest = slots[gdm::ringSlot(count, 0)].blockTime;
                          const double previous = slots[gdm::ringSlot(count, 1)].blockTime;
                          // The stamp lies midway between the two edges: edges at 100 and 140 ms
                          // give 40 ms, stamped at 120 ms.
                          return GDMReading{gdm::milliseconds(newest - previous), (previous + newest) * 0.5};
                      })
{
}

TGDMCalc_A_Interval_U::TGDMCalc_A_Interval_U()
    : StampCalculator("TGDMCalc_A_Interval_U", {.sensorType = 1, .completes = Completion::BlockingEven},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          const GatePasses& flags = c.passes(e.gateA);
                          // On an even blocking edge slots[1] has just been written and slots[0]
                          // holds the edge before. Edges at 0, 40, 100 and 150 ms give 40 and 50
                          // ms; the 60 ms between the pairs is not reported.
                          return GDMReading{gdm::milliseconds(flags[1].blockTime - flags[0].blockTime), e.time};
                      })
{
}

// The mean needs three leading edges, hence the start at the third blocking edge.
TGDMCalc_A_Interval_Grating::TGDMCalc_A_Interval_Grating()
    : StampCalculator("TGDMCalc_A_Interval_Grating",
                      {.sensorType = 2, .completes = Completion::BlockingFrom, .from = 3}, ringMeanInterval)
{
}

TGDMCalc_A_Interval_Wheel::TGDMCalc_A_Interval_Wheel()
    : StampCalculator("TGDMCalc_A_Interval_Wheel",
                      {.sensorType = 2, .completes = Completion::BlockingFrom, .from = 3}, ringMeanInterval)
{
}

TGDMCalc_A_PeriodT_I::TGDMCalc_A_PeriodT_I()
    : BlockingSeriesCalculator("TGDMCalc_A_PeriodT_I", GDMGates::A, Reference::Previous, 1, period)
{
}

// With edges at 0, 1 and 2 s the third gives 2 s here, but 1 s in TGDMCalc_A_PeriodT_I.
TGDMCalc_A_PeriodTP_I::TGDMCalc_A_PeriodTP_I()
    : BlockingSeriesCalculator("TGDMCalc_A_PeriodTP_I", GDMGates::A, Reference::TwoBack, 2, period)
{
}

TGDMCalc_A_PeriodTimeDiff_I::TGDMCalc_A_PeriodTimeDiff_I()
    : BlockingSeriesCalculator("TGDMCalc_A_PeriodTimeDiff_I", GDMGates::A, Reference::First, 1, period)
{
}

TGDMCalc_A_FrequencyF_I::TGDMCalc_A_FrequencyF_I()
    : BlockingSeriesCalculator("TGDMCalc_A_FrequencyF_I", GDMGates::A, Reference::Previous, 1, frequency)
{
}

TGDMCalc_A_FrequencyFp_I::TGDMCalc_A_FrequencyFp_I()
    : BlockingSeriesCalculator("TGDMCalc_A_FrequencyFp_I", GDMGates::A, Reference::TwoBack, 2, frequency)
{
}

// Unlike the shared formula this one divides the interval count by the time, giving the mean
// frequency so far: 4 intervals in 2 s make 2 Hz.
TGDMCalc_A_FrequencyFn_I::TGDMCalc_A_FrequencyFn_I()
    : BlockingSeriesCalculator("TGDMCalc_A_FrequencyFn_I", GDMGates::A, Reference::First, 1,
                               [](const OrvPhotoGate&, int32_t n, double elapsed) { return n / elapsed; })
{
}

// The reset after each reading makes the next blocking edge a new start. Edges at 1, 4, 6 and 9 s
// give 3 s twice, and the gap from 4 to 6 s is not measured.
TGDMCalc_A_Stopwatch_I::TGDMCalc_A_Stopwatch_I()
    : StampCalculator("TGDMCalc_A_Stopwatch_I",
                      {.sensorType = 1, .completes = Completion::BlockingFrom, .from = 2, .resetAfterReading = true},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          const GatePasses& slots = c.passes(e.gateA);
                          return GDMReading{gdm::seconds(std::abs(slots[1].blockTime - slots[0].blockTime)), e.time};
                      })
{
}

TGDMCalc_A_Stopwatch_U::TGDMCalc_A_Stopwatch_U()
    : StampCalculator("TGDMCalc_A_Stopwatch_U", {.sensorType = 1}, gdm::readStopwatch)
{
}

TGDMCalc_A_Stopwatch_Grating::TGDMCalc_A_Stopwatch_Grating()
    : StampCalculator("TGDMCalc_A_Stopwatch_Grating", {.sensorType = 2}, gdm::readStopwatch)
{
}

TGDMCalc_A_Stopwatch_Wheel::TGDMCalc_A_Stopwatch_Wheel()
    : StampCalculator("TGDMCalc_A_Stopwatch_Wheel", {.sensorType = 2}, gdm::readStopwatch)
{
}

TGDMCalc_A_Count_Drop::TGDMCalc_A_Count_Drop()
    : StampCalculator("TGDMCalc_A_Count_Drop", {}, dropCount)
{
}

TGDMCalc_A_Volume_Drop::TGDMCalc_A_Volume_Drop()
    : StampCalculator("TGDMCalc_A_Volume_Drop", {}, [](const OrvPhotoGate& c, const GDMEdge& e) {
        // Sharing dropCount keeps the volume on the same count and stamp: 50 drops at 20 per mL
        // give 2.5 mL. Parameter 1 must not be zero.
        const GDMReading drops = dropCount(c, e);
        return GDMReading{drops.value / c.param(1), drops.time};
    })
{
}
