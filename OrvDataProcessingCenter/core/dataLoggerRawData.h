#pragma once

#include <cstdint>
#include <cstring>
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
// Always inlined: where it is called the number of values is known, and the
// values are stored one by one.
[[gnu::always_inline]] inline void setRawValues(std::vector<int32_t>& list, std::initializer_list<int32_t> values)
{
    if (list.size() != values.size())
        list.resize(values.size());
    int32_t* out = list.data();
    for (int32_t v : values)
        *out++ = v;
}

// The same for a copy of a list, in place when it has the size: two to four
// values as two pairs that may overlap, others one by one.
inline void setRawValues(std::vector<int32_t>& list, const std::vector<int32_t>& values)
{
    const size_t n = values.size();
    if (list.size() != n) {
        list = values;
        return;
    }
    const int32_t* from = values.data();
    int32_t* to = list.data();
    if (n >= 2 && n <= 4) {
        uint64_t head;
        uint64_t tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - 2, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - 2, &tail, sizeof tail);
        return;
    }
    for (size_t i = 0; i < n; ++i)
        to[i] = from[i];
}

// Whether two texts are equal. The short ones the readings carry (device
// ids, variable names) are compared in place, in two words that may
// overlap, instead of a call per reading.
inline bool sameText(const std::string& a, const std::string& b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    const char* p = a.data();
    const char* q = b.data();
    auto same = [p, q](size_t at, auto word) {
        decltype(word) x;
        decltype(word) y;
        std::memcpy(&x, p + at, sizeof x);
        std::memcpy(&y, q + at, sizeof y);
        return x == y;
    };
    if (n < 2)
        return n == 0 || p[0] == q[0];
    if (n < 4)
        return same(0, uint16_t{}) && same(n - 2, uint16_t{});
    if (n < 8)
        return same(0, uint32_t{}) && same(n - 4, uint32_t{});
    if (n <= 16)
        return same(0, uint64_t{}) && same(n - 8, uint64_t{});
    return std::memcmp(p, q, n) == 0;
}

// Copies a text in place, unless it is there already (the usual case for
// the records a list keeps from frame to frame).
inline void setText(std::string& text, const std::string& value)
{
    if (!sameText(text, value))
        text = value;
}

// The readings of one frame in a list that a codec keeps from frame to
// frame: records and their buffers are reused, so that cutting a frame like
// the one before allocates nothing. The readings of a frame are all of one
// logger, whose id the list gives each of them.
class dataLoggerRawDataList
{
public:
    // Starts the readings of the next frame, of the logger `deviceMac`.
    void start(const std::string& deviceMac)
    {
        m_used = 0;
        if (!sameText(m_deviceMac, deviceMac)) {
            m_deviceMac = deviceMac;
            m_haveDevice.assign(m_list.size(), 0);
        }
    }
    // A new reading at the end, with the logger's id and every other field
    // at its default except adValueList, which keeps what the record had at
    // its last use (set it with setRawValues).
    dataLoggerRawData& add()
    {
        if (m_used == m_list.size())
            return grow();
        const size_t at = m_used++;
        dataLoggerRawData& r = m_list[at];
        r.bUpside = false;
        r.sensorID = 0;
        r.channel = 0;
        r.blockNumber = 0;
        r.index = 0;
        r.reserved = -1;
        if (!r.text.empty())
            r.text.clear();
        if (!m_haveDevice[at]) {
            r.deviceMac = m_deviceMac;
            m_haveDevice[at] = 1;
        }
        return r;
    }
    // The logger the readings are of.
    const std::string& logger() const { return m_deviceMac; }
    // Takes back the last reading added.
    void dropLast() { --m_used; }
    bool empty() const { return m_used == 0; }
    // The readings added since start(). The caller may take them away; it
    // must not change their logger's id.
    std::vector<dataLoggerRawData>& readings()
    {
        if (m_list.size() != m_used) {
            m_list.resize(m_used);
            m_haveDevice.resize(m_used);
        }
        return m_list;
    }

private:
    // Out of the way of add(), which stays small enough to be inlined.
    [[gnu::noinline]] dataLoggerRawData& grow()
    {
        ++m_used;
        m_haveDevice.resize(m_list.size()); // fewer when the records were taken away
        m_haveDevice.push_back(1);
        dataLoggerRawData& r = m_list.emplace_back();
        r.deviceMac = m_deviceMac;
        return r;
    }

    std::vector<dataLoggerRawData> m_list;
    // Whether the record at the same place has m_deviceMac as its id.
    std::vector<uint8_t> m_haveDevice;
    std::string m_deviceMac;
    size_t m_used = 0;
};
