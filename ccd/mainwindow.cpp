/*
 * Runs the spectrometer window: camera lines arrive through queued signals, wait one at a time and
 * are drawn on the current page's plot by a timer that limits the redraw rate. Start and stop
 * switch m_drawing, which gates both the intake and the drawing, and set which buttons can be
 * used. On the double-slit page a band drawn on the plot fills the width field, and the
 * calculation reads that field together with the typed values. The constructor builds pages and
 * buttons first, then sets their states, and starts the camera management only after its signals
 * are connected.
 */
#include "mainwindow.h"

#include "ccdanalyze.h"
#include "ccdlogging.h"
#include "customplotex.h"
#include "guidancewidget.h"
#include "language.h"
#include "ProgramRunner.h"
#include "qusbmanagement.h"
#include "settings.h"
#include "textfit.h"
#include "TypedNumberReading.h"
#include "windowsize.h"
#include "WholeFile.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTopBarButtonStyle = QStringLiteral(
    "QToolButton{                border:none;color: rgb(255,255,255);        background-color:rgba(255,255,255,0);    }");
// An action button looks disabled by its state, whoever disables it.
const QString kActionStyle =
    QStringLiteral("QToolButton{background:#39C5CD;border: 2px solid #39C5CD;border-radius:5px;color:#ffffff;}"
                   "QToolButton:hover{background:#C3DF57;border: 2px solid #C3DF57;}"
                   "QToolButton:disabled{background:#b7b8b5;border: 2px solid #b7b8b5;}");
const QString kSlitSelectedStyle = QStringLiteral("background:#39C4CE;color:#ffffff;border:2px solid #EEEEEE;");
// The slit not chosen: dark on the grey, a command still to be read.
const QString kSlitUnselectedStyle = QStringLiteral("background:#B7B8B5;color:#021947;border:2px solid #EEEEEE;");
const QString kLabelStyle = QStringLiteral("background:transparent;color:#021947;border:none;");
const QString kConnectedIcon = QStringLiteral(":/new/prefix1/icon/bleHL.png");
const QString kDisconnectedIcon = QStringLiteral(":/new/prefix1/icon/ble.png");
const QString kMainProgram = QStringLiteral("QuorV12");

// The camera's pixels lie 8 µm apart; the first one 15000 µm left of the
// middle.
constexpr int kFirstKey = -15000;
// Value i lies at kFirstKey + 8 · i: index 1875 falls on 0, and the last of a line's 3720 values,
// index 3719, on 14752, a little short of +15000.
constexpr int kPixelPitch = 8;

QFont uiFont(int pointSize)
{
    QFont font(uiFontFamily);
    font.setPointSize(bodyPoints(pointSize));
    return font;
}

// The name has to match the "#name" selector in the style; the selector keeps border and
// background off the widgets inside. The result has no parent until the caller puts it into a
// layout or a stack.
QWidget *styledWidget(const QString &name, const QString &style)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    widget->setStyleSheet(style);
    return widget;
}

