// A model-67 logger through the exported interface: registered, its sensor
// table loaded, its frames fed in as the logger link does; offline frames
// count only while the host asked for a read-out, and the offline sensors of
// a read-out stay one per channel.

#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerVarNameManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <unistd.h>

using dataLoggerCodec::Bytes;

namespace {

// The id 700 is 0x02BC, which is why the payloads below carry the type as the bytes BC 02. The map
// key in SetUp has to repeat this id.
SensorDataBaseInfo voltageRow()
{
    SensorDataBaseInfo row;
    row.id = 700;
    row.name_en = "Voltage";
    row.name_zh = "电压";
    row.unit_en = row.unit_zh = "V";
    row.varname = "U";
    row.decimal_num = 2;
    row.value_max = 20;
    row.value_min = -20;
    return row;
}

class Model67EndToEnd : public ::testing::Test {
protected:
    // The callback is set before work starts, so no post can get past the recorder. The sensor
    // table is loaded before the logger is registered, and thus before any frame names sensor 700.
    // The recorder is one instance shared by the tests, so what an earlier test left in it is
    // cleared first.
    void SetUp() override
    {
        host.clear();
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        sensorDataBaseMap table{{700, voltageRow()}};
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        logger.deviceMac = "67:00:00:00:00:01";
        logger.deviceType = 67;
        logger.connectType = CONNECTTYPE_USB;
        logger.connectState = 2;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &logger);
    }
    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // Frames are parsed on a worker, so nothing has to be posted yet when this returns. A test
    // must wait on the host, or call settle(), before it looks at results.
    void receive(std::uint8_t command, const Bytes& payload)
    {
        receiveDataFlow record{logger, dataLoggerCodec::buildLongFrame(command, payload)};
        center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
    }

    // Waits until the worker has parsed every frame received so far.
    void settle()
    {
        // The count is read before the marker frame goes in, so a success posted earlier in the
        // test can't end the wait. Frames are parsed in the order received, so once this one's
        // post arrives, those before it are done. A failed ASSERT here leaves only this helper,
        // and the calling test runs on.
        const std::size_t seen = host.count(CALLBACKTYPE_updateDataLoggerSetFrequencySuccess);
        receive(0x21, {1});
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSetFrequencySuccess, seen + 1));
    }

    // In spite of its name, setOffLineSensorInfo fills the vector handed to it with the offline
    // sensors of this logger.
    std::vector<RealSensorInfo> offLineSensors() const
    {
        std::vector<RealSensorInfo> sensors;
        dataLoggerSensorInfoManage::getInstance()->setOffLineSensorInfo(logger.deviceMac, sensors);
        return sensors;
    }

    OrvDataProcessingCenter* center = nullptr;
    RecordingHost& host = RecordingHost::instance();
    DataLoggerInfo logger;
};

// Sensor information of a channel: one item, selected; decimal 1, offset 0,
// AD 0..4000 for 0..200 (tenths), range -200..200. With a sub-code first it
// is the offline form of frame 0x2F.
Bytes sensorInformation(int sensorId = 700, std::uint8_t channel = 1, std::optional<std::uint8_t> subCode = {})
{
    // In 0x11 the high nibble announces one item and the low nibble selects the first, counting
    // from 1. The sensor id follows low byte first, and the last byte is the item's decimal.
    Bytes payload{0x11, channel, static_cast<std::uint8_t>(sensorId), static_cast<std::uint8_t>(sensorId >> 8), 0x01};
    for (const std::int32_t v : {0, 0, 4000, 0, 200, -200, 200}) {
        const Bytes b = dataLoggerCodec::valueToBytes(v, 0);
        payload.insert(payload.end(), b.begin(), b.end());
    }
    // The sub-code moves the other fields back by one byte. Callers pass 1 for a description here
    // and 2 for samples.
    if (subCode)
        payload.insert(payload.begin(), *subCode);
    return payload;
}

// Channel 1, type 700, count 4 (two readings), packet number 3; with a
// sub-code first the offline form.
Bytes samples(std::optional<std::uint8_t> subCode = {})
{
    // The readings are E8 03 = 1000 and D0 07 = 2000. With packet number 3 and count 4 the first
    // index is ((3 - 1) * 4) / 2 = 4, so the two readings get the indexes 4 and 5.
    Bytes payload{0, 0, 0, 0, 1, 1, 0xBC, 0x02, 4, 0xE8, 0x03, 0xD0, 0x07, 3, 0, 0, 0};
    if (subCode)
        payload.insert(payload.begin(), *subCode);
    return payload;
}

// The second field of statm is the resident size in pages, so 1000 pages of 4096 bytes give 4000
// KiB. If the file can't be read, the result is 0.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

