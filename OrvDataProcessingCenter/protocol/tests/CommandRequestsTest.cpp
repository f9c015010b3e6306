// Command requests through the exported interface: targets, the frames the
// codecs build for them, one batch per request under CALLBACKTYPE 6, the
// Bluetooth trailer, and the lifetime of a batch.

#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "dataLoggerProtocolAnalysis.h"
#include "dataLoggerSensorInfoManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using Batch = std::vector<CMDINFO>;

SensorDataBaseInfo row(int32_t id, const char* varname)
{
    SensorDataBaseInfo r;
    r.id = id;
    r.name_en = r.name_zh = varname;
    r.unit_en = r.unit_zh = "V";
    r.varname = varname;
    return r;
}

class CommandRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.clear();
        host.setReaction({});
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        sensorDataBaseMap table{{50, row(50, "U")}, {51, row(51, "I")}};
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    }
    void TearDown() override
    {
        host.setReaction({});
        for (DataLoggerInfo info : connected) {
            info.connectState = 0;
            center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
        }
        for (const std::string& deviceMac : unlisted)
            dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(deviceMac, false);
        OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
    }

    void connect(const std::string& deviceMac, int64_t model, int32_t connectType = CONNECTTYPE_USB)
    {
        DataLoggerInfo info;
        info.deviceMac = deviceMac;
        info.deviceType = model;
        info.connectType = connectType;
        info.connectState = 2;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
        connected.push_back(info);
    }

    // A sensor reported on a channel of a logger; returns its sensor key.
    int32_t addSensor(const std::string& deviceMac, int32_t channel, uint32_t sensorId)
    {
        RealSensorInfo sensor;
        sensor.deviceMac = deviceMac;
        sensor.channel = channel;
        sensor.sensorID = sensorId;
        return addSensor(sensor);
    }
    // The same for a sensor record of its own (its type and ranges).
    int32_t addSensor(RealSensorInfo sensor)
    {
        sensor.deviceID = static_cast<uint32_t>(registry()->getDataLoggerInfo(sensor.deviceMac).deviceType);
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(sensor);
        for (const auto& [key, s] : dataLoggerSensorInfoManage::getInstance()->getOnlineSensorInfoMap()) {
            if (s.deviceMac == sensor.deviceMac && s.channel == sensor.channel)
                return key;
        }
        ADD_FAILURE() << "sensor not registered";
        return -1;
    }

    // A sensor the table lists as a cart's, whatever the registry holds for
    // its logger (a cart reported before the link registered it); returns
    // its sensor key.
    int32_t addCartSensor(const std::string& deviceMac, int32_t channel)
    {
        RealSensorInfo sensor;
        sensor.deviceMac = deviceMac;
        sensor.deviceID = 14;
        sensor.channel = channel;
        sensor.sensorID = 50;
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(sensor);
        if (registry()->getDataLoggerInfo(deviceMac).deviceMac.empty())
            unlisted.push_back(deviceMac);
        for (const auto& [key, s] : dataLoggerSensorInfoManage::getInstance()->getOnlineSensorInfoMap()) {
            if (s.deviceMac == deviceMac && s.channel == channel)
                return key;
        }
        ADD_FAILURE() << "sensor not registered";
        return -1;
    }

    // The batches handed to the host from the index on, once every delivery
    // under way has returned (stopping the worker waits for them).
    std::vector<Batch> batchesFrom(std::size_t first)
    {
        dataLoggerProtocolAnalysis::getInstance()->stopWork();
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        const std::vector<Batch> all = host.payloads<CALLBACKTYPE_sendCommandToDevices>();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }

    template <typename Argument>
    Batch request(INTERFACETYPE code, Argument argument)
    {
        const std::size_t before = host.count(CALLBACKTYPE_sendCommandToDevices);
        center->dataLoggerCommonInterface(code, &argument);
        if (!host.waitFor(CALLBACKTYPE_sendCommandToDevices, before + 1)) {
            ADD_FAILURE() << "no batch for request " << code;
            return {};
        }
        return host.payloads<CALLBACKTYPE_sendCommandToDevices>().at(before);
    }

    // The request sends nothing: a later request's batch is the next one.
    template <typename Argument>
    void expectNothingSent(INTERFACETYPE code, Argument argument, const std::string& markerDevice)
    {
        const std::size_t before = host.count(CALLBACKTYPE_sendCommandToDevices);
        center->dataLoggerCommonInterface(code, &argument);
        const Batch marker = request(INTERFACETYPE_getFWVersion, markerDevice);
        EXPECT_EQ(batchesFrom(before).size(), 1u) << "request " << code;
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_EQ(marker[0].deviceMac, markerDevice);
    }

    static dataLoggerDeviceManage* registry() { return dataLoggerDeviceManage::getInstance(); }

    // A sensor on channel 1 of a new logger `mac` of the model, of the sensor
    // type and with the ranges, its id listed in the sensor table.
    int32_t calibratedSensor(const std::string& mac, int64_t model, uint32_t sensorId, uint32_t sensorType,
                             std::vector<sensorParam> ranges, bool severalPoints = false)
    {
        sensorDataBaseMap table{{int32_t(sensorId), row(int32_t(sensorId), "S")}};
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        connect(mac, model);
        RealSensorInfo sensor;
        sensor.deviceMac = mac;
        sensor.channel = 1;
        sensor.sensorID = sensorId;
        sensor.sensorType = sensorType;
        sensor.sensorParamList = std::move(ranges);
        sensor.isMorePoint = severalPoints;
        return addSensor(sensor);
    }
    // The factory record of the sensor `key` on channel 1 of the logger, of
    // its id and type, without ranges.
    static dataLoggerFactoryDemarcateInfo factoryRecord(const std::string& mac, int64_t model, int32_t key,
                                                        uint32_t sensorId, uint32_t sensorType)
    {
        dataLoggerFactoryDemarcateInfo record;
        record.kind = 1;
        record.sensorType = sensorType;
        record.deviceMac = mac;
        record.deviceID = uint32_t(model);
        record.channel = 1;
        record.virtualChannel = uint32_t(key);
        record.sensorID = sensorId;
        record.name = "S";
        record.unit = "V";
        return record;
    }
    // A request (a calibration, of one point, two or the factory's, or with
    // `NotSent` a switch) and what came of it: the batches sent and the
    // loggers the host was told nothing went to.
    template <CALLBACKTYPE NotSent = CALLBACKTYPE_updateDataLoggerCalibrationNotSent, typename Request>
    std::pair<std::vector<Batch>, std::vector<DataLoggerInfo>> requestOutcome(INTERFACETYPE code, Request request)
    {
        const std::size_t batches = host.count(CALLBACKTYPE_sendCommandToDevices);
        const std::size_t notSent = host.count(NotSent);
        center->dataLoggerCommonInterface(code, &request);
        const std::vector<DataLoggerInfo> told = host.payloads<NotSent>();
        return {batchesFrom(batches), std::vector<DataLoggerInfo>(told.begin() + std::ptrdiff_t(notSent), told.end())};
    }
    // A request's outcome: one frame to the logger and nothing told, or no
    // frame and the host told with the logger's record.
    static void expectFramedOrTold(bool framed, const std::vector<Batch>& sent, const std::vector<DataLoggerInfo>& told,
                                   const std::string& mac, int64_t model)
    {
        if (framed) {
            EXPECT_EQ(sent.size(), 1u) << "no frame";
            for (const Batch& batch : sent) {
                EXPECT_EQ(batch.size(), 1u);
                for (const CMDINFO& command : batch)
                    EXPECT_EQ(command.deviceMac, mac);
            }
            EXPECT_TRUE(told.empty());
            return;
        }
        EXPECT_TRUE(sent.empty()) << "a frame with a value wrapped";
        EXPECT_EQ(told.size(), 1u);
        for (const DataLoggerInfo& logger : told) {
            EXPECT_EQ(logger.deviceMac, mac);
            EXPECT_EQ(logger.deviceType, model);
        }
    }

    static Bytes mexicoFrame(int code)
    {
        Bytes empty;
        return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(code, &empty);
    }

    OrvDataProcessingCenter* center = nullptr;
    RecordingHost& host = RecordingHost::instance();
    std::vector<DataLoggerInfo> connected;
    std::vector<std::string> unlisted; // loggers with sensors but no registration
};

} // namespace

