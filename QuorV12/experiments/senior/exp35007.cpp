/*
 * Runs two optical-bench experiments that share one window, each with its own page of labels,
 * table, plot and buttons, and turns readings from two sensors into a curve and then a wavelength.
 * The page order in the stacks equals the slit value, which is how switching and the shown page
 * are resolved. Sensor updates decide which buttons work; data updates feed either the idle
 * display or the running curve. A run needs calibration first, then Start, readings paired by
 * sample index, and Stop, which drops the calibration. Talking to the logger goes through a chain
 * of delayed steps, so the recording state changes only when a step is reached.
 */
#include "exp35007.h"

#include "charts/customplotex.h"
#include "dialogs/mysplitter.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "seniorwidgets.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr uint32_t kDisplacementSensor = 303; // mm
constexpr uint32_t kLightSensor = 304;
constexpr int kLightScale = 8191; // the calibrated peak's place on the light scale
// Milliseconds between two redraws of the curve during a run. Samples are added to the graph as
// they arrive, but addPlotData draws nothing itself.
constexpr int kRunMs = 200;
// The two states handed to setOpticalDiffractionCalibrationState: calibrate() switches it on,
// stop() and closeEvent() switch it off.
constexpr int kCalibrationOn = 1;
constexpr int kCalibrationOff = 2;

// The run's interval, in milliseconds as the entry's data.
const std::pair<const char *, double> kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp35007", "1ms"), 1},    {QT_TRANSLATE_NOOP("Exp35007", "5ms"), 5},
    {QT_TRANSLATE_NOOP("Exp35007", "20ms"), 20},  {QT_TRANSLATE_NOOP("Exp35007", "100ms"), 100},
    {QT_TRANSLATE_NOOP("Exp35007", "200ms"), 200},
};

// Captions in the order of the command enum, since buildPage indexes this table with the enum
// value. The macro only marks the text for translation; the tr() call in buildPage looks it up
// when a button is made.
const char *const kCommands[Exp35007::commandCount] = {
    QT_TRANSLATE_NOOP("Exp35007", "峰值校准"), QT_TRANSLATE_NOOP("Exp35007", "开始"),
    QT_TRANSLATE_NOOP("Exp35007", "停止"),     QT_TRANSLATE_NOOP("Exp35007", "选区"),
    QT_TRANSLATE_NOOP("Exp35007", "记录"),     QT_TRANSLATE_NOOP("Exp35007", "计算"),
    QT_TRANSLATE_NOOP("Exp35007", "删除"),     QT_TRANSLATE_NOOP("Exp35007", "清屏"),
};

// The rows the pupil types into.
const int kTypedRows[] = {Exp35007::dRow, Exp35007::lRow, Exp35007::nRow};

// The buttons a run turns off (and its end on again), besides Stop.
const Exp35007::command kRunLocked[] = {Exp35007::startButton,     Exp35007::selectButton, Exp35007::recordButton,
                                        Exp35007::calculateButton, Exp35007::deleteButton, Exp35007::clearButton};
// The buttons that need both sensors.
const Exp35007::command kMeasuring[] = {Exp35007::calibrateButton, Exp35007::startButton, Exp35007::selectButton,
                                        Exp35007::recordButton, Exp35007::calculateButton};

// The whole style sheet is replaced on every call, so selectSlit can call this again for both
// buttons and the earlier look is gone.
void slitLook(QToolButton *button, bool active)
{
    // The other experiment's caption dark on its grey: it reads as a choice,
    // not as a disabled button.
    button->setStyleSheet(QStringLiteral("QToolButton{background:%1;color:%2;border-radius:5px;}")
                              .arg(active ? QStringLiteral("#39C4CE") : QStringLiteral("#B7B8B5"),
                                   active ? QStringLiteral("#ffffff") : QStringLiteral("#333333")));
}

} // namespace

