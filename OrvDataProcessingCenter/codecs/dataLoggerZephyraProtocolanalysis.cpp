#include "dataLoggerZephyraProtocolanalysis.h"


dataLoggerZephyraProtocolanalysis* dataLoggerZephyraProtocolanalysis::getInstance()
{
    static dataLoggerZephyraProtocolanalysis instance;
    return &instance;
}

void dataLoggerZephyraProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerZephyraProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerZephyraProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
