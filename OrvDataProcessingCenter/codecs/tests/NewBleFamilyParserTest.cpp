// Received frames of models 59, 61 and 64: the shared receive table, each
// model's own frames, and sample frames through the data calculation.

#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "dataLoggerZephyraProtocolanalysis.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

constexpr int64_t allModels[] = {59, 61, 64};

// One frame form serves the three receivers, model 59 included, although the frames model 59 sends
// carry a complemented CRC.
Bytes longFrame(uint8_t command, const Bytes& payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

// Real-time sample frame: four unused bytes, channels, blocks (sensor id,
// length, data; `wide` lengths are two bytes), LE32 packet number.
Bytes sampleFrame(uint8_t command, const std::vector<std::pair<uint8_t, Bytes>>& blocks, uint32_t packet,
                  bool wide = false, bool offline = false)
{
    Bytes p;
    if (offline)
        p.push_back(2);
    // Channels are numbered from 1 by the position of their block, so the first block belongs to
    // channel 1 and the second to channel 2; a test has to register its sensors on those channels.
    p.insert(p.end(), {0, 0, 0, 0, uint8_t(blocks.size())});
    for (std::size_t i = 0; i < blocks.size(); ++i)
        p.push_back(uint8_t(i + 1));
    for (const auto& [sensorId, data] : blocks) {
        // Without `wide` a block can hold at most 255 bytes, because the length keeps its low byte
        // alone. The high byte of the sensor id is fixed at 0.
        p.insert(p.end(), {sensorId, 0x00, uint8_t(data.size())});
        if (wide)
            p.push_back(uint8_t(data.size() >> 8));
        p.insert(p.end(), data.begin(), data.end());
    }
    for (int shift = 0; shift < 32; shift += 8)
        p.push_back(uint8_t(packet >> shift));
    return longFrame(command, p);
}

class NewBleFamilyParser : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 59; }

    std::vector<Post> parse(int64_t model, const Bytes& frame, DataLoggerInfo from = {})
    {
        // Without a sender of its own, a test gets a copy of the fixture's logger with the model
        // number set. Changes a test made to logger.detail therefore reach the codec, and logger
        // itself keeps its device type.
        if (from.deviceMac.empty()) {
            from = logger;
            from.deviceType = model;
        }
        switch (model) {
        case 59:
            dataLoggerNEWBLEProtocolanalysis::getInstance()->dataParsing(from, frame);
            break;
        case 61:
            dataLoggerOpticalTableProtocolanalysis::getInstance()->dataParsing(from, frame);
            break;
        default:
            dataLoggerZephyraProtocolanalysis::getInstance()->dataParsing(from, frame);
            break;
        }
        // The result is whatever is waiting at this point, so posts left over from a setup step
        // such as addSensor must be drained before the first call.
        return drain();
    }
};

} // namespace

TEST_F(NewBleFamilyParser, StatusFramesOfEachModel)
{
    struct Row {
        uint8_t command;
        Bytes payload;
        std::vector<CALLBACKTYPE> posts;
    };
    // The commands differ in how strict they are. 0x1F looks at its first byte and tolerates more,
    // so {1, 7, 7} still succeeds, while 0x2D and 0x33 want exactly one byte and post nothing for
    // two. 0x2D reports failure for values other than 1, whereas 0x1F stays silent on 0. The rows
    // without posts make sure that such frames are swallowed by each model.
    const Row rows[] = {
        {0x1F, {1}, {CALLBACKTYPE_updateDataLoggerStopCollectionSuccess}},
        {0x1F, {1, 7, 7}, {CALLBACKTYPE_updateDataLoggerStopCollectionSuccess}},
        {0x1F, {0}, {}},
        {0x1F, {}, {}}, // no status byte
        {0x21, {1}, {CALLBACKTYPE_updateDataLoggerSetFrequencySuccess}},
        {0x2D, {1}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess}},
        {0x2D, {0}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail}},
        {0x2D, {2}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail}},
        {0x2D, {1, 0}, {}},
        {0x32, {1}, {CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess}},
        {0x33, {1}, {CALLBACKTYPE_deleteAllOffLineExpSuccess}},
        {0x33, {1, 1}, {}},
        {0x5E, {3}, {CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState}},
        {0x30, {24, 5, 6, 7, 8, 9, 0, 0, 10, 2, 5, 0, 0, 0}, {CALLBACKTYPE_updateTimingExpInfo}},
        {0x22, {1, 2, 3, 4, 5, 6}, {}},
        {0x77, {0}, {}},
        {0x72, {2, 0x89, 0x13, 0, 0, 1}, {}},
        {0x3F, {1}, {}},
    };
    for (const int64_t model : allModels)
        for (const Row& row : rows)
            EXPECT_EQ(types(parse(model, longFrame(row.command, row.payload))), row.posts)
                << "model " << model << " command " << std::hex << int(row.command);
}

