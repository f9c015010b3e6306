/*
 * Runs a cart experiment on two pages: the first takes speed change and acceleration from a
 * selected stretch of a v-t curve, the second takes areas under a v-t curve as displacements and
 * fits a parabola through them. The constructor builds both pages and ties the buttons to slots,
 * which check flags before they act. A start slot sets its page's collecting flag and calls
 * beginRun; runSample then sorts incoming samples by the current page, and delayed loops redraw
 * until the flag drops. Both pages share the start indices, sample interval, motion flag and
 * latest speed, so switching pages stops the run of the page being left.
 */
#include "experiment4003.h"

#include "cartpicture.h"
#include "customwidget.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"
#include "qcellstablewidget.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "shell/base/delaycall.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kRunGraph = 1; // the running curve; graph 0 holds the previous run
// Marks a record as taken. Page one keeps the flag on the row 0 item of a group's column, page two
// on the column 0 item of a row, and the search for a free place reads only this flag, not the
// cell text.
constexpr int kFilledRole = Qt::UserRole + 1;
constexpr int kPointRole = Qt::UserRole + 2; // a displacement row's point on the x-t plot
// Groups fill columns 1 to 4 of the page one table; column 0 holds the quantity labels, hence the
// loops from 1 up to and including this value.
constexpr int kGroups = 4;
constexpr int kAreaRows = 10;
constexpr double kWindowStep = 0.1; // s per step of page two's time window

// Bare properties without a selector, so they have to be put inside a QTableWidget{...} block
// before use, as tableB and the live table's style do.
const QString kTableColours = QStringLiteral("alternate-background-color:#E5EAF5;background:#C8D5E8;gridline-color:rgb(255, "
                                             "255, 255);");
const QString kSelectedSwitch = QStringLiteral(
    "border-style: solid; border-width: 2px;border-color:#ffffff;background-color:#ffffff;color:#808080;");
const QString kOtherSwitch = QStringLiteral(
    "border-style: solid; border-width: 2px;border-color:#ffffff;background-color:#C0C0C0;color:#808080;");

QString picture(const char *name)
{
    return QStringLiteral(":/new/movira/") + QLatin1String(name);
}

QString tableB()
{
    return QStringLiteral("QTableWidget{") + kTableColours + QStringLiteral("selection-background-color:#75B6E0;selection-color:#000000;}");
}

