// Offline read-out of models 60 and 66: 0x81 opens it, 0x80 frames carry
// the stored record in pieces, 0x82 ends it. The record: a 256-byte header,
// then the samples, 32-bit each, V per sensor block.
//
// Header: byte 0 the layout (1: one sensor group, else two groups and a
// built-in channel); three groups, each a count (at 2, 67, 140), 16 channel
// bytes, 16 sensor ids (LE16) and 16 decimal bytes; the built-in channel at
// 213 (255: none) and its sensor id (LE16) at 214; the sampling interval as
// a typed value at 225; V (LE32) at 233. The built-in channel's block comes
// first in both layouts; layout 1 then holds group 1, the other layout
// groups 2 and 3.

#include "dataLoggervortaplexProProtocolanalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"

#include <algorithm>

using dataLoggerCodec::ByteView;
using dataLoggerCodec::FrameReader;

namespace {

constexpr std::size_t headerSize = 256;
constexpr std::size_t slotsPerGroup = 16;

struct GroupPlace {
    std::size_t count, channels, sensorIds, decimals;
};
constexpr GroupPlace group1{2, 3, 19, 51};
constexpr GroupPlace group2{67, 68, 84, 116};
constexpr GroupPlace group3{140, 141, 157, 189};
constexpr std::size_t builtInChannelAt = 213;
constexpr std::size_t builtInSensorAt = 214;
constexpr std::size_t intervalAt = 225;
constexpr std::size_t sampleCountAt = 233;
constexpr uint8_t noBuiltInChannel = 255;

RealSensorInfo offLineSensor(const DataLoggerInfo& device, int channel, uint32_t sensorId)
{
    RealSensorInfo sensor;
    sensor.sensorType = 0;
    sensor.deviceMac = device.deviceMac;
    sensor.deviceID = static_cast<uint32_t>(device.deviceType);
    sensor.channel = channel;
    sensor.sensorID = sensorId;
    return sensor;
}

// The sensors of one group; counts above the 16 slots are cut to them.
void appendGroup(const DataLoggerInfo& device, const FrameReader& header, const GroupPlace& place,
                 std::vector<RealSensorInfo>& sensors)
{
    const std::size_t count = std::min<std::size_t>(*header.u8(place.count), slotsPerGroup);
    for (std::size_t i = 0; i < count; ++i) {
        RealSensorInfo sensor = offLineSensor(device, *header.u8(place.channels + i), *header.u16(place.sensorIds + 2 * i));
        sensorParam entry;
        entry.decimal = *header.u8(place.decimals + i);
        sensor.sensorParamList.push_back(entry);
        sensors.push_back(std::move(sensor));
    }
}

} // namespace

std::optional<dataLoggervortaplexProProtocolanalysis::OffLineRecord>
dataLoggervortaplexProProtocolanalysis::decodeOffLineRecord(const DataLoggerInfo& device,
                                                            const std::vector<uint8_t>& record)
{
    OffLineRecord decoded;
    if (record.size() <= headerSize)
        return decoded;
    const FrameReader header(ByteView(record).first(headerSize));
    decoded.interval = dataLoggerCodec::bytesToValue(record[intervalAt], record[intervalAt + 1], record[intervalAt + 2],
                                                     record[intervalAt + 3]);
    decoded.sampleCount = *header.u32(sampleCountAt);

    // Registered in this order; their blocks follow the built-in channel's.
    std::vector<RealSensorInfo> grouped;
    std::optional<RealSensorInfo> builtIn;
    if (record[0] == 1) {
        appendGroup(device, header, group1, grouped);
    } else {
        appendGroup(device, header, group2, grouped);
        appendGroup(device, header, group3, grouped);
        if (record[builtInChannelAt] != noBuiltInChannel)
            builtIn = offLineSensor(device, record[builtInChannelAt], *header.u16(builtInSensorAt));
    }

    const uint64_t v = decoded.sampleCount;
    const uint64_t blocks = 1 + grouped.size();
    if (record.size() - headerSize < 4 * v * blocks) {
        orvDebug("parseOffLineData record of %zu bytes shorter than %llu blocks of %llu samples\r\n", record.size(),
                 static_cast<unsigned long long>(blocks), static_cast<unsigned long long>(v));
        return std::nullopt;
    }

    const FrameReader samples(ByteView(record).subspan(headerSize));
    const auto appendBlock = [&](const RealSensorInfo& sensor, uint64_t block) {
        for (uint64_t m = 0; m < v; ++m) {
            dataLoggerRawData& raw = decoded.readings.emplace_back();
            raw.sensorID = static_cast<int32_t>(sensor.sensorID);
            raw.channel = sensor.channel;
            raw.adValueList = {*samples.s32(static_cast<std::size_t>(4 * (v * block + m)))};
            raw.index = static_cast<int64_t>(m);
            raw.deviceMac = device.deviceMac;
        }
    };
    decoded.readings.reserve(static_cast<std::size_t>(v * (grouped.size() + (builtIn ? 1 : 0))));
    if (builtIn)
        appendBlock(*builtIn, 0);
    for (std::size_t i = 0; i < grouped.size(); ++i)
        appendBlock(grouped[i], 1 + i);

    decoded.sensors = std::move(grouped);
    if (builtIn)
        decoded.sensors.push_back(std::move(*builtIn));
    return decoded;
}

