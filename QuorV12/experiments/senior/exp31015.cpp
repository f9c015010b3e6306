/*
 * Records a magnetic reading in mT against time, as table rows and a curve, and keeps a live value
 * on show between runs. Sensor updates decide whether a field sensor is held and so which buttons
 * work; data batches are filtered for that sensor, recorded while a run is on and shown in the
 * label. The paths share the stopped flag: the start sequence lowers it in its last step, while a
 * stop, whether pressed, reached by duration or forced by a lost sensor, raises it at once.
 * Zeroing is allowed between runs and works from the label's value and the raw readings kept with
 * it.
 */
#include "exp31015.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "seniorwidgets.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kFieldSensor = 3;
// The table opens with this many blank rows and returns to it on a clear; record() adds rows
// beyond it.
constexpr int kStartRows = 5;

// Each entry pairs the interval in seconds with the code that startButtonClicked() passes to the
// loggers; 0.2 becomes 200 ms for the time arithmetic.
const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp31015", "100ms"), 0.1, 6},
    {QT_TRANSLATE_NOOP("Exp31015", "200ms"), 0.2, 7},
    {QT_TRANSLATE_NOOP("Exp31015", "500ms"), 0.5, 8},
};

const durationChoice kDurations[] = {
    {QT_TRANSLATE_NOOP("Exp31015", "2min"), 120},
    {QT_TRANSLATE_NOOP("Exp31015", "5min"), 300},
    {QT_TRANSLATE_NOOP("Exp31015", "10min"), 600},
};

// Runs and previews drive the loggers with 300 ms to the interval and 500 ms
// to the start.
constexpr collectionDelays kDelays{300, 500};

} // namespace

Exp31015::Exp31015(QWidget *parent)
    : seniorSecondaryExp(parent, 31015), valueLabel(new QLabel(QStringLiteral("N/A"))),
      dataTable(new QTableWidget(kStartRows, 2)), intervalCombo(new QComboBox), durationCombo(new QComboBox),
      plot(new CustomPlotEx), zeroButton(new QToolButton), startButton(new QToolButton), stopButton(new QToolButton),
      clearButton(new QToolButton), chain(this), calibration(new experimentCalibration(this))
{
    const bool chinese = currentLanguage() == QLatin1String("zh");
    const QFont choiceFont = experimentFont(uiPointSize(14));

    // The reading: "磁" (M in other languages), the value and mT.
    QWidget *readingPanel = seniorReadingPanel("tempW", chinese ? tr("磁") : QStringLiteral("M"), valueLabel,
                                               tr("mT"), valueFont);

    seniorDataTable(dataTable, {headerText(tr("时间"), tr("s")), headerText(tr("磁"), tr("mT"))}, normalFont);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    installItemToolTip(this, dataTable);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(readingPanel, 1);
    left->addWidget(dataTable, 5);

    // The B-t graph.
    QCPGraph *graph = plot->addGraph();
    graph->setPen(QPen(QColor(116, 20, 123), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    seniorAxes(plot, headerText(tr("时间"), tr("s")), headerText(tr("磁"), tr("mT")), normalFont);
    plot->xAxis->setRange(0, 10);
    plot->yAxis->setRange(-10, 50);
    QWidget *plotFrame = seniorPlotFrame("tempW1", plot, 20);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 3);
    top->addWidget(plotFrame, 7);

    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp31015", choice);
    for (const durationChoice &choice : kDurations)
        addDurationChoice(durationCombo, "Exp31015", choice);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    for (const auto &[caption, chooser] :
         {std::pair{tr("采集间隔"), intervalCombo}, std::pair{tr("采集时间"), durationCombo}}) {
        QLabel *label = seniorChoiceCaption(caption, choiceFont);
        label->setBuddy(chooser);
        chooser->setFont(choiceFont);
        bottom->addWidget(label, 1, Qt::AlignRight);
        bottom->addWidget(chooser, 1);
    }
    bottom->addStretch(1);
    const std::pair<QToolButton *, QString> commands[] = {
        {zeroButton, tr("校零")}, {startButton, tr("开始")}, {stopButton, tr("停止")}, {clearButton, tr("清屏")}};
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, largeFont);
        // Only clearing works at first; the other three buttons wait until a sensor is reported.
        setButtonState(button, button == clearButton);
        bottom->addWidget(button, 1);
    }

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(20);
    content->addLayout(top, 10);
    content->addLayout(bottom, 1);

    // Queued delivery runs each handler after the click has been processed, so a handler checks
    // the current state again instead of relying on the button having been enabled when pressed.
    connect(zeroButton, SIGNAL(clicked()), this, SLOT(calibrateButtonClicked()), Qt::QueuedConnection);
    connect(startButton, SIGNAL(clicked()), this, SLOT(startButtonClicked()), Qt::QueuedConnection);
    connect(stopButton, SIGNAL(clicked()), this, SLOT(stopButtonClicked()), Qt::QueuedConnection);
    connect(clearButton, SIGNAL(clicked()), this, SLOT(clearButtonClicked()), Qt::QueuedConnection);
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        // The flag has to drop before applyButtonStates() reads it, or the zero button would stay
        // off.
        zeroing = false;
        showTip(text);
        applyButtonStates();
    });

    facade = connectDataLoggerOf(this);
}

