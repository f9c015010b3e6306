/*
 * Shows and records the pressure of up to three sensors over time. A sensor report fills the
 * slots, and slot k then owns value label k, graph k and table column k + 1. Readings take one of
 * two paths chosen by `previewOnly`: a preview updates the labels and the calibration panel, a run
 * fills the plot and the table as well. Starting, stopping and losing the last sensor all restart
 * the collection through `chain`, whose steps switch `previewOnly`, while `recording` and the
 * buttons change at once. `referencePressure` turns relative readings into absolute ones and also
 * serves as the calibration target.
 */
#include "exp100208.h"

#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorslots.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kRowsAtStart = 10;
// The ID decides how a reading is used: an absolute one is shown as it comes, a relative one has
// the reference pressure added.
constexpr uint32_t kAbsolutePressure = 1;
constexpr uint32_t kRelativePressure = 2;

// Each entry holds the text, the interval in seconds and the code handed to restartCollection. The
// order matters, since `kTenthsEntry` and the preset index 2 count into it. The translation
// context has to match the one given to addIntervalChoice.
const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp100208", "10ms"), 0.01, 3},
    {QT_TRANSLATE_NOOP("Exp100208", "20ms"), 0.02, 4},
    {QT_TRANSLATE_NOOP("Exp100208", "50ms"), 0.05, 5},
    {QT_TRANSLATE_NOOP("Exp100208", "100ms"), 0.1, 6},
};
// The "100ms" entry: its times have one decimal.
constexpr int kTenthsEntry = 3;

// Column 0 is the time; slot k's colour is column k + 1's: the hue of its
// value label, deep enough to be read on the header and seen on the plot.
// Each column's colour, its header's and its curve's: dark enough that its
// header reads on the header's grey (4.5:1 and more).
const QColor kColumnColours[] = {QColor(0, 0, 0), QColor(0, 110, 110), QColor(20, 120, 48), QColor(120, 105, 0)};
// Indexed by slot, so it has no entry for the time, unlike the column colours.
const char *const kLabelColours[] = {"#B4F7F6", "#47F481", "#DFD835"};

// Type 4 is turned away even when its ID matches, so both fields have to be checked.
bool isPressureSensor(const RealSensorInfo &sensor)
{
    return sensor.sensorType != 4 && (sensor.sensorID == kAbsolutePressure || sensor.sensorID == kRelativePressure);
}

} // namespace

