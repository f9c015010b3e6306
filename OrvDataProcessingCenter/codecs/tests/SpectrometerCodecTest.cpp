// Codec of model 63, the spectrometer as a logger: the device-information
// request and the version its reply's "FirmWare" line gives.

#include "dataLoggerSpectrometerProtocolanalysis.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

using Codec = dataLoggerSpectrometerProtocolanalysis;

// A reply 9 whose text is `text`: N counts one byte more than the frame
// carries before the XOR and end bytes, as the spectrometer sends it.
Bytes reply(const std::string& text, uint8_t command = 9)
{
    Bytes f;
    f.reserve(text.size() + 8);
    f.assign({0xFE, 0x01, 0, 0, command});
    f.insert(f.end(), text.begin(), text.end());
    f.push_back('\0');
    // Taken before the last two bytes are added, so N equals the finished frame's size: the 11
    // characters of "FirmWare:V1" give 17 + 2 = 19. It is stored high byte first.
    const std::size_t n = f.size() + 2;
    f[2] = uint8_t(n >> 8);
    f[3] = uint8_t(n);
    f.push_back(0x00);
    f.push_back(0xCE);
    return f;
}

class SpectrometerCodec : public FamilyCodecTest
{
protected:
    // The base SetUp asks for this when it registers the loggers, so both are of type 63 before a
    // test body runs.
    int64_t deviceType() const override { return 63; }

    // drain() waits for the queued results and empties the record, so each call returns the posts
    // of its own frame.
    std::vector<Post> parse(const Bytes& frame)
    {
        Codec::getInstance()->dataParsing(logger, frame);
        return drain();
    }
};

} // namespace

TEST_F(SpectrometerCodec, Commands)
{
    // The length 00 07 is the whole frame, high byte first. The byte before CE is the XOR of all
    // bytes ahead of it: FE ^ 07 ^ 09 = F0. Both request codes below give this same frame.
    const Bytes request{0xFE, 0x00, 0x00, 0x07, 0x09, 0xF0, 0xCE};
    EXPECT_EQ(Codec::getInstance()->makeCmdData(0xAC, {}, nullptr), request);
    EXPECT_EQ(Codec::getInstance()->makeCmdData(0xAD, {}, nullptr), request);
    EXPECT_TRUE(Codec::getInstance()->makeCmdData(0xA2, {}, nullptr).empty());
    EXPECT_EQ(Codec::makeFrameData(0x10, {0x01, 0x02}), (Bytes{0xFE, 0x00, 0x00, 0x09, 0x10, 0x01, 0x02, 0xE4, 0xCE}));
}

TEST_F(SpectrometerCodec, VersionOfTheReply)
{
    struct Row {
        const char* what;
        std::string text;
        std::string version;
    };
    // The text is cut at line feeds alone, which is why a carriage return stays in the version. An
    // empty version is still reported, not dropped.
    const Row rows[] = {
        {"plain line", "Model:S1\nFirmWare:V1.2\nSerial:7", "V1.2"},
        {"last piece without a line feed", "Model:S1\nFirmWare:V1.2", "V1.2"},
        {"carriage return kept", "Model:S1\r\nFirmWare:V1.2\r\n", "V1.2\r"},
        {"the last FirmWare line wins", "FirmWare:V1\nFirmWare:V2\n", "V2"},
        {"no FirmWare line", "Model:S1\n", ""},
        {"FirmWare alone", "FirmWare\n", ""},
        {"FirmWare and its separator only", "FirmWare:", ""},
    };
    for (const Row& row : rows) {
        const auto posts = parse(reply(row.text));
        // One reply reports the version twice, in its own record and inside the parameter record,
        // and the two must agree. The posts come lowest code first.
        EXPECT_EQ(types(posts), (std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerFWVersion,
                                                           CALLBACKTYPE_updateDataLoggerParameter}))
            << row.what;
        const auto details = posted<dataLoggerParameterInfo>(posts, CALLBACKTYPE_updateDataLoggerParameter);
        const auto versions = posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion);
        ASSERT_EQ(details.size(), 1u) << row.what;
        ASSERT_EQ(versions.size(), 1u) << row.what;
        EXPECT_EQ(details[0].parameter.firmwareVersion, row.version) << row.what;
        EXPECT_EQ(versions[0].version, row.version) << row.what;
        // The version list files the version under key 1, even when it is empty.
        EXPECT_EQ(versions[0].versionList, (std::map<int32_t, std::string>{{1, row.version}})) << row.what;
    }
}

TEST_F(SpectrometerCodec, RepliesThatPostNothing)
{
    EXPECT_TRUE(parse(reply("")).empty()) << "N = 8: empty text";
    EXPECT_TRUE(parse(reply("FirmWare:V1", 8)).empty()) << "another command";
    EXPECT_TRUE(parse({}).empty());
    // N below 8, and N beyond the frame: dropped.
    EXPECT_TRUE(parse({0xFE, 0x01, 0x00, 0x07, 0x09, 0xF1, 0xCE}).empty());
    Bytes longer = reply("FirmWare:V1");
    // N goes from 19 to 59 without a carry into the high byte, while the frame still has 19 bytes.
    longer[3] = uint8_t(longer[3] + 40);
    EXPECT_TRUE(parse(longer).empty());
    EXPECT_TRUE(parse({0xFE, 0x01, 0x00, 0x0A, 0x09}).empty());
}
