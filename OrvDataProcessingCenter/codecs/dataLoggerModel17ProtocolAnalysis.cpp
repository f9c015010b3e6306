#include "dataLoggerModel17ProtocolAnalysis.h"
#include "dataLoggerSampleBlocks.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerDeviceManage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

using dataLoggerCodec::ByteView;
using dataLoggerCodec::FrameReader;

namespace {

using dataLoggerCodec::SampleKind;

// Entry layouts of this family's blocks by sensor id; two-byte id frames
// carry no 113 layout, such blocks yield nothing.
constexpr dataLoggerCodec::SensorSampleKind oneByteIdKinds[] = {
    {28, SampleKind::WordPair},     {93, SampleKind::WordPair},     {95, SampleKind::WordPair},
    {96, SampleKind::GateState96},  {104, SampleKind::Int32},       {107, SampleKind::WordPair},
    {113, SampleKind::Packed113},   {120, SampleKind::Int32},       {149, SampleKind::WordPair},
    {150, SampleKind::GateEdge150}, {161, SampleKind::Adpcm},       {174, SampleKind::Signed24},
    {175, SampleKind::Signed24},    {186, SampleKind::Int32Word},   {202, SampleKind::Int32},
    {211, SampleKind::Int32},       {213, SampleKind::Unsigned24},  {214, SampleKind::Unsigned24},
    {215, SampleKind::Unsigned24},  {216, SampleKind::Unsigned24},  {217, SampleKind::Unsigned24},
    {220, SampleKind::Int32},
};
constexpr auto twoByteIdKinds = [] {
    std::array<dataLoggerCodec::SensorSampleKind, std::size(oneByteIdKinds)> kinds{};
    std::copy(std::begin(oneByteIdKinds), std::end(oneByteIdKinds), kinds.begin());
    for (auto& entry : kinds)
        if (entry.sensorId == 113)
            entry.kind = SampleKind::None;
    return kinds;
}();

constexpr dataLoggerCodec::SampleBlockRules oneByteIdRules{oneByteIdKinds, false, true};
constexpr dataLoggerCodec::SampleBlockRules twoByteIdRules{twoByteIdKinds, false, true};

DataProcessingCenter* resultQueue()
{
    return DataProcessingCenter::getInstance();
}

} // namespace

const dataLoggerModel17ProtocolAnalysis::HandlerEntry dataLoggerModel17ProtocolAnalysis::handlers[] = {
    {0x1B, &dataLoggerModel17ProtocolAnalysis::sensitivityCalibrationResult},
    {0x8A, &dataLoggerModel17ProtocolAnalysis::offlineSensorDataWide},
    {0x9B, &dataLoggerModel17ProtocolAnalysis::attachmentOperatingStatus},
    {0x9D, &dataLoggerModel17ProtocolAnalysis::attachmentType},
    {0xA0, &dataLoggerModel17ProtocolAnalysis::offlineExperimentData},
    {0xB2, &dataLoggerModel17ProtocolAnalysis::onlineSensorData},
    {0xBC, &dataLoggerModel17ProtocolAnalysis::displayModuleConnected},
    {0xD3, &dataLoggerModel17ProtocolAnalysis::offlineSensorData},
    {0xDA, &dataLoggerModel17ProtocolAnalysis::createOfflineTestResult},
    {0xDB, &dataLoggerModel17ProtocolAnalysis::titrationPowerStatus},
    {0xDD, &dataLoggerModel17ProtocolAnalysis::bleName},
    {0xDE, &dataLoggerModel17ProtocolAnalysis::offlineExperimentDeleted},
    {0xDF, &dataLoggerModel17ProtocolAnalysis::allOfflineExperimentsDeleted},
    {0xE3, &dataLoggerModel17ProtocolAnalysis::onlineSensorDataWide},
};

dataLoggerModel17ProtocolAnalysis* dataLoggerModel17ProtocolAnalysis::getInstance()
{
    static dataLoggerModel17ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel17ProtocolAnalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<unsigned char> frame)
{
    if (frame.empty())
        return;
    const auto shortFrame = dataLoggerCodec::readShortFrame(frame);
    if (!shortFrame) {
        orvDebug("dataLoggerModel17ProtocolAnalysis frame shorter than its length:%zu\r\n", frame.size());
        return;
    }
    const unsigned char command = (*shortFrame)[0];
    for (const HandlerEntry& entry : handlers) {
        if (entry.command == command) {
            (this->*entry.handler)(dataLoggerInfo, *shortFrame);
            return;
        }
    }
}

