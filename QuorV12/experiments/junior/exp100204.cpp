/*
 * Builds the window of the sliding friction experiment and passes its events on to `core`, which
 * supplies the readout, the table and the plots placed here. Button clicks, edited cells,
 * conditions from the dialog and the logger's deliveries each arrive in a slot that hands them to
 * one method of `core`. The window itself decides only which page or plot is in front and how
 * large rows and icons are. The constructor connects to the logger last, when the widgets and the
 * core's buttons are in place.
 */
#include "exp100204.h"

#include "exp100204setwidget.h"
#include "frictiontrials.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/sharedtables.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Exp100204 {

namespace {

// Picture 1 is the tab in front, picture 2 the one behind. `points` goes into the style sheet
// because a font size given there overrides the one from setFont.
QString tabStyle(bool shown, int points)
{
    return QStringLiteral("QPushButton{border-image:url(:/new/ProprietaryExp/changeTypeTable%1);font-size:%2pt;}")
        .arg(shown ? 1 : 2)
        .arg(points);
}

QString trialButtonStyle(const char *colour)
{
    return QStringLiteral("QToolButton{background:%1;border:none;border-radius:5px;color:#000000;}").arg(
        QLatin1String(colour));
}

} // namespace

// The widgets start without a parent and get one when a layout or stack takes them in. The
// conditions dialog stays parentless and belongs to `setWidget`, while `core` is handed this
// window and the four condition names.
Exp100204::Exp100204(QWidget *parent)
    : JuniorHighPhysics(100204, parent), pictureLabel(new QLabel), tableButton(new QPushButton(tr("表格"))),
      plotButton(new QPushButton(tr("图像"))), tabLine(new QLabel), pageStack(new QStackedWidget),
      barStack(new QStackedWidget), firstButton(new QToolButton), secondButton(new QToolButton),
      thirdButton(new QToolButton), setButton(new QToolButton), calibrationButton(new QToolButton),
      startButton(new QToolButton), stopButton(new QToolButton), clearButton(new QToolButton),
      setWidget(std::make_unique<Exp100204SetWidget>()),
      core(new frictionTrials(this, {.rescalePlots = false, .conditionBackground = {}, .tableColours = true},
                              {tr("压力") + QStringLiteral(" 1"), tr("压力") + QStringLiteral(" 2"),
                               tr("接触面") + QStringLiteral(" 1"), tr("接触面") + QStringLiteral(" 2")}))
{
    QLabel *valueLabel = core->readout();
    valueLabel->setFont(valueFont);
    valueLabel->setStyleSheet(QStringLiteral("background:#ffffff;border-radius:10px;color:#000000;"));
    QTableWidget *table = core->table();
    const QFont tableText = experimentFont(uiPointSize(20));
    table->setFont(tableText);
    table->horizontalHeader()->setFont(tableText);
    table->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#000000;}"
                                        "QTableWidget::item:selected{background:#FEFEC8;color:#000000;}"));
    for (int trial = 0; trial < 3; ++trial) {
        CustomPlotEx *plot = core->plot(trial);
        // QCustomPlot keeps separate fonts for a selected axis, so all four are set. Otherwise a
        // click on an axis would change its lettering.
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            axis->setLabelFont(tableFont);
            axis->setSelectedLabelFont(tableFont);
            axis->setTickLabelFont(tableFont);
            axis->setSelectedTickLabelFont(tableFont);
        }
    }

    const QFont tabFont = experimentFont(uiPointSize(22));
    for (QPushButton *tab : {tableButton, plotButton}) {
        tab->setFont(tabFont);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    for (QPushButton *tab : {tableButton, plotButton}) {
        // Both looks travel with the button as properties, style1 for the tab in front and style2
        // for the other, so they can be swapped without building the text again.
        tab->setProperty("style1", tabStyle(true, 18));
        tab->setProperty("style2", tabStyle(false, 18));
    }
    // The table tab starts in front because its page is added to the stack first, and a stack
    // shows its first page until told otherwise.
    tableButton->setStyleSheet(tabStyle(true, int(uiPointSize(22))));
    plotButton->setStyleSheet(tabStyle(false, int(uiPointSize(22))));

    const QFont trialFont = experimentFont(uiPointSize(20));
    const std::pair<QToolButton *, const char *> trialButtons[] = {
        {firstButton, QT_TR_NOOP("第一次")}, {secondButton, QT_TR_NOOP("第二次")}, {thirdButton, QT_TR_NOOP("第三次")}};
    for (const auto &[button, text] : trialButtons) {
        button->setText(tr(text));
        button->setFont(trialFont);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setProperty("style1", trialButtonStyle("#BADB36"));
        button->setProperty("style2", trialButtonStyle("#B4BFC1"));
        // The first trial is the one marked at the start, so its button alone begins with style1.
        button->setStyleSheet(button->property(button == firstButton ? "style1" : "style2").toString());
    }

    // Setting and clearing get one picture each. Calibrate, start and stop get a second one for
    // their disabled state.
    makeToolButton(setButton, tr("设置"), buttonFont, "juniorMiddlePhysics_dSetting");
    makeCommandButton(calibrationButton, tr("校准"), buttonFont, "juniorMiddlePhysics_calibrate",
                      "juniorMiddlePhysics_calibrateDisable");
    makeCommandButton(startButton, tr("开始"), buttonFont, "juniorMiddlePhysics_play",
                      "juniorMiddlePhysics_palyDisable");
    makeCommandButton(stopButton, tr("停止"), buttonFont, "juniorMiddlePhysics_pause",
                      "juniorMiddlePhysics_pauseDisable");
    makeToolButton(clearButton, tr("清屏"), buttonFont, "juniorMiddlePhysics_clear");
    // This size holds only until the first resizeEvent works out one from the window's height.
    for (QToolButton *button : {setButton, calibrationButton, startButton, stopButton, clearButton})
        button->setIconSize(QSize(60, 60));

    auto *readoutBox = new QFrame;
    readoutBox->setObjectName(QStringLiteral("readoutBox"));
    // The selector names this one object. A rule without it would pass the border and background
    // down to the child widgets too.
    readoutBox->setStyleSheet(
        QStringLiteral("#readoutBox{background:#A0F6F4;border:2px solid rgb(160,160,160);border-radius:10px;}"));
    stretchBox(QBoxLayout::LeftToRight, {boxItem(2), {valueLabel, 3}, boxItem(2)}, readoutBox)
        ->setContentsMargins(0, 4, 0, 4);
    auto *tablePage = new QWidget;
    stretchBox(QBoxLayout::TopToBottom, {boxItem(15), {readoutBox, 270}, boxItem(10), {table, 585}, boxItem(32)},
               tablePage)
        ->setContentsMargins(10, 0, 10, 0);
    QBoxLayout *trialRow = stretchBox(QBoxLayout::LeftToRight,
                                      {boxItem(3), {firstButton, 1}, {secondButton, 1}, {thirdButton, 1}});
    trialRow->setSpacing(2);
    auto *plotPage = new QWidget;
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(10), {trialRow, 50}, boxItem(10), {core->plots(), 700}, boxItem(20)}, plotPage)
        ->setContentsMargins(10, 0, 10, 0);
    // The order of adding fixes the page numbers used by the tab slots: 0 is the table, 1 the
    // plots.
    pageStack->addWidget(tablePage);
    pageStack->addWidget(plotPage);

    auto *framed = new QFrame;
    framed->setObjectName(QStringLiteral("backgroundWidget"));
    framed->setStyleSheet(
        QStringLiteral("#backgroundWidget{background:transparent;border:2px solid rgb(160,160,160);border-radius:5px;}"));
    QBoxLayout *tabs = stretchBox(QBoxLayout::LeftToRight,
                                  {boxItem(135), {tableButton, 250}, {plotButton, 250}, boxItem(555)});
    stretchBox(QBoxLayout::TopToBottom, {{tabs, 59}, {tabLine, 44}, {pageStack, 811}}, framed);

    auto *commandBar = new QWidget;
    stretchBox(QBoxLayout::LeftToRight,
               {boxItem(270), {setButton, 100}, boxItem(170), {calibrationButton, 100}, boxItem(170),
                {startButton, 100}, boxItem(170), {stopButton, 100}, boxItem(170), {clearButton, 0}, boxItem(270)},
               commandBar);
    barStack->addWidget(commandBar);

    QBoxLayout *left = stretchBox(QBoxLayout::TopToBottom, {boxItem(210), {pictureLabel, 540}, boxItem(168)});
    QBoxLayout *main = stretchBox(QBoxLayout::LeftToRight,
                                  {boxItem(113), {left, 262}, boxItem(117), {framed, 1190}, boxItem(36)});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(19), {main, 913}, boxItem(33), {barStack, 145}}, contentWidget);
    pictureLabel->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/100204Exp")));
    tabLine->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/changeTypeTable3")));
    // With an ignored size policy the pixmaps' own sizes do not push the layout about. The
    // pictures are stretched to whatever room they are given.
    for (QLabel *picture : {pictureLabel, tabLine}) {
        picture->setScaledContents(true);
        picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    // The slots are named as text and looked up at run time, so renaming one without changing it
    // here still compiles, but its button does nothing.
    const std::pair<QAbstractButton *, const char *> connections[] = {
        {tableButton, SLOT(pushButtonClickd1())},       {plotButton, SLOT(pushButtonClickd2())},
        {firstButton, SLOT(fristButtonClickd())},       {secondButton, SLOT(secondButtonClickd())},
        {thirdButton, SLOT(thirdButtonClickd())},       {setButton, SLOT(setButtonClicked())},
        {calibrationButton, SLOT(calibrationClicked())}, {startButton, SLOT(startClicked())},
        {stopButton, SLOT(stopClicked())},              {clearButton, SLOT(clearClicked())},
    };
    // A queued slot runs from the event loop, after the button has finished handling its click.
    for (const auto &[button, slot] : connections)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    // This connection is direct, so the slot runs inside the change itself, and for changes made
    // by code as well as by the pupil unless the table's signals are blocked.
    connect(table, SIGNAL(itemChanged(QTableWidgetItem*)), this, SLOT(itemChanged(QTableWidgetItem*)));
    connect(setWidget.get(), SIGNAL(updateCondition(QStringList)), this, SLOT(updateCondition(QStringList)),
            Qt::QueuedConnection);
    core->setButtons({setButton, calibrationButton, startButton, stopButton, clearButton});
    connectDataLogger();
}

