// The logger family report (0xFD, L, model id) carries no checksum, so line
// noise can form one. Only the first report of a logger of unknown family, a
// report while the logger is asked for its identity, or the second of two
// reports in a row that agree, with no other frame of the logger between
// them, re-type a logger; any other is dropped. The frames reach the manager
// as a serial port hands them over, a whole read at once, and the library's
// part is played by the test: it reports each report frame's family in order,
// after the whole read was handed, as the library's worker does.

#include "LinkFixture.h"

#include <QSignalSpy>

namespace {

using Frames = std::vector<std::vector<uint8_t>>;

DataLoggerInfo serialLogger(const char *deviceMac, int64_t deviceType, int connectState = 2)
{
    return loggerStatus(deviceMac, CONNECTTYPE_SERIAL, connectState, deviceType);
}

std::vector<uint8_t> report(uint8_t family)
{
    return {0xFD, 0x03, family};
}

// A channel-data frame of the main family.
const std::vector<uint8_t> kReading{0xB2, 0x04, 0x01, 0xB7};

class FamilyReport : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        manager->setCommType(CONNECTTYPE_SERIAL);
        log.clear();
    }

    void status(const DataLoggerInfo &info)
    {
        emit serial->updatedeviceStatus(info);
        ASSERT_TRUE(awaitQueued());
    }

    // Hands the frames as one read of the logger's port, then reports the
    // family of each report frame among them; for each report, whether it
    // reached the serial transport.
    std::vector<bool> receive(const char *deviceMac, const Frames &frames)
    {
        emit serial->framesForwarding(serialLogger(deviceMac, 0), frames);
        std::vector<bool> retyped;
        for (const std::vector<uint8_t> &frame : frames) {
            if (frame[0] != 0xFD)
                continue;
            log.clear();
            DataLoggerInfo reported = serialLogger(deviceMac, frame[2]);
            CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDeviceType, &reported);
            retyped.push_back(log.lines() == QStringList{QString("serial.updateDeviceType ") + deviceMac});
        }
        return retyped;
    }
    bool retypes(const char *deviceMac, uint8_t family) { return receive(deviceMac, {report(family)}).at(0); }
};

} // namespace

TEST_F(FamilyReport, AKnownLoggerKeepsItsTypeUntilTwoReportsInARowAgree)
{
    const Frames readings(1000, kReading);
    auto joined = [](std::initializer_list<Frames> parts) {
        Frames all;
        for (const Frames &part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const struct {
        const char *name;
        Frames stream;
        std::vector<bool> retypes; // per report of the stream
    } cases[] = {
        {"one unasked report", {report(42)}, {false}},
        {"two that agree, back to back", {report(87), report(87)}, {false, true}},
        {"two that agree, a reading between", {report(87), kReading, report(87)}, {false, false}},
        {"two that agree, a thousand readings between", joined({{report(87)}, readings, {report(87)}}), {false, false}},
        {"another report between", {report(87), report(5), report(87)}, {false, false, false}},
        {"reports in different reads, a reading between",
         {report(87), kReading, report(87), kReading, report(87)}, {false, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(false);
        manager->setCommType(CONNECTTYPE_SERIAL);
        status(serialLogger("K", 41));
        EXPECT_EQ(receive("K", c.stream), c.retypes);
    }

    // Two reads in a row, the report ending one and beginning the next, agree.
    receive("K", {kReading});
    EXPECT_FALSE(retypes("K", 87));
    EXPECT_TRUE(retypes("K", 87));
    EXPECT_TRUE(retypes("K", 87)) << "the type it has";
    EXPECT_FALSE(retypes("K", 41)) << "unasked again";

    EXPECT_TRUE(retypes("U", 42)) << "the first report of a logger never seen";
}

TEST_F(FamilyReport, ReportsWhileTheLoggerIsIdentifiedRetypeIt)
{
    QSignalSpy reported(facade, &Telvane::updateDataLoggerStatus_SIGNAL);
    status(serialLogger("N", 0));
    EXPECT_TRUE(retypes("N", 41)) << "the answer to the identity request";
    EXPECT_TRUE(retypes("N", 40)) << "still being identified";
    ASSERT_TRUE(spinUntil([&] { return reported.count() == 1; }, 4000));
    EXPECT_FALSE(retypes("N", 42)) << "identification is over";

    // Gone and back with no family: its first report counts again.
    status(serialLogger("N", 40, 0));
    status(serialLogger("N", 0));
    EXPECT_TRUE(retypes("N", 41));
}
