#pragma once

// The shapes the photogate calculators share. Each calculator class is one of
// these shapes with its own rule and formula; the shape holds the logic:
// - StampCalculator: runs the edge bookkeeping and reads its value from the
//   pass stamps when its completion rule holds (most classes);
// - EdgeStampCalculator: the time of every blocking or restoring edge;
// - BlockingSeriesCalculator: counts blocking edges against a reference time
//   (periods, frequencies, average and rotation speeds);
// - SpokeIntervalCalculator: a spoked wheel measured over three spokes at a
//   time, with the previous interval kept for rates of change;
// - LatestPassPairCalculator: the latest pass at each of two gates, read when
//   both gates have one, then both forgotten;
// - FirstBlockingPairCalculator: the first blocking edge at each of two gates;
// - PairedFlagsCalculator: double flags paired by their blocking edges at two
//   gates (OrvPhotoGate_AB_U).
// Every shape refuses every edge, changing nothing, while the configured
// parameters do not cover the class's label row.

#include "OrvPhotoGate.h"
#include "OrvPhotoGate_AB_U.h"

#include <cmath>
#include <numbers>

// Which gate's edges a calculator takes, or completes on.
enum class GDMGates { A, B, Both };

inline bool takesGate(GDMGates gates, bool gateA)
{
    return gates == GDMGates::Both || (gates == GDMGates::A) == gateA;
}

struct GDMEdge {
    double time = 0.0; // µs
    bool blocked = false;
    bool gateA = true;
};

struct GDMReading {
    double value = 0.0;
    double time = 0.0; // µs
};

// A calculator's reading from its state at a completing edge.
using GDMFormula = GDMReading (*)(const OrvPhotoGate&, const GDMEdge&);

// Helpers of the formulas (times in µs, as the stamps hold them).
namespace gdm {

inline double seconds(double us)
{
    return us / 1e6;
}
inline double milliseconds(double us)
{
    return us / 1000;
}
inline double blockedTime(const GatePassTimes& pass)
{
    return pass.unblockTime - pass.blockTime;
}
inline double middle(const GatePassTimes& pass)
{
    return (pass.blockTime + pass.unblockTime) * 0.5;
}
// Speed over `metres` covered in `us`.
inline double speed(double metres, double us)
{
    return metres / (us / 1e6);
}
// Speed of a flag, ball or bob of size `metres` through one pass.
inline double passSpeed(const GatePassTimes& pass, double metres)
{
    return speed(metres, blockedTime(pass));
}
inline double metres(const OrvPhotoGate& c, int32_t k)
{
    return c.param(k) / 100;
}
inline double kilograms(const OrvPhotoGate& c, int32_t k)
{
    return c.param(k) / 1000;
}
inline double radians(const OrvPhotoGate& c, int32_t k)
{
    return c.param(k) / 180 * std::numbers::pi;
}
inline double kineticEnergy(double kg, double v)
{
    return kg * v * v * 0.5;
}
// The slot of the pass `back` passes before the newest in a ring of three
// slots that took `count` passes.
inline size_t ringSlot(int32_t count, int32_t back)
{
    return static_cast<size_t>(((count - 1 - back) % 3 + 3) % 3);
}

// Readings shared by single-gate and gate-pair classes; "the pass" is slot 1
// of the edge's gate, w parameter 1 in metres, m parameter 2 in kilograms.
GDMReading readBlockedTime(const OrvPhotoGate& c, const GDMEdge& e);  // ms, at the restoring edge
GDMReading readPassSpeed(const OrvPhotoGate& c, const GDMEdge& e);    // w / blocked time, at the pass middle
GDMReading readPassMomentum(const OrvPhotoGate& c, const GDMEdge& e); // m × speed
GDMReading readPassEnergy(const OrvPhotoGate& c, const GDMEdge& e);   // m × speed² / 2
GDMReading readStopwatch(const OrvPhotoGate& c, const GDMEdge& e);    // seconds of its blocking time, at it
// `amount` (metres or radians) over the time between the blocking edges of
// slots 1 and 2 of the edge's gate, at their middle.
GDMReading readLeadingEdgeRate(const OrvPhotoGate& c, const GDMEdge& e, double amount);
// Change of the rate `amount` / interval between the two latest intervals of
// blocking edges in a ring of three passes, over the time between the
// intervals' middles, at the middle of those.
GDMReading readRingRateChange(const OrvPhotoGate& c, const GDMEdge& e, double amount);

} // namespace gdm

