/*
 * Keeps the edge times, counters and parameters that the derived calculators read. An edge passes
 * through recordEdge, which chooses a slot from the counter and sensorType, stores the time and
 * reports whether a reading is complete. Calling reset returns both gates to the start but leaves
 * labels and mode flags as they are.
 */
#include "OrvPhotoGate.h"

#include "GDMLabelTable.h"
#include "orvDebug.h"

#include <cmath>

namespace {

constexpr double kResetMark = -1.0;

} // namespace

OrvPhotoGate::OrvPhotoGate(const std::string& className)
{
    loadCalculatorInfo(className);
    // Loading assigns info as a whole, so these fields must be set after it.
    info.className = className;
    info.baseVarName = info.varname;
    // Kept apart because paramcount may be replaced later, and hasParameters compares against the
    // original number.
    m_requiredParameters = info.paramcount;
}

OrvPhotoGate::~OrvPhotoGate() = default;

bool OrvPhotoGate::calculate(double& timerPtr, bool bUpSide, double&, bool IsApoint)
{
    return recordEdge(timerPtr, bUpSide, IsApoint).completes;
}

void OrvPhotoGate::reset()
{
    for (GatePasses* gate : {&passA, &passB})
        gate->fill(GatePassTimes{kResetMark, kResetMark});
    blockCountA = unblockCountA = blockCountB = unblockCountB = 0;
}

void OrvPhotoGate::loadCalculatorInfo(const std::string& className)
{
    info = GDMLabelTable::getInstance().getLabelInfo(className);
}

void OrvPhotoGate::getTimeDifference(int32_t index, double& difference, double& time) const
{
    const int32_t m = (index - 1) % 3;
    if (m < 0)
        return;
    const double newest = passA[m].blockTime;
    // The next slot in the ring is the oldest: index 4 gives m = 0, the fourth pass minus the
    // second.
    difference = newest - passA[(m + 1) % 3].blockTime;
    time = newest;
}

double OrvPhotoGate::getParamsvalue(int32_t index) const
{
    // Count and list can be replaced separately, so both bound the index.
    if (index < 0 || index >= info.paramcount || index >= static_cast<int32_t>(info.paramList.size())) {
        orvDebug("getParamsvalue::index:%d-----ParamCount:%d\n", index, info.paramcount);
        return 0.0;
    }
    return info.paramList[index].value;
}

bool OrvPhotoGate::hasParameters() const
{
    return info.paramcount >= m_requiredParameters
           && info.paramList.size() >= static_cast<size_t>(m_requiredParameters);
}

bool OrvPhotoGate::isResetMark(double time)
{
    // Truncation makes anything above -2 and up to -1 count as the mark.
    return std::trunc(time) == kResetMark;
}

OrvPhotoGate::EdgeRecord OrvPhotoGate::recordEdge(double time, bool blocked, bool gateA)
{
    EdgeRecord record;
    GatePasses& slots = slotsOf(gateA);
    if (!blocked && isResetMark(slots[0].blockTime))
        return record;
    int32_t& counter = blocked ? blockCounterOf(gateA) : unblockCounterOf(gateA);
    if (sensorType < 0 || sensorType > 2) {
        ++counter;
        if (gateA)
            orvDebug("bad sensorType:%d\n", sensorType);
        return record;
    }
    // The count before the increment numbers edges from zero: with sensorType 2 the fourth edge
    // has count 3 and reuses slot 0.
    const int32_t count = counter++;
    record.recorded = true;
    record.slot = count % (sensorType + 1);
    if (blocked) {
        slots[record.slot].blockTime = time;
        return record;
    }
    slots[record.slot].unblockTime = time;
    // Which restoring edges complete, by slot cycle: every one; from the second
    // on (with secondEdgeOnly at gate A every second one); from the third on.
    const bool onlySecond = gateA && secondEdgeOnly;
    record.completes = sensorType == 0 || (sensorType == 1 && count >= 1 && (count % 2 == 1 || !onlySecond))
                       || (sensorType == 2 && count >= 2);
    // The time is already stored, so only the completion is withheld.
    if (gateA && completeOnGateBOnly)
        record.completes = false;
    return record;
}

void OrvPhotoGate::clearGate(bool gateA)
{
    blockCounterOf(gateA) = 0;
    unblockCounterOf(gateA) = 0;
    GatePasses& slots = slotsOf(gateA);
    slots[0] = slots[1] = GatePassTimes{};
}
