// The trigger settings dialog on the real facade: what applying emits for
// each combination of the two groups, the variable lists it builds from the
// sensors and the connected loggers, and what a reload keeps.
#include "acquisition/TriggerConfigBox.h"

#include "LinkFixture.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include "TypedTexts.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// In these tests a sensor with id 96 lands in the titration list, the others in the feedback list.
// The address decides which logger's name the item shows.
RealSensorInfo sensor(const char *mac, int channel, const char *varName, const char *name, int sensorId)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = channel;
    s.varName = varName;
    s.name = name;
    s.sensorID = uint32_t(sensorId);
    return s;
}

// Holds a shown dialog with one connected logger, "usb-1", and three sensors. The third belongs to
// "gone", a logger that is not connected, so both kinds of list entry exist from the start.
class TriggerDialog : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        kit = std::make_unique<KitEnvironment>();
        DataLoggerInfo connected = loggerStatus("usb-1", CONNECTTYPE_USB, 2, 41);
        connected.deviceName = "L";
        // The connected logger and the link type are set before the variables are loaded, since
        // the item texts take the device name "L" from there.
        usb->connected = {connected};
        facade->setCommType(CONNECTTYPE_USB);
        box = std::make_unique<TriggerConfigBox>();
        box->loadDeviceVariables({sensor("usb-1", 1, "T1", "温度", 30), sensor("usb-1", 3, "Drop1", "滴数", 96),
                                  sensor("gone", 2, "U1", "电压", 12)});
        box->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the dialog goes while the environment and the facade still
        // exist.
        box.reset();
        kit.reset();
        LinkFixture::TearDown();
    }

    // Finds children by type and position, so the index follows the order in which the dialog
    // holds them. An index past the end gives null, which the accessors below do not expect.
    template <typename T> T *child(int index)
    {
        const QList<T *> all = box->findChildren<T *>();
        return index < all.size() ? all.at(index) : nullptr;
    }
    QGroupBox *titration() { return child<QGroupBox>(0); }
    QGroupBox *feedback() { return child<QGroupBox>(1); }
    QComboBox *titrationCombo() { return titration()->findChild<QComboBox *>(); }
    // The feedback group holds two drop-downs: the variable comes first, the condition second.
    // Exchanging them in the dialog would exchange these two accessors.
    QComboBox *variableCombo() { return feedback()->findChildren<QComboBox *>().at(0); }
    QComboBox *conditionCombo() { return feedback()->findChildren<QComboBox *>().at(1); }
    QLineEdit *threshold() { return feedback()->findChild<QLineEdit *>(); }

    QStringList feedbackTexts()
    {
        QStringList texts;
        for (int i = 0; i < variableCombo()->count(); ++i)
            texts << variableCombo()->itemText(i);
        return texts;
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<TriggerConfigBox> box;
};

TEST_F(TriggerDialog, ApplyMatrix)
{
    struct Case {
        const char *name;
        bool titrationOn;
        bool with96;
        bool feedbackOn;
        // Typed, not set, because setText would pass by a validator of the edit.
        const char *typed; // into the threshold edit, key by key
        int condition;
        const char *titrationSignal; // "" none, "off", or "on <variable>"
        const char *feedbackSignal;  // "" none, "off", or "on <variable> <condition> <value>"
        bool hidden;
    } cases[] = {
        {"both groups off", false, true, false, "", 0, "off", "off", true},
        {"titration without a sensor 96", true, false, false, "", 0, "", "off", false},
        {"titration on", true, true, false, "", 0, "on Drop1", "off", true},
        {"threshold with sign and exponent", false, true, true, "-1.5e3", 1, "off", "on T1 1 -1500", true},
        {"empty threshold", false, true, true, "", 0, "off", "", false},
        {"both on and valid", true, true, true, "25", 0, "on Drop1", "on T1 0 25", true},
        {"titration valid, feedback not", true, true, true, "", 0, "on Drop1", "", false},
    };
    qRegisterMetaType<QString>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<RealSensorInfo> sensors{sensor("usb-1", 1, "T1", "温度", 30)};
        // Without this sensor the titration list has nothing to choose, which makes a checked
        // titration group incomplete.
        if (c.with96)
            sensors << sensor("usb-1", 3, "Drop1", "滴数", 96);
        box->loadDeviceVariables(sensors);
        // One dialog serves all cases, so each sets both groups, the condition and the threshold
        // anew and takes nothing over from the case before.
        titration()->setChecked(c.titrationOn);
        feedback()->setChecked(c.feedbackOn);
        conditionCombo()->setCurrentIndex(c.condition);
        threshold()->clear();
        QTest::keyClicks(threshold(), QString::fromLatin1(c.typed));
        // A successful case leaves the dialog hidden. It has to be visible again, or the hidden
        // check at the end would see the old state.
        box->show();
        // Created after the inputs are set, so the spies count what applying emits and nothing
        // from the set-up.
        QSignalSpy titrationSpy(box.get(), &TriggerConfigBox::TriggerApply);
        QSignalSpy feedbackSpy(box.get(), &TriggerConfigBox::FeedbackControlTrigger);
        box->applyBtnClicked();

        // Stays empty if no signal came, which matches the "" in the table.
        QString titrationSeen;
        if (!titrationSpy.isEmpty())
            titrationSeen = titrationSpy.at(0).at(0).toBool()
                                ? QStringLiteral("on ") + titrationSpy.at(0).at(1).toString()
                                : QStringLiteral("off");
        QString feedbackSeen;
        if (!feedbackSpy.isEmpty()) {
            const QList<QVariant> &args = feedbackSpy.at(0);
            if (args.at(0).toBool()) {
                // Typing "-1.5e3" with condition 1 gives "on T1 1 -1500": variable, condition
                // index, number.
                feedbackSeen = QStringLiteral("on %1 %2 %3")
                                   .arg(args.at(1).toString())
                                   .arg(args.at(2).toInt())
                                   .arg(args.at(3).toDouble());
            } else {
                feedbackSeen = QStringLiteral("off");
                // Switching off carries neutral arguments: no variable, condition 0 and threshold
                // 0.
                EXPECT_TRUE(args.at(1).toString().isEmpty());
                EXPECT_EQ(args.at(2).toInt(), 0);
                EXPECT_EQ(args.at(3).toDouble(), 0.0);
            }
        }
        // The texts above are built from the first signal alone; this catches a second one.
        EXPECT_LE(titrationSpy.size(), 1);
        EXPECT_LE(feedbackSpy.size(), 1);
        EXPECT_EQ(titrationSeen, QString::fromLatin1(c.titrationSignal));
        EXPECT_EQ(feedbackSeen, QString::fromLatin1(c.feedbackSignal));
        EXPECT_EQ(box->isHidden(), c.hidden);
    }
}