TEST_F(CommandRequests, AnEmptyIdReachesEveryLoggerOnlyForTheRequestsThatTakeOne)
{
    connect("m17", 17);
    connect("m12", 12);
    const Batch all = request(INTERFACETYPE_DisOnline, std::string());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].deviceMac, "m12"); // registry order
    EXPECT_EQ(all[0].frame, mexicoFrame(0xA1));
    EXPECT_EQ(all[1], (CMDINFO{"m17", {0xA1, 0x02}}));

    expectNothingSent(INTERFACETYPE_disconnectDevice, std::string(), "m17");

    // Keep-on only reaches the common protocol family.
    const Batch open = request(INTERFACETYPE_deviceNormallyOpen, std::string());
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].deviceMac, "m12");
    EXPECT_EQ(open[0].frame, mexicoFrame(0x27));
    expectNothingSent(INTERFACETYPE_deviceNormallyClosed, std::string("m17"), "m17");
}

TEST_F(CommandRequests, BluetoothTrailerByModelAndLink)
{
    connect("ble12", 12, CONNECTTYPE_BLE);
    connect("spp12", 12, CONNECTTYPE_BLUETOOTH_SPP);
    connect("usb12", 12, CONNECTTYPE_USB);
    connect("ble17", 17, CONNECTTYPE_BLE);
    Bytes withTrailer = mexicoFrame(0xAC);
    ASSERT_FALSE(withTrailer.empty());
    withTrailer.insert(withTrailer.end(), 5, 0x55);
    EXPECT_EQ(request(INTERFACETYPE_getFWVersion, std::string("ble12")).at(0).frame, withTrailer);
    EXPECT_EQ(request(INTERFACETYPE_getFWVersion, std::string("spp12")).at(0).frame, withTrailer);
    EXPECT_EQ(request(INTERFACETYPE_getFWVersion, std::string("usb12")).at(0).frame, mexicoFrame(0xAC));
    EXPECT_EQ(request(INTERFACETYPE_getFWVersion, std::string("ble17")).at(0).frame, (Bytes{0xAD, 0x02}));
}

