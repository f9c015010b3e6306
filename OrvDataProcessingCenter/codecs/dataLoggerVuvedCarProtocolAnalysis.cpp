#include "dataLoggerVuvedCarProtocolAnalysis.h"


dataLoggerVuvedCarProtocolAnalysis* dataLoggerVuvedCarProtocolAnalysis::getInstance()
{
    static dataLoggerVuvedCarProtocolAnalysis instance;
    return &instance;
}

void dataLoggerVuvedCarProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerVuvedCarProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerVuvedCarProtocolAnalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
