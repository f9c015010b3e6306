// The side panel's tabs and the variable list.
#include "devices/bluetoothdevicelistview.h"
#include "devices/deviceinfolistview.h"
#include "devices/usbdevicelistview.h"
#include "devices/variablesnmeview/headerviewex.h"
#include "devices/variablesnmeview/variablesnmelistview.h"

#include "devices/testing/treefixture.h"

#include "shell/base/globalcontrol.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"
#include "testing/screenshotchecks.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// Switches the side panel between its Bluetooth tab (page 0) and its USB tab (page 1), and checks
// the connection type that this sets on the facade. A switch by the user goes through a message
// box, while setIsSwitchTip(false) lets the program switch without one. The tabs' style sheets are
// checked for contrast as well. The variable list is tested apart from the panel, through its item
// model, its tooltips and the signal of its spread button.
class SidePanel : public TreeFixture
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // The collecting flag belongs to a shared instance and outlives the panel, so it is
        // cleared before and after each test.
        globalControl::instance()->setCollecting(false);
        panel = std::make_unique<deviceInfoListView>();
        // Forgets what building the panel logged, so that a later check finds only what the test
        // caused.
        log.clear();
    }
    void TearDown() override
    {
        panel.reset();
        globalControl::instance()->setCollecting(false);
        TreeFixture::TearDown();
    }
    QString style(const char *button) { return panel->findChild<QPushButton *>(button)->styleSheet(); }

    std::unique_ptr<deviceInfoListView> panel;
};

} // namespace

// The two rows that do not switch come first and must leave page 0 and BLE in place, as the third
// row starts from there. While collecting, even 确定 switches nothing, since that box only informs.
TEST_F(SidePanel, TabsSwitchTheConnectionTypeAfterTheQuestion)
{
    struct Row {
        const char *name;
        bool collecting;
        const char *answer; // the box's button; "" for no box
        const char *box;
        bool switched;
    } rows[] = {
        {"declined", false, "取消", "switchQuestionBox", false},
        {"refused while collecting", true, "确定", "switchRefusedBox", false},
        {"accepted", false, "确定", "switchQuestionBox", true},
    };
    facade->setCommType(CONNECTTYPE_BLE);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        globalControl::instance()->setCollecting(row.collecting);
        const QString before = style("USBButton");
        DialogDriver driver;
        // Scripted before the click, because the box has to be answered while USBButtonClicked is
        // still running.
        driver.press(row.box, row.answer);
        panel->USBButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(panel->stack()->currentIndex(), row.switched ? 1 : 0);
        EXPECT_EQ(facade->getCommType(), row.switched ? CONNECTTYPE_USB : CONNECTTYPE_BLE);
        if (!row.switched) {
            EXPECT_EQ(style("USBButton"), before) << "no style change";
        }
    }
    globalControl::instance()->setCollecting(false);
    // The tab of the page shown does nothing, not even ask.
    takeRequests();
    // The USB page is already shown and no answer is scripted, so a box at this point would be
    // left unanswered.
    panel->USBButtonClicked();
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_FALSE(style("USBButton").isEmpty());
}

// One setIsSwitchTip(false) covers both clicks. Leaving for USB sends a stop request; coming back
// selects CONNECTTYPE_BLUETOOTH_SPP, not BLE, and starts a scan.
TEST_F(SidePanel, TheProgramsOwnSwitchAsksNothingAndBluetoothRescans)
{
    panel->setIsSwitchTip(false);
    panel->USBButtonClicked();
    EXPECT_EQ(facade->getCommType(), CONNECTTYPE_USB);
    EXPECT_EQ(takeRequests(), QStringList{"0 stop "});
    panel->bluetoothButtonClicked();
    EXPECT_EQ(facade->getCommType(), CONNECTTYPE_BLUETOOTH_SPP);
    EXPECT_EQ(panel->stack()->currentIndex(), 0);
    // Gives a scan that is started by a timer 10 ms of the manual clock to reach the transport's
    // log.
    advance(10);
    EXPECT_TRUE(log.lines().contains("bt.startScanDevice")) << log.lines().join(", ").toStdString();
}

// The version has to be compared as a number: as text, "windows10" would sort before "windows7"
// and be refused. A system that is not Windows is let through.
TEST_F(SidePanel, BluetoothIsRefusedBeforeWindows10)
{
    panel->setIsSwitchTip(false);
    panel->USBButtonClicked();
    for (const auto &[product, refused] : {std::pair{"windows7", true}, std::pair{"windows9", true},
                                           std::pair{"windows10", false}, std::pair{"debian12", false}}) {
        SCOPED_TRACE(product);
        panel->setIsSwitchTip(false);
        // Each round starts from the USB page, since an accepted round ends on page 0 and a click
        // on the tab already shown does nothing.
        panel->USBButtonClicked();
        panel->setOsProductText(product);
        // In an accepted round nothing is scripted and finished() holds from the start; the page
        // index then shows that the switch took place.
        DialogDriver driver;
        if (refused)
            driver.press("bluetoothRefusedBox", "确定");
        panel->bluetoothButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(panel->stack()->currentIndex(), refused ? 1 : 0);
    }
}