// Empty text is returned as it came, because it has no first character to index. For example,
// "vend" becomes "Vend".
QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The item has no owner until a table's setItem takes it over, so the result must be handed
// straight to a table.
QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Builds the widgets from the inside out: tables and plots first, then the stacks that hold them,
// then the layout on contentWidget, which gives the parentless widgets their parent. The
// connections come last because they need the buttons and tables to exist.
experiment4003::experiment4003(QWidget *parent) : cartMotionExperiment(4003, parent)
{
    intervalBox->setObjectName(QStringLiteral("frequencyBox"));

    pageGroup = new QButtonGroup(this);
    auto *radios = new QVBoxLayout;
    radios->setSpacing(5);
    // The order fixes the page numbers: the first entry becomes page 1 and the second page 2,
    // which mode and the stacked widgets rely on.
    const std::pair<const char *, QString> pages[] = {{"relationRadio", tr("研究物理量的关系")},
                                                      {"areaRadio", tr("通过面积求位移")}};
    for (const auto &[name, text] : pages) {
        auto *radio = new QRadioButton(text);
        radio->setObjectName(QLatin1String(name));
        radio->setStyleSheet(QStringLiteral("QRadioButton{color:#ffffff}"));
        radio->setFont(QFont(uiFontFamily, 18));
        radio->setProperty("InitFontPointSize", 18);
        // The size is read before the button is added, so the ids come out as 1 and 2.
        // checkbuttonClicked subtracts one to get the stack index; ids assigned by Qt itself would
        // be negative and could not serve for that.
        pageGroup->addButton(radio, pageGroup->buttons().size() + 1);
        radios->addWidget(radio);
    }
    pageGroup->button(1)->setChecked(true);
    auto *top = new QVBoxLayout;
    top->setSpacing(20);
    top->addLayout(radios);
    top->addWidget(speedPanel(15));

    // Page one's data area: the live table and the record groups.
    experimentDataButton = tabButton("experimentDataButton", tr("实验数据"), true);
    recordTableButton = tabButton("recordTableButton", tr("记录表格"), false);
    realTimeTable = liveTable(
        "realTimeTable", QStringLiteral("QTableView::item{border:1px solid rgb(255,255, 255); }QTableWidget{")
                             + kTableColours + '}' + scrollBarStyle());
    buildRecordTable();
    dataStack = new QStackedWidget;
    dataStack->setObjectName(QStringLiteral("dataStack"));
    dataStack->addWidget(realTimeTable);
    dataStack->addWidget(recordTable);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(5);
    tabs->addWidget(experimentDataButton, 1);
    tabs->addWidget(recordTableButton, 2);
    tabs->addStretch(1);
    auto *dataArea = new QWidget;
    auto *dataLayout = new QVBoxLayout(dataArea);
    dataLayout->setSpacing(0);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->addLayout(tabs, 1);
    dataLayout->addWidget(dataStack, 8);
    buildRecordTable1();
    leftStack = new QStackedWidget;
    leftStack->setObjectName(QStringLiteral("leftStack"));
    leftStack->addWidget(dataArea);
    leftStack->addWidget(recordTable1);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addLayout(top, 3);
    left->addWidget(leftStack, 8);
    left->addLayout(intervalRow(tr("采集频率")), 1);

    // The plots with their switches.
    vtPlot = makePlot("vtPlot", tr("t(s)"), tr("v(m/s)"));
    xtPlot = makePlot("xtPlot", tr("t(s)"), tr("x(m)"));
    vtPlot1 = makePlot("vtPlot1", tr("t(s)"), tr("v(m/s)"));
    xtPlot1 = makePlot("xtPlot1", tr("t(s)"), tr("x(m)"));
    // The order of the two calls matters because curves are addressed by index: grey becomes graph
    // 0, the previous run, and red becomes graph 1, the running one.
    for (CustomPlotEx *plot : {vtPlot, xtPlot, vtPlot1}) {
        forceCart::addRunGraph(plot, QColor(169, 169, 169), QString());
        forceCart::addRunGraph(plot, QColor(255, 0, 0), QString());
    }
    // This plot holds taken points instead of runs: graph 0 shows them as unconnected marks, and
    // graph 1 is the fitted parabola, a line without marks.
    forceCart::addRunGraph(xtPlot1, QColor(255, 0, 0), QString())->setLineStyle(QCPGraph::lsNone);
    QCPGraph *parabola = forceCart::addRunGraph(xtPlot1, QColor(255, 0, 0), QString());
    parabola->setPen(QPen(QColor(255, 0, 0), 3));
    parabola->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));

    // The selected argument only sets the initial look, which has to agree with the plot its stack
    // shows first; later changes go through showSwitch.
    auto switchButton = [](const char *name, const char *text, bool selected) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setText(QLatin1String(text));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setFont(QFont(uiFontFamily, 18));
        button->setProperty("InitFontPointSize", 18);
        button->setStyleSheet(selected ? kSelectedSwitch : kOtherSwitch);
        return button;
    };
    v_tButton = switchButton("v_tButton", "v-t", true);
    x_tButton = switchButton("x_tButton", "x-t", false);
    v_tButton1 = switchButton("v_tButton1", "v_t", true);
    x_tButton1 = switchButton("x_tButton1", "x_t", false);
    plotStack = new QStackedWidget;
    plotStack->setObjectName(QStringLiteral("plotStack"));
    plotStack1 = new QStackedWidget;
    plotStack1->setObjectName(QStringLiteral("plotStack1"));
    rightStack = new QStackedWidget;
    rightStack->setObjectName(QStringLiteral("rightStack"));
    // Both pages get the same arrangement of two switches above a stack. In each stack v-t is
    // index 0 and x-t index 1, and the switch slots and the checks of currentIndex depend on that.
    const std::tuple<QToolButton *, QToolButton *, QStackedWidget *, CustomPlotEx *, CustomPlotEx *> plotPages[] = {
        {v_tButton, x_tButton, plotStack, vtPlot, xtPlot}, {v_tButton1, x_tButton1, plotStack1, vtPlot1, xtPlot1}};
    for (const auto &[vButton, xButton, stack, vPlot, xPlot] : plotPages) {
        stack->addWidget(vPlot);
        stack->addWidget(xPlot);
        auto *switches = new QHBoxLayout;
        switches->setSpacing(5);
        switches->addWidget(vButton, 1);
        switches->addWidget(xButton, 1);
        switches->addStretch(6);
        auto *plotPage = new QWidget;
        auto *plotLayout = new QVBoxLayout(plotPage);
        plotLayout->setSpacing(0);
        plotLayout->setContentsMargins(0, 0, 0, 0);
        plotLayout->addStretch(1);
        plotLayout->addLayout(switches);
        plotLayout->addWidget(stack, 10);
        plotLayout->addStretch(1);
        rightStack->addWidget(plotPage);
    }

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(30);
    content->setContentsMargins(10, 10, 30, 10);
    content->addLayout(left, 1);
    content->addWidget(rightStack, 2);

    // The bars are added in page order, since checkbuttonClicked picks the bar with the same index
    // as the left and right stacks.
    bottomStack->addWidget(buildButtonBar());
    bottomStack->addWidget(buildButtonBar1());

    // checkbuttonClicked has two overloads, so qOverload is needed to choose the one that takes
    // the button.
    connect(pageGroup, &QButtonGroup::buttonClicked, this,
            qOverload<QAbstractButton *>(&experiment4003::checkbuttonClicked));
    connect(experimentDataButton, &QToolButton::clicked, this, &experiment4003::experimentDataButtonCilcked);
    connect(recordTableButton, &QToolButton::clicked, this, &experiment4003::recordTableClicked);
    connect(recordTable, &QTableWidget::cellPressed, this, &experiment4003::t2CurrentCellChanged);
    connect(recordTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &experiment4003::t2sectionClicked);
    const std::pair<QToolButton *, void (experiment4003::*)()> switches[] = {
        {v_tButton, &experiment4003::v_tButtonClicked},
        {x_tButton, &experiment4003::x_tButtonClicked},
        {v_tButton1, &experiment4003::v_tButton1Clicked},
        {x_tButton1, &experiment4003::x_tButton1Clicked},
    };
    for (const auto &[button, action] : switches)
        connect(button, &QToolButton::clicked, this, action);
    // runSample does not call the stop slots itself when the cart passes the end of the track; it
    // emits these signals, and the connections lead to the same slots as the Stop buttons.
    connect(this, &experiment4003::triggerStop, this, &experiment4003::stopClicked);
    connect(this, &experiment4003::triggerStop1, this, &experiment4003::stopClicked1);
    // Each page's Stop ends only its own run.
    stopRunOnLoggerLoss([this] { return collecting || collecting1; },
                        [this] {
                            stopClicked();
                            stopClicked1();
                        });
}

experiment4003::~experiment4003() = default;

// ---- construction ------------------------------------------------------------------------

std::pair<QString, QString> experiment4003::speedLabels()
{
    // The Chinese texts of the initial and final speed differ from the
    // other languages', which look up their own short names.
    if (currentLanguage().contains(QLatin1String("zh")))
        return {tr("初速度\nv₀(m/s)"), tr("末速度\nv(m/s)")};
    // The unit stays on the second line of the label; only the first letter of the looked-up text
    // is raised.
    return {upperFirst(tr("vstart\n(m/s)")), upperFirst(tr("vend\n(m/s)"))};
}

