// The calibration, two-point, ambient-temperature, ion and titration pages of
// the settings dialog: what their buttons, fields and lists send, and what
// the pages show of the readings, the chains and the logger's reports.

#include "acquisition/tests/support/settingsfixture.h"

#include "acquisition/comboboxitemdelegate.h"
#include "acquisition/sensorcalibration.h"
#include "shell/base/typednumbers.h"

#include "testing/dialogdriver.h"
#include "testing/programtranslation.h"
#include "testing/qtprinters.h"

#include "TypedTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

namespace {

// The sensor sits on channel 2 with virtual channel 7. The two differ, so an expected request
// shows which one it carries: "titration A 2" has the channel, "demarcate 7" the virtual one.
RealSensorInfo sensorWith(int sensorId, int model = 1, const char *mac = "A")
{
    RealSensorInfo s = sensorOn(mac, 2, 7, "S1", sensorId, model);
    s.name = "Sensor";
    return s;
}

// One sample for channel 2 under the name S1, matching the sensor from sensorWith. The raw number
// is what the pages show and store as AD.
dataLoggerDataMap reading(double value, int32_t raw, std::map<std::string, std::string> extras = {})
{
    dataLoggerDataInfo sample;
    sample.vName = "S1";
    sample.value = value;
    sample.valueList = {raw};
    sample.extraValues = std::move(extras);
    return {{2, {sample}}};
}

} // namespace

class CalibrationPages : public SettingsFixture
{
protected:
    // The dialog shown on `page` of the page list, its opening requests run
    // and dropped.
    void openOn(const RealSensorInfo &sensor, int page)
    {
        open(sensor);
        box->show();
        advance(2000);
        const auto *list = child<QListView>("pageList");
        box->setListCilcked(list->model()->index(page, 0));
        takeRequests();
        // The tooltip belongs to the whole application, so a text left by an earlier case could
        // satisfy the next check.
        QToolTip::hideText();
    }
    // Sends real key events, so the field reacts as it does to a user, which setText would not do
    // in full. Handlers posted by the edit have run when this returns.
    void type(const char *field, const QString &text)
    {
        auto *edit = child<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
        DialogDriver::deliverPosted();
    }
    QString labelText(const char *name) const { return child<QLabel>(name)->text(); }
    bool enabled(const char *name) const { return child<QPushButton>(name)->isEnabled(); }
};

TEST_F(CalibrationPages, LiveValuesAndPointsFollowTheReadingsButtonsAndFields)
{
    openOn(sensorWith(20), sensorSetBox::TwoPointPage);
    reportData(reading(7.0, 512, {{"mV", "56.7"}}));
    // One reading updates the labels of both the calibration page and the two-point page.
    for (const char *label : {"calibrationCurrent", "twoPointCurrent"})
        EXPECT_EQ(labelText(label), "7.00°C") << label;
    for (const char *label : {"calibrationAD", "twoPointAD"})
        EXPECT_EQ(labelText(label), "512(56.7mV)") << label;

    // An empty field keeps its button and shows why.
    type("highValue", "");
    click("highDemarcateButton");
    EXPECT_EQ(QToolTip::text(), "请输入高端值");
    EXPECT_TRUE(enabled("highDemarcateButton"));
    // A valid AD property is what marks a point as taken, so the refused click must leave none.
    EXPECT_FALSE(child<QLineEdit>("highValue")->property("AD").isValid());

    type("lowValue", "4");
    click("lowDemarcateButton");
    auto *low = child<QLineEdit>("lowValue");
    EXPECT_FALSE(enabled("lowDemarcateButton"));
    // Taking a point stores the typed number as value and the latest raw reading as AD, both on
    // the field itself.
    EXPECT_EQ(low->property("value").toDouble(), 4.0);
    EXPECT_EQ(low->property("AD").toLongLong(), 512);
    EXPECT_TRUE(child<QPushButton>("lowDemarcateButton")->styleSheet().contains("background:#F0F0F0"));

    // Editing the field gives the point up: OK then refuses without sending.
    QTest::keyClicks(low, "1");
    DialogDriver::deliverPosted();
    EXPECT_TRUE(enabled("lowDemarcateButton"));
    EXPECT_FALSE(low->property("AD").isValid());
    EXPECT_TRUE(child<QPushButton>("lowDemarcateButton")->styleSheet().contains("font:30px"));
    // Now the high point is taken and the low one is not, so OK has to refuse for the missing
    // half.
    type("highValue", "10");
    click("highDemarcateButton");
    click("okButton");
    advance(5000);
    EXPECT_EQ(requestsSince(clock->now()), QStringList{});
    EXPECT_EQ(QToolTip::text(), "请先取低端和高端两点");
}

