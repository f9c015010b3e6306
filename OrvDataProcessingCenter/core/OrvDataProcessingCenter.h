#pragma once

// The exported entry of the data-processing library. The logger link gets the
// process-wide instance, gives it one host callback, starts its work with
// INTERFACETYPE_startWork and sends every request as (code, pointer to the
// argument record); results come back through the callback. Argument records
// stay the caller's: whatever a request keeps is copied first.

#include "orvdpc_export.h"

#include "OfflineReadingSink.h"
#include "OrvCommon.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class dataLoggerProtocolAnalysis;

class ORVDPC_EXPORT OrvDataProcessingCenter
{
public:
    using HostCallback = void (*)(CALLBACKTYPE, void*);

    static OrvDataProcessingCenter* getOrvDataProcessingCenterObj();
    // Stops and joins the worker and result threads, then deletes the instance.
    static void releaseOrvDataProcessingCenterObj();

    void setCallbackFunction(HostCallback fn);
    void dataLoggerCommonInterface(INTERFACETYPE type, void* argument);
    const void* dataLoggerCommonGetInfoInterface(INTERFACETYPE type, void* argument);
    // The frames one logger sent, in order: the same as one
    // INTERFACETYPE_receiveDataFlow request per frame with a record of the
    // sender and that frame, queued under one lock.
    void appendReceivedFrames(const DataLoggerInfo& sender, std::span<const std::vector<uint8_t>> frames);
    // The same for frames stored earlier (a record file replayed), taken
    // over whole: the call returns at once and the worker takes them a
    // stream's room at a time, so a long record is never queued whole. The
    // offline readings they give go to `readings` as they are made, when
    // given (see OfflineReadingSink).
    void appendReplayedFrames(const DataLoggerInfo& sender, std::vector<std::vector<uint8_t>> frames,
                              std::shared_ptr<OfflineReadingSink> readings = nullptr);

    OrvDataProcessingCenter& operator=(const OrvDataProcessingCenter& other);
    OrvDataProcessingCenter& operator=(OrvDataProcessingCenter&& other);

private:
    friend struct OrvDataProcessingCenterDispatch;

    OrvDataProcessingCenter();
    ~OrvDataProcessingCenter() = default;

    void init();
    void startWork();
    void release();
    void setGDM(::setGDM gdm);

    HostCallback callback = nullptr;
    dataLoggerProtocolAnalysis* protocolManager = nullptr;

    static OrvDataProcessingCenter* OrvDataProcessingCenterObj;
};
