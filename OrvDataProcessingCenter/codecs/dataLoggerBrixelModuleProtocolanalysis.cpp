#include "dataLoggerBrixelModuleProtocolanalysis.h"


dataLoggerBrixelModuleProtocolanalysis* dataLoggerBrixelModuleProtocolanalysis::getInstance()
{
    static dataLoggerBrixelModuleProtocolanalysis instance;
    return &instance;
}

void dataLoggerBrixelModuleProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerBrixelModuleProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerBrixelModuleProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