TEST_F(CalibrationPages, HighPrecisionIonPointIsTheTrimmedMeanOfTwentyReadings)
{
    openOn(sensorWith(213, 18), sensorSetBox::TwoPointPage);
    reportData(reading(1.0, 50));
    type("lowValue", "1");
    // Sensor 213 on model 18 gathers readings after the click, where sensor 20 takes the latest
    // one at once.
    click("lowDemarcateButton");
    // Collecting: OK and both point buttons wait.
    EXPECT_FALSE(enabled("okButton"));
    EXPECT_FALSE(enabled("highDemarcateButton"));
    // The raws run from 119 down to 100 and average 109.5. Cutting equally many from both ends
    // leaves that mean unchanged, and its whole part, 109, is the expected AD.
    for (int32_t raw = 119; raw >= 100; --raw)
        reportData(reading(1.0, raw));
    // The point is stored within 400 ms of the last reading; the message about it is looked for
    // 200 ms later.
    advance(400);
    EXPECT_EQ(child<QLineEdit>("lowValue")->property("AD").toLongLong(), 109);
    EXPECT_FALSE(enabled("lowDemarcateButton"));
    EXPECT_TRUE(enabled("highDemarcateButton"));
    EXPECT_TRUE(enabled("okButton"));
    advance(200);
    EXPECT_EQ(QToolTip::text(), "低端标定完成");
}

// Takes both points on different readings, presses OK and follows the chain to its end, with an
// acknowledgement from the sensor's logger, from another logger or from none.
TEST_F(CalibrationPages, TwoPointOkSendsTheTakenPointsAndShowsWhetherTheLoggerConfirmed)
{
    struct Case
    {
        int sensorId;
        const char *ackFrom; // null: no acknowledgement
        const char *highField; // after taking the high point
        // The expected log line: milliseconds since OK, then the request. AD 400-1000 are the raws
        // at the two clicks, and the last pair holds the two field values.
        const char *record;
        // Null expects the unconfirmed text. An acknowledgement from logger B has to count as
        // none, since the sensor is on A.
        const char *text;
    };
    const Case cases[] = {
        // Sensor 28 computes its high point from the temperature: 20.5 °C
        // and raw 1000 give 8.99 and the offset 745.
        {28, "A", "8.99", "500 demarcate 7 range 0 offset 745 AD 400-1000 value 2-8.99", "标定成功"},
        {20, "A", "10", "500 demarcate 7 range 0 offset 400 AD 400-1000 value 2-10", "标定成功"},
        {20, "B", "10", "500 demarcate 7 range 0 offset 400 AD 400-1000 value 2-10", nullptr},
        {20, nullptr, "10", "500 demarcate 7 range 0 offset 400 AD 400-1000 value 2-10", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sensorId << " ack " << (c.ackFrom ? c.ackFrom : "none"));
        openOn(sensorWith(c.sensorId), sensorSetBox::TwoPointPage);
        // The reading before each click supplies that point's AD, so the low point gets 400 and
        // the high one 1000.
        reportData(reading(3.0, 400, {{"temperature", "20.5"}}));
        type("lowValue", "2");
        click("lowDemarcateButton");
        reportData(reading(9.0, 1000, {{"temperature", "20.5"}}));
        type("highValue", "10");
        click("highDemarcateButton");
        // Compared with the field after the click, because sensor 28 replaces the typed 10 by its
        // computed 8.99 while sensor 20 keeps it.
        EXPECT_EQ(child<QLineEdit>("highValue")->text(), c.highField);

        const qint64 start = clock->now();
        click("okButton");
        EXPECT_FALSE(enabled("okButton"));
        // Puts the acknowledgement after the request at 500 ms and before the chain ends at 4000.
        advance(600);
        if (c.ackFrom)
            report(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, loggerOf(c.ackFrom));
        // Brings the clock to 4000 ms in all, the moment of the restart.
        advance(3400);
        EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", c.record, "3500 sensors ", "4000 start 0"}));
        EXPECT_EQ(QToolTip::text(), c.text ? QString(c.text) : sensorCalibration::unconfirmedText());
        // The taken points stay; OK is free again.
        EXPECT_TRUE(enabled("okButton"));
        // A taken point keeps its button disabled, so both still being disabled shows that the
        // points were not dropped.
        EXPECT_FALSE(enabled("lowDemarcateButton"));
        EXPECT_FALSE(enabled("highDemarcateButton"));
    }
}

