/*
 * Builds the main window, a navigation bar, a device panel and a stack of five pages side by side,
 * and switches between the pages. The constructor configures the logger link, builds the widgets
 * and then colours and labels them from dynamic properties left on them. A page button's click
 * recolours the buttons, shows or hides the panel and sets the stack's index; pages are wired up
 * in pageBuilt, once the stack has made them. At start-up selectStartPage comes before
 * enterMainWindows. Closing can be refused twice, for a running collection and for an unsaved run.
 */
#include "mainwindow.h"

#include "aiassistantbutton.h"
#include "loggerlink.h"
#include "shell/base/frequencytable.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/update/softwareupdate.h"
#include "shell/update/specialexpupdate.h"
#include "webgraphics.h"
#include "web/launcher/specialusewidget.h"
#include "web/qloginwebengineview.h"

#include "browse/playback/playbackwidget.h"
#include "collection/widgets/drawstruct.h"
#include "devices/bluetoothdevicelistview.h"
#include "devices/deviceinfolistview.h"
#include "devices/usbdevicelistview.h"
#include "dialogs/deferredstack.h"
#include "dialogs/maskwidget.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/focusring.h"
#include "dialogs/tablekeys.h"
#include "dialogs/screenfit.h"
#include "shell/base/sensorview.h"

#include "browse/databrowsewidget.h"
#include "collection/currencywidget.h"
#include "dialogs/unsavedrun.h"
#include "settings/setwidget.h"

#include "ProgramRunner.h"

#include "DataRecordTypes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEasingCurve>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Set in the last line of the constructor and cleared by the destructor, so mainWindowInstance
// gives null while the window is still being built.
MainWindow *g_mainWindow = nullptr;

constexpr char kCameraProgram[] = "QuorV12CameraApp";

// The values are positions in the page stack and in the list of page buttons, so they must follow
// the order of the addDeferredPage calls in initUi and of kPageButtonSpecs.
enum Page { CollectionPage = 0, ProprietaryPage = 1, DataPage = 2, LoginPage = 3, SettingsPage = 4 };

// Object names that paintPageButtons looks up; each must match a name in kPageButtonSpecs, or that
// button is never recoloured.
const QStringList kPageButtons = {QStringLiteral("currencyButton"), QStringLiteral("customizedButton"),
                                  QStringLiteral("dataButton"), QStringLiteral("loginButton"),
                                  QStringLiteral("setButton")};

const QList<QString> kBluetoothNamePrefixes = {
    QStringLiteral("QG"), QStringLiteral("VP"), QStringLiteral("QC"), QStringLiteral("QD"), QStringLiteral("QB"),
    QStringLiteral("QF"), QStringLiteral("QH"), QStringLiteral("QJ"), QStringLiteral("Z3"), QStringLiteral("Z4"),
    QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("N3"), QStringLiteral("R3"), QStringLiteral("P3")};

constexpr qint64 kDisabledModelId = 59;

// USB vendor id -> accepted product ids.
const QMap<ushort, QList<ushort>> kUsbFilter = {
    {0x4348, {0x5537}},
    {0x16C1, {0xC002, 0xC003}},
    {0x811E, {0x8846}},
    {0x1915, {0x520F}},
    {0x0483, {0x5740, 0x3801, 0x2006, 0x4001}},
    {0x1A86, {0x5537, 0x55D3}},
    {0x314B, {0x4000, 0x4001}},
    {0x28E9, {0x018A}},
};

// The tables of these are filled before main runs, when no translator is installed. So textKey
// keeps the source text, only marked for translation, and makeToolButton translates it when the
// button is made.
struct ToolButtonSpec {
    const char *objectName;
    const char *icon;
    bool textUnderIcon;
    const char *textKey; // the caption under the icon, or the accessible name of an icon-only button
};

const ToolButtonSpec kLinkButton{"linkButton", ":/new/prefix1/link", false,
                                 QT_TRANSLATE_NOOP("MainWindow", "显示或隐藏设备列表")};