// A file name not taken yet: the name, else the name with "_1", "_2", ...
QString freeFileName(const QString &folder, const QString &base, const QString &suffix)
{
    QString path = folder + QLatin1Char('/') + base + suffix;
    // With "a.png" and "a_1.png" in the folder, the loop ends at "a_2.png".
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + base + QLatin1Char('_') + QString::number(n) + suffix;
    return path;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_background(QStringLiteral(":/new/prefix1/icon/specialUseExpBg1.png"))
    , m_buttonFont(uiFont(32))
    , m_valueFont(uiFont(30))
    , m_axisFont(uiFont(int(18 * m_FontSizemagnification)))
    , m_labelFont(QStringLiteral("Microsoft YaHei"), bodyPoints(14 * m_FontSizemagnification))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(400, 300);
    setFont(QFont(QStringLiteral("Microsoft YaHei")));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    central->setFont(QFont(QStringLiteral("微软雅黑"))); // untranslated: a font family
    central->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(central);
    setWindowTitle(QCoreApplication::translate("MainWindow", "CCD光分布"));

    m_valueFont.setWeight(QFont::Bold);
    // Both fonts must be final before the pages and the action row are built, because the build
    // functions hand them to their widgets. The 20 points for other languages are set directly,
    // without bodyPoints().
    if (languageCode() != QLatin1String("zh"))
        m_buttonFont.setPointSize(20);

    QUSBManagement *usb = QUSBManagement::instance();
    ccdAnalyze *assembler = ccdAnalyze::instance();

    auto *content = new QWidget;
    m_stackedWidget = new QStackedWidget;
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    m_stackedWidget->setStyleSheet(QStringLiteral("#m_stackedWidget{background:transparent;border:none;}"));
    // The order of the two pages matters: onDoubleSlitPage() takes index 0 for the double slit,
    // and singleSeam() and doubleSeam() switch by number.
    m_stackedWidget->addWidget(buildDoubleSlitPage());
    m_stackedWidget->addWidget(buildSingleSlitPage());
    m_stackedWidget->setCurrentIndex(0);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    // These numbers are stretch factors, not pixels. They share out the height in 56 + 1135 + 67 +
    // 64 + 41 = 1363 parts, so the proportions hold at any window size.
    contentLayout->addLayout(buildSlitRow(), 56);
    contentLayout->addWidget(m_stackedWidget, 1135);
    contentLayout->addStretch(67);
    contentLayout->addLayout(buildActionRow(), 64);
    contentLayout->addStretch(41);

    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(25);
    centralLayout->addWidget(buildTopBar(), 2);
    centralLayout->addWidget(content, 22);

    // Start waits for a connected camera, which updatedeviceStatus() reports. Stop waits for a
    // start, and selection and calculation are first opened by stopButtonClicked(), when there has
    // been a run to work on.
    setActionEnabled(m_startButton, false);
    setActionEnabled(m_stopButton, false);
    setActionEnabled(m_selectButton, false);
    setActionEnabled(m_calculateButton, false);
    setActionEnabled(m_clearButton, true);
    setSlitSelected(m_doubleSlitButton, true);
    setSlitSelected(m_singleSlitButton, false);
    // Their share of the row, but never narrower than their caption (the
    // largest font step's "Double slit").
    for (QToolButton *button : {m_singleSlitButton, m_doubleSlitButton})
        button->setMinimumWidth(button->sizeHint().width());

    // Single shot: CCDDataChange() arms it again when a line arrives, so the timer rests while the
    // camera is silent.
    m_redraw.setSingleShot(true);
    // The division rounds down and the added millisecond makes up for it, so the rate stays below
    // the constant: a rate of 30, for example, gives 33 + 1 = 34 ms.
    m_redraw.setInterval(1000 / kRedrawsPerSecond + 1);
    connect(&m_redraw, &QTimer::timeout, this, &MainWindow::drawPendingLine);

    // Queued, so the slots run from this window's event loop even if a signal is emitted in
    // another thread. Both connections come before startManagement(), so a status reported during
    // the start is not lost.
    connect(usb, &QUSBManagement::updatedeviceStatus, this, &MainWindow::updatedeviceStatus, Qt::QueuedConnection);
    connect(assembler, &ccdAnalyze::CCDDataChange, this, &MainWindow::CCDDataChange, Qt::QueuedConnection);
    usb->startManagement();
    // The page must know the window before the info button shows it, since its button does nothing
    // without one.
    guidanceWidget::instance()->setMainWindow(this);
}

// ---- building ----------------------------------------------------------------------------

QToolButton *MainWindow::topBarButton(const QString &name, const QString &icon, const QString &command)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setToolTip(command);
    // The button has an icon and no text, so a screen reader needs the command as its name.
    button->setAccessibleName(command);
    button->setIconSize(QSize(35, 35));
    // With the size hint ignored, the stretch factors of the bar's layout alone decide the
    // button's size; resizeEvent() fits the icon to it.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setStyleSheet(kTopBarButtonStyle);
    return button;
}