// Covers the question that OK asks before a single-point calibration, with both of its answers,
// and the case where it is not asked.
TEST_F(CalibrationPages, SinglePointAsksSensor115AboutALargeDifference)
{
    struct Case
    {
        const char *trueValue;
        const char *answer; // null: no question
        bool sent;
    };
    // The reading is 20, so 25 is a difference of exactly 5 and passes unasked, while 25.01 brings
    // up the question.
    const Case cases[] = {
        {"25", nullptr, true},
        {"25.01", "取消", false},
        {"25.01", "确定", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.trueValue << " " << (c.answer ? c.answer : "-"));
        // The page list keeps the calibration row of 115 disabled; the
        // question belongs to the page, so the page is shown directly.
        openOn(sensorWith(115), sensorSetBox::GeneralPage);
        child<QStackedWidget>("pages")->setCurrentIndex(sensorSetBox::CalibrationPage);
        reportData(reading(20.0, 300));
        type("calibrationValue", c.trueValue);
        // Set up before the click, because the question opens while OK is being handled and
        // finished() is checked straight afterwards.
        DialogDriver driver(3000);
        QString question;
        if (c.answer)
            driver.then("MyMessageBox", [&](QWidget *dialog) {
                for (const QLabel *label : dialog->findChildren<QLabel *>())
                    question += label->text();
                DialogDriver::pressButton(dialog, c.answer);
            });
        const qint64 start = clock->now();
        click("okButton");
        EXPECT_TRUE(driver.finished()) << driver.report();
        if (c.answer) {
            EXPECT_TRUE(question.contains("校准值与当前值差距过大可能导致校准出错,是否继续标定？？")) << question.toStdString();
        }
        // Past the restart at 4000 ms, so the whole chain has run and its closing text is showing.
        advance(4200);
        // The calibration line lists virtual channel 7, sensor 115, the raw list, the current
        // value 20 and the typed true value.
        const QStringList sent{"0 stop ", QStringLiteral("500 calibrate 7 115 [300] 20 %1").arg(c.trueValue),
                               "3500 sensors ", "4000 start 0"};
        // After the cancelling answer not even the stop is sent, so collection is left alone.
        EXPECT_EQ(requestsSince(start), c.sent ? sent : QStringList{});
        EXPECT_EQ(QToolTip::text(), c.sent ? sensorCalibration::unconfirmedText() : QString("未发送校准"));
    }
}

