#pragma once

// What the parser fuzz targets share: a quiet process with a running result
// queue, and the harness of the short-frame and long-frame families.

#include "DataProcessingCenter.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerSensorInfoManage.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace parserFuzz {

inline void dropResult(CALLBACKTYPE, void*) {}

// The parsers' debug lines stay off (the default). Posted results are
// delivered to a host that drops them, and freed, instead of piling up.
inline void prepare()
{
    DataProcessingCenter::getInstance()->setCallbackFunction(&dropResult);
    DataProcessingCenter::getInstance()->startWork();
}

// Once per process: prepare(), and the codec's own host callback (when it
// takes one) set to the dropping host.
template <typename Codec>
void prepareCodec()
{
    static const bool ready = [] {
        prepare();
        if constexpr (requires(Codec* codec) { codec->setCallbackFunction(&dropResult); })
            Codec::getInstance()->setCallbackFunction(&dropResult);
        return true;
    }();
    (void)ready;
}

// One frame parsed for a logger whose model id `selector` picks from
// `models` and which, with bit 7 of `selector`, is delivering an offline
// experiment.
//
// Every input starts without offline experiment: the object (made by bit 7
// or by a header frame) goes after the frame with its offline sensors and
// variables, as the result queue frees a delivered one. Offline sensor
// descriptions are stored whatever their sensor id and another id on a
// channel adds a record; kept across inputs they piled up and every later
// input searched them. (Online descriptions of ids missing from the sensor
// table, which the fuzzer has not loaded, are not stored.)
template <typename Codec>
void parseAs(std::uint8_t selector, std::vector<std::uint8_t> frame, std::span<const std::int64_t> models)
{
    DataLoggerInfo info;
    info.deviceMac = "fuzz";
    info.deviceType = models[selector % models.size()];
    info.connectState = 2;
    auto* devices = dataLoggerDeviceManage::getInstance();
    if (selector & 0x80)
        devices->createDataLoggerOffLineExpObject(info);

    Codec::getInstance()->dataParsing(info, std::move(frame));

    devices->removeOffLineExpObject(info.deviceMac);
    dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(info.deviceMac);
}

// One input for the codec of a short-frame family: the first byte is the
// selector of parseAs, the rest one frame.
template <typename Codec>
int parseOneFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    prepareCodec<Codec>();
    if (size == 0)
        return 0;
    std::vector<std::uint8_t> frame(data + 1, data + size);
    // The experiment list 0xD2 posts one result per stored experiment: up to
    // 65535 copies of the logger record for four bytes, which the fuzzer
    // found and then mutated for most of its time. A count below 16 reaches
    // the same code.
    if (frame.size() >= 4 && frame[0] == 0xD2) {
        frame[2] &= 0x0F;
        frame[3] = 0;
    }
    parseAs<Codec>(data[0], std::move(frame), models);
    return 0;
}

// One input for the codec of a short-frame family that checks the sum byte:
// as parseOneFrame, and once more with the sum at index L set right, so that
// the handlers behind the sum check are reached.
template <typename Codec>
int parseOneSummedFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    parseOneFrame<Codec>(data, size, models);
    if (size < 3)
        return 0;
    std::vector<std::uint8_t> frame(data + 1, data + size);
    const std::size_t length = frame[1];
    if (length < 2 || length >= frame.size())
        return 0;
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += frame[i];
    frame[length] = static_cast<std::uint8_t>(sum);
    parseAs<Codec>(data[0], std::move(frame), models);
    return 0;
}

// One input for the codec of a long-frame family: the first byte is the
// selector of parseAs; the rest is parsed as it stands, and also as the
// command (its first byte) and payload of a well-formed long frame, so that
// every handler is reached.
template <typename Codec>
int parseOneLongFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    prepareCodec<Codec>();
    if (size < 2)
        return 0;
    parseAs<Codec>(data[0], std::vector<std::uint8_t>(data + 1, data + size), models);
    parseAs<Codec>(data[0], dataLoggerCodec::buildLongFrame(data[1], {data + 2, size - 2}), models);
    return 0;
}

} // namespace parserFuzz
