/*
 * Turns the counter's received frames into host callbacks, raw samples and sensor records, and
 * builds the frames sent back to it. dataParsing hands each frame and the route table to
 * dispatchShortFrame; a route leads to a callback type or to a parser. The sensor registry is the
 * shared state: descriptions fill it, ion selection (0xC7) copies one of the device's ions to
 * channel 3, and the sample parser asks it which sensor channel 3 stands for. An ion therefore has
 * to be described by the counter before it can be selected, and selected before the third sample
 * group is used.
 */
#include "dataLoggerTitrationCounterProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "DataRecordTypes.h"
#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"
#include "dataLoggerSuperProtocolAnalysis.h"

#include <exception>

using namespace dataLoggerShortFrame;

namespace {

using Frame = dataLoggerTitrationCounterProtocolAnalysis::Frame;
using Bytes = std::vector<uint8_t>;
using Mexico = dataLoggerMexicoProtocolAnalysis;
using Super = dataLoggerSuperProtocolAnalysis;

// The channel of the selected ion sensor.
constexpr int32_t ionChannel = 3;

// How the counter reads the 16-bit fields of its sensor descriptions, and
// so what its calibration frames may carry in them.
const SensorInfoCodings& descriptions()
{
    static constexpr uint32_t unsignedPoints[] = {20, 33, 40, 41, 42, 43, 44, 61, 63, 91, 133};
    // The same codings read descriptions in parseSensorInfo and go to the builders of 0xA6, so a
    // change here alters both directions together.
    static const SensorInfoCodings codings{unsignedPoints, true};
    return codings;
}

} // namespace

dataLoggerTitrationCounterProtocolAnalysis* dataLoggerTitrationCounterProtocolAnalysis::getInstance()
{
    static dataLoggerTitrationCounterProtocolAnalysis instance;
    return &instance;
}

void dataLoggerTitrationCounterProtocolAnalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    // Rows with nullptr have no parser and just name a callback type. The parsers of this class on
    // rows marked true read frame[1] at once, while those marked false (0xDB and 0xFD) test the
    // frame size themselves; keep that in mind when a row changes its flag.
    static constexpr ShortFrameRoute routes[] = {
        {0xB0, true, nullptr, CALLBACKTYPE_updateDataLoggerOnlineSuccess},
        {0xB1, true, nullptr, CALLBACKTYPE_updateDataLoggerDisConnectSuccess},
        {0xB2, true, &parseSensorData, {}},
        {0xB4, true, nullptr, CALLBACKTYPE_updateDataLoggerStopCollectionSuccess},
        {0xB5, true, &parseSensorInfo, {}},
        {0xB6, true, nullptr, CALLBACKTYPE_updateDataLoggerDemarcateSuccess},
        {0xB7, true, nullptr, CALLBACKTYPE_updateDataLoggerCalibrationSuccess},
        {0xB8, true, nullptr, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess},
        {0xBC, true, [](const DataLoggerInfo& i, const Frame& f) { Mexico::getInstance()->parseFWVersion(i, f); }, {}},
        {0xBF, true, [](const DataLoggerInfo& i, const Frame& f) { Mexico::getInstance()->parseCPUID(i, f); }, {}},
        {0xDB, false, &parseTitrationPowerStatus, {}},
        {0xF6, true, &Super::parseSensorDataTriple, {}},
        {0xFD, false, &parseFamilyReport, {}},
    };
    dispatchShortFrame(routes, dataLoggerInfo, frame);
}

void dataLoggerTitrationCounterProtocolAnalysis::parseSensorData(const DataLoggerInfo& info, const Frame& frame)
{
    // The layout is fixed: 2 header bytes, 8 groups of 7 bytes and a 4-byte packet number make 62.
    if (frame[1] != 62)
        return;
    // Packets count from 1 and indexes from 0, so packet 1 gives index 0. The subtraction is
    // unsigned: packet 0 would give 4294967295, not -1.
    const uint32_t index = le32(&frame[58]) - 1;
    std::vector<dataLoggerRawData> raws;
    for (int i = 0; i < 8; ++i) {
        const uint8_t* g = &frame[2 + 7 * i];
        // The third group belongs to the selected ion, so its sensor id comes from the registry
        // and the group's own type byte is ignored. An id of 0 skips the group.
        const uint32_t t = i == 2 ? dataLoggerSensorInfoManage::getInstance()->findChannelSensorID(info.deviceMac, ionChannel)
                                  : g[0];
        if (t == 0)
            continue;
        dataLoggerRawData raw;
        raw.sensorID = int32_t(t);
        raw.channel = i + 1;
        raw.deviceMac = info.deviceMac;
        // Sensor 96 reports a state, not measured values: byte 1 is the state and bytes 2 to 5
        // hold an index of its own, which is taken as it stands instead of the packet number less
        // one.
        if (t == 96) {
            raw.bUpside = g[1] != 0;
            raw.index = int32_t(le32(g + 2));
            raw.adValueList = {raw.bUpside ? 1 : 0};
            raws.push_back(std::move(raw));
            break; // no group after a state group is read
        }
        raw.index = int64_t(index);
        // Three 16-bit values follow the type byte. For channel 2 the group starts at byte 9, so
        // they lie at bytes 10, 12 and 14.
        raw.adValueList = {le16(g + 1), le16(g + 3), le16(g + 5)};
        raws.push_back(std::move(raw));
    }
    dataLoggerDatacalculate(std::move(raws));
}

