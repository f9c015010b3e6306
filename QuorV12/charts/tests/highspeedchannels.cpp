// The high-speed channel choice, answered through its static run.
#include "charts/highspeedcollectionchannelselect.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The two numbers serve different ends: `channel` is the one in the row's text, `virtualChannel`
// the one the dialog hands back. So sensor(1, 3, "电流") is listed as 通道1:电流 and comes back as 3.
RealSensorInfo sensor(int channel, int virtualChannel, const char *name)
{
    // Only the fields these tests look at are set; the others keep what the type's own
    // initialization gives them.
    RealSensorInfo info;
    info.channel = channel;
    info.virtualChannel = static_cast<uint32_t>(virtualChannel);
    info.name = name;
    return info;
}

loggerChannels logger(const char *id, const char *name, QList<RealSensorInfo> sensors)
{
    loggerChannels entry;
    entry.logger.deviceMac = id;
    entry.logger.deviceName = name;
    entry.sensors = std::move(sensors);
    return entry;
}

// Every step below is registered under this name, so each expects this dialog and no other.
const QString kDialog = QStringLiteral("highSpeedCollectionChannelSelect");

// Acts on the row `row` of the channel list, or reads the dialog.
QCheckBox *channelBox(QWidget *dialog, int row)
{
    // Each row's check box is the widget set on the item, not the item's own check state, hence
    // itemWidget. `row` must lie within the list, as the cast result is used without a null check.
    auto *list = dialog->findChild<QListWidget *>();
    return qobject_cast<QCheckBox *>(list->itemWidget(list->item(row)));
}

QStringList rows(QWidget *dialog)
{
    QStringList texts;
    auto *list = dialog->findChild<QListWidget *>();
    for (int row = 0; row < list->count(); ++row) {
        const QCheckBox *box = channelBox(dialog, row);
        // The mark and the label go into one string, so a single comparison covers both the
        // checking and the text, as in "[x] 通道2:压强".
        texts << (box->isChecked() ? "[x] " : "[ ] ") + box->text();
    }
    return texts;
}

QString summary(QWidget *dialog)
{
    // The search is by type alone and takes the first match, so it relies on the summary being the
    // first line edit found in the dialog.
    return dialog->findChild<QLineEdit *>()->text();
}

void clickChannel(QWidget *dialog, int row)
{
    // click() toggles the box and emits the signals of a user's click, so the dialog's own
    // handling runs and may refuse the change; setChecked() would emit no clicked().
    channelBox(dialog, row)->click();
}

void chooseDevice(QWidget *dialog, int index)
{
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        // Only the drop-down that shows the summary has a line edit. Skipping it leaves the device
        // choice.
        if (!combo->lineEdit())
            combo->setCurrentIndex(index);
    }
}

// Channel and virtual channel are equal here, so these lists cannot show which of the two comes
// back; the test that switches devices does that.
const QList<loggerChannels> kOneLogger = {
    logger("AA:01", "Logger", {sensor(1, 1, "温度"), sensor(2, 2, "压强"), sensor(3, 3, "电压")})};

} // namespace

