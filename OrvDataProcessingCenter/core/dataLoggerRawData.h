#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// One channel's raw reading as a codec cuts it out of a sensor-data frame.
struct dataLoggerRawData
{
    bool bUpside = false;           // edge or state flag (photogate state)
    int32_t sensorID = 0;           // sensor type id as the frame gives it
    int32_t channel = 0;            // physical channel on the logger (1-based)
    std::vector<int32_t> adValueList; // raw AD values in frame order
    int64_t blockNumber = 0;        // offline data block; 0 for online readings
    int64_t index = 0;              // sample number (time base of the sample)
    int32_t reserved = -1;          // not read by the calculation
    std::string text;               // not read by the calculation
    std::string deviceMac;          // device id text of the logger
};

// One channel of a single-point collection answer.
struct dataLoggerSingleRawData
{
    int32_t sensorID = 0;
    int32_t channel = 0;
    std::vector<int32_t> adValueList;
    std::string deviceMac;
};

// Sets a list of raw values without the copy calls of an assignment: a few
// values per reading, once per reading, mostly as many as the list had.
inline void setRawValues(std::vector<int32_t>& list, std::initializer_list<int32_t> values)
{
    if (list.size() != values.size())
        list.resize(values.size());
    int32_t* out = list.data();
    for (int32_t v : values)
        *out++ = v;
}

// The same for a copy of a list, element by element when it has the size.
inline void setRawValues(std::vector<int32_t>& list, const std::vector<int32_t>& values)
{
    if (list.size() != values.size()) {
        list = values;
        return;
    }
    for (size_t i = 0; i < values.size(); ++i)
        list[i] = values[i];
}

// Copies a text in place, unless it is there already (the usual case for
// the records a list keeps from frame to frame).
inline void setText(std::string& text, const std::string& value)
{
    if (text != value)
        text = value;
}

// The readings of one frame in a list that a codec keeps from frame to
// frame: records and their buffers are reused, so that cutting a frame like
// the one before allocates nothing.
class dataLoggerRawDataList
{
public:
    // Starts the readings of the next frame.
    void clear() { m_used = 0; }
    // A new reading at the end, every field at its default except
    // adValueList and deviceMac, which keep what the record had at its last
    // use (set them with setRawValues and setText).
    dataLoggerRawData& add()
    {
        if (m_used == m_list.size())
            return grow();
        dataLoggerRawData& r = m_list[m_used++];
        r.bUpside = false;
        r.sensorID = 0;
        r.channel = 0;
        r.blockNumber = 0;
        r.index = 0;
        r.reserved = -1;
        if (!r.text.empty())
            r.text.clear();
        return r;
    }
    // Takes back the last reading added.
    void dropLast() { --m_used; }
    bool empty() const { return m_used == 0; }
    // The readings added since clear().
    std::vector<dataLoggerRawData>& readings()
    {
        m_list.resize(m_used);
        return m_list;
    }

private:
    dataLoggerRawData& grow()
    {
        ++m_used;
        return m_list.emplace_back();
    }

    std::vector<dataLoggerRawData> m_list;
    size_t m_used = 0;
};
