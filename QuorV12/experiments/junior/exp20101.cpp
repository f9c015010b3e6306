/*
 * Records pressure against time for four substances, each with its own table column and curve,
 * from the pressure sensor held in currentSensor[0]. Readings arrive in updateDataLoggerData(),
 * and liveMode decides where they go: 1 only shows them in the value panel and the calibration
 * window, 0 also files them under recordColumn. Starting and stopping both restart the collection
 * through chain, and liveMode changes in the start step of that restart. Sensor reports can end a
 * run or restart the preview, and they decide which commands are usable.
 */
#include "exp20101.h"

#include "exp20101calibrationwidget.h"
#include "exp20101setwidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/headersections.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorslots.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr uint32_t kPressureSensor = 1;
constexpr int kRows = 5;
constexpr int kColumns = 5;
// Column 0 is the time and columns 1 to 4 are the substances. A substance's graph index is its
// column minus kFirstSubstance, so column 3 belongs to graph 2; names and colours below follow the
// same order as the graphs.
constexpr int kFirstSubstance = 1;
constexpr int kLastSubstance = 4;
const QColor kTimeBackground(229, 236, 255);
const QCPRange kInitialX(-1, 10);
const QCPRange kInitialY(70, 130);

const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp20101", "50ms"), 0.05, 5},
    {QT_TRANSLATE_NOOP("Exp20101", "100ms"), 0.1, 6},
    {QT_TRANSLATE_NOOP("Exp20101", "500ms"), 0.5, 8},
    {QT_TRANSLATE_NOOP("Exp20101", "1s"), 1.0, 9},
};
// An index into kIntervals: the window opens at 100ms, so the table's first rows are 0.1 s apart.
constexpr int kInitialInterval = 1;

const char *const kSubstances[] = {QT_TRANSLATE_NOOP("Exp20101", "镁"), QT_TRANSLATE_NOOP("Exp20101", "锌"),
                                   QT_TRANSLATE_NOOP("Exp20101", "铁"), QT_TRANSLATE_NOOP("Exp20101", "铜")};
// Deep enough to be seen on the plot's white.
const QColor kCurveColours[] = {QColor(235, 90, 80), QColor(0, 150, 150), QColor(170, 140, 0), QColor(30, 120, 200)};

// A cell of the table: centred, neither selectable nor enabled.
QTableWidgetItem *fixedCell(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Without these flags a click on a cell can neither select it nor make it current, so the
    // substance to record is chosen by pressing its heading.
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    return item;
}

QString setButtonStyle(bool filled)
{
    // A dark orange that white reads on, and that reads on the window.
    return filled ? QStringLiteral("QPushButton{background:#9A5C00;color:#ffffff;border:2px solid #F5A623;"
                                   "border-radius:8px;}")
                  : QStringLiteral("QPushButton{background:transparent;color:#9A5C00;border:2px solid #F5A623;"
                                   "border-radius:8px;}");
}

} // namespace

