// The settings dialog's frame and its set-up per sensor: rows, sub-pages,
// switch texts, first pages, opening requests, the general page, the
// reaction to sensor reports, and the opening and release through exec.

#include "acquisition/tests/support/settingsfixture.h"

#include "devices/usbdevicelistview.h"

#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include "shell/base/globalcontrol.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// The 7 is the virtual channel: it returns in the request text "unit 7 Pa" and as the key of a
// sensor report. The fixed name "Sensor" is what the window title shows in brackets.
RealSensorInfo sensorWith(int sensorId, int model, const char *mac = "A", const char *varName = "S1")
{
    RealSensorInfo s = sensorOn(mac, 2, 7, varName, sensorId, model);
    s.name = "Sensor";
    return s;
}

// Fills just the limits and the decimals. A test that looks at the two calibration points sets
// lowValue, highValue and multiple itself.
sensorParam range(double low, double high, int decimal = 2)
{
    sensorParam r;
    r.lowReal = low;
    r.highReal = high;
    r.decimal = decimal;
    return r;
}

} // namespace

using SensorSettings = SettingsFixture;

TEST_F(SensorSettings, RowsSubPagesSwitchesAndFirstPageFollowTheSensorAndItsLogger)
{
    // One sensor id on one logger model, with everything the dialog must derive from the pair.
    // Both are needed: sensor 8 has the collection and offline rows on model 17 and neither on
    // model 3.
    struct Case
    {
        int sensorId;
        int model;
        bool rows[5]; // general, calibration, two-point, collection, offline
        int subPage;
        const char *main; // null: hidden
        const char *second;
        const char *third;
        // 0 is the general page, the one first page here that shows the OK button. The attachment
        // sensors name their page by the dialog's enumerators.
        int firstPage;
    };
    // Several neighbours differ in one row alone, so a failure points at one rule: 23 on models 3
    // and 6 and 65 on models 16 and 15 differ in collection, 273 on models 1 and 19 in offline.
    // 262, 306 and 307 share sub-page 4 but open on different first pages. 999 ends up with the
    // general row alone.
    const Case cases[] = {
        {8, 17, {true, true, false, true, true}, 0, "传感器切换", nullptr, nullptr, 0},
        {8, 3, {true, true, false, false, false}, 0, "传感器切换", nullptr, nullptr, 0},
        {23, 3, {true, true, false, false, false}, 0, "传感器切换", nullptr, nullptr, 0},
        {23, 6, {true, true, false, true, false}, 0, "传感器切换", nullptr, nullptr, 0},
        {65, 16, {true, false, false, true, false}, 0, "传感器切换", nullptr, nullptr, 0},
        {65, 15, {true, false, false, false, false}, 0, "传感器切换", nullptr, nullptr, 0},
        {36, 1, {true, true, true, true, false}, 0, nullptr, "切换至色度", nullptr, 0},
        {137, 1, {true, false, true, true, false}, 0, "切换至Sensor", "切换至浊度", "切换至吸光度", 0},
        {138, 1, {true, false, false, true, false}, 0, "切换至Sensor", "切换至浊度", "切换至透光率", 0},
        {156, 1, {true, true, false, true, false}, 0, "量程切换", nullptr, nullptr, 0},
        {96, 1, {true, false, false, true, false}, 1, "传感器切换", nullptr, nullptr, 0},
        {213, 18, {true, false, true, true, true}, 2, "传感器切换", nullptr, nullptr, 0},
        {305, 1, {true, false, false, true, false}, 3, "传感器切换", nullptr, nullptr, 0},
        {262, 1, {true, false, false, true, false}, 4, "传感器切换", nullptr, nullptr, sensorSetBox::TrailerPage},
        {306, 17, {true, false, false, true, false}, 4, "传感器切换", nullptr, nullptr, sensorSetBox::FanPage},
        {307, 19, {true, false, false, true, false}, 4, "传感器切换", nullptr, nullptr, sensorSetBox::LauncherPage},
        {273, 1, {true, false, true, false, false}, 0, "传感器切换", nullptr, nullptr, 0},
        {273, 19, {true, false, true, false, true}, 0, "传感器切换", nullptr, nullptr, 0},
        {999, 1, {true, false, false, false, false}, 0, "传感器切换", nullptr, nullptr, 0},
    };
    for (const Case &c : cases) {
        // All cases run through the same checks, so without the trace a failure would not tell
        // which sensor and model it belongs to.
        SCOPED_TRACE(testing::Message() << "sensor " << c.sensorId << " on model " << c.model);
        open(sensorWith(c.sensorId, c.model));
        EXPECT_EQ(box->windowTitle(), "传感器设置(Sensor)");
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(rowEnabled(row), c.rows[row]) << "row " << row;
        EXPECT_EQ(child<QStackedWidget>("collectStack")->currentIndex(), c.subPage);
        const auto *main = child<QPushButton>("sensorSwitch");
        // The dialog is not shown yet, so isVisible() would be false for every child. isHidden()
        // tells whether the button itself is hidden.
        EXPECT_EQ(main->isHidden(), c.main == nullptr);
        if (c.main) {
            EXPECT_EQ(main->text(), QString::fromUtf8(c.main));
        }
        for (const auto &[name, expected] : {std::pair{"sensorSwitch2", c.second}, std::pair{"sensorSwitch3", c.third}}) {
            const auto *button = child<QPushButton>(name);
            EXPECT_EQ(button->isHidden(), expected == nullptr) << name;
            if (expected) {
                EXPECT_EQ(button->text(), QString::fromUtf8(expected)) << name;
            }
        }
        // The rows, sub-page and switch texts above are ready straight after set-up. The first
        // page is checked after the dialog has been shown and 200 ms have passed on the manual
        // clock.
        box->show();
        advance(200);
        EXPECT_EQ(child<QStackedWidget>("pages")->currentIndex(), c.firstPage);
        EXPECT_EQ(child<QPushButton>("okButton")->isHidden(), c.firstPage != 0);
        // The dialog goes first, then its timed chain runs out: the longest opening chain listed
        // in the next test ends after 2000 ms, and 200 + 2000 covers it. Dropping the requests
        // gives the next case an empty list.
        box.reset();
        advance(2000);
        takeRequests();
    }
}