// One tab is chosen and the other is not, so checking both buttons covers both looks.
TEST_F(SidePanel, BothTabsAreReadableChosenOrNot)
{
    panel->resize(250, 700);
    panel->show();
    panel->loadText(); // as the main window does
    panel->loadSkin();
    DialogDriver::deliverPosted();
    // The colours the tab's style sheet gives its background and its text.
    const auto colour = [](const QString &sheet, const char *property) {
        // The look-behind keeps "color" from matching inside "background-color", which would
        // compare the background with itself. The fourth number, the alpha, must be there but is
        // not used.
        const QRegularExpression rgba(QStringLiteral(R"((?<![-\w])%1:rgba\((\d+),(\d+),(\d+),(\d+)\))").arg(property));
        const QRegularExpressionMatch m = rgba.match(sheet);
        return m.hasMatch() ? QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QColor();
    };
    for (const char *name : {"bluetoothButton", "USBButton"}) {
        SCOPED_TRACE(name);
        const QString sheet = panel->findChild<QPushButton *>(name)->styleSheet();
        const QColor background = colour(sheet, "background-color");
        const QColor text = colour(sheet, "color");
        // A sheet without the property gives an invalid colour, and a contrast worked out from
        // that would mean nothing, so the test stops here.
        ASSERT_TRUE(background.isValid() && text.isValid()) << sheet.toStdString();
        EXPECT_GE(contrastRatio(text, background), 4.5) << sheet.toStdString();
    }
}

TEST(VariableList, SpreadFlagRowsValuesAndTooltips)
{
    KitEnvironment kit;
    variablesNmeView::variablesNmeListView list;
    QSignalSpy spread(&list, &variablesNmeView::variablesNmeListView::spreadButtonSignal);
    // The spread button says what a click does, as its icon shows (updated
    // once the list has moved).
    const auto said = [&list] { return list.header()->spreadButton()->accessibleName(); };
    EXPECT_EQ(said(), QStringLiteral("展开变量列表"));
    // The click changes the state and emits the signal; the button's accessible name follows only
    // with updateSpreadIcon.
    list.spreadButtonClicked();
    list.updateSpreadIcon();
    EXPECT_EQ(said(), QStringLiteral("收起变量列表"));
    list.spreadButtonClicked();
    list.updateSpreadIcon();
    EXPECT_EQ(said(), QStringLiteral("展开变量列表"));
    // Has to hold before the two emissions are read by index.
    ASSERT_EQ(spread.count(), 2);
    EXPECT_FALSE(spread.at(0).at(0).toBool()) << "the first click emits false";
    EXPECT_TRUE(spread.at(1).at(0).toBool());

    varNameInfo k;
    k.varName = "k";
    k.name = "弹性系数";
    k.decimalNum = 0;
    k.unit = "N/m";
    k.type = 3;
    k.formula = "F1/x";
    k.initValue = 0.5;
    k.increment = 0.1;
    list.addVariable(k);
    // A row added before setRowHeight has height 0 and gets its height when the call comes, so the
    // two may be made in either order.
    EXPECT_EQ(list.itemModel()->item(0)->sizeHint().height(), 0) << "before the first row height";
    list.setRowHeight(40);
    EXPECT_EQ(list.itemModel()->item(0)->sizeHint().height(), 40);
    list.setVariableValue("k", 12.75);
    // A value for a name not in the list is ignored.
    list.setVariableValue("nobody", 1);
    // decimalNum is 0, yet the model keeps the full 12.75 and not 13.
    EXPECT_DOUBLE_EQ(list.itemModel()->item(0)->data(Qt::UserRole + 2).toDouble(), 12.75);
    // Each tooltip line ends in four spaces and a carriage return with line feed, the last one
    // too.
    EXPECT_EQ(list.tooltipText("k"), "变量名:k    \r\n名称:弹性系数    \r\n小数位数:0    \r\n类型:公式    \r\n公式:F1/x    \r\n"
                                     "起始值:0.5    \r\n增量:0.1    \r\n");
    EXPECT_TRUE(list.tooltipText("nobody").isEmpty());
    const std::pair<int, const char *> types[] = {{1, "系统变量"}, {2, "光电门变量"}, {4, "变量"}, {5, "增量"},
                                                  {6, "常量"},     {-1, "未知类型"},   {7, ""},     {8, ""}};
    // The same name is added again with another type, and the tooltip must follow the latest one.
    // Type 3, 公式, is checked above; -1 has a text of its own, while 7 and 8 leave it empty.
    for (const auto &[type, text] : types) {
        k.type = type;
        list.addVariable(k);
        EXPECT_TRUE(list.tooltipText("k").contains(QStringLiteral("类型:%1    \r\n").arg(text))) << type;
    }
    list.clearVariables();
    EXPECT_EQ(list.itemModel()->rowCount(), 0);
}
