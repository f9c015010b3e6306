#pragma once

// Builds the real-time data map of one frame in place, in a map taken from
// the result queue's store of delivered maps: the channels' vectors and the
// samples in them are overwritten rather than made anew, so that a frame
// like the ones before it allocates nothing. The channels the map has are
// listed when the frame starts; those the frame does not fill are dropped
// when the map is posted, and samples beyond the new count are cut off. One
// builder per thread, kept from frame to frame with its own bookkeeping.

#include "OrvCommon.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataProcessingCenter;

class dataLoggerDataMapBuilder
{
public:
    dataLoggerDataMapBuilder();
    dataLoggerDataMapBuilder(const dataLoggerDataMapBuilder&) = delete;
    dataLoggerDataMapBuilder& operator=(const dataLoggerDataMapBuilder&) = delete;

    // Starts the map of a frame; what an unposted earlier start left is
    // overwritten.
    void start();
    // A new sample at the end of the channel's list: every field at its
    // default except vName, valueList and extraValues, which keep what the
    // reused sample had (set the first two, and set extraValues with
    // setExtraValue or clear it).
    dataLoggerDataInfo& append(int32_t key) { return reuse(appendToFill(key)); }
    // The same with every field as the reused sample had it, for a caller
    // that sets each of them.
    dataLoggerDataInfo& appendToFill(int32_t key)
    {
        Channel& c = channel(key);
        return c.next != c.end ? *c.next++ : grow(c);
    }
    bool empty() const
    {
        for (size_t n = 0; n < m_count; ++n) {
            if (m_channels[n].used())
                return false;
        }
        return true;
    }
    // Hands the map to the result queue; false when no channel has a sample
    // (nothing is posted then).
    bool post();

    // Sets the sample's only extra value, reusing the entry the sample had
    // when it has the same name.
    static void setExtraValue(dataLoggerDataInfo& sample, const std::string& name, const char* text);

private:
    struct Channel {
        int32_t key;
        std::vector<dataLoggerDataInfo>* samples;
        dataLoggerDataInfo* next; // the sample append gives next
        dataLoggerDataInfo* end;  // the end of samples
        dataLoggerDataMap::iterator node;
        bool used() const { return next != samples->data(); }
    };
    // Which entry of m_channels a key has: a small table by the key's low
    // bits, checked against the entry's key.
    Channel& channel(int32_t key)
    {
        const uint8_t slot = m_slots[static_cast<uint32_t>(key) % slotCount];
        if (slot != 0 && slot <= m_count && m_channels[slot - 1].key == key)
            return m_channels[slot - 1];
        return addChannel(key);
    }
    // A channel not found by its slot: one whose slot another key holds,
    // or one the map does not have yet.
    Channel& addChannel(int32_t key);
    // Lists a channel of the map as entry m_count.
    void list(dataLoggerDataMap::iterator node)
    {
        const int32_t key = node->first;
        std::vector<dataLoggerDataInfo>& samples = node->second;
        m_channels[m_count++] = {key, &samples, samples.data(), std::to_address(samples.end()), node};
        if (m_count < 256)
            m_slots[static_cast<uint32_t>(key) % slotCount] = static_cast<uint8_t>(m_count);
    }
    static dataLoggerDataInfo& reuse(dataLoggerDataInfo& d)
    {
        d.triggered = 0;
        d.channel = -1;
        d.virtualChannel = -1;
        d.sensorID = 0;
        d.auxValue = 0.0;
        d.value = 0.0;
        d.decimal = 0;
        d.valid = false;
        d.pointIndex = 0;
        d.GDMTime = 0.0;
        return d;
    }
    static dataLoggerDataInfo& grow(Channel& c);

    static constexpr size_t slotCount = 64;

    DataProcessingCenter& m_center;
    std::unique_ptr<dataLoggerDataMap> m_map;
    std::vector<Channel> m_channels; // the first m_count: every channel of the map, in no order
    size_t m_count = 0;
    uint8_t m_slots[slotCount] = {}; // entry + 1 by key, 0 for none
};
