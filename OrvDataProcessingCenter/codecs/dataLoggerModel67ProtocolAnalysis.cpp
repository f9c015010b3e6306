#include "dataLoggerModel67ProtocolAnalysis.h"


dataLoggerModel67ProtocolAnalysis* dataLoggerModel67ProtocolAnalysis::getInstance()
{
    static dataLoggerModel67ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel67ProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerModel67ProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerModel67ProtocolAnalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
