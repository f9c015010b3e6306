/*
 * Runs an induction page with two live readings, a timed recording, a table of evaluated spans and
 * a line fit. Data moves one way: updateDataLoggerData() fills timeChart, getValueButtonClicked()
 * reduces the marked span to a table row, the table feeds rateChart, and fitButtonClicked() reads
 * its points back from that chart. The flag idle decides whether incoming samples only refresh the
 * readings or also join a run. A start clears it in the last of its callbacks; a stop sets it at
 * once, whether it comes from the button, the elapsed duration or a lost sensor.
 */
#include "exp32001.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "exp32001calibrationwidget.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "seniorwidgets.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

namespace {

constexpr uint32_t kVoltageSensor = 9; // mV
constexpr uint32_t kFieldSensor = 3;   // mT
// Eight evaluated spans fit in the table; getValueButtonClicked() stays on the last row once it is
// reached.
constexpr int kRows = 8;
constexpr int kRateColumn = 1;
constexpr int kEmfColumn = 2;
// Indexes of timeChart's graphs. They rest on the order of the addGraph() calls in the
// constructor, voltage first.
constexpr int kVoltageGraph = 0;
constexpr int kFieldGraph = 1;
constexpr collectionDelays kDelays{300, 500};

// Caption, interval in seconds, and the code that startButtonClicked() passes to
// restartCollection(). QT_TRANSLATE_NOOP only marks the caption for translation, so its context
// has to match the one given to addIntervalChoice().
const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp32001", "5ms"), 0.005, 2},
    {QT_TRANSLATE_NOOP("Exp32001", "10ms"), 0.01, 3},
    {QT_TRANSLATE_NOOP("Exp32001", "20ms"), 0.02, 4},
    {QT_TRANSLATE_NOOP("Exp32001", "50ms"), 0.05, 5},
};

// Whole seconds. The longest run at the shortest interval reaches sample index 60 / 0.005 = 12000
// on each curve.
const durationChoice kDurations[] = {
    {QT_TRANSLATE_NOOP("Exp32001", "10s"), 10},
    {QT_TRANSLATE_NOOP("Exp32001", "30s"), 30},
    {QT_TRANSLATE_NOOP("Exp32001", "60s"), 60},
};

} // namespace

