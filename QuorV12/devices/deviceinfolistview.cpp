/*
 * Puts two tab buttons over a stack of two device trees and switches the shared logger link along
 * with the visible tree. A click first passes the checks that can refuse it, then stops
 * collecting, sets the connection type and changes the page. Colours are kept on the widgets as
 * dynamic properties holding theme numbers, which the style helpers turn into style sheets and
 * palettes. The constructor applies neither these colours nor the tab texts: loadSkin() and
 * loadText() do, and a switch recolours the tabs.
 */
#include "deviceinfolistview.h"

#include "bluetoothdevicelistview.h"
#include "usbdevicelistview.h"

#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These follow the order in which the constructor adds the trees to the stack.
constexpr int bluetoothPage = 0;
constexpr int usbPage = 1;

bool hasProperty(const QObject *object, const char *name)
{
    // An unset property reads as an invalid QVariant, which tells it apart from a property set to
    // 0.
    return object->property(name).isValid();
}

QColor themeOf(const QObject *object, const char *property)
{
    // A missing property would quietly read as theme number 0, so callers test hasProperty()
    // first.
    return themeColor(object->property(property).toInt());
}

// Stores on the button what styleButton() and loadText() need later. The format takes the
// background as %1 and the text colour as %2. The button itself starts without text.
QPushButton *makeTab(const char *objectName, const QString &format, const QString &textKey, const QFont &font)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("BackGroundColor", 6);
    button->setProperty("Foreground", 11);
    button->setProperty("SelectionBackGroundColor", 4);
    button->setProperty("styleSheetFormat", format);
    button->setProperty("textKey", textKey);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFont(font);
    return button;
}

// Makes the strip above a tab; its two colour numbers let styleLine() show whether the tab is
// selected.
QFrame *makeLine(const char *objectName)
{
    auto *line = new QFrame;
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumHeight(10);
    line->setProperty("BackGroundColor", 6);
    line->setProperty("Foreground", 6);
    line->setProperty("SelectionBackGroundColor", 3);
    line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return line;
}

QVBoxLayout *column(QFrame *line, QPushButton *button)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line, 1);
    layout->addWidget(button, 10);
    return layout;
}

void styleButton(QPushButton *button, const char *backgroundProperty)
{
    // Also guards against a null button from a failed lookup. Buttons without these properties
    // keep their style, so loadSkin() can pass in all the push buttons it finds, including those
    // inside the trees.
    if (!button || !hasProperty(button, backgroundProperty) || !hasProperty(button, "Foreground")
        || !hasProperty(button, "styleSheetFormat"))
        return;
    const QString format = button->property("styleSheetFormat").toString();
    // The colour is written as a style sheet term: red 32, green 38, blue 74 and full alpha become
    // rgba(32,38,74,255).
    const QString rgba = QStringLiteral("rgba(%1,%2,%3,%4)");
    button->setStyleSheet(format.arg(deviceInfoListView::rgbaString(themeOf(button, backgroundProperty), rgba),
                                     deviceInfoListView::rgbaString(themeOf(button, "Foreground"), rgba)));
}

void styleLine(QFrame *line, const char *colourProperty)
{
    if (!line || !hasProperty(line, colourProperty))
        return;
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, themeOf(line, colourProperty));
    palette.setColor(QPalette::WindowText, themeOf(line, colourProperty));
    // The Window colour fills the frame only with this switched on; with the same colour for the
    // drawn line the strip looks solid.
    line->setAutoFillBackground(true);
    line->setPalette(palette);
}

} // namespace

deviceInfoListView::deviceInfoListView(QWidget *parent)
    : QWidget(parent),
      m_stack(new QStackedWidget(this)),
      m_bluetoothList(new bluetoothDeviceListView),
      m_usbList(new usbDeviceListView),
      m_osProductText(osProductName())
{
    setProperty("BackGroundColor", 4);
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(18)));

    // The object names of the buttons and lines are lookup keys: the click slots hand the same
    // strings to styleTabs(), so both places must change together.
    QPushButton *bluetooth = makeTab("bluetoothButton",
                                     QStringLiteral("border:none;text-align:center;background-color:%1;color:%2;"),
                                     tr("蓝牙"), font);
    bluetooth->setIcon(QIcon(QStringLiteral(":/new/prefix1/bluetooth")));
    bluetooth->setIconSize(QSize(24, 24));
    QPushButton *usb = makeTab("USBButton", QStringLiteral("border:none;background-color:%1;color:%2;"), tr("USB"), font);

    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addLayout(column(makeLine("bluetoothLine"), bluetooth), 1);
    tabs->addLayout(column(makeLine("USBLine"), usb), 1);

    m_stack->setStyleSheet(QStringLiteral("border:none;"));
    m_stack->addWidget(m_bluetoothList);
    m_stack->addWidget(m_usbList);
    m_stack->setCurrentIndex(bluetoothPage);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tabs, 1);
    layout->addWidget(m_stack, 21);

    connect(bluetooth, &QPushButton::clicked, this, &deviceInfoListView::bluetoothButtonClicked);
    connect(usb, &QPushButton::clicked, this, &deviceInfoListView::USBButtonClicked);
    m_bluetoothList->setListFont(font);
    m_usbList->setListFont(font);
}