const ToolButtonSpec kPageButtonSpecs[] = {
    {"currencyButton", ":/new/prefix1/currency", true, QT_TRANSLATE_NOOP("MainWindow", "通用")},
    {"customizedButton", ":/new/prefix1/customized", true, QT_TRANSLATE_NOOP("MainWindow", "专用")},
    {"dataButton", ":/new/prefix1/data", true, QT_TRANSLATE_NOOP("MainWindow", "数据")},
    {"loginButton", ":/new/prefix1/Login", false, QT_TRANSLATE_NOOP("MainWindow", "登录")},
    {"setButton", ":/new/prefix1/set2", false, QT_TRANSLATE_NOOP("MainWindow", "设置")},
};

// styleButton puts the background in %1 and the text colour in %2. The percent sign of "10%" has
// no digit after it, so arg does not take it for a place marker.
const QString kToolButtonStyle = QStringLiteral(
    "QToolButton{border:none;padding-top:10%;background-color:%1;color:%2;}"
    "QToolTip{background:rgb(255,255,255);}");

// An unset property gives an invalid QVariant, while a stored 0 is valid; colour code 0 therefore
// counts as set.
bool hasProperty(const QObject *object, const char *name)
{
    return object->property(name).isValid();
}

QColor themeColorOf(const QObject *object, const char *name)
{
    // The property holds a code, not a colour, so after a change of theme the widgets only need to
    // be styled again.
    return themeColor(object->property(name).toInt());
}

QString rgbaText(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// The button's style template with the background of the given property.
void styleButton(QToolButton *button, const char *backgroundProperty)
{
    // Both colours are required, since a template with an unfilled marker would not be a valid
    // style sheet.
    if (!hasProperty(button, "Foreground") || !hasProperty(button, backgroundProperty))
        return;
    button->setStyleSheet(button->property("styleSheetFormat")
                              .toString()
                              .arg(rgbaText(themeColorOf(button, backgroundProperty)),
                                   rgbaText(themeColorOf(button, "Foreground"))));
}

// A role without its property keeps the colour it had. Filling the background has to be switched
// on, because a child widget does not paint its Window colour by itself.
void applyPaletteProperties(QWidget *widget)
{
    QPalette palette = widget->palette();
    if (hasProperty(widget, "BackGroundColor"))
        palette.setColor(QPalette::Window, themeColorOf(widget, "BackGroundColor"));
    if (hasProperty(widget, "Foreground"))
        palette.setColor(QPalette::WindowText, themeColorOf(widget, "Foreground"));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QToolButton *makeToolButton(const ToolButtonSpec &spec, const QFont &barFont)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(spec.objectName));
    button->setProperty("BackGroundColor", 0);
    button->setProperty("Foreground", 11);
    button->setProperty("styleSheetFormat", kToolButtonStyle);
    button->setIcon(QIcon(QLatin1String(spec.icon)));
    if (spec.textUnderIcon) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(barFont);
        // The property holds the translated caption, which loadText copies to the button's text
        // and tooltip. Icon-only buttons do not get the property, so loadText passes them over and
        // the accessible name carries their caption instead.
        button->setProperty("textKey", QCoreApplication::translate("MainWindow", spec.textKey));
    } else {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAccessibleName(QCoreApplication::translate("MainWindow", spec.textKey));
    }
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return button;
}

} // namespace

MainWindow *mainWindowInstance()
{
    return g_mainWindow;
}

QString loginPageAddress()
{
    return QStringLiteral("https://%1/#/login").arg(QStringLiteral(QUORV12_EXPERIMENT_LIBRARY_HOST));
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    // Registered under these names so that values of the types can be carried by queued
    // connections, which have to copy their arguments.
    qRegisterMetaType<drawStruct>("drawStruct");
    qRegisterMetaType<QVector<dataLoggerDataInfo>>("QVector<dataLoggerDataInfo>");
    qRegisterMetaType<QMap<int, QMap<int, sensorView>>>("QMap<int,QMap<int,sensorView>>");
    // Before the device trees build their custom variables dialogs.
    buildCustomUnitList();
    // The line-chart views open the data browser's play-back page.
    PlaybackPageBase::setFactory([] { return new playbackWidget(); });
    // The keyboard's focus shows on every control of the program's windows,
    // and Tab goes on from every table; Qt's dialogs open over their window.
    installFocusRing(qApp);
    letTabLeaveTables(qApp);
    placeParentlessDialogs(qApp);

    // Needs setLoggerLink to have been called before the window is constructed, as loggerLink()
    // ends the program otherwise.
    configureLoggerLink();
    // The order matters: initUi lays its widgets out in the central widget made here, and loadSkin
    // and loadText use the navigation bar made by initUi without a null test.
    setupUi();
    setMinimumSize(1000, 700);
    m_softwareUpdate = new softwareUpdate(this);
    initUi();
    (new AIAssistantButton(this))->hide();
    loadSkin();
    loadText();
    QToolTip::setFont(QFont(uiFontFamily, 24));
    m_specialExpUpdate = new specialExpUpdate(this);
    MaskWidget::instance()->setMainWidget(this);
    g_mainWindow = this;
}