TEST_F(CalibrationPages, TypedValuesAndPointsAreSentAsTypedOrRefused)
{
    // Each text typed key by key into a field and confirmed with Return,
    // which leaves it as typed, then sent: the calibration value with OK; a
    // point with its button and, with the other point taken, OK.
    struct Field
    {
        const char *name;
        const char *refusal;
    };
    const Field fields[] = {
        {"calibrationValue", "请输入正确的校准值"}, {"lowValue", "请输入低端值"}, {"highValue", "请输入高端值"}};
    // The callback gets a text and the number it should be read as; no number means that the text
    // must be refused.
    typedTexts::forEachTypedText([&](const QString &typed, std::optional<double> read) {
        for (const Field &f : fields) {
            SCOPED_TRACE(f.name);
            // Compared as string_view, since == on two char pointers would compare addresses and
            // not the text.
            const bool single = std::string_view(f.name) == "calibrationValue";
            const bool low = std::string_view(f.name) == "lowValue";
            openOn(sensorWith(20), sensorSetBox::GeneralPage);
            child<QStackedWidget>("pages")->setCurrentIndex(single ? sensorSetBox::CalibrationPage
                                                                   : sensorSetBox::TwoPointPage);
            reportData(reading(7.0, 300));
            // The other point is taken first with a plain 3 on raw 300, so whether OK sends
            // depends on the field under test alone.
            if (!single) {
                type(low ? "highValue" : "lowValue", QStringLiteral("3"));
                click(low ? "highDemarcateButton" : "lowDemarcateButton");
            }
            reportData(reading(7.0, 512)); // the other point on another reading
            type(f.name, typed);
            QTest::keyClick(child<QLineEdit>(f.name), Qt::Key_Return);
            EXPECT_EQ(child<QLineEdit>(f.name)->text(), typed);
            const qint64 start = clock->now();
            if (!single) {
                click(low ? "lowDemarcateButton" : "highDemarcateButton");
                if (!read) {
                    EXPECT_EQ(QToolTip::text(), f.refusal);
                    // Hidden so that the check after OK sees the text shown by OK and not this
                    // refusal.
                    QToolTip::hideText();
                }
            }
            click("okButton");
            advance(4200);
            const QStringList sent = requestsSince(start);
            // A refused calibration value is reported by OK itself. A refused point was already
            // reported by its button, so OK complains about the missing point instead.
            if (!read) {
                EXPECT_EQ(sent, QStringList{});
                EXPECT_EQ(QToolTip::text(), single ? f.refusal : "请先取低端和高端两点");
                continue;
            }
            // Without the four requests, lastCalibration and lastDemarcate could still hold an
            // earlier round's values. ASSERT_EQ leaves just the lambda here, so the remaining
            // texts are still tried.
            ASSERT_EQ(sent.size(), 4) << sent.join(' ').toStdString();
            // Compared exactly, so the number read from the text has to reach the request without
            // rounding.
            if (single)
                EXPECT_EQ(lastCalibration.calibrateValue, *read);
            else
                EXPECT_EQ(low ? lastDemarcate.lowValue : lastDemarcate.highValue, *read);
        }
    });
}

// The points the dialog fills in from the sensor's range (1.234 and 1000
// here) are shown as the program's own reading takes them, in each
// language: taken unchanged, they are the points sent.
TEST_F(CalibrationPages, PointsShownInTheFieldsAreTakenAsShown)
{
    RealSensorInfo sensor = sensorWith(20);
    // The multiple divides the range limits: 1234 becomes 1.234 and 1000000 becomes 1000. With
    // three decimals, a decimal sign mistaken for a group sign would give 1234 and fail the test.
    sensor.sensorParamList[0].multiple = 1000;
    sensor.sensorParamList[0].lowValue = 1234;
    sensor.sensorParamList[0].highValue = 1000000;
    // A default-constructed QLocale is the current default. It is kept because setDefault acts on
    // the whole process, and put back at the end.
    const QLocale before;
    for (const QLocale::Language language : typedTexts::languages) {
        // Set before the dialog opens, because the fields are filled in during opening.
        QLocale::setDefault(QLocale(language));
        SCOPED_TRACE(QLocale().name().toStdString());
        openOn(sensor, sensorSetBox::TwoPointPage);
        EXPECT_EQ(typedNumberOrNone(child<QLineEdit>("lowValue")->text()), 1.234);
        EXPECT_EQ(typedNumberOrNone(child<QLineEdit>("highValue")->text()), 1000);
        // The two points are taken on different raws, 512 and 900, without touching the fields.
        reportData(reading(7.0, 512));
        click("lowDemarcateButton");
        reportData(reading(7.5, 900));
        click("highDemarcateButton");
        EXPECT_TRUE(child<QLineEdit>("lowValue")->property("AD").isValid()) << "the low point was refused";
        EXPECT_TRUE(child<QLineEdit>("highValue")->property("AD").isValid()) << "the high point was refused";
        const qint64 start = clock->now();
        click("okButton");
        advance(4200);
        ASSERT_EQ(requestsSince(start).size(), 4);
        EXPECT_EQ(lastDemarcate.lowValue, 1.234);
        EXPECT_EQ(lastDemarcate.highValue, 1000);
    }
    QLocale::setDefault(before);
}

