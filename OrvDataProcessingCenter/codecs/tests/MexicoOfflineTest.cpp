// Reading offline experiments back from loggers of the main family and of the
// family of models 1-6 and 13: list, header, records and end frame, which
// count only while the host has asked for a read-out.

#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "dataLoggerProtocolBase.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

class MexicoOffline : public FamilyCodecTest
{
protected:
    static dataLoggerMexicoProtocolAnalysis* codec() { return dataLoggerMexicoProtocolAnalysis::getInstance(); }

    static Bytes header(std::array<uint8_t, 7> date)
    {
        Bytes f(33, 0);
        f[0] = 0xD3;
        f[1] = 32;
        f[2] = 0xFA;
        f[6] = 9;
        const char text[] = "EXP\0_01X";
        std::copy(text, text + 8, f.begin() + 7);
        std::copy(date.begin(), date.end(), f.begin() + 15);
        f[30] = 0x34;
        f[31] = 0x12;
        return f;
    }
    // Record frame of the main family: four channel blocks from byte 5.
    static Bytes record(uint8_t length, uint16_t value)
    {
        Bytes f(size_t(length) + 1, 0);
        f[0] = 0xD3;
        f[1] = length;
        f[2] = 0xFB;
        for (int c = 0; c < 4; ++c) {
            f[5 + 6 * c] = uint8_t(value);
            f[6 + 6 * c] = uint8_t(value >> 8);
        }
        return f;
    }
    static Bytes end() { return {0xD3, 0x03, 0xFC, 0x00}; }

    static std::vector<int64_t> indices(const offlineExpData& data, int32_t channel)
    {
        std::vector<int64_t> out;
        const auto it = data.data.find(channel);
        if (it != data.data.end())
            for (const dataLoggerDataInfo& d : it->second)
                out.push_back(d.pointIndex);
        return out;
    }
};

TEST_F(MexicoOffline, ListCountsExperiments)
{
    codec()->dataParsing(logger, frame(0xD2, {3, 0}));
    const auto entries = posted<completeOffLineExpInfo>(drain(), CALLBACKTYPE_updateCompleteOffLineExp);
    ASSERT_EQ(entries.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].description.expNumber, i);
        EXPECT_EQ(entries[i].dataLoggerInfo.deviceMac, mac);
    }
    codec()->dataParsing(logger, frame(0xD2, {3, 0, 0}));
    EXPECT_TRUE(drain().empty()) << "only L = 4 counts";
}

TEST_F(MexicoOffline, HeaderRecordsEndGiveOneExperiment)
{
    addSensor(mac, 1, 0x10, true);
    addSensor(mac, 5, 0x10, true); // channel 5 is not in a record frame
    askOffLineReadOut(logger);
    codec()->dataParsing(logger, header({20, 24, 12, 31, 23, 59, 58}));
    codec()->dataParsing(logger, record(57, 7));
    codec()->dataParsing(logger, record(56, 9)); // too short: lost, its index with it
    codec()->dataParsing(logger, record(60, 8));
    EXPECT_EQ(codec()->offLineRecordCounter(mac), 3);
    codec()->dataParsing(logger, end());
    EXPECT_EQ(codec()->offLineRecordCounter(mac), 0);
    const auto posts = drain();
    const auto experiments = posted<offlineExpData>(posts, CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 1u);
    const offlineExpData& e = experiments[0];
    EXPECT_EQ(e.createTime, "2024-12-31 23:59:58");
    EXPECT_EQ(e.infoText1, std::string("EXP\0_01X", 8));
    EXPECT_EQ(e.frrequency, 9);
    EXPECT_EQ(e.reserveValue, 0x1234);
    EXPECT_EQ(indices(e, 1), (std::vector<int64_t>{0, 2}));
    EXPECT_TRUE(indices(e, 5).empty());
    ASSERT_EQ(e.data.at(1).size(), 2u);
    EXPECT_EQ(e.data.at(1)[0].valueList, (std::vector<int32_t>{7, 0, 0}));
    EXPECT_EQ(e.data.at(1)[1].valueList, (std::vector<int32_t>{8, 0, 0}));
}