QWidget *MainWindow::buildTopBar()
{
    auto *bar = new QWidget;
    QPalette white = bar->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    bar->setPalette(white);
    // Without the fill, the picture drawn by paintEvent() would show through the bar.
    bar->setAutoFillBackground(true);

    m_backButton = topBarButton(QStringLiteral("backButton"), QStringLiteral(":/new/prefix1/icon/main.png"),
                                tr("返回主程序"));
    m_infoButton = topBarButton(QStringLiteral("infoButton"), QStringLiteral(":/new/prefix1/icon/info.png"),
                                tr("实验指导"));
    m_screenshotButton = topBarButton(QStringLiteral("screenshotButton"), QStringLiteral(":/new/prefix1/icon/photo.png"),
                                      tr("截图"));
    // Shows a state and starts nothing: no slot is connected to it below, and updatedeviceStatus()
    // changes its icon, tool tip and accessible name.
    m_connectButton = topBarButton(QStringLiteral("connectButton"), kDisconnectedIcon, tr("相机未连接"));
    m_titleLabel = new QLabel(tr("CCD光分布"));
    m_titleLabel->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(uiFont(38));

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_backButton, 1);
    layout->addStretch(3);
    layout->addWidget(m_titleLabel, 10);
    layout->addStretch(1);
    layout->addWidget(m_infoButton, 1);
    layout->addWidget(m_screenshotButton, 1);
    layout->addWidget(m_connectButton, 1);

    connect(m_backButton, &QToolButton::clicked, this, &MainWindow::mainButtonClicked);
    connect(m_infoButton, &QToolButton::clicked, this, &MainWindow::iButtonClicked);
    connect(m_screenshotButton, &QToolButton::clicked, this, &MainWindow::screenshotButtonClicked);
    return bar;
}

QLayout *MainWindow::buildSlitRow()
{
    const QFont font(QStringLiteral("Microsoft YaHei"), bodyPoints(14 * m_FontSizemagnification));
    m_singleSlitButton = new QToolButton;
    m_singleSlitButton->setObjectName(QStringLiteral("singleSlitButton"));
    m_singleSlitButton->setText(tr("单缝"));
    m_doubleSlitButton = new QToolButton;
    m_doubleSlitButton->setObjectName(QStringLiteral("doubleSlitButton"));
    m_doubleSlitButton->setText(tr("双缝"));
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    row->addStretch(53);
    for (QToolButton *button : {m_singleSlitButton, m_doubleSlitButton}) {
        // Ignoring the size hint lets the stretch factors set the width; that is why the
        // constructor gives both buttons a minimum width afterwards.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setFont(font);
        row->addWidget(button, 134);
    }
    row->addStretch(1790);
    connect(m_singleSlitButton, &QToolButton::clicked, this, &MainWindow::singleSeam, Qt::QueuedConnection);
    connect(m_doubleSlitButton, &QToolButton::clicked, this, &MainWindow::doubleSeam, Qt::QueuedConnection);
    return row;
}

QToolButton *MainWindow::actionButton(const QString &name, const QString &text)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFont(m_buttonFont);
    button->setStyleSheet(kActionStyle);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

QLayout *MainWindow::buildActionRow()
{
    m_startButton = actionButton(QStringLiteral("startButton"), tr("开始"));
    m_stopButton = actionButton(QStringLiteral("stopButton"), tr("停止"));
    m_selectButton = actionButton(QStringLiteral("selectButton"), tr("选区"));
    m_calculateButton = actionButton(QStringLiteral("calculateButton"), tr("计算"));
    m_clearButton = actionButton(QStringLiteral("clearButton"), tr("清屏"));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(802);
    row->addWidget(m_startButton, 134);
    row->addStretch(84);
    row->addWidget(m_stopButton, 134);
    row->addStretch(84);
    row->addWidget(m_selectButton, 134);
    row->addStretch(84);
    row->addWidget(m_calculateButton, 194);
    row->addStretch(84);
    row->addWidget(m_clearButton, 134);
    row->addStretch(179);
    // startButtonClicked() disables the very button that was clicked. Queued, it does so from the
    // event loop, once the button has finished with the click.
    connect(m_startButton, &QToolButton::clicked, this, &MainWindow::startButtonClicked, Qt::QueuedConnection);
    connect(m_stopButton, &QToolButton::clicked, this, &MainWindow::stopButtonClicked, Qt::QueuedConnection);
    connect(m_selectButton, &QToolButton::clicked, this, &MainWindow::selectionButtonClicked, Qt::QueuedConnection);
    connect(m_calculateButton, &QToolButton::clicked, this, &MainWindow::calculateButtonClicked, Qt::QueuedConnection);
    connect(m_clearButton, &QToolButton::clicked, this, &MainWindow::clearButtonClicked, Qt::QueuedConnection);
    return row;
}

