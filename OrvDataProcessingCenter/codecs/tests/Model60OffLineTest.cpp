// Offline read-out of models 60 and 66: 0x81, the record in 0x80 pieces,
// 0x82; the record's header layouts, loggers reading out at once, records
// shorter than their header says, and read-out frames nobody asked for.

#include "OrvDataProcessingCenter.h"
#include "dataLoggervortaplexProProtocolanalysis.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

using Codec = dataLoggervortaplexProProtocolanalysis;

Codec* codec()
{
    return Codec::getInstance();
}

Bytes longFrame(uint8_t command, const Bytes& payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

void put16(Bytes& b, std::size_t at, uint16_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

struct Sensor {
    uint8_t channel;
    uint16_t sensorId;
    uint8_t decimal;
};

// A record: header with the layout, groups 1 to 3, the built-in channel,
// the interval (type 0, 10 ms) and V; then `samples` 32-bit values
// 1000, 1001, ...
Bytes record(uint8_t layout, const std::vector<Sensor>& group1, const std::vector<Sensor>& group2,
             const std::vector<Sensor>& group3, uint8_t builtIn, uint32_t v, std::size_t samples)
{
    Bytes r(256, 0);
    r[0] = layout;
    const auto group = [&r](std::size_t count, const std::vector<Sensor>& sensors) {
        r[count] = uint8_t(sensors.size());
        for (std::size_t i = 0; i < sensors.size() && i < 16; ++i) {
            r[count + 1 + i] = sensors[i].channel;
            put16(r, count + 17 + 2 * i, sensors[i].sensorId);
            r[count + 49 + i] = sensors[i].decimal;
        }
    };
    group(2, group1);
    group(67, group2);
    group(140, group3);
    r[213] = builtIn;
    put16(r, 214, 4);
    r[225] = 0;
    r[226] = 0x80;
    r[227] = 0x96;
    r[228] = 0x98;
    for (int i = 0; i < 4; ++i)
        r[233 + i] = uint8_t(v >> (8 * i));
    for (std::size_t m = 0; m < samples; ++m)
        for (int i = 0; i < 4; ++i)
            r.push_back(uint8_t((1000 + m) >> (8 * i)));
    return r;
}

// The 0x80 frames that carry a record in pieces of the given sizes.
std::vector<Bytes> pieces(const Bytes& record, std::initializer_list<std::size_t> sizes)
{
    std::vector<Bytes> frames;
    std::size_t at = 0;
    for (const std::size_t size : sizes) {
        frames.push_back(longFrame(0x80, Bytes(record.begin() + at, record.begin() + at + size)));
        at += size;
    }
    EXPECT_EQ(at, record.size());
    return frames;
}

struct Value {
    int channel;
    int sensorId;
    int32_t value;
    int64_t index;
    bool operator==(const Value&) const = default;
};

void PrintTo(const Value& v, std::ostream* os)
{
    *os << "{ch " << v.channel << ", id " << v.sensorId << ", " << v.value << " @" << v.index << "}";
}

class Model60OffLine : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 60; }

    // The host asks for the read-out, then the logger sends it.
    std::vector<Post> readOut(const std::vector<Bytes>& data, const DataLoggerInfo& from)
    {
        askOffLineReadOut(from);
        codec()->dataParsing(from, longFrame(0x81, {}));
        for (const Bytes& frame : data)
            codec()->dataParsing(from, frame);
        codec()->dataParsing(from, longFrame(0x82, {}));
        return drain();
    }

    static std::vector<Value> valuesOf(const Codec::OffLineRecord& decoded)
    {
        std::vector<Value> out;
        for (const dataLoggerRawData& r : decoded.readings) {
            EXPECT_EQ(r.adValueList.size(), 1u);
            EXPECT_EQ(r.deviceMac, mac);
            EXPECT_EQ(r.blockNumber, 0);
            EXPECT_EQ(r.reserved, -1);
            out.push_back({r.channel, r.sensorID, r.adValueList.at(0), r.index});
        }
        return out;
    }

    // The raw values the host got with the offline experiment, per channel.
    static std::vector<std::vector<int32_t>> reported(const std::vector<Post>& posts)
    {
        std::vector<std::vector<int32_t>> out;
        for (const auto& e : posted<offlineExpData>(posts, CALLBACKTYPE_updateDataLoggerDataOffLine))
            for (const auto& [key, list] : e.data) {
                std::vector<int32_t> values;
                for (const dataLoggerDataInfo& d : list)
                    values.insert(values.end(), d.valueList.begin(), d.valueList.end());
                out.push_back(values);
            }
        return out;
    }
};

} // namespace