TEST_F(NewBleFamilyParser, FirmwareVersions)
{
    // Two entries, both of processor 3.
    const Bytes two{0x01, 0x02, 0x03, 0x04, 3, 0x05, 0x06, 0x07, 0x08, 3};
    // An entry is four version bytes and the processor number. When a processor occurs twice the
    // first entry wins, so 05060708 must not show up in the list.
    const std::map<int32_t, std::string> first{{3, "01020304"}};
    for (const int64_t model : {59, 64}) {
        const auto posts = parse(model, longFrame(0x11, two));
        EXPECT_EQ(types(posts), std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerFWVersion}) << model;
        const auto versions = posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion);
        ASSERT_EQ(versions.size(), 1u);
        EXPECT_EQ(versions[0].versionList, first);
        EXPECT_EQ(versions[0].version, "01020304");
        // Without an entry the version is empty.
        const auto none = posted<FirmwareVersion>(parse(model, longFrame(0x11, {})), CALLBACKTYPE_updateDataLoggerFWVersion);
        ASSERT_EQ(none.size(), 1u);
        EXPECT_EQ(none[0].version, "");
    }

    // Model 61: the first entry only, parameters and the version.
    logger.detail.firmwareVersion = "kept";
    // Model 61 starts from the logger's parameters: the old module list with key 9 has to be
    // replaced as a whole, while firmwareVersion stays "kept". The new version travels in the
    // separate version post.
    logger.detail.moduleVersions = {{9, "gone"}};
    // The processors differ here, 5 and then 3, so a parser that went on to the second entry would
    // add a key 3 to the list.
    const Bytes other{0x01, 0x02, 0x03, 0x04, 5, 0x05, 0x06, 0x07, 0x08, 3};
    auto posts = parse(61, longFrame(0x11, other));
    const auto params = posted<dataLoggerParameterInfo>(posts, CALLBACKTYPE_updateDataLoggerParameter);
    const auto versions = posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion);
    ASSERT_EQ(params.size(), 1u);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(params[0].parameter.moduleVersions, (std::map<int32_t, std::string>{{5, "01020304"}}));
    EXPECT_EQ(params[0].parameter.firmwareVersion, "kept");
    EXPECT_EQ(versions[0].version, "01020304");
    // Fewer than five payload bytes: nothing.
    EXPECT_TRUE(parse(61, longFrame(0x11, {1, 2, 3, 4})).empty());
}

TEST_F(NewBleFamilyParser, DeviceInformation)
{
    Bytes payload{1, 2, 3, 4, 5, 6};
    payload.insert(payload.end(), 12, 0xAB);
    // After the six address bytes and twelve filler bytes come battery 50, storage 60 and the
    // hardware version 1, 2. The bytes behind them complete the payload and are not checked by
    // this test.
    payload.insert(payload.end(), {50, 60, 1, 2, 2, 1, 0, 0, 2, 2, 0, 0});
    // "OLD" must be overwritten for model 61 as well, which otherwise carries the logger's
    // existing values over.
    logger.detail.macAddress = "OLD";
    logger.detail.firmwareVersion = "0A0B0C0D";
    for (const int64_t model : allModels) {
        const auto params = posted<dataLoggerParameterInfo>(parse(model, longFrame(0x10, payload)),
                                                             CALLBACKTYPE_updateDataLoggerParameter);
        ASSERT_EQ(params.size(), 1u) << model;
        const DataLoggerDetail& d = params[0].parameter;
        EXPECT_EQ(d.macAddress, "01:02:03:04:05:06");
        EXPECT_EQ(d.electricity, "50%");
        EXPECT_EQ(d.storageRemaining, "60%");
        EXPECT_EQ(d.hardwareVersion, "1.2");
        // Model 61 keeps the rest of the logger's block; 59 and 64 start empty.
        EXPECT_EQ(d.firmwareVersion, model == 61 ? "0A0B0C0D" : "") << model;
    }
}