Exp35007::Exp35007(QWidget *parent)
    : seniorSecondaryExp(parent, 35007), intensityStack(new QStackedWidget), tableStack(new QStackedWidget),
      intervalStack(new QStackedWidget), plotStack(new QStackedWidget), buttonStack(new QStackedWidget), chain(this)
{
    // Single must be built before twin: buildPage appends to each stack, and selectSlit uses the
    // slit value as the stack index.
    buildPage(single, tr("单缝缝宽"), QColor(QStringLiteral("#0000ff")));
    buildPage(twin, tr("双缝中心间距"), QColor(QStringLiteral("#ff0000")));

    // The sub-experiment buttons above the stacks.
    const QFont slitFont = experimentFont(uiPointSize(14));
    auto *choice = new QHBoxLayout;
    choice->setSpacing(20);
    const QString slitTitles[] = {tr("单缝衍射实验"), tr("双缝干涉实验")};
    for (int k = 0; k < 2; ++k) {
        auto *button = new QToolButton;
        button->setText(slitTitles[k]);
        button->setFont(slitFont);
        button->setCheckable(true);
        button->setChecked(k == single);
        button->setMinimumHeight(2 * button->fontMetrics().height());
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        slitLook(button, k == single);
        slitButtons[size_t(k)] = button;
        choice->addWidget(button, 1);
    }
    choice->addStretch(2);
    // Queued, so the slot runs from the event loop after the click has been fully handled. SIGNAL
    // and SLOT are matched as text at run time: a renamed slot still compiles but leaves its
    // button without effect.
    connect(slitButtons[single], SIGNAL(clicked()), this, SLOT(expSelect1()), Qt::QueuedConnection);
    connect(slitButtons[twin], SIGNAL(clicked()), this, SLOT(expSelect2()), Qt::QueuedConnection);

    leftPanel = new QWidget;
    auto *left = new QVBoxLayout(leftPanel);
    left->setSpacing(20);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(choice, 1);
    left->addWidget(intensityStack, 4);
    left->addWidget(tableStack, 16);
    auto *intervalRow = new QHBoxLayout;
    intervalRow->addStretch(100);
    intervalRow->addWidget(intervalStack, 455);
    intervalRow->addStretch(100);
    left->addLayout(intervalRow, 1);

    auto *splitter = new mySplitter(Qt::Horizontal);
    splitter->setHandleWidth(30);
    splitter->addWidget(leftPanel);
    splitter->addWidget(plotStack);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    auto *content = new QVBoxLayout(contentWidget);
    content->setSpacing(10);
    content->setContentsMargins(10, 0, 10, 0);
    content->addWidget(splitter, 889);
    content->addStretch(15);
    content->addWidget(buttonStack, 48);
    content->addStretch(15);

    // Comes last because the slots that receive sensor and data updates touch the labels, buttons
    // and plots of both pages.
    facade = connectDataLoggerOf(this);
}

Exp35007::~Exp35007()
{
    qCDebug(lcQuorExperiments) << "Exp35007::~Exp35007";
}

