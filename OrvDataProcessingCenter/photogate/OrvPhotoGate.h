#pragma once

// Base of the photogate calculators. A calculator turns the blocking and
// restoring edges of one gate (gate A) or of a pair of gates (A and B) into one
// quantity: a time, a speed, an energy, a count. The photogate manager creates
// calculators by class name (GDMCalculatorRegistry.h), resets them when a
// collection starts and feeds them every edge of their gates, in time order.
//
// Units: edge times are microseconds; length parameters centimetres, masses
// grams, angles degrees; results SI units, or milliseconds where the label's
// unit is "ms".
//
// The edge bookkeeping (recordEdge) keeps up to three passes per gate, a pass
// being one blocking and one restoring edge. With sensorType 0 every pass goes
// to slot 1, with 1 consecutive passes alternate between slots 1 and 2 (the two
// flags of a double flag), with 2 the last three passes stay in a ring.
//
// No lock: feeding, reset and configuration must never overlap (the manager's
// callers keep them apart).

#include "DataRecordTypes.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of a gate: when its light was blocked and when it was restored (µs).
struct GatePassTimes {
    double blockTime = 0.0;
    double unblockTime = 0.0;
};

using GatePasses = std::array<GatePassTimes, 3>;

class OrvPhotoGate
{
public:
    // Takes the label row of the class name (GDMLabelTable) with its default
    // parameters; all times 0.0, counters 0, sensorType 0, both flags false.
    explicit OrvPhotoGate(const std::string& className);
    virtual ~OrvPhotoGate();

    OrvPhotoGate(const OrvPhotoGate&) = delete;
    OrvPhotoGate& operator=(const OrvPhotoGate&) = delete;

    // Feeds one edge: timerPtr is its time in µs, bUpSide true for a blocking
    // edge, IsApoint true for gate A. True when the edge completed a reading:
    // then valueOut holds the value and timerPtr the reading's time (µs); on
    // false both are to be ignored. The base runs the edge bookkeeping only.
    virtual bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint);
    // Arms the calculator for a new collection: every edge time -1.0 (the
    // reset mark), every counter 0.
    virtual void reset();

    // Replaces the labels by the label table's row for the class name.
    void loadCalculatorInfo(const std::string& className);
    // With m = (index - 1) % 3: m 0 gives A.b1 - A.b2 at A.b1, m 1 A.b2 - A.b3 at
    // A.b2, m 2 A.b3 - A.b1 at A.b3; a negative m writes nothing. Called with
    // unblockCountA in three-slot mode: the newest blocking time and its
    // distance to the blocking time two passes earlier.
    void getTimeDifference(int32_t index, double& difference, double& time) const;
    // The value of parameter `index` (0 first); 0.0 and a debug line when the
    // index is not below paramcount.
    double getParamsvalue(int32_t index) const;

    // Parameter k as the label tables count them (1 first).
    double param(int32_t k) const { return getParamsvalue(k - 1); }
    // Whether the configured parameters cover what the class reads: as many as
    // its own label row lists.
    bool hasParameters() const;

    const GatePasses& passes(bool gateA) const { return gateA ? passA : passB; }
    int32_t blockCount(bool gateA) const { return gateA ? blockCountA : blockCountB; }
    int32_t unblockCount(bool gateA) const { return gateA ? unblockCountA : unblockCountB; }

    static bool isResetMark(double time);

    GDMLabelInfo info; // labels; the manager replaces paramList and paramcount

    GatePasses passA{};
    GatePasses passB{};
    int32_t blockCountA = 0;
    int32_t unblockCountA = 0;
    int32_t blockCountB = 0;
    int32_t unblockCountB = 0;

    int32_t sensorType = 0;           // slot cycle of the bookkeeping: 0, 1 or 2
    bool completeOnGateBOnly = false; // gate A's restoring edges never complete
    bool secondEdgeOnly = false;      // sensorType 1: only every second restoring edge completes

protected:
    struct EdgeRecord {
        bool recorded = false;  // the edge went into a slot
        bool completes = false; // it completes a measurement
        int32_t slot = 0;       // index of that slot
    };
    // The edge bookkeeping. A restoring edge while slot 1 of its gate holds the
    // reset mark (no blocking edge since reset) changes nothing.
    EdgeRecord recordEdge(double time, bool blocked, bool gateA);

    GatePasses& slotsOf(bool gateA) { return gateA ? passA : passB; }
    int32_t& blockCounterOf(bool gateA) { return gateA ? blockCountA : blockCountB; }
    int32_t& unblockCounterOf(bool gateA) { return gateA ? unblockCountA : unblockCountB; }
    // Forgets a gate's pass: its counters 0, slots 1 and 2 0.0 (slot 3 stays).
    void clearGate(bool gateA);

private:
    int32_t m_requiredParameters = 0;
};