Exp20101::Exp20101(QWidget *parent)
    : JuniorHighChymist(parent), pressurePlot(new CustomPlotEx(nullptr)), panelWidget(new QWidget),
      panelTitle(new QLabel(headerText(tr("压强"), tr("kPa")))), bodyLabel(new QLabel(tr("无传感器"))),
      setPushButton(new QPushButton(tr("设置"))), dataTable(new QTableWidget(kRows, kColumns)),
      intervalLabel(new QLabel(tr("采集间隔"))), intervalCombo(new QComboBox), calibrationToolButton(new QToolButton),
      startToolButton(new QToolButton), stopToolButton(new QToolButton), clearToolButton(new QToolButton),
      setWidget(new Exp20101SetWidget(contentWidget)),
      calibrationWidget(std::make_unique<Exp20101CalibrationWidget>()), calibration(new experimentCalibration(this))
{
    // The queued, string-based connection of calibrationP() below has to copy this argument and
    // finds its type by this very name; unregistered, the call would not be delivered.
    qRegisterMetaType<std::vector<int32>>("std::vector<int32>");
    titleLabel->setText(experimentTitles().value(20101));
    setWidget->hide();

    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp20101", choice);
    // Set before the change signal is connected, so opening the window does not raise the question
    // about clearing the data. The lastIndex property is the choice to go back to when a later
    // change is refused.
    intervalCombo->setCurrentIndex(kInitialInterval);
    intervalCombo->setProperty("lastIndex", kInitialInterval);
    intervalCombo->setView(new QListView(intervalCombo));

    panelWidget->setObjectName(QStringLiteral("panelWidget"));
    // A plain QWidget with this attribute draws the background of its style sheet, and the
    // selector by object name keeps the border from spreading to the labels inside.
    panelWidget->setAttribute(Qt::WA_StyledBackground);
    panelWidget->setStyleSheet(QStringLiteral("#panelWidget{background:#ffffff;border:2px solid #4a90e2;"
                                              "border-radius:10px;}"));
    QFont titleFont = experimentFont(30);
    panelTitle->setFont(titleFont);
    panelTitle->setAlignment(Qt::AlignCenter);
    panelTitle->setStyleSheet(QStringLiteral("background:#4a90e2;color:#ffffff;border-top-left-radius:8px;"
                                             "border-top-right-radius:8px;"));
    bodyLabel->setFont(valueFont);
    bodyLabel->setAlignment(Qt::AlignCenter);
    bodyLabel->setStyleSheet(QStringLiteral("color:#929497;"));
    stretchBox(QBoxLayout::TopToBottom, {{panelTitle, 1}, {bodyLabel, 2}}, panelWidget);
    // Both looks travel with the button as properties: style2 is put on while the naming panel is
    // open, and style1 returns when the panel reports that it has hidden.
    setPushButton->setProperty("style1", setButtonStyle(false));
    setPushButton->setProperty("style2", setButtonStyle(true));
    setPushButton->setStyleSheet(setButtonStyle(false));
    setPushButton->setFont(experimentFont(uiPointSize(14)));

    const QFont small = experimentFont(uiPointSize(14));
    dataTable->setFont(small);
    dataTable->horizontalHeader()->setFont(small);
    dataTable->verticalHeader()->hide();
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    keepStretchedSectionsAsWideAsTheirHeadings(dataTable->horizontalHeader()); // "Magnesium" whole
    dataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTable->setFocusPolicy(Qt::NoFocus);
    dataTable->setSelectionMode(QAbstractItemView::SingleSelection);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    dataTable->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#000000;}"));
    QStringList headers{headerText(tr("时间"), tr("s"))};
    for (const char *substance : kSubstances)
        headers << tr(substance);
    dataTable->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < kColumns; ++column) {
        QTableWidgetItem *header = dataTable->horizontalHeaderItem(column);
        header->setTextAlignment(Qt::AlignCenter);
        header->setFlags(header->flags() & ~Qt::ItemIsEnabled);
    }
    installItemToolTip(this, dataTable);
    // The interval combo has to be filled by now, because the time column is computed from its
    // current choice.
    rebuildTable();

    pressurePlot->xAxis->setRange(kInitialX);
    pressurePlot->yAxis->setRange(kInitialY);
    pressurePlot->xAxis->setLabel(headerText(tr("时间"), tr("s")));
    pressurePlot->yAxis->setLabel(headerText(tr("压强"), tr("kPa")));
    const QFont axisFont = experimentFont(uiPointSize(18));
    const QPen axisPen(QColor(120, 156, 255));
    for (QCPAxis *axis : {pressurePlot->xAxis, pressurePlot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setTickLabelFont(axisFont);
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
    }
    pressurePlot->setBackground(Qt::white);
    // Graphs are added in the order of kSubstances; recording, clearing and renaming all reach a
    // curve by this index.
    for (size_t i = 0; i < std::size(kSubstances); ++i) {
        QCPGraph *graph = pressurePlot->addGraph();
        graph->setName(tr(kSubstances[i]));
        graph->setPen(QPen(kCurveColours[i], 4));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    }
    pressurePlot->legend->setVisible(true);
    pressurePlot->legend->setWrap(2);
    pressurePlot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    pressurePlot->legend->setBorderPen(QPen(Qt::white));
    pressurePlot->legend->setFont(axisFont);
    pressurePlot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

    const std::tuple<QToolButton *, const char *, const char *, const char *> tools[] = {
        {calibrationToolButton, QT_TR_NOOP("校准压强"), "JuniorHighChymist_calibration_normal",
         "JuniorHighChymist_calibration_non"},
        {startToolButton, QT_TR_NOOP("开始"), "JuniorHighChymist_Start_normal", "JuniorHighChymist_startBtnDisable"},
        {stopToolButton, QT_TR_NOOP("停止"), "JuniorHighChymist_stop_clickable", "JuniorHighChymist_stop_Non"},
        {clearToolButton, QT_TR_NOOP("清屏"), "JuniorHighChymist_Clear_normal", "JuniorHighChymist_Clear_non"},
    };
    for (const auto &[button, text, on, off] : tools) {
        makeCommandButton(button, tr(text), buttonFont, on, off);
        button->setIconSize(QSize(60, 60));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Clearing needs no sensor, unlike starting and calibrating, so this button is usable from the
    // outset.
    setButtonState(clearToolButton, true);
    intervalLabel->setFont(small);
    intervalCombo->setFont(small);
    intervalCombo->setFixedHeight(2 * QFontMetrics(small).height());

    auto *plotFrame = new QFrame;
    plotFrame->setObjectName(QStringLiteral("plotFrame"));
    plotFrame->setStyleSheet(QStringLiteral("#plotFrame{background:#ffffff;border:2px solid #4a90e2;"
                                            "border-radius:10px;}"));
    stretchBox(QBoxLayout::TopToBottom, {{pressurePlot, 1}}, plotFrame)->setContentsMargins(8, 8, 8, 8);
    QBoxLayout *setRow = stretchBox(QBoxLayout::LeftToRight, {boxItem(3), {setPushButton, 1}});
    QBoxLayout *right = stretchBox(QBoxLayout::TopToBottom,
                                   {{panelWidget, 30}, boxItem(3), {setRow, 8}, boxItem(3), {dataTable, 56}});
    QBoxLayout *main = stretchBox(QBoxLayout::LeftToRight,
                                  {boxItem(20), {plotFrame, 600}, boxItem(20), {right, 360}, boxItem(20)});
    QBoxLayout *bottom = stretchBox(QBoxLayout::LeftToRight,
                                    {boxItem(20), {intervalLabel, 80}, {intervalCombo, 100}, boxItem(60),
                                     {calibrationToolButton, 100}, boxItem(40), {startToolButton, 100}, boxItem(40),
                                     {stopToolButton, 100}, boxItem(40), {clearToolButton, 100}, boxItem(220)});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(15), {main, 520}, boxItem(15), {bottom, 120}, boxItem(10)},
               contentWidget);

    const std::pair<QAbstractButton *, const char *> connections[] = {
        {setPushButton, SLOT(setButtonClicked())},           {calibrationToolButton, SLOT(calibrationClicked())},
        {startToolButton, SLOT(startButtonClicked())},       {stopToolButton, SLOT(stopButtonClicked())},
        {clearToolButton, SLOT(clearClicked())},
    };
    // Queued, because some of these slots open a modal box: they run after the button has finished
    // handling its click.
    for (const auto &[button, slot] : connections)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    connect(intervalCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)),
            Qt::QueuedConnection);
    // Queued, so that the table has already moved its current cell for the heading pressed when
    // the slot puts it back from the time column.
    connect(dataTable->horizontalHeader(), SIGNAL(sectionPressed(int)), this,
            SLOT(horizontalHeaderSectionClicked(int)), Qt::QueuedConnection);
    connect(setWidget, SIGNAL(textSet(QStringList)), this, SLOT(textSet(QStringList)), Qt::QueuedConnection);
    connect(setWidget, &Exp20101SetWidget::widgetHide, this,
            [this] { setPushButton->setStyleSheet(setPushButton->property("style1").toString()); });
    connect(calibrationWidget.get(), SIGNAL(calibrationP(double,std::vector<int32>,double)), this,
            SLOT(calibrationP(double,std::vector<int32>,double)), Qt::QueuedConnection);
    // Counterpart of setBusy(true) in calibrationP(): the end of a calibration is reported back to
    // its window here.
    connect(calibration, &experimentCalibration::finished, calibrationWidget.get(), &Exp20101CalibrationWidget::finish);
    connectDataLogger();
}

