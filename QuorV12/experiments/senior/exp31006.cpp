/*
 * Records current and voltage against time, then derives a capacitance from them. The area under a
 * selected stretch of the I-t curve gives the charge and the highest voltage in the same stretch
 * gives U; both go into the current table row, from which C = Q / U and the U-Q points and line
 * follow. The flag `stopped` decides whether samples are only shown or also plotted. Starting and
 * stopping go through the command chain, so their button changes and the start of plotting come in
 * delayed steps rather than at the click.
 */
#include "exp31006.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "exp31006calibrationwidget.h"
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

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRows = 8;
// Column 0 holds the run number, written once in the constructor; deleting and clearing leave it
// alone.
constexpr int kVoltageColumn = 1;
constexpr int kChargeColumn = 2;
constexpr int kCapacitanceColumn = 3;
// The run's rate: interval code 4, one sample every 20 ms.
constexpr int kRunIntervalCode = 4;
constexpr double kSampleSeconds = 0.02;
constexpr collectionDelays kDelays{300, 300};
constexpr int kCurrentPlot = 0;
constexpr int kVoltagePlot = 1;
constexpr int kChargePlot = 2;

bool contains(std::initializer_list<int> ids, uint32_t id)
{
    // The ids are listed as int while sensorID is unsigned, so the cast keeps the comparison
    // between equal types.
    return std::find(ids.begin(), ids.end(), int(id)) != ids.end();
}

bool isVoltageSensor(const RealSensorInfo &sensor)
{
    return contains({8, 10, 11, 12, 58, 60}, sensor.sensorID);
}

bool isCurrentSensor(const RealSensorInfo &sensor)
{
    return contains({16, 17, 18, 57, 157}, sensor.sensorID);
}

} // namespace