MainWindow::~MainWindow()
{
    // If another window has been constructed since, the pointer is that window's and stays.
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    // The link is called once more here, so it has to outlive the window; main declares it before
    // the window for that order of destruction.
    loggerLink().stopCollect(std::string());
}

void MainWindow::configureLoggerLink()
{
    // The data files are looked for in the process's working directory, so the program has to be
    // started from the folder that holds them.
    const QString folder = QDir::currentPath();
    LoggerLink &link = loggerLink();
    const QString sensorTable = folder + QStringLiteral("/sensors.db");
    // Without the table no logger shows a sensor: the user is told once the
    // window is up (the box then comes above it), without holding up the start.
    if (!link.loadSensorDataBase(sensorTable))
        QTimer::singleShot(0, this, [this, sensorTable] {
            MyMessageBox::exec(this, tr("提示"),
                               tr("无法读取传感器数据库 %1（文件缺失、为空或已损坏），连接的设备将不显示传感器。请重新安装本软件。")
                                   .arg(QDir::toNativeSeparators(sensorTable)),
                               0, 0, QSize(600, 300), false);
        });
    link.loadDeviceNameInfo(folder + QStringLiteral("/usbNameInfo.dat"), folder + QStringLiteral("/expNameInfo.dat"),
                            folder + QStringLiteral("/bleNameInfo.dat"));
    link.setSystemLanguage(currentLanguage());
    link.setSensorDefaultDataSmooth(true);
    link.setBroadcastBluetoothNameFilterRule({});
    link.setBluetoothNameFilterRule(kBluetoothNamePrefixes);
    link.setDisableDeviceType({kDisabledModelId});
    link.setVIDPIDFilter(kUsbFilter);
}

void MainWindow::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    // The constructor's minimum of 1000 x 700 enlarges this size straight afterwards.
    resize(787, 557);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setWindowTitle(QString());
    QMetaObject::connectSlotsByName(this);
}