TEST_F(CommandRequests, SerialNumberDependsOnTheRegisteredModel)
{
    connect("m3", 3);
    connect("m17", 17);
    Bytes empty;
    const Batch sn = request(INTERFACETYPE_getDeviceSN, std::string("m3"));
    ASSERT_EQ(sn.size(), 1u);
    EXPECT_EQ(sn[0].frame, dataLoggerModel1ProtocolAnalysis::getInstance()->makeCmdData(0xAA, &empty));
    expectNothingSent(INTERFACETYPE_getDeviceSN, std::string("m17"), "m17");
    expectNothingSent(INTERFACETYPE_getDeviceSN, std::string("nobody"), "m17");
    expectNothingSent(INTERFACETYPE_getDeviceCpuID, std::string("m17"), "m17");
}

TEST_F(CommandRequests, SensorKeyedRequests)
{
    connect("m17", 17);
    const int32_t first = addSensor("m17", 1, 50);
    const int32_t second = addSensor("m17", 2, 51);

    // An empty key list reaches the loggers of every current sensor.
    EXPECT_EQ(request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}),
              (Batch{{"m17", {0xA2, 0x04, 0x01, 0x02}}}));
    EXPECT_EQ(request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{second}),
              (Batch{{"m17", {0xA2, 0x03, 0x02}}}));
    EXPECT_EQ(request(INTERFACETYPE_startSingleCollect, std::vector<int32_t>{255}),
              (Batch{{"m17", {0xA3, 0x03, 0xFF}}}));
    EXPECT_EQ(request(INTERFACETYPE_setHighSpeedCollectionChannel, std::vector<int32_t>{first, second}),
              (Batch{{"m17", {0x48, 0x05, 0x02, 0x01, 0x02}}}));
    EXPECT_EQ(request(INTERFACETYPE_setHighSpeedCollectionChannel, std::vector<int32_t>{second, first, second}),
              (Batch{{"m17", {0x48, 0x05, 0x02, 0x02, 0x01}}}));
    EXPECT_EQ(request(INTERFACETYPE_sensorChannelSwitch, sensorChannelInfo{second, "7"}),
              (Batch{{"m17", {0x0A, 0x03, 0x07}}}));
    EXPECT_EQ(request(INTERFACETYPE_setColorimeterOffLineAcquisitionChannel, second),
              (Batch{{"m17", {0x0C, 0x03, 0x02}}}));
    EXPECT_EQ(request(INTERFACETYPE_sensorRangeSwitch, sensorRangeInfo{first, 3, 1}),
              (Batch{{"m17", {0x01, 0x04, 0x01, 0x02}}}));
    EXPECT_EQ(request(INTERFACETYPE_calibrationThermalRadiationSensor,
                      dataLoggerSensorInfoManage::getInstance()->findSensorInfo(second).varName),
              (Batch{{"m17", {0x52, 0x03, 0x02}}}));

    // Unknown keys and names build no command, not one for every device.
    expectNothingSent(INTERFACETYPE_sensorChannelSwitch, sensorChannelInfo{77, "7"}, "m17");
    expectNothingSent(INTERFACETYPE_setColorimeterOffLineAcquisitionChannel, int32_t{77}, "m17");
    expectNothingSent(INTERFACETYPE_setHighSpeedCollectionChannel, std::vector<int32_t>{77}, "m17");
    expectNothingSent(INTERFACETYPE_calibrationThermalRadiationSensor, std::string("nobody"), "m17");
    expectNothingSent(INTERFACETYPE_setVuvedCarSensorZero, std::vector<int32_t>{first}, "m17");
}