// Builds the window and wires it. Widgets created here without a parent get one through the
// layouts set on contentWidget. The calibration panel is the exception: its smart pointer owns it.
Exp31006::Exp31006(QWidget *parent)
    : seniorSecondaryExp(parent, 31006), voltageLabel(new QLabel(QStringLiteral("N/A"))),
      currentLabel(new QLabel(QStringLiteral("N/A"))), dataTable(new QTableWidget(kRows, 4)),
      plotStack(new QStackedWidget), calibrateButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), selectButton(new QToolButton), areaButton(new QToolButton),
      deleteButton(new QToolButton), calculateButton(new QToolButton), pointsButton(new QToolButton),
      fitButton(new QToolButton), clearButton(new QToolButton), panel(std::make_unique<Exp31006CalibrationWidget>()),
      chain(this), calibration(new experimentCalibration(this))
{
    // The readings and the table of the runs.
    QWidget *voltagePanel = seniorReadingPanel("tempW", QStringLiteral("U="), voltageLabel, tr("V"), valueFont);
    QWidget *currentPanel = seniorReadingPanel("tempW1", QStringLiteral("I="), currentLabel, tr("mA"), valueFont);
    const QString lineBreak = QStringLiteral("\r\n");
    seniorDataTable(dataTable,
                    {tr("次数"), tr("电压") + lineBreak + headerText(tr("U"), tr("V")),
                     tr("电量") + lineBreak + headerText(tr("Q"), tr("mC")),
                     tr("电容") + lineBreak + headerText(tr("C"), tr("mF"))},
                    normalFont);
    dataTable->setSelectionMode(QAbstractItemView::SingleSelection);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells are used without a null check, so seniorDataTable() has to run before this loop.
    for (int row = 0; row < kRows; ++row)
        dataTable->item(row, 0)->setText(QLocale().toString(row + 1));
    dataTable->setCurrentCell(0, 0);
    installItemToolTip(this, dataTable);
    auto *left = new QVBoxLayout;
    left->setSpacing(15);
    left->addWidget(voltagePanel, 1);
    left->addWidget(currentPanel, 1);
    left->addWidget(dataTable, 6);

    // The three views.
    struct plotLook
    {
        const char *view;
        QString x, y;
        double yUpper;
    };
    // The order must match kCurrentPlot, kVoltagePlot and kChargePlot, since the index serves as
    // plot number, stack page and tab button alike.
    const plotLook looks[] = {
        {"I-t", headerText(tr("t"), tr("s")), headerText(tr("I"), tr("mA")), 2.5},
        {"U-t", headerText(tr("t"), tr("s")), headerText(tr("U"), tr("V")), 2.5},
        {"U-Q", headerText(tr("Q"), tr("mC")), headerText(tr("U"), tr("V")), 2.5},
    };
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    for (int view = 0; view < 3; ++view) {
        plots[view] = new CustomPlotEx;
        CustomPlotEx *plot = plots[view];
        seniorAxes(plot, looks[view].x, looks[view].y, normalFont);
        plot->xAxis->setRange(0, 20);
        plot->yAxis->setRange(0, looks[view].yUpper);
        plot->legend->setVisible(true);
        plot->legend->setFont(normalFont);
        plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
        plotStack->addWidget(plot);
        viewButtons[view] = new QToolButton;
        seniorTextButton(viewButtons[view], QLatin1String(looks[view].view), normalFont);
        tabs->addWidget(viewButtons[view], 1);
    }
    tabs->addStretch(3);
    // Graph numbers matter later: graph 0 of each plot holds its points, and graph 1 of the U-Q
    // plot holds the fitted line.
    seniorStyleGraph(plots[kCurrentPlot]->addGraph(), QStringLiteral("I-t"), Qt::black, true, 4);
    seniorStyleGraph(plots[kVoltagePlot]->addGraph(), QStringLiteral("U-t"), Qt::red, true, 4);
    seniorStyleGraph(plots[kChargePlot]->addGraph(), QStringLiteral("U-Q"), Qt::black, false, 4);
    seniorStyleGraph(plots[kChargePlot]->addGraph(), tr("拟合线"), Qt::black, true, 0);
    plotStack->setObjectName(QStringLiteral("plotStacked"));
    QWidget *plotFrame = seniorTabbedPlots(tabs, plotStack);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 3);
    top->addWidget(plotFrame, 7);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    const std::pair<QToolButton *, QString> commands[] = {
        {calibrateButton, tr("校准")}, {startButton, tr("开始")},    {stopButton, tr("停止")},
        {selectButton, tr("选区")},    {areaButton, tr("面积值")},   {deleteButton, tr("删除")},
        {calculateButton, tr("计算")}, {pointsButton, tr("描点")},   {fitButton, tr("一次拟合")},
        {clearButton, tr("清屏")},
    };
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, normalFont);
        // Only clearing is offered at first. Calibrate and start wait for both sensors, most of
        // the others for the end of a run.
        setButtonState(button, button == clearButton);
        bottom->addWidget(button, 1);
    }

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(20);
    content->addLayout(top, 10);
    content->addLayout(bottom, 1);

    const std::pair<QAbstractButton *, const char *> wiring[] = {
        {viewButtons[0], SLOT(plotButton1Clicked())},      {viewButtons[1], SLOT(plotButton2Clicked())},
        {viewButtons[2], SLOT(plotButton3Clicked())},      {calibrateButton, SLOT(calibrateButtonClicked())},
        {startButton, SLOT(startButtonClicked())},         {stopButton, SLOT(stopButtonClicked())},
        {selectButton, SLOT(selectButtonClicked())},       {areaButton, SLOT(getValueButtonClicked())},
        {deleteButton, SLOT(deleteButtonClicked())},       {calculateButton, SLOT(calButtonClicked())},
        {pointsButton, SLOT(drawPointButtonClicked())},    {fitButton, SLOT(lineFitButtonClicked())},
        {clearButton, SLOT(clearButtonClicked())},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    showView(0);

    panel->bindTo(this, calibration, [this] { applySensorButtons(); });

    // Connected last, when the labels, plots and buttons that the data slots use exist.
    facade = connectDataLoggerOf(this);
}

Exp31006::~Exp31006()
{
    qCDebug(lcQuorExperiments) << "Exp31006::~Exp31006";
}