// The table is laid on its side: a column is one record and the rows are its quantities. That is
// why whole columns are selected and why the delete slot works on the current column.
void experiment4003::buildRecordTable()
{
    recordTable = new QTableWidget(5, kGroups + 1);
    recordTable->setObjectName(QStringLiteral("recordTable"));
    recordTable->setHorizontalHeaderLabels({tr("数据序号"), tr("第一组"), tr("第二组"), tr("第三组"), tr("第四组")});
    styleHeader(recordTable->horizontalHeader(), 80, headerStyle());
    recordTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    recordTable->verticalHeader()->hide();
    recordTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    recordTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordTable->setAlternatingRowColors(true);
    recordTable->setStyleSheet(tableB() + scrollBarStyle());
    recordTable->setFocusPolicy(Qt::NoFocus);
    QFont font = recordTable->font();
    font.setPointSize(12);
    recordTable->setFont(font);
    recordTable->setProperty("InitFontPointSize", 12);
    const auto [initialSpeed, finalSpeed] = speedLabels();
    const QString labels[] = {
        initialSpeed,
        finalSpeed,
        tr("时间差\n∆t(s)"),
        tr("速度差\n∆v(m/s)"),
        tr("加速度\na(m/s²)"),
    };
    for (int row = 0; row < 5; ++row) {
        QTableWidgetItem *label = centred(labels[row]);
        // The labels can be neither selected nor made active by a click, so they do not become
        // part of a group's selection.
        label->setFlags(label->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        recordTable->setItem(row, 0, label);
        // Every cell gets an item here because the take, delete and clear slots call item(row,
        // column) and use the result without a null test.
        for (int column = 1; column <= kGroups; ++column)
            recordTable->setItem(row, column, centred(QString()));
    }
    for (int column = 1; column <= kGroups; ++column)
        recordTable->item(0, column)->setData(kFilledRole, false);
    // Makes the first group current from the start, so that Delete has a group to work on before a
    // cell has been pressed.
    recordTable->setCurrentCell(0, 1);
}

// Here a row is one record, unlike the page one table. Column 0 carries the row number and, in its
// item data, the filled flag and the point plotted for the row, so it must keep its item when a
// record is emptied.
void experiment4003::buildRecordTable1()
{
    recordTable1 = new QTableWidget(kAreaRows, 5);
    recordTable1->setObjectName(QStringLiteral("recordTable1"));
    const auto [initialSpeed, finalSpeed] = speedLabels();
    recordTable1->setHorizontalHeaderLabels({tr("数据序号"), tr("时间\nt(s)"), initialSpeed, finalSpeed, tr("面积\nx(m)")});
    styleHeader(recordTable1->horizontalHeader(), 70,
                QStringLiteral("QHeaderView::section{border:2px;background-color:#146698;color: white;"
                               "gridline-color:rgb(255, 255, 255);};"));
    recordTable1->horizontalHeader()->setHighlightSections(false);
    recordTable1->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    recordTable1->verticalHeader()->hide();
    recordTable1->setSelectionBehavior(QAbstractItemView::SelectRows);
    recordTable1->setSelectionMode(QAbstractItemView::SingleSelection);
    recordTable1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordTable1->setAlternatingRowColors(true);
    recordTable1->setFocusPolicy(Qt::NoFocus);
    recordTable1->setStyleSheet(tableB() + scrollBarStyle());
    QFont font = recordTable1->font();
    font.setPointSize(12);
    recordTable1->setFont(font);
    recordTable1->setProperty("InitFontPointSize", 12);
    for (int row = 0; row < kAreaRows; ++row) {
        // No filled flag is set here: an item without that role returns an invalid QVariant, whose
        // toBool is false, so a new row already counts as free.
        recordTable1->setItem(row, 0, centred(QString::number(row + 1)));
        for (int column = 1; column < 5; ++column)
            recordTable1->setItem(row, column, centred(QString()));
    }
    recordTable1->setCurrentCell(0, 0);
}

// Makes page one's buttons, keeps those whose picture changes later in members and connects each
// button to its slot. The starting pictures show a page with no run: Start is available, while
// Stop, selection and take are not.
QWidget *experiment4003::buildButtonBar()
{
    QToolButton *trailerButton = barButton("trailerButton", tr("拖车设置"), picture("cartSetBtn_normal"));
    QToolButton *balance = barButton("balanceFrictionButton", tr("平衡摩擦力"), picture("blance_normal"));
    // The picture names read the other way round from what one expects: "start_normal" stands for
    // an available action and "start_enable" for one that is off. The picture does not block a
    // click; startClicked checks its own flag.
    startButton = barButton("startButton", tr("开始"), picture("start_normal"));
    stopButton = barButton("stopButton", tr("停止"), picture("stop_enable"));
    selectionRectButton = barButton("selectionRectButton", tr("选区"), picture("zoon_enable"));
    acqurieValueButton = barButton("acqurieValueButton", tr("取值"), picture("SaveToTable_disabled"));
    deleteButton = barButton("deleteButton", tr("删除"), picture("delete_normal"));
    clearSreenButton = barButton("clearSreenButton", tr("清屏"), picture("clearBtn_normal"));

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("buttonBar"));
    bar->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0)"));
    auto *row = new QHBoxLayout(bar);
    row->setSpacing(10);
    row->setContentsMargins(0, 5, 0, 0);
    for (QToolButton *button : {trailerButton, balance, startButton, stopButton, selectionRectButton,
                                acqurieValueButton, deleteButton})
        row->addWidget(button, 1);
    row->addStretch(2);
    row->addWidget(clearSreenButton, 1);
    row->addStretch(1);

    const std::pair<QToolButton *, void (experiment4003::*)()> actions[] = {
        {trailerButton, &experiment4003::trailerClicked},
        {balance, &experiment4003::balanceFrictionClicked},
        {startButton, &experiment4003::startClicked},
        {stopButton, &experiment4003::stopClicked},
        {selectionRectButton, &experiment4003::selectionRectClicked},
        {acqurieValueButton, &experiment4003::acqurieValueClicked},
        {deleteButton, &experiment4003::deleteClicked},
        {clearSreenButton, &experiment4003::clearSreenClicked},
    };
    for (const auto &[button, action] : actions)
        connect(button, &QToolButton::clicked, this, action);
    return bar;
}