// Builds one sub-experiment and appends its five parts to the five stacks. The reference p fills
// pages[k] in place, and everything else in the class reaches the widgets through it. Called once
// for each slit.
void Exp35007::buildPage(slit k, const QString &dTitle, const QColor &colour)
{
    page &p = pages[k];
    const QFont captionFont = experimentFont(uiPointSize(18));
    const QFont tableFont = experimentFont(uiPointSize(14));

    // 最大量程光强 and 本次实验光强, each its caption over its value.
    auto *intensities = new QWidget;
    auto *intensityRow = new QHBoxLayout(intensities);
    intensityRow->setSpacing(20);
    intensityRow->setContentsMargins(0, 0, 0, 0);
    p.peakLabel = new QLabel(QStringLiteral("N/A"));
    p.runLabel = new QLabel(QStringLiteral("N/A"));
    for (const auto &[caption, value] :
         {std::pair{tr("最大量程光强"), p.peakLabel}, std::pair{tr("本次实验光强"), p.runLabel}}) {
        auto *column = new QVBoxLayout;
        auto *captionLabel = new QLabel(headerText(caption, QStringLiteral("%")));
        captionLabel->setFont(captionFont);
        captionLabel->setAlignment(Qt::AlignCenter);
        value->setFont(valueFont);
        value->setAlignment(Qt::AlignCenter);
        value->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;border-radius:8px;"));
        column->addWidget(captionLabel, 1);
        column->addWidget(value, 2);
        intensityRow->addLayout(column, 1);
    }
    intensityStack->addWidget(intensities);

    // The trials: titles in column 0, trials 1 to 4 in the columns after it.
    p.table = new QTableWidget(rowCount, kTrials + 1);
    p.table->setObjectName(k == single ? QStringLiteral("singleSlitTable") : QStringLiteral("doubleSlitTable"));
    p.table->horizontalHeader()->hide();
    p.table->verticalHeader()->hide();
    p.table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    p.table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    p.table->setFont(tableFont);
    p.table->setSelectionMode(QAbstractItemView::SingleSelection);
    p.table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    p.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.table->setStyleSheet(seniorTableSheet(QString()));
    // One title for each value of the row enum, in the same order. Calculation, recording and
    // deletion address rows by that enum, so a row moved here alone would put numbers under the
    // wrong title.
    const QString titles[rowCount] = {
        tr("物理量"),
        dTitle + QStringLiteral(" ") + headerText(QStringLiteral("d"), tr("mm")),
        tr("缝与光屏的距离") + QStringLiteral(" ") + headerText(QStringLiteral("L"), tr("m")),
        tr("n个条纹间的距离") + QStringLiteral(" ") + headerText(QStringLiteral("a"), tr("mm")),
        tr("首尾条纹都算的条纹数量n"),
        tr("条纹间距") + QStringLiteral(" ") + headerText(QStringLiteral("Δx"), tr("mm")),
        tr("波长") + QStringLiteral(" ") + headerText(QStringLiteral("λ"), tr("nm")),
    };
    for (int r = 0; r < rowCount; ++r) {
        auto *title = new QTableWidgetItem(titles[r]);
        title->setBackground(QColor(QStringLiteral("#C8DE6C")));
        title->setForeground(Qt::black);
        title->setFlags(Qt::NoItemFlags);
        p.table->setItem(r, 0, title);
        for (int column = 1; column <= kTrials; ++column)
            p.table->setItem(r, column, seniorCell(r == titleRow ? QLocale().toString(column) : QString()));
    }
    // The typed rows get a line edit on top of the item already in the cell, because the table
    // itself has editing switched off. Code that reads or empties a cell therefore has to look for
    // the edit first.
    for (int r : kTypedRows) {
        for (int column = 1; column <= kTrials; ++column) {
            addTypedCell(p.table, r, column, tr("请输入"))
                ->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #FF8C00;background:#ffffff;}"));
        }
    }
    p.table->setCurrentCell(titleRow, 1);
    installItemToolTip(this, p.table);
    tableStack->addWidget(p.table);

    // The run's interval.
    auto *intervals = new QWidget;
    auto *intervalRow = new QHBoxLayout(intervals);
    intervalRow->setContentsMargins(0, 0, 0, 0);
    QLabel *intervalLabel = seniorChoiceCaption(tr("选择实验时间"), tableFont);
    p.interval = new QComboBox;
    p.interval->setFont(tableFont);
    // The number of milliseconds travels as the entry's data, so start() can read it without
    // parsing the translated text.
    for (const auto &[text, ms] : kIntervals)
        p.interval->addItem(tr(text), ms);
    intervalRow->addWidget(intervalLabel, 1);
    intervalRow->addWidget(p.interval, 1);
    intervalStack->addWidget(intervals);
    intervalStack->setFixedHeight(3 * intervalLabel->fontMetrics().height());

    // Intensity against position.
    p.plot = new CustomPlotEx;
    seniorAxes(p.plot, headerText(tr("位移"), tr("mm")), headerText(tr("光强"), QStringLiteral("%")), normalFont);
    // The page's one curve, graph 0, which addPlotData fills and start() and clearTrials() empty.
    p.plot->addGraph()->setPen(QPen(colour, 3));
    plotStack->addWidget(p.plot);

    // The row of commands.
    auto *commands = new QWidget;
    auto *commandRow = new QHBoxLayout(commands);
    commandRow->setSpacing(10);
    commandRow->setContentsMargins(10, 0, 10, 0);
    // Same order as the command enum, one row for each slit. The slots take no argument, so each
    // button needs a slot that names its own page.
    const char *const commandSlots[2][commandCount] = {
        {SLOT(on_CalibrateButton1Clicked()), SLOT(on_StartButton1Clicked()), SLOT(on_StopButton1Clicked()),
         SLOT(on_SelectAreButton1Clicked()), SLOT(on_RecordButton1Clicked()), SLOT(on_CalculationButton1Clicked()),
         SLOT(on_DeleteButton1Clicked()), SLOT(on_ClearButton1Clicked())},
        {SLOT(on_CalibrateButton2Clicked()), SLOT(on_StartButton2Clicked()), SLOT(on_StopButton2Clicked()),
         SLOT(on_SelectAreButton2Clicked()), SLOT(on_RecordButton2Clicked()), SLOT(on_CalculationButton2Clicked()),
         SLOT(on_DeleteButton2Clicked()), SLOT(on_ClearButton2Clicked())},
    };
    for (int c = 0; c < commandCount; ++c) {
        auto *button = new QToolButton;
        seniorTextButton(button, tr(kCommands[c]), normalFont);
        // Only Delete and Clear work from the beginning, as they need just the table and the
        // curve. The measuring buttons wait for applySensorButtons, and Stop waits for a run.
        setButtonState(button, c == deleteButton || c == clearButton);
        connect(button, SIGNAL(clicked()), this, commandSlots[k][c], Qt::QueuedConnection);
        p.buttons[size_t(c)] = button;
        commandRow->addWidget(button, 1);
    }
    buttonStack->addWidget(commands);
}