void Exp31006::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // The former picks are kept because the panel is given old and new sensors side by side.
    const bool bothBefore = voltageSensor && currentSensor;
    const std::optional<RealSensorInfo> voltageSensorBefore = voltageSensor;
    const std::optional<RealSensorInfo> currentSensorBefore = currentSensor;
    voltageSensor = pickSensor(rsInfoMap, isVoltageSensor);
    currentSensor = pickSensor(rsInfoMap, isCurrentSensor);
    panel->followSensors(voltageSensorBefore, voltageSensor, currentSensorBefore, currentSensor);
    const bool both = voltageSensor && currentSensor;
    // This has to come before applySensorButtons(). That call disables the stop button when a
    // sensor is missing, and stopButtonClicked() returns at once on a disabled button, so the run
    // would go on.
    if (bothBefore && !both && experimentRunBegun(this))
        stopButtonClicked();
    if (both != bothBefore)
        applySensorButtons();
}

void Exp31006::applySensorButtons()
{
    const bool both = voltageSensor && currentSensor;
    setButtonState(calibrateButton, both && stopped);
    setButtonState(startButton, both && stopped);
    // The stop button is only ever switched off here; switching it on is left to the start
    // sequence.
    if (!both)
        setButtonState(stopButton, false);
}

void Exp31006::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // One sensor is enough to show its reading, although a run needs both.
    if (!voltageSensor && !currentSensor)
        return;
    // Shows the sample and returns the number of the time plot it belongs to, or -1 when it comes
    // from neither sensor.
    const auto show = [this](const dataLoggerDataInfo &sample, bool feedPanel) {
        if (voltageSensor && isReadingOf(sample, *voltageSensor)) {
            voltageLabel->setText(shownNumber(sample.value, 2));
            if (feedPanel)
                panel->updataData(0, sample.valueList, sample.value);
            return kVoltagePlot;
        }
        if (currentSensor && isReadingOf(sample, *currentSensor)) {
            currentLabel->setText(shownNumber(sample.value, 3));
            if (feedPanel)
                panel->updataData(1, sample.valueList, sample.value);
            return kCurrentPlot;
        }
        return -1;
    };
    if (stopped) {
        // Outside a run only the newest sample of each channel matters, as it just replaces the
        // label text. The panel gets readings only while it is visible, and none during a run.
        for (const auto &[channel, samples] : dataInfoMap)
            if (!samples.empty())
                show(samples.back(), panel->isVisible());
        return;
    }
    // Indexed by plot number, 0 for current and 1 for voltage. It lets a batch of many samples
    // cost one replot per plot.
    bool added[2] = {false, false};
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            const int plot = show(sample, false);
            if (plot >= 0 && plotSample(plot, sample))
                added[plot] = true;
        }
    }
    for (int plot : {kCurrentPlot, kVoltagePlot})
        if (added[plot])
            plots[plot]->replot(QCustomPlot::rpQueuedReplot);
}

bool Exp31006::plotSample(int plot, const dataLoggerDataInfo &sample)
{
    // Places the sample by its index, not by its arrival time. Without a slot the sample is
    // dropped and the plot stays as it is.
    const std::optional<int> slot = sampleSlot(sample.pointIndex, 0, lastIndex[plot]);
    if (!slot)
        return false;
    lastIndex[plot] = std::max<int64_t>(lastIndex[plot], *slot);
    // Slot 50 lands at 50 * 0.02 = 1 s.
    const double t = *slot * kSampleSeconds;
    plots[plot]->graph(0)->addData(t, sample.value);
    widenRanges(plots[plot]->xAxis, plots[plot]->yAxis, QCPRange(t, t), QCPRange(sample.value, sample.value));
    return true;
}

