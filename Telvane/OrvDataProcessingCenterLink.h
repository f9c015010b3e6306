#pragma once

// The data-processing library itself: its process-wide instance, obtained at
// construction and released by release().

#include "DataProcessingCenterLink.h"

class OrvDataProcessingCenter;

class OrvDataProcessingCenterLink final : public DataProcessingCenterLink
{
public:
    OrvDataProcessingCenterLink();

    void setCallbackFunction(Callback callback) override;
    void dataLoggerCommonInterface(INTERFACETYPE code, void *record) override;
    const void *dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record) override;
    // Queued by the library under one lock.
    void appendReceivedFrames(const DataLoggerInfo &sender, std::span<const std::vector<uint8_t>> frames) override;
    // Taken by the library's worker in turns, the readings to `readings`.
    void appendReplayedFrames(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                              std::shared_ptr<OfflineReadingSink> readings) override;
    void release() override;

private:
    OrvDataProcessingCenter *center = nullptr;
};