// Page two's counterpart of buildButtonBar, with point selection, an adjustable window and the fit
// in addition. The trailer and friction buttons lead to the same slots as on page one.
QWidget *experiment4003::buildButtonBar1()
{
    QToolButton *trailerButton1 = barButton("trailerButton1", tr("拖车设置"), picture("cartSetBtn_normal"));
    QToolButton *balance1 = barButton("balanceFrictionButton1", tr("平衡摩擦力"), picture("blance_normal"));
    startButton1 = barButton("startButton1", tr("开始"), picture("start_normal"));
    stopButton1 = barButton("stopButton1", tr("停止"), picture("stop_enable"));
    selectionPointButton = barButton("selectionPointButton", tr("选点"), picture("recordPoint_enable"));
    acqurieValueButton1 = barButton("acqurieValueButton1", tr("取值"), picture("SaveToTable_disabled"));
    QToolButton *deleteButton1 = barButton("deleteButton1", tr("删除"), picture("delete_normal"));
    quadraticFitButton = barButton("quadraticFitButton", tr("二次拟合"), picture("fit_enable"));
    clearSreenButton1 = barButton("clearSreenButton1", tr("清屏"), picture("clearBtn_normal"));

    // The window width n (n × 0.1 s) between − and +.
    pointCountLabel = new QLabel(QStringLiteral("1"));
    pointCountLabel->setObjectName(QStringLiteral("pointCountLabel"));
    pointCountLabel->setAlignment(Qt::AlignCenter);
    pointCountLabel->setEnabled(false);
    pointCountLabel->setAutoFillBackground(true);
    const QString blanks(31, QLatin1Char(' '));
    pointCountLabel->setStyleSheet(blanks + QStringLiteral("border:none;") + blanks + QStringLiteral("color: rgb(0,0,0);")
                                   + blanks + QStringLiteral("background-color:rgba(255,255,255,0);") + blanks);
    pointCountLabel->setProperty("InitFontPointSize", 18);
    // Makes an icon-only button for changing the window width. The blanks put between the style
    // declarations have no effect on how Qt reads the sheet.
    auto stepButton = [](const char *name, const char *icon, int blankCount) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        setPicture(button, picture(icon));
        button->setIconSize(QSize(30, 30));
        button->setProperty("InitIconSize", QSize(30, 30));
        button->setAutoFillBackground(true);
        const QString gap(blankCount, QLatin1Char(' '));
        button->setStyleSheet(QStringLiteral("QToolButton{") + gap + QStringLiteral("border:none;") + gap
                              + QStringLiteral("background-color:rgba(255,255,255,0);") + gap + QStringLiteral("}"));
        return button;
    };
    subPointButton = stepButton("subPointButton", "sub_normal", 34);
    addPointButton = stepButton("addPointButton", "add_disable", 29);
    // The step buttons show an icon and no text, so a screen reader needs these names to tell them
    // apart.
    subPointButton->setAccessibleName(tr("减少取点数"));
    addPointButton->setAccessibleName(tr("增加取点数"));
    auto *windowBox = new customWidget;
    windowBox->setObjectName(QStringLiteral("pointWindowBox"));
    auto *steps = new QHBoxLayout;
    steps->setSpacing(0);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->addWidget(subPointButton);
    steps->addWidget(pointCountLabel);
    steps->addWidget(addPointButton);
    auto *boxLayout = new QVBoxLayout(windowBox);
    boxLayout->addLayout(steps, 3);
    boxLayout->addStretch(1);

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("buttonBar1"));
    bar->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0)"));
    auto *row = new QHBoxLayout(bar);
    row->setSpacing(20);
    row->setContentsMargins(10, 5, 10, 0);
    for (QToolButton *button : {trailerButton1, balance1, startButton1, stopButton1, selectionPointButton})
        row->addWidget(button, 1);
    row->addWidget(windowBox, 2);
    for (QToolButton *button : {acqurieValueButton1, deleteButton1, quadraticFitButton, clearSreenButton1})
        row->addWidget(button, 1);

    const std::pair<QToolButton *, void (experiment4003::*)()> actions[] = {
        {trailerButton1, &experiment4003::trailerClicked},
        {balance1, &experiment4003::balanceFrictionClicked},
        {startButton1, &experiment4003::startClicked1},
        {stopButton1, &experiment4003::stopClicked1},
        {selectionPointButton, &experiment4003::selectionPointClicked},
        {acqurieValueButton1, &experiment4003::acqurieValueClicked1},
        {deleteButton1, &experiment4003::deleteClicked1},
        {quadraticFitButton, &experiment4003::quadraticFitClicked},
        {clearSreenButton1, &experiment4003::clearSreenClicked1},
        {addPointButton, &experiment4003::addPointClicked},
        {subPointButton, &experiment4003::subPointClicked},
    };
    for (const auto &[button, action] : actions)
        connect(button, &QToolButton::clicked, this, action);
    return bar;
}

// ---- sensors, runs and samples -----------------------------------------------------------

void experiment4003::sensorsReady()
{
    // Start is opened on both pages at once, because they use the same sensors. startClicked and
    // startClicked1 return without effect while their flag is false.
    startEnabled = true;
    startEnabled1 = true;
}

void experiment4003::prepareLogger()
{
    // Does nothing while the experiment is hidden or one of its two sensors is missing.
    if (isHidden() || !positionSensor || !velocitySensor)
        return;
    // A page one run has to end before the logger is set up again; without a run the call returns
    // at once.
    stopClicked();
    cartMotionExperiment::prepareLogger();
}

// The part of a start that both pages share. It expects the caller to have set its collecting flag
// already, moves the finished curves aside and returns the channels, which the caller then passes
// to restartCollect.
std::vector<int> experiment4003::beginRun(std::initializer_list<CustomPlotEx *> plots)
{
    // Negative means that no sample of that kind has arrived in this run; runSample puts in the
    // speed index when the first accepted speed sample comes.
    speedStartIndex = -1;
    positionStartIndex = -1;
    // Read once per run, so that the whole curve is scaled with one interval even if the setting
    // is changed while samples come in.
    sampleInterval = intervalSeconds();
    // Graph 1 is handed on to graph 0 before new samples arrive; otherwise the new run would be
    // appended to the old curve.
    for (CustomPlotEx *plot : plots)
        forceCart::keepPreviousRun(plot, {{1, 0}});
    delayCall(this, 500, [this] { continuousCollectShow(); });
    return runChannels();
}

void experiment4003::startClicked()
{
    // The tests run from left to right, so the question about the previous run comes up only when
    // a start is possible at all. It concerns graph 0, whose curve gives way when the last run
    // moves there.
    if (refuseStart() || !startEnabled || !droppedRunMayGo({vtPlot->graph(0), xtPlot->graph(0)}))
        return;
    // Set before the delayed loops are scheduled, because they repeat only while it is true, and
    // before collection restarts, because runSample drops samples without it.
    collecting = true;
    realTimeTable->clearCells();
    const std::vector<int> channels = beginRun({vtPlot, xtPlot});
    setTrailerOperatingStatus(true);
    delayCall(this, 100, [this] { plotUpdate(); });
    restartCollect(channels, rateCode());
    setPicture(startButton, picture("start_enable"));
    setPicture(stopButton, picture("stop_btn_bg_normal"));
    setPicture(clearSreenButton, picture("clearBtn_enable"));
    // The selection belongs to the finished curve, which is about to move to graph 0, so it is
    // closed and taking is switched off until a new selection is made.
    vtPlot->closeSelectArea();
    setPicture(selectionRectButton, picture("zoon_enable"));
    setPicture(acqurieValueButton, picture("SaveToTable_disabled"));
    startEnabled = false;
    stopEnabled = true;
    selectAreaEnabled = false;
    acquireEnabled = false;
    clearEnabled = false;
    // The saved copies are reset too, since v_tButtonClicked restores the live flags from them and
    // would otherwise bring back the state from before the run.
    savedSelectAreaEnabled = false;
    savedAcquireEnabled = false;
}

