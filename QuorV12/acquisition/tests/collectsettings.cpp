// Collection settings of the sensor settings dialog: the sensor switches with
// their endings, the range switches, the range list's pick, sensitive
// collection and the exclusive mode.

#include "acquisition/sensorcalibration.h"
#include "acquisition/tests/support/settingsfixture.h"

#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolTip>

#include <string_view>

namespace {

// Every sensor in these tests sits on logger A with the number 7, which the expected switch,
// range, colorimeter and smooth requests repeat; changing it means changing those strings too.
RealSensorInfo sensorWith(int sensorId, int model)
{
    RealSensorInfo s = sensorOn("A", 3, 7, "S1", sensorId, model);
    s.name = "Sensor";
    return s;
}

} // namespace

using CollectSettings = SettingsFixture;

// A switch the library framed for no logger (the main family frames none
// without a text) ends saying that nothing was sent, where another logger's
// word changes nothing.
TEST_F(CollectSettings, SensorSwitchesSendTheirTextAndEndAsTheirRowSays)
{
    // Endings: A restarts and confirms; B also closes 800 ms later; C asks
    // for the device information first.
    const QStringList endA{"1300 start 0"};
    // The close time counts from the click: collection starts again at 1300, and 1300 + 800 =
    // 2100. With the information request in front, the start moves to 1600 and the close to 2400.
    const QStringList endB{"1300 start 0", "close 2100"};
    const QStringList endC{"1300 info A", "1600 start 0", "close 2400"};
    struct Case
    {
        int sensorId;
        int model;
        const char *button;
        const char *text; // null: the click is ignored
        QStringList ending;
    };
    // The text can depend on the model: sensor 161 sends 66 on model 16 and an empty text on model
    // 7. An empty text still expects a switch request, 500 switch 7 '', while a null one expects
    // no request at all.
    const Case cases[] = {
        {8, 17, "sensorSwitch", "", endB},
        {164, 1, "sensorSwitch", "", endC},
        {161, 16, "sensorSwitch", "66", endC},
        {161, 7, "sensorSwitch", "", endC},
        {65, 16, "sensorSwitch", "161", endC},
        {65, 7, "sensorSwitch", nullptr, {}},
        {23, 6, "sensorSwitch", nullptr, {}},
        {23, 18, "sensorSwitch", "", endC},
        {23, 7, "sensorSwitch", "28", endC},
        {28, 7, "sensorSwitch", "23", endC},
        {137, 1, "sensorSwitch", "3", endA},
        {137, 1, "sensorSwitch2", "7", endB},
        {56, 1, "sensorSwitch2", "3", endA},
        {1, 1, "sensorSwitch", nullptr, {}},
    };
    for (const Case &c : cases) {
        // The empty string is the run without a report, B a report for another logger and A one
        // for the sensor's own. An ignored click starts no chain, so its rows run once, without a
        // report.
        for (const char *notSentFor : {"", "B", "A"}) {
            if (*notSentFor && !c.text)
                continue;
            SCOPED_TRACE(testing::Message() << c.sensorId << " on " << c.model << " " << c.button << ", not sent for '"
                                            << notSentFor << "'");
            open(sensorWith(c.sensorId, c.model));
            box->show();
            advance(200);
            takeRequests();
            QToolTip::hideText();
            const qint64 start = clock->now();
            click(c.button);
            QStringList expected;
            if (c.text)
                expected << "0 stop " << QStringLiteral("500 switch 7 '%1'").arg(c.text);
            QString closed;
            for (const QString &step : c.ending) {
                if (step.startsWith("close"))
                    closed = step;
                else
                    expected << step;
            }
            // A second click while the chain runs sends nothing.
            click(c.button);
            qint64 closedAt = -1;
            // The closing is found by looking every 100 ms: the first step with the dialog hidden
            // gives closedAt, so an expected close must be a multiple of 100. 3000 outlasts the
            // latest close at 2400. The report comes at 600, after the switch request at 500 and
            // before the restart at 1300.
            for (int t = 100; t <= 3000; t += 100) {
                advance(100);
                if (t == 600 && *notSentFor)
                    report(CALLBACKTYPE_updateDataLoggerSwitchNotSent, loggerOf(notSentFor));
                if (closedAt < 0 && !box->isVisible())
                    closedAt = clock->now() - start;
            }
            EXPECT_EQ(requestsSince(start), expected);
            // For "close 2100", mid(6) leaves 2100; -1 on both sides stands for a dialog still
            // open at the end.
            EXPECT_EQ(closed.isEmpty() ? -1 : closed.mid(6).toInt(), closedAt);
            const bool toldForItsLogger = std::string_view(notSentFor) == "A";
            if (!c.ending.isEmpty()) {
                EXPECT_EQ(QToolTip::text(),
                          toldForItsLogger ? sensorCalibration::switchNotSentText() : QStringLiteral("切换命令已发送"));
            }
            EXPECT_TRUE(child<QPushButton>(c.button)->isEnabled());
        }
    }
}

