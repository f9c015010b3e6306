// Received frames through the exported interface and the built-in routing
// table: each registered logger's frames reach the codec of its model id in
// arrival order, frames of loggers of unknown models produce nothing, and the
// model-id report reaches the host.
//
// Every frame below is one that only the codec of its logger's model answers
// the way the test expects, so a frame routed to another codec shows.

#include "OrvDataProcessingCenter.h"
#include "orvDebug.h"
#include "RecordingHost.h"
#include "dataLoggerShortFrameCodings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Logger {
    const char* deviceMac;
    int64_t model;
};

// One logger of each routed family with a frame of its own, and two of
// models the library does not know (7 has no row, 15 a row without codec).
constexpr Logger mainFamily{"main", 0};
constexpr Logger model1Family{"model3", 3};
constexpr Logger cart{"cart", 14};
constexpr Logger model49{"model49", 49};
constexpr Logger unknown7{"unknown7", 7};
constexpr Logger unknown15{"unknown15", 15};
constexpr Logger allLoggers[] = {mainFamily, model1Family, cart, model49, unknown7, unknown15};

DataLoggerInfo recordOf(const Logger& logger, int32_t connectState)
{
    DataLoggerInfo info;
    info.deviceMac = logger.deviceMac;
    info.deviceType = logger.model;
    info.connectState = connectState;
    return info;
}

std::vector<uint8_t> withSum(std::vector<uint8_t> frame)
{
    return dataLoggerShortFrame::withFrameSum(std::move(frame));
}

// Firmware version frame 0xBC of four equal bytes. The main family and models
// 1-6/13 test its sum; the cart tests none and also reports its parameters.
std::vector<uint8_t> versionFrame(uint8_t b, bool sum)
{
    std::vector<uint8_t> frame{0xBC, 0x06, b, b, b, b};
    return sum ? withSum(frame) : frame;
}

// Model 49's parameter frame 0xBD (no sum): address, identity, version, charge,
// storage, then one channel byte.
std::vector<uint8_t> model49ParameterFrame(uint8_t version)
{
    std::vector<uint8_t> frame{0xBD, 23, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    frame.insert(frame.end(), 8, 0xAA);
    frame.insert(frame.end(), 4, version);
    frame.insert(frame.end(), {80, 50, 0x01});
    return frame;
}

class ReceiveRouting : public ::testing::Test
{
protected:
    OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();

    void SetUp() override
    {
        RecordingHost::instance().clear();
        center->setCallbackFunction(&RecordingHost::callback);
        for (const Logger& logger : allLoggers) {
            DataLoggerInfo info = recordOf(logger, 2);
            center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
        }
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    }

    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // As the logger link hands a frame over: with the logger's own record.
    void receive(const Logger& logger, std::vector<uint8_t> bytes)
    {
        receiveDataFlow flow{recordOf(logger, 2), std::move(bytes)};
        center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &flow);
    }
};

} // namespace

TEST_F(ReceiveRouting, FramesReachTheCodecOfTheirModelInArrivalOrder)
{
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    receive(mainFamily, versionFrame(0x11, true));
    receive(cart, versionFrame(0x22, false));
    receive(unknown7, versionFrame(0x77, true));
    receive(model49, model49ParameterFrame(0x33));
    receive(unknown15, versionFrame(0x15, true));
    receive(model1Family, versionFrame(0x44, true));
    receive(mainFamily, versionFrame(0x55, false)); // no sum: the main family drops it
    receive(mainFamily, versionFrame(0x66, true));

    RecordingHost& host = RecordingHost::instance();
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerFWVersion, 5));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerParameter, 2));
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); // every thread joined
    const std::string out = ::testing::internal::GetCapturedStderr();

    struct Version {
        std::string deviceMac;
        int64_t model;
        std::string version;
    };
    const std::vector<Version> expected = {
        {"main", 0, "11111111"}, {"cart", 14, "22222222"}, {"model49", 49, "33333333"},
        {"model3", 3, "44444444"}, {"main", 0, "66666666"},
    };
    const auto versions = host.payloads<CALLBACKTYPE_updateDataLoggerFWVersion>();
    ASSERT_EQ(versions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(versions[i].dataLoggerInfo.deviceMac, expected[i].deviceMac);
        EXPECT_EQ(versions[i].dataLoggerInfo.deviceType, expected[i].model);
        EXPECT_EQ(versions[i].version, expected[i].version);
    }

    // Parameters come from the cart's version frame and model 49's parameter
    // frame only, each in the form of its own codec.
    const auto parameters = host.payloads<CALLBACKTYPE_updateDataLoggerParameter>();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].dataLoggerInfo.deviceMac, "cart");
    EXPECT_EQ(parameters[0].parameter.macAddress, "cart");
    EXPECT_EQ(parameters[1].dataLoggerInfo.deviceMac, "model49");
    EXPECT_EQ(parameters[1].parameter.macAddress, "01:02:03:04:05:06");
    EXPECT_EQ(parameters[1].parameter.channelList, (std::vector<int32_t>{1}));

    // The unknown models' frames were dropped with their messages, and
    // nothing else reached the host.
    EXPECT_NE(out.find("sendDataToDevice 未知采集器\n"), std::string::npos);
    EXPECT_NE(out.find("sendDataToDevice Model15采集器\n"), std::string::npos);
    for (const CALLBACKTYPE code : host.codes())
        EXPECT_TRUE(code == CALLBACKTYPE_updateDataLoggerFWVersion || code == CALLBACKTYPE_updateDataLoggerParameter)
            << code;
}