int Exp35007::shownSlit() const
{
    return plotStack->currentIndex();
}

// The line edit is asked first because a typed cell also has an item beneath it, which does not
// hold the typed text. A cell with neither gives an empty string.
QString Exp35007::cellText(slit k, int row, int column) const
{
    if (const auto *edit = qobject_cast<QLineEdit *>(pages[k].table->cellWidget(row, column)))
        return edit->text();
    const QTableWidgetItem *item = pages[k].table->item(row, column);
    return item ? item->text() : QString();
}

void Exp35007::typeInto(slit k, int row, int column, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(pages[k].table->cellWidget(row, column)))
        edit->setText(text);
}

// Rebuilds the sensor pair from scratch on every report, so a sensor missing from the map counts
// as lost. If two sensors share an ID, the one on the highest channel key wins, as the map is
// walked in ascending order.
void Exp35007::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const bool bothBefore = displacementSensor && lightSensor;
    displacementSensor.reset();
    lightSensor.reset();
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID == kDisplacementSensor)
            displacementSensor = sensor;
        else if (sensor.sensorID == kLightSensor)
            lightSensor = sensor;
    }
    const bool both = displacementSensor && lightSensor;
    // With the pair complete before and after, buttons and labels stay as they are. The stored
    // sensor data has still been replaced above, so lightPeak() and lightDecimals() already use
    // the newly reported parameters.
    if (both && bothBefore)
        return;
    // Stopping comes before the labels and buttons are reset: stop() ends the recording state at
    // once, and applySensorButtons below depends on that state. It also finds lightSensor already
    // empty if that is the lost sensor, and then leaves out the calibration command.
    if (!both) {
        // A run cannot go on without its pair: it ends as Stop ends it.
        if (measuring())
            stop(slit(runningSlit));
        pages[single].calibrated = false;
        for (const page &p : pages) {
            p.peakLabel->setText(QStringLiteral("N/A"));
            p.runLabel->setText(QStringLiteral("N/A"));
        }
    }
    applySensorButtons();
}