// Feeds the logger's ion reports to two dialogs: one offers the high-precision ions in a list of
// its own, the other unlocks rows of a fixed ion list.
TEST_F(CalibrationPages, IonReportsUnlockTheirRowsAndRefillTheHighPrecisionList)
{
    RealSensorInfo ammonium = sensorWith(42);
    ammonium.channel = 3;
    RealSensorInfo hp214 = sensorWith(214);
    hp214.name = "HP214";
    RealSensorInfo hp215 = sensorWith(215);
    hp215.name = "HP215";

    // The dialog of sensor 214: refilling makes its ion current, sends nothing.
    openOn(sensorWith(214, 18), sensorSetBox::CollectPage);
    // The report mixes both kinds and puts 214 last. The list must leave ammonium out and still
    // select the dialog's own ion, though it is not the first entry.
    report(CALLBACKTYPE_updateDataLoggerIonsCalibrateList, std::vector<RealSensorInfo>{hp215, ammonium, hp214});
    auto *highPrecision = child<QComboBox>("highPrecisionIonList");
    ASSERT_EQ(highPrecision->count(), 2);
    EXPECT_EQ(highPrecision->currentText(), "HP214");
    advance(2000);
    EXPECT_EQ(requestsSince(clock->now()), QStringList{});
    // The user's choice is sent.
    qint64 start = clock->now();
    // Row 0 is HP215. Changing the index from code emits the same change signal as a user's pick,
    // and the posted handlers run on the next line.
    highPrecision->setCurrentIndex(0);
    DialogDriver::deliverPosted();
    advance(1500);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 ion A 215", "1300 start 0"}));

    // The titration counter's list: only the reported ion's row unlocks.
    openOn(sensorWith(96), sensorSetBox::CollectPage);
    auto *ions = child<QComboBox>("ionList");
    // Whether a row is locked is read from its item flags, which needs the item model behind the
    // combo box.
    auto *model = static_cast<QStandardItemModel *>(ions->model());
    // OK before any report: nothing is sent.
    click("okButton");
    advance(1500);
    EXPECT_EQ(requestsSince(clock->now()), QStringList{});
    report(CALLBACKTYPE_updateDataLoggerIonsCalibrateList, std::vector<RealSensorInfo>{ammonium, hp215});
    int unlocked = -1;
    // Finds the selectable row and fails if there is a second one.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row);
        if (item->flags() & Qt::ItemIsSelectable) {
            EXPECT_EQ(unlocked, -1) << "a second row unlocked: " << item->text().toStdString();
            unlocked = row;
        }
    }
    // Has to stop the test here: item(-1) returns null, and the next line would dereference it.
    ASSERT_NE(unlocked, -1);
    EXPECT_EQ(model->item(unlocked)->text(), "铵根离子");
    // The row takes its channel from the report, here 3 from the ammonium sensor.
    EXPECT_EQ(model->item(unlocked)->data(Qt::UserRole + 2).toInt(), 3);
    ions->setCurrentIndex(unlocked);
    start = clock->now();
    click("okButton");
    advance(1500);
    // The request names the ion by its sensor id, 42 for ammonium, and not by its row.
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 ion A 42", "1300 start 0"}));
}

