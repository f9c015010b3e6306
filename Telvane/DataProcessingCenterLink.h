#pragma once

// The communications manager's way into the data-processing library: the
// four entry points it uses and the release of the library. The process runs
// on OrvDataProcessingCenterLink; a test may stand a recorder in between.

#include "OfflineReadingSink.h"
#include "OrvCommon.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class DataProcessingCenterLink
{
public:
    using Callback = void (*)(CALLBACKTYPE, void *);

    virtual ~DataProcessingCenterLink();

    virtual void setCallbackFunction(Callback callback) = 0;
    // The record stays the caller's; the library copies what it keeps.
    virtual void dataLoggerCommonInterface(INTERFACETYPE code, void *record) = 0;
    virtual const void *dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record) = 0;
    // The frames one logger sent, in order, as the receive request of each
    // with a record of the sender and that frame. A link may hand them over
    // at once; this one sends the requests one by one.
    virtual void appendReceivedFrames(const DataLoggerInfo &sender, std::span<const std::vector<uint8_t>> frames);
    // The same for frames stored earlier (a record file replayed), taken
    // over whole; a link may hand them to the library in turn with its
    // parsing, so that a long record is never queued there whole, and the
    // offline readings they give to `readings` as they are made. This one
    // hands them as above, and the readings come with the experiment.
    virtual void appendReplayedFrames(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                                      std::shared_ptr<OfflineReadingSink> readings);
    // Stops the library's threads; no callback arrives afterwards.
    virtual void release() = 0;
};