// Widgets start without a parent and gain one as they are placed in layouts and in plotStack;
// panel is instead owned by its unique_ptr. The data logger is connected at the very end.
Exp32001::Exp32001(QWidget *parent)
    : seniorSecondaryExp(parent, 32001), fieldLabel(new QLabel(QStringLiteral("N/A"))),
      voltageLabel(new QLabel(QStringLiteral("N/A"))), dataTable(new QTableWidget(kRows, 3)),
      intervalCombo(new QComboBox), durationCombo(new QComboBox), plotStack(new QStackedWidget),
      timeButton(new QToolButton), rateButton(new QToolButton), timeChart(new CustomPlotEx),
      rateChart(new CustomPlotEx), zeroButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), selectButton(new QToolButton), fitButton(new QToolButton),
      valueButton(new QToolButton), clearButton(new QToolButton),
      panel(std::make_unique<Exp32001CalibrationWidget>()), chain(this), calibration(new experimentCalibration(this))
{
    const QFont choiceFont = experimentFont(uiPointSize(14));

    // The readings, the table of spans and the run's interval and duration.
    QWidget *fieldPanel = seniorReadingPanel("tempW", tr("B⊥"), fieldLabel, tr("mT"), valueFont);
    QWidget *voltagePanel = seniorReadingPanel("tempW1", tr("U"), voltageLabel, tr("mV"), valueFont);
    seniorDataTable(dataTable,
                    {tr("序号"), tr("磁通量变化率[K]"), tr("感应电动势[E]")},
                    normalFont);
    dataTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The tooltip repeats the caption, so a header cut short by a narrow column can still be read
    // in full.
    for (int column = 0; column < 3; ++column)
        dataTable->horizontalHeaderItem(column)->setToolTip(dataTable->horizontalHeaderItem(column)->text());
    // One whole row is selected at a time, because the current row is where
    // getValueButtonClicked() writes its result.
    dataTable->setSelectionMode(QAbstractItemView::SingleSelection);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // item() returns null for a cell that has no item, so this loop relies on seniorDataTable()
    // having filled the cells and must stay after it.
    for (int row = 0; row < kRows; ++row)
        dataTable->item(row, 0)->setText(QLocale().toString(row + 1));
    dataTable->setCurrentCell(0, 0);
    installItemToolTip(this, dataTable);
    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp32001", choice);
    // Index 3 is the 50 ms entry; reordering kIntervals changes the default.
    intervalCombo->setCurrentIndex(3);
    for (const durationChoice &choice : kDurations)
        addDurationChoice(durationCombo, "Exp32001", choice);
    auto *left = new QVBoxLayout;
    left->setSpacing(15);
    left->addWidget(fieldPanel, 2);
    left->addWidget(voltagePanel, 2);
    left->addWidget(dataTable, 9);
    for (const auto &[caption, chooser] :
         {std::pair{tr("采集间隔"), intervalCombo}, std::pair{tr("采集时间"), durationCombo}}) {
        QLabel *label = seniorChoiceCaption(caption, choiceFont);
        chooser->setFont(choiceFont);
        auto *row = new QHBoxLayout;
        row->addWidget(label, 1);
        row->addWidget(chooser, 1);
        left->addLayout(row, 1);
    }

    // The U-t plot (page 0) and the U-K plot (page 1).
    seniorAxes(timeChart, headerText(tr("t"), tr("s")),
               headerText(tr("B⊥"), tr("mT")) + QLatin1Char(' ') + headerText(tr("U"), tr("mV")), normalFont);
    timeChart->xAxis->setRange(0, 15);
    timeChart->yAxis->setRange(-20, 20);
    // The voltage graph is added first and the field graph second, to match kVoltageGraph = 0 and
    // kFieldGraph = 1.
    seniorStyleGraph(timeChart->addGraph(), tr("电压"), QColor(0, 0, 255), true, 4);
    seniorStyleGraph(timeChart->addGraph(), tr("磁场"), QColor(255, 0, 0), true, 4);
    timeChart->legend->setVisible(true);
    timeChart->legend->setFont(normalFont);
    // Inset element 0 is the plot's own legend, moved here from the default top right corner to
    // the top left.
    timeChart->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    seniorAxes(rateChart, tr("K"), headerText(tr("U"), tr("mV")), normalFont);
    rateChart->xAxis->setRange(0, 1);
    rateChart->yAxis->setRange(0, 1.5);
    // Graph 0 holds the points taken from the table and graph 1 the fitted line;
    // fitButtonClicked() addresses them by these numbers.
    seniorStyleGraph(rateChart->addGraph(), QStringLiteral("U-K"), QColor(0, 0, 255), false, 8);
    seniorStyleGraph(rateChart->addGraph(), tr("拟合线"), QColor(255, 0, 0), true, 0);
    plotStack->setObjectName(QStringLiteral("plotStacked"));
    // The page order is what showView() relies on: 0 for U-t, 1 for U-K.
    plotStack->addWidget(timeChart);
    plotStack->addWidget(rateChart);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    seniorTextButton(timeButton, QStringLiteral("U-t"), normalFont);
    seniorTextButton(rateButton, QStringLiteral("U-K"), normalFont);
    tabs->addWidget(timeButton, 1);
    tabs->addWidget(rateButton, 1);
    tabs->addStretch(4);
    QWidget *plotFrame = seniorTabbedPlots(tabs, plotStack);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    const std::pair<QToolButton *, QString> commands[] = {
        {zeroButton, tr("校零")},  {startButton, tr("开始")}, {stopButton, tr("停止")}, {selectButton, tr("选区")},
        {valueButton, tr("取值")}, {fitButton, tr("拟合")},   {clearButton, tr("清屏")},
    };
    // Only clearing is possible at first. Zeroing and starting wait for both sensors, and
    // selecting waits for recorded data or a change of tab.
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, normalFont);
        setButtonState(button, button == clearButton);
        buttons->addWidget(button, 1);
    }
    auto *right = new QVBoxLayout;
    right->setSpacing(15);
    right->addWidget(plotFrame, 12);
    right->addLayout(buttons, 1);

    auto *content = new QHBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(20);
    content->addLayout(left, 3);
    content->addLayout(right, 7);

    // These slots are named as text and looked up at run time, so renaming one still compiles but
    // leaves its button dead, with a warning in the log.
    const std::pair<QAbstractButton *, const char *> wiring[] = {
        {zeroButton, SLOT(calibrateButtonClicked())}, {startButton, SLOT(startButtonClicked())},
        {stopButton, SLOT(stopButtonClicked())},      {selectButton, SLOT(selectButtonClicked())},
        {valueButton, SLOT(getValueButtonClicked())}, {fitButton, SLOT(fitButtonClicked())},
        {clearButton, SLOT(clearButtonClicked())},    {timeButton, SLOT(plotButton1Clicked())},
        {rateButton, SLOT(plotButton2Clicked())},
    };
    // Queued delivery runs a slot after the click has been handled. The button's state may have
    // changed by then, which is why starting and stopping test isEnabled() again.
    for (const auto &[button, slot] : wiring)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    seniorTabLook(timeButton, true);
    seniorTabLook(rateButton, false);

    panel->bindTo(this, calibration, [this] { applySensorButtons(); });

    // Kept last because the slots that receive logger data write to the labels, buttons and charts
    // built above.
    facade = connectDataLoggerOf(this);
}

