#pragma once

#include "CallbackType.h"
#include "DataLoggerTypes.h"

#include <cstdint>
#include <vector>

// Codec of models 1 to 6 and 13. Until the family's frames are implemented it parses
// nothing and builds no command (an empty frame: nothing is sent).
class dataLoggerModel1ProtocolAnalysis
{
public:
    void (*callback)(CALLBACKTYPE, void*) = nullptr; // host callback, null until handed over

    static dataLoggerModel1ProtocolAnalysis* getInstance();

    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command; empty when there is nothing to send.
    std::vector<uint8_t> makeCmdData(int cmd, void* param);

private:
    dataLoggerModel1ProtocolAnalysis() = default;
};