void MainWindow::initUi()
{
    loadBluetoothNameTable();
    timeFrequencyTable();
    pointFrequencyTable();

    QWidget *navigation = buildNavigationBar();

    auto *panel = new deviceInfoListView;
    // naviWidget, sidePanel and pageStack find their widgets by object name, so a name changed in
    // one place only makes the accessor return null.
    panel->setObjectName(QStringLiteral("devInfoListView"));
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // Each page is built when it is first shown: the window starts with the
    // collection page only, and with no web view. The settings page is built
    // before the loggers are first looked for (selectStartPage), so its
    // connected devices keep what they report from the start.
    auto *stack = new DeferredStack(this);
    stack->setObjectName(QStringLiteral("mainStackWidget"));
    stack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Connected before any page is added: m_collection is set in pageBuilt and is the receiver of
    // the sensor connections below, so the collection page's signal must arrive while initUi is
    // still running.
    connect(stack, &DeferredStack::pageBuilt, this, &MainWindow::pageBuilt);
    // A page that holds web views is built once how they draw is settled
    // (that is so already, but for a click in the first moments of the start).
    const auto withWebViews = [](DeferredStack::Factory build) -> DeferredStack::Factory {
        return [build] {
            makeWebGraphicsContext();
            return build();
        };
    };
    // The order of these calls gives each page its index and must be that of Page.
    stack->addDeferredPage([] { return new currencyWidget; });
    stack->addDeferredPage(withWebViews([] { return new SpecialUseWidget; }));
    stack->addDeferredPage([] { return new dataBrowseWidget; });
    stack->addDeferredPage(withWebViews([] { return new QLoginWebEngineView(loginPageAddress()); }));
    stack->addDeferredPage([] { return new setWidget; });

    auto *layout = new QHBoxLayout(centralWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The widths are shared 1 : 4 : 15 as far as minimum sizes allow. A window 1000 pixels wide
    // gives 50, 200 and 750; a hidden panel leaves its share to the other two.
    layout->addWidget(navigation, 1);
    layout->addWidget(panel, 4);
    layout->addWidget(stack, 15);

    // The sorted sensors of both device lists reach the collection views.
    for (deviceListView *list : {static_cast<deviceListView *>(panel->usbList()),
                                 static_cast<deviceListView *>(panel->bluetoothList())})
        connect(list, &deviceListView::sensorSortMap, m_collection, &currencyWidget::sensorSortMap);

    // Each animation is a child of the widget it changes and is deleted with it.
    const auto animation = [](QObject *target, const char *property) {
        auto *a = new QPropertyAnimation(target, property, target);
        a->setDuration(100);
        a->setEasingCurve(QEasingCurve::InOutQuad);
        return a;
    };
    m_sidePanelSizeAnimation = animation(panel, "size");
    m_stackSizeAnimation = animation(stack, "size");
    m_stackPosAnimation = animation(stack, "pos");
    connect(m_stackPosAnimation, &QPropertyAnimation::finished, this, &MainWindow::finished, Qt::QueuedConnection);
}

void MainWindow::pageBuilt(int index, QWidget *page)
{
    // The data browser relays the screenshots of the pages built before it
    // and after it.
    auto *browser = pageStack()->isBuilt(DataPage) ? static_cast<dataBrowseWidget *>(pageStack()->widget(DataPage))
                                                   : nullptr;
    // The launcher and the data browser can be built in either order. Each case looks for the
    // other page, so whichever comes second makes the connection, and it is made once. The
    // DataPage case relies on the stack already counting the page as built when it emits the
    // signal, since browser is then the new page itself.
    switch (index) {
    case CollectionPage:
        m_collection = static_cast<currencyWidget *>(page);
        break;
    case ProprietaryPage: {
        auto *launcher = static_cast<SpecialUseWidget *>(page);
        connect(launcher, &SpecialUseWidget::setMainWindowsShow, this, &MainWindow::showState);
        if (browser)
            connect(launcher, &SpecialUseWidget::screenCaptureFinish, browser, &dataBrowseWidget::screenCaptureFinish,
                    Qt::QueuedConnection);
        break;
    }
    case DataPage:
        // m_collection is set by now, because the collection page is built within initUi.
        connect(m_collection, &currencyWidget::screenCaptureFinish, browser, &dataBrowseWidget::screenCaptureFinish,
                Qt::QueuedConnection);
        if (pageStack()->isBuilt(ProprietaryPage))
            connect(static_cast<SpecialUseWidget *>(pageStack()->widget(ProprietaryPage)),
                    &SpecialUseWidget::screenCaptureFinish, browser, &dataBrowseWidget::screenCaptureFinish,
                    Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

QWidget *MainWindow::buildNavigationBar()
{
    QFont barFont(uiFontFamily);
    barFont.setPointSize(int(uiPointSize(18)));

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("naviWidget"));
    bar->setProperty("BackGroundColor", 1);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    QToolButton *link = makeToolButton(kLinkButton, barFont);
    auto *separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setMinimumHeight(10);
    separator->setProperty("BackGroundColor", 3);
    separator->setProperty("Foreground", 3);
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    QList<QToolButton *> pageButtons;
    for (const ToolButtonSpec &spec : kPageButtonSpecs) {
        QToolButton *button = makeToolButton(spec, barFont);
        // The background paintPageButtons gives to the selected button. The link button has no
        // such property, as it selects no page.
        button->setProperty("SelectionBackGroundColor", 2);
        pageButtons.append(button);
    }
    QToolButton *login = pageButtons.at(LoginPage);
    QToolButton *settings = pageButtons.at(SettingsPage);
    for (QToolButton *keepsPlace : {login, settings}) {
        // A hidden button keeps its space in the layout, so hiding the login button for a language
        // other than zh does not shift the buttons around it.
        QSizePolicy policy = keepsPlace->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        keepsPlace->setSizePolicy(policy);
    }

    auto *top = new QVBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(link, 7);
    top->addWidget(separator, 1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (int i = CollectionPage; i <= DataPage; ++i)
        buttons->addWidget(pageButtons.at(i), 1);
    // The stretch factors add up to 10: each of the five buttons gets a tenth of this column's
    // height, and the gap above the login button gets half.
    buttons->addStretch(5);
    buttons->addWidget(login, 1);
    buttons->addWidget(settings, 1);

    auto *column = new QVBoxLayout(bar);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top, 95);
    column->addLayout(buttons, 1502);

    if (currentLanguage() != QLatin1String("zh"))
        login->hide();

    connect(link, &QToolButton::clicked, this, &MainWindow::linkButtonClick);
    connect(pageButtons.at(CollectionPage), &QToolButton::clicked, this, &MainWindow::currencyButtonClick);
    connect(pageButtons.at(ProprietaryPage), &QToolButton::clicked, this, &MainWindow::customizedButtonClick);
    connect(pageButtons.at(DataPage), &QToolButton::clicked, this, &MainWindow::dataButtonClick);
    connect(login, &QToolButton::clicked, this, &MainWindow::loginButtonClick);
    connect(settings, &QToolButton::clicked, this, &MainWindow::setButtonClick);

    if (isBidEdition()) {
        // Without the ":/" prefix these names are not resources but files, looked for relative to
        // the working directory.
        pageButtons.at(CollectionPage)->setIcon(QIcon(QStringLiteral("currency")));
        pageButtons.at(ProprietaryPage)->setIcon(QIcon(QStringLiteral("customized")));
        pageButtons.at(DataPage)->setIcon(QIcon(QStringLiteral("data")));
    }
    return bar;
}

QWidget *MainWindow::naviWidget() const
{
    return centralWidget()->findChild<QWidget *>(QStringLiteral("naviWidget"), Qt::FindDirectChildrenOnly);
}

QWidget *MainWindow::sidePanel() const
{
    return centralWidget()->findChild<QWidget *>(QStringLiteral("devInfoListView"), Qt::FindDirectChildrenOnly);
}

DeferredStack *MainWindow::pageStack() const
{
    // Searched through all levels from the window, unlike the other two. When pageBuilt runs for
    // the collection page, the stack is still a direct child of the window; only later does the
    // layout move it into the central widget.
    return findChild<DeferredStack *>(QStringLiteral("mainStackWidget"));
}

void MainWindow::loadSkin()
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(themeColor(10)));
    setPalette(palette);
    setAutoFillBackground(true);

    QWidget *bar = naviWidget();
    applyPaletteProperties(bar);
    for (QFrame *frame : bar->findChildren<QFrame *>())
        applyPaletteProperties(frame);
    // Every button gets its unselected background here, so paintPageButtons has to run afterwards
    // to mark the current page's button.
    for (QToolButton *button : bar->findChildren<QToolButton *>()) {
        if (hasProperty(button, "styleSheetFormat"))
            styleButton(button, "BackGroundColor");
    }
    if (auto *panel = qobject_cast<deviceInfoListView *>(sidePanel()))
        panel->loadSkin();
}

void MainWindow::loadText()
{
    QWidget *bar = naviWidget();
    for (QToolButton *button : bar->findChildren<QToolButton *>()) {
        if (hasProperty(button, "textKey")) {
            button->setText(button->property("textKey").toString());
            button->setToolTip(button->property("textKey").toString());
        }
    }
    for (QPushButton *button : bar->findChildren<QPushButton *>()) {
        if (hasProperty(button, "textKey"))
            button->setText(button->property("textKey").toString());
    }
    if (auto *panel = qobject_cast<deviceInfoListView *>(sidePanel()))
        panel->loadText();
}

// Makes the link button as high as the bar is wide and the icons half that: a bar 60 pixels wide
// gives a height of 60 and icons of 30 x 30. It reads the bar's present width, so the layout must
// have settled first.
void MainWindow::adjustNavigationSize()
{
    QWidget *bar = naviWidget();
    if (auto *link = bar->findChild<QToolButton *>(QStringLiteral("linkButton"))) {
        link->setMinimumHeight(bar->width());
        link->setMaximumHeight(bar->width());
    }
    const int side = bar->width() / 2;
    for (QToolButton *button : bar->findChildren<QToolButton *>())
        button->setIconSize(QSize(side, side));
}

void MainWindow::paintPageButtons(const QString &selectedButton)
{
    // All the page buttons are styled each time, which is how the one selected before loses its
    // mark.
    for (const QString &name : kPageButtons) {
        if (auto *button = findChild<QToolButton *>(name))
            styleButton(button, name == selectedButton ? "SelectionBackGroundColor" : "BackGroundColor");
    }
}

bool MainWindow::switchPage(const QString &ownButton, int pageIndex)
{
    // Refused before anything is changed, so the page, the panel and the button colours stay as
    // they are and the caller gets false.
    if (globalControl::instance()->isCollecting()) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("数据采集中，请停止采集！"), QMessageBox::NoButton);
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return false;
    }
    QWidget *bar = naviWidget();
    // Done before the panel is hidden, because its width would otherwise be shared out by stretch:
    // at 1000 pixels the bar would go from 50 to about 62. The minimum keeps the bar from
    // shrinking, and the Maximum policy keeps it from growing past its size hint.
    bar->setMinimumWidth(bar->width());
    bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    paintPageButtons(ownButton);
    // m_deviceListShown is left alone, so currencyButtonClick can bring the panel back if it was
    // open.
    sidePanel()->hide();
    pageStack()->setCurrentIndex(pageIndex);
    return true;
}

