#include "dataLoggerSpectrometerProtocolanalysis.h"


dataLoggerSpectrometerProtocolanalysis* dataLoggerSpectrometerProtocolanalysis::getInstance()
{
    static dataLoggerSpectrometerProtocolanalysis instance;
    return &instance;
}

void dataLoggerSpectrometerProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerSpectrometerProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerSpectrometerProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