Exp100208::Exp100208(QWidget *parent)
    : JuniorHighPhysics(100208, parent), dataTable(new QTableWidget(kRowsAtStart, 4)),
      valueLabels{new QLabel, new QLabel, new QLabel}, pressurePlot(new CustomPlotEx),
      pLabel(new QLabel(QStringLiteral("P = "))), pressureEdit(new QLineEdit), unitLabel(new QLabel(tr("kPa"))),
      intervalLabel(new QLabel(tr("采集间隔"))), intervalCombo(new QComboBox), calibrateToolButton(new QToolButton),
      startToolButton(new QToolButton), stopToolButton(new QToolButton),
      panel(std::make_unique<Exp100208CalibrationWidget>()), calibration(new experimentCalibration(this))
{
    const QString timeHeader = headerText(tr("时间"), tr("s"));
    const QString pressureHeader = headerText(tr("压强"), tr("kPa"));

    // Every slot starts empty, and updateDataLoggerSensorInfo puts the same text back when a slot
    // loses its sensor.
    for (size_t k = 0; k < valueLabels.size(); ++k) {
        QLabel *label = valueLabels[k];
        label->setText(tr("无传感器"));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(valueFont);
        label->setStyleSheet(
            QStringLiteral("color:#000000;background:%1;border-radius:10px;").arg(QLatin1String(kLabelColours[k])));
    }

    const QFont tableText = experimentFont(uiPointSize(18) - (currentLanguage() == QLatin1String("zh") ? 0 : 6));
    dataTable->setFont(tableText);
    dataTable->horizontalHeader()->setFont(tableText);
    for (int column = 0; column < 4; ++column) {
        auto *item = new QTableWidgetItem(column == 0 ? timeHeader : pressureHeader);
        item->setForeground(kColumnColours[column]);
        dataTable->setHorizontalHeaderItem(column, item);
    }
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Narrower columns (a low screen) put the unit on a line of its own.
    dataTable->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    dataTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dataTable->verticalHeader()->hide();
    dataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    dataTable->setFocusPolicy(Qt::NoFocus);

    pressurePlot->xAxis->setLabel(timeHeader);
    pressurePlot->yAxis->setLabel(pressureHeader);
    for (QCPAxis *axis : {pressurePlot->xAxis, pressurePlot->yAxis}) {
        axis->setLabelFont(tableFont);
        axis->setTickLabelFont(tableFont);
    }
    // Graphs are numbered from 0 in the order they are added, so slot k draws on graph(k). The
    // colours start at 1 because entry 0 belongs to the time column.
    for (int k = 1; k <= 3; ++k) {
        QCPGraph *graph = pressurePlot->addGraph();
        graph->setPen(QPen(kColumnColours[k], 2));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 2));
    }

    const QFont inputFont = experimentFont(uiPointSize(18));
    for (QWidget *widget : std::initializer_list<QWidget *>{pLabel, pressureEdit, unitLabel, intervalLabel, intervalCombo})
        widget->setFont(inputFont);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    intervalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    intervalLabel->setContentsMargins(0, 0, 6, 0); // apart from its drop-down
    intervalCombo->setFixedHeight(3 * QFontMetrics(inputFont).boundingRect(intervalLabel->text()).height());
    pressureEdit->setMaxLength(10);
    // The placeholder shows the reference pressure as it stands at construction. Later entries do
    // not change it.
    setReadablePlaceholder(pressureEdit, typedNumberText(referencePressure, 'f', 3));
    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp100208", choice);
    intervalCombo->setCurrentIndex(2); // "50ms"

    makeCommandButton(calibrateToolButton, tr("校准"), buttonFont, "juniorMiddlePhysics_calibrate",
                      "juniorMiddlePhysics_calibrateDisable");
    makeCommandButton(startToolButton, tr("开始"), buttonFont, "juniorMiddlePhysics_play",
                      "juniorMiddlePhysics_palyDisable");
    makeCommandButton(stopToolButton, tr("停止"), buttonFont, "juniorMiddlePhysics_pause",
                      "juniorMiddlePhysics_pauseDisable");

    const auto box = [](QBoxLayout::Direction direction, std::initializer_list<boxItem> items) {
        return stretchBox(direction, items);
    };
    auto *rightPanel = new QFrame;
    rightPanel->setObjectName(QStringLiteral("pressureWidget"));
    rightPanel->setStyleSheet(
        QStringLiteral("#pressureWidget{background:transparent;border:1px solid rgb(200,200,200);border-radius:10px;}"));
    QBoxLayout *labels = box(QBoxLayout::LeftToRight, {{valueLabels[0], 230}, boxItem(5), {valueLabels[1], 230},
                                                       boxItem(5), {valueLabels[2], 230}});
    stretchBox(QBoxLayout::TopToBottom, {{labels, 125}, boxItem(5), {pressurePlot, 400}}, rightPanel)
        ->setContentsMargins(5, 5, 5, 5);
    QBoxLayout *reference = box(QBoxLayout::LeftToRight, {{pLabel, 80}, boxItem(14), {pressureEdit, 80}, boxItem(20),
                                                          {unitLabel, 80}});
    QBoxLayout *left = box(QBoxLayout::TopToBottom, {{dataTable, 484}, boxItem(30), {reference, 30}});
    QBoxLayout *main = box(QBoxLayout::LeftToRight, {boxItem(10), {left, 287}, boxItem(15), {rightPanel, 700}, boxItem(15)});
    QBoxLayout *bottom = box(QBoxLayout::LeftToRight,
                             {boxItem(45), {intervalLabel, 115}, boxItem(1), {intervalCombo, 80}, boxItem(65),
                              {calibrateToolButton, 60}, boxItem(170), {startToolButton, 60}, boxItem(170),
                              {stopToolButton, 60}, boxItem(170)});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(10), {main, 555}, boxItem(10), {bottom, 80}}, contentWidget);

    connect(calibrateToolButton, SIGNAL(clicked()), this, SLOT(calibrationClicked()), Qt::QueuedConnection);
    connect(startToolButton, SIGNAL(clicked()), this, SLOT(startClicked()), Qt::QueuedConnection);
    connect(stopToolButton, SIGNAL(clicked()), this, SLOT(stopClicked()), Qt::QueuedConnection);
    connect(pressureEdit, SIGNAL(editingFinished()), this, SLOT(editingFinished()), Qt::QueuedConnection);
    connect(panel.get(), SIGNAL(calibrationValue(int,std::vector<int32>,double)), this,
            SLOT(calibrationValue(int,std::vector<int32>,double)), Qt::QueuedConnection);
    connect(calibration, &experimentCalibration::finished, panel.get(), &calibrationPanel::finishCalibration);
    // A press anywhere else in the window ends the entry of P (on the
    // table, its viewport takes the press).
    for (QObject *watched :
         std::initializer_list<QObject *>{pressureEdit, contentWidget, dataTable->viewport(), calibrateToolButton})
        watched->installEventFilter(this);

    // The table cells and axis ranges are set up before the logger is connected, so the first
    // delivery finds them ready.
    clear();
    connectDataLogger();
}