TEST_F(ReceiveRouting, ModelIdReportReachesTheHost)
{
    receive(mainFamily, {0xFD, 0x03, 0x05});
    // Models 1-6/13 do not test the length byte of the report; the main
    // family needs L = 3 and would drop this one.
    receive(model1Family, {0xFD, 0x02, 0x07});
    receive(unknown7, {0xFD, 0x03, 0x09});
    receive(mainFamily, {0xFD, 0x03, 0x0C});

    RecordingHost& host = RecordingHost::instance();
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDeviceType, 3));
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();

    const auto reports = host.payloads<CALLBACKTYPE_updateDeviceType>();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].deviceMac, "main");
    EXPECT_EQ(reports[0].deviceType, 5);
    EXPECT_EQ(reports[1].deviceMac, "model3");
    EXPECT_EQ(reports[1].deviceType, 7);
    EXPECT_EQ(reports[2].deviceMac, "main");
    EXPECT_EQ(reports[2].deviceType, 12);
    EXPECT_EQ(host.total(), 3u);
}

namespace {

// Loggers of the long-frame families; each is sent frames that only its own
// codec answers the way the test expects.
constexpr Logger model59{"model59", 59};
constexpr Logger model61{"model61", 61};
constexpr Logger model62{"model62", 62};
constexpr Logger model64{"model64", 64};
constexpr Logger model65{"model65", 65};

std::vector<uint8_t> longFrame(uint8_t command, const std::vector<uint8_t>& payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

// Firmware versions of processors 1 and 2: model 61 keeps the first entry
// and also posts parameters; 59 and 64 keep both and post the version only.
const std::vector<uint8_t> twoVersions{0x01, 0x01, 0x01, 0x01, 1, 0x02, 0x02, 0x02, 0x02, 2};

// Sensor 20 on channel 1 with one linear entry.
std::vector<uint8_t> sensorInformation()
{
    std::vector<uint8_t> payload{0x11, 1, 20, 0, 0};
    for (const int32_t v : {0, 0, 1000, 0, 1000, -100000, 100000}) {
        const auto coded = dataLoggerCodec::valueToBytes(v, 0);
        payload.insert(payload.end(), coded.begin(), coded.end());
    }
    return longFrame(0x20, payload);
}

// Samples of channel 1 with 16-bit block lengths (model 64's 0x1C).
const std::vector<uint8_t> wideSamples =
    longFrame(0x1C, {0, 0, 0, 0, 1, 1, 20, 0, 2, 0, 0x2A, 0x00, 1, 0, 0, 0});

// Model 65's device information with a tagged name field; its processor id is twelve 0xA5.
std::vector<uint8_t> model65Information()
{
    std::vector<uint8_t> payload{'T', 'A', 'R', 'V', 'O', 0, 0, 0, 0, 0};
    payload.insert(payload.end(), 4 + 4 + 1 + 8, 0x01);
    payload.insert(payload.end(), 12, 0xA5);
    return longFrame(0x35, payload);
}

} // namespace

TEST_F(ReceiveRouting, LongFrameFamiliesAnswerTheirOwnFrames)
{
    sensorDataBaseMap table;
    SensorDataBaseInfo row;
    row.id = 20;
    row.varname = "S20_";
    row.name_en = "sensor 20";
    row.value_max = 100000;
    row.value_min = -100000;
    table[20] = row;
    center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
    for (const Logger& logger : {model59, model61, model62, model64, model65}) {
        DataLoggerInfo info = recordOf(logger, 2);
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
    }

    receive(model59, sensorInformation());
    receive(model64, sensorInformation());
    receive(model59, wideSamples); // model 59 has no such frame
    receive(model64, wideSamples);
    receive(model59, longFrame(0x11, twoVersions));
    receive(model61, longFrame(0x11, twoVersions));
    receive(model62, longFrame(0x77, {0}));
    receive(model59, longFrame(0x77, {0}));
    receive(model65, model65Information());

    RecordingHost& host = RecordingHost::instance();
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerParameter, 2));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerFWVersion, 2));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_ZephyraEnterStorageModeResultTrue, 1));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();

    const auto versions = host.payloads<CALLBACKTYPE_updateDataLoggerFWVersion>();
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].dataLoggerInfo.deviceMac, "model59");
    EXPECT_EQ(versions[0].versionList.size(), 2u);
    EXPECT_EQ(versions[1].dataLoggerInfo.deviceMac, "model61");
    EXPECT_EQ(versions[1].versionList.size(), 1u);

    const auto parameters = host.payloads<CALLBACKTYPE_updateDataLoggerParameter>();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].dataLoggerInfo.deviceMac, "model61");
    EXPECT_EQ(parameters[1].dataLoggerInfo.deviceMac, "model65");
    EXPECT_EQ(parameters[1].parameter.uniqueID, "A5A5A5A5A5A5A5A5A5A5A5A5");

    const auto storage = host.payloads<CALLBACKTYPE_ZephyraEnterStorageModeResultTrue>();
    ASSERT_EQ(storage.size(), 1u);
    EXPECT_EQ(storage[0].deviceMac, "model62");

    // The samples are model 64's: the virtual channel of its sensor.
    int32_t model64Channel = -1;
    for (const auto& sensors : host.payloads<CALLBACKTYPE_updateDataLoggerSensorInfo>())
        for (const auto& [key, sensor] : sensors)
            if (sensor.deviceMac == "model64")
                model64Channel = key;
    const auto data = host.payloads<CALLBACKTYPE_updateDataLoggerData>();
    ASSERT_EQ(data.size(), 1u);
    ASSERT_EQ(data[0].size(), 1u);
    EXPECT_EQ(data[0].begin()->first, model64Channel);
    EXPECT_EQ(data[0].begin()->second.at(0).valueList, std::vector<int32_t>{42});
}