void dataLoggervortaplexProProtocolanalysis::parseOffLineStart(const DataLoggerInfo& device, ByteView)
{
    if (!dataLoggerCodec::offlineReadOutAsked(device.deviceMac, "offline frame 0x81"))
        return;
    // A read-out opens afresh: what an unfinished one left is not its record.
    const std::lock_guard lock(m_offLineMutex);
    offLineDataBuffers.erase(device.deviceMac);
}

void dataLoggervortaplexProProtocolanalysis::appendOffLineData(const DataLoggerInfo& device, ByteView frame)
{
    if (!dataLoggerCodec::offlineReadOutAsked(device.deviceMac, "offline frame 0x80"))
        return;
    const ByteView payload = frame.subspan(3);
    const std::lock_guard lock(m_offLineMutex);
    auto& buffer = offLineDataBuffers.try_emplace(device.deviceMac, std::vector<uint8_t>{}).first->second;
    if (!buffer)
        return;
    if (payload.size() > offLineRecordLimit - buffer->size()) {
        orvDebug("appendOffLineData record of %s longer than %zu bytes: refused\r\n", device.deviceMac.c_str(),
                 offLineRecordLimit);
        buffer.reset();
        return;
    }
    buffer->insert(buffer->end(), payload.begin(), payload.end());
}

void dataLoggervortaplexProProtocolanalysis::parseOffLineData(const DataLoggerInfo& device, ByteView)
{
    std::optional<std::vector<uint8_t>> record;
    {
        const std::lock_guard lock(m_offLineMutex);
        auto node = offLineDataBuffers.extract(device.deviceMac);
        if (node.empty())
            return;
        record = std::move(node.mapped());
    }
    if (!dataLoggerCodec::offlineReadOutAsked(device.deviceMac, "offline frame 0x82"))
        return;
    // Still there: only this thread takes or removes the logger's object.
    dataLoggerDeviceManage* devices = dataLoggerDeviceManage::getInstance();
    offlineExpData* object = devices->getOffLineExpObject(device.deviceMac, nullptr);
    const auto decoded = record ? decodeOffLineRecord(device, *record) : std::nullopt;
    if (!decoded) {
        // Nothing of a record that cannot be read reaches the host, and the
        // logger is no longer in a read-out.
        orvDebug("parseOffLineData record of %s dropped\r\n", device.deviceMac.c_str());
        devices->removeOffLineExpObject(device.deviceMac);
        dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(device.deviceMac);
        return;
    }
    if (record->size() > headerSize) {
        object->interval = decoded->interval;
        object->reserveValue = decoded->sampleCount;
        for (const RealSensorInfo& sensor : decoded->sensors)
            dataLoggerSensorInfoManage::getInstance()->refreshSensorInfo(sensor);
        dataLoggerDatacalculate_OffLine(decoded->readings);
    }
    DataProcessingCenter::getInstance()->postDataOffLine(device);
}

std::size_t dataLoggervortaplexProProtocolanalysis::offLineDataSize(const std::string& deviceMac) const
{
    const std::lock_guard lock(m_offLineMutex);
    const auto found = offLineDataBuffers.find(deviceMac);
    return found == offLineDataBuffers.end() || !found->second ? 0 : found->second->size();
}

void dataLoggervortaplexProProtocolanalysis::dropOffLineData(const std::string& deviceMac)
{
    const std::lock_guard lock(m_offLineMutex);
    offLineDataBuffers.erase(deviceMac);
}