Exp20101::~Exp20101()
{
    // The calibration window is created without a parent and held by a unique_ptr, so it is a
    // window of its own and is closed here explicitly.
    calibrationWidget->close();
}

// Returns to five rows, whatever a longer run had added, with times for the current interval: at
// 100ms they go from 0 to 0.4 s. The first substance becomes current, and the currentColumn
// property is set with it so that the heading slot restores the same column. Headings are not
// touched, so renamed substances keep their names.
void Exp20101::rebuildTable()
{
    dataTable->clearContents();
    dataTable->setRowCount(kRows);
    for (int row = 0; row < kRows; ++row) {
        setTime(row);
        for (int column = kFirstSubstance; column <= kLastSubstance; ++column)
            dataTable->setItem(row, column, fixedCell());
    }
    setCurrentColumn(kFirstSubstance);
    dataTable->setProperty("currentColumn", kFirstSubstance);
}

// Chooses the substance: startButtonClicked() reads the table's current column to learn which one
// to record.
void Exp20101::setCurrentColumn(int column)
{
    // The cells are not enabled, which setCurrentCell() refuses; a header
    // press moves the current cell the same way.
    dataTable->selectionModel()->setCurrentIndex(dataTable->model()->index(0, column), QItemSelectionModel::NoUpdate);
}