// Sets the measuring buttons of both pages, not just the shown one, so that switching pages needs
// no further update. Stop is only ever turned off here; start() turns it on.
void Exp35007::applySensorButtons()
{
    const bool both = displacementSensor && lightSensor;
    for (const page &p : pages) {
        for (command c : kMeasuring)
            setButtonState(p.buttons[c], both && !measuring());
        if (!measuring())
            setButtonState(p.buttons[stopButton], false);
    }
}

// Decimals for the light labels, from the sensor's first parameter, or 2 while there is no sensor
// or it has no parameters.
int Exp35007::lightDecimals() const
{
    return lightSensor && !lightSensor->sensorParamList.empty() ? lightSensor->sensorParamList.front().decimal : 2;
}

// The calibrated peak is taken from the offset of the light sensor's first parameter. Zero stands
// for no peak: start() refuses to run on it, and showLight then leaves the value unscaled, which
// also avoids a division by zero.
int Exp35007::lightPeak() const
{
    return lightSensor && !lightSensor->sensorParamList.empty() ? lightSensor->sensorParamList.front().offset : 0;
}

// Shows a reading in one of the two labels and clears the other, so raw and scaled values never
// stand side by side. The returned value is the one shown before rounding, and during a run it is
// what goes onto the curve. With a peak of 4000, a reading of 2000 becomes 2000 × 8191 / 4000 =
// 4095.5; a reading equal to the peak becomes 8191.
double Exp35007::showLight(double value)
{
    const page &p = pages[size_t(shownSlit())];
    const int peak = lightPeak();
    if (p.calibrated && peak > 0) {
        const double scaled = value * kLightScale / peak;
        p.runLabel->setText(shownNumber(scaled, lightDecimals()));
        p.peakLabel->clear();
        return scaled;
    }
    p.runLabel->clear();
    p.peakLabel->setText(shownNumber(value, lightDecimals()));
    return value;
}

void Exp35007::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Outside a run only the first reading of each channel is used. The displacement is not shown
    // but kept as the zero, so the curve's positions count from the last place reported before
    // recording began.
    if (!measuring()) {
        for (const auto &[channel, readings] : dataInfoMap) {
            if (readings.empty())
                continue;
            const dataLoggerDataInfo &first = readings.front();
            if (lightSensor && isReadingOf(first, *lightSensor))
                showLight(first.value);
            else if (displacementSensor && isReadingOf(first, *displacementSensor))
                displacementZero = first.value;
        }
        return;
    }
    // In a run every reading counts. With a zero of 12.0 mm, a displacement of 15.5 mm is passed
    // on as 3.5. Readings of other sensors are passed on unchanged, and addPlotData drops them.
    for (const auto &[channel, readings] : dataInfoMap) {
        for (const dataLoggerDataInfo &reading : readings) {
            double b = reading.value;
            if (displacementSensor && isReadingOf(reading, *displacementSensor))
                b = reading.value - displacementZero;
            else if (lightSensor && isReadingOf(reading, *lightSensor))
                b = showLight(reading.value);
            addPlotData(reading.vName, qulonglong(reading.pointIndex), b);
        }
    }
}

// Joins the two sensors into points. A value is stored under its sample index, and a point appears
// only once both maps hold that index, whichever sensor delivers first. If index 7 has a
// displacement of 3.5 and no light yet, nothing is drawn until the light value for 7 arrives.
void Exp35007::addPlotData(std::string vName, qulonglong index, double value)
{
    const bool isDisplacement = displacementSensor && vName == displacementSensor->varName;
    const bool isLight = lightSensor && vName == lightSensor->varName;
    if (!isDisplacement && !isLight)
        return;
    (isDisplacement ? displacements : lights)[index] = value;
    const auto x = displacements.find(index);
    const auto y = lights.find(index);
    if (x == displacements.end() || y == lights.end())
        return;
    // One point per position, the newest.
    QCPGraph *graph = pages[size_t(shownSlit())].plot->graph(0);
    // Removes points with exactly this key, so moving back over a position replaces its intensity
    // instead of stacking a second point there.
    graph->data()->remove(x->second);
    graph->addData(x->second, y->second);
}

