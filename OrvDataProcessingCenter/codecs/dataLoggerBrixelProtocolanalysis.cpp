#include "dataLoggerBrixelProtocolanalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

#include <cstring>
#include <string>

using dataLoggerCodec::ByteView;
using dataLoggerCodec::FrameReader;

namespace {

constexpr uint8_t deviceInformation = 0x35;
constexpr uint8_t hardwareTest = 0x50;
constexpr uint8_t displayLanguage = 0x49;

// Device information 0x35 (offsets as the handlers count them): a name
// field of ten bytes starting "TARVO", or a length byte and the name; after
// it, at o, the free storage (LE32), four unused bytes, the battery level,
// the versions of processors 0 and 1 (four bytes each) and the 12-byte
// processor id.
void parseDeviceInformation(const DataLoggerInfo& device, ByteView frame)
{
    const FrameReader reader(frame);
    if (reader.u16(0).value_or(0) < 40) {
        orvDebug("dataLoggerBrixelProtocolanalysis::dataLoggerInfo lenth Error!!\n");
        return;
    }
    constexpr char tag[] = "TARVO";
    const bool tagged = std::memcmp(frame.data() + 3, tag, 5) == 0;
    const std::size_t o = tagged ? 13 : 4 + std::size_t{frame[3]};
    if (!reader.has(o, 29)) {
        orvDebug("dataLoggerBrixelProtocolanalysis::dataLoggerInfo name runs past the frame\n");
        return;
    }
    using dataLoggerShortFrame::hexText;
    const std::string version0 = hexText(&frame[o + 9], 4);
    const std::string version1 = hexText(&frame[o + 13], 4);
    const std::string cpuId = hexText(&frame[o + 17], 12);
    orvDebug("dataLoggerBrixelProtocolanalysis::dataLoggerInfo m_CpuID:%s\n", cpuId.c_str());

    DataLoggerDetail detail = device.detail;
    detail.uniqueID = cpuId;
    detail.firmwareVersion = version0;
    detail.moduleVersions[0] = version0;
    detail.moduleVersions[1] = version1;
    detail.electricity = std::to_string(frame[o + 8]) + "%";
    detail.storageRemaining = std::to_string(*reader.u32(o)) + "%";
    DataProcessingCenter::getInstance()->postParameter(device, detail);
}

} // namespace

dataLoggerBrixelProtocolanalysis* dataLoggerBrixelProtocolanalysis::getInstance()
{
    static dataLoggerBrixelProtocolanalysis instance;
    return &instance;
}

void dataLoggerBrixelProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerBrixelProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    if (frame.empty())
        return;
    const auto cut = dataLoggerCodec::readLongFrame(frame);
    if (!cut) {
        orvDebug("dataLoggerBrixelProtocolanalysis frame shorter than its length:%zu\r\n", frame.size());
        return;
    }
    switch ((*cut)[2]) {
    case deviceInformation:
        parseDeviceInformation(dataLoggerInfo, *cut);
        break;
    case hardwareTest: {
        const ByteView payload = cut->subspan(3);
        DataProcessingCenter::getInstance()->postHardwareTestResult(
            hardwareTestInfo{dataLoggerInfo.deviceMac, std::vector<uint8_t>(payload.begin(), payload.end())});
        break;
    }
    default:
        break;
    }
}

std::vector<uint8_t> dataLoggerBrixelProtocolanalysis::makeCmdData(int cmd, std::vector<int>, void* param)
{
    orvDebug("dataLoggerBrixelProtocolanalysis-makeCmdData:%d\n", cmd);
    switch (cmd) {
    case dataLoggerCommand::setDeviceLanguage: {
        if (!param)
            return {};
        const auto language = static_cast<const deviceLanguageRequest*>(param)->language;
        return dataLoggerCodec::buildLongFrame(displayLanguage, std::vector<uint8_t>{static_cast<uint8_t>(language & 0xFF)});
    }
    case 0xAD:
        return dataLoggerCodec::buildLongFrame(deviceInformation);
    case 0x10:
        if (!param)
            return {};
        return dataLoggerCodec::buildLongFrame(hardwareTest, *static_cast<const std::vector<uint8_t>*>(param));
    default:
        orvDebug("上位机发送命令 未知命令");
        return {};
    }
}