// The requests that hand the codecs no payload, sent to a cart the library
// does not list yet (the main family's codec frames for it), to a listed cart
// and to a logger of each family whose codec frames a command byte with the
// caller's bytes: only the listed cart receives a frame.
TEST_F(CommandRequests, ARequestWithoutPayloadReachesOnlyTheLoggersWhoseFrameNeedsNone)
{
    const std::vector<int64_t> bareByteModels{3, 10, 11, 12, 49, 54};
    connect("cart1", 14);
    for (const int64_t model : bareByteModels)
        connect("m" + std::to_string(model), model);

    // The zero reaches every logger one of its keys names: a cart's sensor on
    // each of them, the second cart's before the link registered that cart.
    std::vector<int32_t> zeroKeys{addCartSensor("cart1", 1), addCartSensor("cart2", 2)};
    for (const int64_t model : bareByteModels)
        zeroKeys.push_back(addCartSensor("m" + std::to_string(model), 3));

    struct Case {
        const char* request;
        // To every logger it reaches, or to the unlisted cart alone.
        std::function<void(bool unlistedCartOnly)> send;
        Bytes cartFrame; // empty: the listed cart gets nothing either
    };
    const auto byId = [this](INTERFACETYPE code) {
        return [this, code](bool unlistedCartOnly) {
            std::string id = unlistedCartOnly ? "cart2" : ""; // empty: every listed logger
            center->dataLoggerCommonInterface(code, &id);
        };
    };
    const std::vector<Case> cases{
        {"cart zero",
         [&](bool unlistedCartOnly) {
             std::vector<int32_t> keys = unlistedCartOnly ? std::vector<int32_t>{zeroKeys[1]} : zeroKeys;
             center->dataLoggerCommonInterface(INTERFACETYPE_setVuvedCarSensorZero, &keys);
         },
         {0xD1, 0x03, 0x01, 0xD5}},
        {"attachment information", byId(INTERFACETYPE_getAttachmentInfo), {0x8D, 0x02, 0x8F}},
        {"attachment configuration", byId(INTERFACETYPE_getAttachmentConfigure), {0xC8, 0x02, 0xCA}},
        {"attachment operating status", byId(INTERFACETYPE_getAttachmentOperatingStatus),
         {0x8B, 0x06, 0x01, 0x00, 0x00, 0x00, 0x92}},
        {"storage mode", byId(INTERFACETYPE_ZephyraEnterStorageMode), {}},
        {"occupation mode", byId(INTERFACETYPE_getDataLoggerOccupationMode),
         {0x8C, 0x08, 0x8A, 0x06, 0x01, 0x00, 0x00, 0x00, 0x25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const std::size_t before = host.count(CALLBACKTYPE_sendCommandToDevices);
        c.send(false);
        c.send(true);
        const std::vector<Batch> sent = batchesFrom(before);
        if (c.cartFrame.empty())
            EXPECT_TRUE(sent.empty());
        else
            EXPECT_EQ(sent, (std::vector<Batch>{{{"cart1", c.cartFrame}}}));
    }

    // A logger not listed yet is still asked who it is, in the main family's
    // frame, as the link does to recognise it.
    EXPECT_EQ(request(INTERFACETYPE_getDeviceID, std::string("cart2")), (Batch{{"cart2", mexicoFrame(0xED)}}));
}

// A zero calibration of a sensor on a logger of each family, to true values
// whose offset grows past the fields that carry it (a reading of 500 on
// 0 .. 1000 over AD 100 .. 4000: about 4 AD steps a unit), or leaves the
// range of a word the logger reads signed (40 000) or unsigned (-5). A frame
// goes out only where its field carries the offset; otherwise nothing is
// sent and the host is told at once, with the logger's record. A value
// without an AD value that an int holds (1e308) is sent nowhere.
TEST_F(CommandRequests, ACalibrationIsFramedOnlyWhereItsFieldCarriesTheOffset)
{
    struct Field {
        int64_t lowest, highest; // the offsets it carries
    };
    constexpr Field signMagnitude15{-32767, 32767}, signed16{-32768, 32767}, unsigned16{0, 65535},
        open16{-32768, 65535}, // a word the frames do not say how the logger reads
        signMagnitude23{-8388607, 8388607}, signMagnitude31{-2147483647, 2147483647},
        signed32{-2147483648LL, 2147483647};
    struct Case {
        const char* what;
        int64_t model;
        uint32_t sensorId;
        uint32_t sensorType;
        size_t ranges;
        Field field; // the offset field of the family's frame
    };
    const Case cases[] = {
        {"main family, sign and 15 bits", 41, 4, 0, 1, signMagnitude15},
        {"main family, plain word", 41, 0x85, 0, 1, signed16},
        {"main family, two ranges", 41, 4, 1, 2, signMagnitude15},
        {"main family, 24-bit sensor", 41, 0x10, 2, 1, signMagnitude23},
        {"model 11, sign and 15 bits", 11, 4, 0, 1, signMagnitude15},
        {"model 11, plain word", 11, 133, 0, 1, signed16},
        {"model 11, 24-bit sensor", 11, 0x10, 2, 1, signMagnitude23},
        {"model 10, plain word", 10, 133, 0, 1, signed16},
        {"model 49", 49, 4, 0, 1, signed16},
        {"model 54", 54, 4, 0, 1, signed16},
        {"model 54, unsigned word", 54, 20, 0, 1, unsigned16},
        {"model 17", 17, 4, 0, 1, open16},
        {"model 17, wide frame", 17, 300, 0, 1, signMagnitude31},
        {"cart, one range", 14, 4, 0, 1, signed16},
        {"cart, two ranges", 14, 4, 0, 2, signed32},
        {"model 59", 59, 4, 0, 1, signMagnitude31},
    };
    const std::pair<double, int64_t> values[] = {
        // true value, offset
        {1, 496},
        {505 / 3.9, -5},
        {-39500 / 3.9, 40000},
        {20000, -77500},
        {3e6, -11699500},
    };
    sensorParam range;
    range.highAD = 4000;
    range.lowAD = 100;
    range.highValue = 1000;
    range.maxValue = 1000;
    int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mac = "cal" + std::to_string(n++);
        const int32_t key = calibratedSensor(mac, c.model, c.sensorId, c.sensorType,
                                             std::vector<sensorParam>(c.ranges, range));
        const auto calibrate = [&](double trueValue) {
            return requestOutcome(INTERFACETYPE_setCalibrateInfo,
                                      dataLoggerCalibrationInfoInfo{key, c.sensorId, {500, 500}, trueValue, trueValue});
        };
        for (const auto& [trueValue, offset] : values) {
            SCOPED_TRACE(offset);
            const auto [sent, told] = calibrate(trueValue);
            expectFramedOrTold(offset >= c.field.lowest && offset <= c.field.highest, sent, told, mac, c.model);
        }
        const auto [sent, told] = calibrate(1e308);
        EXPECT_TRUE(sent.empty()) << "1e308";
        EXPECT_EQ(told.size(), 1u) << "1e308";
    }
}

// A two-point and a factory calibration of a sensor on a logger of each
// family (its range at two decimals, the factory entry of the same points):
// a frame goes out only where every field carries its point, the offset and
// the AD points as the logger reads those words back and the values, scaled
// by the decimals, in the magnitude of their 24-bit fields; otherwise
// nothing is sent and the host is told at once, with the logger's record.
// A family or sensor without the frame (several points where the family
// takes one line, a multi-range sensor, no calibration frame at all) frames
// nothing for either and the host is told the same.
TEST_F(CommandRequests, TwoPointAndFactoryCalibrationsAreFramedOnlyWhereTheirFieldsCarryTheirPoints)
{
    struct Points {
        const char* what;
        int64_t offset, lowAD, highAD;
        double lowValue, highValue;
    };
    const Points points[] = {
        {"4 and 9.18 at AD 100 and 900", 100, 100, 900, 4, 9.18},
        {"values of 100 000 and 200 000", 100, 100, 900, 1e5, 2e5},
        {"values of 1e30 and 2e30", 100, 100, 900, 1e30, 2e30},
        {"an offset of 40 000", 40000, 100, 900, 4, 9.18},
        {"a low AD point of -5", 100, -5, 900, 4, 9.18},
        {"a high AD point of 40 000", 100, 100, 40000, 4, 9.18},
        {"an offset of 9 000 000", 9000000, 100, 900, 4, 9.18},
        {"an offset of -5", -5, 100, 900, 4, 9.18},
    };
    struct Case {
        const char* what;
        int64_t model;
        uint32_t sensorId;
        uint32_t sensorType;
        bool severalPoints;
        // For each of the points above, of the two-point and of the factory
        // calibration: + framed, - not.
        const char* twoPoint;
        const char* factory;
    };
    const Case cases[] = {
        {"main family, signed points", 41, 7, 0, false, "+---+--+", "+---+--+"},
        {"main family, unsigned offset and points", 41, 20, 0, false, "+--+-+--", "+--+-+--"},
        {"main family, 24-bit sensor", 41, 0x10, 2, false, "+--+++-+", "+--+++-+"},
        {"main family, multi-range sensor", 41, 7, 1, false, "--------", "--------"},
        {"model 3, signed points", 3, 7, 0, false, "+---+--+", "+---+--+"},
        {"model 3, 24-bit sensor (values unscaled; no factory frame)", 3, 0x10, 2, false, "++-+++-+", "--------"},
        {"model 11, offset with a sign bit, unsigned points", 11, 4, 0, false, "+----+-+", "+----+-+"},
        {"model 11, pH: offset with a sign bit, signed points", 11, 20, 0, false, "+---+--+", "+---+--+"},
        {"model 10, unsigned offset and points", 10, 20, 0, false, "+--+-+--", "+----+--"},
        {"model 49", 49, 7, 0, false, "+---+--+", "+---+--+"},
        {"model 49, a sensor of several points", 49, 7, 0, true, "+---+--+", "--------"},
        {"model 54, signed words", 54, 7, 0, false, "+---+--+", "+---+--+"},
        {"model 54, unsigned words", 54, 20, 0, false, "+--+-+--", "+--+-+--"},
        {"model 17", 17, 7, 0, false, "+--+++-+", "+--+++-+"},
        {"model 59, 32-bit fields", 59, 7, 0, false, "++-+++++", "++-+++++"},
        {"model 59, a sensor of several points", 59, 7, 0, true, "--------", "--------"},
        {"cart: 32-bit fields, points of the factory's only", 14, 7, 0, false, "--------", "++-+++++"},
        {"model 67: no calibration frame", 67, 7, 0, false, "--------", "--------"},
    };
    sensorParam range;
    range.decimal = 2;
    range.multiple = 100;
    range.highAD = 4000;
    range.lowAD = 100;
    range.highValue = 1400;
    range.maxValue = 14;
    int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mac = "two" + std::to_string(n++);
        const int32_t key = calibratedSensor(mac, c.model, c.sensorId, c.sensorType, {range}, c.severalPoints);
        for (size_t i = 0; i < std::size(points); ++i) {
            const Points& p = points[i];
            SCOPED_TRACE(p.what);
            {
                SCOPED_TRACE("two points");
                const auto [sent, told] = requestOutcome(
                    INTERFACETYPE_setDemarcateInfo,
                    dataLoggerDemarcateInfoInfo{0, key, 0, p.offset, p.lowAD, p.highAD, p.lowValue, p.highValue});
                expectFramedOrTold(c.twoPoint[i] == '+', sent, told, mac, c.model);
            }
            SCOPED_TRACE("factory");
            dataLoggerFactoryDemarcateInfo factory = factoryRecord(mac, c.model, key, c.sensorId, c.sensorType);
            factory.isMorePoint = c.severalPoints;
            factory.paramList = {{int32_t(p.highAD), int32_t(p.lowAD), p.highValue, p.lowValue, int32_t(p.offset), 14, 0,
                                  2, false}};
            const auto [sent, told] = requestOutcome(INTERFACETYPE_setFactoryDemarcateInfo, factory);
            expectFramedOrTold(c.factory[i] == '+', sent, told, mac, c.model);
        }
    }
}

