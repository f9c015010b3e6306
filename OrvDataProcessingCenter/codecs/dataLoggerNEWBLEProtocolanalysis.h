#pragma once

#include "CallbackType.h"
#include "DataLoggerTypes.h"

#include <cstdint>
#include <vector>

// Codec of the newer Bluetooth logger (model 59). Until the family's frames are implemented it parses
// nothing and builds no command (an empty frame: nothing is sent).
class dataLoggerNEWBLEProtocolanalysis
{
public:
    void (*callback)(CALLBACKTYPE, void*) = nullptr; // host callback, null until handed over

    static dataLoggerNEWBLEProtocolanalysis* getInstance();

    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command; empty when there is nothing to send.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

private:
    dataLoggerNEWBLEProtocolanalysis() = default;
};
