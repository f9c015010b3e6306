#pragma once

#include "CallbackType.h"

// A codec-shaped object that holds the host callback like the others; no
// frame and no command is routed to it.
class dataLoggerSpareProtocolAnalysis
{
public:
    void (*callback)(CALLBACKTYPE, void*) = nullptr; // host callback, null until handed over

    static dataLoggerSpareProtocolAnalysis* getInstance();

    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

private:
    dataLoggerSpareProtocolAnalysis() = default;
};