TEST_F(MexicoOffline, CenturyZeroAndShortHeader)
{
    askOffLineReadOut(logger);
    bool found = false;
    const offlineExpData* e = dataLoggerDeviceManage::getInstance()->getOffLineExpObject(mac, &found);
    ASSERT_TRUE(found);
    Bytes shortHeader = header({20, 24, 1, 2, 3, 4, 5});
    shortHeader[1] = 31;
    codec()->dataParsing(logger, shortHeader);
    EXPECT_TRUE(e->createTime.empty()) << "L = 31 changes nothing";
    codec()->dataParsing(logger, header({0, 24, 12, 31, 23, 59, 58}));
    EXPECT_EQ(e->createTime, "0024-12-31 23:59:58");
}

// Offline frames of a logger whose read-out nobody asked for (line noise:
// 0xD3 carries no sum) are dropped: no offline object appears, nothing is
// posted, and the next channel-data frame is still a live reading.
TEST_F(MexicoOffline, UnaskedOfflineFramesAreDroppedAndLiveReadingsGoOn)
{
    addSensor(mac, 1, 0x10);
    drain();
    Bytes noise(33, 0);
    noise[0] = 0xD3;
    noise[1] = 0x20;
    noise[2] = 0xFA;
    using Parse = void (*)(const DataLoggerInfo&, const Bytes&);
    const Parse mainFamily = [](const DataLoggerInfo& i, const Bytes& f) { codec()->dataParsing(i, f); };
    const Parse model1 = [](const DataLoggerInfo& i, const Bytes& f) {
        dataLoggerModel1ProtocolAnalysis::getInstance()->dataParsing(i, f);
    };
    const struct {
        const char* name;
        Parse parse;
        Bytes frame;
    } cases[] = {
        {"header D3 20 FA and zeros", mainFamily, noise},
        {"record", mainFamily, record(57, 7)},
        {"end", mainFamily, end()},
        {"model 1 header", model1, header({20, 24, 5, 6, 7, 8, 9})},
        {"model 1 record", model1, record(60, 7)},
        {"model 1 end", model1, end()},
    };
    uint32_t counter = 1;
    for (const auto& c : cases) {
        c.parse(logger, c.frame);
        EXPECT_FALSE(dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(mac)) << c.name;
        EXPECT_TRUE(drain().empty()) << c.name;
        codec()->dataParsing(logger, channelFrame({{0x10, {5, 0, 0, 0, 0, 0}}}, counter));
        EXPECT_EQ(samples(drain()), (std::vector<Sample>{{1, 0x10, {5, 0, 0}, counter - 1, false}})) << c.name;
        ++counter;
    }
    EXPECT_EQ(codec()->offLineRecordCounter(mac), 0);
}

// The frames of an offline record file that the host loads come from the
// record file's sender: loading the file asked for them, so they make one
// experiment without a read-out request.
TEST_F(MexicoOffline, RecordFileFramesNeedNoReadOutRequest)
{
    DataLoggerInfo file;
    file.deviceMac = dataLoggerCodec::kOfflineRecordFileSender;
    addSensor(file.deviceMac, 1, 0x10, true);
    codec()->dataParsing(file, header({20, 24, 12, 31, 23, 59, 58}));
    codec()->dataParsing(file, record(57, 7));
    codec()->dataParsing(file, end());
    const auto experiments = posted<offlineExpData>(drain(), CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 1u);
    EXPECT_EQ(experiments[0].createTime, "2024-12-31 23:59:58");
    EXPECT_EQ(indices(experiments[0], 1), (std::vector<int64_t>{0}));
    EXPECT_FALSE(dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(file.deviceMac)) << "delivered";
}

