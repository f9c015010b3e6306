#include "RecordingCenterLink.h"

RecordingCenterLink::RecordingCenterLink(std::unique_ptr<DataProcessingCenterLink> forwardTo)
    : forward(std::move(forwardTo))
{
}

void RecordingCenterLink::setCallbackFunction(Callback fn)
{
    callback = fn;
    if (forward)
        forward->setCallbackFunction(fn);
}

void RecordingCenterLink::dataLoggerCommonInterface(INTERFACETYPE code, void *record)
{
    note(code, record);
    if (forward)
        forward->dataLoggerCommonInterface(code, record);
}

void RecordingCenterLink::appendReplayedFrames(const DataLoggerInfo &sender,
                                               std::span<const std::vector<uint8_t>> frames)
{
    receiveDataFlow record{sender, {}};
    for (const std::vector<uint8_t> &frame : frames) {
        record.dataFlow = frame;
        note(INTERFACETYPE_receiveDataFlow, &record);
    }
    if (forward)
        forward->appendReplayedFrames(sender, frames);
}

void RecordingCenterLink::note(INTERFACETYPE code, void *record)
{
    {
        std::lock_guard lock(mutex);
        if (keeping)
            recorded.push_back(code);
    }
    if (onRequest)
        onRequest(code, record);
}

const void *RecordingCenterLink::dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record)
{
    if (onRequest)
        onRequest(code, record);
    return forward ? forward->dataLoggerCommonGetInfoInterface(code, record) : informationAnswer;
}

void RecordingCenterLink::release()
{
    if (onRelease)
        onRelease();
    if (forward)
        forward->release();
}

std::vector<INTERFACETYPE> RecordingCenterLink::codes() const
{
    std::lock_guard lock(mutex);
    return recorded;
}

void RecordingCenterLink::clear()
{
    std::lock_guard lock(mutex);
    recorded.clear();
}

void RecordingCenterLink::keepCodes(bool keep)
{
    std::lock_guard lock(mutex);
    keeping = keep;
}