// Ends page one's run and opens selection and clearing. The guard on stopEnabled makes it harmless
// to call without a run, which page switching, reset, logger preparation and logger loss rely on.
void experiment4003::stopClicked()
{
    if (!stopEnabled)
        return;
    setTrailerOperatingStatus(false);
    // Speed samples are recorded only after motion has been seen, so the next page one run waits
    // again for the cart to move.
    motionStarted = false;
    collecting = false;
    startEnabled = true;
    stopEnabled = false;
    // Leaves the run's own collection and goes back to the default one.
    restartDefaultCollect();
    setPicture(startButton, picture("start_normal"));
    setPicture(stopButton, picture("stop_enable"));
    selectAreaEnabled = true;
    acquireEnabled = false;
    // Keeps the copy in step with the live flag, so that returning to the v-t plot finds selection
    // available for the new curve.
    savedSelectAreaEnabled = true;
    savedAcquireEnabled = false;
    clearEnabled = true;
    setPicture(selectionRectButton, picture("zoon_normal"));
    setPicture(clearSreenButton, picture("clearBtn_normal"));
}

// Page two records only speed against time, so just vtPlot1 passes a curve on. The points on
// xtPlot1 come from takes, not from the run, and survive a new start.
void experiment4003::startClicked1()
{
    if (refuseStart() || !startEnabled1 || !droppedRunMayGo({vtPlot1->graph(0)}))
        return;
    collecting1 = true;
    const std::vector<int> channels = beginRun({vtPlot1});
    delayCall(this, 100, [this] { plotUpdate1(); });
    restartCollect(channels, rateCode());
    setPicture(startButton1, picture("start_enable"));
    setPicture(stopButton1, picture("stop_btn_bg_normal"));
    setPicture(clearSreenButton1, picture("clearBtn_enable"));
    // The cursor and the window refer to the finished curve, so both are removed before the new
    // one grows.
    vtPlot1->showVerticalCursor(false, true);
    vtPlot1->resetSelectArea();
    setPicture(acqurieValueButton1, picture("SaveToTable_disabled"));
    setPicture(selectionPointButton, picture("recordPoint_enable"));
    addPointEnabled = false;
    startEnabled1 = false;
    stopEnabled1 = true;
    selectPointEnabled1 = false;
    clearEnabled1 = false;
}

// Ends page two's run and opens point selection and clearing. Like stopClicked it returns at once
// without a run, so it can be called from a page switch or a reset.
void experiment4003::stopClicked1()
{
    if (!stopEnabled1)
        return;
    collecting1 = false;
    startEnabled1 = true;
    stopEnabled1 = false;
    restartDefaultCollect();
    setPicture(startButton1, picture("start_normal"));
    setPicture(stopButton1, picture("stop_enable"));
    selectPointEnabled1 = true;
    clearEnabled1 = true;
    setPicture(selectionPointButton, picture("recordPoint_normal"));
    setPicture(clearSreenButton1, picture("clearBtn_normal"));
}

// Takes one sample, whose key is a running sample number, not a time. Position samples decide when
// recording begins and ends; speed samples form the v-t curve of the current page. On page one the
// positions are plotted too, on page two they only steer the run.
void experiment4003::runSample(const QString &vName, double key, double value)
{
    // Only the page whose run records takes its samples; what still
    // arrives after a stop or from friction balancing stays out of the
    // finished curves.
    const bool pageOne = mode == 1;
    if (!(pageOne ? collecting : collecting1))
        return;
    if (isPosition(vName)) {
        qCDebug(lcQuorExperiments) << "continuouslyCollectData shiftingInfo:" << value;
        const forceCart::Track step = forceCart::trackAt(value, motionStarted);
        if (step == forceCart::Track::Moving) {
            // exchange sets the flag and returns its old value, so the start index is stored only
            // for the first moving sample. The curve then begins at t = 0: with an interval of
            // 0.05 s and a first key of 40, key 46 lands at 6 × 0.05 = 0.30 s.
            if (!std::exchange(motionStarted, true))
                positionStartIndex = key;
            if (pageOne)
                forceCart::appendRunPoint(xtPlot, kRunGraph, (key - positionStartIndex) * sampleInterval, value);
        } else if (step == forceCart::Track::Past && pageOne) {
            // The connected stop slot clears the collecting flag, after which the check at the top
            // turns away samples that still arrive.
            emit triggerStop();
        } else if (step == forceCart::Track::Past) {
            emit triggerStop1();
        }
        return;
    }
    // Speeds from before the cart moved are left out, so the curve does not begin with a stretch
    // of standing still.
    if (!isVelocity(vName) || !motionStarted)
        return;
    // Speed has its own zero because its first accepted sample may carry another number than the
    // first moving position. The v-t curve therefore starts at t = 0 by itself.
    if (speedStartIndex < 0)
        speedStartIndex = key;
    const double t = (key - speedStartIndex) * sampleInterval;
    if (pageOne) {
        forceCart::appendRunPoint(vtPlot, kRunGraph, t, value);
        // The count of rows in use is also the index of the next free one, so each sample is
        // appended below the last.
        const int row = realTimeTable->dataRowCount();
        realTimeTable->setCellText(row, 0, cartNumber(t, 2));
        realTimeTable->setCellText(row, 1, cartNumber(value, 2));
    } else {
        forceCart::appendRunPoint(vtPlot1, kRunGraph, t, value);
    }
    // Only stored here; continuousCollectShow puts it on the display every half second, which
    // keeps the readout legible at high sample rates.
    latestSpeed = value;
}

// Shows the speed first and tests the flags afterwards, so one more pass follows a stop and leaves
// the last recorded speed on display.
void experiment4003::continuousCollectShow()
{
    showSpeed(latestSpeed);
    if (collecting || collecting1)
        delayCall(this, 500, [this] { continuousCollectShow(); });
}

// Redrawing on a timer instead of per sample keeps the cost independent of the sample rate. The
// pass that follows a stop still draws the samples that came after the previous one.
void experiment4003::plotUpdate()
{
    vtPlot->replot(QCustomPlot::rpRefreshHint);
    xtPlot->replot(QCustomPlot::rpRefreshHint);
    realTimeTable->scrollToBottom();
    if (collecting)
        delayCall(this, 100, [this] { plotUpdate(); });
}