void Exp31006::startButtonClicked()
{
    // Clicks arrive through queued connections, so one may be delivered after the button was
    // disabled or a sensor was lost.
    if (!startButton->isEnabled() || !voltageSensor || !currentSensor)
        return;
    // Asked before anything is touched, so a refusal leaves the previous curves in place.
    if (!experimentRunMayClear(this))
        return;
    // The first step clears the curves and locks the buttons, and the last one sets `stopped` to
    // false. Samples that arrive before that last step still update the labels but are not
    // plotted.
    restartCollection(chain, kRunIntervalCode,
                      {[this] {
                           for (int plot : {kCurrentPlot, kVoltagePlot}) {
                               plots[plot]->graph(0)->data()->clear();
                               plots[plot]->replot(QCustomPlot::rpQueuedReplot);
                               // Puts the index below slot 0, so the new run is not measured
                               // against the end of the previous one.
                               lastIndex[plot] = -1;
                           }
                           setButtonState(calibrateButton, false);
                           setButtonState(startButton, false);
                           setButtonState(stopButton, true);
                           for (QToolButton *button : {selectButton, areaButton, deleteButton, calculateButton,
                                                       pointsButton, fitButton, clearButton})
                               setButtonState(button, false);
                           // A selection left open would refer to the curve just cleared.
                           plots[kCurrentPlot]->closeSelectArea();
                       },
                       {},
                       [this] { stopped = false; }},
                      kDelays);
}

void Exp31006::stopButtonClicked()
{
    // Also covers the call from updateDataLoggerSensorInfo(), which may come when no run can be
    // stopped.
    if (!stopButton->isEnabled())
        return;
    // Set at once and not in the chain, so no sample is plotted during the delays.
    stopped = true;
    setButtonState(stopButton, false);
    restartCollection(chain, kPreviewPeriodMs, {{}, {}, [this] {
                                                    // Looks at the sensors again at this moment: after a
                                                    // run that ended because one was lost, calibrate and
                                                    // start stay disabled.
                                                    applySensorButtons();
                                                    for (QToolButton *button :
                                                         {selectButton, deleteButton, calculateButton, clearButton})
                                                        setButtonState(button, true);
                                                    // Reading an area needs an open selection, and the
                                                    // start of the run closed it.
                                                    setButtonState(areaButton, false);
                                                    // Drawing points and fitting belong to the U-Q view,
                                                    // so the view now shown decides, by the same rule as
                                                    // in showView().
                                                    const bool charge = plotStack->currentIndex() == kChargePlot;
                                                    setButtonState(pointsButton, charge);
                                                    setButtonState(fitButton, charge);
                                                }},
                      kDelays);
}

void Exp31006::showView(int view)
{
    plotStack->setCurrentIndex(view);
    for (int n = 0; n < 3; ++n)
        seniorTabLook(viewButtons[n], n == view);
    setButtonState(pointsButton, view == kChargePlot);
    setButtonState(fitButton, view == kChargePlot);
}

void Exp31006::selectButtonClicked()
{
    // The selection is opened on the I-t plot whichever view is shown. The area button follows it:
    // enabled while the selection is open, disabled once it closes.
    CustomPlotEx *plot = plots[kCurrentPlot];
    if (plot->isSelectAreaOpen()) {
        plot->closeSelectArea();
        setButtonState(areaButton, false);
    } else {
        plot->openSelectArea();
        setButtonState(areaButton, true);
    }
}

void Exp31006::getValueButtonClicked()
{
    // Keys are times and values are currents. Fewer than two points enclose no area, and the table
    // is left unchanged.
    const QMap<double, double> selected = plots[kCurrentPlot]->selectAreaData(0);
    if (selected.size() < 2)
        return;
    // Current in mA over time in s gives mC directly, the unit of the charge column: a steady 2 mA
    // over 3 s is 6 mC.
    const double charge = areaUnderCurveUniform(selected);
    const double first = selected.firstKey();
    const double last = selected.lastKey();
    double voltage = 0;
    bool any = false;
    const QSharedPointer<QCPGraphDataContainer> data = plots[kVoltagePlot]->graph(0)->data();
    // With false, findBegin() starts at the first point not before `first`, without adding the
    // neighbour to its left.
    for (auto it = data->findBegin(first, false); it != data->constEnd() && it->key <= last; ++it) {
        if (it->key < first)
            continue;
        // The first value is taken as it is, not compared with the initial 0, so a stretch of -0.3
        // and -0.1 V gives -0.1. With no voltage point in the stretch the result stays 0, and
        // calButtonClicked() skips such a row.
        voltage = any ? std::max(voltage, it->value) : it->value;
        any = true;
    }
    const int row = dataTable->currentRow();
    if (row < 0)
        return;
    setCellNumber(dataTable, row, kVoltageColumn, voltage, 2);
    setCellNumber(dataTable, row, kChargeColumn, charge, 2);
    // Moves on so that the next reading fills the next row. In the last row the selection stays,
    // and another reading replaces the values there.
    if (row < kRows - 1)
        dataTable->setCurrentCell(row + 1, 0);
}

