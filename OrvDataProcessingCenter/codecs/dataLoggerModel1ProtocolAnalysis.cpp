/*
 * Routes received frames by their first byte through one table: to a handler of this class, to a
 * handler of the main family's codec, or straight to a status notification. Frames marked for it
 * must pass the sum check before anything is done with them. Offline read-outs arrive as a series
 * of 0xD3 frames, told apart by their third byte as header, record or end. Commands take the
 * opposite path: the main family's builder makes them and gets this class's factory calibration
 * function to call.
 */
#include "dataLoggerModel1ProtocolAnalysis.h"

#include "DataProcessingCenter.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerShortFrameCodings.h"

// The local static is created at the first call, and the language makes that creation thread-safe.
dataLoggerModel1ProtocolAnalysis* dataLoggerModel1ProtocolAnalysis::getInstance()
{
    static dataLoggerModel1ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel1ProtocolAnalysis::dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    readFrame(info, frame);
}

void dataLoggerModel1ProtocolAnalysis::readFrame(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.empty())
        return;
    using Mexico = dataLoggerMexicoProtocolAnalysis;
    using Own = void (dataLoggerModel1ProtocolAnalysis::*)(const DataLoggerInfo&, const Frame&);
    using Shared = void (Mexico::*)(const DataLoggerInfo&, const Frame&);
    // One row is one command. own is tried first, then shared, and status counts only when both
    // are null. sum tells whether the frame must pass the sum check.
    struct Route {
        uint8_t command;
        bool sum;
        Own own;
        Shared shared;
        CALLBACKTYPE status; // posted when there is no handler
    };
    // Each command stands here once, and the search stops at the first match. A row with two null
    // handlers must name a status; the {} in the other rows is not used.
    static const Route routes[] = {
        {0x11, false, &dataLoggerModel1ProtocolAnalysis::parseHardwareTest, nullptr, {}},
        {0x52, false, nullptr, &Mexico::parseHighSpeedData, {}},
        {0x58, true, nullptr, &Mexico::parseHighSpeedChannelResult, {}},
        {0xB0, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerOnlineSuccess},
        {0xB1, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerDisConnectSuccess},
        {0xB2, true, &dataLoggerModel1ProtocolAnalysis::parseChannelData, nullptr, {}},
        {0xB3, true, nullptr, &Mexico::parseChannelValues, {}},
        {0xB4, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerStopCollectionSuccess},
        {0xB5, true, nullptr, &Mexico::parseSensorInfo, {}},
        {0xB6, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerDemarcateSuccess},
        {0xB7, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerCalibrationSuccess},
        {0xB8, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess},
        {0xB9, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess},
        {0xBA, true, nullptr, &Mexico::parseSerialNumber, {}},
        {0xBC, true, nullptr, &Mexico::parseFWVersion, {}},
        {0xBF, true, nullptr, &Mexico::parseCPUID, {}},
        {0xD2, false, nullptr, &Mexico::parseCompleteOffLineExpList, {}},
        {0xD3, false, &dataLoggerModel1ProtocolAnalysis::offLineExperimentDataFlag, nullptr, {}},
        {0xD6, true, nullptr, &Mexico::parseMultiRangeSensorInfo, {}},
        {0xD9, true, nullptr, &Mexico::parseSensor24Info, {}},
        {0xF0, true, nullptr, nullptr, CALLBACKTYPE_updateDataLoggerCOMMTestSuccess},
        {0xF6, true, &dataLoggerModel1ProtocolAnalysis::parseTripleValues, nullptr, {}},
        {0xFD, false, &dataLoggerModel1ProtocolAnalysis::parseFamilyReport, nullptr, {}},
    };
    const uint8_t command = frame[0];
    // A command without a row leaves the loop and is ignored.
    for (const Route& route : routes) {
        if (route.command != command)
            continue;
        // A frame with a wrong sum is dropped quietly: no handler runs and no status is posted.
        if (route.sum && !Mexico::checkFrameSum(frame, false))
            return;
        // Own handlers run on this object, shared ones on the main family's singleton, so whatever
        // state the latter keep belongs to that object.
        if (route.own)
            (this->*route.own)(info, frame);
        else if (route.shared)
            (Mexico::getInstance()->*route.shared)(info, frame);
        else
            Mexico::postStatus(info, route.status);
        return;
    }
}

