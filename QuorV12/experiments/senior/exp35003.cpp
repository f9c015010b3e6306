/*
 * Plots micro-current against voltage, with one scatter graph for each condition in the pop-up
 * list. Sensor updates choose the two sensors and switch the buttons; samples go to the
 * calibration panel while idle and, during a run, into two maps keyed by point index, where a
 * complete pair becomes a point of the selected condition's graph. Start, stop and calibration
 * share one command chain. A run is marked twice: the stop button is enabled from the click on,
 * whereas idleMode turns 0 only in a callback of the chain.
 */
#include "exp35003.h"

#include "exp35003calibrationwidget.h"
#include "exp35003selectitemdelegate.h"
#include "exp35003setwidget.h"
#include "seniorwidgets.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/curvecolours.h"
#include "shell/base/delaycall.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The combo box is filled in this order and its index also selects from kReplotEvery, so the two
// arrays must stay parallel.
const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp35003", "20ms"), 0.02, 4},
    {QT_TRANSLATE_NOOP("Exp35003", "50ms"), 0.05, 5},
    {QT_TRANSLATE_NOOP("Exp35003", "100ms"), 0.1, 6},
    {QT_TRANSLATE_NOOP("Exp35003", "200ms"), 0.2, 7},
};
// The plot is redrawn for every n-th sample index: about twice a second at
// the short intervals, every sample at the long ones.
constexpr int kReplotEvery[] = {20, 10, 1, 1};
constexpr collectionDelays kDelays{300, 300};
constexpr int kHidePopupAfterMs = 500;
constexpr double kRangeMargin = 5; // V and μA beyond a point outside the axes

bool isVoltageSensor(const RealSensorInfo &s)
{
    return s.sensorID == 10 || s.sensorID == 60;
}

bool isMicroCurrentSensor(const RealSensorInfo &s)
{
    return s.sensorID == 15 || s.sensorID == 131;
}

} // namespace