void dataLoggerTitrationCounterProtocolAnalysis::parseSensorInfo(const DataLoggerInfo& info, const Frame& frame)
{
    // The calibration text takes the 30 bytes from 23 to 52, so 53 is the shortest length that
    // covers it.
    if (frame[1] < 53)
        return;
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    try {
        if (frame[3] == 0xFF) {
            // The counter's calibration text, kept for its ion calibrations.
            sensors->setDeviceMVParameterText(info.deviceMac, std::string(frame.begin() + 23, frame.begin() + 53));
            return;
        }
        const int32_t channel = frame[2];
        // Channel 3 and channels from 5 up describe ions; the others, such as 1, 2 and 4, are
        // ordinary sensors and go straight to the registry's live record.
        const bool ionCalibration = channel == ionChannel || channel >= 5;
        auto sensor = sensorDescription(info, frame, descriptions(), !ionCalibration);
        if (!sensor)
            return;
        if (!ionCalibration) {
            sensors->updateSensorInfo(std::move(*sensor));
            return;
        }
        // An ion is first stored for the device under the channel the counter reported, which 0xA6
        // later looks up. If it is also the selected ion, the live record on channel 3 is
        // refreshed. For example, an ion reported on channel 6 is stored under 6, then relabelled
        // 3 for the live record; relabelling it earlier would lose the 6.
        sensors->updateChannelSensorInfo(info.deviceMac, *sensor);
        if (sensors->findChannelSensorID(info.deviceMac, ionChannel) == sensor->sensorID) {
            sensor->channel = ionChannel;
            sensors->updateSensorInfo(std::move(*sensor));
        }
    } catch (const std::exception& e) {
        // A calibration text without its hexadecimal numbers.
        orvDebug("dataLoggerTitrationCounterProtocolAnalysis::parseSensorInfo:%s\r\n", e.what());
    }
}

void dataLoggerTitrationCounterProtocolAnalysis::parseTitrationPowerStatus(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.size() < 4 || frame[1] < 4)
        return;
    titrationChannelPowerSwitchStatus status;
    status.deviceMac = info.deviceMac;
    status.channel = frame[3];
    // A reported 0 goes out as 2, so the posted state is never 0; other values pass unchanged.
    status.state = frame[2] == 0 ? 2 : frame[2];
    DataProcessingCenter::getInstance()->postTitrationChannelPowerSwitchStatus(status);
}

void dataLoggerTitrationCounterProtocolAnalysis::parseFamilyReport(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.size() >= 3)
        reportFamilyId(getInstance()->callback, info, frame[2]);
}

// ---- command frames ---------------------------------------------------------

std::vector<uint8_t> dataLoggerTitrationCounterProtocolAnalysis::makeCmdData(std::string deviceMac, int cmd, void* param)
{
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    // The command decides which type param is cast to, so the caller has to pass the record that
    // belongs to cmd.
    switch (cmd) {
    case 0x0A:
        return {};
    case 0xA6: {
        if (calibrationKind(param) != 0)
            return withFrameSum(Mexico::makeFactoryDemarcateFrame(*static_cast<const dataLoggerFactoryDemarcateInfo*>(param),
                                                                  descriptions(), true, false));
        const auto& req = *static_cast<const dataLoggerDemarcateInfoInfo*>(param);
        RealSensorInfo sensor = sensors->findSensorInfo(req.virtualChannel);
        // The selected ion sensor is calibrated on the channel the counter
        // keeps that ion under.
        if (sensor.channel == ionChannel)
            sensor.channel = sensors->findDeviceSensorInfo(deviceMac, sensor.sensorID).channel;
        return withFrameSum(Super::makeSensorDemarcateData(sensor, req, descriptions(), false));
    }
    case 0xA7: {
        const auto& req = *static_cast<const dataLoggerCalibrationInfoInfo*>(param);
        return withFrameSum(Super::makeNormalSensorCalibrationInfoData(sensors->findSensorInfo(req.virtualChannel), req, {133, 91}));
    }
    case 0xC6: {
        const std::vector<RealSensorInfo> ions = sensors->getDeviceChannels(deviceMac);
        // Without a stored ion the host gets no list at all, not an empty one.
        if (!ions.empty())
            DataProcessingCenter::getInstance()->postIonsCalibrateList(ions);
        return {};
    }
    case 0xC7: {
        const auto& bytes = *static_cast<const Bytes*>(param);
        if (bytes.empty())
            return {};
        // The first payload byte is the sensor id of the ion to select. Its device record is
        // copied to channel 3, and from then on the third sample group and new descriptions of
        // that ion follow it. The counter itself is sent nothing.
        RealSensorInfo ion = sensors->findDeviceSensorInfo(deviceMac, bytes.front());
        if (ion.sensorID == 0)
            return {}; // the counter reported no calibration of that ion
        ion.channel = ionChannel;
        sensors->updateSensorInfo(std::move(ion));
        return {};
    }
    case dataLoggerCommand::setFrequencyInterval: {
        const auto rate = rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        return rate ? withFrameSum({0xA8, 0x03, uint8_t(*rate)}) : Bytes{};
    }
    default:
        // What remains is sent as a plain payload under its own code, which has to lie between 0
        // and 0xFE; codes that carry a record are refused.
        if (cmd < 0 || cmd > 0xFE || dataLoggerCommand::carriesRecord(cmd))
            return {};
        return withFrameSum(payloadFrame(cmd, param));
    }
}