// The time follows from the row number and the interval, not from a clock: row 12 at 0.5 s shows 6
// s. An existing cell may be overwritten, since setItem() deletes the item it replaces.
void Exp20101::setTime(int row)
{
    QTableWidgetItem *time = fixedCell(shownNumber(row * intervalCombo->currentData().toDouble(), 2));
    time->setBackground(kTimeBackground);
    dataTable->setItem(row, 0, time);
}

// Switches between the idle state and a run. During a run stopping is the one command left usable;
// when idle, starting and calibrating also need a sensor. The stop button's state matters beyond
// its look, because updateDataLoggerSensorInfo() reads it to tell whether a run is on.
void Exp20101::setCommandButtons(bool idle)
{
    const bool ready = idle && currentSensor[0].has_value();
    setButtonState(startToolButton, ready);
    setButtonState(calibrationToolButton, ready);
    setButtonState(clearToolButton, idle);
    setButtonState(stopToolButton, !idle);
    intervalCombo->setEnabled(idle);
    setPushButton->setEnabled(idle);
}

void Exp20101::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Taken once, at the start: stopButtonClicked() below turns the buttons idle, while the later
    // branches still have to know whether a run was on when the report came.
    const bool idle = !stopToolButton->isEnabled();
    // Another pressure sensor takes the place of one no longer reported in
    // the same report.
    const std::vector<size_t> changed = placeSensors(
        currentSensor, rsInfoMap, [](const RealSensorInfo &sensor) { return sensor.sensorID == kPressureSensor; });
    // A reading held by the calibration window came from the previous sensor and does not belong
    // to the one now in the slot.
    if (!changed.empty())
        calibrationWidget->forgetReading();
    if (!currentSensor[0]) {
        bodyLabel->setText(tr("无传感器"));
        bodyLabel->setStyleSheet(QStringLiteral("color:#929497;"));
        if (!idle)
            stopButtonClicked();
        setCommandButtons(true);
        return;
    }
    bodyLabel->setStyleSheet(QStringLiteral("color:#000000;"));
    if (!idle) {
        // A run's sensor replaced by another: the run ends.
        if (!changed.empty())
            stopButtonClicked();
        // The buttons are already right here: unchanged if the run goes on, and set by
        // stopButtonClicked() if it has just ended.
        return;
    }
    // A new sensor: the preview streams at its interval (after a calibration
    // under way).
    if (!changed.empty())
        restartPreviewForSensors(chain, {.atStop = {}, .atInterval = {}, .atStart = [this] { liveMode = 1; }});
    setCommandButtons(true);
}

