#include "dataLoggerModel54ProtocolAnalysis.h"


dataLoggerModel54ProtocolAnalysis* dataLoggerModel54ProtocolAnalysis::getInstance()
{
    static dataLoggerModel54ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel54ProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerModel54ProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerModel54ProtocolAnalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
