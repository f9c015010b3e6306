#include "dataLoggerNEWBLEProtocolanalysis.h"


dataLoggerNEWBLEProtocolanalysis* dataLoggerNEWBLEProtocolanalysis::getInstance()
{
    static dataLoggerNEWBLEProtocolanalysis instance;
    return &instance;
}

void dataLoggerNEWBLEProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerNEWBLEProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerNEWBLEProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