// The factory record's own fields, each beside points every family's frame
// carries: the channel, the ion's sensor id and the decimal places as the
// bytes (or 16-bit words) the frames give them, the range in use and the
// number of ranges as the families that send every range read them back,
// and the millivolt line's AD point in the text of the main family's frame.
TEST_F(CommandRequests, AFactoryCalibrationIsFramedOnlyWhereItsFieldsCarryItsRecord)
{
    struct Change {
        const char* what;
        std::function<void(dataLoggerFactoryDemarcateInfo&)> apply;
    };
    const factoryDemarcateParam entry{900, 100, 9.18, 4, 100, 14, 0, 2, false};
    const Change changes[] = {
        {"channel 256", [](dataLoggerFactoryDemarcateInfo& r) { r.channel = 256; }},
        {"sensor id 300", [](dataLoggerFactoryDemarcateInfo& r) { r.sensorID = 300; }},
        {"decimal places -1", [](dataLoggerFactoryDemarcateInfo& r) { r.paramList[0].decimal = -1; }},
        {"the range in use beyond the ranges", [](dataLoggerFactoryDemarcateInfo& r) { r.paramIndex = 1; }},
        {"16 ranges", [&](dataLoggerFactoryDemarcateInfo& r) { r.paramList.assign(16, entry); }},
        {"a millivolt line with an AD point of 70 000",
         [&](dataLoggerFactoryDemarcateInfo& r) {
             factoryDemarcateParam millivolt = entry;
             millivolt.lowAD = 70000;
             millivolt.ismVParam = true;
             r.paramList.push_back(millivolt);
         }},
    };
    struct Case {
        const char* what;
        int64_t model;
        uint32_t sensorId;
        const char* framed; // for each change above: + framed, - not
    };
    const Case cases[] = {
        {"main family", 41, 7, "---++-"}, {"model 3", 3, 7, "---++-"},   {"model 10", 10, 20, "---+++"},
        {"model 11", 11, 20, "---++-"},   {"model 49", 49, 7, "---+++"}, {"model 54", 54, 7, "------"},
        {"model 17", 17, 7, "-+-+++"},    {"model 59", 59, 7, "-+-+-+"}, {"cart", 14, 7, "-+---+"},
    };
    int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mac = "factory" + std::to_string(n++);
        const int32_t key = calibratedSensor(mac, c.model, c.sensorId, 0, {});
        dataLoggerFactoryDemarcateInfo unchanged = factoryRecord(mac, c.model, key, c.sensorId, 0);
        unchanged.paramList = {entry};
        {
            const auto [sent, told] = requestOutcome(INTERFACETYPE_setFactoryDemarcateInfo, unchanged);
            expectFramedOrTold(true, sent, told, mac, c.model);
        }
        for (size_t i = 0; i < std::size(changes); ++i) {
            SCOPED_TRACE(changes[i].what);
            dataLoggerFactoryDemarcateInfo changed = unchanged;
            changes[i].apply(changed);
            const auto [sent, told] = requestOutcome(INTERFACETYPE_setFactoryDemarcateInfo, changed);
            expectFramedOrTold(c.framed[i] == '+', sent, told, mac, c.model);
        }
    }
}

