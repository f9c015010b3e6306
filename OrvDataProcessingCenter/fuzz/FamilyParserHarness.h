#pragma once

// What the parser fuzz targets share: a quiet process with a running result
// queue, and the harness of the short-frame families.

#include "DataProcessingCenter.h"
#include "dataLoggerDeviceManage.h"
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

// One input for the codec of a short-frame family. The first byte picks the
// logger's model id from `models` and, with bit 7, whether the logger is
// delivering an offline experiment; the rest is one frame.
//
// Every input starts without offline experiment: the object (made by bit 7
// or by a header frame) goes after the frame with its offline sensors and
// variables, as the result queue frees a delivered one. Offline sensor
// descriptions are stored whatever their sensor id and another id on a
// channel adds a record; kept across inputs they piled up and every later
// input searched them. (Online descriptions of ids missing from the sensor
// table, which the fuzzer has not loaded, are not stored.)
template <typename Codec>
int parseOneFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    static const bool ready = [] {
        prepare();
        Codec::getInstance()->setCallbackFunction(&dropResult);
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;

    DataLoggerInfo info;
    info.deviceMac = "fuzz";
    info.deviceType = models[data[0] % models.size()];
    info.connectState = 2;
    auto* devices = dataLoggerDeviceManage::getInstance();
    if (data[0] & 0x80)
        devices->createDataLoggerOffLineExpObject(info);

    std::vector<std::uint8_t> frame(data + 1, data + size);
    // The experiment list 0xD2 posts one result per stored experiment: up to
    // 65535 copies of the logger record for four bytes, which the fuzzer
    // found and then mutated for most of its time. A count below 16 reaches
    // the same code.
    if (frame.size() >= 4 && frame[0] == 0xD2) {
        frame[2] &= 0x0F;
        frame[3] = 0;
    }
    Codec::getInstance()->dataParsing(info, std::move(frame));

    devices->removeOffLineExpObject(info.deviceMac);
    dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(info.deviceMac);
    return 0;
}

} // namespace parserFuzz
