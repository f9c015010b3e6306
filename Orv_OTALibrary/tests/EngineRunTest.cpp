// Each engine against its boot loader: the whole update, the image taken in
// byte for byte, progress rising to 100 and finish true; then what each
// protocol's sizes and sequence must be.

#include "OTAObject.h"
#include "support/OtaHarness.h"
#include "support/OtaTestImages.h"
#include "nordicSecureOtaPacketParser.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

struct RunCase {
    const char *engine;
    size_t imageSize;
};

class OtaEngineRun : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(OtaEngineRun, TheImageArrivesWholeAndTheUpdateFinishesTrue)
{
    const EngineUnderTest &engine = engineNamed(GetParam().engine);
    std::unique_ptr<BootLoaderModel> model = engine.model();
    OtaHarness harness(engine.service, model.get());
    const std::vector<char> image = testImage(GetParam().imageSize);
    giveImage(harness, engine, image);

    ASSERT_TRUE(harness.runUpdate());
    EXPECT_EQ(harness.finishes(), std::vector<bool>{true});
    EXPECT_EQ(model->rejection(), "");
    BootLoaderModel::Bytes expected = OtaHarness::bytes(image);
    if (engine.name == "telink") // its last packet is padded with FF
        expected.resize((image.size() + 15) / 16 * 16, 0xFF);
    EXPECT_EQ(model->activatedImage(), expected);

    const std::vector<double> progress = harness.progress();
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 100.0);
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1], progress[i]) << "at " << i;
    EXPECT_EQ(harness.reconnections(), engine.name == "legacy" || engine.name == "secure" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OtaEngineRun,
                         ::testing::Values(RunCase{"legacy", 45}, RunCase{"legacy", 200}, RunCase{"legacy", 1001},
                                           RunCase{"secure", 10000}, RunCase{"secure", 4096}, RunCase{"secure", 1},
                                           RunCase{"syd", 5120}, RunCase{"syd", 10240}, RunCase{"syd", 5121},
                                           RunCase{"syd", 7}, RunCase{"telink", 16}, RunCase{"telink", 17},
                                           RunCase{"telink", 160}, RunCase{"telink", 6400}),
                         [](const auto &info) {
                             return std::string(info.param.engine) + "_" + std::to_string(info.param.imageSize);
                         });

std::vector<size_t> sizesOf(const std::vector<HostWrite> &writes)
{
    std::vector<size_t> sizes;
    for (const HostWrite &w : writes)
        sizes.push_back(w.bytes.size());
    return sizes;
}

std::vector<std::vector<char>> bytesOf(const std::vector<HostWrite> &writes)
{
    std::vector<std::vector<char>> list;
    for (const HostWrite &w : writes)
        list.push_back(w.bytes);
    return list;
}

class OtaEngineSequence : public ::testing::Test
{
protected:
    template <typename Model>
    std::vector<HostWrite> run(Model &model, const char *engineName, size_t size, OtaHarness **out = nullptr)
    {
        const EngineUnderTest &engine = engineNamed(engineName);
        harness.reset();
        harness = std::make_unique<OtaHarness>(engine.service, &model);
        giveImage(*harness, engine, testImage(size));
        EXPECT_TRUE(harness->runUpdate());
        EXPECT_EQ(harness->finishes(), std::vector<bool>{true});
        return harness->writes();
    }
    std::unique_ptr<OtaHarness> harness;
};

TEST_F(OtaEngineSequence, LegacyRestartsIntoTheBootLoaderThenRunsTheCommandsInOrder)
{
    LegacyDfuBootLoader model;
    run(model, "legacy", 45);
    const std::vector<std::vector<char>> control = bytesOf(harness->writesTo(LegacyDfuBootLoader::kControlPoint));
    const std::vector<std::vector<char>> expected{{1, 4}, {1, 4}, {2, 0}, {2, 1}, {8, 10, 0}, {3}, {4}, {5}};
    EXPECT_EQ(control, expected);
    // Image size (12), init packet (6), then 20 + 20 and the last 5 after a
    // 10 ms wait.
    EXPECT_EQ(sizesOf(harness->writesTo(LegacyDfuBootLoader::kPacket)), (std::vector<size_t>{12, 6, 20, 20, 5}));
    const std::vector<int> waits = harness->waits();
    EXPECT_EQ(waits, (std::vector<int>{100, 400, 100, 10}));
}

TEST_F(OtaEngineSequence, LegacySendsAWholeLastBurstOnceAndReportsReceipts)
{
    LegacyDfuBootLoader model;
    run(model, "legacy", 400);
    // Two bursts of ten pieces, the device's receipt after the first (200 of
    // 400 bytes) gives 50.
    EXPECT_EQ(sizesOf(harness->writesTo(LegacyDfuBootLoader::kPacket)).size(), 2u + 20u);
    const std::vector<double> progress = harness->progress();
    EXPECT_EQ(progress, (std::vector<double>{50.0, 100.0, 100.0})); // the last receipt, then validation
}

TEST_F(OtaEngineSequence, SecureNamesItsBootLoaderAndSplitsTheImageIntoObjects)
{
    SecureDfuBootLoader model;
    run(model, "secure", 10000);
    const std::string name = harness->library().bootLoaderName();
    EXPECT_TRUE(std::regex_match(name, std::regex("DFU[1-9][0-9][0-9]"))) << name;
    EXPECT_EQ(model.bootLoaderName(), name);
    EXPECT_EQ(model.objectSizes(), (std::vector<uint32_t>{4096, 4096, 1808}));
    std::vector<size_t> expected;
    for (int object = 0; object < 2; ++object) {
        expected.insert(expected.end(), 17, 240);
        expected.push_back(16);
    }
    expected.insert(expected.end(), 7, 240);
    expected.push_back(128);
    EXPECT_EQ(model.dataWriteSizes(), expected);
    // Name 100 and 300 ms, the second start 100; in the transfer 100 after
    // the 10th packet of the two long objects, 500 before each checksum.
    EXPECT_EQ(harness->waits(), (std::vector<int>{100, 300, 100, 100, 500, 100, 500, 500}));
}