TEST_F(NewBleFamilyParser, BluetoothName)
{
    const Bytes name{'L', 'a', 'b', '1'};
    for (const int64_t model : allModels) {
        // The post pairs the name with the address of the sending logger, so a receiver can tell
        // which device it belongs to.
        const auto names = posted<setNameInfo>(parse(model, longFrame(0x47, name)), CALLBACKTYPE_updateDataLoggerBLEName);
        ASSERT_EQ(names.size(), 1u) << model;
        EXPECT_EQ(names[0], (setNameInfo{"Lab1", mac}));
    }
    // An empty name: model 61 posts it, the others post no name.
    const auto names = posted<setNameInfo>(parse(61, longFrame(0x47, {})), CALLBACKTYPE_updateDataLoggerBLEName);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, "");
    EXPECT_TRUE(parse(59, longFrame(0x47, {})).empty());
}

TEST_F(NewBleFamilyParser, SampleFramesBecomeSamples)
{
    addSensor(mac, 1, 0x10);
    addSensor(mac, 2, 0x30);
    // Registering sensors may leave posts behind; without this drain they would be returned by the
    // first parse.
    drain();
    const Bytes frame = sampleFrame(0x1D, {{0x10, {1, 0, 2, 0}}, {0x30, {3, 0}}}, 3);
    // The first index is (packet - 1) * block bytes / entry size. For packet 3, channel 1 with 4
    // bytes starts at 2 * 4 / 2 = 4, and channel 2 with 2 bytes starts at 2 * 2 / 2 = 2.
    const std::vector<Sample> expected = {{1, 0x10, {1}, 4, false}, {1, 0x10, {2}, 5, false}, {2, 0x30, {3}, 2, false}};
    for (const int64_t model : allModels)
        EXPECT_EQ(samples(parse(model, frame)), expected) << model;

    // Model 64 also takes 16-bit block lengths, in 0x1C and 0x23.
    const Bytes wide = sampleFrame(0x1C, {{0x10, {1, 0, 2, 0}}, {0x30, {3, 0}}}, 3, true);
    EXPECT_EQ(samples(parse(64, wide)), expected);
    Bytes wide23 = sampleFrame(0x23, {{0x10, {1, 0, 2, 0}}, {0x30, {3, 0}}}, 3, true);
    EXPECT_EQ(samples(parse(64, wide23)), expected);
    // Models 59 and 61 do not take these commands, so the wide frames must leave no post at all,
    // not even a wrong sample.
    EXPECT_TRUE(parse(59, wide).empty());
    EXPECT_TRUE(parse(61, wide23).empty());

    // Cut short or over-counted, a frame gives no sample at all.
    const Bytes payload(frame.begin() + 5, frame.end() - 4);
    for (const int64_t model : allModels) {
        for (std::size_t size = 0; size < payload.size(); ++size) {
            // Each shortened payload is framed anew, with a matching length and CRC. The frame
            // itself is therefore valid, and the refusal has to come from reading the payload.
            const Bytes cut(payload.begin(), payload.begin() + std::ptrdiff_t(size));
            ASSERT_TRUE(samples(parse(model, longFrame(0x1D, cut))).empty()) << model << " " << size;
        }
        Bytes overCounted = payload;
        // Byte 4 is the channel count. With 3 in it, the first byte of block 1, 0x10, is taken for
        // a channel number, and everything behind it shifts by one.
        overCounted[4] = 3;
        EXPECT_TRUE(samples(parse(model, longFrame(0x1D, overCounted))).empty()) << model;
        Bytes truncatedFrame = frame;
        // This cut is made on the finished frame, so here it is the framing that has to refuse it,
        // before the payload is looked at.
        truncatedFrame.resize(frame.size() - 5); // the length field names more than there is
        EXPECT_TRUE(parse(model, truncatedFrame).empty()) << model;
    }
}

TEST_F(NewBleFamilyParser, SingleCollectionTakesBlocksOfTheirSize)
{
    addSensor(mac, 1, 0x10);
    addSensor(mac, 2, 0x30);
    drain();
    // Channel 1's block of three bytes is no 16-bit reading; channel 2's block
    // is found six bytes after it.
    const Bytes payload{2, 1, 2, 0x10, 0x00, 3, 0x07, 0x00, 0x00, 0x30, 0x00, 2, 0x09, 0x00};
    for (const int64_t model : allModels) {
        const auto got = samples(parse(model, longFrame(0x1E, payload)));
        ASSERT_EQ(got.size(), 1u) << model;
        EXPECT_EQ(got[0].channel, 2);
        EXPECT_EQ(got[0].values, std::vector<int32_t>{9});
    }
    Bytes cut = payload;
    // The missing byte belongs to the last block, and the frame is then dropped as a whole.
    cut.pop_back();
    EXPECT_TRUE(samples(parse(59, longFrame(0x1E, cut))).empty());
}