Exp32001::~Exp32001()
{
    qCDebug(lcQuorExperiments) << "Exp32001::~Exp32001";
}

// Picks the two sensors anew from each report, tells the panel about the change, and ends a run
// that has lost one of them.
void Exp32001::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const bool bothBefore = voltageSensor && fieldSensor;
    // Copies of the old choice are needed because both members are overwritten before
    // followSensors() compares old with new.
    const std::optional<RealSensorInfo> voltageSensorBefore = voltageSensor;
    const std::optional<RealSensorInfo> fieldSensorBefore = fieldSensor;
    // The last voltage sensor in channel order, the first field sensor.
    voltageSensor = pickSensor(
        rsInfoMap, [](const RealSensorInfo &s) { return s.sensorID == kVoltageSensor; }, true);
    fieldSensor = pickSensor(rsInfoMap, [](const RealSensorInfo &s) { return s.sensorID == kFieldSensor; });
    panel->followSensors(voltageSensorBefore, voltageSensor, fieldSensorBefore, fieldSensor);
    const bool both = voltageSensor && fieldSensor;
    // Stopping has to come before applySensorButtons(). That method turns stopButton off when a
    // sensor is missing, and stopButtonClicked() returns early when the button is off, which would
    // leave idle false.
    if (bothBefore && !both && experimentRunBegun(this))
        stopButtonClicked();
    if (both != bothBefore)
        applySensorButtons();
}

// Needs idle to be up to date, so a stop sets the flag before this runs. With both sensors present
// stopButton is left alone, since a run may be using it.
void Exp32001::applySensorButtons()
{
    const bool both = voltageSensor && fieldSensor;
    setButtonState(zeroButton, both && idle);
    setButtonState(startButton, both && idle);
    if (!both)
        setButtonState(stopButton, false);
}

// While idle, the newest sample of a channel refreshes its reading. In a run, matching samples are
// plotted until one lies past the duration. At 50 ms and 10 s, index 200 gives 10000 ms and is
// still drawn, while index 201 gives 10050 ms and ends the run.
void Exp32001::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (idle) {
        for (const auto &[channel, samples] : dataInfoMap) {
            if (samples.empty())
                continue;
            // Older samples of the batch would be overwritten in the label at once, so they are
            // skipped.
            const dataLoggerDataInfo &last = samples.back();
            if (voltageSensor && isReadingOf(last, *voltageSensor)) {
                voltageLabel->setText(shownNumber(last.value, 2));
                // The panel's index 0 means voltage and 1 means field, the same numbering
                // calibrationValue() uses.
                if (panel->isVisible())
                    panel->updataData(0, last.valueList, last.value);
            } else if (fieldSensor && isReadingOf(last, *fieldSensor)) {
                fieldLabel->setText(shownNumber(last.value, 3));
                if (panel->isVisible())
                    panel->updataData(1, last.valueList, last.value);
            }
        }
        return;
    }
    // Remembers whether the batch added a point, so that the chart is redrawn once per batch
    // instead of once per sample.
    bool added = false;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            const bool isVoltage = voltageSensor && isReadingOf(sample, *voltageSensor);
            const bool isField = fieldSensor && isReadingOf(sample, *fieldSensor);
            if (!isVoltage && !isField)
                continue;
            // The first reading past the duration ends the run; nothing after it is drawn.
            if (sample.pointIndex * intervalMs > int64_t(durationSeconds) * 1000) {
                // The return below skips the replot at the end of the method, so points added
                // earlier in this batch are drawn here.
                if (added)
                    timeChart->replot(QCustomPlot::rpQueuedReplot);
                stopButtonClicked();
                return;
            }
            // Time comes from the sample index, not from a clock: index 30 at 50 ms lies at 1.5 s.
            const double t = sample.pointIndex * (intervalMs / 1000.0);
            (isVoltage ? voltageLabel : fieldLabel)->setText(shownNumber(sample.value, 2));
            timeChart->graph(isVoltage ? kVoltageGraph : kFieldGraph)->addData(t, sample.value);
            // The single point is passed as two ranges of zero width.
            widenRanges(timeChart->xAxis, timeChart->yAxis, QCPRange(t, t), QCPRange(sample.value, sample.value));
            added = true;
        }
    }
    if (added)
        timeChart->replot(QCustomPlot::rpQueuedReplot);
}