void experiment4003::plotUpdate1()
{
    vtPlot1->replot(QCustomPlot::rpRefreshHint);
    xtPlot1->replot(QCustomPlot::rpRefreshHint);
    if (collecting1)
        delayCall(this, 100, [this] { plotUpdate1(); });
}

void experiment4003::checkbuttonClicked(QAbstractButton *button)
{
    checkbuttonClicked(pageGroup->id(button));
}

// Ids are 1 and 2, stack indices 0 and 1. The page being left has its run stopped, because
// runSample looks only at the flag of the page in mode and the old run would get no more samples.
void experiment4003::checkbuttonClicked(int id)
{
    mode = id;
    if (id == 1)
        stopClicked1();
    else
        stopClicked();
    leftStack->setCurrentIndex(id - 1);
    rightStack->setCurrentIndex(id - 1);
    bottomStack->setCurrentIndex(id - 1);
}

void experiment4003::resetExperiment()
{
    // The runs are stopped first, since clearing is refused during a run and samples could refill
    // the emptied plots.
    stopClicked();
    stopClicked1();
    clearEnabled = true;
    clearEnabled1 = true;
    pageGroup->button(1)->setChecked(true);
    // setChecked does not make the group emit buttonClicked, so the signal is sent by hand to move
    // mode and the stacks to page one.
    emit pageGroup->buttonClicked(pageGroup->button(1));
    experimentDataButtonCilcked();
    v_tButtonClicked();
    plotStack1->setCurrentIndex(0);
    showSwitch(v_tButton1, x_tButton1);
    setPicture(quadraticFitButton, picture("fit_enable"));
    clearSreenClicked();
    clearSreenClicked1();
}

// ---- page one: speed change and acceleration ---------------------------------------------

void experiment4003::selectionRectClicked()
{
    if (!selectAreaEnabled)
        return;
    // The new state is the opposite of what the plot shows now, so one button opens and closes the
    // area, and taking is available exactly while it is open.
    acquireEnabled = !vtPlot->isSelectAreaOpen();
    if (acquireEnabled)
        vtPlot->openSelectArea();
    else
        vtPlot->closeSelectArea();
    setPicture(selectionRectButton, picture(acquireEnabled ? "zoon_Selected" : "zoon_normal"));
    setPicture(acqurieValueButton, picture(acquireEnabled ? "SaveToTable_normal" : "SaveToTable_disabled"));
}

void experiment4003::acqurieValueClicked()
{
    // Read from the running curve only; the grey previous run under the same area is ignored.
    const QMap<double, double> points = vtPlot->selectAreaData(kRunGraph);
    if (points.size() < 2)
        return; // a single point spans no time
    const double vFirst = points.first();
    const double vLast = points.last();
    // The map is ordered by time and its keys differ, so with two or more points this is above
    // zero and the division below is defined.
    const double dt = std::abs(points.firstKey() - points.lastKey());
    const double dv = vLast - vFirst;
    // The first free group is used; when all four are filled, group four is overwritten. With
    // groups 1 and 3 filled the take goes to 2.
    int column = kGroups;
    for (int c = 1; c <= kGroups; ++c) {
        if (!recordTable->item(0, c)->data(kFilledRole).toBool()) {
            column = c;
            break;
        }
    }
    const double hundredths[] = {vFirst, vLast, dt, dv};
    for (int row = 0; row < 4; ++row)
        recordTable->item(row, column)->setText(cartNumber(hundredths[row], 2));
    // The acceleration to hundredths, written with three decimals.
    recordTable->item(4, column)->setText(cartNumber(truncateDecimals(dv / dt, 2), 3));
    recordTable->item(0, column)->setData(kFilledRole, true);
    recordTableClicked();
}

// Empties the current group and frees its column, which the next take then fills if no earlier one
// is free. Later groups do not move up.
void experiment4003::deleteClicked()
{
    // Column 0 holds the labels, and -1 means that no cell is current; both are refused.
    const int column = recordTable->currentColumn();
    if (column <= 0)
        return;
    for (int row = 0; row < 5; ++row) {
        recordTable->item(row, column)->setText(QString());
        recordTable->item(row, column)->setData(kFilledRole, false);
    }
}

void experiment4003::clearSreenClicked()
{
    // The flag is tested first, so no question is asked while a run is going on.
    if (!clearEnabled || !clearingConfirmed())
        return;
    // Both graphs go, the previous run as well as the last one, and the axes return to their empty
    // ranges.
    for (CustomPlotEx *plot : {vtPlot, xtPlot}) {
        plot->graph(0)->data()->clear();
        plot->graph(1)->data()->clear();
        plot->xAxis->setRange(0, 2);
        plot->yAxis->setRange(0, 1);
        plot->replot(QCustomPlot::rpRefreshHint);
    }
    realTimeTable->scrollToBottom();
    realTimeTable->clearCells();
    for (int column = 1; column <= kGroups; ++column) {
        for (int row = 0; row < 5; ++row)
            recordTable->item(row, column)->setText(QString());
        recordTable->item(0, column)->setData(kFilledRole, false);
    }
    showSpeed(0);
    if (vtPlot->isSelectAreaOpen())
        vtPlot->closeSelectArea();
    selectAreaEnabled = false;
    setPicture(selectionRectButton, picture("zoon_enable"));
    acquireEnabled = false;
    setPicture(acqurieValueButton, picture("SaveToTable_disabled"));
    // Without this, a switch to x-t and back could bring selection back for a curve that no longer
    // exists.
    savedSelectAreaEnabled = selectAreaEnabled;
    savedAcquireEnabled = acquireEnabled;
    pointsCleared();
}

void experiment4003::showSwitch(QToolButton *selected, QToolButton *other)
{
    selected->setStyleSheet(kSelectedSwitch);
    other->setStyleSheet(kOtherSwitch);
}

// Returns to the v-t plot and takes back the flags put aside by x_tButtonClicked. An area still
// open over an empty curve is closed, and the picture is then chosen from what is really shown.
void experiment4003::v_tButtonClicked()
{
    plotStack->setCurrentIndex(0);
    showSwitch(v_tButton, x_tButton);
    selectAreaEnabled = savedSelectAreaEnabled;
    acquireEnabled = savedAcquireEnabled;
    const bool curve = !vtPlot->graph(kRunGraph)->data()->isEmpty();
    if (!curve && vtPlot->isSelectAreaOpen())
        vtPlot->closeSelectArea();
    const char *selection = curve && vtPlot->isSelectAreaOpen() ? "zoon_Selected"
                            : selectAreaEnabled                  ? "zoon_normal"
                                                                 : "zoon_enable";
    setPicture(selectionRectButton, picture(selection));
    setPicture(deleteButton, picture("delete_normal"));
    setPicture(acqurieValueButton, picture(acquireEnabled ? "SaveToTable_normal" : "SaveToTable_disabled"));
}

