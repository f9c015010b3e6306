/*
 * Turns a stream of light-gate edges into readings. A calculator gets one edge per calculate()
 * call, files its time in the pass slots and counters inherited from OrvPhotoGate, and returns
 * true when that edge completes a measurement. valueOut counts only on true, as some paths write
 * it and still return false. timerPtr carries the edge time in and, in the shapes that use
 * deliver(), the reading's own time out. Edges must arrive in time order, because the differences
 * between stamps rely on it.
 */
#include "GDMCalculatorShapes.h"

namespace {

// Overwrites the caller's edge time with the reading's time: a flag blocking from 2,000,000 to
// 2,050,000 µs, read at its middle, leaves 2,025,000. A caller feeding one edge to several
// calculators needs a fresh copy of the time for each.
void deliver(const GDMReading& reading, double& timerPtr, double& valueOut)
{
    valueOut = reading.value;
    timerPtr = reading.time;
}

} // namespace

namespace gdm {

GDMReading readBlockedTime(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePassTimes& pass = c.passes(e.gateA)[0];
    return {milliseconds(blockedTime(pass)), pass.unblockTime};
}

// Example: a 2 cm flag blocking from 1,000,000 to 1,020,000 µs gives 0.02 m / 0.02 s = 1 m/s at
// 1,010,000 µs. The momentum and energy readings build on this one and keep its time.
GDMReading readPassSpeed(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GatePassTimes& pass = c.passes(e.gateA)[0];
    return {passSpeed(pass, metres(c, 1)), middle(pass)};
}

GDMReading readPassMomentum(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GDMReading v = readPassSpeed(c, e);
    return {v.value * kilograms(c, 2), v.time};
}

GDMReading readPassEnergy(const OrvPhotoGate& c, const GDMEdge& e)
{
    const GDMReading v = readPassSpeed(c, e);
    return {kineticEnergy(kilograms(c, 2), v.value), v.time};
}

GDMReading readStopwatch(const OrvPhotoGate& c, const GDMEdge& e)
{
    const double start = c.passes(e.gateA)[0].blockTime;
    return {seconds(start), start};
}

// The absolute value makes the result independent of which of the two slots holds the newer edge.
// Example: amount 0.05 with edges 100,000 µs apart gives 0.5 per second.
GDMReading readLeadingEdgeRate(const OrvPhotoGate& c, const GDMEdge& e, double amount)
{
    const GatePasses& slots = c.passes(e.gateA);
    return {speed(amount, std::abs(slots[1].blockTime - slots[0].blockTime)),
            (slots[0].blockTime + slots[1].blockTime) * 0.5};
}

// Needs three counted passes, so the completion rule has to hold it back until then. After 4
// passes the newest, previous and oldest stamps are in slots 0, 2 and 1. Example: amount 0.1 with
// blocking edges at 0, 0.2 and 0.3 s gives rates 0.5 and 1.0 with middles at 0.1 and 0.25 s, so
// the change is 0.5 / 0.15 = 3.33, placed at 0.175 s.
GDMReading readRingRateChange(const OrvPhotoGate& c, const GDMEdge& e, double amount)
{
    const GatePasses& slots = c.passes(e.gateA);
    const int32_t count = c.unblockCount(e.gateA);
    const double newest = slots[ringSlot(count, 0)].blockTime;
    const double previous = slots[ringSlot(count, 1)].blockTime;
    const double before = slots[ringSlot(count, 2)].blockTime;
    const double newerMiddle = (previous + newest) * 0.5;
    const double olderMiddle = (before + previous) * 0.5;
    const double change = speed(amount, newest - previous) - speed(amount, previous - before);
    return {change / seconds(newerMiddle - olderMiddle), (newerMiddle + olderMiddle) * 0.5};
}

} // namespace gdm

StampCalculator::StampCalculator(const std::string& className, Rule rule, GDMFormula formula)
    : OrvPhotoGate(className)
    , m_rule(rule)
    , m_formula(formula)
{
}