// On a slow link the device's packet receipts (60 03 01, offset, CRC, like a
// checksum reply) reach the host after it has asked for the checksum, and
// each reply comes late. The engine must take only the answer to the
// command it wrote: a receipt taken for the checksum failed the object and
// sent it again, and a late checksum reply taken for the next command
// failed the update.
TEST(OtaSecureSlowLink, EachCommandTakesOnlyItsOwnAnswer)
{
    struct Case {
        size_t imageSize;
        std::vector<uint32_t> objects;
    };
    const Case cases[] = {
        {10000, {4096, 4096, 1808}}, // a receipt after the 12th of 18 packets, short of the object
        {2880, {2880}},              // the receipt after the 12th and last packet counts the whole object
    };
    const EngineUnderTest &engine = engineNamed("secure");
    for (const Case &c : cases) {
        SecureDfuBootLoader model;
        OtaHarness harness(engine.service, &model);
        harness.delayNotifications(SecureDfuBootLoader::kData, SecureDfuBootLoader::kControlPoint);
        const std::vector<char> image = testImage(c.imageSize);
        giveImage(harness, engine, image);

        ASSERT_TRUE(harness.runUpdate()) << c.imageSize;
        EXPECT_EQ(harness.finishes(), std::vector<bool>{true}) << c.imageSize;
        EXPECT_EQ(model.commandObjectsCreated(), 1) << c.imageSize;
        EXPECT_EQ(model.objectSizes(), c.objects) << c.imageSize;
        EXPECT_EQ(model.activatedImage(), OtaHarness::bytes(image)) << c.imageSize;
    }
}

TEST(OtaSecurePackets, AnInitPacketOf500BytesGoesOutAs240And240And20)
{
    nordicSecureOtaPacketParser parser;
    parser.initOtaPacket({}, std::vector<char>(500, 7));
    std::vector<size_t> sizes;
    for (const std::vector<char> &piece : parser.initPackets())
        sizes.push_back(piece.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{240, 240, 20}));
}

TEST_F(OtaEngineSequence, SydAnnouncesEachSectionWithItsOffsetAndLength)
{
    struct Case {
        size_t size;
        std::vector<std::pair<uint32_t, uint16_t>> sections;
    };
    const Case cases[] = {{5120, {{0, 5120}}}, {10240, {{0, 5120}, {5120, 5120}}}, {5121, {{0, 5120}, {5120, 1}}}};
    for (const Case &c : cases) {
        SydBootLoader model;
        const std::vector<HostWrite> writes = run(model, "syd", c.size);
        std::vector<std::pair<uint32_t, uint16_t>> sections;
        for (const SydBootLoader::Section &s : model.sections())
            sections.emplace_back(s.offset, s.length);
        EXPECT_EQ(sections, c.sections) << c.size;
        EXPECT_EQ(writes.front().bytes, (std::vector<char>{0x16, 0x00}));
        EXPECT_EQ(writes.back().bytes.size(), 8u); // 15 04, size, sum
        // The erase wait, then 50 ms after each section but the last.
        std::vector<int> waits{3000};
        waits.insert(waits.end(), c.sections.size() - 1, 50);
        EXPECT_EQ(harness->waits(), waits) << c.size;
    }
}

TEST_F(OtaEngineSequence, SydRunsASecondUpdateThroughTheSameEngine)
{
    SydBootLoader model;
    run(model, "syd", 6000);
    std::vector<char> second = testImage(3000, 9);
    harness->library().setOTAFile(second);
    ASSERT_TRUE(harness->runUpdate());
    EXPECT_EQ(harness->finishes(), (std::vector<bool>{true, true}));
    EXPECT_EQ(model.activatedImage(), OtaHarness::bytes(second));
}

TEST_F(OtaEngineSequence, TelinkWritesPacketsWithCrcAndEndsWithTheComplementedIndex)
{
    TelinkBootLoader model;
    const std::vector<HostWrite> writes = run(model, "telink", 16);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].bytes, (std::vector<char>{0x00, char(0xFF)}));
    EXPECT_EQ(writes[1].bytes, (std::vector<char>{0x01, char(0xFF)}));
    EXPECT_EQ(writes[2].bytes.size(), 20u);
    EXPECT_EQ(writes[2].bytes[0], 0);
    EXPECT_EQ(writes[2].bytes[1], 0);
    const std::vector<char> endStart(writes[3].bytes.begin(), writes[3].bytes.begin() + 6);
    EXPECT_EQ(endStart, (std::vector<char>{0x02, char(0xFF), 0, 0, char(0xFF), char(0xFF)}));
    for (const HostWrite &w : writes)
        EXPECT_EQ(w.type, 1);
    EXPECT_TRUE(harness->reads().empty());
}

TEST_F(OtaEngineSequence, TelinkReadsBackEveryEightPackets)
{
    TelinkBootLoader model;
    run(model, "telink", 160); // 10 packets: a read after the 8th, then 9, 10 and the end
    EXPECT_EQ(harness->reads().size(), 1u);
    EXPECT_EQ(model.packetsTaken(), 10);
}

TEST_F(OtaEngineSequence, TelinkReportsEachWholePerCentOnce)
{
    TelinkBootLoader model;
    run(model, "telink", 400 * 16);
    std::vector<double> expected;
    for (int p = 1; p <= 100; ++p)
        expected.push_back(p);
    EXPECT_EQ(harness->progress(), expected);
}

} // namespace
