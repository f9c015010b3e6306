#pragma once

// Types shared by the receive framers of the serial and USB transports. The
// framers are plain functions of a kept buffer and a received chunk: they
// append the chunk, cut off every whole frame and leave only the beginning
// of an unfinished frame in the buffer, so the frames found never depend on
// how the stream was cut into chunks. They need no Qt, so the fuzz targets
// build them alone.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using FrameBytes = std::vector<uint8_t>;
using FrameList = std::vector<FrameBytes>;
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