// The chain ends saying that the calibration was sent (no logger confirms
// one), or, when the library framed it for no logger, that it was not, in
// the sources' Chinese and in English.
TEST_F(CalibrationPages, FactoryCalibrationOfARowCoversTheDialogUntilItsChainEnds)
{
    const struct {
        const char *language; // null: the sources' Chinese
        const char *sent;
        const char *notSent;
    } languages[] = {
        {nullptr, "已发送，未收到传感器的确认", "采集器无法接收这个校准值，未发送校准"},
        {"en", "Sent; the sensor has not confirmed", "The logger cannot take this calibration value; no calibration was sent"},
    };
    for (const auto &l : languages) {
        for (const bool framed : {true, false}) {
            SCOPED_TRACE(testing::Message() << (l.language ? l.language : "zh") << (framed ? ", framed" : ", not framed"));
            // Installed before the dialog is opened and tied to this round's scope, so the next
            // round starts with its own language.
            const ProgramTranslation translation(l.language);
            ASSERT_TRUE(translation.installed());
            openOn(sensorWith(96), sensorSetBox::CollectPage);
            auto *ions = child<QComboBox>("ionList");
            auto *delegate = box->findChild<comboBoxItemDelegate *>();
            ASSERT_NE(delegate, nullptr);
            // Looks a row up by the sensor id stored in it, so the test does not depend on the
            // order of the list. A missing id gives an invalid index.
            const auto rowOf = [&](int key) {
                for (int row = 0; row < ions->count(); ++row)
                    if (ions->itemData(row, Qt::UserRole + 1).toInt() == key)
                        return ions->model()->index(row, 0);
                return QModelIndex();
            };
            // Kept to check at the end that the button shows the same text as before the chain.
            const QString okText = child<QPushButton>("okButton")->text();

            const qint64 start = clock->now();
            // Emitted directly in place of a click on the row's button in the opened list.
            emit delegate->pushButtonClick(rowOf(42));
            DialogDriver::deliverPosted();
            EXPECT_NE(DialogDriver::findVisible("factoryCalibrationCover"), nullptr);
            EXPECT_FALSE(enabled("okButton"));
            // Puts the not-sent report after the factory request at 500 ms and well before the
            // chain ends.
            advance(600);
            if (!framed)
                report(CALLBACKTYPE_updateDataLoggerCalibrationNotSent, loggerOf("A"));
            // Brings the clock to 4600 ms, just past the restart at 4500, when the cover must be
            // gone and the text showing.
            advance(4000);
            EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 factory A channel 3 sensor 42", "3500 sensors ",
                                                         "4000 ions A", "4500 start 0"}));
            EXPECT_EQ(DialogDriver::findVisible("factoryCalibrationCover"), nullptr);
            EXPECT_EQ(child<QPushButton>("okButton")->text(), okText);
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(framed ? l.sent : l.notSent));
        }
    }
}

