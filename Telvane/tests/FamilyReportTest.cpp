// The logger family report carries no checksum, so line noise can form one.
// Only the first report of a logger of unknown family, a report while the
// logger is asked for its identity, or the second of two reports in a row
// that agree re-type a logger; any other is dropped.

#include "LinkFixture.h"

#include <QSignalSpy>

namespace {

DataLoggerInfo serialLogger(const char *deviceMac, int64_t deviceType, int connectState = 2)
{
    return loggerStatus(deviceMac, CONNECTTYPE_SERIAL, connectState, deviceType);
}

class FamilyReport : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        manager->setCommType(CONNECTTYPE_SERIAL);
        spin(40);
        log.clear();
    }

    void status(const DataLoggerInfo &info)
    {
        emit serial->updatedeviceStatus(info);
        spin(5);
    }

    // True when the report reached the serial transport.
    bool retypes(const char *deviceMac, int64_t reportedType)
    {
        log.clear();
        DataLoggerInfo report = serialLogger(deviceMac, reportedType);
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDeviceType, &report);
        return log.lines() == QStringList{QString("serial.updateDeviceType ") + deviceMac};
    }
};

} // namespace

TEST_F(FamilyReport, AKnownLoggerKeepsItsTypeUntilTwoReportsInARowAgree)
{
    status(serialLogger("K", 41));
    const struct {
        int64_t reported;
        bool retypes;
        const char *why;
    } steps[] = {
        {42, false, "unasked, on a logger of known family"},
        {5, false, "another one"},
        {87, false, "and another"},
        {87, true, "the second of two that agree"},
        {87, true, "the type it has"},
        {41, false, "unasked again"},
    };
    for (const auto &step : steps)
        EXPECT_EQ(retypes("K", step.reported), step.retypes) << step.why << ": " << step.reported;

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