TEST_F(Model60OffLine, PiecesMakeOneRecordAfterTheBuiltInBlock)
{
    // Layout 1, one sensor, V = 1: the built-in block (256-259) comes first.
    const Bytes r = record(1, {{3, 4, 1}}, {}, {}, 255, 1, 2);
    ASSERT_EQ(r.size(), 264u);
    const auto decoded = Codec::decodeOffLineRecord(logger, r);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(valuesOf(*decoded), (std::vector<Value>{{3, 4, 1001, 0}}));
    EXPECT_DOUBLE_EQ(decoded->interval, 10.0);
    EXPECT_EQ(decoded->sampleCount, 1u);
    ASSERT_EQ(decoded->sensors.size(), 1u);
    EXPECT_EQ(decoded->sensors[0].channel, 3);
    EXPECT_EQ(decoded->sensors[0].deviceID, 60u);
    ASSERT_EQ(decoded->sensors[0].sensorParamList.size(), 1u);
    EXPECT_EQ(decoded->sensors[0].sensorParamList[0].decimal, 1);

    const auto posts = readOut(pieces(r, {100, 100, 64}), logger);
    const auto experiments = posted<offlineExpData>(posts, CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 1u);
    EXPECT_DOUBLE_EQ(experiments[0].interval, 10.0);
    EXPECT_EQ(experiments[0].reserveValue, 1);
    EXPECT_EQ(reported(posts), (std::vector<std::vector<int32_t>>{{1001}}));
    EXPECT_EQ(codec()->offLineDataSize(mac), 0u) << "the read-out's buffer is gone";
}

TEST_F(Model60OffLine, SecondLayoutDecodesGroupsTwoAndThreeAndTheBuiltInChannel)
{
    // Group 2 holds one sensor, no built-in channel, V = 3: its block is the second.
    auto decoded = Codec::decodeOffLineRecord(logger, record(2, {{9, 4, 0}}, {{5, 0x85, 0}}, {}, 255, 3, 6));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(valuesOf(*decoded), (std::vector<Value>{{5, 0x85, 1003, 0}, {5, 0x85, 1004, 1}, {5, 0x85, 1005, 2}}));

    // With a built-in channel: its block first, then group 2, then group 3;
    // it is registered last.
    decoded = Codec::decodeOffLineRecord(logger, record(0, {}, {{5, 0x85, 0}}, {{6, 0x10, 0}}, 7, 1, 3));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(valuesOf(*decoded), (std::vector<Value>{{7, 4, 1000, 0}, {5, 0x85, 1001, 0}, {6, 0x10, 1002, 0}}));
    ASSERT_EQ(decoded->sensors.size(), 3u);
    EXPECT_EQ(decoded->sensors[2].channel, 7);
    EXPECT_TRUE(decoded->sensors[2].sensorParamList.empty());
}

TEST_F(Model60OffLine, CountsAboveTheSlotsAreCutToThem)
{
    Bytes r = record(1, std::vector<Sensor>(16, {1, 4, 0}), {}, {}, 255, 1, 17);
    r[2] = 200; // 200 sensors claimed, 16 slots
    const auto decoded = Codec::decodeOffLineRecord(logger, r);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sensors.size(), 16u);
    EXPECT_EQ(decoded->readings.size(), 16u);
}