// Runs the edge bookkeeping with the rule's slot cycle on the edges of its
// gates; when the rule says the edge completes, the formula gives the reading
// (and with resetAfterReading the calculator then resets). No reading comes
// from a slot still holding the reset mark: an edge the bookkeeping ignored
// never completes, nor does a restoring edge whose pass had no blocking edge
// since reset.
class StampCalculator : public OrvPhotoGate
{
public:
    // Which recorded edges complete (counts are those of the edge's gate after
    // the edge).
    enum class Completion {
        Bookkeeping,    // the bookkeeping's own answer
        UnblockingOdd,  // a restoring edge after which the count is odd
        UnblockingEven, // a restoring edge after which the count is even
        UnblockingFrom, // a restoring edge after which the count is at least `from`
        BlockingEven,   // a blocking edge after which the count is even
        BlockingFrom,   // a blocking edge after which the count is at least `from`
        EveryEdge,
    };
    struct Rule {
        int32_t sensorType = 0;
        GDMGates fed = GDMGates::Both;        // edges of the other gate are refused, unrecorded
        Completion completes = Completion::Bookkeeping;
        int32_t from = 0;
        GDMGates completing = GDMGates::Both; // the gates whose edges may complete
        bool needsBothPasses = false;         // both gates have a pass since reset
        bool resetAfterReading = false;
    };

    StampCalculator(const std::string& className, Rule rule, GDMFormula formula);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    bool completes(const EdgeRecord& record, const GDMEdge& edge) const;

    Rule m_rule;
    GDMFormula m_formula;
};

// t / 1000 (ms) at every blocking (or every restoring) edge of its gates.
class EdgeStampCalculator : public OrvPhotoGate
{
public:
    EdgeStampCalculator(const std::string& className, GDMGates gates, bool blockingEdges);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    GDMGates m_gates;
    bool m_blockingEdges;
};

// Blocking edges only, counted in blockCountA: the first stores its time as
// the reference A.b1; from edge number `firstReading` + 1 on each gives
// formula(n, elapsed) with n the edges before it and elapsed the seconds since
// the reference, at the edge's time. The reference then moves on: to this edge
// (Previous), to the edge before it (TwoBack: the second edge stores A.b2), or
// stays the first edge (First).
class BlockingSeriesCalculator : public OrvPhotoGate
{
public:
    enum class Reference { Previous, TwoBack, First };
    using Formula = double (*)(const OrvPhotoGate&, int32_t n, double elapsedSeconds);

    BlockingSeriesCalculator(const std::string& className, GDMGates gates, Reference reference,
                             int32_t firstReading, Formula formula);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    GDMGates m_gates;
    Reference m_reference;
    int32_t m_firstReading;
    Formula m_formula;
};

// A spoked wheel: blocking edges of gate A only, counted in blockCountA. The
// first stores A.b1; every third one after it closes an interval of three
// spokes (dt seconds) and moves A.b1 to itself. Reading Rate gives rate(dt) on
// every interval; RateChange gives (rate − previous rate) / ((dt + previous
// dt) × 0.5) and MidTime (dt + previous dt) × 0.5, both from the second
// interval on. Readings at the edge's time.
class SpokeIntervalCalculator : public OrvPhotoGate
{
public:
    enum class Reading { Rate, RateChange, MidTime };
    using RateFormula = double (*)(const OrvPhotoGate&, double intervalSeconds);

    SpokeIntervalCalculator(const std::string& className, Reading reading, RateFormula rate);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;
    void reset() override;

    int32_t intervalCount = 0;
    double prevInterval = 0.0; // s
    double prevRate = 0.0;

private:
    Reading m_reading;
    RateFormula m_rate;
};

// Slot 1 of each gate holds that gate's latest pass: an edge at a gate that
// already has a completed pass first forgets it. At the restoring edge that
// gives both gates a pass the formula is read and both gates are forgotten.
class LatestPassPairCalculator : public OrvPhotoGate
{
public:
    LatestPassPairCalculator(const std::string& className, GDMFormula formula);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    GDMFormula m_formula;
};

// The first blocking edge at each gate (in slot 1): the one that gives both
// gates theirs reads abs(B.b1 − A.b1) / divisor at its own time and resets the
// calculator. A further blocking edge at a gate that already has one restarts
// the measurement with it (Restart) or is ignored (Ignore). Restoring edges
// give nothing.
class FirstBlockingPairCalculator : public OrvPhotoGate
{
public:
    enum class Repeat { Restart, Ignore };

    FirstBlockingPairCalculator(const std::string& className, Repeat repeat, double divisor);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    Repeat m_repeat;
    double m_divisor;
};

// Double flags at two gates: once OrvPhotoGate_AB_U has paired two blocking
// times at each gate (A.b1, A.b2, B.b1, B.b2) the formula is read.
class PairedFlagsCalculator : public OrvPhotoGate_AB_U
{
public:
    PairedFlagsCalculator(const std::string& className, GDMFormula formula);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    GDMFormula m_formula;
};
