#pragma once

// The communications manager's way into the data-processing library: the
// four entry points it uses and the release of the library. The process runs
// on OrvDataProcessingCenterLink; a test may stand a recorder in between.

#include "OrvCommon.h"

class DataProcessingCenterLink
{
public:
    using Callback = void (*)(CALLBACKTYPE, void *);

    virtual ~DataProcessingCenterLink();

    virtual void setCallbackFunction(Callback callback) = 0;
    // The record stays the caller's; the library copies what it keeps.
    virtual void dataLoggerCommonInterface(INTERFACETYPE code, void *record) = 0;
    virtual const void *dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record) = 0;
    // Stops the library's threads; no callback arrives afterwards.
    virtual void release() = 0;
};