// A sensor's channel switch (with a text, or without one: the main family's
// and the cart's frames need one) and a titration channel's power switch to
// a logger of each family: where the family frames nothing for it, nothing
// is sent and the host is told at once, with the logger's record.
TEST_F(CommandRequests, ASwitchFramedForNoLoggerTellsTheHost)
{
    struct Case {
        const char* what;
        int64_t model;
        const char* framed; // channel switch to "3", to "", power switch: + framed, - not
    };
    const Case cases[] = {
        {"main family", 41, "+-+"}, {"model 10", 10, "--+"}, {"model 49", 49, "--+"}, {"model 54", 54, "+++"},
        {"model 59", 59, "+++"},    {"cart", 14, "+-+"},     {"model 67", 67, "---"},
    };
    int32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mac = "switch" + std::to_string(n++);
        const int32_t key = calibratedSensor(mac, c.model, 7, 0, {});
        const std::function<std::pair<std::vector<Batch>, std::vector<DataLoggerInfo>>()> requests[] = {
            [&] {
                return requestOutcome<CALLBACKTYPE_updateDataLoggerSwitchNotSent>(INTERFACETYPE_sensorChannelSwitch,
                                                                                  sensorChannelInfo{key, "3"});
            },
            [&] {
                return requestOutcome<CALLBACKTYPE_updateDataLoggerSwitchNotSent>(INTERFACETYPE_sensorChannelSwitch,
                                                                                  sensorChannelInfo{key, ""});
            },
            [&] {
                return requestOutcome<CALLBACKTYPE_updateDataLoggerSwitchNotSent>(
                    INTERFACETYPE_titrationChannelPowerSwitch, titrationChannelPowerSwitchStatus{mac, 1, 1});
            },
        };
        for (size_t i = 0; i < std::size(requests); ++i) {
            SCOPED_TRACE(i);
            const auto [sent, told] = requests[i]();
            expectFramedOrTold(c.framed[i] == '+', sent, told, mac, c.model);
        }
    }
}