// The panel has no parent window, so it is closed here before its owner deletes it.
Exp100208::~Exp100208()
{
    panel->close();
}

// Gives null for an index out of range and for an empty slot. The pointer leads into the slot
// itself, so it must not be kept past the next sensor report.
const RealSensorInfo *Exp100208::slotSensor(int slot) const
{
    if (slot < 0 || size_t(slot) >= pressureSensors.size() || !pressureSensors[size_t(slot)])
        return nullptr;
    return &*pressureSensors[size_t(slot)];
}

// Returns the first slot whose sensor the reading belongs to, or -1, which callers must test
// before using it as an index.
int Exp100208::slotOf(const dataLoggerDataInfo &reading) const
{
    for (size_t k = 0; k < pressureSensors.size(); ++k)
        if (pressureSensors[k] && isReadingOf(reading, *pressureSensors[k]))
            return int(k);
    return -1;
}

// With a reference of 101.3, a relative reading of 2.5 becomes 103.8, and an absolute reading of
// 103.8 stays as it is. A new reference affects later readings only, as points already recorded
// are not worked out again.
double Exp100208::pressureOf(const dataLoggerDataInfo &reading) const
{
    return reading.sensorID == kRelativePressure ? reading.value + referencePressure : reading.value;
}

// Handles three cases after the slots are refilled. With no sensor left, all buttons go off. With
// a sensor and no run, the preview starts and a run may begin. During a run with a sensor still
// held, nothing is restarted and the buttons stay as they are.
void Exp100208::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    for (size_t k : placeSensors(pressureSensors, rsInfoMap, isPressureSensor)) {
        // The panel drops what it holds for this slot, so a calibration cannot use a reading from
        // the sensor that was there before.
        panel->forgetReading(int(k));
        if (!pressureSensors[k])
            valueLabels[k]->setText(tr("无传感器"));
    }
    const bool held = std::any_of(pressureSensors.begin(), pressureSensors.end(),
                                  [](const std::optional<RealSensorInfo> &slot) { return slot.has_value(); });
    if (!held) {
        // The last sensor gone during a run ends it.
        if (recording)
            previewRestart();
        recording = false;
        setRunButtons(false, false, false);
    } else if (!recording) {
        // A calibration under way restarts the collection itself at its end.
        if (!chain.guarded())
            previewRestart();
        setRunButtons(true, true, false);
    }
}

void Exp100208::previewRestart()
{
    collectionSteps steps;
    // The flag changes in the chain's start step and not at the call, so readings that arrive in
    // between are still treated by the mode in force.
    steps.atStart = [this] { previewOnly = 1; };
    restartCollection(chain, kPreviewPeriodMs, steps);
}