// Switches all five stacks together, so that table, plot and buttons always belong to the same
// sub-experiment. The page being opened loses its calibration and has to be calibrated before its
// next run; choosing the page already shown returns early and keeps it.
void Exp35007::selectSlit(slit k)
{
    if (shownSlit() == k)
        return;
    for (QStackedWidget *stack : {intensityStack, tableStack, intervalStack, plotStack, buttonStack})
        stack->setCurrentIndex(k);
    for (int other = 0; other < 2; ++other) {
        slitButtons[size_t(other)]->setChecked(other == k);
        slitLook(slitButtons[size_t(other)], other == k);
    }
    pages[k].calibrated = false;
}

// Puts the light sensor's logger into its calibration state, in three delayed steps: stop
// collecting, switch the state on, collect again.
void Exp35007::calibrate(slit k)
{
    // The click arrives through a queued connection, so the button may have been disabled since it
    // was pressed. The state is therefore checked again here.
    if (!lightSensor || !pages[k].buttons[calibrateButton]->isEnabled())
        return;
    // Copied now, because a sensor update may empty lightSensor before the delayed step uses the
    // address.
    const std::string mac = lightSensor->deviceMac;
    // Keeps this page's measuring buttons off while the chain works. Its last step calls
    // applySensorButtons, which turns them on again only if both sensors are still there.
    for (command c : kMeasuring)
        setButtonState(pages[k].buttons[c], false);
    chain.run({{0, [this] { facade->stopCollect(std::string()); }},
               {300,
                [this, k, mac] {
                    facade->setOpticalDiffractionCalibrationState(mac, kCalibrationOn);
                    pages[k].calibrated = true;
                    // At most one page counts as calibrated at any time.
                    pages[1 - k].calibrated = false;
                }},
               {300, [this] {
                    facade->startContinuouslyCollect({});
                    applySensorButtons();
                }}});
}

