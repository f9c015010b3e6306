/*
 * Forwards each call to the shared OrvDataProcessingCenter object for as long as this link holds a
 * pointer to it. The constructor fetches the pointer and release clears it; with a null pointer
 * the calls do nothing and the info request returns null.
 */
#include "OrvDataProcessingCenterLink.h"

#include "OrvDataProcessingCenter.h"

#include <utility>

OrvDataProcessingCenterLink::OrvDataProcessingCenterLink()
    : center(OrvDataProcessingCenter::getOrvDataProcessingCenterObj())
{
}

void OrvDataProcessingCenterLink::setCallbackFunction(Callback callback)
{
    if (center)
        center->setCallbackFunction(callback);
}

void OrvDataProcessingCenterLink::dataLoggerCommonInterface(INTERFACETYPE code, void *record)
{
    if (center)
        center->dataLoggerCommonInterface(code, record);
}

void OrvDataProcessingCenterLink::appendReceivedFrames(const DataLoggerInfo &sender,
                                                       std::span<const std::vector<uint8_t>> frames)
{
    if (center)
        center->appendReceivedFrames(sender, frames);
}

void OrvDataProcessingCenterLink::appendReplayedFrames(const DataLoggerInfo &sender,
                                                       std::vector<std::vector<uint8_t>> frames,
                                                       std::shared_ptr<OfflineReadingSink> readings)
{
    // Moving hands on the frames and the sink without a copy being made here.
    if (center)
        center->appendReplayedFrames(sender, std::move(frames), std::move(readings));
}

const void *OrvDataProcessingCenterLink::dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record)
{
    return center ? center->dataLoggerCommonGetInfoInterface(code, record) : nullptr;
}

void OrvDataProcessingCenterLink::release()
{
    if (!center)
        return;
    // Cleared so that later calls through this link do nothing, and a second release returns at
    // the check above instead of releasing the shared object again.
    center = nullptr;
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
}
