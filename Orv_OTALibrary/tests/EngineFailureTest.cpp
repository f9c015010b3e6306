// Failures of each engine against its boot loader: a refusal, a checksum
// that stays wrong, a device that falls silent and a link that drops each
// end the update with progress -1 and finish false, never with success.

#include "OTAObject.h"
#include "support/OtaHarness.h"
#include "support/OtaTestImages.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Fault = BootLoaderModel::Fault;

struct FailureCase {
    const char *engine;
    Fault fault;
    int afterWrites;
};

std::string faultName(Fault fault)
{
    switch (fault) {
    case Fault::Refuse: return "refuse";
    case Fault::CorruptChecksum: return "checksum";
    case Fault::Stall: return "silence";
    case Fault::DropLink: return "linkloss";
    default: return "none";
    }
}

class OtaEngineFailure : public ::testing::TestWithParam<FailureCase>
{
protected:
    void SetUp() override { OTAObject::setReplyTimeout(std::chrono::milliseconds(150)); }
    void TearDown() override { OTAObject::setReplyTimeout(std::chrono::seconds(10)); }
};

TEST_P(OtaEngineFailure, EndsWithMinusOneAndFinishFalse)
{
    const EngineUnderTest &engine = engineNamed(GetParam().engine);
    std::unique_ptr<BootLoaderModel> model = engine.model();
    model->setFault(GetParam().fault, GetParam().afterWrites);
    OtaHarness harness(engine.service, model.get());
    giveImage(harness, engine, testImage(6000));

    ASSERT_TRUE(harness.runUpdate());
    EXPECT_EQ(harness.finishes(), std::vector<bool>{false});
    ASSERT_FALSE(harness.progress().empty());
    EXPECT_DOUBLE_EQ(harness.progress().back(), -1.0);
    EXPECT_TRUE(model->activatedImage().empty());
    // Nothing more comes after the failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    while (harness.pumpOnce()) {
    }
    EXPECT_EQ(harness.finishes(), std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OtaEngineFailure,
    ::testing::Values(FailureCase{"legacy", Fault::Refuse, 0}, FailureCase{"legacy", Fault::CorruptChecksum, 0},
                      FailureCase{"legacy", Fault::Stall, 12}, FailureCase{"legacy", Fault::DropLink, 12},
                      FailureCase{"secure", Fault::Refuse, 0}, FailureCase{"secure", Fault::CorruptChecksum, 0},
                      FailureCase{"secure", Fault::Stall, 12}, FailureCase{"secure", Fault::DropLink, 12},
                      FailureCase{"syd", Fault::CorruptChecksum, 0}, FailureCase{"syd", Fault::Stall, 12},
                      FailureCase{"syd", Fault::DropLink, 12}, FailureCase{"telink", Fault::Stall, 12},
                      FailureCase{"telink", Fault::DropLink, 12}),
    [](const auto &info) { return std::string(info.param.engine) + "_" + faultName(info.param.fault); });

class OtaEngineEdge : public ::testing::Test
{
protected:
    void SetUp() override { OTAObject::setReplyTimeout(std::chrono::milliseconds(150)); }
    void TearDown() override { OTAObject::setReplyTimeout(std::chrono::seconds(10)); }
};

// A SYD device whose status is too short: its checksum counts as 0, so the
// first section goes again until the engine gives up.
class ShortStatusSyd : public SydBootLoader
{
protected:
    Bytes readValue(const std::string &) override { return Bytes(4, 0); }
};

TEST_F(OtaEngineEdge, SydSendsASectionAgainThreeTimesThenFails)
{
    ShortStatusSyd model;
    OtaHarness harness(SydBootLoader::kService, &model);
    std::vector<char> image = testImage(6000);
    harness.library().setOTAFile(image);
    ASSERT_TRUE(harness.runUpdate());
    EXPECT_EQ(harness.finishes(), std::vector<bool>{false});
    // Section 0, three repetitions of it; the fourth is not announced.
    ASSERT_EQ(model.sections().size(), 4u);
    for (const SydBootLoader::Section &s : model.sections())
        EXPECT_EQ(s.offset, 0u);
}

TEST_F(OtaEngineEdge, AnEmptyOrMissingImageFailsAtOnce)
{
    for (const char *name : {"syd", "telink"}) {
        const EngineUnderTest &engine = engineNamed(name);
        std::unique_ptr<BootLoaderModel> model = engine.model();
        OtaHarness harness(engine.service, model.get());
        std::vector<char> empty;
        harness.library().setOTAFile(empty);
        ASSERT_TRUE(harness.runUpdate()) << name;
        EXPECT_EQ(harness.finishes(), std::vector<bool>{false}) << name;
        EXPECT_EQ(harness.progress(), std::vector<double>{-1.0}) << name;
        EXPECT_TRUE(harness.writes().empty()) << name;
    }
    // Telink takes its image only in the one-argument form.
    TelinkBootLoader model;
    OtaHarness harness(TelinkBootLoader::kService, &model);
    std::vector<char> image = testImage(64), init(8, 1);
    harness.library().setOTAFile(image, init);
    ASSERT_TRUE(harness.runUpdate());
    EXPECT_EQ(harness.finishes(), std::vector<bool>{false});
}

TEST_F(OtaEngineEdge, LegacyInApplicationModeOnTheSecondStartTimesOut)
{
    // A device that never enters its boot loader: the second start reads
    // 01 00, starts nothing, and the time-out ends the update.
    class StaysInApplication : public LegacyDfuBootLoader
    {
    protected:
        Bytes readValue(const std::string &) override { return {0x01, 0x00}; }
    } model;
    OtaHarness harness(LegacyDfuBootLoader::kService, &model);
    giveImage(harness, engineNamed("legacy"), testImage(100));
    ASSERT_TRUE(harness.runUpdate());
    EXPECT_EQ(harness.finishes(), std::vector<bool>{false});
    EXPECT_EQ(harness.writesTo(LegacyDfuBootLoader::kPacket).size(), 0u);
}

TEST_F(OtaEngineEdge, SecureTriesOnceMoreFromTheCommandObject)
{
    SecureDfuBootLoader model;
    model.refuseOnce();
    OtaHarness harness(SecureDfuBootLoader::kService, &model);
    const std::vector<char> image = testImage(9000);
    giveImage(harness, engineNamed("secure"), image);
    ASSERT_TRUE(harness.runUpdate());
    EXPECT_EQ(harness.finishes(), std::vector<bool>{true});
    EXPECT_EQ(model.commandObjectsCreated(), 2);
    EXPECT_EQ(model.activatedImage(), OtaHarness::bytes(image));
}

TEST_F(OtaEngineEdge, ReleasingTheSecureEngineEndsItsWorkerWithoutAReport)
{
    OTAObject::setReplyTimeout(std::chrono::seconds(10));
    SecureDfuBootLoader model;
    model.setFault(BootLoaderModel::Fault::Stall, 4); // silent once in the boot loader
    auto harness = std::make_unique<OtaHarness>(SecureDfuBootLoader::kService, &model);
    giveImage(*harness, engineNamed("secure"), testImage(500));
    EXPECT_FALSE(harness->runUpdate(std::chrono::milliseconds(300)));
    const auto before = std::chrono::steady_clock::now();
    harness.reset(); // releases the object while the worker waits for a reply
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

} // namespace