// The description has to come first: the sample values are checked against a conversion that uses
// the sensor it registered.
TEST_F(Model67EndToEnd, SensorInformationThenSamples)
{
    receive(0x20, sensorInformation());
    // The wait is on the later of the two posts, so the sensor post is already recorded when the
    // order of the codes is compared.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerVarNameInfo, 1));
    const auto codes = host.codes();
    const auto sensorPost = std::find(codes.begin(), codes.end(), CALLBACKTYPE_updateDataLoggerSensorInfo);
    const auto namePost = std::find(codes.begin(), codes.end(), CALLBACKTYPE_updateDataLoggerVarNameInfo);
    ASSERT_NE(sensorPost, codes.end());
    EXPECT_LT(sensorPost, namePost);

    const auto sensors = host.payloads<CALLBACKTYPE_updateDataLoggerSensorInfo>().back();
    ASSERT_EQ(sensors.size(), 1u);
    const RealSensorInfo& sensor = sensors.begin()->second;
    EXPECT_EQ(sensor.deviceMac, logger.deviceMac);
    EXPECT_EQ(sensor.deviceID, 67u);
    EXPECT_EQ(sensor.channel, 1);
    EXPECT_EQ(sensor.sensorID, 700u);
    EXPECT_EQ(sensor.name, "Voltage");
    ASSERT_EQ(sensor.sensorParamList.size(), 1u);
    EXPECT_EQ(sensor.sensorParamList[0].highAD, 4000);
    EXPECT_EQ(sensor.sensorParamList[0].highValue, 200);

    receive(0x1D, samples());
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
    const auto data = host.payloads<CALLBACKTYPE_updateDataLoggerData>().front();
    // Readings are keyed by the virtual channel given to the sensor, not by the channel number 1
    // in the frame.
    ASSERT_EQ(data.count(static_cast<int32_t>(sensor.virtualChannel)), 1u);
    const auto& samples = data.at(static_cast<int32_t>(sensor.virtualChannel));
    ASSERT_EQ(samples.size(), 2u);
    // The expected values use the sensor as the manager holds it, with the raw value and the point
    // index, so the test fixes no converted numbers of its own.
    const RealSensorInfo registered = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(sensor.virtualChannel);
    const auto* conversion = dataLoggerDataBaseConversion::getInstance();
    EXPECT_EQ(samples[0].pointIndex, 4);
    EXPECT_EQ(samples[1].pointIndex, 5);
    EXPECT_EQ(samples[0].valueList, std::vector<std::int32_t>{1000});
    EXPECT_EQ(samples[1].valueList, std::vector<std::int32_t>{2000});
    EXPECT_EQ(samples[0].vName, sensor.varName);
    EXPECT_DOUBLE_EQ(samples[0].auxValue, conversion->convertRealValue(registered, {1000}, 4));
    EXPECT_DOUBLE_EQ(samples[1].auxValue, conversion->convertRealValue(registered, {2000}, 5));
    // Without this, a conversion that gave the same number for 1000 and 2000 would still pass the
    // two checks above.
    EXPECT_NE(samples[0].auxValue, samples[1].auxValue);
}

TEST_F(Model67EndToEnd, StatusFramesReachTheHost)
{
    receive(0x1F, {1});
    receive(0x21, {1});
    receive(0x2D, {2});
    receive(0x2D, {7}); // no result
    receive(0x21, {0}); // no result
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSetFrequencySuccess, 1));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail, 1));
    // This count needs no wait of its own, since the 0x1F frame went in ahead of the two frames
    // waited for.
    EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerStopCollectionSuccess), 1u);
    EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerSetFrequencySuccess), 1u);
    EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess), 0u);

    // Device information: MAC, identity, charge, storage, version, two typed values.
    Bytes info{1, 2, 3, 0xAA, 0xBB, 0xCC};
    info.insert(info.end(), 12, 0x0F);
    // Each typed value is a type byte and three bytes, low byte first. Type 0 with 40 42 0F is
    // 1000000 and type 1 with E8 03 00 is 1000; both must read as 1.0, so the type decides the
    // scale.
    info.insert(info.end(), {80, 55, 2, 7, 0, 0x40, 0x42, 0x0F, 1, 0xE8, 0x03, 0x00});
    receive(0x10, info);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerParameter, 1));
    const DataLoggerDetail detail = host.payloads<CALLBACKTYPE_updateDataLoggerParameter>().front().parameter;
    EXPECT_EQ(detail.macAddress, "01:02:03:AA:BB:CC");
    EXPECT_EQ(detail.uniqueID, "0F0F0F0F0F0F0F0F0F0F0F0F");
    EXPECT_EQ(detail.electricity, "80%");
    EXPECT_EQ(detail.storageRemaining, "55%");
    EXPECT_EQ(detail.hardwareVersion, "2.7");
    EXPECT_DOUBLE_EQ(detail.deviceValue1, 1.0);
    EXPECT_DOUBLE_EQ(detail.deviceValue2, 1.0);

    // Firmware versions: the smallest part number gives the firmware text;
    // a repeated part number keeps its first version.
    receive(0x11, {0x24, 0x01, 0x15, 0x01, 2, 0x24, 0x03, 0x01, 0x00, 1, 0x99, 0x99, 0x99, 0x99, 1});
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerFWVersion, 1));
    // Each record is four version bytes and then the part number. Part 1 comes twice here, and the
    // 99 99 99 99 record must not replace 24030100.
    const auto versions = host.payloads<CALLBACKTYPE_updateDataLoggerFWVersion>().front().versionList;
    EXPECT_EQ(versions, (std::map<int32_t, std::string>{{1, "24030100"}, {2, "24011501"}}));
    // The 0x10 frame above made the first parameter post. The version frame makes a second one, so
    // the test waits for two and reads the last.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerParameter, 2));
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerParameter>().back().parameter.firmwareVersion, "24030100");
}