std::optional<std::vector<dataLoggerRawData>> dataLoggerModel17ProtocolAnalysis::parseSensorData(
    const std::string& deviceMac, ByteView frame, bool twoByteIds)
{
    const FrameReader reader(frame);
    const auto blockCount = reader.u8(2);
    if (!blockCount || frame.size() < 7u + *blockCount) {
        orvDebug("parseSensorData frame too short:%zu\r\n", frame.size());
        return std::nullopt;
    }
    const std::size_t blocksEnd = frame.size() - 4;
    const std::int64_t packet = *reader.u32(blocksEnd);
    const FrameReader blocks(frame.first(blocksEnd));
    const std::size_t idSize = twoByteIds ? 2 : 1;

    std::vector<dataLoggerRawData> readings;
    std::size_t position = 3u + *blockCount;
    for (std::size_t k = 0; k < *blockCount; ++k) {
        const std::optional<int> sensorId =
            twoByteIds ? std::optional<int>(blocks.u16(position)) : std::optional<int>(blocks.u8(position));
        const auto length = blocks.u8(position + idSize);
        const auto data = length ? blocks.bytes(position + idSize + 1, *length) : std::nullopt;
        if (!sensorId || !data) {
            orvDebug("parseSensorData block %zu runs past the frame\r\n", k);
            return std::nullopt;
        }
        dataLoggerCodec::decodeSampleBlock(twoByteIds ? twoByteIdRules : oneByteIdRules, *sensorId, frame[3 + k], *data,
                                           packet, deviceMac, readings);
        position += idSize + 1 + *length;
    }
    return readings;
}

void dataLoggerModel17ProtocolAnalysis::onlineSensorData(const DataLoggerInfo& info, ByteView frame)
{
    if (auto readings = parseSensorData(info.deviceMac, frame, false))
        dataLoggerDatacalculate(std::move(*readings));
}

void dataLoggerModel17ProtocolAnalysis::onlineSensorDataWide(const DataLoggerInfo& info, ByteView frame)
{
    if (auto readings = parseSensorData(info.deviceMac, frame, true))
        dataLoggerDatacalculate(std::move(*readings));
}

void dataLoggerModel17ProtocolAnalysis::offlineSensorData(const DataLoggerInfo& info, ByteView frame)
{
    if (!dataLoggerCodec::offlineReadOutAsked(info.deviceMac, "offline frame 0xD3"))
        return;
    if (auto readings = parseSensorData(info.deviceMac, frame, false))
        dataLoggerDatacalculate_OffLine(std::move(*readings));
}

void dataLoggerModel17ProtocolAnalysis::offlineSensorDataWide(const DataLoggerInfo& info, ByteView frame)
{
    if (!dataLoggerCodec::offlineReadOutAsked(info.deviceMac, "offline frame 0x8A"))
        return;
    if (auto readings = parseSensorData(info.deviceMac, frame, true))
        dataLoggerDatacalculate_OffLine(std::move(*readings));
}

void dataLoggerModel17ProtocolAnalysis::sensitivityCalibrationResult(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() != 3)
        return;
    resultQueue()->postDataLoggerStatus(info, frame[2] != 0 ? CALLBACKTYPE_sensitivityCalibrationResultTrue
                                                            : CALLBACKTYPE_sensitivityCalibrationResultFalse);
}

void dataLoggerModel17ProtocolAnalysis::attachmentOperatingStatus(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() <= 5)
        return;
    attachmentParameter status;
    if (!info.attachmentParameterList.empty())
        status = info.attachmentParameterList.front();
    status.deviceMac = info.deviceMac;
    status.attachmentName = info.deviceName;
    status.OperatingStatus = frame[3] != 0 ? 1 : 0;
    resultQueue()->postAttachmentOperatingStatus(status);
}