void MainWindow::currencyButtonClick()
{
    // Unlike the moves through switchPage, going to the collection page is not refused while a
    // collection runs.
    paintPageButtons(QStringLiteral("currencyButton"));
    // Decided on the page shown before the click.
    if (pageStack()->currentIndex() != CollectionPage && m_deviceListShown)
        sidePanel()->show();
    pageStack()->setCurrentIndex(CollectionPage);
}

void MainWindow::customizedButtonClick()
{
    // No request goes out when the switch was refused.
    if (switchPage(QStringLiteral("customizedButton"), ProprietaryPage))
        m_specialExpUpdate->requestSpecialExpInfo();
}

void MainWindow::dataButtonClick()
{
    switchPage(QStringLiteral("dataButton"), DataPage);
}

void MainWindow::loginButtonClick()
{
    switchPage(QStringLiteral("loginButton"), LoginPage);
}

void MainWindow::setButtonClick()
{
    switchPage(QStringLiteral("setButton"), SettingsPage);
}

void MainWindow::linkButtonClick()
{
    // On the other pages the panel is hidden whatever the flag says, so a click there must not
    // toggle it.
    if (pageStack()->currentIndex() != CollectionPage)
        return;
    // The pages must not rescale their children during the jump in width.
    globalControl::instance()->setAdaptiveLayout(false);
    sidePanel()->setVisible(!m_deviceListShown);
    // The new widths are laid out by the event loop after this method has returned, so the setting
    // may only come back on in a later turn of the loop.
    QTimer::singleShot(100, this, [] { globalControl::instance()->setAdaptiveLayout(true); });
    m_deviceListShown = !m_deviceListShown;
}