TEST_F(SensorSettings, OpeningRequestsOfTitrationIonAndAttachmentSensors)
{
    // Times count from the opening of each dialog. Where a chain exists, the stop goes out at
    // once, the sensor's own requests follow from 500 ms on, and the restart comes last. Sensor 1
    // needs no such preparation and must send nothing.
    const std::pair<int, QStringList> cases[] = {
        {96, {"0 stop ", "500 titration A 2 3", "1000 titration A 3 1", "1500 ions A", "2000 start 0"}},
        {215, {"0 stop ", "500 ions A", "1000 start 0"}},
        {263, {"0 stop ", "500 attachment configure A", "700 attachment status A", "1200 start 0"}},
        {306, {"0 stop ", "500 attachment configure A", "700 attachment status A", "1200 start 0"}},
        {1, {}},
    };
    // The address "A" is the default of sensorWith, so the sensors opened below belong to this
    // logger.
    connectLogger("A", 1);
    for (const auto &[sensorId, expected] : cases) {
        SCOPED_TRACE(sensorId);
        // The clock runs on through the cases, so the second one begins at least 3000 ms after the
        // first. Its stop still reads "0 stop " because the times are taken relative to this
        // moment.
        const qint64 start = clock->now();
        // The dialog is never shown in this test: setting the sensor is enough to start the chain.
        open(sensorWith(sensorId, 1));
        // Goes past the last expected step at 2000 ms. The lists are compared whole, so a surplus
        // late request fails the test too.
        advance(3000);
        EXPECT_EQ(requestsSince(start), expected);
    }
}

TEST_F(SensorSettings, GeneralPageDecimalsUnitsRangesAndCalibrationFields)
{
    RealSensorInfo s = sensorWith(1, 41);
    s.unitList = {"Pa", "kPa"};
    // Left out of unitList on purpose, to see how the dialog adds a current unit it does not find
    // there.
    s.unit = "mmHg";
    s.sensorParamList = {range(0, 100, 3), range(0, 10, 3)};
    // The fields show the stored values divided by multiple: 5 / 10 gives 0.5 and 250 / 10 gives
    // 25.
    s.sensorParamList[0].lowValue = 5;
    s.sensorParamList[0].highValue = 250;
    s.sensorParamList[0].multiple = 10;

    // Decimals: none known takes the first range's; a known choice is kept;
    // one beyond the list stands for its last item, never for 0.
    for (const auto &[given, index] : {std::pair{-1, 3}, std::pair{2, 2}, std::pair{7, 3}}) {
        SCOPED_TRACE(given);
        open(s, given);
        const auto *decimals = child<QComboBox>("decimalsList");
        // Three decimals in the first range give the four items 0 to 3, so a given 7 ends at index
        // 3.
        EXPECT_EQ(decimals->count(), 4);
        EXPECT_EQ(decimals->currentIndex(), index);
    }
    // From here on the checks look at the last dialog of the loop, the one opened with 7 decimals.
    EXPECT_EQ(child<QComboBox>("decimalsList")->itemText(2), "2(0.00)");

    // The unit that is missing from the list comes last and is current.
    const auto *units = child<QComboBox>("unitList");
    EXPECT_EQ(units->count(), 3);
    EXPECT_EQ(units->itemText(2), "mmHg");
    EXPECT_EQ(units->currentText(), "mmHg");

    const auto *ranges = child<QComboBox>("rangeList");
    EXPECT_EQ(ranges->itemText(0), "0mmHg~100mmHg");
    EXPECT_TRUE(ranges->isEnabled());
    // Expected texts with a fraction are built through the system locale, since the decimal
    // separator depends on the machine. The 25 below has none and can be a plain literal.
    EXPECT_EQ(child<QLineEdit>("calibrationValue")->text(), QLocale::system().toString(101.3, 'g', 6));
    EXPECT_EQ(child<QLineEdit>("lowValue")->text(), QLocale::system().toString(0.5, 'g', 6));
    EXPECT_EQ(child<QLineEdit>("highValue")->text(), "25");

    // Confirming sends the clamped choice: 3 places, not 0.
    QSignalSpy confirmed(box.get(), SIGNAL(generalSetInfo(QString,int)));
    box->show();
    advance(200);
    click("okButton");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toString(), "mmHg");
    EXPECT_EQ(confirmed.at(0).at(1).toInt(), 3);
    // The click empties the button's text, which must be back 200 ms later. Both moments are
    // checked.
    EXPECT_TRUE(child<QPushButton>("okButton")->text().isEmpty());
    advance(200);
    EXPECT_EQ(child<QPushButton>("okButton")->text(), "确定");
}

