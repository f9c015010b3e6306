// Models 54-58: sum-checked short frames; golden parse and command tables.

#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerModel54ProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

#include <algorithm>

using namespace familytest;

namespace {

// Feeds raw short frames to the shared codec object and looks at what it posts. A test registers
// its sensors first, drains the posts this causes, then parses, so that the posts it checks come
// from the frame alone.
class Model54Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 55; }
    void SetUp() override
    {
        FamilyCodecTest::SetUp();
        // These are the sensor types the tests below put on channels or name in descriptions and
        // calibration frames.
        loadSensorTable({20, 28, 96, 104, 113, 148, 150, 174, 186});
        // The family report reaches the host by a direct call on the codec's own callback, so the
        // recorder has to be installed here as well. Without it the first test would find nothing
        // in Recorder::take().
        codec()->setCallbackFunction(&Recorder::callback);
    }
    // One codec object serves every test, so what it keeps, such as extensionList, outlives a
    // single parse.
    static dataLoggerModel54ProtocolAnalysis* codec() { return dataLoggerModel54ProtocolAnalysis::getInstance(); }
    std::vector<Post> parse(const Bytes& f)
    {
        codec()->dataParsing(logger, f);
        return drain();
    }
    std::vector<Sample> sortedSamples(const Bytes& f)
    {
        // Sorting by channel, then index, makes the comparison independent of the order in which
        // the samples are posted. std::sort does not keep equal elements in order, so an expected
        // list should not hold two samples with the same channel and index.
        auto got = samples(parse(f));
        std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) {
            return std::tie(a.channel, a.index) < std::tie(b.channel, b.index);
        });
        return got;
    }
    // A sample frame: the block channels, the blocks, the sequence number.
    static Bytes sampleFrame(Bytes channels, const std::vector<Bytes>& blocks, uint32_t sequence)
    {
        // The count is taken from the channel list, not from the blocks. A test can therefore
        // claim more blocks than it sends.
        Bytes payload{uint8_t(channels.size())};
        payload.insert(payload.end(), channels.begin(), channels.end());
        for (const Bytes& b : blocks)
            payload.insert(payload.end(), b.begin(), b.end());
        // The sequence number is the last part of the payload, so it also marks where the blocks
        // have to end.
        put32(payload, payload.size(), sequence);
        return frame(0xB2, payload);
    }
    // A range block: decimal, offset, low AD, high AD, then four 24-bit
    // values (top bit set for zero and positive).
    static Bytes rangeBlock(uint8_t decimal, uint16_t offset, uint16_t lowAD, uint16_t highAD, int32_t low,
                            int32_t high, int32_t minimum, int32_t maximum)
    {
        // The block is 19 bytes long: 1 for the decimal, 3 * 2 for offset and AD points, 4 * 3 for
        // the values. The offsets and sizes in the tests below build on this 19.
        Bytes b{decimal};
        // Words go out low byte first: 0xFFFE becomes FE FF.
        for (uint16_t v : {offset, lowAD, highAD}) {
            b.push_back(uint8_t(v));
            b.push_back(uint8_t(v >> 8));
        }
        for (int32_t v : {low, high, minimum, maximum})
            dataLoggerShortFrame::putPositiveFlag24(b, v);
        return b;
    }
};

TEST_F(Model54Codec, SumDecidesAndTheFamilyReportGoesStraightToTheHost)
{
    // The last byte is the low byte of the sum of the bytes before it: B4 + 03 + 00 = B7. The
    // length 3 counts command, length and payload but not the sum byte. With B8 at the end the
    // same frame posts nothing.
    auto posts = parse({0xB4, 0x03, 0x00, 0xB7});
    EXPECT_EQ(posted<DataLoggerInfo>(posts, CALLBACKTYPE_updateDataLoggerStopCollectionSuccess).size(), 1u);
    EXPECT_TRUE(parse({0xB4, 0x03, 0x00, 0xB8}).empty());
    EXPECT_EQ(types(parse(frame(0xB8, {}))), std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerSetFrequencySuccess});
    // Acknowledgements this family does not act on.
    for (uint8_t ignored : {0xB6, 0xB7, 0xB9, 0xD0, 0xF0})
        EXPECT_TRUE(parse(frame(ignored, {})).empty()) << int(ignored);

    // FD + 03 + 37 = 137, of which the low byte 37 is the sum. The payload byte 0x37 is 55, the
    // device type expected in the report.
    codec()->dataParsing(logger, {0xFD, 0x03, 0x37, 0x37});
    const auto direct = Recorder::take(); // not through the result queue
    const auto reports = posted<DataLoggerInfo>(direct, CALLBACKTYPE_updateDeviceType);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].deviceType, 55);
    EXPECT_EQ(reports[0].deviceMac, mac);
    // The sum is one too high, so the report has to be refused on the direct path too.
    codec()->dataParsing(logger, {0xFD, 0x03, 0x37, 0x38});
    EXPECT_TRUE(Recorder::take().empty());
}