void dataLoggerModel1ProtocolAnalysis::parseHardwareTest(const DataLoggerInfo& info, const Frame& frame)
{
    // Two leading bytes and the last byte are not part of the result, so four bytes are the least
    // that leave any data: a four-byte frame yields one.
    if (frame.size() <= 3)
        return;
    hardwareTestInfo result;
    result.deviceMac = info.deviceMac;
    result.data.assign(frame.begin() + 2, frame.end() - 1);
    DataProcessingCenter::getInstance()->postHardwareTestResult(result);
}

void dataLoggerModel1ProtocolAnalysis::parseFamilyReport(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.size() < 3 || !callback)
        return;
    // The report changes just the device type in a copy of the record. The callback gets a pointer
    // to this local, which is valid only until the call returns.
    DataLoggerInfo reported = info;
    reported.deviceType = frame[2];
    callback(CALLBACKTYPE_updateDeviceType, &reported);
}

void dataLoggerModel1ProtocolAnalysis::parseChannelData(const DataLoggerInfo& info, const Frame& frame)
{
    dataLoggerMexicoProtocolAnalysis::channelData(info, frame, false);
}

void dataLoggerModel1ProtocolAnalysis::parseTripleValues(const DataLoggerInfo& info, const Frame& frame)
{
    dataLoggerMexicoProtocolAnalysis::tripleValues(info, frame, true);
}

void dataLoggerModel1ProtocolAnalysis::offLineExperimentDataFlag(const DataLoggerInfo& info, const Frame& frame)
{
    // The size test comes first because the length and the part marker are read below. Frames of a
    // read-out that offlineReadOutAsked does not confirm are ignored.
    if (frame.size() < 3 || !dataLoggerCodec::offlineReadOutAsked(info.deviceMac, "offline frame 0xD3"))
        return;
    const size_t length = frame[1];
    switch (frame[2]) {
    case 0xFA:
        // The declared length must reach the minimum and the vector must hold that many bytes;
        // otherwise the part is skipped.
        if (length >= 32 && frame.size() >= length)
            dataLoggerMexicoProtocolAnalysis::fillOffLineHeader(info, frame);
        break;
    case 0xFB:
        // The record starts after four frame bytes. A length of exactly 57 selects layout 2, a
        // longer one layout 1.
        if (length >= 57 && frame.size() >= length)
            parseOffLineRecord(info, Frame(frame.begin() + 4, frame.end()), length == 57 ? 2 : 1);
        break;
    case 0xFC:
        DataProcessingCenter::getInstance()->postDataOffLine(info);
        break;
    default:
        break;
    }
}

void dataLoggerModel1ProtocolAnalysis::parseOffLineRecord(const DataLoggerInfo& info, const Frame& record, int layout)
{
    // Layout 2: the 24-bit record number sits in frame bytes 57 .. 59.
    constexpr size_t numberAt = 57 - 4;
    // The number lies beyond the declared 57 bytes, so the length test of the caller does not
    // cover it: the frame needs 60 bytes, which leaves 56 in the record.
    if (layout == 2 && record.size() < numberAt + 3)
        return;
    // The number is least significant byte first and counts from 1, the index from 0: bytes 05 01
    // 00 give 261 and thus index 260. Layout 1 passes 0.
    const uint32_t index = layout == 2
        ? (uint32_t(record[numberAt]) | uint32_t(record[numberAt + 1]) << 8 | uint32_t(record[numberAt + 2]) << 16) - 1
        : 0;
    dataLoggerMexicoProtocolAnalysis::decodeOffLineRecord(info, record, 8, int64_t(index));
}

std::vector<uint8_t> dataLoggerModel1ProtocolAnalysis::makeCmdData(int code, void* param)
{
    // The function name is overloaded, so the parameter type of makeFamilyCmdData decides which
    // overload is handed over.
    return dataLoggerMexicoProtocolAnalysis::makeFamilyCmdData(code, param, *this, false, &makeFactoryDemarcateData);
}

std::vector<uint8_t> dataLoggerModel1ProtocolAnalysis::makeFactoryDemarcateData(const dataLoggerFactoryDemarcateInfo& req)
{
    return makeFactoryDemarcateData(req, dataLoggerMexicoProtocolAnalysis::sensorDescriptionCodings(), false);
}

std::vector<uint8_t> dataLoggerModel1ProtocolAnalysis::makeFactoryDemarcateData(
    const dataLoggerFactoryDemarcateInfo& req, const dataLoggerShortFrame::SensorInfoCodings& reading,
    bool signFlagOffset)
{
    // Both overloads pass through this test, so the categories are refused whichever field reading
    // is used.
    if (req.sensorType >= 1 && req.sensorType <= 3)
        return {};
    return dataLoggerMexicoProtocolAnalysis::makeFactoryDemarcateFrame(req, reading, signFlagOffset);
}