// A record damaged on its way (cut short, a wrong length) is lost but keeps
// its place, so the records after it keep their times. A read-out left
// unfinished (a record file cut short, a logger unplugged) leaves nothing to
// the next one, which opens afresh at its header.
TEST_F(MexicoOffline, DamagedRecordsKeepTheirPlaceAndEachReadOutStartsAfresh)
{
    DataLoggerInfo file;
    file.deviceMac = dataLoggerCodec::kOfflineRecordFileSender;
    addSensor(file.deviceMac, 1, 0x10, true);
    const auto date = std::array<uint8_t, 7>{20, 24, 5, 6, 7, 8, 9};
    Bytes cutShort = record(57, 5);
    cutShort.resize(30);
    const std::vector<Bytes> frames = {
        header(date), record(57, 1), record(57, 2), // no end: unfinished
        header(date), record(57, 7), cutShort, record(56, 9), record(57, 8), end(),
    };
    for (const Bytes& f : frames)
        codec()->dataParsing(file, f);
    const auto experiments = posted<offlineExpData>(drain(), CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 1u);
    EXPECT_EQ(indices(experiments[0], 1), (std::vector<int64_t>{0, 3}));
    ASSERT_EQ(experiments[0].data.at(1).size(), 2u);
    EXPECT_EQ(experiments[0].data.at(1)[0].valueList, (std::vector<int32_t>{7, 0, 0}));
    EXPECT_EQ(experiments[0].data.at(1)[1].valueList, (std::vector<int32_t>{8, 0, 0}));
}

// The readings of a record file with a sink (a replay's) go to it as each
// record is decoded, and the experiment keeps none: a read-out that opens
// afresh at its header says so, and the end hands the sink the experiment
// before the host hears of it, without readings. The sink hears nothing of
// the read-outs after.
TEST_F(MexicoOffline, ARecordFilesReadingsGoToItsSinkAsTheyAreMade)
{
    struct Sink final : OfflineReadingSink {
        void readingsMade(const dataLoggerDataMap& readings) override
        {
            for (const auto& [channel, samples] : readings)
                for (const dataLoggerDataInfo& sample : samples)
                    heard.push_back("reading " + std::to_string(channel) + " at " + std::to_string(sample.pointIndex) +
                                    " of " + std::to_string(sample.valueList.at(0)));
        }
        void restarted() override { heard.push_back("restarted"); }
        void ended(const offlineExpData& experiment) override
        {
            heard.push_back("ended " + experiment.createTime + ", readings " + std::to_string(experiment.data.size()));
        }
        std::vector<std::string> heard;
    };
    DataLoggerInfo file;
    file.deviceMac = dataLoggerCodec::kOfflineRecordFileSender;
    addSensor(file.deviceMac, 1, 0x10, true);
    const auto sink = std::make_shared<Sink>();
    dataLoggerDeviceManage* devices = dataLoggerDeviceManage::getInstance();
    devices->setOffLineReadingSink(file.deviceMac, sink);
    const auto date = std::array<uint8_t, 7>{20, 24, 5, 6, 7, 8, 9};
    const std::vector<Bytes> frames = {
        header(date), record(57, 1), record(57, 2), // no end: unfinished
        header(date), record(57, 7), record(57, 8), end(), header(date), record(57, 9), end(),
    };
    size_t heardBefore = 0;
    bool ended = false;
    for (const Bytes& f : frames) {
        codec()->dataParsing(file, f);
        if (f[2] == 0xFB && !ended) {
            EXPECT_EQ(sink->heard.size(), heardBefore + 1) << "a record's reading waits";
        }
        ended = ended || f[2] == 0xFC;
        heardBefore = sink->heard.size();
    }
    EXPECT_EQ(sink->heard, (std::vector<std::string>{"restarted", "reading 1 at 0 of 1", "reading 1 at 1 of 2",
                                                     "restarted", "reading 1 at 0 of 7", "reading 1 at 1 of 8",
                                                     "ended 2024-05-06 07:08:09, readings 0"}));
    EXPECT_EQ(devices->offLineReadingSink(file.deviceMac), nullptr);
    const auto experiments = posted<offlineExpData>(drain(), CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 2u);
    EXPECT_TRUE(experiments[0].data.empty()) << "the sink's readings were kept";
    EXPECT_EQ(experiments[0].createTime, "2024-05-06 07:08:09");
    EXPECT_EQ(indices(experiments[1], 1), (std::vector<int64_t>{0})) << "the read-out after the sink's";
}

