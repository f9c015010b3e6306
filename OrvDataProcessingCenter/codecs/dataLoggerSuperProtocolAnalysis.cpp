#include "dataLoggerSuperProtocolAnalysis.h"


dataLoggerSuperProtocolAnalysis* dataLoggerSuperProtocolAnalysis::getInstance()
{
    static dataLoggerSuperProtocolAnalysis instance;
    return &instance;
}

void dataLoggerSuperProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerSuperProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerSuperProtocolAnalysis::makeCmdData(DataLoggerInfo, int, std::vector<int>, void*)
{
    return {};
}