// Begins a run once four things hold: both sensors present, no run recording, a calibrated page
// with a positive peak, and consent to clear an existing curve. Each refusal returns before
// anything has changed.
void Exp35007::start(slit k)
{
    page &p = pages[k];
    if (!displacementSensor || !lightSensor || measuring() || !p.buttons[startButton]->isEnabled())
        return;
    if (!p.calibrated || lightPeak() <= 0) {
        QMessageBox box(QMessageBox::Warning, tr("提示"), tr("开始实验前，请先校准本次实验光强的最大值"));
        box.setObjectName(QStringLiteral("exp35007NotCalibrated"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // The slit's curve takes the new run.
    if (!p.plot->graph(0)->data()->isEmpty() && !experimentRunMayClear(this, clearedPoints::part))
        return;
    // Read once here and captured by value, so a later change in the combo box does not reach the
    // run that is starting.
    const double ms = p.interval->currentData().toDouble();
    runningSlit = k;
    // The logger is stopped before its interval is changed, and recording begins only in the last
    // step. Until then measuring() is false, so incoming readings still update displacementZero
    // and none reaches the curve. Both maps are emptied because sample indexes of the previous run
    // would otherwise pair with values of the new one.
    chain.run({{0,
                [this] {
                    facade->stopCollect(std::string());
                    displacements.clear();
                    lights.clear();
                }},
               {300, [this, ms] { facade->setFrequency(std::string(), ms); }},
               {300, [this] {
                    measureState = 0;
                    experimentRunRecords(this);
                    facade->startContinuouslyCollect({});
                    runTimerId = startTimer(kRunMs);
                }}});
    // Moves on to the next trial if the current one is already calculated, so a new recording does
    // not overwrite its distance.
    tableColumnSelect(k == single ? 1 : 2);
    p.plot->closeSelectArea();
    p.plot->graph(0)->data()->clear();
    p.plot->replot(QCustomPlot::rpQueuedReplot);
    for (command c : kRunLocked)
        setButtonState(p.buttons[c], false);
    setButtonState(p.buttons[calibrateButton], false);
    setButtonState(p.buttons[stopButton], true);
}

// Ends a run, from the button or from the loss of a sensor. The disabled Stop button doubles as
// the sign that there is nothing to end, so a second queued click does nothing.
void Exp35007::stop(slit k)
{
    page &p = pages[k];
    if (!p.buttons[stopButton]->isEnabled())
        return;
    // Flipped before anything is sent to the logger: readings that still arrive take the idle path
    // and no longer change the curve.
    measureState = 1;
    experimentRunEnds(this);
    runningSlit = -1;
    if (runTimerId != -1)
        killTimer(runTimerId);
    runTimerId = -1;
    p.calibrated = false; // every run needs a new calibration
    setButtonState(p.buttons[stopButton], false);
    // The calibration ends on the light sensor's logger, while it is still reported.
    const std::string mac = lightSensor ? lightSensor->deviceMac : std::string();
    // Stops collecting, ends the calibration, restores the preview interval and then collects
    // again. An empty address means the light sensor is gone, and the calibration command is left
    // out.
    chain.run({{0, [this] { facade->stopCollect(std::string()); }},
               {200,
                [this, mac] {
                    if (!mac.empty())
                        facade->setOpticalDiffractionCalibrationState(mac, kCalibrationOff);
                }},
               {100, [this] { facade->setFrequency(std::string(), kPreviewPeriodMs); }},
               {300, [this, k] {
                    facade->startContinuouslyCollect({});
                    // Delete and Clear are turned on by hand because applySensorButtons covers
                    // only the buttons that need sensors. After a lost sensor these two come back
                    // while the others stay off.
                    setButtonState(pages[k].buttons[deleteButton], true);
                    setButtonState(pages[k].buttons[clearButton], true);
                    applySensorButtons();
                }}});
}

// Rescales and redraws at a fixed pace, however quickly samples come in. Timers other than the
// run's belong to the base class and are passed on.
void Exp35007::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != runTimerId) {
        seniorSecondaryExp::timerEvent(event);
        return;
    }
    CustomPlotEx *plot = pages[size_t(shownSlit())].plot;
    plot->rescaleAxes();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp35007::selectArea(slit k)
{
    CustomPlotEx *plot = pages[k].plot;
    if (plot->isSelectAreaOpen())
        plot->closeSelectArea();
    else
        plot->openSelectArea();
}

// Writes the width of the selected stretch as distance a of the current trial. The plot's key axis
// is displacement in millimetres, so the difference needs no conversion: a selection from 2.1 to
// 9.6 gives 7.500. Column 0 holds the titles, and a current column of -1 means no cell is current;
// both are refused.
void Exp35007::record(slit k)
{
    const int column = pages[k].table->currentColumn();
    if (column < 1 || column > kTrials)
        return;
    const QCPRange range = pages[k].plot->selectAreaKeyRange();
    setCellNumber(pages[k].table, aRow, column, range.upper - range.lower, 3);
    experimentPointsTaken(this);
}

// Works through all four trials, not only the selected one. A trial with a missing or unusable
// input is skipped, and its result cells keep what they had.
void Exp35007::calculate(slit k)
{
    QTableWidget *table = pages[k].table;
    for (int column = 1; column <= kTrials; ++column) {
        const std::optional<double> d = typedNumberOrNone(cellText(k, dRow, column));
        const std::optional<double> l = typedNumberOrNone(cellText(k, lRow, column));
        const std::optional<double> n = typedNumberOrNone(cellText(k, nRow, column));
        const std::optional<double> a = cellNumber(table, aRow, column);
        // Fewer than two fringes or no distance give no spacing.
        if (!d || !l || !n || !a || *n <= 1 || *l <= 0)
            continue;
        // λ from the spacing itself, not from its two shown decimals.
        const double spacing = *a / (*n - 1);
        // Example: a = 7.5 mm over n = 6 fringes spans five gaps, so the spacing is 1.5 mm. With d
        // = 0.25 mm and L = 0.6 m the wavelength is 1.5 × 1000 × 0.25 / 0.6 = 625 nm. The factor
        // 1000 is what remains of mm × mm / m expressed in nanometres.
        setCellNumber(table, spacingRow, column, spacing, 2);
        // d and Δx in millimetres, L in metres: λ in nanometres.
        setCellNumber(table, wavelengthRow, column, spacing * 1000 * *d / *l, 2);
    }
}

// Takes 1 for the single slit and any other number for the double slit. The selection moves one
// column on only if both results of the current trial are filled; on the last trial it stays, as
// there is no column after it.
void Exp35007::tableColumnSelect(int exp)
{
    const slit k = exp == 1 ? single : twin;
    const int column = pages[k].table->currentColumn();
    if (column >= 1 && column < kTrials && !cellText(k, spacingRow, column).isEmpty() &&
        !cellText(k, wavelengthRow, column).isEmpty())
        pages[k].table->setCurrentCell(titleRow, column + 1);
}

// Typed cells are cleared through their line edit, the others by writing no number into the item.
void Exp35007::emptyCell(slit k, int row, int column)
{
    if (auto *edit = qobject_cast<QLineEdit *>(pages[k].table->cellWidget(row, column)))
        edit->clear();
    else
        setCellNumber(pages[k].table, row, column, std::nullopt, 2);
}

// Starts at dRow, which keeps the trial number in the title row.
void Exp35007::deleteTrial(slit k)
{
    const int column = pages[k].table->currentColumn();
    if (column < 1 || column > kTrials)
        return;
    for (int row = dRow; row < rowCount; ++row)
        emptyCell(k, row, column);
}

// Empties the four trials and the curve of one page only. The other page, the selected column and
// the calibration are left alone.
void Exp35007::clearTrials(slit k)
{
    for (int column = 1; column <= kTrials; ++column)
        for (int row = dRow; row < rowCount; ++row)
            emptyCell(k, row, column);
    pages[k].plot->graph(0)->data()->clear();
    pages[k].plot->replot(QCustomPlot::rpQueuedReplot);
}

// Limits the left panel to two fifths of the window and its title column to two fifths of the
// panel. Integer division rounds down: a width of 1203 gives a panel of 480 and a column of 192.
// Column 0 must leave the Stretch mode set in buildPage, as a stretched section ignores a width
// set by code; the trial columns still share the rest.
void Exp35007::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    deferLayout(this, 100, [this] {
        const int panel = 2 * (width() / 5);
        leftPanel->setMaximumWidth(panel);
        for (const page &p : pages) {
            p.table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
            p.table->setColumnWidth(0, 2 * (panel / 5));
        }
    });
}

// Cuts off the facade's signals and the pending chain steps first, so neither a late reading nor a
// delayed command interferes with the closing sequence.
void Exp35007::closeEvent(QCloseEvent *event)
{
    disconnect(facade, nullptr, this, nullptr);
    chain.cancel();
    if (lightSensor) {
        // The peak calibration ends on the logger before the window goes.
        facade->stopCollect(std::string());
        // Waits in place instead of using the chain, so the commands are issued before the window
        // closes. The interface stands still for about 400 ms, but only when a light sensor is
        // present.
        QThread::msleep(200);
        facade->setOpticalDiffractionCalibrationState(lightSensor->deviceMac, kCalibrationOff);
        QThread::msleep(200);
        facade->startContinuouslyCollect({});
    }
    seniorSecondaryExp::closeEvent(event);
}
