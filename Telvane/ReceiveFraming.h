#pragma once

// Types shared by the receive framers of the serial and USB transports. The
// framers are plain functions of a kept buffer and a received chunk: they
// append the chunk, cut off every whole frame and leave only the beginning
// of an unfinished frame in the buffer, so the frames found never depend on
// how the stream was cut into chunks. They need no Qt, so the fuzz targets
// build them alone.

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Skip: bytes dropped; Take: the frame's length; Wait: the length the
    // frame asks for once its length field is in (0 before)
    size_t count = 0;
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

// The frames that pass a rule's check and start after a waiting start, met
// in one pass over a buffer that does not change meanwhile. The starts the
// pass visits only move on, so the frames are kept in start order with their
// ends rising: the first one left after a start ends earliest. Every frame of
// the rule begins with `startByte`; the search skips to the next one.
template<class Measure>
class CheckedFramesAhead
{
public:
    CheckedFramesAhead(const FrameBytes &buffer, uint8_t startByte, const Measure &measure)
        : m_buffer(buffer), m_startByte(startByte), m_measure(measure)
    {
    }

    // Whether a frame that passes the check starts after `start` and ends
    // before `end`.
    bool endBefore(size_t start, size_t end)
    {
        static const FrameTrace quiet;
        const uint8_t *data = m_buffer.data();
        const size_t limit = end < m_buffer.size() ? end : m_buffer.size();
        for (m_scanned = m_scanned > start ? m_scanned : start + 1; m_scanned < limit; ++m_scanned) {
            const void *next = std::memchr(data + m_scanned, m_startByte, limit - m_scanned);
            if (next == nullptr) {
                m_scanned = limit;
                break;
            }
            m_scanned = static_cast<size_t>(static_cast<const uint8_t *>(next) - data);
            const FrameCut cut = m_measure(data + m_scanned, m_buffer.size() - m_scanned, quiet);
            if (cut.kind != FrameCut::Take)
                continue;
            const Ahead frame{m_scanned, m_scanned + cut.count};
            while (m_frames.size() > m_first && m_frames.back().end >= frame.end)
                m_frames.pop_back();
            m_frames.push_back(frame);
        }
        while (m_first < m_frames.size() && m_frames[m_first].start <= start)
            ++m_first;
        return m_first < m_frames.size() && m_frames[m_first].end < end;
    }

private:
    struct Ahead {
        size_t start;
        size_t end;
    };
    const FrameBytes &m_buffer;
    const uint8_t m_startByte;
    const Measure &m_measure;
    std::vector<Ahead> m_frames;
    size_t m_first = 0;   // m_frames before it start at or before the start asked about
    size_t m_scanned = 0; // every frame that passes and starts before it is in m_frames
};

// Appends the chunk and cuts the buffer by a length rule with a strong check
// (a CRC or XOR over the whole frame) whose frames begin with `startByte`.
// `measure(frame, available, trace)` gives the cut at every place: Skip 1
// where no frame begins or the frame fails its check, Wait where the bytes
// that decide have not all come.
//
// A length field within the family's largest frame can still be noise, and a
// start waiting for the bytes it asks for would hold back every frame behind
// it. So a start gives way, dropping its first byte, when a frame that passes
// the check starts after it and ends before it: that frame is whole before
// the start is in every cutting of the stream, while a start that is whole
// with no such frame inside it is kept (or dropped by its own check). The
// bytes that decide are the same however the stream comes in reads, so the
// frames are too. Only the starts of the pass trace what they check.
template<class Measure>
FrameList cutCheckedFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, uint8_t startByte, const FrameTrace &trace,
                           const Measure &measure)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    CheckedFramesAhead<Measure> ahead(rxBuffer, startByte, measure);
    size_t pos = 0;
    while (pos < rxBuffer.size()) {
        const uint8_t *frame = rxBuffer.data() + pos;
        const FrameCut cut = measure(frame, rxBuffer.size() - pos, trace);
        if (cut.kind == FrameCut::Skip) {
            pos += cut.count;
            continue;
        }
        if (cut.count == 0)
            break;
        if (ahead.endBefore(pos, pos + cut.count)) {
            ++pos;
            continue;
        }
        if (cut.kind == FrameCut::Wait)
            break;
        frames.emplace_back(frame, frame + cut.count);
        pos += cut.count;
    }
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return frames;
}
