/*
 * Records pH and temperature against added volume, paced by a drop counter: while a run records, a
 * counted drop adds a table row and, when a pH is shown, a curve point. Sensor maps fill three
 * roles, and all must be held, with the counter set up, before Start or calibration is offered.
 * Start checks the drops per millilitre, restarts collection through the command chain and arms a
 * delayed Stop. The Stop button, that delay and a lost sensor end a run through one method, which
 * returns to idle collection. Idle readings update the boxes but not the table.
 */
#include "exp41005.h"

#include "buttonstatemachine.h"
#include "hsdemarcatewidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kTheme = QStringLiteral("#F28705");
// The theme orange darkened for the texts the window's design leaves in no
// colour of its own (the collection time, its choice, the drops caption): it
// reads on the window's ground and on white (4.5:1; the orange gives 2.4:1).
const QString kThemeText = QStringLiteral("#AA5F04");
constexpr uint32_t kPhSensor = 20;
constexpr uint32_t kDropCounter = 96;
constexpr uint32_t kTemperatureSensors[] = {29, 30, 64, 106, 123, 126};
constexpr int kRows = 5;
constexpr int kDecimals = 2;
// A temperature reading at or below this is a probe's open circuit.
constexpr double kNoTemperature = -49.9;
const QCPRange kInitialX(0, 6);
const QCPRange kInitialY(0, 14);
// How far past a new point an axis grows.
constexpr double kGrowth = 5;

// The texts are only marked for translation here. The constructor passes them through tr() and
// stores ms as the entry's user data, which Start reads back as the length of the run.
const struct {
    const char *text;
    int ms;
} kTimes[] = {{QT_TRANSLATE_NOOP("Exp41005", "10min"), 600000},
              {QT_TRANSLATE_NOOP("Exp41005", "20min"), 1200000},
              {QT_TRANSLATE_NOOP("Exp41005", "30min"), 1800000}};

QFont zoomedFont(int points)
{
    return experimentFont(uiPointSize(points));
}

bool isTemperatureSensor(const RealSensorInfo &sensor)
{
    return std::find(std::begin(kTemperatureSensors), std::end(kTemperatureSensors), sensor.sensorID)
           != std::end(kTemperatureSensors);
}

// The role kept at `held` from the sensor map: the first sensor that
// `accepts` takes when none is held, else the held one while the map still
// has it; none otherwise. True when a sensor is newly kept.
template <class Accepts>
bool keepSensor(std::optional<RealSensorInfo> &held, const std::map<int32, RealSensorInfo> &sensors,
                Accepts accepts)
{
    // Must be read before the loop, which may fill the role; read afterwards, a newly found sensor
    // would look like one already held.
    const bool hadOne = held.has_value();
    bool present = false;
    for (const auto &[channel, sensor] : sensors) {
        if (!accepts(sensor))
            continue;
        if (!held)
            held = sensor;
        // The varName decides identity, so a held sensor is recognised on another channel too, and
        // its copy is refreshed. If A is held and the map offers only B, the names differ, the
        // role is emptied by this call, and B can be taken from the next map.
        if (held->varName == sensor.varName) {
            held = sensor;
            present = true;
            break;
        }
    }
    if (!present)
        held.reset();
    return present && !hadOne;
}

// The value box's number, or none while it shows none.
QString boxText(const std::optional<double> &value)
{
    return value ? shownNumber(*value, kDecimals) : QString();
}

} // namespace