TEST_F(TriggerDialog, ApplyButtonAndCloseButton)
{
    QSignalSpy titrationSpy(box.get(), &TriggerConfigBox::TriggerApply);
    QSignalSpy feedbackSpy(box.get(), &TriggerConfigBox::FeedbackControlTrigger);
    box->findChild<QToolButton *>()->click(); // the title bar's close button
    DialogDriver::deliverPosted();
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(titrationSpy.isEmpty());
    EXPECT_TRUE(feedbackSpy.isEmpty());

    // The close button hides the dialog without destroying it, so the same object is shown again.
    // Both spies are still empty and now count the apply alone.
    box->show();
    ASSERT_TRUE(DialogDriver::pressButton(box.get(), QStringLiteral("应用")));
    DialogDriver::deliverPosted(); // the button reaches the dialog queued
    EXPECT_EQ(titrationSpy.size(), 1);
    EXPECT_EQ(feedbackSpy.size(), 1);
    EXPECT_TRUE(box->isHidden());
}

TEST_F(TriggerDialog, VariableListsNameTheChannelAndTheConnectedLogger)
{
    // Channel, sensor name and the logger's name in brackets. "gone" is not among the connected
    // loggers, so its brackets stay empty, but its variable is still offered.
    EXPECT_EQ(feedbackTexts(), (QStringList{"通道:1温度(L)", "通道:2电压()"}));
    // The text is for the reader; the variable name that applying sends travels as item data.
    EXPECT_EQ(variableCombo()->itemData(1).toString(), QStringLiteral("U1"));
    ASSERT_EQ(titrationCombo()->count(), 1);
    EXPECT_EQ(titrationCombo()->itemText(0), QStringLiteral("Drop1"));
    // In the titration list the item text is the variable name itself, so there is no data beside
    // it.
    EXPECT_FALSE(titrationCombo()->itemData(0).isValid());
    EXPECT_EQ(conditionCombo()->itemText(0), QStringLiteral(">="));
    EXPECT_EQ(conditionCombo()->itemText(1), QStringLiteral("<="));
}

