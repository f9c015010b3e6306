#include "dataLoggerMexicoProtocolAnalysis.h"


dataLoggerMexicoProtocolAnalysis* dataLoggerMexicoProtocolAnalysis::getInstance()
{
    static dataLoggerMexicoProtocolAnalysis instance;
    return &instance;
}

void dataLoggerMexicoProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerMexicoProtocolAnalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeCmdData(int, void*)
{
    return {};
}