TEST_F(MexicoOffline, TwoLoggersReadAtOnceKeepTheirOwnIndices)
{
    addSensor(mac, 1, 0x10, true);
    addSensor(otherMac, 1, 0x10, true);
    askOffLineReadOut(logger);
    askOffLineReadOut(other);
    const auto date = std::array<uint8_t, 7>{20, 24, 5, 6, 7, 8, 9};
    codec()->dataParsing(logger, header(date));
    codec()->dataParsing(other, header(date));
    codec()->dataParsing(logger, record(57, 1));
    codec()->dataParsing(other, record(57, 2));
    codec()->dataParsing(logger, record(57, 3));
    codec()->dataParsing(other, record(57, 4));
    codec()->dataParsing(other, record(57, 5));
    codec()->dataParsing(logger, end());
    codec()->dataParsing(other, end());
    const auto experiments = posted<offlineExpData>(drain(), CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 2u);
    for (const offlineExpData& e : experiments) {
        if (e.dataLoggerInfo.deviceMac == mac)
            EXPECT_EQ(indices(e, 1), (std::vector<int64_t>{0, 1}));
        else
            EXPECT_EQ(indices(e, 1), (std::vector<int64_t>{0, 1, 2}));
    }
}

TEST_F(MexicoOffline, ModelOneRecordsCarryEightChannelsAndTheirOwnNumber)
{
    auto* model1 = dataLoggerModel1ProtocolAnalysis::getInstance();
    addSensor(mac, 1, 0x7D, true);
    addSensor(mac, 8, 0x10, true);
    askOffLineReadOut(logger);
    model1->dataParsing(logger, header({20, 24, 5, 6, 7, 8, 9}));
    // Layout 2 (L = 57): the record number follows at bytes 57 .. 59.
    Bytes layout2(60, 0);
    layout2[0] = 0xD3;
    layout2[1] = 57;
    layout2[2] = 0xFB;
    const Bytes block1 = {0x00, 0x00, 0x00, 0x01, 0x00, 0x80};
    std::copy(block1.begin(), block1.end(), layout2.begin() + 4);
    layout2[46] = 0x2A; // channel 8 is frame bytes 46 .. 51
    layout2[57] = 0x05;
    model1->dataParsing(logger, layout2);
    Bytes layout1 = layout2;
    layout1.resize(61);
    layout1[1] = 60;
    model1->dataParsing(logger, layout1);
    Bytes cut = layout2;
    cut.resize(58); // the record number is missing: dropped
    model1->dataParsing(logger, cut);
    model1->dataParsing(logger, end());
    const auto experiments = posted<offlineExpData>(drain(), CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 1u);
    const offlineExpData& e = experiments[0];
    EXPECT_EQ(indices(e, 1), (std::vector<int64_t>{4, 0}));
    EXPECT_EQ(indices(e, 8), (std::vector<int64_t>{4, 0}));
    ASSERT_FALSE(e.data.at(1).empty());
    EXPECT_EQ(e.data.at(1)[0].valueList, (std::vector<int32_t>{0, -8388607}));
    EXPECT_EQ(e.data.at(8)[0].valueList, (std::vector<int32_t>{0x2A, 0, 0}));
}

} // namespace
