#include "dataLoggerOpticalTableProtocolanalysis.h"


dataLoggerOpticalTableProtocolanalysis* dataLoggerOpticalTableProtocolanalysis::getInstance()
{
    static dataLoggerOpticalTableProtocolanalysis instance;
    return &instance;
}

void dataLoggerOpticalTableProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerOpticalTableProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggerOpticalTableProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
