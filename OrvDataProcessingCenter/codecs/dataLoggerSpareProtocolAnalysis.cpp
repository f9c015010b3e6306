/*
 * Hands out one shared instance and stores the host callback that is given to it.
 */
#include "dataLoggerSpareProtocolAnalysis.h"

dataLoggerSpareProtocolAnalysis* dataLoggerSpareProtocolAnalysis::getInstance()
{
    static dataLoggerSpareProtocolAnalysis instance;
    return &instance;
}

void dataLoggerSpareProtocolAnalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}