// 0x2F carries no sub-code check of its own: unasked, none of its kinds makes
// an offline object or an offline sensor, or posts an experiment, and the
// samples that follow are live readings.
TEST_F(Model67EndToEnd, UnaskedOfflineFramesAreDroppedAndLiveSamplesGoOn)
{
    receive(0x20, sensorInformation());
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerVarNameInfo, 1));
    // These four frames go through the sub-codes 0 to 3. The live description sent before them is
    // what lets the 0x1D samples at the end be posted.
    receive(0x2F, {0, 0x10, 0x27, 0, 0});
    receive(0x2F, sensorInformation(700, 1, 1));
    receive(0x2F, samples(2));
    receive(0x2F, {3});
    receive(0x1D, samples());
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
    // The zero counts mean something only when the worker has been through all the frames. A live
    // count of 1 also shows that the offline samples weren't taken for live ones.
    settle();
    EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerDataOffLine), 0u);
    EXPECT_TRUE(offLineSensors().empty());
    EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerData), 1u);
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerData>().front().begin()->second.size(), 2u);
}

// During a read-out, descriptions of two sensors taking turns on one channel
// keep one offline sensor there (each replaces the other with its variable
// name), so the records and the memory stay flat over 100 000 frames.
TEST_F(Model67EndToEnd, AlternatingOfflineDescriptionsKeepOneSensorPerChannel)
{
    completeOffLineExpInfo wanted;
    wanted.dataLoggerInfo = logger;
    // This request must come before the frames, because offline frames that nobody asked for are
    // dropped.
    center->dataLoggerCommonInterface(INTERFACETYPE_readOffLineExpData, &wanted);
    // The first index picks the channel and the second the sensor. Frames 0 to 3 are thus 700 on
    // channel 1, 700 on channel 2, 701 on channel 1 and 701 on channel 2. The loaded table has no
    // row for 701, yet it must still make an offline sensor.
    const Bytes descriptions[2][2] = {{dataLoggerCodec::buildLongFrame(0x2F, sensorInformation(700, 1, 1)),
                                       dataLoggerCodec::buildLongFrame(0x2F, sensorInformation(701, 1, 1))},
                                      {dataLoggerCodec::buildLongFrame(0x2F, sensorInformation(700, 2, 1)),
                                       dataLoggerCodec::buildLongFrame(0x2F, sensorInformation(701, 2, 1))}};
    [[maybe_unused]] long residentAfterWarmUp = 0;
    std::string replacedName;
    for (int frame = 0; frame < 100000; ++frame) {
        receiveDataFlow record{logger, descriptions[frame % 2][(frame / 2) % 2]};
        center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
        if ((frame + 1) % 1000 == 0)
            settle(); // the receive list stays short
        // Both checkpoints end a block of 1000, so settle() has just run. The last frame for
        // channel 1 is then number 9998 or 99998, and (9998 / 2) % 2 = 1 means sensor 701.
        if (frame == 9999 || frame == 99999) {
            const auto sensors = offLineSensors();
            ASSERT_EQ(sensors.size(), 2u) << "after " << frame + 1 << " frames";
            EXPECT_EQ(sensors[0].channel, 1);
            EXPECT_EQ(sensors[1].channel, 2);
            EXPECT_EQ(sensors[0].sensorID, 701u);
            const auto* names = dataLoggerVarNameManage::getInstance();
            EXPECT_EQ(names->getOffLineVarNameInfo(sensors[0].varName).varName, sensors[0].varName);
            if (frame == 9999) {
                residentAfterWarmUp = residentKiB();
                // One more description puts 700 back on channel 1. The vector read above still
                // holds the name of the replaced 701, so that name can be looked up afterwards and
                // must be gone.
                receiveDataFlow next{logger, descriptions[0][0]};
                center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &next);
                settle();
                EXPECT_EQ(offLineSensors()[0].sensorID, 700u);
                EXPECT_TRUE(names->getOffLineVarNameInfo(sensors[0].varName).varName.empty())
                    << "the replaced sensor's variable name goes with it";
            }
        }
    }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The baseline is taken after 10 000 frames, so start-up allocations don't count. Over the
    // other 90 000, the limit of 4096 KiB is passed by a steady growth of about 47 bytes a frame.
    // Sanitizer builds skip this because their own bookkeeping changes the resident size.
    EXPECT_LT(residentKiB() - residentAfterWarmUp, 4096) << "KiB more after 90 000 more frames";
#endif
}