// The dialog has no parent window to close it, so it is closed here, before `setWidget` deletes
// it.
Exp100204::~Exp100204()
{
    setWidget->close();
}

// The buttons are listed in page order, so the index also tells which tab belongs to the page.
void Exp100204::pushButtonClickd1()
{
    showStackPage(pageStack, 0, {tableButton, plotButton});
}

void Exp100204::pushButtonClickd2()
{
    showStackPage(pageStack, 1, {tableButton, plotButton});
}

// Changes the plot in front inside the plot page. The tab page stays as it is, and plot k belongs
// to trial button k, counted from 0.
void Exp100204::fristButtonClickd()
{
    showStackPage(core->plots(), 0, {firstButton, secondButton, thirdButton});
}

void Exp100204::secondButtonClickd()
{
    showStackPage(core->plots(), 1, {firstButton, secondButton, thirdButton});
}

void Exp100204::thirdButtonClickd()
{
    showStackPage(core->plots(), 2, {firstButton, secondButton, thirdButton});
}

// The choice does not come back from this call but later, through the dialog's updateCondition
// signal.
void Exp100204::setButtonClicked()
{
    showConditionsDialog(setWidget.get(), this);
}

void Exp100204::calibrationClicked()
{
    core->calibrate();
}

void Exp100204::startClicked()
{
    core->start();
}