Exp41005::Exp41005(QWidget *parent)
    : seniorSchoolChemistry(parent, 41005), phBox(new QLabel(tr("无传感器"))),
      temperatureBox(new QLabel(tr("无传感器"))), volumeBox(new QLabel(tr("无传感器"))), dropCountLabel(new QLabel),
      table(new QTableWidget(kRows, 3)), timeCombo(new QComboBox), dropsLineEdit(new QLineEdit(QStringLiteral("62"))),
      phPlot(new CustomPlotEx(nullptr)), calibrationButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), clearButton(new QToolButton), calibrationDialog(std::make_unique<hsDemarcateWidget>()),
      calibration(new experimentCalibration(this))
{
    // The pH calibration signal is connected by name and queued, so Qt has to know int32 under
    // exactly this name to store the arguments; otherwise the call could not be queued.
    qRegisterMetaType<int32>("int32");
    const QFont uiFont = zoomedFont(18);

    // The three value rows: the name on orange beside the value on white.
    // The names as wide as the widest of them in their own font.
    const QString names[] = {tr("pH"), tr("温度"), tr("体积")};
    QFont nameFont = valueFont;
    nameFont.setPointSize(experimentPoints(22));
    // One width is measured for all three names, with 20 pixels to spare, so that the white boxes
    // beside them start at the same place in any language.
    int nameWidth = 0;
    for (const QString &name : names)
        nameWidth = std::max(nameWidth, QFontMetrics(nameFont).horizontalAdvance(name) + 20);
    QBoxLayout *rows[3];
    QLabel *boxes[] = {phBox, temperatureBox, volumeBox};
    for (int i = 0; i < 3; ++i) {
        auto *name = new QLabel(names[i]);
        name->setObjectName(QStringLiteral("valueCaption"));
        name->setFont(nameFont);
        name->setFixedWidth(nameWidth);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(QStringLiteral("background:%1;color:#ffffff;border-top-left-radius:5px;"
                                           "border-bottom-left-radius:5px;").arg(kTheme));
        boxes[i]->setFont(valueFont);
        boxes[i]->setAlignment(Qt::AlignCenter);
        // With the size hint ignored, the layout's shares alone set the box size, and a longer
        // reading does not push the columns about.
        boxes[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        boxes[i]->setStyleSheet(QStringLiteral("background:#ffffff;color:#474747;border:2px solid %1;"
                                               "border-top-right-radius:5px;border-bottom-right-radius:5px;")
                                    .arg(kTheme));
        rows[i] = stretchBox(QBoxLayout::LeftToRight, {{name, 1}, {boxes[i], 2}});
    }
    // The corner labels: the temperature's unit and the drop count.
    const std::pair<QLabel *, QLabel *> corners[] = {{temperatureBox, new QLabel(tr("℃"))},
                                                     {volumeBox, dropCountLabel}};
    // The labels sit in a layout inside the value box itself. The box's style sheet has no
    // selector and so reaches its children too, which is why background and border are switched
    // off again here.
    for (const auto &[box, label] : corners) {
        label->setStyleSheet(QStringLiteral("color:#474747;background:transparent;border:none;"));
        auto *corner = new QHBoxLayout(box);
        corner->setContentsMargins(0, 0, 5, 5);
        corner->addWidget(label, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    corners[0].second->setFont(uiFont);
    dropCountLabel->setFont(zoomedFont(16));

    // The reading table.
    table->setHorizontalHeaderLabels({headerText(tr("体积"), tr("ml")), tr("pH"), headerText(tr("温度"), tr("℃"))});
    for (int column = 0; column < 3; ++column) {
        QTableWidgetItem *header = table->horizontalHeaderItem(column);
        header->setTextAlignment(Qt::AlignCenter);
        header->setToolTip(header->text());
    }
    table->setObjectName(QStringLiteral("readingTable"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFont(uiFont);
    table->horizontalHeader()->setFont(uiFont);
    table->setStyleSheet(QStringLiteral("QTableWidget{border:2px solid %1;gridline-color:#F2D3B4;background:#ffffff;}"
                                        "QHeaderView::section{background:%1;color:#ffffff;border:none;}"
                                        "QTableWidget::item:selected{background:#FAE3CD;color:#474747;}")
                             .arg(kTheme));
    installTableHoverTooltip(this, table);

    // The collection time and the drops per millilitre.
    auto *timeLabel = new QLabel(tr("采集时间"));
    timeLabel->setFont(uiFont);
    timeLabel->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(kThemeText));
    // An explicit list view and styled delegate let the style sheet's rules for the popup take
    // effect on its items.
    timeCombo->setView(new QListView(timeCombo));
    timeCombo->setItemDelegate(new QStyledItemDelegate(timeCombo));
    timeCombo->setFont(uiFont);
    timeCombo->view()->setFont(uiFont);
    timeCombo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    timeCombo->setStyleSheet(QStringLiteral(
        "QComboBox{background:#ffffff;border:2px solid %1;border-radius: 10px;color:%2;}QComboBox QAbstractItemView{"
        "outline: none;border: none;color: %2;background-color: #ffffff;}QComboBox::drop-down{width:30px;border:none;}"
        "QComboBox::down-arrow{width: 20px;height:20px;image:url(:/new/ProprietaryExp/seniorSchoolChemistry_downArrow);}"
        "QComboBox::down-arrow:on{image:url(:/new/ProprietaryExp/seniorSchoolChemistry_downArrowOn);}")
                                 .arg(kTheme, kThemeText));
    for (const auto &time : kTimes)
        timeCombo->addItem(tr(time.text), time.ms);
    // Index 1 is the 20 minute entry, so that is the length of a run unless another is chosen.
    timeCombo->setCurrentIndex(1);
    auto *dropsLabel = new QLabel(tr("每毫升滴数") + QStringLiteral(":"));
    dropsLabel->setFont(uiFont);
    dropsLabel->setStyleSheet(timeLabel->styleSheet());
    dropsLineEdit->setFont(uiFont);
    dropsLineEdit->setAlignment(Qt::AlignCenter);
    dropsLineEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    dropsLineEdit->setStyleSheet(QStringLiteral("background:#ffffff;border:2px solid %1;border-radius:10px;color:#474747;")
                                     .arg(kTheme));

    // The plot.
    phPlot->xAxis->setLabel(headerText(tr("体积"), tr("ml")));
    phPlot->yAxis->setLabel(tr("pH"));
    for (QCPAxis *axis : {phPlot->xAxis, phPlot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setTickLabelFont(axisFont);
    }
    QCPGraph *graph = phPlot->addGraph();
    graph->setPen(QPen(QColor("#5087EC"), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    graph->setSelectable(QCP::stNone);
    auto *plotFrame = new QFrame;
    plotFrame->setObjectName(QStringLiteral("plotFrame"));
    // The selector by object name keeps the border and background on the frame; without it the
    // plot inside would inherit them.
    plotFrame->setStyleSheet(
        QStringLiteral("#plotFrame{background:#ffffff;border:2px solid %1;border-radius:10px;}").arg(kTheme));
    stretchBox(QBoxLayout::TopToBottom, {{phPlot, 1}}, plotFrame)->setContentsMargins(8, 8, 8, 8);

    // The four picture buttons.
    const std::tuple<QToolButton *, QString, const char *> buttons[] = {
        {calibrationButton, tr("标定pH"), "Demarcate_pH"},
        {startButton, tr("开始"), "Start"},
        {stopButton, tr("停止"), "Stop"},
        {clearButton, tr("清屏"), "Clear"},
    };
    for (const auto &[button, text, key] : buttons)
        makePictureButton(button, text, QLatin1String(key));

    // The layout.
    QBoxLayout *timeRow = stretchBox(QBoxLayout::LeftToRight, {{timeLabel, 232}, {timeCombo, 300}, boxItem(151)});
    QBoxLayout *left = stretchBox(QBoxLayout::TopToBottom,
                                  {boxItem(54), {rows[0], 200}, boxItem(30), {rows[1], 200}, boxItem(29),
                                   {rows[2], 200}, boxItem(33), {table, 468}, boxItem(62), {timeRow, 64},
                                   boxItem(69)});
    QBoxLayout *dropsRow = stretchBox(QBoxLayout::LeftToRight, {{dropsLabel, 232}, {dropsLineEdit, 300}, boxItem(40),
                                                               boxItem(180), boxItem(517)});
    QBoxLayout *buttonRow = stretchBox(QBoxLayout::LeftToRight,
                                       {boxItem(116), {calibrationButton, 72}, boxItem(251), {startButton, 72},
                                        boxItem(251), {stopButton, 72}, boxItem(251), {clearButton, 72},
                                        boxItem(117)});
    QBoxLayout *right = stretchBox(QBoxLayout::TopToBottom,
                                   {{dropsRow, 64}, {plotFrame, 1074}, boxItem(67), {buttonRow, 113}});
    right->setSpacing(2);
    stretchBox(QBoxLayout::LeftToRight, {boxItem(10), {left, 683}, {right, 1174}, boxItem(10)}, contentWidget)
        ->setSpacing(20);

    calibrationDialog->hide();
    connect(calibrationDialog.get(), SIGNAL(calibrationPH(double,int32,double,int32)), this,
            SLOT(calibrationPH(double,int32,double,int32)), Qt::QueuedConnection);
    // The outcome of a calibration arrives here as a finished text, possibly long after
    // calibrationPH has returned.
    connect(calibration, &experimentCalibration::finished, this,
            [this](const QString &text) { showCalibrationEnd(calibrationDialog.get(), text); });
    const std::pair<QAbstractButton *, const char *> clicks[] = {
        {calibrationButton, SLOT(demarcateButtonClicked())},
        {startButton, SLOT(startButtonClicked())},
        {stopButton, SLOT(stopButtonClicked())},
        {clearButton, SLOT(clearButtonClicked())},
    };
    // Queued, so a slot runs only once control is back in the event loop. The state may have
    // changed since the press, which is why the slots check it again instead of relying on the
    // button having been enabled.
    for (const auto &[button, slot] : clicks)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);

    // Needs the graph added above, since the reset clears graph 0. The logger connection comes
    // last, when the widgets its slots write to exist.
    resetTableAndPlot();
    communication = Telvane::getDataLoggerCommunication();
    connectDataLoggerOf(this);
}

Exp41005::~Exp41005()
{
    // The dialog is a window of its own with no parent given here, so it is closed explicitly
    // before the unique_ptr deletes it.
    calibrationDialog->close();
}

void Exp41005::resetTableAndPlot()
{
    // clearContents keeps the header items. Setting the row count then drops the rows a run added
    // beyond the first five. The drop count is not touched here; whoever starts collection resets
    // it.
    table->clearContents();
    table->setRowCount(kRows);
    phPlot->graph(0)->data()->clear();
    phPlot->xAxis->setRange(kInitialX);
    phPlot->yAxis->setRange(kInitialY);
    phPlot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp41005::showReadiness()
{
    // Called after each change to the sensors, the counter's set-up or the run, since nothing else
    // here refreshes these controls. Stop depends on the run alone, so it stays usable even when a
    // sensor has gone.
    const bool ready = phSensor && dropCounter && temperatureSensor && !settingUp;
    // A run counts from its Start's press: its loggers start a second later.
    const bool running = experimentRunBegun(this);
    setMachineButtonEnabled(calibrationButton, ready && !running);
    setMachineButtonEnabled(startButton, ready && !running);
    setMachineButtonEnabled(stopButton, running);
    setMachineButtonEnabled(clearButton, !running);
    timeCombo->setEnabled(!running);
    dropsLineEdit->setEnabled(!running);
}

void Exp41005::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    const bool newPh = keepSensor(phSensor, rsInfoMap, [](const RealSensorInfo &s) { return s.sensorID == kPhSensor; });
    const bool newCounter =
        keepSensor(dropCounter, rsInfoMap, [](const RealSensorInfo &s) { return s.sensorID == kDropCounter; });
    const bool newTemperature = keepSensor(temperatureSensor, rsInfoMap, isTemperatureSensor);
    // A sensor kept keeps its last reading: the loggers' sensors are reported
    // again during a run (the other logger found, the counter set up), and a
    // drop before the next reading would enter 0 in its row.
    const auto reset = [](std::optional<double> &shown, bool held, bool found) {
        // None and 0 differ here: a lost sensor has no value, while a newly found one shows 0
        // until its first reading. A sensor held before and still present takes neither branch.
        if (!held)
            shown.reset();
        else if (found)
            shown = 0;
    };
    reset(shownPh, phSensor.has_value(), newPh);
    reset(shownTemperature, temperatureSensor.has_value(), newTemperature);
    phBox->setText(phSensor ? boxText(shownPh) : tr("无传感器"));
    temperatureBox->setText(temperatureSensor ? boxText(shownTemperature) : tr("无传感器"));
    volumeBox->setText(dropCounter ? QStringLiteral("0") : tr("无传感器"));
    dropCountLabel->clear();
    // Only a newly kept counter is set up. Repeating it for each sensor report would block Start
    // again through settingUp.
    if (newCounter)
        powerDropCounter();
    // A missing sensor ends the run.
    if (!(phSensor && dropCounter && temperatureSensor) && experimentRunBegun(this))
        stopButtonClicked();
    showReadiness();
}

void Exp41005::powerDropCounter()
{
    // Raised before the set-up is queued and lowered in its callback, so the showReadiness call
    // that follows in updateDataLoggerSensorInfo already finds Start blocked.
    settingUp = true;
    setUpDropCounter(chain, *dropCounter, [this] {
        settingUp = false;
        showReadiness();
    });
}

void Exp41005::restartIdle()
{
    // The two steps run later on the chain, in this order: the preview period is set before
    // collection starts. The count goes back to 0 just before that start, while the finished run's
    // rows stay in the table.
    Telvane *link = communication;
    chain.run({
        {500, [link] { link->setFrequency(std::string(), kPreviewPeriodMs); }},
        {500,
         [this, link] {
             dropCount = 0;
             link->startContinuouslyCollect({});
         }},
    });
}

void Exp41005::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!phSensor && !dropCounter && !temperatureSensor)
        return;
    const bool recording = collecting();
    bool entered = false;
    for (const auto &[channel, records] : dataInfoMap) {
        if (records.empty())
            continue;
        // While recording, the whole batch is walked so that no drop in it is missed. When idle,
        // only the newest record of a channel is taken, which is enough for the boxes.
        const auto first = recording ? records.begin() : records.end() - 1;
        for (auto record = first; record != records.end(); ++record) {
            if (dropCounter && isReadingOf(*record, *dropCounter)) {
                // A record with `valid` set is the counter's other edge, no drop.
                if (record->valid)
                    continue;
                // The count must rise before enterDrop, which derives both row and volume from it.
                // The row takes the pH and temperature held at this moment; channels are walked in
                // ascending order, so readings from a later channel of the same batch reach only
                // later drops.
                countDrop();
                if (recording) {
                    enterDrop();
                    entered = true;
                }
            } else if (phSensor && isReadingOf(*record, *phSensor)) {
                // The rounded value is what is kept, so box, table and curve agree: 7.128 is
                // shown, entered and drawn as 7.13.
                shownPh = roundedToDecimals(record->value, kDecimals);
                phBox->setText(boxText(shownPh));
                // The dialog gets the shown text with the raw value behind it. The emptiness check
                // guards front(), which is undefined on an empty list.
                if (calibrationDialog->isVisible() && !record->valueList.empty())
                    calibrationDialog->setCurrentValue(phBox->text(), int32(record->valueList.front()));
            } else if (temperatureSensor && isReadingOf(*record, *temperatureSensor)) {
                // An open probe clears the value instead of keeping the last one, so box and table
                // cell stay empty until a real temperature returns.
                shownTemperature = record->value <= kNoTemperature
                                       ? std::nullopt
                                       : std::optional<double>(roundedToDecimals(record->value, kDecimals));
                temperatureBox->setText(boxText(shownTemperature));
            }
        }
    }
    // Done once for the batch, however many drops it held, to spare a scroll and a redraw for each
    // one.
    if (entered) {
        table->scrollToBottom();
        phPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void Exp41005::countDrop()
{
    ++dropCount;
    // Volume is computed from the whole count instead of being summed up, so rounding errors do
    // not pile up. With 62 drops per millilitre, 31 drops make 0.5 ml.
    volumeBox->setText(shownNumber(dropCount * mlPerDrop, 3));
    dropCountLabel->setText(QString::number(dropCount) + tr("(滴)"));
}

void Exp41005::enterDrop()
{
    // The first drop has count 1 and goes to row 0. The table grows only when the prepared rows
    // run out: drop 6 makes a sixth row.
    const int row = dropCount - 1;
    if (table->rowCount() < dropCount)
        table->setRowCount(dropCount);
    const double volume = dropCount * mlPerDrop;
    const QString cells[] = {shownNumber(volume, 3), boxText(shownPh), boxText(shownTemperature)};
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    // Without a pH the drop keeps its row, with an empty pH cell, but gets no point, because a
    // point at 0 would be a false reading on the curve.
    if (!shownPh)
        return;
    phPlot->graph(0)->addData(volume, *shownPh);
    // An axis grows 5 past a point beyond it.
    const std::pair<QCPAxis *, double> grows[] = {{phPlot->xAxis, volume}, {phPlot->yAxis, *shownPh}};
    // With 62 drops per millilitre, drop 373 is at about 6.016 ml, past the first upper limit of
    // 6, so the axis now ends near 11.016. A value below the lower limit is itself shifted down by
    // 5, so the test against the upper limit then leaves that end alone.
    for (auto [axis, value] : grows) {
        QCPRange range = axis->range();
        if (value < range.lower) {
            range.lower = value - kGrowth;
            value -= kGrowth;
        }
        if (value > range.upper)
            range.upper = value + kGrowth;
        axis->setRange(range);
    }
}

void Exp41005::startButtonClicked()
{
    if (!phSensor || !dropCounter || !temperatureSensor || settingUp || experimentRunBegun(this))
        return;
    const std::optional<double> drops = typedNumberOrNone(dropsLineEdit->text());
    // Text that is no number, zero and negative numbers are refused before anything changes. Zero
    // would make the division below infinite.
    if (!drops || *drops <= 0) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("请正确输入滴数"), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("dropsWarning"));
        box.exec();
        return;
    }
    // Fixed for the run, as the field is disabled while one is on. An entry of 62 gives about
    // 0.0161 ml per drop.
    mlPerDrop = 1.0 / *drops;
    if (!experimentRunMayClear(this))
        return;
    const int runMs = timeCombo->currentData(Qt::UserRole).toInt();
    // Each run takes a new number and the delayed Stop remembers it. If this run is 7, Stop moves
    // the number to 8 and the next Start to 9, so the old delay finds 7 outdated and cannot cut
    // the new run short.
    const quint64 run = ++runNumber;
    restartCollection(chain, kPreviewPeriodMs,
                      {.atStop = {}, .atInterval = {}, .atStart = [this, run, runMs] {
                           experimentRunRecords(this);
                           collectState = 0;
                           // Drops are counted while idle as well. Left at 9, the count would put
                           // the first recorded drop in row index 9 with the volume of ten drops.
                           dropCount = 0;
                           showReadiness();
                           qCDebug(lcQuorExperiments) << "cTime:" << runMs;
                           // Timed from the actual start of collection, not from the press, with
                           // 500 ms on top: the 20 minute choice stops after 1200500 ms.
                           delayCall(this, runMs + 500, [this, run] {
                               if (run == runNumber)
                                   stopButtonClicked();
                           });
                       }});
    // Stop is offered from the press: it drops what is left of the Start.
    experimentRunBegins(this);
    // The old rows and curve go at the press, not at the delayed start. The buttons are refreshed
    // last because showReadiness asks whether a run has begun.
    resetTableAndPlot();
    showReadiness();
}

void Exp41005::stopButtonClicked()
{
    // Button, delay and sensor loss can all arrive here, so a second call for the same run finds
    // none begun and changes nothing.
    if (!experimentRunBegun(this))
        return;
    collectState = 1;
    experimentRunEnds(this);
    // Makes the delayed Stop of this run outdated, even when no new run follows.
    ++runNumber;
    restartIdle();
    showReadiness();
}

void Exp41005::clearButtonClicked()
{
    // The same question as at Start: when clearing is refused, table and curve stay as they are.
    if (!experimentRunMayClear(this))
        return;
    resetTableAndPlot();
}

void Exp41005::demarcateButtonClicked()
{
    calibrationDialog->resize(int(width() / 1024.0 * 414), int(height() / 768.0 * 312));
    // Each opening starts afresh, with the records cleared and the two reference values set to 4
    // and 9.18.
    calibrationDialog->clearRecords();
    calibrationDialog->setReferenceValues(QStringLiteral("4"), QStringLiteral("9.18"));
    showOverWindow(calibrationDialog.get(), this);
}

void Exp41005::calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD)
{
    if (!phSensor)
        return;
    // Blocked while the two points (reference and raw value each) are handed over. On a false
    // return the buttons come back at once; otherwise the finished signal reports the end.
    calibrationDialog->setButtonsEnabled(false);
    if (!calibration->demarcate(chain, *phSensor, lValue, lAD, hValue, hAD))
        calibrationDialog->setButtonsEnabled(true);
}

void Exp41005::resizeEvent(QResizeEvent *event)
{
    seniorSchoolChemistry::resizeEvent(event);
    // The icons follow the window's height: 768 pixels give a side of 40.
    const int side = int(height() / 1536.0 * 80);
    for (QToolButton *button : {calibrationButton, startButton, stopButton, clearButton})
        button->setIconSize(QSize(side, side));
    // A sixth of the table's height goes to the header and to each of the five prepared rows, so
    // they fill it without scrolling: 480 pixels give 80 each. The lower bound of 1 keeps the
    // height positive while the table is still tiny.
    const int rowHeight = std::max(1, table->height() / 6);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setFixedHeight(rowHeight);
}