TEST(HighSpeedChannelSelect, TheChoiceKeepsTheCheckingOrderAndTheSummaryTheRowOrder)
{
    KitEnvironment environment;
    // The steps write to these locals by reference while exec runs, so the locals must stay
    // declared outside the steps and are compared only after exec returns.
    QStringList seen;
    QPointer<QWidget> shown;
    DialogDriver driver;
    driver.then(kDialog, [&](QWidget *dialog) {
        shown = dialog;
        seen << rows(dialog).join(',');
        // Rows 2, 0, 1 make the checking order 3, 1, 2, while the summary read in the next step is
        // expected in row order, 1, 2, 3.
        clickChannel(dialog, 2);
        clickChannel(dialog, 0);
        clickChannel(dialog, 1);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << summary(dialog);
        // Unchecking the first row takes 1 out of 3, 1, 2 and leaves 3, 2, the order expected
        // back.
        clickChannel(dialog, 0);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << rows(dialog).join(',') << summary(dialog);
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    // The 99 is there to be replaced: a dialog that appended to the list would give 99, 3, 2.
    std::vector<int> channels{99};
    EXPECT_TRUE(highSpeedCollectionChannelSelect::exec(nullptr, kOneLogger, 3, channels));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(seen, QStringList({"[ ] 通道1:温度,[ ] 通道2:压强,[ ] 通道3:电压", "通道1:温度;通道2:压强;通道3:电压",
                                 "[ ] 通道1:温度,[x] 通道2:压强,[x] 通道3:电压", "通道2:压强;通道3:电压"}));
    EXPECT_EQ(channels, (std::vector<int>{3, 2}));
    EXPECT_TRUE(shown.isNull());
}

TEST(HighSpeedChannelSelect, WithOneChannelASecondIsRefusedAndCancelStillHandsBackTheChoice)
{
    KitEnvironment environment;
    QStringList seen;
    DialogDriver driver;
    driver.then(kDialog, [&](QWidget *dialog) {
        clickChannel(dialog, 1);
        // The limit passed below is 1 and row 1 already uses it, so this click must leave row 0
        // unchecked rather than move the choice to it.
        clickChannel(dialog, 0);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        // Picking a row in the drop-down does not replace the summary.
        for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
            // An editable combo box normally copies the picked item's text into its line edit,
            // which would overwrite the summary here.
            if (combo->lineEdit())
                combo->setCurrentIndex(2);
        }
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << rows(dialog).join(',') << summary(dialog);
        DialogDriver::pressButton(dialog, QStringLiteral("取消"));
    });
    std::vector<int> channels;
    EXPECT_FALSE(highSpeedCollectionChannelSelect::exec(nullptr, kOneLogger, 1, channels));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(seen, QStringList({"[ ] 通道1:温度,[x] 通道2:压强,[ ] 通道3:电压", "通道2:压强"}));
    // False tells the caller of the cancel, but the list is filled all the same, so a caller that
    // wants the old choice after a cancel has to keep it itself.
    EXPECT_EQ(channels, (std::vector<int>{2}));
}

TEST(HighSpeedChannelSelect, UncheckingTheLastChannelClearsTheSummary)
{
    KitEnvironment environment;
    QStringList seen;
    DialogDriver driver;
    driver.then(kDialog, [&](QWidget *dialog) { clickChannel(dialog, 0); });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << summary(dialog);
        // The second click on the same row undoes the first, so the choice goes from one channel
        // to none.
        clickChannel(dialog, 0);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << summary(dialog);
        DialogDriver::pressButton(dialog, QStringLiteral("closeButton"));
    });
    std::vector<int> channels;
    EXPECT_FALSE(highSpeedCollectionChannelSelect::exec(nullptr, kOneLogger, 3, channels));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(seen, QStringList({"通道1:温度", ""}));
    EXPECT_TRUE(channels.empty());
}

TEST(HighSpeedChannelSelect, SwitchingTheDeviceKeepsTheChosenChannels)
{
    KitEnvironment environment;
    // Two loggers of the same name: the device is found by its place in the list.
    const QList<loggerChannels> loggers = {
        logger("AA:01", "Logger", {sensor(1, 1, "温度"), sensor(2, 2, "压强")}),
        logger("AA:02", "Logger", {sensor(1, 3, "电流")}),
    };
    QStringList seen;
    DialogDriver driver;
    driver.then(kDialog, [&](QWidget *dialog) {
        clickChannel(dialog, 1);
        // Virtual channel 2 of the first logger is chosen at this point, and the list is about to
        // show the second logger's only sensor.
        chooseDevice(dialog, 1);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << rows(dialog).join(',') << summary(dialog);
        clickChannel(dialog, 0);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        seen << summary(dialog);
        chooseDevice(dialog, 0);
    });
    driver.then(kDialog, [&](QWidget *dialog) {
        // Back on the first logger, row 0 must be unchecked although 通道1:电流 is chosen: both are
        // channel 1, but their virtual channels are 1 and 3. Row 1 must be checked again.
        seen << rows(dialog).join(',');
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    std::vector<int> channels;
    EXPECT_TRUE(highSpeedCollectionChannelSelect::exec(nullptr, loggers, 2, channels));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(seen, QStringList({"[ ] 通道1:电流", "通道2:压强", "通道2:压强;通道1:电流",
                                 "[ ] 通道1:温度,[x] 通道2:压强"}));
    // The limit of 2 covers both devices together: one channel from each fills it, in the order
    // they were checked.
    EXPECT_EQ(channels, (std::vector<int>{2, 3}));
}

TEST(HighSpeedChannelSelect, WithoutLoggersOkGivesAnEmptyList)
{
    KitEnvironment environment;
    DialogDriver driver;
    driver.press(kDialog, QStringLiteral("确定"));
    // The 5 must be gone afterwards, which shows that OK with nothing to choose still clears the
    // caller's list.
    std::vector<int> channels{5};
    EXPECT_TRUE(highSpeedCollectionChannelSelect::exec(nullptr, {}, 1, channels));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(channels.empty());
}