// Edges of a gate that is not fed leave before anything is recorded. The slot cycle is chosen
// before recordEdge() files the edge, and the edge is copied because deliver() later overwrites
// timerPtr.
bool StampCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters() || !takesGate(m_rule.fed, IsApoint))
        return false;
    sensorType = m_rule.sensorType;
    const GDMEdge edge{timerPtr, bUpSide, IsApoint};
    if (!completes(recordEdge(edge.time, edge.blocked, edge.gateA), edge))
        return false;
    deliver(m_formula(*this, edge), timerPtr, valueOut);
    // Comes after the formula, which still reads the stamps that a reset clears.
    if (m_rule.resetAfterReading)
        reset();
    return true;
}

// Decides after the edge has been recorded, so an edge of a fed but non-completing gate still
// counts and keeps its stamp even though it gives no reading.
bool StampCalculator::completes(const EdgeRecord& record, const GDMEdge& edge) const
{
    if (!record.recorded || !takesGate(m_rule.completing, edge.gateA))
        return false;
    // A restoring edge whose pass has had no blocking edge since reset (the
    // slot still holds the reset mark) gives no reading.
    if (!edge.blocked && isResetMark(passes(edge.gateA)[record.slot].blockTime))
        return false;
    if (m_rule.needsBothPasses && (unblockCountA == 0 || unblockCountB == 0))
        return false;
    // The count already includes this edge: UnblockingOdd answers at passes 1, 3, 5, and
    // UnblockingFrom with `from` 3 is silent for two passes, then answers at each later one.
    const int32_t count = edge.blocked ? blockCount(edge.gateA) : unblockCount(edge.gateA);
    switch (m_rule.completes) {
    case Completion::Bookkeeping:
        return record.completes;
    case Completion::UnblockingOdd:
        return !edge.blocked && count % 2 == 1;
    case Completion::UnblockingEven:
        return !edge.blocked && count % 2 == 0;
    case Completion::UnblockingFrom:
        return !edge.blocked && count >= m_rule.from;
    case Completion::BlockingEven:
        return edge.blocked && count % 2 == 0;
    case Completion::BlockingFrom:
        return edge.blocked && count >= m_rule.from;
    case Completion::EveryEdge:
        return true;
    }
    return false;
}

EdgeStampCalculator::EdgeStampCalculator(const std::string& className, GDMGates gates, bool blockingEdges)
    : OrvPhotoGate(className)
    , m_gates(gates)
    , m_blockingEdges(blockingEdges)
{
}

// Keeps no state, so each matching edge stands alone: an edge at 2,500,000 µs reads 2500, and
// timerPtr stays as it was.
bool EdgeStampCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (bUpSide != m_blockingEdges || !takesGate(m_gates, IsApoint))
        return false;
    valueOut = gdm::milliseconds(timerPtr);
    return true;
}

BlockingSeriesCalculator::BlockingSeriesCalculator(const std::string& className, GDMGates gates,
                                                   Reference reference, int32_t firstReading, Formula formula)
    : OrvPhotoGate(className)
    , m_gates(gates)
    , m_reference(reference)
    , m_firstReading(firstReading)
    , m_formula(formula)
{
}

// With both gates taken, their edges share the one counter and the one reference. Example for
// TwoBack with a first reading at 2: edges at 0, 1.0 and 2.1 s give elapsed 2.1 s at the third,
// and the reference becomes the edge at 1.0 s.
bool BlockingSeriesCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters() || !bUpSide || !takesGate(m_gates, IsApoint))
        return false;
    const int32_t n = blockCountA++;
    if (n == 0) {
        passA[0].blockTime = timerPtr;
        return false;
    }
    if (n == 1 && m_reference == Reference::TwoBack) {
        passA[1].blockTime = timerPtr;
        return false;
    }
    // Edges dropped here are counted but do not move the reference, so the first reading spans the
    // time since the very first edge.
    if (n < m_firstReading)
        return false;
    valueOut = m_formula(*this, n, gdm::seconds(timerPtr - passA[0].blockTime));
    switch (m_reference) {
    case Reference::Previous:
        passA[0].blockTime = timerPtr;
        break;
    case Reference::TwoBack:
        // The middle edge has to move down before its slot is overwritten, or the next reference
        // would be lost.
        passA[0].blockTime = passA[1].blockTime;
        passA[1].blockTime = timerPtr;
        break;
    case Reference::First:
        break;
    }
    return true;
}