TEST_F(Model60OffLine, RecordShorterThanItsCountsPostsNothing)
{
    // V = 0x40000000 samples of two blocks: offsets beyond 32 bits, far past the record.
    for (const uint32_t v : {2u, 0x40000000u, 0xFFFFFFFFu}) {
        const Bytes r = record(1, {{3, 4, 0}}, {}, {}, 255, v, 3);
        EXPECT_FALSE(Codec::decodeOffLineRecord(logger, r)) << v;
        const auto posts = readOut(pieces(r, {r.size()}), logger);
        EXPECT_TRUE(posted<offlineExpData>(posts, CALLBACKTYPE_updateDataLoggerDataOffLine).empty()) << v;
        EXPECT_EQ(codec()->offLineDataSize(mac), 0u);
    }
}

TEST_F(Model60OffLine, HeaderOnlyRecordIsReportedWithoutSamples)
{
    const Bytes r = record(1, {{3, 4, 0}}, {}, {}, 255, 5, 0);
    ASSERT_EQ(r.size(), 256u);
    const auto posts = readOut(pieces(r, {128, 128}), logger);
    EXPECT_EQ(posted<offlineExpData>(posts, CALLBACKTYPE_updateDataLoggerDataOffLine).size(), 1u);
    EXPECT_TRUE(reported(posts).empty());
}

TEST_F(Model60OffLine, TwoLoggersInterleavedKeepTheirBuffers)
{
    const Bytes first = record(1, {{1, 4, 0}}, {}, {}, 255, 2, 4);
    Bytes second = record(1, {{2, 4, 0}}, {}, {}, 255, 1, 2);
    second[260] = 0x55; // 1001 becomes 0x355
    const auto a = pieces(first, {200, 72});
    const auto b = pieces(second, {100, 164});
    askOffLineReadOut(logger);
    askOffLineReadOut(other);
    codec()->dataParsing(logger, longFrame(0x81, {}));
    codec()->dataParsing(other, longFrame(0x81, {}));
    codec()->dataParsing(logger, a[0]);
    codec()->dataParsing(other, b[0]);
    codec()->dataParsing(other, b[1]);
    codec()->dataParsing(logger, a[1]);
    EXPECT_EQ(codec()->offLineDataSize(mac), first.size());
    EXPECT_EQ(codec()->offLineDataSize(otherMac), second.size());
    codec()->dataParsing(other, longFrame(0x82, {}));
    codec()->dataParsing(logger, longFrame(0x82, {}));
    const auto experiments = posted<offlineExpData>(drain(), CALLBACKTYPE_updateDataLoggerDataOffLine);
    ASSERT_EQ(experiments.size(), 2u);
    std::map<std::string, std::vector<int32_t>> byLogger;
    for (const offlineExpData& e : experiments)
        for (const auto& [key, list] : e.data)
            for (const dataLoggerDataInfo& d : list)
                byLogger[e.dataLoggerInfo.deviceMac].push_back(d.valueList.at(0));
    EXPECT_EQ(byLogger[mac], (std::vector<int32_t>{1002, 1003}));
    EXPECT_EQ(byLogger[otherMac], (std::vector<int32_t>{0x355}));
}

TEST_F(Model60OffLine, EndWithoutDataOrWithoutObject)
{
    // 0x82 with nothing collected does nothing, asked for or not.
    codec()->dataParsing(logger, longFrame(0x82, {}));
    EXPECT_TRUE(drain().empty());
    askOffLineReadOut(logger);
    codec()->dataParsing(logger, longFrame(0x82, {}));
    EXPECT_TRUE(drain().empty());
    dataLoggerDeviceManage::getInstance()->removeOffLineExpObject(mac);
    // Without an offline experiment object nothing is collected.
    const Bytes r = record(1, {{3, 4, 0}}, {}, {}, 255, 1, 2);
    for (const Bytes& piece : pieces(r, {r.size()}))
        codec()->dataParsing(logger, piece);
    EXPECT_EQ(codec()->offLineDataSize(mac), 0u);
    codec()->dataParsing(logger, longFrame(0x82, {}));
    EXPECT_TRUE(drain().empty());
}

