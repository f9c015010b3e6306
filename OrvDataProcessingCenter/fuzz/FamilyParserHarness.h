#pragma once

// What the parser fuzz targets share: a quiet process whose results go to a
// host that drops them, and one logger per input whose traces in the
// process-wide registries go when the input ends.
//
// A target takes its input apart with Input and hands Input::frame to its
// codec:
//
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
//   {
//       static constexpr std::int64_t models[] = {62};
//       const parserFuzz::Input input(data, size, models);
//       if (!input.empty())
//           MyCodec::getInstance()->dataParsing(input.logger, input.frame);
//       return 0;
//   }
//
// (parseOneFrame does just that for a short-frame family, parseOneSummedFrame
// for one that checks its sum byte, parseOneLongFrame for a long-frame
// family.) Every input starts from the same state and
// frees what it allocates, so libFuzzer's leak check stays on and the speed
// does not drift: results are delivered and freed before the input returns,
// and the logger's offline experiment object, offline and online sensors,
// calibration texts, upgrade answers and unfinished read-out record are
// cleared.

#include "Checksums.h"
#include "DataProcessingCenter.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace parserFuzz {

inline constexpr const char* deviceMac = "fuzz";

inline void dropResult(CALLBACKTYPE, void*) {}

// Once per process. The parsers' debug lines stay off (the default); the
// result thread is not started: each input delivers its own results.
inline void prepare()
{
    static const bool ready = [] {
        DataProcessingCenter::getInstance()->setCallbackFunction(&dropResult);
        return true;
    }();
    (void)ready;
}

// Delivers what the input posted and clears what it left for the logger.
inline void endInput()
{
    DataProcessingCenter::getInstance()->deliverQueued();
    dataLoggerDeviceManage::getInstance()->removeOffLineExpObject(deviceMac);
    dataLoggerSensorInfoManage* sensors = dataLoggerSensorInfoManage::getInstance();
    sensors->removeOffLineSensorInfo(deviceMac);
    sensors->removeDeviceSensorInfo(deviceMac, false);
    dataLoggerModel67ProtocolAnalysis::getInstance()->clearUpgradeStatus(deviceMac);
    dataLoggervortaplexProProtocolanalysis::getInstance()->dropOffLineData(deviceMac);
    DataProcessingCenter::getInstance()->deliverQueued();
}

// What the host's request for an offline read-out does before its command
// goes out: the logger gets its offline experiment object, without which the
// codecs drop read-out frames.
inline void askOffLineReadOut(const DataLoggerInfo& logger)
{
    completeOffLineExpInfo readOut;
    readOut.dataLoggerInfo = logger;
    dataLoggerDeviceManage::getInstance()->createDataLoggerOffLineExpObjectA(readOut);
}

// One input: the first byte picks the logger's model id from `models` and,
// with bit 7, whether the host has asked the logger for an offline read-out
// (the logger then holds an offline experiment object); the rest is the frame.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
    {
        prepare();
        if (size == 0)
            return;
        logger.deviceMac = deviceMac;
        logger.deviceType = models[data[0] % models.size()];
        logger.connectState = 2;
        if (data[0] & 0x80)
            askOffLineReadOut(logger);
        frame.assign(data + 1, data + size);
    }
    ~Input() { endInput(); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool empty() const { return frame.empty(); }

    DataLoggerInfo logger;
    std::vector<std::uint8_t> frame;
};

// Once per process: the codec's own host callback (when it takes one) set to
// the dropping host.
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

// The whole input as one frame of a short-frame family's codec.
template <typename Codec>
int parseOneFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    prepareCodec<Codec>();
    Input input(data, size, models);
    if (input.empty())
        return 0;
    // The experiment list 0xD2 posts one result per stored experiment: up to
    // 65535 copies of the logger record for four bytes, which the fuzzer
    // found and then mutated for most of its time. A count below 16 reaches
    // the same code.
    if (input.frame.size() >= 4 && input.frame[0] == 0xD2) {
        input.frame[2] &= 0x0F;
        input.frame[3] = 0;
    }
    Codec::getInstance()->dataParsing(input.logger, input.frame);
    return 0;
}

// One input for the codec of a short-frame family that checks the sum byte:
// as parseOneFrame, and once more with the sum at index L set right, so that
// the handlers behind the sum check are reached.
template <typename Codec>
int parseOneSummedFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    parseOneFrame<Codec>(data, size, models);
    Input input(data, size, models);
    if (input.frame.size() < 2)
        return 0;
    const std::size_t length = input.frame[1];
    if (length < 2 || length >= input.frame.size())
        return 0;
    input.frame[length] = orv::sum8(input.frame.data(), length);
    Codec::getInstance()->dataParsing(input.logger, input.frame);
    return 0;
}

// One input for the codec of a long-frame family: the frame of Input is
// parsed as it stands, and also as the command (its first byte) and payload
// of a well-formed long frame, so that every handler is reached.
template <typename Codec>
int parseOneLongFrame(const std::uint8_t* data, std::size_t size, std::span<const std::int64_t> models)
{
    prepareCodec<Codec>();
    const Input input(data, size, models);
    if (input.frame.size() < 1)
        return 0;
    Codec::getInstance()->dataParsing(input.logger, input.frame);
    Codec::getInstance()->dataParsing(
        input.logger, dataLoggerCodec::buildLongFrame(input.frame[0], {input.frame.data() + 1, input.frame.size() - 1}));
    return 0;
}

} // namespace parserFuzz