TEST_F(Model54Codec, SampleBlocksByTypeWithTheirIndexRules)
{
    for (auto [channel, type] : {std::pair{3, 28}, {4, 96}, {5, 104}, {6, 113}, {7, 174}, {8, 186}, {9, 20}})
        addSensor(mac, channel, type);
    // Type 150 sits on channel 2, which no frame below names in its channel list. A sample on
    // channel 2 can thus come only from the channel nibble inside the gate block.
    addSensor(mac, 2, 150);
    drain();
    // The expected samples must be written in channel and index order, because sortedSamples sorts
    // what it gets. The fields are channel, type, values, index and flag.
    struct Case {
        const char* name;
        Bytes frame;
        std::vector<Sample> expected;
    };
    const Case cases[] = {
        {"two values of type 28, sequence 2: indexes (s-1)*D/4 + j",
         sampleFrame({3}, {{28, 8, 1, 0, 2, 0, 3, 0, 4, 0}}, 2),
         {{3, 28, {1, 2}, 2, false}, {3, 28, {3, 4}, 3, false}}},
        {"state samples of type 96: the time is the index, byte 4 the value and the flag",
         sampleFrame({4}, {{96, 10, 0x10, 0, 0, 0, 0, 0x20, 0, 0, 0, 1}}, 7),
         {{4, 96, {0}, 16, false}, {4, 96, {1}, 32, true}}},
        {"LE32, the packed type 113, LE24 and the six-byte type 186",
         sampleFrame({5, 6, 7, 8},
                     {{104, 4, 0x01, 0x02, 0x03, 0x04},
                      {113, 4, 0x01, 0x02, 0x03, 0x04},
                      {174, 3, 0x01, 0x02, 0x03},
                      {186, 6, 0x01, 0, 0, 0, 0x05, 0}},
                     1),
         {{5, 104, {0x04030201}, 0, false},
          {6, 113, {2 * 65536 + 1 * 256 + 4, 3}, 0, false},
          {7, 174, {0x030201}, 0, false},
          {8, 186, {1, 5}, 0, false}}},
        {"a photogate block: its channel in the high nibble, its blocks end the frame",
         sampleFrame({9, 9}, {{150, 5, 0x21, 0xE8, 0x03, 0, 0}, {20, 2, 0x07, 0x00}}, 1),
         {{2, 150, {1000}, 1000, true}}},
        {"other types: one LE16 per two bytes",
         sampleFrame({9}, {{20, 5, 0x07, 0x00, 0x08, 0x00, 0xEE}}, 3), // the odd byte is no sample
         {{9, 20, {7}, 5, false}, {9, 20, {8}, 6, false}}}, // 2 * 5 / 2 + j
        {"no block: nothing", sampleFrame({}, {}, 1), {}},
        {"a block running into the sequence number drops the frame",
         sampleFrame({3, 9}, {{20, 2, 0x07, 0x00}, {28, 9, 1, 0, 2, 0}}, 1), {}},
        {"more blocks than the frame holds", sampleFrame({3, 9, 4}, {{20, 2, 0x07, 0x00}}, 1), {}},
        {"a channel list past the sequence number", resum(Bytes{0xB2, 0x08, 0x05, 3, 3, 3, 3, 3, 0}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortedSamples(c.frame), c.expected) << c.name;
}

TEST_F(Model54Codec, SingleSamplesGoToTheBatchCalculation)
{
    addSensor(mac, 1, 28);
    addSensor(mac, 2, 104);
    drain();
    // The payload is the count, the channels 1 and 2, then one entry per channel: the type, a zero
    // byte and the data. An entry carries no length, so its size follows from the type, here four
    // bytes for 28 and for 104.
    const auto posts = parse(frame(0xB3, {2, 1, 2, 28, 0, 1, 0, 2, 0, 104, 0, 0x01, 0x02, 0x03, 0x04}));
    const auto got = samples(posts);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(got[1].values, (std::vector<int32_t>{0x04030201}));
    // The second entry is cut by the sum position: nothing of the frame.
    EXPECT_TRUE(samples(parse(frame(0xB3, {2, 1, 2, 28, 0, 1, 0, 2, 0, 104, 0, 0x01}))).empty());
}

TEST_F(Model54Codec, RangeParametersWithTheExtendedBlock)
{
    // The first payload byte is the channel, the second the sensor type. In the third the high
    // nibble counts the ranges and the low nibble is the selected index, counted from 0.
    struct Case {
        const char* name;
        Bytes payload;
        size_t entries; // 0: no description
        int32_t selected;
    };
    // FFFE and 8000 read differently with and without a sign: 65534 and 32768 for type 20, -2 and
    // -32768 for type 186. One block thus tests both readings.
    const Bytes range = rangeBlock(1, 0xFFFE, 2, 0x8000, -15, 250, -1000, 1000);
    Bytes twoRanges{1, 20, 0x23};
    twoRanges.insert(twoRanges.end(), range.begin(), range.end());
    twoRanges.insert(twoRanges.end(), range.begin(), range.end());
    // The count nibble is 1 although two entries are expected, because the extended block is not
    // counted. It is found by its marker alone.
    Bytes extended{2, 186, 0x10};
    extended.insert(extended.end(), range.begin(), range.end());
    // After the marker FF the 02 leads to the multiple 100, and the words 0A 00, 64 00 and C8 00
    // are offset 10, low AD 100 and high AD 200.
    extended.insert(extended.end(), {0xFF, 0x00, 0x02, 0x0A, 0x00, 0x64, 0x00, 0xC8, 0x00});
    for (int32_t v : {100, 300, -5, 500})
        dataLoggerShortFrame::putPositiveFlag24(extended, v);
    Bytes noMarker = extended;
    // Three head bytes and one range of 19 put the marker at position 22. With another value there
    // the bytes that follow are ignored, and the counted range is still reported.
    noMarker[3 + 19] = 0xFE;
    Bytes overCounted{3, 20, 0x30};
    overCounted.insert(overCounted.end(), range.begin(), range.end());
    overCounted.insert(overCounted.end(), range.begin(), range.end());
    // L is the payload size plus 2. One range needs 2 + 3 + 19 = 24, so the 21 bytes of the last
    // case, with L = 23, fall one short.
    const Case cases[] = {
        {"two ranges, selected index 3 is not below 2", twoRanges, 2, 0},
        {"a range and the extended block", extended, 2, 0},
        {"no marker: no extended block", noMarker, 1, 0},
        {"three ranges counted, two sent", overCounted, 0, 0},
        {"L below 24", Bytes(21, 0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sensors of the case before are removed, so that a refused frame cannot pass by
        // finding an older description. The drain then throws away what the removal posts.
        dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(mac, false);
        drain();
        const RealSensorInfo got = reportedSensor(parse(frame(0xB5, c.payload)), c.payload[0]);
        ASSERT_EQ(got.sensorParamList.size(), c.entries);
        // A refused frame leaves the parameter list empty, and reading its first element below
        // would be out of range.
        if (c.entries == 0)
            continue;
        EXPECT_EQ(got.paramIndex, c.selected);
        const sensorParam& first = got.sensorParamList[0];
        if (got.sensorID == 20) { // unsigned points
            EXPECT_EQ(first.offset, 0xFFFE);
            EXPECT_EQ(first.highAD, 0x8000);
        } else { // two's complement, times 512 for type 186
            EXPECT_EQ(first.offset, -2 * 512);
            EXPECT_EQ(first.lowAD, 1024);
            EXPECT_EQ(first.highAD, -0x8000 * 512);
        }
        EXPECT_EQ(first.lowValue, -15);
        EXPECT_EQ(first.highValue, 250);
        EXPECT_FALSE(first.ismVParam);
    }
    // The loop above looks at the first entry only, so the extended frame is parsed once more to
    // check its second one.
    const RealSensorInfo withExtended = reportedSensor(parse(frame(0xB5, extended)), 2);
    ASSERT_EQ(withExtended.sensorParamList.size(), 2u);
    const sensorParam& mv = withExtended.sensorParamList[1];
    EXPECT_TRUE(mv.ismVParam);
    EXPECT_EQ(mv.multiple, 100);
    EXPECT_EQ(mv.offset, 10); // no times 512 in the extended block
    EXPECT_EQ(mv.lowAD, 100);
    EXPECT_EQ(mv.highAD, 200);
    // A line through (100, 100) and (200, 300) would meet AD 0 at -100, so b is not the intercept
    // at AD zero.
    EXPECT_DOUBLE_EQ(mv.b, 100.0);
}

TEST_F(Model54Codec, DeviceInformationAndName)
{
    // Six address bytes and twelve more come before the two percentages 87 and 5. Whatever follows
    // them is the channel list, here 9 and 8.
    Bytes payload = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 1, 2, 3, 4, 5, 6, 7, 8, 0x12, 0x34, 0x56, 0x78, 87, 5, 9, 8};
    auto posts = parse(frame(0xBD, payload));
    const auto params = posted<dataLoggerParameterInfo>(posts, CALLBACKTYPE_updateDataLoggerParameter);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].parameter.macAddress, "A1:B2:C3:D4:E5:F6");
    EXPECT_EQ(params[0].parameter.electricity, "87%");
    EXPECT_EQ(params[0].parameter.storageRemaining, "5%");
    EXPECT_EQ(params[0].parameter.channelList, (std::vector<int32_t>{9, 8}));
    // The codec keeps the list in its own state as well as posting it.
    EXPECT_EQ(codec()->extensionList, (std::vector<int32_t>{9, 8}));
    ASSERT_EQ(posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion).size(), 1u);
    // Twenty bytes come before the channel list. With 19 the storage byte is missing and the whole
    // frame is dropped.
    payload.resize(19);
    EXPECT_TRUE(parse(frame(0xBD, payload)).empty());

    // A zero byte inside the name is kept, and the expected string needs its explicit length 4
    // because it would otherwise end at that zero. A name of zero bytes alone posts nothing.
    const auto names = posted<setNameInfo>(parse(frame(0xDD, {'L', 'o', 0, 'g'})), CALLBACKTYPE_updateDataLoggerBLEName);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, std::string("Lo\0g", 4));
    EXPECT_TRUE(parse(frame(0xDD, {0, 0})).empty());
}