CustomPlotEx *MainWindow::buildPlot()
{
    auto *plot = new CustomPlotEx;
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->xAxis->setLabel(tr("距离[%1]").arg(tr("μm")));
    plot->xAxis->setRange(kFirstKey, -kFirstKey);
    plot->yAxis->setLabel(tr("光强"));
    // Both ranges are only the first view; drawPendingLine() fits the axes to the data as soon as
    // a line is drawn.
    plot->yAxis->setRange(0, 1.5);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(m_axisFont);
        axis->setSelectedLabelFont(m_axisFont);
        axis->setTickLabelFont(m_axisFont);
        axis->setSelectedTickLabelFont(m_axisFont);
    }
    // Each plot gets exactly this one graph. Drawing, selecting and clearing use graph(0) without
    // a check, so it has to be added here and must stay.
    QCPGraph *graph = plot->addGraph();
    graph->setPen(QPen(QColor(0, 0, 255), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    return plot;
}

QLineEdit *MainWindow::valueEdit(const QString &name, const QString &text)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    TextFit::keep(edit, m_valueFont);
    return edit;
}

QLabel *MainWindow::parameterLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(kLabelStyle);
    label->setFont(m_labelFont);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A name longer than its room wraps; the last letter's ink keeps off the
    // edge it is aligned to.
    label->setWordWrap(true);
    label->setContentsMargins(0, 0, 2, 0);
    return label;
}

QLayout *MainWindow::buildParameterRow(QLabel *label, QLineEdit *edit, QLabel *unit)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(edit); // a reader names the field by its caption
    auto *row = new QHBoxLayout;
    row->addWidget(label, 354);
    row->addStretch(14);
    row->addWidget(edit, 145);
    if (unit) {
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addStretch(10);
        row->addWidget(unit, 80);
    } else {
        // Takes the place of the gap and the unit (10 + 80), so a row has 354 + 14 + 145 + 90 =
        // 603 parts either way and the fields line up.
        row->addStretch(90);
    }
    return row;
}