// Builds the window and its wiring, and fills in the conditions last: updateCondition() relies on
// the list's signals being connected to put the first name on the select button. The settings
// window and the calibration panel have no parent here and are owned by their unique_ptr members.
Exp35003::Exp35003(QWidget *parent)
    : seniorSecondaryExp(parent, 35003), setButton(new QToolButton), selectButton(new QToolButton),
      plot(new CustomPlotEx), intervalCombo(new QComboBox), calibrateButton(new QToolButton),
      startButton(new QToolButton), pauseButton(new QToolButton), stopButton(new QToolButton),
      clearButton(new QToolButton), setWidget(std::make_unique<Exp35003SetWidget>()),
      popupList(new QListWidget(contentWidget)), panel(std::make_unique<Exp35003CalibrationWidget>()),
      calibration(new experimentCalibration(this))
{
    const QFont smallFont = experimentFont(uiPointSize(12));
    const QFont choiceFont = experimentFont(uiPointSize(14));
    const QFont buttonFont = experimentFont(currentLanguage() == QLatin1String("zh") ? 32 : 20);

    // The condition row: "设置" and the chosen condition.
    seniorTextButton(setButton, tr("设置"), choiceFont);
    seniorTextButton(selectButton, QString(), choiceFont);
    for (QToolButton *button : {setButton, selectButton})
        setButtonState(button, true);
    auto *top = new QHBoxLayout;
    top->addWidget(setButton, 1);
    top->addWidget(selectButton, 2);
    top->addStretch(9);

    // One photocurrent graph per condition.
    seniorAxes(plot, headerText(tr("电压"), tr("V")), headerText(tr("微电流"), tr("μA")),
               experimentFont(uiPointSize(18)));
    plot->xAxis->setRange(-12, 12);
    plot->yAxis->setRange(50, 100);
    plot->legend->setVisible(true);
    plot->legend->setFont(smallFont);
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    QWidget *plotFrame = seniorPlotFrame("tempW", plot, 10);
    plotFrame->setStyleSheet(QStringLiteral("#tempW{background:#ffffff;border:2px solid #39C5CD;border-radius:20px;}"));

    // The interval and the commands.
    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp35003", choice);
    intervalCombo->setCurrentIndex(1);
    intervalCombo->setFont(smallFont);
    auto *intervalBox = new QWidget;
    intervalBox->setObjectName(QStringLiteral("intervalBox"));
    intervalBox->setAttribute(Qt::WA_StyledBackground);
    intervalBox->setStyleSheet(
        QStringLiteral("#intervalBox{background:#ffffff;border:2px solid #39C5CD;border-radius:5px;}"));
    auto *intervalRow = new QHBoxLayout(intervalBox);
    intervalRow->addWidget(seniorChoiceCaption(tr("采集间隔"), smallFont), 1);
    intervalRow->addWidget(intervalCombo, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(20);
    bottom->addWidget(intervalBox, 3);
    const std::pair<QToolButton *, QString> commands[] = {{calibrateButton, tr("校准")}, {startButton, tr("开始")},
                                                          {pauseButton, tr("暂停")},     {stopButton, tr("停止")},
                                                          {clearButton, tr("清屏")}};
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, buttonFont);
        // Only clearing works without sensors; the other four wait for
        // updateDataLoggerSensorInfo().
        setButtonState(button, button == clearButton);
        bottom->addWidget(button, 2);
    }

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(15);
    content->addLayout(top, 1);
    content->addWidget(plotFrame, 10);
    content->addLayout(bottom, 1);

    // The pop-up list of the conditions, under the select button when shown.
    popupList->setItemDelegate(new Exp35003SelectItemDelegate(popupList));
    popupList->setStyleSheet(QStringLiteral("QListWidget{background:#ffffff;border:1px solid #aaaaaa;}"));
    popupList->hide();

    const std::pair<QAbstractButton *, const char *> wiring[] = {
        {setButton, SLOT(setButtonClicked())},       {selectButton, SLOT(selectButtonClicked())},
        {calibrateButton, SLOT(calibrateButtonClicked())}, {startButton, SLOT(startButtonClicked())},
        {stopButton, SLOT(stopButtonClicked())},     {pauseButton, SLOT(pauseButtonClicked())},
        {clearButton, SLOT(clearButtonClicked())},
    };
    // Queued, so a slot runs after the click has been delivered, and the button's state may have
    // changed by then. The start and stop slots therefore test isEnabled() again.
    for (const auto &[button, slot] : wiring)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    // The two overloads share the work: the row signal closes the list after a delay, the text
    // signal labels the select button.
    connect(popupList, SIGNAL(currentRowChanged(int)), this, SLOT(selectChanged(int)));
    connect(popupList, SIGNAL(currentTextChanged(QString)), this, SLOT(selectChanged(QString)));
    connect(setWidget.get(), &Exp35003SetWidget::updateCondition, this, &Exp35003::updateCondition);
    panel->bindTo(this, calibration, [this] { applySensorButtons(); });
    // A press on one of these closes the open list. The select button is left out on purpose to
    // keep its toggle: the press would hide the list and the click that follows would open it
    // again.
    for (QObject *watched : std::initializer_list<QObject *>{popupList, contentWidget, setButton, plot,
                                                             calibrateButton, startButton, pauseButton, stopButton,
                                                             clearButton, intervalCombo})
        watched->installEventFilter(this);

    updateCondition(setWidget->chosenNames());

    connectDataLoggerOf(this);
}

Exp35003::~Exp35003()
{
    qCDebug(lcQuorExperiments) << "Exp35003::~Exp35003";
}

// Acts on the change from incomplete to complete pair, not on the pair itself. A repeated report
// during a run therefore leaves the buttons alone and cannot enable "开始" again.
void Exp35003::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // These copies must be taken before the picks below overwrite the members; the panel compares
    // old and new sensors.
    const bool bothBefore = voltageSensor && microCurrentSensor;
    const std::optional<RealSensorInfo> voltageBefore = voltageSensor;
    const std::optional<RealSensorInfo> currentBefore = microCurrentSensor;
    voltageSensor = pickSensor(rsInfoMap, isVoltageSensor, true);
    microCurrentSensor = pickSensor(rsInfoMap, isMicroCurrentSensor, true);
    panel->followSensors(voltageBefore, voltageSensor, currentBefore, microCurrentSensor);
    if (voltageSensor && microCurrentSensor) {
        if (!bothBefore) {
            setButtonState(calibrateButton, true);
            setButtonState(startButton, true);
            setButtonState(stopButton, false);
            setButtonState(pauseButton, true);
        }
        return;
    }
    // A measurement (from its start on) ends when the pair is lost.
    if (bothBefore && stopButton->isEnabled())
        endMeasurement();
    // endMeasurement() may enable buttons later from its callback, but applySensorButtons() tests
    // the sensors again there and keeps calibrate and start off while one is missing.
    for (QToolButton *button : {calibrateButton, startButton, stopButton, pauseButton})
        setButtonState(button, false);
}