Exp31015::~Exp31015()
{
    qCDebug(lcQuorExperiments) << "Exp31015::~Exp31015";
}

void Exp31015::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const bool held = fieldSensor.has_value();
    fieldSensor = pickSensor(rsInfoMap, [](const RealSensorInfo &s) { return int(s.sensorID) == kFieldSensor; });
    if (!fieldSensor) {
        // The run is stopped while the stop button is still enabled, since stopButtonClicked()
        // ignores the call otherwise; applyButtonStates() below turns that button off.
        if (held && experimentRunBegun(this))
            stopButtonClicked();
        // "N/A" does not parse as a number, so calibration is refused until a new reading arrives,
        // and the old raw values go with it.
        valueLabel->setText(QStringLiteral("N/A"));
        valueLabel->setProperty("ADList", QVariant());
    }
    // Button states are recomputed only when the sensor appears or disappears, so a repeated
    // report of the same sensor leaves them alone.
    if (held != fieldSensor.has_value())
        applyButtonStates();
}

void Exp31015::applyButtonStates()
{
    setButtonState(zeroButton, fieldSensor && stopped && !zeroing);
    setButtonState(startButton, fieldSensor && stopped);
    setButtonState(stopButton, fieldSensor && !stopped);
}

void Exp31015::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!fieldSensor)
        return;
    const bool run = !stopped;
    bool recorded = false;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            if (!isReadingOf(sample, *fieldSensor))
                continue;
            // The flag is read again for each sample because record() can end the run in
            // mid-batch; the samples after that still reach the label but add no rows.
            if (run && !stopped)
                recorded = record(sample) || recorded;
            showReading(sample);
        }
    }
    // Redrawing and scrolling happen once per batch rather than once per sample.
    if (recorded) {
        plot->replot(QCustomPlot::rpQueuedReplot);
        dataTable->scrollToBottom();
    }
}

// Stores one sample under its point index and returns whether it was stored. At 200 ms and 120 s,
// index 600 gives exactly 120000 ms and is kept, while 601 gives 120200 ms and stops the run. The
// product is formed in 64 bits so that a large index cannot overflow it.
bool Exp31015::record(const dataLoggerDataInfo &sample)
{
    // The duration is tested first: a sample past it adds no row.
    if (int64_t(sample.pointIndex) * intervalMs > int64_t(durationSeconds) * 1000) {
        stopButtonClicked();
        return false;
    }
    // The index is the row, so a skipped index leaves its row blank and a repeated one overwrites
    // the cell texts.
    const int row = int(sample.pointIndex);
    if (row >= dataTable->rowCount())
        dataTable->setRowCount(row + 1);
    // Time comes from the index, not from a clock: row 3 at 200 ms is 0.6 s. One decimal is
    // enough, as the intervals on offer are multiples of 0.1 s.
    const double t = row * (intervalMs / 1000.0);
    const double v = sample.value;
    const QString texts[] = {shownNumber(t, 1), shownNumber(v, 2)};
    for (int column = 0; column < 2; ++column) {
        // A row that is new or was cleared has no items yet, so its cells are created on first use
        // and reused afterwards.
        if (QTableWidgetItem *item = dataTable->item(row, column))
            item->setText(texts[column]);
        else
            dataTable->setItem(row, column, seniorCell(texts[column]));
    }
    plot->graph(0)->addData(t, v);
    widenRanges(plot->xAxis, plot->yAxis, QCPRange(t, t), QCPRange(v, v));
    return true;
}