void experiment4003::x_tButtonClicked()
{
    plotStack->setCurrentIndex(1);
    showSwitch(x_tButton, v_tButton);
    // The x-t plot offers no selection, so the live flags are put aside and switched off in one
    // step; v_tButtonClicked reads them back.
    savedSelectAreaEnabled = std::exchange(selectAreaEnabled, false);
    savedAcquireEnabled = std::exchange(acquireEnabled, false);
    setPicture(selectionRectButton, picture("zoon_enable"));
    setPicture(deleteButton, picture("delete_enable"));
    setPicture(acqurieValueButton, picture("SaveToTable_disabled"));
}

void experiment4003::experimentDataButtonCilcked()
{
    showTab(dataStack, experimentDataButton, recordTableButton, false);
}

void experiment4003::recordTableClicked()
{
    showTab(dataStack, experimentDataButton, recordTableButton, true);
}

// Remembers the group pressed, so that a press on the label column's header can return to it.
void experiment4003::t2CurrentCellChanged(int, int currentColumn)
{
    recordColumn = currentColumn;
}

// A press on the header of column 0 would otherwise make the labels current, and deleteClicked
// refuses that column.
void experiment4003::t2sectionClicked(int logicalIndex)
{
    if (logicalIndex == 0)
        recordTable->setCurrentCell(0, recordColumn); // the label column keeps the last group chosen
    else
        recordColumn = logicalIndex;
}

// ---- page two: displacement from the area under v-t --------------------------------------

void experiment4003::selectionPointClicked()
{
    if (!selectPointEnabled1)
        return;
    // Turns the cursor on or off, the opposite of its present state. Switching it off also removes
    // the window, which starts at the cursor and has no meaning without it.
    const bool on = !vtPlot1->isVerticalCursorShown();
    setPicture(selectionPointButton, picture(on ? "recordPoint_Selected" : "recordPoint_normal"));
    vtPlot1->showVerticalCursor(on, true);
    if (!on)
        vtPlot1->closeSelectArea();
    acquireEnabled = on;
    addPointEnabled = on;
    setPicture(acqurieValueButton1, picture(on ? "SaveToTable_normal" : "SaveToTable_disabled"));
    if (!on)
        vtPlot1->resetSelectArea();
    setPicture(addPointButton, picture(on ? "add_normal" : "add_disable"));
}

// Stores the width in the label and marks the window from the cursor to the right. With the cursor
// at 0.35 s and n = 3 it covers 0.35 s to 0.65 s.
void experiment4003::setPointWindow(int n)
{
    pointCountLabel->setText(QString::number(n));
    const double k = vtPlot1->cursorKey();
    vtPlot1->openSelectArea();
    vtPlot1->setSelectArea(k, k + kWindowStep * n);
}

void experiment4003::addPointClicked()
{
    if (!vtPlot1->isVerticalCursorShown() || !addPointEnabled)
        return;
    const int n = pointCountLabel->text().toInt() + 1;
    // The window is widened before the end is tested, so the last step may reach beyond the curve.
    // With the cursor at 0.75 s and a curve ending at 1.00 s, n = 2 ends at 0.95 s and n = 3 at
    // 1.05 s, after which widening stops.
    setPointWindow(n);
    // The window has reached the end of the curve (or there is none).
    const QCPGraphDataContainer &curve = *vtPlot1->graph(kRunGraph)->data();
    // The container is sorted by time, so its last element is the end of the curve. The empty test
    // has to come first, because there would be no element to read.
    if (curve.isEmpty() || vtPlot1->cursorKey() + kWindowStep * n >= (curve.constEnd() - 1)->key)
        addPointEnabled = false;
}

void experiment4003::subPointClicked()
{
    if (!vtPlot1->isVerticalCursorShown())
        return;
    const int n = pointCountLabel->text().toInt();
    // One step of 0.1 s is the narrowest window.
    if (n <= 1)
        return;
    setPointWindow(n - 1);
    // A narrower window leaves room again, so widening is allowed even if the end had been
    // reached.
    addPointEnabled = true;
}

// Turns the window into a record: the speeds at its ends and the area under the curve between
// them. The pair of time and area also becomes a point on the x-t plot, which quadraticFit uses
// later.
void experiment4003::acqurieValueClicked1()
{
    // At width 1 neither step button need have been pressed, so the window may not have been set
    // yet; it is set here from the cursor's present place.
    if (pointCountLabel->text() == QLatin1String("1")) {
        const double k = vtPlot1->cursorKey();
        vtPlot1->setSelectArea(k, k + kWindowStep);
    }
    const QMap<double, double> points = vtPlot1->selectAreaData(kRunGraph);
    if (points.size() < 2)
        return; // a single point spans no time
    // The time is that of the last sample inside the window, not the window's edge. With samples
    // every 0.05 s and a window from 0.42 s to 0.52 s it is 0.50 s.
    const double t = truncateDecimals(points.lastKey(), 2);
    const double x = truncateDecimals(areaUnderCurveUniform(points), 2);
    xtPlot1->addData(0, t, x);
    // Starts from the last row, which is kept only if the search finds no free one. Deleted rows
    // in the middle are therefore filled before the table counts as full.
    int row = kAreaRows - 1;
    for (int r = 0; r < kAreaRows; ++r) {
        if (!recordTable1->item(r, 0)->data(kFilledRole).toBool()) {
            row = r;
            break;
        }
    }
    // True only for a full table, since otherwise the search has stopped at a free row.
    const bool replacing = recordTable1->item(row, 0)->data(kFilledRole).toBool();
    if (replacing)
        removeAreaPoint(row); // the table is full: its last row is taken again
    // Must follow the removal of the old point, because it overwrites the coordinates by which
    // removeAreaPoint finds that point.
    writeAreaRow(row, t, points.first(), points.last(), x);
    xtPlot1->replot(QCustomPlot::rpRefreshHint);
    // The parabola on view was drawn through a point that has just been replaced, so it is worked
    // out again.
    if (replacing && xtPlot1->graph(1)->dataCount() > 1 && plotStack1->currentIndex() == 1)
        quadraticFit();
    recordTableClicked();
}