// Shows each reading of the placed sensor and, in a run, files it by its point index. The ranges
// of time and pressure are gathered over the whole batch, so the axes and the plot are refreshed
// once a call and not once a sample.
void Exp20101::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!currentSensor[0])
        return;
    const RealSensorInfo &sensor = *currentSensor[0];
    const int decimals = sensorDecimals(sensor);
    const double seconds = intervalCombo->currentData().toDouble();
    std::optional<QCPRange> keys;
    std::optional<QCPRange> values;
    QTableWidgetItem *written = nullptr;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            if (!isReadingOf(sample, sensor))
                continue;
            const QString text = shownNumber(sample.value, decimals);
            bodyLabel->setText(text);
            // The number is rounded to the same decimals as the text, so what the calibration
            // window works with agrees with what it displays.
            if (calibrationWidget->isVisible())
                calibrationWidget->showReading(roundedToDecimals(sample.value, decimals), text, sample.valueList);
            if (liveMode != 0)
                continue;
            // A sample that gets no row is left out of both the table and the curve, which keeps
            // the two in step.
            const std::optional<int> row = sampleSlot(sample.pointIndex, 0, lastRow);
            if (!row)
                continue;
            // The run has outgrown the table. With 5 rows and row 7 due, rows 5 to 7 are added,
            // and their substance columns get blank fixed cells, since a place without an item
            // would be selectable.
            if (*row >= dataTable->rowCount()) {
                const int from = dataTable->rowCount();
                dataTable->setRowCount(*row + 1);
                for (int r = from; r <= *row; ++r)
                    for (int column = kFirstSubstance; column <= kLastSubstance; ++column)
                        dataTable->setItem(r, column, fixedCell());
            }
            setTime(*row);
            // The table owns the cell once it is set; the pointer follows the newest one and
            // serves only for scrolling to it at the end of the batch.
            written = fixedCell(text);
            dataTable->setItem(*row, recordColumn, written);
            // Writing a lower row must not move lastRow back, hence the maximum.
            lastRow = std::max(lastRow, *row);
            // The same product as in setTime(), but not rounded for display: row 30 at 0.5 s lies
            // at 15 s on the curve.
            const double t = *row * seconds;
            pressurePlot->graph(recordColumn - kFirstSubstance)->addData(t, sample.value);
            keys = keys ? keys->expanded(t) : QCPRange(t, t);
            values = values ? values->expanded(sample.value) : QCPRange(sample.value, sample.value);
        }
    }
    if (liveMode != 0)
        return;
    // Both ranges are set by the same sample, so testing the keys covers the values too. They stay
    // empty when the batch filed nothing, and the plot is then left alone.
    if (keys) {
        widenRanges(pressurePlot->xAxis, pressurePlot->yAxis, *keys, *values);
        pressurePlot->replot(QCustomPlot::rpQueuedReplot);
    }
    // A visible scroll bar means that the rows no longer fit, and the view follows the newest
    // cell; otherwise a repaint is enough.
    if (written && dataTable->verticalScrollBar()->isVisible())
        dataTable->scrollToItem(written);
    else
        dataTable->viewport()->update();
}