void Exp100204::stopClicked()
{
    core->stop();
}

void Exp100204::clearClicked()
{
    core->clear();
}

// The readings of every channel go on unfiltered. Picking out the ones that matter is left to
// `core`.
void Exp100204::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    core->dataDelivered(dataInfoMap);
}

void Exp100204::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    core->sensorsReported(rsInfoMap);
}

// Closing goes through closeEvent, so closeSignals is sent on this path too.
void Exp100204::mainClicked()
{
    close();
}

void Exp100204::updateCondition(QStringList condition)
{
    core->setConditions(condition);
}

void Exp100204::itemChanged(QTableWidgetItem *item)
{
    core->trialChanged(item);
}

// The flag is passed on unchanged: true reaches lockTable as true.
void Exp100204::tableIsSelection(bool ok)
{
    core->lockTable(ok);
}

// The header and each row take a sixth of the table's height, so the header and five rows fill it:
// 600 px gives 100 px each. The lower limit of 1 keeps a table under 6 px high from getting a row
// height of 0.
void Exp100204::resizeEvent(QResizeEvent *event)
{
    JuniorHighPhysics::resizeEvent(event);
    QTableWidget *table = core->table();
    const int row = std::max(1, table->height() / 6);
    table->horizontalHeader()->setFixedHeight(row);
    table->verticalHeader()->setDefaultSectionSize(row);
    // Icons scale with the window: 80 px at a height of 1536, 40 px at 768.
    const int side = int(height() / 1536.0 * 80);
    for (QToolButton *button : {setButton, calibrationButton, startButton, stopButton, clearButton})
        button->setIconSize(QSize(side, side));
}

// Closing is never refused here. Directly connected listeners hear closeSignals while the window
// still exists.
void Exp100204::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

} // namespace Exp100204