TEST_F(SensorSettings, DecimalsAndRangeListsAtTheirEdges)
{
    // A first range without decimals: the list keeps its five items, disabled.
    RealSensorInfo s = sensorWith(71, 41);
    s.sensorParamList = {range(0, 1, 0), range(0, 2, 0)};
    open(s);
    auto *decimals = child<QComboBox>("decimalsList");
    EXPECT_FALSE(decimals->isEnabled());
    EXPECT_EQ(decimals->count(), 5);
    EXPECT_EQ(decimals->itemText(4), "4(0.0000)");
    EXPECT_TRUE(child<QComboBox>("rangeList")->isEnabled());

    // Range lists: the fixed-range sensors, the last range of 82, a range
    // index beyond the list.
    struct Case
    {
        int sensorId;
        int paramIndex;
        bool enabled;
        int current;
    };
    // With two ranges in the list, 82 shows index 1 although its paramIndex is 0, and 71 with
    // index 5 shows no current item (-1) instead of a wrong one.
    for (const Case &c : {Case{63, 0, false, 0}, Case{71, 1, true, 1}, Case{82, 0, false, 1}, Case{71, 5, true, -1}}) {
        SCOPED_TRACE(c.sensorId);
        s.sensorID = uint32_t(c.sensorId);
        s.paramIndex = c.paramIndex;
        open(s);
        EXPECT_EQ(child<QComboBox>("rangeList")->isEnabled(), c.enabled);
        EXPECT_EQ(child<QComboBox>("rangeList")->currentIndex(), c.current);
    }

    // A divisor of 0 leaves the two points empty; no default, no "校准值".
    s.sensorID = 20;
    s.sensorParamList[0].multiple = 0;
    // A value other than 0, so that an empty field comes from the divisor and not from a zero
    // value.
    s.sensorParamList[0].highValue = 7;
    open(s);
    EXPECT_TRUE(child<QLineEdit>("lowValue")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("highValue")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("calibrationValue")->text().isEmpty());
}

TEST_F(SensorSettings, SensorWithoutRangesOpensRefreshesAndCloses)
{
    RealSensorInfo s = sensorWith(157, 41);
    s.sensorParamList.clear();
    // A decimals choice of 2 is given although there is no range to apply it to; the list must
    // stay disabled.
    open(s, 2);
    EXPECT_FALSE(child<QComboBox>("decimalsList")->isEnabled());
    EXPECT_EQ(child<QComboBox>("rangeList")->count(), 0);
    EXPECT_TRUE(child<QLineEdit>("lowValue")->text().isEmpty());
    box->show();
    advance(200);
    // The report still carries the dialog's variable, so it refreshes the dialog, again without
    // ranges, and does not close it.
    reportSensors({{7, s}});
    click("sensorSwitch"); // the range switch of 157 needs a range
    // Gives a delayed request time to appear before the test claims that no range request was
    // sent.
    advance(2000);
    EXPECT_TRUE(takeRequests().filter(" range ").isEmpty());
    box->close();
}

