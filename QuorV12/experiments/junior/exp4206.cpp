/*
 * Builds the page of a friction experiment and passes its work on to `core`, which supplies the
 * readout, the table and the three trial plots placed here. The constructor puts a table page and
 * a plot page into one stack and wires the buttons. Button clicks arrive through queued
 * connections, logger data and sensor reports through the two overrides, and the slots hand them
 * over without keeping a copy. Edited conditions take the same way, coming back from the dialog as
 * a string list. Only the page switches and the geometry are handled on this side.
 */
#include "exp4206.h"

#include "exp4206setwidget.h"
#include "frictiontrials.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/sharedtables.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rounds the top corners only, so that a tab stands on the coloured strip below it. The colour
// replaces `%1`: "#F8F400" gives `background:#F8F400`.
QString tabStyle(const char *colour)
{
    return QStringLiteral("QToolButton{background:%1;border:none;border-top-left-radius:8px;"
                          "border-top-right-radius:8px;color:#000000;}")
        .arg(QLatin1String(colour));
}

// Unlike the tabs, these buttons stand free, hence the full border and four rounded corners.
QString trialButtonStyle(const char *colour)
{
    return QStringLiteral("QToolButton{background:%1;border:1px solid rgb(200,200,200);border-radius:5px;"
                          "color:#000000;}")
        .arg(QLatin1String(colour));
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here, so
// `core` comes last. The unit label, the table frame and the trial buttons begin without a parent
// and get one through the layouts further down.
Exp4206::Exp4206(QWidget *parent)
    : primarySchoolExp(4206, parent), tableButton(new QToolButton(this)), plotButton(new QToolButton(this)),
      tabLine(new QLabel(this)), pageStack(new QStackedWidget(this)), unitLabel(new QLabel(QStringLiteral("N"))),
      tableFrame(new QFrame), firstButton(new QToolButton), secondButton(new QToolButton),
      thirdButton(new QToolButton), calibrationButton(new QToolButton(this)), startButton(new QToolButton(this)),
      stopButton(new QToolButton(this)), clearButton(new QToolButton(this)), setButton(new QToolButton(this)),
      setWidget(std::make_unique<Exp4206SetWidget>()),
      core(new frictionTrials(this,
                              {.rescalePlots = true, .conditionBackground = QColor(223, 255, 209), .tableColours = false},
                              {tr("小车重量 %1").arg(1), tr("小车重量 %1").arg(2), tr("摩擦面 %1").arg(1),
                               tr("摩擦面 %1").arg(2)}))
{
    // The readout and the table are made by `core`; this page only styles them and gives them a
    // place.
    QLabel *valueLabel = core->readout();
    valueLabel->setFont(valueFont);
    unitLabel->setFont(valueFont);
    unitLabel->setAlignment(Qt::AlignCenter);
    QTableWidget *table = core->table();
    const QFont tableText = experimentFont(uiPointSize(14));
    table->setFont(tableText);
    table->horizontalHeader()->setFont(tableText);
    table->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#000000;border:none;}"
                                        "QTableWidget::item:selected{background:#FEFEC8;color:#000000;}"));
    for (int trial = 0; trial < 3; ++trial) {
        CustomPlotEx *plot = core->plot(trial);
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            axis->setLabelFont(axisFont);
            axis->setTickLabelFont(axisFont);
        }
    }

    // QT_TR_NOOP only marks the texts for the translation tools, since the array holds plain
    // pointers; the lookup happens in tr(text) inside the loop.
    const std::pair<QToolButton *, const char *> tabs[] = {{tableButton, QT_TR_NOOP("数据表格")},
                                                           {plotButton, QT_TR_NOOP("数据曲线")}};
    for (const auto &[tab, text] : tabs) {
        tab->setText(tr(text));
        tab->setFont(tableText);
        // Both looks are stored on the button as properties, so a switch needs no colour of its
        // own. The table tab starts with style1 because its page is added to the stack first and
        // is therefore the one shown.
        tab->setProperty("style1", tabStyle("#F8F400"));
        tab->setProperty("style2", tabStyle("#F8A400"));
    }
    tableButton->setStyleSheet(tableButton->property("style1").toString());
    plotButton->setStyleSheet(plotButton->property("style2").toString());
    tabLine->setStyleSheet(
        QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F8F400,stop:1 #FFFDA0);"
                       "border-top-left-radius:10px;border-top-right-radius:10px;"));

    const std::pair<QToolButton *, const char *> trialButtons[] = {
        {firstButton, QT_TR_NOOP("第一次")}, {secondButton, QT_TR_NOOP("第二次")}, {thirdButton, QT_TR_NOOP("第三次")}};
    for (const auto &[button, text] : trialButtons) {
        button->setText(tr(text));
        button->setFont(tableText);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setProperty("style1", trialButtonStyle("#F8F400"));
        button->setProperty("style2", trialButtonStyle("#FFFFFF"));
        // The first trial starts in yellow, the other two in white.
        button->setStyleSheet(button->property(button == firstButton ? "style1" : "style2").toString());
    }

    const std::tuple<QToolButton *, const char *, const char *> commands[] = {
        {calibrationButton, QT_TR_NOOP("标定"), "primarySchool_calibrationEnableEN"},
        {startButton, QT_TR_NOOP("开始"), "primarySchool_startEnableEN"},
        {stopButton, QT_TR_NOOP("停止"), "primarySchool_stoptEnableEN"},
        {clearButton, QT_TR_NOOP("清除"), "primarySchool_clearEN"},
        {setButton, QT_TR_NOOP("设置"), "primarySchool_setEN"},
    };
    for (const auto &[button, text, icon] : commands)
        makeToolButton(button, tr(text), buttonFont, icon);

    auto *tablePage = new QWidget;
    QBoxLayout *readoutRow = stretchBox(QBoxLayout::LeftToRight,
                                        {boxItem(1), {valueLabel, 3}, {unitLabel, 1}, boxItem(1)});
    // The object name lets the `#tableFrame` selector match the frame alone; a bare rule would
    // also reach the widgets inside it. The margin of 12 keeps the table's square corners within
    // the 20 px rounding, whose arc cuts in about 6 px at each corner.
    tableFrame->setObjectName(QStringLiteral("tableFrame"));
    tableFrame->setStyleSheet(QStringLiteral("#tableFrame{background:#ffffff;border-radius:20px;}"));
    stretchBox(QBoxLayout::TopToBottom, {{table, 1}}, tableFrame)->setContentsMargins(12, 12, 12, 12);
    stretchBox(QBoxLayout::TopToBottom, {{readoutRow, 1}, {tableFrame, 4}}, tablePage);
    auto *plotPage = new QWidget;
    QBoxLayout *trialRow = stretchBox(QBoxLayout::LeftToRight,
                                      {boxItem(3), {firstButton, 1}, {secondButton, 1}, {thirdButton, 1}});
    trialRow->setSpacing(2);
    stretchBox(QBoxLayout::TopToBottom, {{trialRow, 1}, {core->plots(), 9}}, plotPage);
    // The order of adding sets the page numbers: 0 is the table and 1 the plots. The tab slots
    // pass these numbers, so both places must change together.
    pageStack->addWidget(tablePage);
    pageStack->addWidget(plotPage);
    pageStack->setStyleSheet(QStringLiteral("QStackedWidget{background:#FFFDA0;}"));

    // SLOT() names are matched as text at run time. They must keep the exact spelling of the
    // header, because a mismatch still compiles and only leaves the button without effect. The
    // queued type lets a click finish before its slot runs.
    const std::pair<QToolButton *, const char *> connections[] = {
        {tableButton, SLOT(tableButtonClicked())},       {plotButton, SLOT(plotButtonClicked())},
        {firstButton, SLOT(fristButtonClickd())},        {secondButton, SLOT(secondButtonClickd())},
        {thirdButton, SLOT(thirdButtonClickd())},        {calibrationButton, SLOT(calibrationClicked())},
        {startButton, SLOT(startClicked())},             {stopButton, SLOT(stopClicked())},
        {clearButton, SLOT(clearClicked())},             {setButton, SLOT(setButtonClicked())},
    };
    for (const auto &[button, slot] : connections)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    // Not queued, unlike the others: the slot gets a bare item pointer, which could be gone by the
    // time a queued call ran. The signal also fires when code changes a cell, unless signals are
    // blocked.
    connect(table, SIGNAL(itemChanged(QTableWidgetItem*)), this, SLOT(itemChanged(QTableWidgetItem*)));
    connect(setWidget.get(), SIGNAL(updateCondition(QStringList)), this, SLOT(updateCondition(QStringList)),
            Qt::QueuedConnection);
    // The buttons go by position, with the settings button first, which is not their order on the
    // screen.
    core->setButtons({setButton, calibrationButton, startButton, stopButton, clearButton});
    connectDataLogger();
    titleLabel->setText(experimentTitles().value(4206));
}