void MainWindow::finished()
{
    sidePanel()->setVisible(m_deviceListShown);
    m_collection->pageResized();
    globalControl::instance()->setAdaptiveLayout(true);
}

void MainWindow::selectStartPage()
{
    // The collection page is already the current one at the start, so this marks its button and
    // leaves the panel as it is.
    currencyButtonClick();
    auto *panel = qobject_cast<deviceInfoListView *>(sidePanel());
    // The panel lives as long as the window, and the window is the timer's context: if it is
    // destroyed first, the call is dropped and the captured pointer is never used.
    QTimer::singleShot(100, this, [this, panel] {
        // Before the loggers are first looked for: the settings page keeps
        // what they report, and a web view a logger brings (a position
        // sensor's map) draws with the web views' context.
        pageStack()->page(SettingsPage);
        makeWebGraphicsContext();
        if (!panel)
            return;
        // The tip is off while the code presses the buttons itself. It ends up on, even if it was
        // off before.
        if (panel->isSwitchTip())
            panel->setIsSwitchTip(false);
        panel->USBButtonClicked();
        // On the simulated radio alone (QUORV12_SIMULATED_BLUETOOTH without
        // the simulated wired logger) the program goes on to Bluetooth, so
        // the simulated logger is found at once.
        if (!qEnvironmentVariableIsEmpty("QUORV12_SIMULATED_BLUETOOTH")
            && qEnvironmentVariableIsEmpty("QUORV12_SIMULATED_LOGGER"))
            panel->bluetoothButtonClicked();
        if (!panel->isSwitchTip())
            panel->setIsSwitchTip(true);
    });
}