void experiment4003::writeAreaRow(int row, double t, double vFirst, double vLast, double x)
{
    const double values[] = {t, vFirst, vLast, x};
    for (int column = 1; column < 5; ++column)
        recordTable1->item(row, column)->setText(cartNumber(values[column - 1], 2));
    recordTable1->item(row, 0)->setData(kFilledRole, true);
    // Keeps the same doubles that went to the plot rather than the cell text, so that
    // removeAreaPoint can find the point by exact comparison.
    recordTable1->item(row, 0)->setData(kPointRole, QPointF(t, x));
}

// Rebuilds the point graph without the row's own point. The row must still hold its stored
// coordinates, so call this before the row is written anew.
void experiment4003::removeAreaPoint(int row)
{
    const QPointF point = recordTable1->item(row, 0)->data(kPointRole).toPointF();
    QVector<double> keys;
    QVector<double> values;
    bool removed = false;
    for (const QCPGraphData &p : *xtPlot1->graph(0)->data()) {
        // Only the first match is dropped. If two rows both plotted (0.50, 0.12), deleting one of
        // them leaves the other's point in place.
        if (!removed && p.key == point.x() && p.value == point.y()) {
            removed = true;
            continue;
        }
        keys << p.key;
        values << p.value;
    }
    // The points were copied in the container's order, which is sorted by key, so the graph can be
    // told that no sorting is needed.
    xtPlot1->graph(0)->setData(keys, values, true);
}

// Frees the row and takes its point off the plot. Other rows keep their places, and the next take
// fills the first gap.
void experiment4003::deleteClicked1()
{
    const int row = recordTable1->currentRow();
    if (row < 0 || !recordTable1->item(row, 0)->data(kFilledRole).toBool())
        return; // a free row has no point
    removeAreaPoint(row);
    xtPlot1->replot(QCustomPlot::rpRefreshHint);
    for (int column = 1; column < 5; ++column)
        recordTable1->item(row, column)->setText(QString());
    recordTable1->item(row, 0)->setData(kFilledRole, false);
    // A drawn parabola has to follow the remaining points. If fewer than three different times are
    // left, quadraticFit just removes it.
    if (xtPlot1->graph(1)->dataCount() > 1)
        quadraticFit();
}

// Clears both of page two's plots and its table, then puts the selection tools back to their state
// before a run. It is refused during a run, before any question is asked.
void experiment4003::clearSreenClicked1()
{
    if (!clearEnabled1 || !clearingConfirmed())
        return;
    for (CustomPlotEx *plot : {vtPlot1, xtPlot1}) {
        plot->graph(0)->data()->clear();
        plot->graph(1)->data()->clear();
        plot->xAxis->setRange(0, 2);
        plot->yAxis->setRange(0, 1);
        plot->replot(QCustomPlot::rpRefreshHint);
    }
    for (int row = 0; row < kAreaRows; ++row) {
        for (int column = 1; column < 5; ++column)
            recordTable1->item(row, column)->setText(QString());
        // The stored point stays in the item, but it is not used while the row counts as free, and
        // the next take overwrites it.
        recordTable1->item(row, 0)->setData(kFilledRole, false);
    }
    showSpeed(0);
    setPicture(selectionPointButton, picture("recordPoint_enable"));
    vtPlot1->showVerticalCursor(false, true);
    setPicture(acqurieValueButton1, picture("SaveToTable_disabled"));
    setPicture(addPointButton, picture("add_disable"));
    vtPlot1->closeSelectArea();
    selectPointEnabled1 = false;
    acquireEnabled = false;
    addPointEnabled = false;
    setPicture(quadraticFitButton, picture("fit_enable"));
    // The width goes back to one step, so the next curve does not inherit a window chosen for this
    // one.
    pointCountLabel->setText(QStringLiteral("1"));
    pointsCleared();
}

void experiment4003::v_tButton1Clicked()
{
    plotStack1->setCurrentIndex(0);
    showSwitch(v_tButton1, x_tButton1);
    // Fitting works on the x-t plot alone, so its picture goes dark here and lights up in
    // x_tButton1Clicked.
    setPicture(quadraticFitButton, picture("fit_enable"));
}

void experiment4003::x_tButton1Clicked()
{
    plotStack1->setCurrentIndex(1);
    showSwitch(x_tButton1, v_tButton1);
    xtPlot1->fitValueRange(0, 0.2);
    setPicture(quadraticFitButton, picture("fit_normal"));
}

void experiment4003::quadraticFitClicked()
{
    // The button stays clickable on the v-t plot, so this test keeps a fit from running out of
    // sight.
    if (plotStack1->currentIndex() == 1)
        quadraticFit();
}

// Fits a parabola through the taken points and draws it as graph 1. The points pass through a map,
// so those with the same time count once, with the value read last.
void experiment4003::quadraticFit()
{
    QMap<double, double> taken;
    for (const QCPGraphData &p : *xtPlot1->graph(0)->data())
        taken.insert(p.key, p.value);
    // The old curve goes before the count is checked, so it cannot stay on the plot when too few
    // points remain for a new one.
    xtPlot1->graph(1)->data()->clear();
    // A parabola has three coefficients and needs at least three different times; with fewer the
    // plot is redrawn without a curve and no message appears.
    if (taken.size() > 2) {
        double c = 0;
        double b = 0;
        double a = 0;
        // The leading :: is needed because the member function of the same name would hide the
        // free one.
        const QMap<double, double> fitted = ::quadraticFit(taken, &c, &b, &a);
        qCDebug(lcQuorExperiments) << "quadraticFit a:" << a << "b:" << b << "c:" << c;
        // A fit without a usable result leaves the plot without a curve, redraws it and tells the
        // user, instead of handing infinite or undefined values to the graph.
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
            xtPlot1->replot(QCustomPlot::rpRefreshHint);
            warn(tr("拟合失败,请正确取值"));
            return;
        }
        for (auto point = fitted.constBegin(); point != fitted.constEnd(); ++point)
            xtPlot1->graph(1)->addData(point.key(), point.value());
    }
    xtPlot1->replot(QCustomPlot::rpRefreshHint);
}

namespace {

// Initialising this constant during program start-up performs the registration; its value is not
// read, hence the attribute. The experiment object itself is made only when the registered
// function is called.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(4003, [] { return new experiment4003; });
    return true;
}();

} // namespace