Exp4206::~Exp4206()
{
    // The dialog belongs to the unique_ptr and is destroyed after this body, so it is closed
    // first. The child widgets go later, with the base class.
    setWidget->close();
}

void Exp4206::tableButtonClicked()
{
    // The number is the page to show, and the buttons are listed in page order, so that index 0
    // belongs to the table tab.
    showStackPage(pageStack, 0, {tableButton, plotButton});
}

void Exp4206::plotButtonClicked()
{
    showStackPage(pageStack, 1, {tableButton, plotButton});
}

void Exp4206::fristButtonClickd()
{
    // Switches the inner stack of plots, not the page stack; the index is the trial number less
    // one.
    showStackPage(core->plots(), 0, {firstButton, secondButton, thirdButton});
}

void Exp4206::secondButtonClickd()
{
    showStackPage(core->plots(), 1, {firstButton, secondButton, thirdButton});
}

void Exp4206::thirdButtonClickd()
{
    showStackPage(core->plots(), 2, {firstButton, secondButton, thirdButton});
}

void Exp4206::calibrationClicked()
{
    core->calibrate();
}

void Exp4206::startClicked()
{
    core->start();
}

void Exp4206::stopClicked()
{
    core->stop();
}

void Exp4206::clearClicked()
{
    core->clear();
}