TEST_F(Model54Codec, CommandFrames)
{
    Bytes empty;
    Bytes range{1, 3};
    // The value 200.0 is in the table and goes out as code 7. The value 3.0 is not, and no nearest
    // entry is sent in its place.
    frequencyRequest twoHundred{200.0, -1, mac};
    frequencyRequest offTable{3.0, -1, mac};
    sensorChannelInfo twelve{1, "12"}, blank{1, ""};
    setNameInfo longName{"ABCDEFGHIJKLMNOPQRST", mac};
    // The first address has blanks around it and small letters, and both are accepted. The others
    // fail on an empty part, on letters that are no hex digits and on a seventh part.
    std::string address = "  aa:bb:cc:dd:ee:ff ", gap = "AA::BB:CC:DD:EE:FF", letters = "zz:bb:cc:dd:ee:ff",
                seven = "1:2:3:4:5:6:7";
    setSystemTimeInfo time;
    // The parameter is an untyped pointer, and the code decides how it is read. A row has to pair
    // its code with the matching record type. An empty expected list means that no frame is built.
    struct Row {
        int code;
        std::vector<int> channels;
        void* param;
        Bytes expected;
    };
    // Some codes do not go out as they are: 0xAC is sent as 0xAD. The range switch sends its
    // channel and the first request byte, so the 3 in the request does not appear. A channel value
    // is decimal text, "12" giving 0x0C, and blank text leaves the byte out.
    const Row rows[] = {
        {0xAC, {}, &empty, {0xAD, 0x02, 0xAF}},
        {0xED, {}, &empty, {0xED, 0x02, 0xEF}},
        {0xA3, {255}, &empty, {0xA3, 0x03, 0xFF, 0xA5}},
        {0xA2, {1, 2}, &empty, {0xA2, 0x04, 0x01, 0x02, 0xA9}},
        {0x0A, {}, &twelve, {0x0A, 0x03, 0x0C, 0x19}},
        {0x0A, {}, &blank, {0x0A, 0x02, 0x0C}},
        {0xE6, {}, &address, {0xE6, 0x08, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0xE9}},
        {0xE6, {}, &gap, {}},
        {0xE6, {}, &letters, {}},
        {0xE6, {}, &seven, {}},
        {dataLoggerCommand::setFrequencyInterval, {}, &twoHundred, {0xA8, 0x03, 0x07, 0xB2}},
        {dataLoggerCommand::setFrequencyInterval, {}, &offTable, {}},
        {dataLoggerCommand::rangeSwitch, {2}, &range, {0x0B, 0x04, 0x02, 0x01, 0x12}},
        {dataLoggerCommand::rangeSwitch, {}, &range, {}},
        {dataLoggerCommand::rangeSwitch, {2}, &empty, {}},
        {0xA4, {}, &empty, {0xA4, 0x02, 0xA6}},
        {0xA8, {}, &range, {0xA8, 0x04, 0x01, 0x03, 0xB0}},
        {0xAE, {}, &time, {}},
        {0x1FF, {}, &empty, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codec()->makeCmdData(row.code, row.channels, row.param), row.expected) << std::hex << row.code;

    // Of the twenty letters twelve are sent. The frame is then 2 + 12 + 1 = 15 bytes, with 14 in
    // the length byte.
    const Bytes name = codec()->makeCmdData(0xC0, {}, &longName);
    ASSERT_EQ(name.size(), 15u);
    EXPECT_EQ(name[1], 14);
    EXPECT_EQ(std::string(name.begin() + 2, name.begin() + 14), "ABCDEFGHIJKL");
}

TEST_F(Model54Codec, RangeAndZeroCalibrationFrames)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = 2;
    s.sensorID = 148;
    sensorParam p;
    p.decimal = 1;
    p.minValue = -50;
    p.maxValue = 50;
    s.sensorParamList = {p, p};
    s.paramIndex = 1;
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(s);
    drain();
    // The commands below address the sensor by its virtual channel, so the registered copy is read
    // back. It also has the multiple 10 that belongs to decimal 1, which this test did not set.
    const RealSensorInfo kept = dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 2);
    ASSERT_EQ(kept.sensorParamList.size(), 2u);
    ASSERT_EQ(kept.sensorParamList[1].multiple, 10);

    // These points replace offset, AD points, low and high value of range 1. Range 0 and the
    // minimum and maximum of both ranges come from the registered sensor.
    dataLoggerDemarcateInfoInfo points;
    points.virtualChannel = int32_t(kept.virtualChannel);
    points.paramIndex = 1;
    points.offset = -2;
    points.lowAD = 100;
    points.highAD = 2000;
    points.lowValue = -1.5;
    points.highValue = 25.25;
    const Bytes built = codec()->makeCmdData(0xA6, {}, &points);
    // Five head bytes, two ranges of 19 and the sum make 44. The fifth byte, 0x21, holds two
    // ranges and the index 1.
    ASSERT_EQ(built.size(), 44u);
    EXPECT_EQ(Bytes(built.begin(), built.begin() + 5), (Bytes{0xA6, 43, 2, 148, 0x21}));
    // Values are multiplied by 10 and cut, not rounded: 25.25 becomes 252, sent as FC 00 80 with
    // the positive flag, and -1.5 becomes 15 without it.
    auto scaled = [](double v) { return int32_t(v * 10); };
    const sensorParam& stored = kept.sensorParamList[0];
    Bytes first{0x01, uint8_t(stored.offset), uint8_t(stored.offset >> 8), uint8_t(stored.lowAD),
                uint8_t(stored.lowAD >> 8), uint8_t(stored.highAD), uint8_t(stored.highAD >> 8)};
    for (int32_t v : {stored.lowValue * 10, stored.highValue * 10, scaled(stored.minValue), scaled(stored.maxValue)})
        dataLoggerShortFrame::putPositiveFlag24(first, v);
    EXPECT_EQ(Bytes(built.begin() + 5, built.begin() + 24), first);
    Bytes second{0x01, 0xFE, 0xFF, 0x64, 0x00, 0xD0, 0x07, 0x0F, 0x00, 0x00, 0xFC, 0x00, 0x80};
    for (int32_t v : {scaled(stored.minValue), scaled(stored.maxValue)})
        dataLoggerShortFrame::putPositiveFlag24(second, v);
    EXPECT_EQ(Bytes(built.begin() + 24, built.end() - 1), second);
    EXPECT_EQ(built.back(), dataLoggerShortFrame::frameSum(Bytes(built.begin(), built.end() - 1)));

    points.paramIndex = 2; // the sensor has two ranges
    EXPECT_TRUE(codec()->makeCmdData(0xA6, {}, &points).empty());
    // The index is checked at its lower end too; -1 gives no frame.
    points.paramIndex = -1;
    EXPECT_TRUE(codec()->makeCmdData(0xA6, {}, &points).empty());

    dataLoggerFactoryDemarcateInfo factory;
    factory.channel = 4;
    factory.sensorID = 20;
    factory.paramIndex = 0;
    factoryDemarcateParam entry;
    entry.decimal = 2;
    entry.offset = 5;
    entry.lowAD = 10;
    entry.highAD = 20;
    entry.lowValue = 1.25;
    entry.highValue = -2.5;
    entry.minValue = -100;
    entry.maxValue = 100;
    factory.paramList = {entry};
    // The same code 0xA6 with a factory record gives a frame 0xA9. Decimal 2 scales by 100: 1.25
    // is 125, or 7D 00 80, and -2.5 is FA 00 00. The limits of 100 become 10000, or 10 27, with
    // the flag in the third byte telling their signs.
    Bytes expected{0xA9, 24, 4, 20, 0x10, 2, 5, 0, 10, 0, 20, 0, 0x7D, 0x00, 0x80, 0xFA, 0x00, 0x00,
                   0x10, 0x27, 0x00, 0x10, 0x27, 0x80};
    expected.push_back(dataLoggerShortFrame::frameSum(expected));
    EXPECT_EQ(codec()->makeCmdData(0xA6, {}, &factory), expected);
    factory.paramList.assign(14, entry); // 19 * 14 + 5 does not fit the length byte
    EXPECT_TRUE(codec()->makeCmdData(0xA6, {}, &factory).empty());
    // Thirteen entries are the most that fit: 19 * 13 + 5 = 252 in the length byte, and one more
    // byte for the sum.
    factory.paramList.assign(13, entry);
    EXPECT_EQ(codec()->makeCmdData(0xA6, {}, &factory).size(), 19u * 13 + 6);
    factory.paramList.clear();
    EXPECT_TRUE(codec()->makeCmdData(0xA6, {}, &factory).empty());

    // Zero calibration: sensor 148 sends the measured value itself.
    dataLoggerCalibrationInfoInfo zero;
    zero.virtualChannel = int32_t(kept.virtualChannel);
    zero.adValueList = {0x1234};
    // After channel 2 the measured value 0x1234 goes out low byte first, as 34 12.
    EXPECT_EQ(codec()->makeCmdData(0xA7, {}, &zero), (Bytes{0xA7, 0x06, 0x02, 0x01, 0x34, 0x12, 0xF6}));
    zero.adValueList.clear();
    EXPECT_TRUE(codec()->makeCmdData(0xA7, {}, &zero).empty());

    // This sensor is registered without ranges. Its zero calibration gives no frame even though a
    // measured value is there.
    RealSensorInfo bare = s;
    bare.channel = 3;
    bare.sensorParamList.clear();
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(bare);
    drain();
    zero.virtualChannel = int32_t(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 3).virtualChannel);
    zero.adValueList = {5};
    EXPECT_TRUE(codec()->makeCmdData(0xA7, {}, &zero).empty());
}

} // namespace