// Three patterns are used: all off without a sensor, calibrate and start on while idle, and only
// stop on during a run.
void Exp100208::setRunButtons(bool calibrate, bool start, bool stop)
{
    setButtonState(calibrateToolButton, calibrate);
    setButtonState(startToolButton, start);
    setButtonState(stopToolButton, stop);
}

// The preview looks at the newest sample of each channel, while a run goes through every sample,
// since each one is a point and a table entry.
void Exp100208::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (previewOnly) {
        for (const auto &[channel, samples] : dataInfoMap) {
            if (samples.empty())
                continue;
            const dataLoggerDataInfo &reading = samples.back();
            // A reading from a sensor that holds no slot is skipped, because there is no label to
            // show it in.
            const int k = slotOf(reading);
            if (k < 0)
                continue;
            const RealSensorInfo &sensor = *pressureSensors[size_t(k)];
            valueLabels[size_t(k)]->setText(shownNumber(pressureOf(reading), sensorDecimals(sensor))
                                            + QString::fromStdString(sensor.unit));
            // The panel gets the raw value with a flag for relative sensors, not the sum shown in
            // the label. The reference reaches it separately through `offset`.
            if (panel->isVisible())
                panel->updataData(k, reading.valueList, reading.value, reading.sensorID == kRelativePressure);
        }
        return;
    }
    bool recorded = false;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &reading : samples) {
            const int k = slotOf(reading);
            // The row comes from the sample's index and the last row filled so far. A reading
            // without a row is dropped, as is one without a slot.
            const std::optional<int> row = sampleSlot(reading.pointIndex, 0, lastRow);
            if (k < 0 || !row)
                continue;
            const int decimals = sensorDecimals(*pressureSensors[size_t(k)]);
            // Time is counted from the sample's index, not from its arrival: index 40 at 0.05 s is
            // 2.00 s. A late delivery therefore does not shift the curve.
            const double t = double(reading.pointIndex) * sampleInterval;
            const double pressure = pressureOf(reading);
            const QString text = shownNumber(pressure, decimals);
            valueLabels[size_t(k)]->setText(text);
            // The curve gets the value rounded to the decimals shown, so the plot and the table
            // agree.
            pressurePlot->graph(k)->addData(t, roundedToDecimals(pressure, decimals));
            setCellText(*row, 0, shownNumber(t, timeDecimals));
            // Readings of different slots that fall in one row end up side by side, and the time
            // cell is merely written again.
            setCellText(*row, k + 1, text);
            // Never moves back, so a reading for an earlier row leaves the end of the table where
            // it was.
            lastRow = std::max(lastRow, *row);
            recorded = true;
        }
    }
    // Redrawing and scrolling happen once for a whole delivery, and not at all when nothing was
    // recorded.
    if (!recorded)
        return;
    // Only the time axis follows the data. The pressure axis keeps the range it has.
    pressurePlot->xAxis->rescale();
    pressurePlot->replot(QCustomPlot::rpQueuedReplot);
    dataTable->scrollToBottom();
}

// An existing cell is reused with its alignment. Otherwise the table grows first, because it does
// not accept an item outside its rows: row 10 in a table of ten makes it eleven. The table owns
// the new item.
void Exp100208::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = dataTable->item(row, column)) {
        item->setText(text);
        return;
    }
    if (row >= dataTable->rowCount())
        dataTable->setRowCount(row + 1);
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    dataTable->setItem(row, column, item);
}

void Exp100208::startClicked()
{
    // A refusal leaves the run's data, the interval and the collection untouched.
    if (!experimentRunMayClear(this))
        return;
    const int entry = intervalCombo->currentIndex();
    sampleInterval = intervalCombo->itemData(entry).toDouble();
    // Multiples of 0.1 s need one decimal, as in 0.7. The shorter intervals need two, as in 0.35
    // at 50 ms.
    timeDecimals = entry == kTenthsEntry ? 1 : 2;
    collectionSteps steps;
    // Until the run's own readings come, late ones of the preview are only
    // shown.
    steps.atStop = [this] { previewOnly = 1; };
    // From this step on readings are recorded, with the interval and decimals set above.
    steps.atStart = [this] { previewOnly = 0; };
    restartCollection(chain, intervalCombo->itemData(entry, kIntervalCodeRole).toInt(), steps);
    clear();
    // No row is filled yet. clear() does not reset this, so it has to be done with every start.
    lastRow = -1;
    recording = true;
    setRunButtons(false, false, true);
}