// The enabled stop button stands for a run in progress, so it has to be switched off before this
// is called at the end of a run.
void Exp35003::applySensorButtons()
{
    const bool ready = voltageSensor && microCurrentSensor && !stopButton->isEnabled();
    setButtonState(calibrateButton, ready);
    setButtonState(startButton, ready);
}

void Exp35003::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (idleMode == 1) {
        if (!panel->isVisible())
            return;
        // The panel shows a momentary reading, so the newest sample of each channel is enough.
        // Index 0 is voltage and 1 micro-current, as in calibrationValue().
        for (const auto &[channel, samples] : dataInfoMap) {
            if (samples.empty())
                continue;
            const dataLoggerDataInfo &last = samples.back();
            if (voltageSensor && isReadingOf(last, *voltageSensor))
                panel->updataData(0, last.valueList, last.value);
            else if (microCurrentSensor && isReadingOf(last, *microCurrentSensor))
                panel->updataData(1, last.valueList, last.value);
        }
        return;
    }
    // Samples that arrive during a pause are dropped, not kept for later.
    if (paused)
        return;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            QMap<qint64, double> *values = voltageSensor && isReadingOf(sample, *voltageSensor) ? &voltageByIndex
                                           : microCurrentSensor && isReadingOf(sample, *microCurrentSensor)
                                               ? &currentByIndex
                                               : nullptr;
            if (!values || !sampleSlot(sample.pointIndex, 0, lastIndex))
                continue;
            // Both sensors share lastIndex, and channels are handled one after the other. If
            // voltage brings indexes 0 to 4 and current then starts at 0, the maximum keeps
            // lastIndex at 4 instead of falling back.
            lastIndex = std::max(lastIndex, qint64(sample.pointIndex));
            values->insert(sample.pointIndex, sample.value);
            plotPendingPoint(sample.pointIndex);
        }
    }
}

// Row n of the list belongs to graph n, an order updateCondition() sets up. Returns null when no
// row is selected or the graphs are not built yet.
QCPGraph *Exp35003::currentGraph() const
{
    const int row = popupList->currentRow();
    return row >= 0 && row < plot->graphCount() ? plot->graph(row) : nullptr;
}

// Called for each stored value, whichever sensor sent it. If voltage 3 comes first, it finds no
// current 3 and adds nothing; when current 3 arrives, both are found and the point is added.
void Exp35003::plotPendingPoint(qint64 index)
{
    QCPGraph *graph = currentGraph();
    if (!graph)
        return;
    const auto voltage = voltageByIndex.constFind(index);
    const auto current = currentByIndex.constFind(index);
    if (voltage != voltageByIndex.cend() && current != currentByIndex.cend()) {
        graph->addData(*voltage, *current);
        keepPointInSight(plot->xAxis, plot->yAxis, *voltage, *current, kRangeMargin, kRangeMargin);
    }
    // Tested even if no point was added. At 50 ms every tenth index asks for a redraw, which is
    // one per 0.5 s.
    if (index % replotEvery == 0)
        plot->replot(QCustomPlot::rpQueuedReplot);
}

// Starts a run for the selected condition and clears that graph alone; the curves of the other
// conditions stay for comparison.
void Exp35003::startButtonClicked()
{
    if (!startButton->isEnabled() || !voltageSensor || !microCurrentSensor)
        return;
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    // currentIndex() is -1 when nothing is chosen; the clamp turns that into 0 and keeps the array
    // access in range.
    replotEvery = kReplotEvery[std::clamp(intervalCombo->currentIndex(), 0, 3)];
    // idleMode changes in the callback, not here, so samples that arrive before it still take the
    // idle path and do not enter the new curve.
    restartCollection(chain, intervalCombo->currentData(kIntervalCodeRole).toInt(),
                      {{}, {}, [this] { idleMode = 0; }}, kDelays);
    // The maps and lastIndex are reset together. Indexes left from the previous run could
    // otherwise pair an old voltage with a new current.
    voltageByIndex.clear();
    currentByIndex.clear();
    lastIndex = -1;
    if (QCPGraph *graph = currentGraph())
        graph->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    // The condition must not change during a run: currentGraph() follows the list row, and new
    // settings would delete the graph being filled.
    for (QToolButton *button : {calibrateButton, startButton, clearButton, setButton, selectButton})
        setButtonState(button, false);
    setButtonState(stopButton, true);
    setButtonState(pauseButton, true);
}

void Exp35003::stopButtonClicked()
{
    if (!stopButton->isEnabled())
        return;
    endMeasurement();
}

