#pragma once

// Per-channel state that the value conversion keeps between samples: moving
// average windows by variable name, the sampling interval of every logger,
// the breathing-rate state of respiration channels, and the library's current
// interface language. All members are guarded by one mutex; no call reaches
// another manager while holding it.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct ChannelState {
    int32_t virtualChannel = 0;
    double interval = 1.0;        // seconds between two samples
    double upperThreshold = 0.15; // flow at or above which a breath starts
    double lowerThreshold = -0.15; // flow at or below which the next breath may start
    bool armed = false;
    double lastBreathTime = 0.0;  // seconds since collection start
    std::map<int64_t, double> rateHistory; // last five rates by sample index
    double rate = 0.0;            // breaths per minute
};

class dataLoggerChannelStateManage
{
public:
    static dataLoggerChannelStateManage* getInstance();

    // Sampling period of a logger interval code; 0 for a code outside the table.
    static double intervalSeconds(int64_t code);

    // The set-frequency request: the whole-number form with an interval code,
    // the double form with the interval in milliseconds. Both update the
    // states of the device's existing channels and record the interval as the
    // one later channels of the device start with.
    void setIntervalTable(const std::string& deviceMac, int64_t code);
    void setIntervalMilliseconds(const std::string& deviceMac, double milliseconds);

    void registerChannel(int32_t virtualChannel);
    void removeChannel(int32_t virtualChannel);
    bool findChannel(int32_t virtualChannel, double& interval, double& upperThreshold,
                     double& lowerThreshold, bool& armed, double& lastBreathTime) const;
    void setChannelFlag(int32_t virtualChannel, bool armed);
    void setChannelLastTime(int32_t virtualChannel, double time);
    void setChannelRate(int32_t virtualChannel, int64_t sampleIndex, double rate);
    double getChannelValue(int32_t virtualChannel) const;

    double getSmoothValue(const std::string& varName, double value, int window);

    // Clears the rate history of the listed channels, of all for an empty list.
    void resetChannels(const std::vector<int32_t>& virtualChannels);
    // Empties all smoothing windows.
    void clear();

    void setLanguage(const std::string& language);
    std::string getLanguage() const;

private:
    dataLoggerChannelStateManage() = default;

    void applyInterval(const std::string& deviceMac, double seconds);

    mutable std::mutex m_mutex;
    std::string m_language = "en";
    std::map<std::string, std::vector<double>> m_smoothWindows;
    std::map<std::string, double> m_deviceIntervals;
    std::map<int32_t, ChannelState> m_channelStates;
};