// The checks and the question about replacing a curve come before any change, so a start that is
// refused leaves the earlier readings, the buttons and the preview as they were.
void Exp20101::startButtonClicked()
{
    const int column = dataTable->currentColumn();
    if (column < kFirstSubstance || column > kLastSubstance) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("请选择要采集的物质"), QMessageBox::NoButton);
        box.setObjectName(QStringLiteral("Exp20101Message"));
        box.setDefaultButton(box.addButton(tr("确定"), QMessageBox::AcceptRole));
        box.exec();
        return;
    }
    // The click comes through the event queue, so the sensor may have gone since the button was
    // pressed.
    if (!currentSensor[0])
        return;
    // Each substance has its column and curve; one run again replaces its own.
    if (!pressurePlot->graph(column - kFirstSubstance)->data()->isEmpty()
        && !experimentRunMayClear(this, clearedPoints::part))
        return;
    // Fixed for the whole run: pressing another heading meanwhile moves the current column but
    // does not divert the readings.
    recordColumn = column;
    // No row is filed yet; the first one filed raises this to its own number.
    lastRow = -1;
    clearTableForColumn(recordColumn);
    setCommandButtons(false);
    dataTable->scrollToTop();
    setWidget->hide();
    collectionSteps steps;
    steps.atInterval = [this] {
        pressurePlot->graph(recordColumn - kFirstSubstance)->data()->clear();
        pressurePlot->replot(QCustomPlot::rpQueuedReplot);
    };
    // Filing begins with this step and not with the click, so the preview can go on showing
    // readings while the collection is being restarted.
    steps.atStart = [this] { liveMode = 0; };
    // Each interval choice carries two values: this code for the collection, and the seconds from
    // which the times are computed.
    restartCollection(chain, intervalCombo->currentData(kIntervalCodeRole).toInt(), steps);
}

// Ends the run but not the collection, which restarts at the preview period so that the panel goes
// on showing the pressure. The readings filed so far stay. The sensor slot also calls this when a
// run's sensor disappears or is replaced.
void Exp20101::stopButtonClicked()
{
    restartCollection(chain, kPreviewPeriodMs, {.atStop = {}, .atInterval = {}, .atStart = [this] { liveMode = 1; }});
    setCommandButtons(true);
}

void Exp20101::clearClicked()
{
    if (plotHoldsReadings(pressurePlot) && !experimentRunMayClear(this))
        return;
    clear();
}

// Empties all curves and the table and puts the axes back to their initial ranges. It asks nothing
// itself: clearClicked() and currentIndexChanged() do the asking before they call it.
void Exp20101::clear()
{
    for (int g = 0; g < pressurePlot->graphCount(); ++g)
        pressurePlot->graph(g)->data()->clear();
    pressurePlot->xAxis->setRange(kInitialX);
    pressurePlot->yAxis->setRange(kInitialY);
    pressurePlot->replot(QCustomPlot::rpQueuedReplot);
    rebuildTable();
    experimentPointsCleared(this, clearedPoints::all);
}

// Goes through every row, including those added by a longer run, but touches one column, so the
// other substances keep their readings.
void Exp20101::clearTableForColumn(int column)
{
    for (int row = 0; row < dataTable->rowCount(); ++row)
        dataTable->setItem(row, column, fixedCell());
}

// The combo already shows the new choice when the question appears, so a refusal has to undo it.
// Going from 100ms to 1s and cancelling leaves lastIndex at 1, and the combo returns to 100ms.
void Exp20101::currentIndexChanged(int index)
{
    QMessageBox question(QMessageBox::Question, tr("提示"), tr("改变采集间隔将清除所有数据，是否切换？"),
                         QMessageBox::NoButton);
    question.setObjectName(QStringLiteral("Exp20101Message"));
    QPushButton *yes = question.addButton(tr("确定"), QMessageBox::AcceptRole);
    question.addButton(tr("取消"), QMessageBox::RejectRole);
    question.exec();
    if (question.clickedButton() == yes) {
        // Recorded as the new choice to fall back on; clear() then rebuilds the time column from
        // the interval now selected.
        intervalCombo->setProperty("lastIndex", index);
        clear();
        return;
    }
    // Unblocked, setting the index back would emit the change signal and raise the same question
    // again.
    const QSignalBlocker quiet(intervalCombo);
    intervalCombo->setCurrentIndex(intervalCombo->property("lastIndex").toInt());
}