// Shared by the stop button and the loss of a sensor. Recording ends at once through idleMode,
// while the buttons and the pause state are restored only in the callback, so no new run can be
// started from the button before that.
void Exp35003::endMeasurement()
{
    idleMode = 1;
    setButtonState(stopButton, false);
    restartCollection(chain, kPreviewPeriodMs, {{}, {}, [this] {
                                                    for (QToolButton *button : {clearButton, setButton, selectButton})
                                                        setButtonState(button, true);
                                                    applySensorButtons();
                                                    setButtonState(pauseButton, false);
                                                    paused = false;
                                                    pauseButton->setText(tr("暂停"));
                                                }},
                      kDelays);
}

// Sets a flag that updateDataLoggerData() reads; no command goes to the logger.
void Exp35003::pauseButtonClicked()
{
    paused = !paused;
    pauseButton->setText(paused ? tr("继续") : tr("暂停"));
}

void Exp35003::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Only the points go; graphs, names and colours remain, so list rows still match their graphs.
    for (int n = 0; n < plot->graphCount(); ++n)
        plot->graph(n)->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Rebuilds list and graphs together so that row and graph numbers agree. All recorded points are
// lost with the old graphs.
void Exp35003::updateCondition(QStringList conditions)
{
    plot->clearGraphs();
    popupList->clear();
    popupList->addItems(conditions);
    popupList->setCurrentRow(0);
    QList<QColor> extra;
    for (qsizetype n = 0; n < conditions.size(); ++n) {
        QColor colour;
        if (n < exp35003LightColors.size()) {
            colour = exp35003LightColors.at(n);
        } else {
            // Beyond the fixed colours a random one is drawn; passing the earlier extras along
            // lets the choice take them into account as well.
            colour = drawReadableRgb(exp35003LightColors + extra, kPlotGround, *QRandomGenerator::global());
            extra << colour;
        }
        QCPGraph *graph = plot->addGraph();
        graph->setName(conditions.at(n));
        graph->setPen(QPen(colour, 2));
        // Points only: the graph sorts its data by voltage, so a line would not follow the order
        // of measurement.
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
        // Without this, QCustomPlot may leave out points where they lie densely.
        graph->setAdaptiveSampling(false);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp35003::selectButtonClicked()
{
    if (popupList->isVisible()) {
        popupList->hide();
        return;
    }
    // The list is a child of contentWidget outside its layout, so it must be raised above its
    // siblings and placed by hand.
    popupList->raise();
    const QRect button = selectButton->geometry();
    // Centres the list, which is twice as wide as the button: for a button 100 px wide it runs
    // from -50 to 150, 5 px below the button.
    const QPoint at = selectButton->mapTo(contentWidget, QPoint(-button.width() / 2, button.height() + 5));
    popupList->setGeometry(at.x(), at.y(), button.width() * 2, button.height() * 8);
    // Seven rows fill the visible height. A button 40 px high gives a list of 320 px and rows of
    // 45 px. Computed at each opening because the button's size follows the window.
    const int rowHeight = popupList->height() / 7;
    for (int row = 0; row < popupList->count(); ++row)
        popupList->item(row)->setSizeHint(QSize(popupList->width(), rowHeight));
    popupList->show();
}

void Exp35003::selectChanged(const QString &name)
{
    selectButton->setText(name);
}

void Exp35003::selectChanged(int)
{
    // The delay leaves the new selection visible for a moment before the list closes.
    delayCall(this, kHidePopupAfterMs, [this] { popupList->hide(); });
}

bool Exp35003::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched != popupList && popupList->isVisible())
        popupList->hide();
    // The press is not consumed here, so a button that closes the list can still react to the same
    // click.
    return seniorSecondaryExp::eventFilter(watched, event);
}

void Exp35003::setButtonClicked()
{
    // Scales with the window: 1280 by 960 gives 750 by 625. Multiplying before dividing matters in
    // integers, since 600 / 1024 alone would be 0.
    setWidget->resize(width() * 600 / 1024, height() * 500 / 768);
    showOverWindow(setWidget.get(), this);
}

void Exp35003::calibrateButtonClicked()
{
    panel->openForExperiment();
}

void Exp35003::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    // Any index other than 0 picks the current sensor here, but the check below lets only 0 and 1
    // through. A missing sensor is passed on as null.
    const std::optional<RealSensorInfo> &sensor = index == 0 ? voltageSensor : microCurrentSensor;
    if (index == 0 || index == 1)
        panel->calibrate(*calibration, chain, sensor ? &*sensor : nullptr, ADList, value);
}