std::optional<attachmentParameter> dataLoggerModel17ProtocolAnalysis::attachmentTypeParsing(const std::string& deviceMac,
                                                                                             ByteView frame)
{
    const FrameReader reader(frame);
    const auto nameLength = reader.u8(2);
    if (!nameLength || frame.size() - 3 < *nameLength) {
        orvDebug("attachmentTypeParsing attachmentNameLen Error!!!\r\n");
        return std::nullopt;
    }
    const std::size_t n = *nameLength;
    attachmentParameter attachment;
    attachment.deviceMac = deviceMac;
    attachment.attachmentName.assign(frame.begin() + 3, frame.begin() + 3 + static_cast<std::ptrdiff_t>(n));
    orvDebug("attachmentTypeParsing:%s\r\n", attachment.attachmentName.c_str());

    const auto hex = [](ByteView bytes) {
        std::string text;
        char pair[3];
        for (const std::uint8_t byte : bytes) {
            std::snprintf(pair, sizeof pair, "%02X", byte);
            text += pair;
        }
        return text;
    };
    const auto type = reader.u8(n + 3);
    const auto version = reader.bytes(n + 4, 4);
    const auto identity = reader.bytes(n + 8, 4);
    const auto count = reader.u8(n + 12);
    // c channel bytes, then c entries of (LE16 value, flag byte).
    const bool fits = type && version && identity && count && reader.has(n + 13, *count + 3u * *count);
    if (!fits) {
        orvDebug("attachmentTypeParsing frame too short:%zu\r\n", frame.size());
        return std::nullopt;
    }
    attachment.attachmentType = *type;
    attachment.versionCode = hex(*version);
    attachment.identityCode = hex(*identity);
    const std::size_t c = *count;
    attachment.channelList.resize(c);
    for (std::size_t j = 0; j < c; ++j) {
        attachmentChannel& entry = attachment.channelList[j];
        entry.channel = frame[n + 13 + j];
        entry.value = *reader.u16(n + 13 + c + 3 * j);
        entry.flag = frame[n + 15 + c + 3 * j];
    }
    return attachment;
}

void dataLoggerModel17ProtocolAnalysis::attachmentType(const DataLoggerInfo& info, ByteView frame)
{
    if (const auto attachment = attachmentTypeParsing(info.deviceMac, frame))
        resultQueue()->postAttachmentOperatingStatus(*attachment);
}

void dataLoggerModel17ProtocolAnalysis::offlineExperimentData(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() <= 3 || frame[2] != 0xC3
        || !dataLoggerCodec::offlineReadOutAsked(info.deviceMac, "offline frame 0xA0"))
        return;
    if (frame[3] == 1 && frame.size() == 8) {
        dataLoggerCodec::storeOfflineSampleCount(info.deviceMac, *FrameReader(frame).u32(4));
    } else if (frame[3] == 0 && frame.size() == 4) {
        resultQueue()->postDataOffLine(info);
    }
}

void dataLoggerModel17ProtocolAnalysis::displayModuleConnected(const DataLoggerInfo& info, ByteView)
{
    if (!callback)
        return;
    DataLoggerInfo copy = info;
    callback(CALLBACKTYPE_updateDataLoggerlumoraDisplayConnect, &copy);
}

void dataLoggerModel17ProtocolAnalysis::createOfflineTestResult(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() != 3)
        return;
    resultQueue()->postDataLoggerStatus(info, frame[2] == 1 ? CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess
                                                            : CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail);
}

void dataLoggerModel17ProtocolAnalysis::titrationPowerStatus(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() <= 3)
        return;
    titrationChannelPowerSwitchStatus status;
    status.deviceMac = info.deviceMac;
    status.channel = frame[3];
    status.state = frame[2];
    resultQueue()->postTitrationChannelPowerSwitchStatus(status);
}

void dataLoggerModel17ProtocolAnalysis::bleName(const DataLoggerInfo& info, ByteView frame)
{
    dataLoggerCodec::postBleName(info.deviceMac, frame.subspan(2));
}

void dataLoggerModel17ProtocolAnalysis::offlineExperimentDeleted(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() != 3)
        return;
    readOfflineDataInfo deleted;
    deleted.expNumber = frame[2];
    deleted.deviceMac = info.deviceMac;
    resultQueue()->postDeleteOffLineExpSuccess(deleted);
}

void dataLoggerModel17ProtocolAnalysis::allOfflineExperimentsDeleted(const DataLoggerInfo& info, ByteView frame)
{
    if (frame.size() != 2)
        return;
    resultQueue()->postDataLoggerStatus(info, CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess);
}
