#include "dataLoggerTitrationCounterProtocolAnalysis.h"


dataLoggerTitrationCounterProtocolAnalysis* dataLoggerTitrationCounterProtocolAnalysis::getInstance()
{
    static dataLoggerTitrationCounterProtocolAnalysis instance;
    return &instance;
}

void dataLoggerTitrationCounterProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerTitrationCounterProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerTitrationCounterProtocolAnalysis::makeCmdData(std::string, int, void*)
{
    return {};
}