// Works through the whole table, not just the current row. mC divided by V gives mF, so 6 mC at 2
// V is written as 3 mF; a row lacking either value is passed over.
void Exp31006::calButtonClicked()
{
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> u = cellNumber(dataTable, row, kVoltageColumn);
        const std::optional<double> q = cellNumber(dataTable, row, kChargeColumn);
        // No capacitance from a run without a voltage.
        if (u && q && *u != 0)
            setCellNumber(dataTable, row, kCapacitanceColumn, *q / *u, 2);
    }
}

void Exp31006::deleteButtonClicked()
{
    const int row = dataTable->currentRow();
    if (row < 0)
        return;
    // An absent value empties the cell; the row itself and its number remain.
    for (int column : {kVoltageColumn, kChargeColumn, kCapacitanceColumn})
        setCellNumber(dataTable, row, column, std::nullopt, 2);
}

void Exp31006::drawPointButtonClicked()
{
    // Charge goes on the x axis and voltage on the y axis, so the slope of the fitted line is 1 /
    // C.
    showTablePoints(plots[kChargePlot], dataTable, kChargeColumn, kVoltageColumn);
}

void Exp31006::lineFitButtonClicked()
{
    CustomPlotEx *plot = plots[kChargePlot];
    QList<QPointF> points;
    // The fit uses the points already drawn in the plot, not the table, so later table changes
    // count only after the points are drawn again.
    for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    if (points.size() < 2)
        return;
    double b = 0;
    double k = 0;
    // Fits U = k * Q + b.
    linearFit(points, &b, &k);
    // Points that all share one charge have no finite slope; the line drawn before is then kept.
    if (!std::isfinite(k) || !std::isfinite(b))
        return;
    const double first = points.constFirst().x(); // the graph's keys come sorted
    const double last = points.constLast().x();
    // The line reaches well past the points on both sides. For charges from 2 to 6 mC the span is
    // 4, so it runs from -4 to 6 + 40 = 46.
    const double q1 = -(last - first);
    const double q2 = last + 10 * (last - first);
    QCPGraph *line = plot->graph(1);
    line->data()->clear();
    line->addData(q1, k * q1 + b);
    line->addData(q2, k * q2 + b);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp31006::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Goes over all graphs of each plot, so the fitted line of the U-Q plot disappears with its
    // points.
    for (CustomPlotEx *plot : plots) {
        for (int n = 0; n < plot->graphCount(); ++n)
            plot->graph(n)->data()->clear();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    for (int row = 0; row < kRows; ++row)
        for (int column : {kVoltageColumn, kChargeColumn, kCapacitanceColumn})
            setCellNumber(dataTable, row, column, std::nullopt, 2);
    dataTable->setCurrentCell(0, 0);
    voltageLabel->setText(QStringLiteral("N/A"));
    currentLabel->setText(QStringLiteral("N/A"));
    // The selection has no curve left, and the area button must not outlast it.
    plots[kCurrentPlot]->closeSelectArea();
    setButtonState(areaButton, false);
}

void Exp31006::calibrateButtonClicked()
{
    panel->openForExperiment();
}

void Exp31006::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    // Index 0 is voltage and 1 is current, the numbering used for the readings fed to the panel.
    // Other values are ignored by the check below, and a missing sensor is passed on as a null
    // pointer.
    const std::optional<RealSensorInfo> &sensor = index == 0 ? voltageSensor : currentSensor;
    if (index == 0 || index == 1)
        panel->calibrate(*calibration, chain, sensor ? &*sensor : nullptr, ADList, value);
}

void Exp31006::resizeEvent(QResizeEvent *event)
{
    // The base class handles the new size first; the table rows are fitted afterwards.
    seniorSecondaryExp::resizeEvent(event);
    fitSeniorRows(dataTable, 9);
}