TEST_F(SensorSettings, UnitChoiceIsStoredAndSentAndReportsRefreshOrClose)
{
    connectLogger("A", 41);
    RealSensorInfo s = sensorWith(1, 41);
    s.unitList = {"kPa", "Pa"};
    s.unit = "kPa";
    s.sensorParamList = {range(0, 100, 2), range(0, 10, 2)};
    open(s);
    box->show();
    advance(200);
    const qint64 start = clock->now();
    // "kPa" is current at index 0, so this is a real change of unit to "Pa".
    child<QComboBox>("unitList")->setCurrentIndex(1);
    DialogDriver::deliverPosted();
    EXPECT_EQ(requestsSince(start), QStringList{"0 unit 7 Pa"});

    // The report after the switch: the lists follow it, nothing is sent.
    RealSensorInfo converted = s;
    converted.unit = "Pa";
    converted.sensorParamList = {range(0, 100000, 4), range(0, 10000, 4)};
    // The channel moves from 7 to 9 and a foreign sensor stands first in the report, so the dialog
    // cannot find its sensor by position or by the old channel.
    converted.virtualChannel = 9;
    reportSensors({{3, sensorWith(2, 41, "B", "T1")}, {9, converted}});
    EXPECT_EQ(child<QComboBox>("decimalsList")->count(), 5);
    EXPECT_EQ(child<QComboBox>("decimalsList")->currentIndex(), 4);
    EXPECT_EQ(child<QComboBox>("rangeList")->itemText(0), "0Pa~100000Pa");
    EXPECT_EQ(box->sensor().virtualChannel, 9u);
    // Refilling the lists from a report must not count as a choice by the user, neither at once
    // nor after a delay.
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_TRUE(box->isVisible());

    // A report without the dialog's variable closes it.
    reportSensors({{3, sensorWith(2, 41, "B", "T1")}});
    EXPECT_FALSE(box->isVisible());
}

TEST_F(SensorSettings, NavigationShowsPagesAndTheOkButtonText)
{
    // Sensor 273 on model 19 has the rows 0, 2 and 4 enabled and the rows 1 and 3 disabled, so
    // both kinds of row can be tried.
    open(sensorWith(273, 19));
    box->show();
    advance(200);
    auto *list = child<QListView>("pageList");
    const auto select = [&](int row) {
        // Emitting the signal directly lets a disabled row reach the dialog as well, which then
        // has to ignore it by itself.
        emit list->clicked(list->model()->index(row, 0));
        DialogDriver::deliverPosted();
    };
    auto *pages = child<QStackedWidget>("pages");
    auto *ok = child<QPushButton>("okButton");
    select(2);
    EXPECT_EQ(pages->currentIndex(), sensorSetBox::AmbientPage);
    EXPECT_TRUE(ok->isHidden());
    select(4);
    EXPECT_EQ(pages->currentIndex(), sensorSetBox::OfflinePage);
    EXPECT_FALSE(ok->isHidden());
    EXPECT_EQ(ok->text(), "创建");
    select(1); // disabled for 273
    EXPECT_EQ(pages->currentIndex(), sensorSetBox::OfflinePage);
    select(0);
    EXPECT_EQ(pages->currentIndex(), sensorSetBox::GeneralPage);
    EXPECT_EQ(ok->text(), "确定");
}

TEST_F(SensorSettings, ExecIsRefusedWhileCollectingAndTheDialogGoesAfterItsChains)
{
    usbDeviceListView receiver;
    // While collecting, exec must return -1 without opening anything. Sensor 306 would otherwise
    // begin with a stop request.
    globalControl::instance()->setCollecting(true);
    EXPECT_EQ(sensorSetBox::exec(&receiver, sensorWith(306, 1), -1), -1);
    EXPECT_EQ(DialogDriver::findVisible("sensorSetBox"), nullptr);
    globalControl::instance()->setCollecting(false);
    takeRequests();

    // Closed at once: the attachment start-up still runs to its restart, and
    // only then the dialog object goes.
    QPointer<QWidget> opened;
    DialogDriver driver;
    // The step is registered before exec, because exec returns after the dialog is closed. The
    // pointer is kept before the close.
    driver.then("sensorSetBox", [&](QWidget *dialog) {
        opened = dialog;
        dialog->close();
    });
    const qint64 start = clock->now();
    EXPECT_EQ(sensorSetBox::exec(&receiver, sensorWith(306, 1), -1), 1);
    EXPECT_TRUE(driver.finished()) << driver.report();
    ASSERT_FALSE(opened.isNull());
    // 1000 ms is still short of the restart at 1200 ms, so the closed dialog must exist. The
    // further 2000 ms go past it. Deferred deletions are sent by hand each time, so a deletion
    // already asked for would show.
    advance(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(opened.isNull());
    advance(2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());
    const QStringList sent = requestsSince(start);
    // last() needs a list with at least one entry, hence the assertion before it.
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), "1200 start 0");
}