// Read-out frames of a logger whose read-out the host did not ask for (line
// noise, or a read-out that ended before they came): nothing is collected or
// posted, no offline object appears, and the logger's sensor descriptions
// and samples after them stay live.
TEST_F(Model60OffLine, UnaskedReadOutFramesAreDroppedAndLiveSamplesGoOn)
{
    const Bytes r = record(1, {{3, 4, 0}}, {}, {}, 255, 1, 2);
    const Bytes start = longFrame(0x81, {});
    const Bytes piece = pieces(r, {r.size()}).at(0);
    const Bytes end = longFrame(0x82, {});
    const struct {
        const char* name;
        bool readOutBefore; // an asked read-out was delivered just before
        std::vector<Bytes> frames;
    } cases[] = {
        {"start", false, {start}},
        {"record piece", false, {piece}},
        {"record piece and end", false, {piece, end}},
        {"whole read-out", false, {start, piece, end}},
        {"whole read-out again after a delivered one", true, {start, piece, end}},
        {"late piece and end after a delivered one", true, {piece, end}},
    };
    uint8_t channel = 1;
    for (const auto& c : cases) {
        if (c.readOutBefore) {
            ASSERT_EQ(posted<offlineExpData>(readOut({piece}, logger), CALLBACKTYPE_updateDataLoggerDataOffLine).size(), 1u)
                << c.name;
        }
        for (const Bytes& frame : c.frames)
            codec()->dataParsing(logger, frame);
        EXPECT_FALSE(dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(mac)) << c.name;
        EXPECT_EQ(codec()->offLineDataSize(mac), 0u) << c.name;
        EXPECT_TRUE(drain().empty()) << c.name;

        // A new sensor on its own channel, then one real-time sample 0x1D
        // (four unused bytes, the channel, a one-word block, its sequence).
        codec()->dataParsing(logger, longFrame(0x20, sensorInfoPayload(0x11, channel, 4,
                                                                       {calibrationEntry(0, {0, 0, 1000, 0, 1000, -100, 100})})));
        codec()->dataParsing(logger, longFrame(0x1D, {0, 0, 0, 0, 1, channel, 4, 0, 2, 7, 0, 1, 0, 0, 0}));
        const auto live = samples(drain());
        ASSERT_EQ(live.size(), 1u) << c.name;
        EXPECT_EQ(live[0].channel, channel) << c.name;
        EXPECT_EQ(live[0].sensorID, 4u) << c.name;
        EXPECT_EQ(live[0].values, (std::vector<int32_t>{7})) << c.name;
        EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorID(mac, channel), 4u) << c.name;
        ++channel;
    }
}

TEST_F(Model60OffLine, ALoggerThatGoesTakesItsBufferWithIt)
{
    askOffLineReadOut(logger);
    askOffLineReadOut(other);
    codec()->dataParsing(logger, longFrame(0x81, {}));
    codec()->dataParsing(logger, longFrame(0x80, Bytes(100, 1)));
    codec()->dataParsing(other, longFrame(0x80, Bytes(10, 1)));
    DataLoggerInfo gone = logger;
    gone.connectState = 0;
    OrvDataProcessingCenter::getOrvDataProcessingCenterObj()->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus,
                                                                                        &gone);
    EXPECT_EQ(codec()->offLineDataSize(mac), 0u);
    EXPECT_EQ(codec()->offLineDataSize(otherMac), 10u);
    codec()->dropOffLineData(otherMac);
}
