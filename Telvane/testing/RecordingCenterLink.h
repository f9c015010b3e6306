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
    // Recorded as one receive request a frame, then passed on as they came.
    void appendReplayedFrames(const DataLoggerInfo &sender, std::span<const std::vector<uint8_t>> frames) override;
    void release() override;

    std::vector<INTERFACETYPE> codes() const;
    void clear();
    // Whether the request codes are kept for codes() (a test of what a long
    // replay costs keeps none).
    void keepCodes(bool keep);

    std::function<void(INTERFACETYPE, const void *)> onRequest;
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
};
