/*
 * Keeps the state of each registered channel in a map by virtual channel, and the sampling
 * interval of each logger in a second map by deviceMac, so an interval outlasts the channels it
 * was set for. A channel has to be registered before its state can be set: the setters ignore an
 * unknown one, and look-ups by channel answer false or 0. Calls that need sensor data fetch it
 * before they take the mutex. Results leave as copies, so callers hold no reference into the maps.
 */
#include "dataLoggerChannelStateManage.h"

#include "dataLoggerSensorInfoManage.h"

#include <numeric>

namespace {

// Sampling period in seconds of each interval code the loggers understand.
const std::map<int64_t, double> intervalCodeSeconds{
    {0, 0.00125}, {1, 0.0025}, {2, 0.005}, {3, 0.01},   {4, 0.02},   {5, 0.05},
    {6, 0.1},     {7, 0.2},    {8, 0.5},   {9, 1},      {10, 2},     {11, 5},
    {12, 10},     {13, 20},    {14, 60},   {15, 120},   {16, 300},   {17, 600},
    {18, 1200},   {19, 3600},  {20, 0.001}, {21, 0.0005}, {22, 0.00025}, {23, 0.000125},
};

// Rates kept per channel; setChannelRate makes room before it adds a sixth.
constexpr size_t rateHistoryLength = 5;

} // namespace

dataLoggerChannelStateManage* dataLoggerChannelStateManage::getInstance()
{
    static dataLoggerChannelStateManage instance;
    return &instance;
}

double dataLoggerChannelStateManage::intervalSeconds(int64_t code)
{
    const auto it = intervalCodeSeconds.find(code);
    return it == intervalCodeSeconds.end() ? 0.0 : it->second;
}

// Code 5 gives 0.05 s, the same as 50 passed to setIntervalMilliseconds.
void dataLoggerChannelStateManage::setIntervalTable(const std::string& deviceMac, int64_t code)
{
    applyInterval(deviceMac, intervalSeconds(code));
}

void dataLoggerChannelStateManage::setIntervalMilliseconds(const std::string& deviceMac, double milliseconds)
{
    applyInterval(deviceMac, milliseconds / 1000.0);
}

void dataLoggerChannelStateManage::applyInterval(const std::string& deviceMac, double seconds)
{
    // Taken before the lock: the sensor-information manager calls into this
    // one after releasing its own mutex, never the other way round.
    const sensorInfoMapType sensors = dataLoggerSensorInfoManage::getInstance()->getOnlineSensorInfoMap();

    std::lock_guard lock(m_mutex);
    for (const auto& [virtualChannel, sensor] : sensors) {
        if (sensor.deviceMac != deviceMac)
            continue;
        const auto it = m_channelStates.find(virtualChannel);
        // A sensor without a state is skipped here; registerChannel gives it the interval recorded
        // below.
        if (it != m_channelStates.end())
            it->second.interval = seconds;
    }
    // The latest setting, so channels registered later sample at the
    // interval the logger actually uses.
    m_deviceIntervals[deviceMac] = seconds;
}

void dataLoggerChannelStateManage::registerChannel(int32_t virtualChannel)
{
    // Looked up before the lock, in the same order as in applyInterval; with the mutex held, the
    // two managers could wait for each other.
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(virtualChannel);

    std::lock_guard lock(m_mutex);
    // Registering again keeps the existing state, with its rate history, armed flag and last
    // breath time.
    if (m_channelStates.count(virtualChannel))
        return;
    ChannelState state;
    state.virtualChannel = virtualChannel;
    const auto interval = m_deviceIntervals.find(sensor.deviceMac);
    // A logger whose interval was never set leaves the channel at the default of 1 second.
    if (interval != m_deviceIntervals.end())
        state.interval = interval->second;
    m_channelStates.emplace(virtualChannel, std::move(state));
}

void dataLoggerChannelStateManage::removeChannel(int32_t virtualChannel)
{
    std::lock_guard lock(m_mutex);
    // The logger's interval stays recorded, so a channel registered again starts with it, but with
    // every other field at its default.
    m_channelStates.erase(virtualChannel);
}