QString deviceInfoListView::rgbaString(const QColor &color, const QString &format)
{
    return format.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

void deviceInfoListView::setIsSwitchTip(bool on)
{
    // An unchanged value emits nothing, which also ends a loop between two objects that set each
    // other.
    if (m_isSwitchTip == on)
        return;
    m_isSwitchTip = on;
    emit isSwitchTipChanged(on);
}

bool deviceInfoListView::switchAllowed()
{
    // With the tip off, both the recording check and the question are skipped and the switch goes
    // ahead without a box.
    if (!m_isSwitchTip)
        return true;
    // Switching closes every connection: not while a recording runs.
    if (globalControl::instance()->isCollecting()) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("数据采集中，请停止采集！"), QMessageBox::NoButton);
        box.setObjectName(QStringLiteral("switchRefusedBox"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return false;
    }
    QMessageBox box(QMessageBox::Question, tr("是否切换连接方式"), tr("切换连接方式将断开当前所有连接设备") + QLatin1Char('!'),
                    QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("switchQuestionBox"));
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    // Closing the box or pressing Escape counts as declining, since the clicked button is then not
    // ok.
    return box.clickedButton() == ok;
}

void deviceInfoListView::styleTabs(const char *selectedButton, const char *selectedLine, const char *otherButton,
                                   const char *otherLine)
{
    // The widgets are found by object name; for an unknown name the helpers get null and do
    // nothing.
    styleButton(findChild<QPushButton *>(QLatin1String(selectedButton)), "SelectionBackGroundColor");
    styleButton(findChild<QPushButton *>(QLatin1String(otherButton)), "BackGroundColor");
    styleLine(findChild<QFrame *>(QLatin1String(selectedLine)), "SelectionBackGroundColor");
    styleLine(findChild<QFrame *>(QLatin1String(otherLine)), "BackGroundColor");
}

// The wired tab serves USB and the serial link; QUORV12_SIMULATED_LOGGER (set
// by run.sh when it starts the simulated logger on a pseudo-terminal) makes
// it choose the serial link, so the simulated logger is opened.
void deviceInfoListView::USBButtonClicked()
{
    // A click on the tab already shown must not ask, stop collecting or set the type again.
    if (m_stack->currentIndex() == usbPage)
        return;
    if (!switchAllowed())
        return;
    // Ends the Bluetooth scan and the tree's refreshing state while the link still has its old
    // connection type.
    m_bluetoothList->stopRefurbish();
    styleTabs("USBButton", "USBLine", "bluetoothButton", "bluetoothLine");
    Telvane *facade = Telvane::getDataLoggerCommunication();
    facade->stopScanDevice();
    facade->stopCollect(std::string());
    // An unset variable and one set to nothing both choose USB; any other value chooses the serial
    // link.
    facade->setCommType(qEnvironmentVariableIsEmpty("QUORV12_SIMULATED_LOGGER") ? CONNECTTYPE_USB : CONNECTTYPE_SERIAL);
    m_stack->setCurrentIndex(usbPage);
}

void deviceInfoListView::bluetoothButtonClicked()
{
    if (m_stack->currentIndex() == bluetoothPage)
        return;
    // Tested before switchAllowed(), so a user whose system is refused is not first asked to give
    // up the connections.
    if (!isWindows10OrLater(m_osProductText)) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("当前系统不支持蓝牙通讯"), QMessageBox::NoButton);
        box.setObjectName(QStringLiteral("bluetoothRefusedBox"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    if (!switchAllowed())
        return;
    styleTabs("bluetoothButton", "bluetoothLine", "USBButton", "USBLine");
    Telvane *facade = Telvane::getDataLoggerCommunication();
    facade->stopCollect(std::string());
    // The type is set before refurbish() below, so the scan it starts runs on the new link.
    facade->setCommType(CONNECTTYPE_BLUETOOTH_SPP);
    m_stack->setCurrentIndex(bluetoothPage);
    // Leaving this tab stopped the scan, so coming back starts a new one and drops the
    // disconnected rows.
    m_bluetoothList->refurbish();
}

void deviceInfoListView::loadSkin()
{
    // The search goes through all levels, so it also meets frames inside the two trees. Those
    // without the properties keep their palette colours but are filled from now on.
    for (QFrame *frame : findChildren<QFrame *>()) {
        QPalette palette = frame->palette();
        if (hasProperty(frame, "BackGroundColor"))
            palette.setColor(QPalette::Window, themeOf(frame, "BackGroundColor"));
        if (hasProperty(frame, "Foreground"))
            palette.setColor(QPalette::WindowText, themeOf(frame, "Foreground"));
        frame->setPalette(palette);
        frame->setAutoFillBackground(true);
    }
    for (QPushButton *button : findChildren<QPushButton *>())
        styleButton(button, "BackGroundColor");
    // The trees load their skin by slot name about 1 ms later, once this method has returned.
    for (deviceListView *tree : {static_cast<deviceListView *>(m_bluetoothList), static_cast<deviceListView *>(m_usbList)})
        delayCall(tree, 1, [tree] { QMetaObject::invokeMethod(tree, "loadSkin"); });
}

void deviceInfoListView::loadText()
{
    // Searching for the base class reaches other kinds of buttons too; those without textKey keep
    // their text.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (hasProperty(button, "textKey"))
            button->setText(button->property("textKey").toString());
    }
}

void deviceInfoListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShow)
        return;
    // Cleared before the wait, so hiding and showing the panel again within it schedules no second
    // run.
    m_firstShow = false;
    delayCall(this, 300, [this] {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (!button->icon().isNull()) {
                // The icon's side is a tenth of the button's width, cut to whole pixels: 255 gives
                // 25. The width is read after the delay because before the first layout it is not
                // the final one.
                const int side = int(button->width() / 20.0 * 2);
                button->setIconSize(QSize(side, side));
            }
        }
    });
}