// A press on the time heading makes column 0 current, which startButtonClicked() refuses. The
// substance pressed before is therefore remembered and restored: after column 3, pressing the time
// heading leads back to 3.
void Exp20101::horizontalHeaderSectionClicked(int section)
{
    if (section >= kFirstSubstance && section <= kLastSubstance)
        dataTable->setProperty("currentColumn", section);
    else if (section == 0)
        setCurrentColumn(dataTable->property("currentColumn").toInt());
}

void Exp20101::setButtonClicked()
{
    if (setWidget->isVisible())
        return;
    // Sizes are scaled from a window of 1024 by 768: at 2048 by 1536 the panel becomes 438 by 418.
    const QSize size(int(width() / 1024.0 * 219), int(height() / 768.0 * 209));
    // The button's bottom right corner, in the coordinates of contentWidget on which the panel was
    // built; it becomes the panel's top right corner, so the panel opens leftwards below the
    // button.
    const QPoint under = setPushButton->mapTo(contentWidget, QPoint(setPushButton->width(), setPushButton->height()));
    setWidget->setGeometry(under.x() - size.width(), under.y(), size.width(), size.height());
    QStringList names;
    for (int column = kFirstSubstance; column <= kLastSubstance; ++column)
        names << dataTable->horizontalHeaderItem(column)->text();
    setWidget->setTexts(names);
    setWidget->raise();
    setWidget->show();
    setPushButton->setStyleSheet(setPushButton->property("style2").toString());
}

// Text i names curve i and column i + 1, so the legend and the headings stay alike. Texts beyond
// the last curve are ignored, and a shorter list leaves the remaining names unchanged.
void Exp20101::textSet(QStringList texts)
{
    for (int i = 0; i < texts.size() && i < pressurePlot->graphCount(); ++i) {
        pressurePlot->graph(i)->setName(texts[i]);
        dataTable->horizontalHeaderItem(kFirstSubstance + i)->setText(texts[i]);
    }
    pressurePlot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp20101::calibrationClicked()
{
    calibrationWidget->resize(int(width() / 1024.0 * 414), int(height() / 768.0 * 312));
    showOverWindow(calibrationWidget.get(), this);
}

void Exp20101::calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue)
{
    if (!currentSensor[0])
        return;
    // The window turns busy only if the calibration was taken on, since otherwise nothing would be
    // under way to end that state.
    if (calibration->calibrate(chain, *currentSensor[0], currentADArray, currentValue, calibrateValue))
        calibrationWidget->setBusy(true);
}

void Exp20101::returnButtonClicked()
{
    close();
}

void Exp20101::printScreenButtonClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void Exp20101::resizeEvent(QResizeEvent *event)
{
    // The naming panel was placed for the old size; hidden here, it gets a fresh place and size
    // the next time it is opened.
    setWidget->hide();
    JuniorHighChymist::resizeEvent(event);
    qCDebug(lcQuorExperiments) << "Exp20101::resizeEvent";
    // Delayed so that the layouts can first give the table and the plot their new sizes, which are
    // measured inside.
    delayCall(this, 10, [this] {
        const int side = int(height() / 1536.0 * 80);
        for (QToolButton *button : {calibrationToolButton, startToolButton, stopToolButton, clearToolButton})
            button->setIconSize(QSize(side, side));
        // One sixth each for the heading and the five initial rows: a table 300 pixels high gets
        // rows of 50. The lower bound keeps the height positive while the table has next to none.
        const int row = std::max(1, dataTable->height() / 6);
        dataTable->horizontalHeader()->setFixedHeight(row);
        dataTable->verticalHeader()->setDefaultSectionSize(row);
        pressurePlot->legend->setIconSize(int(width() / 1024.0 * 54), int(height() / 768.0 * 4));
        pressurePlot->legend->setIconTextPadding(int(width() / 1024.0 * 26));
        pressurePlot->legend->setRowSpacing(int(height() / 768.0 * 21));
        pressurePlot->replot(QCustomPlot::rpQueuedReplot);
    });
}

void Exp20101::closeEvent(QCloseEvent *event)
{
    // Sent on each close event, including the one that returnButtonClicked() causes through
    // close().
    emit closeSignals();
    event->accept();
}