// Reads the choices first, then restarts the collection. Until the last callback clears idle,
// arriving samples still take the idle path and do not reach the chart.
void Exp32001::startButtonClicked()
{
    if (!startButton->isEnabled() || !voltageSensor || !fieldSensor)
        return;
    if (!experimentRunMayClear(this))
        return;
    const int code = intervalCombo->currentData(kIntervalCodeRole).toInt();
    // The chooser stores seconds, so 0.005 becomes 5 ms. Rounding keeps a product that lands just
    // below a whole number from losing a millisecond.
    const int ms = qRound(intervalCombo->currentData().toDouble() * 1000);
    const int seconds = durationCombo->currentData().toInt();
    // The callbacks capture ms and seconds by value, so the run keeps the choices made at the
    // click even if a chooser changes before it is disabled.
    restartCollection(chain, code,
                      {[this] {
                           for (int graph : {kVoltageGraph, kFieldGraph})
                               timeChart->graph(graph)->data()->clear();
                           timeChart->replot(QCustomPlot::rpQueuedReplot);
                           intervalCombo->setEnabled(false);
                           durationCombo->setEnabled(false);
                           for (QToolButton *button : {zeroButton, startButton, selectButton, valueButton, clearButton})
                               setButtonState(button, false);
                           setButtonState(stopButton, true);
                           timeChart->closeSelectArea();
                       },
                       [this, ms, seconds] {
                           intervalMs = ms;
                           durationSeconds = seconds;
                       },
                       [this] { idle = false; }},
                      kDelays);
}

// Also called for an elapsed duration and for a lost sensor. The check of stopButton makes
// repeated calls harmless, because the first one turns the button off.
void Exp32001::stopButtonClicked()
{
    if (!stopButton->isEnabled())
        return;
    // Set before the collection is restarted, so samples that still arrive from the run can no
    // longer be added to the curves.
    idle = true;
    setButtonState(stopButton, false);
    // Returns the logger to its preview period. The controls come back only in the last callback,
    // so a new run cannot be started from the buttons before that.
    restartCollection(chain, kPreviewPeriodMs, {[this] {
                                                    timeChart->replot(QCustomPlot::rpQueuedReplot);
                                                    rateChart->replot(QCustomPlot::rpQueuedReplot);
                                                },
                                                {},
                                                [this] {
                                                    applySensorButtons();
                                                    setButtonState(selectButton, true);
                                                    setButtonState(clearButton, true);
                                                    intervalCombo->setEnabled(true);
                                                    durationCombo->setEnabled(true);
                                                }},
                      kDelays);
}

// Toggles the marking of a span on the time chart; here the value button follows the area, being
// on while it is open.
void Exp32001::selectButtonClicked()
{
    if (timeChart->isSelectAreaOpen()) {
        timeChart->closeSelectArea();
        setButtonState(valueButton, false);
    } else {
        timeChart->openSelectArea();
        setButtonState(valueButton, true);
    }
}

