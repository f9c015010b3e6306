#include "dataLoggerZephyraProtocolanalysis.h"
#include "orvDebug.h"

#include "dataLoggerCommandCodes.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMultiChannelData.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"

#include <cmath>

using dataLoggerCodec::ByteView;

namespace {

using Family = dataLoggerNEWBLEProtocolanalysis;
using Bytes = std::vector<uint8_t>;

constexpr Family::Dialect dialect{"dataLoggerZephyraProtocolanalysis", dataLoggerCodec::LongFrameCrc::modbus, true, false};

void wideSamples(const DataLoggerInfo& device, ByteView frame)
{
    dataLoggerCodec::multiChannelDataParsing(device, frame, {false, true});
}

constexpr Family::FrameRow ownRows[] = {
    {0x1C, &wideSamples},
    {0x23, &wideSamples},
    {0x37, &dataLoggerZephyraProtocolanalysis::parseHighTemperatureCalibration},
};

} // namespace

dataLoggerZephyraProtocolanalysis* dataLoggerZephyraProtocolanalysis::getInstance()
{
    static dataLoggerZephyraProtocolanalysis instance;
    return &instance;
}

void dataLoggerZephyraProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    Family::parseFamilyFrame(ownRows, dataLoggerInfo, frame);
}

std::vector<uint8_t> dataLoggerZephyraProtocolanalysis::makeCmdData(int cmd, std::vector<int> channels, void* param)
{
    switch (cmd) {
    case dataLoggerCommand::newerDeviceCalibration: {
        if (!param)
            return {};
        const auto payload = makeHighTemperatureCalibrationData(*static_cast<const dataLoggerCalibrationInfoInfo*>(param));
        return payload ? dataLoggerCodec::buildLongFrame(0x36, *payload) : Bytes{};
    }
    case dataLoggerCommand::highTemperatureCalibration:
        if (channels.empty())
            return {};
        return dataLoggerCodec::buildLongFrame(0x37, Bytes{static_cast<uint8_t>(channels.front() & 0xFF)});
    default:
        return Family::buildFamilyCommand(dialect, cmd, channels, param);
    }
}

std::optional<std::vector<uint8_t>> dataLoggerZephyraProtocolanalysis::makeHighTemperatureCalibrationData(
    const dataLoggerCalibrationInfoInfo& info)
{
    const double tenths = std::trunc((info.calibrateValue - info.value) * 10);
    if (!std::isfinite(tenths) || std::fabs(tenths) >= 2147483648.0) {
        orvDebug("makeHighTemperatureCalibrationData value out of range:%f\r\n", tenths);
        return std::nullopt;
    }
    const auto v = static_cast<int32_t>(tenths);
    return Bytes{static_cast<uint8_t>(info.virtualChannel & 0xFF), static_cast<uint8_t>(v & 0xFF),
                 static_cast<uint8_t>((v >> 8) & 0xFF)};
}

void dataLoggerZephyraProtocolanalysis::parseHighTemperatureCalibration(const DataLoggerInfo& device, ByteView frame)
{
    const dataLoggerCodec::FrameReader reader(frame);
    const auto length = reader.u16(0);
    const auto channel = reader.u8(3);
    const auto raw = reader.u16(4);
    if (!length || *length < 8 || !channel || !raw)
        return;
    dataLoggerDeviceManage::getInstance()->setChannelValue(device.deviceMac, *channel, static_cast<double>(*raw / 10));
}
