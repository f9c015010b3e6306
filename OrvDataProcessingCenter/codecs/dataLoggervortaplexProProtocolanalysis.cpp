#include "dataLoggervortaplexProProtocolanalysis.h"
#include "orvDebug.h"

#include <cstdio>

dataLoggervortaplexProProtocolanalysis* dataLoggervortaplexProProtocolanalysis::getInstance()
{
    static dataLoggervortaplexProProtocolanalysis instance;
    return &instance;
}

void dataLoggervortaplexProProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
    orvDebug("命令发送同步");
}

void dataLoggervortaplexProProtocolanalysis::dataParsing(DataLoggerInfo, std::vector<uint8_t>)
{
}

std::vector<uint8_t> dataLoggervortaplexProProtocolanalysis::makeCmdData(int, std::vector<int>, void*)
{
    return {};
}