bool dataLoggerChannelStateManage::findChannel(int32_t virtualChannel, double& interval, double& upperThreshold,
                                               double& lowerThreshold, bool& armed, double& lastBreathTime) const
{
    // All five values are copied under one lock, so they belong to the same moment. For an unknown
    // channel the output arguments keep what the caller had in them.
    std::lock_guard lock(m_mutex);
    const auto it = m_channelStates.find(virtualChannel);
    if (it == m_channelStates.end())
        return false;
    const ChannelState& state = it->second;
    interval = state.interval;
    upperThreshold = state.upperThreshold;
    lowerThreshold = state.lowerThreshold;
    armed = state.armed;
    lastBreathTime = state.lastBreathTime;
    return true;
}

void dataLoggerChannelStateManage::setChannelFlag(int32_t virtualChannel, bool armed)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_channelStates.find(virtualChannel);
    if (it != m_channelStates.end())
        it->second.armed = armed;
}

void dataLoggerChannelStateManage::setChannelLastTime(int32_t virtualChannel, double time)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_channelStates.find(virtualChannel);
    if (it != m_channelStates.end())
        it->second.lastBreathTime = time;
}

void dataLoggerChannelStateManage::setChannelRate(int32_t virtualChannel, int64_t sampleIndex, double rate)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_channelStates.find(virtualChannel);
    if (it == m_channelStates.end())
        return;
    ChannelState& state = it->second;
    // The map is ordered by sample index, so the entry dropped is the one with the lowest index,
    // which is the oldest as long as indexes rise.
    if (state.rateHistory.size() >= rateHistoryLength)
        state.rateHistory.erase(state.rateHistory.begin());
    state.rateHistory.emplace(sampleIndex, rate);
    state.rate = rate;
}

double dataLoggerChannelStateManage::getChannelValue(int32_t virtualChannel) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_channelStates.find(virtualChannel);
    // The latest rate set, not an average over the history; 0 also stands for a channel that is
    // unknown or has no rate yet.
    return it == m_channelStates.end() ? 0.0 : it->second.rate;
}

// Moving average over the new value and up to window - 1 earlier ones. With a window of 3, the
// values 3, 6, 9, 12 give 3, 4.5, 6 and 9: until the window is full, the sum is divided by the
// number of values there are.
double dataLoggerChannelStateManage::getSmoothValue(const std::string& varName, double value, int window)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_smoothWindows.find(varName);
    if (it == m_smoothWindows.end()) {
        m_smoothWindows.emplace(varName, std::vector<double>{value});
        return value;
    }
    std::vector<double>& stored = it->second;
    const double result = (value + std::accumulate(stored.begin(), stored.end(), 0.0))
                          / static_cast<double>(stored.size() + 1);
    stored.push_back(value);
    // Only window - 1 values stay, because the next call adds its own. The cast comes after the
    // test, so a window of 0 or less cannot wrap to a huge size.
    const size_t keep = window > 1 ? static_cast<size_t>(window) - 1 : 0;
    if (stored.size() > keep)
        stored.erase(stored.begin(), stored.end() - static_cast<std::ptrdiff_t>(keep));
    return result;
}

void dataLoggerChannelStateManage::resetChannels(const std::vector<int32_t>& virtualChannels)
{
    std::lock_guard lock(m_mutex);
    // Only the histories are emptied; the last rate stays, and getChannelValue goes on returning
    // it.
    if (virtualChannels.empty()) {
        for (auto& [key, state] : m_channelStates)
            state.rateHistory.clear();
        return;
    }
    for (const int32_t virtualChannel : virtualChannels) {
        const auto it = m_channelStates.find(virtualChannel);
        if (it != m_channelStates.end())
            it->second.rateHistory.clear();
    }
}

void dataLoggerChannelStateManage::clear()
{
    // Channel states, logger intervals and the language are left alone.
    std::lock_guard lock(m_mutex);
    m_smoothWindows.clear();
}

void dataLoggerChannelStateManage::setLanguage(const std::string& language)
{
    // An empty name keeps the current language.
    if (language.empty())
        return;
    std::lock_guard lock(m_mutex);
    m_language = language;
}

std::string dataLoggerChannelStateManage::getLanguage() const
{
    std::lock_guard lock(m_mutex);
    return m_language;
}
