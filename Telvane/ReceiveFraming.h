#pragma once

// Types shared by the receive framers of the serial and USB transports. The
// framers are plain functions of a kept buffer and a received chunk: they
// append the chunk, cut off every whole frame and leave only the beginning
// of an unfinished frame in the buffer, so the frames found never depend on
// how the stream was cut into chunks. They need no Qt, so the fuzz targets
// build them alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

using FrameBytes = std::vector<uint8_t>;
using FrameList = std::vector<FrameBytes>;
using ChunkBytes = std::span<const uint8_t>;

// The frames cut from one chunk, kept from chunk to chunk: the frame at a
// place takes over the room of the one before it there, so a steady stream
// of frames allocates nothing.
class FrameBatch
{
public:
    void clear() { m_count = 0; }
    void add(const uint8_t *begin, const uint8_t *end)
    {
        if (m_count == m_frames.size())
            m_frames.emplace_back(begin, end);
        else
            m_frames[m_count].assign(begin, end);
        ++m_count;
    }
    std::span<const FrameBytes> frames() const { return std::span(m_frames).first(m_count); }
    // The frames as a list of their own; the batch is left empty.
    FrameList takeList()
    {
        m_frames.resize(m_count);
        m_count = 0;
        return std::move(m_frames);
    }

private:
    FrameList m_frames;
    size_t m_count = 0;
};
// Receives the framers' debug lines; may be empty.
using FrameTrace = std::function<void(const std::string &line)>;

// The bytes that can begin a frame of one rule.
class StartByteSet
{
public:
    constexpr StartByteSet(std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t b : bytes)
            m_member[b] = true;
    }
    constexpr bool contains(uint8_t byte) const { return m_member[byte]; }

private:
    bool m_member[256] = {};
};

// The frame bytes of the dynamics cart (model 14) on its Bluetooth and serial
// links.
inline constexpr StartByteSet kCartFrameStarts{0x99, 0xFD, 0xB2, 0xBC, 0xBD, 0xE3, 0xB4, 0xF6,
                                               0xF3, 0xB5, 0xF5, 0xB8, 0x9D, 0xC8, 0x9B, 0x9C};

// What a length rule makes of the bytes from a start byte on.
struct FrameCut
{
    enum Kind { Wait, Skip, Take };
    Kind kind;
    size_t count = 0; // Skip: bytes dropped; Take: the frame's length
};

// Appends the chunk and cuts the buffer by a length rule: bytes that cannot
// begin a frame are dropped one at a time; at a start byte
// `measure(const uint8_t *frame, size_t available)` gives the cut, where
// Wait keeps the rest for the next chunk. A Skip or Take count is at least 1.
template<class Measure>
FrameList cutFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const StartByteSet &starts, Measure measure)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    size_t pos = 0;
    while (pos < rxBuffer.size()) {
        const uint8_t *frame = rxBuffer.data() + pos;
        if (!starts.contains(frame[0])) {
            ++pos;
            continue;
        }
        const FrameCut cut = measure(frame, rxBuffer.size() - pos);
        if (cut.kind == FrameCut::Wait)
            break;
        if (cut.kind == FrameCut::Take)
            frames.emplace_back(frame, frame + cut.count);
        pos += cut.count;
    }
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return frames;
}
