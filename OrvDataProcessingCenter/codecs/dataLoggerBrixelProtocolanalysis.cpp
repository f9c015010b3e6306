#include "dataLoggerBrixelProtocolanalysis.h"


dataLoggerBrixelProtocolanalysis* dataLoggerBrixelProtocolanalysis::getInstance()
{
    static dataLoggerBrixelProtocolanalysis instance;
    return &instance;
}

void dataLoggerBrixelProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerBrixelProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerBrixelProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
