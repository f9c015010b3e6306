#pragma once
// Codec of the code logger (model 65): the long frames of model 62 with a
// small command set: device information, display language, hardware test.

#include "CallbackType.h"
#include "DataLoggerTypes.h"

#include <cstdint>
#include <vector>

class dataLoggerBrixelProtocolanalysis
{
public:
    // The host callback the protocol manager hands over; this codec reports
    // through the result queue and never calls it.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggerBrixelProtocolanalysis* getInstance();

    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command; empty when there is nothing to send. param
    // is a deviceLanguageRequest for the display language and the test bytes
    // (std::vector<uint8_t>) for the hardware test.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

private:
    dataLoggerBrixelProtocolanalysis() = default;
};
