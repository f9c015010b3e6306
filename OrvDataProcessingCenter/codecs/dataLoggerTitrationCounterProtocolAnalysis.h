#pragma once

// Codec of the ion titration counter (model 10): the short frames of model
// 11 with a fixed eight-group data frame, ion calibrations kept per device
// (the selected ion sensor sits on channel 3) and a titration power state.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "dataLoggerProtocolBase.h"

#include <cstdint>
#include <string>
#include <vector>

class dataLoggerTitrationCounterProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerTitrationCounterProtocolAnalysis* getInstance();

    // One received frame of a counter; runs on the protocol manager's
    // worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command with its sum byte; empty when there is
    // nothing to send (also for the ion-list and ion-selection requests,
    // which this codec answers from the sensor registry).
    std::vector<uint8_t> makeCmdData(std::string deviceMac, int cmd, void* param);

private:
    dataLoggerTitrationCounterProtocolAnalysis() = default;

    static void parseSensorData(const DataLoggerInfo& info, const Frame& frame);
    static void parseSensorInfo(const DataLoggerInfo& info, const Frame& frame);
    static void parseTitrationPowerStatus(const DataLoggerInfo& info, const Frame& frame);
    static void parseFamilyReport(const DataLoggerInfo& info, const Frame& frame);
};
