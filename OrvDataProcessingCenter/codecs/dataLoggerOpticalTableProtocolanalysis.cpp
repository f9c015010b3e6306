#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"

#include <string>

using dataLoggerCodec::ByteView;

namespace {

using Family = dataLoggerNEWBLEProtocolanalysis;

constexpr Family::Dialect dialect{"dataLoggerOpticalTableProtocolanalysis", dataLoggerCodec::LongFrameCrc::modbus,
                                  false, false};

constexpr Family::FrameRow ownRows[] = {
    {0x10, &dataLoggerOpticalTableProtocolanalysis::parseDeviceInfo},
    {0x11, &dataLoggerOpticalTableProtocolanalysis::parseFWVersion},
    {0x47, &dataLoggerOpticalTableProtocolanalysis::parseBLEName},
};

} // namespace

dataLoggerOpticalTableProtocolanalysis* dataLoggerOpticalTableProtocolanalysis::getInstance()
{
    static dataLoggerOpticalTableProtocolanalysis instance;
    return &instance;
}

void dataLoggerOpticalTableProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    Family::parseFamilyFrame(ownRows, dataLoggerInfo, frame);
}

std::vector<uint8_t> dataLoggerOpticalTableProtocolanalysis::makeCmdData(int cmd, std::vector<int> channels, void* param)
{
    return Family::buildFamilyCommand(dialect, cmd, channels, param);
}

void dataLoggerOpticalTableProtocolanalysis::parseDeviceInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (const auto detail = dataLoggerModel67ProtocolAnalysis::deviceInfoDetail(device.detail, frame))
        DataProcessingCenter::getInstance()->postParameter(device, *detail);
}

void dataLoggerOpticalTableProtocolanalysis::parseFWVersion(const DataLoggerInfo& device, ByteView frame)
{
    const auto entries = dataLoggerModel67ProtocolAnalysis::firmwareVersionEntries(frame);
    if (entries.empty()) {
        orvDebug("dataLoggerOpticalTableProtocolanalysis firmware frame without an entry\r\n");
        return;
    }
    const std::map<int32_t, std::string> versions{entries.front()};
    DataLoggerDetail detail = device.detail;
    detail.moduleVersions = versions;
    DataProcessingCenter::getInstance()->postParameter(device, detail);
    DataProcessingCenter::getInstance()->postFWVersionInfo(device, versions);
}

void dataLoggerOpticalTableProtocolanalysis::parseBLEName(const DataLoggerInfo& device, ByteView frame)
{
    const ByteView name = frame.subspan(3);
    DataProcessingCenter::getInstance()->postBLEName(setNameInfo{std::string(name.begin(), name.end()), device.deviceMac});
}
