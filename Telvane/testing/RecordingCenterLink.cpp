/*
 * Stands in for the data-processing library in tests: it records the code of each request, runs
 * the test's hooks and, if it was given a real link, passes the call on. Without one, requests end
 * here and queries get a preset answer. A mutex guards the recorded codes, the keeping flag and
 * the last replay sink, while the hooks run outside it.
 */
#include "RecordingCenterLink.h"

#include <utility>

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

namespace {

// A replay's sink as the library sees it: the readings pass the recorder's
// hook on their way.
class WatchedReadings final : public OfflineReadingSink
{
public:
    WatchedReadings(std::shared_ptr<OfflineReadingSink> sink, std::function<void(const dataLoggerDataMap &)> watch)
        : m_sink(std::move(sink)), m_watch(std::move(watch))
    {
    }
    void readingsMade(const dataLoggerDataMap &readings) override
    {
        // The hook sees the readings before the sink does.
        m_watch(readings);
        m_sink->readingsMade(readings);
    }
    void restarted() override { m_sink->restarted(); }
    void ended(const offlineExpData &experiment) override { m_sink->ended(experiment); }
    bool wanted() const override { return m_sink->wanted(); }

private:
    std::shared_ptr<OfflineReadingSink> m_sink;
    std::function<void(const dataLoggerDataMap &)> m_watch;
};

} // namespace

void RecordingCenterLink::appendReplayedFrames(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                                               std::shared_ptr<OfflineReadingSink> readings)
{
    receiveDataFlow record{sender, {}};
    // Each replayed frame is noted as a single receive request, so three frames leave three codes,
    // though the real link gets them in one call.
    for (const std::vector<uint8_t> &frame : frames) {
        record.dataFlow = frame;
        note(INTERFACETYPE_receiveDataFlow, &record);
    }
    {
        std::lock_guard lock(mutex);
        // Kept as a weak reference, so the recorder does not prolong the sink's life. It must be
        // stored before readings is wrapped or moved below, so that replayReadings() gives the
        // caller's own sink.
        lastReplayReadings = readings;
    }
    if (readings && onReplayReadings)
        readings = std::make_shared<WatchedReadings>(std::move(readings), onReplayReadings);
    if (forward)
        forward->appendReplayedFrames(sender, std::move(frames), std::move(readings));
}

std::shared_ptr<OfflineReadingSink> RecordingCenterLink::replayReadings() const
{
    std::lock_guard lock(mutex);
    // Gives null once the last owner has let the sink go.
    return lastReplayReadings.lock();
}

void RecordingCenterLink::note(INTERFACETYPE code, void *record)
{
    {
        std::lock_guard lock(mutex);
        if (keeping)
            recorded.push_back(code);
    }
    // Called after the lock is released, so a hook may itself call codes() or clear(). It runs
    // even while codes are not being kept.
    if (onRequest)
        onRequest(code, record);
}

const void *RecordingCenterLink::dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void *record)
{
    // Queries reach the hook but are not added to the recorded codes.
    if (onRequest)
        onRequest(code, record);
    return forward ? forward->dataLoggerCommonGetInfoInterface(code, record) : informationAnswer;
}

void RecordingCenterLink::release()
{
    // The hook runs first, before the real link is released.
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
    // Turning recording off leaves the codes gathered so far in place; clear() removes them.
    std::lock_guard lock(mutex);
    keeping = keep;
}