void Exp31015::showReading(const dataLoggerDataInfo &sample)
{
    valueLabel->setText(shownNumber(sample.value, 2));
    // The raw values are stored beside the text so that calibration takes both from the same
    // sample.
    valueLabel->setProperty("ADList", QVariant::fromValue(std::vector<int32>(sample.valueList)));
}

void Exp31015::startButtonClicked()
{
    // The button is the state: off from the press until the run ends.
    if (!fieldSensor || !startButton->isEnabled())
        return;
    if (!experimentRunMayClear(this))
        return;
    // The choices are read at the press and captured by value, so the whole run uses one interval
    // and duration.
    const int code = intervalCombo->currentData(kIntervalCodeRole).toInt();
    const int ms = qRound(intervalCombo->currentData().toDouble() * 1000);
    const int seconds = durationCombo->currentData().toInt();
    restartCollection(chain, code,
                      {[this] {
                           clearButtonClicked();
                           intervalCombo->setEnabled(false);
                           durationCombo->setEnabled(false);
                           for (QToolButton *button : {zeroButton, startButton, clearButton})
                               setButtonState(button, false);
                           setButtonState(stopButton, true);
                       },
                       [this, ms, seconds] {
                           // record() computes times and the end of the run from these copies, not
                           // from the combo boxes.
                           intervalMs = ms;
                           durationSeconds = seconds;
                       },
                       [this] { stopped = false; }},
                      kDelays);
}

void Exp31015::stopButtonClicked()
{
    if (!stopButton->isEnabled())
        return;
    // Raised before the loggers are switched back to preview, so no further sample is recorded
    // meanwhile. The choices, clearing and a new start come back only in the sequence's last step.
    stopped = true;
    setButtonState(stopButton, false);
    restartCollection(chain, kPreviewPeriodMs, {{}, {}, [this] {
                                                    intervalCombo->setEnabled(true);
                                                    durationCombo->setEnabled(true);
                                                    setButtonState(clearButton, true);
                                                    applyButtonStates();
                                                }},
                      kDelays);
}

void Exp31015::calibrateButtonClicked()
{
    bool isNumber = false;
    // The number is parsed back from the label, so calibration works with the displayed value,
    // rounded to two decimals, and maps it to a target of 0.
    const double shown = QLocale().toDouble(valueLabel->text(), &isNumber);
    if (!fieldSensor || !isNumber || zeroing || !stopped)
        return;
    const std::vector<int32> raws = valueLabel->property("ADList").value<std::vector<int32>>();
    if (!calibration->calibrate(chain, *fieldSensor, raws, shown, 0.0))
        return;
    // Set only once the calibration has been accepted, so a refusal leaves the buttons as they
    // were; the finished handler resets it.
    zeroing = true;
    setButtonState(zeroButton, false);
    setButtonState(startButton, false);
    showTip(tr("校准传感器"));
}

void Exp31015::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // clearContents() keeps the headers and the row count, so the rows are cut back separately: a
    // table grown to 601 rows returns to 5.
    dataTable->clearContents();
    dataTable->setRowCount(kStartRows);
    plot->graph(0)->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    valueLabel->setText(shownNumber(0, 2));
}

void Exp31015::showTip(const QString &text)
{
    // showText() expects screen coordinates, hence the mapping of the window's centre.
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, height() / 2)), text, this);
}

void Exp31015::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    fitSeniorRows(dataTable, 6);
}