// Turns the marked span into one row: the slope between its first and last field samples, and the
// mean of its voltages.
void Exp32001::getValueButtonClicked()
{
    const QMap<double, double> voltages = timeChart->selectAreaData(kVoltageGraph);
    const QMap<double, double> fields = timeChart->selectAreaData(kFieldGraph);
    const int row = dataTable->currentRow();
    // Two field samples are the least that give a slope. QMap keys are distinct, so with two or
    // more the time difference below cannot be zero.
    if (voltages.size() < 2 || fields.size() < 2 || row < 0)
        return;
    // QMap is sorted by key, so first and last are the earliest and latest samples. A field going
    // from 2 mT at 1.0 s to 5 mT at 2.5 s gives 3 / 1.5 = 2 mT/s.
    const double rate = (fields.last() - fields.first()) / (fields.lastKey() - fields.firstKey());
    const double emf = std::accumulate(voltages.cbegin(), voltages.cend(), 0.0) / voltages.size();
    setCellNumber(dataTable, row, kRateColumn, rate, 3);
    setCellNumber(dataTable, row, kEmfColumn, emf, 3);
    // Moves on so the next span fills the next row. On the last row the selection stays, and
    // another value overwrites that row.
    if (row < kRows - 1)
        dataTable->setCurrentCell(row + 1, 0);
    // Has to follow both setCellNumber() calls, since the points are taken from the table.
    showTablePoints(rateChart, dataTable, kRateColumn, kEmfColumn);
}

// Fits U = k·K + b through the plotted points and draws the result as a line through two far
// points.
void Exp32001::fitButtonClicked()
{
    QList<QPointF> points;
    for (auto it = rateChart->graph(0)->data()->constBegin(); it != rateChart->graph(0)->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    if (points.size() < 2)
        return;
    double b = 0;
    double k = 0;
    linearFit(points, &b, &k);
    // Points that share one K have no finite slope. A result that is not finite brings up the
    // warning and leaves the previous line in place.
    if (!std::isfinite(k) || !std::isfinite(b)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), tr("拟合失败,请正确取值"));
        box.setObjectName(QStringLiteral("exp32001FitFailed"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    const double first = points.constFirst().x(); // the graph's keys come sorted
    const double last = points.constLast().x();
    // With K from 0.2 to 1.0 the reach is 8, so the line runs from -7.8 to 9.0 and stays visible
    // well outside the measured points.
    const double reach = 10 * std::abs(last - first);
    QCPGraph *line = rateChart->graph(1);
    line->data()->clear();
    for (double key : {first - reach, last + reach})
        line->addData(key, k * key + b);
    rateChart->replot(QCustomPlot::rpQueuedReplot);
}

// Empties both charts, including the fitted line, and the result columns, while the row numbers in
// column 0 remain. If experimentRunMayClear() returns false, nothing is touched.
void Exp32001::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    for (CustomPlotEx *plot : {timeChart, rateChart}) {
        for (int n = 0; n < plot->graphCount(); ++n)
            plot->graph(n)->data()->clear();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    // An empty optional stands for a cell without a number.
    for (int row = 0; row < kRows; ++row)
        for (int column : {kRateColumn, kEmfColumn})
            setCellNumber(dataTable, row, column, std::nullopt, 3);
    // The next value taken goes to the first row again.
    dataTable->setCurrentCell(0, 0);
    fieldLabel->setText(QStringLiteral("N/A"));
    voltageLabel->setText(QStringLiteral("N/A"));
    timeChart->closeSelectArea();
    timeChart->showVerticalCursor(false, false);
    setButtonState(valueButton, false);
}

// The argument is both the page of plotStack and the tab to highlight: 0 is U-t, 1 is U-K.
void Exp32001::showView(int view)
{
    plotStack->setCurrentIndex(view);
    seniorTabLook(timeButton, view == 0);
    seniorTabLook(rateButton, view == 1);
    setButtonState(fitButton, view == 1);
    setButtonState(selectButton, view == 0);
    setButtonState(valueButton, view == 0);
}

void Exp32001::calibrateButtonClicked()
{
    panel->openForExperiment();
}

// Index 0 calibrates the voltage sensor and 1 the field sensor; other values do nothing. A sensor
// that is not connected is passed on as a null pointer.
void Exp32001::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    const std::optional<RealSensorInfo> &sensor = index == 0 ? voltageSensor : fieldSensor;
    if (index == 0 || index == 1)
        panel->calibrate(*calibration, chain, sensor ? &*sensor : nullptr, ADList, value);
}

void Exp32001::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    fitSeniorRows(dataTable, 9);
}