// The recorded curve and table stay on show, as nothing is cleared before the next start.
void Exp100208::stopClicked()
{
    previewRestart();
    recording = false;
    setRunButtons(true, true, false);
}

// Empties the curves and cuts a table that grew during a run back to its first ten rows.
// clearContents deletes the cells but keeps the headers, and the loop then fills each cell with an
// empty, centred item.
void Exp100208::clear()
{
    for (int k = 0; k < pressurePlot->graphCount(); ++k)
        pressurePlot->graph(k)->data()->clear();
    pressurePlot->xAxis->setRange(0, 30);
    pressurePlot->yAxis->setRange(95, 130);
    pressurePlot->replot(QCustomPlot::rpQueuedReplot);
    dataTable->clearContents();
    dataTable->setColumnCount(4);
    dataTable->setRowCount(kRowsAtStart);
    for (int row = 0; row < kRowsAtStart; ++row)
        for (int column = 0; column < 4; ++column)
            setCellText(row, column, QString());
}

void Exp100208::calibrationClicked()
{
    // Set again on each opening, so the panel works with the reference in force now.
    panel->offset = referencePressure;
    panel->open();
}

// `index` is a slot number. The signal is queued, so the sensor may be gone by the time this runs,
// and then nothing happens.
void Exp100208::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    const RealSensorInfo *sensor = slotSensor(index);
    if (!sensor)
        return;
    // An absolute sensor should read the reference itself, a relative one zero: with 101.3 the
    // targets are 101.3 and 0.
    const double target = sensor->sensorID == kAbsolutePressure ? referencePressure : 0.0;
    // The panel's buttons go off only when calibrate() reports true. Its `finished` signal later
    // calls the panel's finishCalibration.
    if (calibration->calibrate(chain, *sensor, ADList, value, target))
        panel->setButtonsEnabled(false);
}

// Runs on Enter and when the field loses the focus. A number replaces the reference, an empty or
// blank field keeps it silently, and in each case the panel's offset is brought into line.
void Exp100208::editingFinished()
{
    qCDebug(lcQuorExperiments) << "Exp100208::editingFinished()";
    // A text that is no number keeps the pressure there was, and is refused
    // in a message.
    const std::optional<double> typed = typedNumberOrNone(pressureEdit->text());
    if (typed)
        referencePressure = *typed;
    else if (!pressureEdit->text().trimmed().isEmpty())
        refuseTypedNumber(this, pressureEdit->text());
    panel->offset = referencePressure;
}

// Dropping the focus makes the field send editingFinished. The press goes on to its own widget, so
// the click still counts. Tool buttons do not take the focus when clicked, which is why the
// calibrate button is watched: the entry is queued at the press, ahead of the click at the
// release, and the panel opens with the new pressure.
bool Exp100208::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched != pressureEdit && pressureEdit->hasFocus())
        pressureEdit->clearFocus();
    return JuniorHighPhysics::eventFilter(watched, event);
}

void Exp100208::mainClicked()
{
    close();
}

// Sends closeSignals however the window is closed, including through mainClicked, and never
// refuses.
void Exp100208::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

// Sizes follow the window's height: at 768 px the icons are 40 px and the rows 40 px. The header
// takes an eleventh of the table's own height.
void Exp100208::resizeEvent(QResizeEvent *event)
{
    JuniorHighPhysics::resizeEvent(event);
    const int side = int(height() / 1536.0 * 80);
    for (QToolButton *button : {calibrateToolButton, startToolButton, stopToolButton})
        button->setIconSize(QSize(side, side));
    dataTable->horizontalHeader()->setFixedHeight(dataTable->height() / 11);
    const int rowHeight = int(height() / 768.0 * 40);
    dataTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    dataTable->verticalHeader()->setMinimumHeight(rowHeight);
}
