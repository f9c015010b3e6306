#include "dataLoggerModel49ProtocolAnalysis.h"


dataLoggerModel49ProtocolAnalysis* dataLoggerModel49ProtocolAnalysis::getInstance()
{
    static dataLoggerModel49ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel49ProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerModel49ProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerModel49ProtocolAnalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