void MainWindow::enterMainWindows()
{
    showMaximizedOnScreen(this);
    // A value that is missing or not a number converts to 0, so the version check runs unless a
    // nonzero number is stored.
    if (stateStorageValue(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify")).toInt() != 0)
        return;
    QTimer::singleShot(100, this, [this] { m_softwareUpdate->requestVersionInfo(); });
}

void MainWindow::showState(bool shown)
{
    // Goes through this class's own setVisible, so the preparation for web views also happens if
    // this is the first show.
    setVisible(shown);
    globalControl::instance()->setMainWindowHidden(!shown);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (globalControl::instance()->isCollecting()) {
        QMessageBox box(QMessageBox::Question, tr("提示"), tr("数据采集中，请停止采集！"), QMessageBox::NoButton);
        QPushButton *confirm = box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.addButton(tr("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(confirm);
        box.exec();
        // Cancelling, or dismissing the box, keeps the window open. Confirming does not stop the
        // collection here: the close goes on to the question about an unsaved run, and stopCollect
        // is called in the destructor.
        if (box.clickedButton() != confirm) {
            qCDebug(lcQuorApp) << "MainWindow::closeEvent(QCloseEvent *event)";
            event->ignore();
            return;
        }
    }
    // A run of the collection page that was never saved is asked for first.
    if (m_collection && !m_collection->unsavedRun()->mayDiscard()) {
        event->ignore();
        return;
    }
    // Unless the program handed over to the spectrometer or a pulse-oximetry
    // program, the camera program that it started ends with it; nobody waits
    // for that here. A camera program it never started is left alone.
    ProgramRunner *runner = ProgramRunner::instance();
    if (recordGlobalFlag() && runner->isRunning(QLatin1String(kCameraProgram))) {
        // The context belongs to the runner and not to the window, so the handler still works if
        // the window is gone when the camera program ends. It deletes itself after that program's
        // end, which removes the connection; the end of any other program leaves it waiting.
        auto *context = new QObject(runner);
        connect(runner, &ProgramRunner::ended, context, [context](const QString &program, int exitCode) {
            if (program != QLatin1String(kCameraProgram))
                return;
            if (exitCode != 0)
                qCDebug(lcQuorApp) << "终止进程失败，错误代码：" << exitCode;
            else
                qCDebug(lcQuorApp) << "进程已成功终止。";
            context->deleteLater();
        });
        // Called after the connection is made, so the ended signal cannot be missed.
        runner->end(QLatin1String(kCameraProgram));
    }
    event->accept();
}

void MainWindow::setVisible(bool visible)
{
    // The pages built later hold web views; how they draw decides what
    // kind of native window this is. Before it is first on the screen:
    // a native window made anew then (a maximized window has one before it
    // is shown) shows nothing of it.
    if (visible && !m_preparedForWebViews) {
        // Set before the call, so a setVisible(true) made during the preparation would not start
        // it a second time.
        m_preparedForWebViews = true;
        prepareForWebViews(this);
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The delay gives the layout time to reach its real size, since adjustNavigationSize works
    // from the bar's width. Later shows, such as the return after showState(false), do not repeat
    // it.
    if (m_firstShow)
        QTimer::singleShot(300, this, &MainWindow::adjustNavigationSize);
    m_firstShow = false;
}