TEST_F(CalibrationPages, TitrationSwitchFollowsTheClickAndThenOnlyItsChannelsReports)
{
    openOn(sensorWith(96), sensorSetBox::CollectPage);
    auto *button = child<QPushButton>("titrationSwitch");
    const auto status = [](const char *mac, int channel, int state) {
        titrationChannelPowerSwitchStatus s;
        s.deviceMac = mac;
        s.channel = channel;
        s.state = state;
        return s;
    };
    struct Case
    {
        titrationChannelPowerSwitchStatus report;
        bool on;
    };
    // Channel 3 and logger B do not concern this switch and leave it off. State 1 turns it on, 3
    // and 2 turn it off. The cases run in order on one dialog, so the second state 1 gives the
    // final state 2 something to turn off.
    const Case cases[] = {
        {status("A", 3, 1), false}, {status("B", 2, 1), false}, {status("A", 2, 1), true},
        {status("A", 2, 3), false}, {status("A", 2, 1), true},  {status("A", 2, 2), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.report.deviceMac << " " << c.report.channel << " " << c.report.state);
        report(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, c.report);
        // The state property and the icon in the style sheet are checked together, since either
        // could change without the other.
        EXPECT_EQ(button->property("state").toBool(), c.on);
        EXPECT_TRUE(button->styleSheet().contains(c.on ? "prefix1/open)" : "prefix1/noOpened2)"));
    }

    // Off → on sends state 1, at once shown; the channel's report confirms,
    // and the dialog closes 800 ms after the chain.
    const qint64 start = clock->now();
    click("titrationSwitch");
    EXPECT_TRUE(button->property("state").toBool());
    // The request goes out at 500 ms, so the report at 600 arrives as its confirmation.
    advance(600);
    report(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, status("A", 2, 1));
    // At 1400 ms the restart at 1300 is done and the dialog must still be open; it closes at 2100,
    // before the next check at 2200.
    advance(800);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 titration A 2 1", "1300 start 0"}));
    EXPECT_EQ(QToolTip::text(), "切换成功");
    EXPECT_TRUE(box->isVisible());
    advance(800);
    EXPECT_FALSE(box->isVisible());

    // On → off sends state 2.
    openOn(sensorWith(96), sensorSetBox::CollectPage);
    // The dialog was opened again, so a report first turns the switch on for the click to turn
    // off.
    report(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, status("A", 2, 1));
    const qint64 again = clock->now();
    click("titrationSwitch");
    advance(1400);
    EXPECT_EQ(requestsSince(again), (QStringList{"0 stop ", "500 titration A 2 2", "1300 start 0"}));
    // No report follows this click, so the off state comes from the click alone.
    EXPECT_FALSE(child<QPushButton>("titrationSwitch")->property("state").toBool());
}

// Checks the request of the ambient button and then the message box for a success, for a failure
// and for a result from another logger.
TEST_F(CalibrationPages, AmbientCalibrationAsksAtOnceAndShowsItsSensorsResults)
{
    RealSensorInfo thermal = sensorWith(273);
    openOn(thermal, sensorSetBox::TwoPointPage);
    const qint64 start = clock->now();
    click("ambientCalibrationButton");
    // The request leaves at 0 ms with no stop before it, unlike the calibrations that run as a
    // chain.
    EXPECT_EQ(requestsSince(start), QStringList{"0 thermal S1"});

    struct Case
    {
        const char *mac;
        int64_t success;
        const char *text; // null: no box
    };
    // A success shows the measured 23 with two decimals as 23.00, a failure shows no temperature,
    // and the result from logger B opens no box.
    const Case cases[] = {
        {"A", 1, "环境温度标定成功，当前温度:23.00"},
        {"A", 0, "环境温度标定失败"},
        {"B", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mac << " " << c.success);
        CalibrationThermalRadiationSensorResult result;
        result.sensorInfo = thermal;
        // Only the logger differs from the dialog's sensor, so the result for B must be told apart
        // by its address.
        result.sensorInfo.deviceMac = c.mac;
        result.resultValue1 = c.success;
        result.resultValue2 = 23;
        // The driver is ready before the report, because the box opens while the report is being
        // handled.
        DialogDriver driver(3000);
        QString shown;
        if (c.text)
            driver.then("MyMessageBox", [&](QWidget *dialog) {
                // The separator keeps the labels apart, so a searched text cannot match across the
                // end of one and the start of the next.
                for (const QLabel *label : dialog->findChildren<QLabel *>())
                    shown += label->text() + '|';
                DialogDriver::pressButton(dialog, "确定");
            });
        report(CALLBACKTYPE_calibrationThermalRadiationSensorResult, result);
        EXPECT_TRUE(driver.finished()) << driver.report();
        if (c.text) {
            EXPECT_TRUE(shown.contains("热辐射标定")) << shown.toStdString();
            EXPECT_TRUE(shown.contains(c.text)) << shown.toStdString();
        }
    }
}
