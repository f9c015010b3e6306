// Model 65, the code logger: device information in its two name forms, the
// hardware test, and its three commands.

#include "RequestRecords.h"
#include "dataLoggerBrixelProtocolanalysis.h"
#include "dataLoggerCommandCodes.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

using Codec = dataLoggerBrixelProtocolanalysis;

class Model65Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 65; }
    std::vector<Post> parse(const Bytes& f)
    {
        Codec::getInstance()->dataParsing(logger, f);
        return drain();
    }
};

// Device information 0x35 after the given name field: free storage, four
// unused bytes, battery, two processor versions, the 12-byte processor id.
// `trailing` bytes follow the processor id.
Bytes deviceInformation(const Bytes& nameField, uint32_t storage, uint8_t battery, std::size_t trailing = 0)
{
    Bytes payload = nameField;
    for (int shift = 0; shift < 32; shift += 8)
        payload.push_back(uint8_t(storage >> shift));
    payload.insert(payload.end(), 4, 0xEE);
    payload.push_back(battery);
    payload.insert(payload.end(), {0x01, 0x02, 0x0A, 0xFF, 0x10, 0x20, 0x30, 0x40});
    for (uint8_t i = 0xA0; i < 0xAC; ++i)
        payload.push_back(i);
    payload.insert(payload.end(), trailing, 0x00);
    return dataLoggerCodec::buildLongFrame(0x35, payload);
}

} // namespace

TEST_F(Model65Codec, DeviceInformationInBothNameForms)
{
    // The tagged name field is ten bytes (fields from frame byte 15); a
    // counted one of four name bytes puts them at frame byte 10, and the
    // frame needs a byte more to reach the length of 40.
    const Bytes tagged{'T', 'A', 'R', 'V', 'O', '1', '2', '3', '4', '5'};
    const Bytes counted{4, 'a', 'b', 'c', 'd'};
    for (const auto& [name, trailing] : {std::pair{tagged, std::size_t{0}}, std::pair{counted, std::size_t{1}}}) {
        SCOPED_TRACE(::testing::PrintToString(name));
        logger.detail.moduleVersions = {{0, "old"}, {1, "old"}, {7, "kept"}};
        logger.detail.macAddress = "kept";
        const auto params = posted<dataLoggerParameterInfo>(parse(deviceInformation(name, 1234, 80, trailing)),
                                                             CALLBACKTYPE_updateDataLoggerParameter);
        ASSERT_EQ(params.size(), 1u);
        const DataLoggerDetail& d = params[0].parameter;
        EXPECT_EQ(d.electricity, "80%");
        EXPECT_EQ(d.storageRemaining, "1234%");
        EXPECT_EQ(d.firmwareVersion, "01020AFF");
        EXPECT_EQ(d.moduleVersions, (std::map<int32_t, std::string>{{0, "01020AFF"}, {1, "10203040"}, {7, "kept"}}));
        EXPECT_EQ(d.uniqueID, "A0A1A2A3A4A5A6A7A8A9AAAB");
        EXPECT_EQ(d.macAddress, "kept");
    }

    // Below length 40 nothing is read; a name length that runs the fields
    // past the end drops the frame.
    EXPECT_TRUE(parse(deviceInformation(counted, 7, 9)).empty());
    Bytes overlong{60, 'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_TRUE(parse(deviceInformation(overlong, 7, 9)).empty());
}

TEST_F(Model65Codec, HardwareTestPassesItsPayloadOn)
{
    auto posts = parse(dataLoggerCodec::buildLongFrame(0x50, Bytes{0x01, 0x02, 0x03}));
    const auto results = posted<hardwareTestInfo>(posts, CALLBACKTYPE_updateDataLoggerHardwareTestResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (hardwareTestInfo{mac, {0x01, 0x02, 0x03}}));
    EXPECT_TRUE(parse({0xFB, 0xFC, 0x05, 0x00, 0x50, 0x00}).empty()); // shorter than the envelope
    EXPECT_TRUE(parse(dataLoggerCodec::buildLongFrame(0x11, Bytes{1, 2, 3, 4, 5})).empty());
}

TEST_F(Model65Codec, CommandFrames)
{
    deviceLanguageRequest one{mac, 1};
    deviceLanguageRequest wrapped{mac, 257};
    Bytes test{0x05, 0x06};
    Codec* codec = Codec::getInstance();
    EXPECT_EQ(codec->makeCmdData(0xAD, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x35, 0xA1, 0xD6, 0xFD, 0xFE}));
    EXPECT_EQ(codec->makeCmdData(dataLoggerCommand::setDeviceLanguage, {}, &one),
              (Bytes{0xFB, 0xFC, 0x06, 0x00, 0x49, 0x01, 0xF6, 0xFC, 0xFD, 0xFE}));
    EXPECT_EQ(codec->makeCmdData(dataLoggerCommand::setDeviceLanguage, {}, &wrapped),
              codec->makeCmdData(dataLoggerCommand::setDeviceLanguage, {}, &one));
    EXPECT_EQ(codec->makeCmdData(0x10, {}, &test), dataLoggerCodec::buildLongFrame(0x50, test));
    EXPECT_TRUE(codec->makeCmdData(0xA4, {}, nullptr).empty());
    EXPECT_TRUE(codec->makeCmdData(dataLoggerCommand::setDeviceLanguage, {}, nullptr).empty());
}