SpokeIntervalCalculator::SpokeIntervalCalculator(const std::string& className, Reading reading, RateFormula rate)
    : OrvPhotoGate(className)
    , m_reading(reading)
    , m_rate(rate)
{
}

// Edges number 0, 3, 6 and so on bound the intervals. With intervals of 0.3 s and then 0.2 s,
// MidTime gives 0.25 at the second, and RateChange divides the rate difference by the same 0.25.
bool SpokeIntervalCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters() || !IsApoint || !bUpSide)
        return false;
    const int32_t n = blockCountA++;
    if (n == 0)
        passA[0].blockTime = timerPtr;
    if (n == 0 || n % 3 != 0)
        return false;
    const double dt = gdm::seconds(timerPtr - passA[0].blockTime);
    const double rate = m_rate(*this, dt);
    const bool hasPrevious = intervalCount >= 1;
    switch (m_reading) {
    case Reading::Rate:
        valueOut = rate;
        break;
    case Reading::RateChange:
        valueOut = (rate - prevRate) / ((dt + prevInterval) * 0.5);
        break;
    case Reading::MidTime:
        valueOut = (dt + prevInterval) * 0.5;
        break;
    }
    // Stored after the switch, which still needs the older interval. The first interval is stored
    // too, although RateChange and MidTime return false for it, so that the second has something
    // to compare with.
    ++intervalCount;
    prevInterval = dt;
    prevRate = rate;
    passA[0].blockTime = timerPtr;
    return m_reading == Reading::Rate || hasPrevious;
}

// The stored interval belongs to the old run; without clearing the count, the first interval of
// the next run would be compared with it.
void SpokeIntervalCalculator::reset()
{
    OrvPhotoGate::reset();
    intervalCount = 0;
    prevInterval = 0.0;
    prevRate = 0.0;
}

LatestPassPairCalculator::LatestPassPairCalculator(const std::string& className, GDMFormula formula)
    : OrvPhotoGate(className)
    , m_formula(formula)
{
}

// Clearing first keeps each gate at one completed pass at most, so equal counts after a restoring
// edge mean one pass each. For passes at A, A, B, the second A pass is the one paired with B.
bool LatestPassPairCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters())
        return false;
    if (unblockCount(IsApoint) >= 1)
        clearGate(IsApoint);
    sensorType = 0;
    const GDMEdge edge{timerPtr, bUpSide, IsApoint};
    const EdgeRecord record = recordEdge(edge.time, edge.blocked, edge.gateA);
    if (bUpSide || !record.recorded || unblockCountA != unblockCountB)
        return false;
    deliver(m_formula(*this, edge), timerPtr, valueOut);
    clearGate(true);
    clearGate(false);
    return true;
}

FirstBlockingPairCalculator::FirstBlockingPairCalculator(const std::string& className, Repeat repeat, double divisor)
    : OrvPhotoGate(className)
    , m_repeat(repeat)
    , m_divisor(divisor)
{
}

// Each gate holds no edge or one. Restart forgets both gates and keeps just the new edge. The
// absolute difference allows either gate to come first: edges at 1,000,000 and 1,250,000 µs with
// divisor 1000 give 250.
bool FirstBlockingPairCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!bUpSide)
        return false;
    if (blockCount(IsApoint) > 0) {
        if (m_repeat == Repeat::Ignore)
            return false;
        reset();
    }
    sensorType = 0;
    recordEdge(timerPtr, bUpSide, IsApoint);
    if (blockCountA != blockCountB)
        return false;
    valueOut = std::abs(passB[0].blockTime - passA[0].blockTime) / m_divisor;
    reset();
    return true;
}

PairedFlagsCalculator::PairedFlagsCalculator(const std::string& className, GDMFormula formula)
    : OrvPhotoGate_AB_U(className)
    , m_formula(formula)
{
}

// The base class files and pairs the edges; whatever it leaves in valueOut is replaced by the
// formula's value.
bool PairedFlagsCalculator::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!hasParameters() || !OrvPhotoGate_AB_U::calculate(timerPtr, bUpSide, valueOut, IsApoint))
        return false;
    deliver(m_formula(*this, GDMEdge{timerPtr, bUpSide, IsApoint}), timerPtr, valueOut);
    return true;
}
