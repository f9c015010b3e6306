#include "dataLoggerModel1ProtocolAnalysis.h"


dataLoggerModel1ProtocolAnalysis* dataLoggerModel1ProtocolAnalysis::getInstance()
{
    static dataLoggerModel1ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel1ProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerModel1ProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerModel1ProtocolAnalysis::makeCmdData(int, void*)
{
    return {};
}