QWidget *MainWindow::buildDoubleSlitPage()
{
    QWidget *resultBox =
        styledWidget(QStringLiteral("tempWidget1"),
                     QStringLiteral("#tempWidget1{background:#ffffff;border:2px solid #39C4CE;border-radius:15px;}"));
    auto *heading = new QLabel(tr("激光波长λ=∆x∙d/L:"));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setStyleSheet(QStringLiteral("background:transparent;color:#071B48;border:none;"));
    // Holds "N/A" until a calculation succeeds; clearButtonClicked() puts it back.
    m_resultLabel = new QLabel(tr("N/A"));
    m_resultLabel->setObjectName(QStringLiteral("resultLabel"));
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setStyleSheet(QStringLiteral("background: #FFFFFF;color:#000000;border:none;"));
    // The column keeps its share of the width: a longer heading (English)
    // or a longer number is shown smaller.
    TextFit::keep(heading, m_valueFont);
    TextFit::keep(m_resultLabel, m_valueFont);
    auto *resultLayout = new QVBoxLayout(resultBox);
    resultLayout->setContentsMargins(5, 5, 5, 5);
    resultLayout->setSpacing(0);
    resultLayout->addStretch(17);
    resultLayout->addWidget(heading, 46);
    resultLayout->addWidget(m_resultLabel, 157);

    QWidget *parameterBox =
        styledWidget(QStringLiteral("tempWidget2"),
                     QStringLiteral("#tempWidget2{background:#ffffff;border:2px solid #39C4CE;border-radius:5px;}"));
    // d and n start with a preset, while L has none and has to be typed. The texts are read only
    // when a calculation is asked for.
    m_dEdit = valueEdit(QStringLiteral("dEdit"), QStringLiteral("0.25"));
    m_lEdit = valueEdit(QStringLiteral("lEdit"), QString());
    m_nEdit = valueEdit(QStringLiteral("nEdit"), QStringLiteral("1"));
    m_widthEdit = valueEdit(QStringLiteral("widthEdit"), QString());
    // Not for typing: selectAreaFinish() writes the measured width here and clearButtonClicked()
    // empties it.
    m_widthEdit->setEnabled(false);
    QLabel *nLabel = parameterLabel(tr("亮（暗）条纹间距倍数n"));
    nLabel->setWordWrap(true);
    nLabel->setStyleSheet(kLabelStyle + QStringLiteral("margin:0px;"));
    QLabel *widthLabel = parameterLabel(tr("亮（暗）条纹中心总宽度n·∆x"));
    widthLabel->setWordWrap(true);
    auto *parameterLayout = new QVBoxLayout(parameterBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    parameterLayout->setSpacing(0);
    parameterLayout->addStretch(16);
    parameterLayout->addStretch(42);
    parameterLayout->addLayout(buildParameterRow(parameterLabel(tr("双缝中心间距d")), m_dEdit,
                                                 parameterLabel(QStringLiteral(" ") + tr("mm"))),
                               61);
    parameterLayout->addStretch(51);
    parameterLayout->addLayout(buildParameterRow(parameterLabel(tr("双缝到屏距离L")), m_lEdit,
                                                 parameterLabel(QStringLiteral(" ") + tr("cm"))),
                               61);
    parameterLayout->addStretch(57);
    parameterLayout->addLayout(buildParameterRow(nLabel, m_nEdit, nullptr), 61);
    parameterLayout->addStretch(50);
    parameterLayout->addLayout(
        buildParameterRow(widthLabel, m_widthEdit, parameterLabel(QStringLiteral(" ") + tr("μm"))), 61);
    parameterLayout->addStretch(61);

    auto *resultRow = new QHBoxLayout;
    resultRow->addStretch(10);
    resultRow->addWidget(resultBox, 100);
    resultRow->addStretch(10);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addLayout(resultRow, 273);
    leftColumn->addStretch(249);
    leftColumn->addStretch(46);
    leftColumn->addWidget(parameterBox, 568);

    QWidget *plotFrame = styledWidget(
        QStringLiteral("tempWidget3"),
        QStringLiteral("#tempWidget3{background:#ffffff;border:2px solid #39C4CE;border-radius:5px;}"));
    m_doubleSlitPlot = buildPlot();
    m_doubleSlitPlot->setObjectName(QStringLiteral("doubleSlitPlot"));
    m_doubleSlitPlot->setFont(m_axisFont);
    auto *plotLayout = new QVBoxLayout(plotFrame);
    plotLayout->setContentsMargins(10, 10, 10, 10);
    plotLayout->addWidget(m_doubleSlitPlot);
    // Only this plot reports its selections to the window, so selectAreaFinish() can read
    // m_doubleSlitPlot directly. A band on the single-slit plot fills no field.
    connect(m_doubleSlitPlot, &CustomPlotEx::selectAreaFinish, this, &MainWindow::selectAreaFinish,
            Qt::QueuedConnection);

    QWidget *page = styledWidget(QStringLiteral("tempWidget4"),
                                 QStringLiteral("#tempWidget4{background:transparent;border:none;}"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The shares add up to 2048 (53 + 564 + 41 + 1350 + 40), as on the single-slit page (53 + 1955
    // + 40), so both plots keep the same margin on the right.
    layout->addStretch(53);
    layout->addLayout(leftColumn, 564);
    layout->addStretch(41);
    layout->addWidget(plotFrame, 1350);
    layout->addStretch(40);
    return page;
}

QWidget *MainWindow::buildSingleSlitPage()
{
    QWidget *plotFrame = styledWidget(
        QStringLiteral("tempWidget6"),
        QStringLiteral("#tempWidget6{background:#ffffff;border:2px solid #39C4CE;border-radius:5px;}"));
    m_singleSlitPlot = buildPlot();
    m_singleSlitPlot->setObjectName(QStringLiteral("singleSlitPlot"));
    auto *plotLayout = new QVBoxLayout(plotFrame);
    plotLayout->setContentsMargins(10, 10, 10, 10);
    plotLayout->addWidget(m_singleSlitPlot);

    QWidget *page = styledWidget(QStringLiteral("tempWidget5"),
                                 QStringLiteral("#tempWidget5{background:transparent;border:none;}"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(53);
    layout->addWidget(plotFrame, 1955);
    layout->addStretch(40);
    return page;
}

// ---- state -------------------------------------------------------------------------------

void MainWindow::setActionEnabled(QToolButton *button, bool on)
{
    button->setEnabled(on);
}

void MainWindow::setSlitSelected(QToolButton *button, bool on)
{
    button->setStyleSheet(on ? kSlitSelectedStyle : kSlitUnselectedStyle);
}

bool MainWindow::onDoubleSlitPage() const
{
    return m_stackedWidget->currentIndex() == 0;
}

CustomPlotEx *MainWindow::currentPlot() const
{
    // Evaluated at each call, not stored, so drawing, selecting and clearing follow a change of
    // page.
    return onDoubleSlitPage() ? m_doubleSlitPlot : m_singleSlitPlot;
}

void MainWindow::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("警告"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ccdWarning"));
    // exec() runs an event loop of its own: the calling slot waits here until the box is closed,
    // while queued lines and device reports are still delivered.
    box.exec();
}

// ---- slots -------------------------------------------------------------------------------

void MainWindow::mainButtonClicked()
{
    close();
}

void MainWindow::updatedeviceStatus(dInfo dataLoggerInfo)
{
    const QString key = QString::fromStdString(dataLoggerInfo.deviceMac);
    // Only state 2 counts as connected; a device reported with any other state is taken out.
    if (dataLoggerInfo.connectState == 2)
        m_devices.insert(key, dataLoggerInfo);
    else
        m_devices.remove(key);
    if (m_devices.size() > 1)
        warn(tr("当前有多台设备连接，请断开多余设备，只保留一台！"));
    // Read after the warning, because further reports may have changed m_devices while the box was
    // open. The icon, the texts and the start button then follow the latest state.
    const bool connected = !m_devices.isEmpty();
    m_connectButton->setIcon(QIcon(connected ? kConnectedIcon : kDisconnectedIcon));
    m_connectButton->setToolTip(connected ? tr("相机已连接") : tr("相机未连接"));
    m_connectButton->setAccessibleName(m_connectButton->toolTip());
    setActionEnabled(m_startButton, connected);
}

void MainWindow::CCDDataChange(ccdDataStruct line)
{
    // Lines that arrive while drawing is stopped are dropped, so the plot keeps its curve for
    // selecting and calculating.
    if (!m_drawing)
        return;
    // A newer line replaces the one still waiting. At most one is held, and a camera faster than
    // the redraw rate costs skipped lines, not a growing queue.
    m_pendingLine = std::move(line);
    // A running timer is left alone. Restarting it for each line would put the drawing off for as
    // long as lines came faster than the interval.
    if (!m_redraw.isActive())
        m_redraw.start();
}

void MainWindow::drawPendingLine()
{
    // The timer can still fire after a stop; the curve must then stay as it is.
    if (!m_drawing || !m_pendingLine)
        return;
    const QList<double> &samples = m_pendingLine->data;
    QVector<double> keys(samples.size());
    for (int i = 0; i < samples.size(); ++i)
        keys[i] = double(kFirstKey + kPixelPitch * i);
    CustomPlotEx *plot = currentPlot();
    // The last argument tells the library that the keys are already sorted, which holds because
    // they rise by 8 from value to value; it then skips its own sorting.
    plot->graph(0)->setData(keys, QVector<double>(samples.begin(), samples.end()), true);
    // `samples` refers into m_pendingLine, so the line may be dropped only after its values have
    // been copied into the graph.
    m_pendingLine.reset();
    // Fits both axes to each line drawn, so a range dragged or zoomed by hand during a run lasts
    // only until the next one.
    plot->rescaleAxes(true);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void MainWindow::startButtonClicked()
{
    // From here on CCDDataChange() keeps the lines it receives.
    m_drawing = true;
    for (QToolButton *button : {m_startButton, m_selectButton, m_calculateButton, m_clearButton})
        setActionEnabled(button, false);
    setActionEnabled(m_stopButton, true);
    // With both slit buttons off, currentPlot() stays the same plot for the whole run.
    m_singleSlitButton->setEnabled(false);
    m_doubleSlitButton->setEnabled(false);
}

void MainWindow::stopButtonClicked()
{
    m_drawing = false;
    setActionEnabled(m_startButton, true);
    setActionEnabled(m_stopButton, false);
    setActionEnabled(m_selectButton, true);
    // Calculation belongs to the double-slit page alone; on the other page the button stays as
    // start left it, disabled.
    if (onDoubleSlitPage())
        setActionEnabled(m_calculateButton, true);
    setActionEnabled(m_clearButton, true);
    m_singleSlitButton->setEnabled(true);
    m_doubleSlitButton->setEnabled(true);
}

void MainWindow::selectionButtonClicked()
{
    CustomPlotEx *plot = currentPlot();
    // The button toggles. Closing clears the band, but this slot leaves the width field alone, so
    // a width already measured can still be used.
    if (plot->isSelectAreaOpen())
        plot->closeSelectArea();
    else
        plot->openSelectArea();
}

void MainWindow::selectAreaFinish()
{
    // Without a curve a band measures nothing, and the field keeps its text. The width is in µm
    // because the plot's keys are; 1234.56 is written as 1234.6.
    if (m_doubleSlitPlot->graph(0)->dataCount() > 0)
        m_widthEdit->setText(QString::number(m_doubleSlitPlot->selectAreaWidth, 'f', 1));
}

// λ = Δx·d/L with Δx = W/n: with d in mm, L in cm and W in µm,
// (W/n)·10⁻⁶ m · d·10⁻³ m / (L·10⁻² m) = (W/n)·d/L · 100 nm.
void MainWindow::calculateButtonClicked()
{
    if (!onDoubleSlitPage())
        return;
    // Checked before the numbers are read, because this field is filled by a selection and so
    // needs a message of its own.
    if (m_widthEdit->text().isEmpty()) {
        warn(tr("请先选区"));
        return;
    }
    // Each as typed, in the locale shown or the C form (as the selection
    // writes the width).
    const std::optional<double> d = typedNumberOrNone(m_dEdit->text());
    const std::optional<double> L = typedNumberOrNone(m_lEdit->text());
    const std::optional<double> n = typedNumberOrNone(m_nEdit->text());
    const std::optional<double> W = typedNumberOrNone(m_widthEdit->text());
    // The tests stand before the arithmetic, so no missing number is read and nothing is divided
    // by zero. NAN stands for every refused input, and the isfinite() test below also catches an
    // overflow. With d = 0.25 mm, L = 100 cm, n = 4 and W = 10400 µm the result is 0.25 · 2600 ·
    // 100 / 100 = 650 nm.
    const double lambda = d && L && n && W && *n > 0 && *L > 0 ? *d * (*W / *n) * 100 / *L : NAN;
    if (!std::isfinite(lambda)) {
        warn(tr("请输入参数"));
        return;
    }
    m_resultLabel->setText(QString::number(lambda, 'f', 3) + QStringLiteral("nm"));
}

void MainWindow::clearButtonClicked()
{
    if (onDoubleSlitPage()) {
        // Only what was measured or calculated is cleared; d, L and n keep their texts.
        m_widthEdit->clear();
        m_resultLabel->setText(tr("N/A"));
    }
    CustomPlotEx *plot = currentPlot();
    if (plot->isSelectAreaOpen())
        plot->closeSelectArea();
    // Empties the curve but keeps the graph itself, which drawPendingLine() needs for the next
    // run.
    plot->graph(0)->data()->clear();
    // Clearing the data does not redraw the plot, so the old curve would stay visible without
    // this.
    plot->replot(QCustomPlot::rpRefreshHint);
}

void MainWindow::singleSeam()
{
    // Needed for more than saving work: a second click would store the state of the button just
    // disabled, and calculation would stay off after the return to the double slit.
    if (!onDoubleSlitPage())
        return;
    m_savedCalculateState = m_calculateButton->isEnabled();
    setActionEnabled(m_calculateButton, false);
    setSlitSelected(m_doubleSlitButton, false);
    setSlitSelected(m_singleSlitButton, true);
    m_stackedWidget->setCurrentIndex(1);
}

void MainWindow::doubleSeam()
{
    // Without this, a click on the slit already chosen would replace the button's present state
    // with one saved at an earlier switch.
    if (onDoubleSlitPage())
        return;
    setSlitSelected(m_singleSlitButton, false);
    setSlitSelected(m_doubleSlitButton, true);
    m_stackedWidget->setCurrentIndex(0);
    // Brings back the state from when the page was left: if calculation was possible then, it is
    // again, with that page's curve and fields unchanged.
    setActionEnabled(m_calculateButton, m_savedCalculateState);
}

void MainWindow::screenshotButtonClicked()
{
    // Taken before the tool tip appears, so the picture holds the window's own content without the
    // message.
    const QPixmap shot = grab(rect());
    const QString folder = QDir::currentPath() + QStringLiteral("/dataBrowsing");
    QDir().mkpath(folder);
    // The stamp goes down to milliseconds, and freeFileName() adds a number if the name is taken
    // all the same.
    const QString file = freeFileName(
        folder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz")), QStringLiteral(".png"));
    QToolTip::setFont(QFont(QStringLiteral("Microsoft YaHei"), 20));
    const bool saved = replacePictureFile(file, shot.toImage(), "PNG");
    qCDebug(lcCcdWindow) << "screenshot:" << file << saved;
    // The tool tip wants screen coordinates, hence the mapping of the window's centre.
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, height() / 2)), saved ? tr("截图保存成功") : tr("截图保存失败"));
}

void MainWindow::iButtonClicked()
{
    // Hiding sends no close event, so the main program is not started. m_drawing is untouched as
    // well: a run goes on behind the page, and enterExperiment() shows this same window again.
    hide();
    guidanceWidget *page = guidanceWidget::instance();
    showMaximizedAndKeepSize(page);
}

// ---- events ------------------------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Whole-number division comes first: a title 100 pixels high gives 14 · 3 = 42 for the square
    // icons.
    const int s = m_titleLabel->height() / 7 * 3;
    for (QToolButton *button : {m_backButton, m_infoButton, m_screenshotButton, m_connectButton})
        button->setIconSize(QSize(s, s));
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Stretched to the window without keeping the picture's proportions; it shows wherever the
    // widgets above paint no background.
    painter.drawPixmap(rect(), m_background, m_background.rect());
}

// Every close hands back to the main program beside this one.
void MainWindow::closeEvent(QCloseEvent *event)
{
    const QString path = QDir::currentPath() + QLatin1Char('/') + kMainProgram;
    qCDebug(lcCcdWindow) << "enterProcess:" << path;
    // Detached, so the started program lives on after this one ends. A missing file, or a folder
    // of that name, is only logged.
    if (QFileInfo(path).isFile())
        ProgramRunner::startDetached(path, {}, QDir::currentPath());
    else
        qCDebug(lcCcdWindow) << "QuorV12 is NULL";
    // Accepted in either case, so the window closes even when there was no program to start.
    event->accept();
}
