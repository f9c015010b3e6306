#pragma once

// A stand-in for the data-processing library at the manager's boundary: it
// records every request code and lets a test look at the record while the
// call runs (the record is only valid then). It can pass every call on to
// the real library.

#include "DataProcessingCenterLink.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class RecordingCenterLink final : public DataProcessingCenterLink
{
public:
    // forwardTo null: nothing reaches a library; information requests
    // answer with informationAnswer.
    explicit RecordingCenterLink(std::unique_ptr<DataProcessingCenterLink> forwardTo = nullptr);

    void setCallbackFunction(Callback callback) override;
    void dataLoggerCommonInterface(INTERFACETYPE code, void *record) override;
    const void *dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record) override;
    // Recorded as one receive request a frame, then passed on as they came;
    // the readings pass onReplayReadings on their way to `readings`.
    void appendReplayedFrames(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                              std::shared_ptr<OfflineReadingSink> readings) override;
    void release() override;

    std::vector<INTERFACETYPE> codes() const;
    void clear();
    // Whether the request codes are kept for codes() (a test of what a long
    // replay costs keeps none).
    void keepCodes(bool keep);

    std::function<void(INTERFACETYPE, const void *)> onRequest;
    // Called on the library's thread each time it hands a replay's readings
    // to their sink, before the sink takes them.
    std::function<void(const dataLoggerDataMap &)> onReplayReadings;
    // The sink of the last replay, as it was given, while its owner keeps it.
    std::shared_ptr<OfflineReadingSink> replayReadings() const;
    const void *informationAnswer = nullptr;
    Callback callback = nullptr;
    std::function<void()> onRelease;

private:
    // Records the request and shows it to onRequest.
    void note(INTERFACETYPE code, void *record);

    std::unique_ptr<DataProcessingCenterLink> forward;
    mutable std::mutex mutex;
    std::vector<INTERFACETYPE> recorded;
    bool keeping = true;
    std::weak_ptr<OfflineReadingSink> lastReplayReadings; // kept by nobody here
};
