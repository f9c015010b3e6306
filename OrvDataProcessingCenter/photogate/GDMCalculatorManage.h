#pragma once

// The photogate manager: one process-wide object holding the two calculator
// groups, the per-channel group and the gate-pair group (GDMCalculatorGroup.h).
//
// One mutex keeps configuration and feeding apart: a configuration deletes
// calculators that a sample may be reaching. Whoever works on the groups
// holds lock() for the whole sequence: the configuration (setGDM), the
// collection start, the clearing of a channel, the data calculation's feeding
// of one reading with the filing of its results, and the reading of the
// variable names. Lock order: the sensor-information manager, then this
// mutex, then the variable-name manager and the formula calculator; none of
// these calls back into the groups, and the host callback never runs with the
// mutex held.

#include "GDMCalculatorGroup.h"
#include "GDMCalculatorRegistry.h"

#include <cstdint>
#include <mutex>

class GDMCalculatorManage
{
public:
    // Created on first use: the per-channel group, then the gate-pair group
    // (in gate-pair mode), then the calculator registry.
    static GDMCalculatorManage* getInstance();

    [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(m_mutex); }

    // With lock() held.
    GDMCalculatorGroup& channelGroup() { return m_channelGroup; }
    GDMCalculatorGroup& pairGroup() { return m_pairGroup; }

    // Locked: startCollect on the per-channel group, then on the gate-pair
    // group.
    void startCollect();
    // Locked: setGDMChannel on the per-channel group, then on the gate-pair
    // group.
    void setGDMChannel(int32_t channel);

private:
    GDMCalculatorManage();

    std::mutex m_mutex;
    GDMCalculatorGroup m_channelGroup;
    GDMCalculatorGroup m_pairGroup;
};