TEST_F(CollectSettings, RangeSwitchTargetsOf156And157)
{
    struct Case
    {
        int sensorId;
        int multiple;
        double maxValue;
        int target;
    };
    // For 157 with multiple 1 the upper limit alone decides: 100000 leads to 2, 500000 to 1.
    // Multiple 100 with 5000, which multiplies out to the same 500000, also leads to 1.
    const Case cases[] = {
        {156, 1, 15000.0, 1}, {156, 1, 5000.0, 0},    {157, 100, 5000.0, 1},
        {157, 1, 100000.0, 2}, {157, 1, 500000.0, 1}, {157, 3, 1000.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sensorId << " " << c.multiple << " x " << c.maxValue);
        RealSensorInfo s = sensorWith(c.sensorId, 1);
        s.sensorParamList[0].multiple = c.multiple;
        s.sensorParamList[0].maxValue = c.maxValue;
        open(s);
        box->show();
        advance(200);
        takeRequests();
        const qint64 start = clock->now();
        click("sensorSwitch");
        // Brackets the close: still open at 1500, hidden by 1600, at most 300 ms after the restart
        // at 1300. The requests are compared afterwards, so the list also shows that closing adds
        // none.
        advance(1500);
        EXPECT_TRUE(box->isVisible());
        advance(100);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(requestsSince(start),
                  (QStringList{"0 stop ", QStringLiteral("500 range 7 0 %1").arg(c.target), "1300 start 0"}));
    }
}

TEST_F(CollectSettings, ColorimeterUnitsRangePicksAndSensitiveCollection)
{
    for (const auto &[sensorId, unit] : {std::pair{137, 2}, std::pair{138, 1}}) {
        SCOPED_TRACE(sensorId);
        open(sensorWith(sensorId, 1));
        const qint64 start = clock->now();
        click("sensorSwitch3");
        advance(1500);
        EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", QStringLiteral("500 colorimeter 7 %1").arg(unit),
                                                     "1300 start 0"}));
    }

    // Rebuilding the range list sends nothing; the user's pick does.
    RealSensorInfo s = sensorWith(71, 1);
    s.sensorParamList.resize(3);
    open(s);
    reportSensors({{7, s}});
    advance(2000);
    EXPECT_TRUE(takeRequests().filter(" range ").isEmpty());
    const qint64 start = clock->now();
    // setCurrentIndex raises currentIndexChanged but not activated, so the dialog reacts to the
    // change of index itself, and a rebuild has to be kept from counting as a pick.
    child<QComboBox>("rangeList")->setCurrentIndex(2);
    advance(1500);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 range 7 0 2", "1300 start 0"}));

    // Each click inverts the smoothing and sends the record; no collection stop.
    click("accurateCollectButton");
    // No report arrives between the clicks, so the second already inverts the first: 1, then 0.
    click("accurateCollectButton");
    EXPECT_EQ(requestsSince(clock->now()), (QStringList{"0 smooth 7 1", "0 smooth 7 0"}));
}

TEST_F(CollectSettings, ExclusiveModeOnlyForAConnectedLoggerAndTwiceWithoutAReportSendsTwice)
{
    RealSensorInfo s = sensorWith(306, 1);
    s.channelState = 1;
    open(s);
    advance(2000);
    takeRequests();
    click("exclusiveButton"); // logger A is not connected
    EXPECT_TRUE(takeRequests().isEmpty());

    connectLogger("A", 1);
    click("exclusiveButton");
    // Unlike the smoothing, the mode sent does not flip with the click: with no report in between,
    // both clicks send 2.
    click("exclusiveButton");
    EXPECT_EQ(requestsSince(clock->now()), (QStringList{"0 occupy A 2", "0 occupy A 2"}));
}