void Exp4206::setButtonClicked()
{
    // Nothing is read back here: new conditions arrive later through updateCondition.
    showConditionsDialog(setWidget.get(), this);
}

void Exp4206::itemChanged(QTableWidgetItem *item)
{
    core->trialChanged(item);
}

void Exp4206::updateCondition(QStringList condition)
{
    core->setConditions(condition);
}

void Exp4206::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    core->dataDelivered(dataInfoMap);
}

void Exp4206::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    core->sensorsReported(rsInfoMap);
}

void Exp4206::tableIsSelection(bool ok)
{
    core->lockTable(ok);
}

// Positions are laid out for 1024 x 768 and scaled, then cut to whole pixels: at a width of 1280,
// sx is 1.25 and the stack starts at 350 and is 850 wide. The tabs keep a fixed 132 x 30. The
// strip runs from 210 to 220, where the stack begins, so a change to one needs the other.
void Exp4206::resizeEvent(QResizeEvent *event)
{
    primarySchoolExp::resizeEvent(event);
    const double sx = width() / 1024.0;
    const double sy = height() / 768.0;
    tableButton->setGeometry(int(sx * 299), int(sy * 180), 132, 30);
    plotButton->setGeometry(int(sx * 432), int(sy * 180), 132, 30);
    tabLine->setGeometry(int(sx * 280), int(sy * 210), int(sx * 680), int(sy * 10));
    pageStack->setGeometry(int(sx * 280), int(sy * 220), int(sx * 680), int(sy * 418));
    QTableWidget *table = core->table();
    table->horizontalHeader()->setFixedHeight(int(sy * 40));
    table->verticalHeader()->setDefaultSectionSize(int(sy * 40));

    // The buttons stand 142 units apart, from 307 to 875.
    placeCommandButtons(
        {{calibrationButton, 307}, {startButton, 449}, {stopButton, 591}, {clearButton, 733}, {setButton, 875}}, 655);
}