TEST_F(TriggerDialog, ReloadKeepsTheChosenFeedbackVariable)
{
    // The choice is followed by variable name, not by position: in the second case U1 moves from
    // index 1 to 0. If the name is gone, the first item becomes current.
    struct Case {
        const char *name;
        QList<RealSensorInfo> sensors;
        int current;
    } cases[] = {
        {"still listed, now second", {sensor("usb-1", 4, "P1", "压强", 20), sensor("gone", 2, "U1", "电压", 12)}, 1},
        {"listed twice: the first", {sensor("usb-1", 2, "U1", "电压", 12), sensor("gone", 2, "U1", "电压", 12)}, 0},
        {"gone: the first item", {sensor("usb-1", 4, "P1", "压强", 20), sensor("usb-1", 1, "T1", "温度", 30)}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same list with U1 chosen at index 1, whatever the case before
        // left.
        box->loadDeviceVariables({sensor("usb-1", 1, "T1", "温度", 30), sensor("gone", 2, "U1", "电压", 12)});
        variableCombo()->setCurrentIndex(1); // U1
        box->loadDeviceVariables(c.sensors);
        EXPECT_EQ(variableCombo()->currentIndex(), c.current);
    }
    // The last case left P1 and T1 in the list with the first one current. Applying must therefore
    // send P1 and not the vanished U1.
    feedback()->setChecked(true);
    QTest::keyClicks(threshold(), QStringLiteral("3"));
    QSignalSpy feedbackSpy(box.get(), &TriggerConfigBox::FeedbackControlTrigger);
    box->applyBtnClicked();
    ASSERT_EQ(feedbackSpy.size(), 1);
    EXPECT_EQ(feedbackSpy.at(0).at(1).toString(), QStringLiteral("P1"));
}

TEST_F(TriggerDialog, EmptySensorListLeavesNothingToApply)
{
    box->loadDeviceVariables({});
    titration()->setChecked(true);
    feedback()->setChecked(true);
    // A valid threshold, so that the missing variables alone keep the feedback from being applied.
    QTest::keyClicks(threshold(), QStringLiteral("1"));
    QSignalSpy titrationSpy(box.get(), &TriggerConfigBox::TriggerApply);
    QSignalSpy feedbackSpy(box.get(), &TriggerConfigBox::FeedbackControlTrigger);
    box->applyBtnClicked();
    EXPECT_TRUE(titrationSpy.isEmpty());
    EXPECT_TRUE(feedbackSpy.isEmpty());
    // With nothing emitted the dialog stays open, as it does for an incomplete group.
    EXPECT_TRUE(box->isVisible());
}

TEST_F(TriggerDialog, ATypedThresholdIsAppliedAsTypedOrRefusedInAMessage)
{
    // Typed key by key and left with Tab, which leaves it as typed (Return
    // applies the dialog), then applied: the relay's threshold is the number
    // typed, or a message refuses the text and no relay control is applied.
    feedback()->setChecked(true);
    // read holds the number the text stands for, or nothing if the text must be refused. That
    // splits the checks below into two branches.
    typedTexts::forEachTypedText([&](const QString &typed, std::optional<double> read) {
        threshold()->clear();
        QTest::keyClicks(threshold(), typed);
        QTest::keyClick(threshold(), Qt::Key_Tab);
        // Leaving the field must not reformat or cut the text, or the value applied would not be
        // that of the keys typed.
        EXPECT_EQ(threshold()->text(), typed);
        // An accepted text hides the dialog, so it is shown again before the next apply.
        box->show();
        QSignalSpy feedbackSpy(box.get(), &TriggerConfigBox::FeedbackControlTrigger);
        if (read) {
            DialogDriver noBox(3000);
            box->applyBtnClicked();
            EXPECT_TRUE(noBox.finished()) << noBox.report();
            ASSERT_EQ(feedbackSpy.size(), 1);
            // Compared exactly: the number must arrive without rounding.
            EXPECT_EQ(feedbackSpy.at(0).at(3).toDouble(), *read);
            EXPECT_TRUE(box->isHidden());
        } else {
            const QString shown = DialogDriver::messageOf([&] { box->applyBtnClicked(); },
                                                          QStringLiteral("typedNumberRefusal"));
            // The expected words come from the same function as in the program, so a change of
            // wording needs no change here.
            EXPECT_TRUE(shown.contains(typedNumberRefusal(typed))) << shown.toStdString();
            EXPECT_TRUE(feedbackSpy.isEmpty());
            // After a refusal the dialog stays open, so the text can be corrected.
            EXPECT_FALSE(box->isHidden());
        }
    });
}

// The threshold is read as the interface shows numbers: with a comma for
// the decimals the typed "-1,5e3" is -1500.
TEST(TriggerDialogLocale, ThresholdReadInTheLocaleOfTheEdit)
{
    KitEnvironment kit;
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // at the end.
    const QLocale before;
    // Set before the dialog is built, because widgets take up the default locale when they are
    // created.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    {
        // The inner block destroys the dialog before the former locale returns.
        TriggerConfigBox box;
        auto *feedback = box.findChildren<QGroupBox *>().at(1);
        auto *edit = feedback->findChild<QLineEdit *>();
        feedback->setChecked(true);
        QSignalSpy spy(&box, &TriggerConfigBox::FeedbackControlTrigger);
        struct Case {
            const char *typed;
            bool emitted;
            double value;
        } cases[] = {{"-1,5e3", true, -1500}, {"", false, 0}};
        // The second case shows that an empty text emits nothing; its value of 0 is not compared.
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            edit->clear();
            // The spy lives through both cases, so it is emptied to count each one by itself.
            spy.clear();
            // A sensor list needs the facade; the drop-down is filled by hand here.
            auto *variables = feedback->findChildren<QComboBox *>().at(0);
            variables->clear();
            // The item data "T1" plays the variable name; the text "x" is just a label.
            variables->addItem(QStringLiteral("x"), QStringLiteral("T1"));
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            box.applyBtnClicked();
            ASSERT_EQ(spy.size(), c.emitted ? 1 : 0);
            if (c.emitted) {
                EXPECT_EQ(spy.at(0).at(3).toDouble(), c.value);
            }
        }
    }
    // The default locale holds for the whole process, so later tests would otherwise read numbers
    // with a comma.
    QLocale::setDefault(before);
}

} // namespace