TEST_F(CommandRequests, PayloadsBuiltByTheHandlers)
{
    connect("m17", 17);
    EXPECT_EQ(request(INTERFACETYPE_setTrailerStateInfo, TrailerStateInfo{"m17", 1, 0, 3}).at(0).frame,
              (Bytes{0xC6, 0x09, 0x02, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00}));
    EXPECT_EQ(request(INTERFACETYPE_titrationChannelPowerSwitch, titrationChannelPowerSwitchStatus{"m17", 4, 1}).at(0).frame,
              (Bytes{0xCB, 0x04, 0x01, 0x04}));
    EXPECT_EQ(request(INTERFACETYPE_setFrequency, frequencyRequest{0, 6, "m17"}).at(0).frame, (Bytes{0xA8, 0x03, 0x06}));
    EXPECT_EQ(request(INTERFACETYPE_setFrequency, frequencyRequest{200.0, -1, "m17"}).at(0).frame,
              (Bytes{0xA8, 0x03, 0x07}));
    EXPECT_EQ(request(INTERFACETYPE_LampletTest, std::string("m17")).at(0).frame, (Bytes{0xE0, 0x03, 0x00}));
    EXPECT_EQ(request(INTERFACETYPE_USBTest, std::string("m17")).at(0).frame, (Bytes{0xE0, 0x03, 0x01}));

    // The two meanings of command byte 0xCA each reach the builder with their own record.
    EXPECT_EQ(request(INTERFACETYPE_createFixExp, offlineSetInfo{"", 3725, 6, 0.5, "m17", {}}).at(0).frame,
              (Bytes{0xCA, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x05, 0x06}));
    EXPECT_EQ(request(INTERFACETYPE_clearIonsCalibreate, ionsTypeInfo{"m17", 9}).at(0).frame, (Bytes{0xCA, 0x03, 0x09}));
    expectNothingSent(INTERFACETYPE_createFixExp, offlineSetInfo{"", 60, 6, 0.5, "", {}}, "m17");
}