TEST_F(NewBleFamilyParser, OfflineTransfer)
{
    auto* devices = dataLoggerDeviceManage::getInstance();
    for (const int64_t model : allModels) {
        SCOPED_TRACE(model);
        // Without an offline experiment the count is dropped.
        EXPECT_TRUE(parse(model, longFrame(0x2F, {0, 0x10, 0, 0, 0})).empty());

        // The count, the sensor and the records below are stored in this object, so it has to
        // exist before the first of those frames arrives.
        devices->createDataLoggerOffLineExpObject(logger);
        // The first payload byte is a sub-command: 0 gives the count, 1 a sensor, 2 records and 3
        // the end. The count is 32 bits, low byte first: 0x2710 = 10000.
        parse(model, longFrame(0x2F, {0, 0x10, 0x27, 0, 0}));
        bool found = false;
        EXPECT_EQ(devices->getOffLineExpObject(mac, &found)->reserveValue, 10000);

        // An offline sensor on channel 1, then records of it.
        Bytes sensorInfo{1, 0x10, 1, 0x10, 0x00, 0};
        // Offset 0, AD 0 to 1000 onto values 0 to 1000, limits of 100000 either way: a one-to-one
        // scale, with the two readings well inside it.
        for (const int32_t v : {0, 0, 1000, 0, 1000, -100000, 100000}) {
            const Bytes coded = dataLoggerCodec::valueToBytes(v, 0);
            sensorInfo.insert(sensorInfo.end(), coded.begin(), coded.end());
        }
        parse(model, longFrame(0x2F, sensorInfo));
        parse(model, sampleFrame(0x2F, {{0x10, {5, 0, 6, 0}}}, 2, false, true));
        const offlineExpData* experiment = devices->getOffLineExpObject(mac, &found);
        ASSERT_TRUE(found);
        ASSERT_EQ(experiment->data.count(1), 1u);
        // Asserted before at(1) is called, since a missing channel would make at() throw and end
        // the test with an exception instead of a clear message.
        ASSERT_EQ(experiment->data.at(1).size(), 2u);
        EXPECT_EQ(experiment->data.at(1)[0].valueList, std::vector<int32_t>{5});
        // Packet 2 with four data bytes starts at (2 - 1) * 4 / 2 = 2, so the second reading has
        // index 3.
        EXPECT_EQ(experiment->data.at(1)[1].pointIndex, 3);

        // The end frame posts the collected experiment; both readings must arrive in that post,
        // not merely sit in the device manager.
        const auto posts = parse(model, longFrame(0x2F, {3}));
        const auto read = posted<offlineExpData>(posts, CALLBACKTYPE_updateDataLoggerDataOffLine);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].data.at(1).size(), 2u);
        // The sensor manager is one instance for all three passes, so this pass removes its
        // offline sensor before the next model reports its own.
        dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(mac);
    }
}

TEST_F(NewBleFamilyParser, Model64HighTemperatureValue)
{
    auto* devices = dataLoggerDeviceManage::getInstance();
    // Channel 3, then the value in tenths, low byte first: 0xD3 0x04 is 0x04D3 = 1235.
    parse(64, longFrame(0x37, {0x03, 0xD3, 0x04}));
    EXPECT_DOUBLE_EQ(devices->getChannelValue(mac, 3), 123.0); // 1235 / 10, whole tenths dropped
    parse(64, longFrame(0x37, {0x04, 0xD3}));                // length 7
    EXPECT_DOUBLE_EQ(devices->getChannelValue(mac, 4), 0.0);
    // Each case uses a channel number of its own, so the 123.0 stored for channel 3 cannot
    // influence the later checks. Model 59 has no such frame, and channel 5 stays at 0.0.
    parse(59, longFrame(0x37, {0x05, 0xD3, 0x04}));
    EXPECT_DOUBLE_EQ(devices->getChannelValue(mac, 5), 0.0);
}