TEST_F(CommandRequests, ReadingAnOfflineExperimentPreparesItsObject)
{
    connect("m17", 17);
    completeOffLineExpInfo entry;
    entry.dataLoggerInfo = registry()->getDataLoggerInfo("m17");
    entry.description.expNumber = 300;
    EXPECT_EQ(request(INTERFACETYPE_readOffLineExpData, entry).at(0).frame, (Bytes{0xC3, 0x03, 0x2C}));
    EXPECT_TRUE(registry()->hasOffLineExpObject("m17"));

    completeOffLineExpInfo unknown = entry;
    unknown.dataLoggerInfo.deviceMac = "nobody";
    expectNothingSent(INTERFACETYPE_readOffLineExpData, unknown, "m17");
    EXPECT_FALSE(registry()->hasOffLineExpObject("nobody"));
}

TEST_F(CommandRequests, StartingLiveSamplingEndsAnUnansweredReadOut)
{
    connect("m17", 17);
    connect("m41", 41);
    addSensor("m17", 1, 50);
    const int32_t other = addSensor("m41", 1, 51);
    for (const char* mac : {"m17", "m41"}) {
        completeOffLineExpInfo entry;
        entry.dataLoggerInfo = registry()->getDataLoggerInfo(mac);
        entry.description.expNumber = 3;
        request(INTERFACETYPE_readOffLineExpData, entry);
    }

    // Only the loggers the start reaches lose their waiting read-out.
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{other});
    EXPECT_TRUE(registry()->hasOffLineExpObject("m17"));
    EXPECT_FALSE(registry()->hasOffLineExpObject("m41"));
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{});
    EXPECT_FALSE(registry()->hasOffLineExpObject("m17"));
}

TEST_F(CommandRequests, WithoutHostCallbackNothingIsSent)
{
    connect("m17", 17);
    center->setCallbackFunction(nullptr);
    std::string id = "m17";
    center->dataLoggerCommonInterface(INTERFACETYPE_getFWVersion, &id);
    center->setCallbackFunction(&RecordingHost::callback);
    EXPECT_TRUE(batchesFrom(0).empty());
}

TEST_F(CommandRequests, ABatchLivesUntilTheHostReturns)
{
    connect("a", 17);
    connect("b", 17);
    std::atomic<int> checked{0};
    host.setReaction([&](CALLBACKTYPE code, const void* payload) {
        if (code != CALLBACKTYPE_sendCommandToDevices)
            return;
        // The worker reaps every millisecond meanwhile; the batch must stay.
        std::this_thread::sleep_for(100ms);
        const auto& batch = *static_cast<const Batch*>(payload);
        if (batch.size() == 2 && batch[1].frame == Bytes{0xA4, 0x02})
            ++checked;
    });
    std::string all;
    center->dataLoggerCommonInterface(INTERFACETYPE_stopCollect, &all);
    center->dataLoggerCommonInterface(INTERFACETYPE_stopCollect, &all);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_sendCommandToDevices, 2));
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (checked < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(checked, 2);
}

// A batch the host has returned is let go though no frame follows it: the
// worker, idle for want of frames, still collects what it delivered.
TEST_F(CommandRequests, ABatchIsLetGoOnceTheHostReturnedThoughNoFrameFollows)
{
    connect("a", 17);
    dataLoggerProtocolAnalysis* analysis = dataLoggerProtocolAnalysis::getInstance();
    const auto collected = [analysis] {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (analysis->hasPendingDeliveries() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return !analysis->hasPendingDeliveries();
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(request(INTERFACETYPE_stopCollect, std::string()).empty());
        EXPECT_TRUE(collected());
    }
}

TEST_F(CommandRequests, StoppingWaitsForTheBatchesStillWithTheHost)
{
    DataLoggerInfo info;
    info.deviceMac = "a";
    info.deviceType = 17;
    info.connectType = CONNECTTYPE_USB;
    info.connectState = 2;
    center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
    std::atomic<bool> returned{false};
    host.setReaction([&](CALLBACKTYPE code, const void*) {
        if (code != CALLBACKTYPE_sendCommandToDevices)
            return;
        std::this_thread::sleep_for(100ms);
        returned = true;
    });
    std::string all;
    center->dataLoggerCommonInterface(INTERFACETYPE_stopCollect, &all);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_sendCommandToDevices, 1));
    info.connectState = 0;
    center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
    // The batch is freed once the host returned, not left behind.
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
    EXPECT_TRUE(returned);
}
