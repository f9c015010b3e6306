/*
 * Runs friction trials: a table has a row for each condition with three trials and their mean, and
 * there is one plot for each trial number with a curve for each condition. Readings from
 * dataDelivered serve as a preview until start's collection steps set previewOnly to 0; after that
 * they build the curve, and from the first photogate edge on also a sum. stop, by hand or by
 * timer, writes the average into the current cell and moves on to the next. Column minus one picks
 * the plot and the row picks the graph, so table and plots must always be filled together.
 */
#include "frictiontrials.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/curvecolours.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolTip>

namespace {

// The logger's interval during a trial: code 6, 0.1 s.
constexpr int kTrialIntervalCode = 6;
// The force readings' sample index × this is their time in seconds.
constexpr double kSampleSeconds = 0.1;
// A blocking edge this much edge time (µs) after the first ends the trial,
// kAutomaticStopMs later.
constexpr qint64 kTrialEdgeSpanUs = 6000000;
constexpr int kAutomaticStopMs = 2500;
constexpr int kSmoothingPoints = 5;

// Column 0 holds the condition, 1 to 3 the trials and 4 their mean.
constexpr int kFirstTrial = 1;
constexpr int kLastTrial = 3;
constexpr int kMeanColumn = 4;
// The number beside a trial or mean cell's text.
constexpr int kNumberRole = Qt::UserRole;

// Taking these flags from a cell keeps the user from clicking or selecting it; lockTable gives
// them back.
constexpr Qt::ItemFlags kReachable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

bool isForceSensor(const RealSensorInfo &sensor)
{
    return sensor.sensorID == 7 || sensor.sensorID == 147;
}

// A sensor of the kind in this report: the first one is held; once held, it
// is present only under the held variable name.
void follow(std::optional<RealSensorInfo> &held, bool &present, const RealSensorInfo &sensor)
{
    if (!held) {
        held = sensor;
        // The held copy is not refreshed by later reports. If only a sensor with another name is
        // reported, the held one counts as absent and is dropped, and the new one is taken up at
        // the next report.
        present = true;
    } else if (sensor.varName == held->varName) {
        present = true;
    }
}

} // namespace

// The buttons must come in page order: for page 1 the second gets its "style1" and the others
// their "style2". Both texts are properties the buttons have to carry already. If the page is
// already showing, no style is touched.
void showStackPage(QStackedWidget *stack, int page, std::initializer_list<QAbstractButton *> pageButtons)
{
    if (stack->currentIndex() == page)
        return;
    stack->setCurrentIndex(page);
    int k = 0;
    for (QAbstractButton *button : pageButtons)
        button->setStyleSheet(button->property(k++ == page ? "style1" : "style2").toString());
}

void showConditionsDialog(QWidget *dialog, const QWidget *window)
{
    // The dialog's 600 × 500 grid belongs to a 1024 × 768 window; a window of 1536 × 1152 gives a
    // dialog of 900 × 750.
    dialog->resize(int(window->width() / 1024.0 * 600), int(window->height() / 768.0 * 500));
    showOverWindow(dialog, window);
}

frictionTrials::frictionTrials(QWidget *window, const look &shape, const QStringList &initialConditions)
    : QObject(window), window(window), shape(shape), chain(this), calibration(new experimentCalibration(this)),
      valueLabel(new QLabel(tr("无传感器"))), resultTable(new QTableWidget(0, 5)), plotStack(new QStackedWidget)
{
    valueLabel->setAlignment(Qt::AlignCenter);
    resultTable->setHorizontalHeaderLabels({tr("条件"), tr("第一次"), tr("第二次"), tr("第三次"), tr("平均值")});
    for (int c = 0; c < resultTable->columnCount(); ++c) {
        QTableWidgetItem *header = resultTable->horizontalHeaderItem(c);
        header->setTextAlignment(Qt::AlignCenter);
        header->setFlags(header->flags() & ~kReachable);
    }
    resultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    resultTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    resultTable->verticalHeader()->hide();
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultTable->setSelectionMode(QAbstractItemView::SingleSelection);
    resultTable->setFocusPolicy(Qt::NoFocus);
    installItemToolTip(this, resultTable);

    const QString time = headerText(tr("时间"), tr("s"));
    const QString friction = headerText(tr("摩擦力"), tr("N"));
    // Taken by reference, since the loop fills the array itself. The stack's pages get the same
    // order as trialPlots.
    for (CustomPlotEx *&plot : trialPlots) {
        plot = new CustomPlotEx(plotStack);
        plot->xAxis->setLabel(time);
        plot->yAxis->setLabel(friction);
        plot->legend->setVisible(true);
        plotStack->addWidget(plot);
    }
    // Needs the plots made above, because it adds a graph to each of them for every condition.
    fillConditions(initialConditions, true);
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        // Until this signal comes, start and calibrate both refuse to run.
        calibrating = false;
        updateButtons();
        showTip(text);
    });
}

frictionTrials::~frictionTrials() = default;

void frictionTrials::setButtons(const buttons &commands)
{
    this->commands = commands;
    // Earlier calls of updateButtons did nothing for want of buttons, so the state reached by now
    // is applied here.
    updateButtons();
}

// Each report is read as the full set of sensors present: one that is missing from it is let go. A
// running trial is not ended by this; dataDelivered ignores readings while no force sensor is
// held, and Stop stays available.
void frictionTrials::sensorsReported(const std::map<int32,RealSensorInfo> &sensors)
{
    bool forcePresent = false;
    bool gatePresent = false;
    for (const auto &[channel, sensor] : sensors) {
        if (isForceSensor(sensor))
            follow(forceSensor, forcePresent, sensor);
        else if (isPhotogate(sensor))
            follow(gateSensor, gatePresent, sensor);
    }
    if (!forcePresent) {
        forceSensor.reset();
        previewValue.reset();
        // Calibration works from the last preview reading, so that of a sensor now gone must not
        // linger.
        previewRaws.clear();
        valueLabel->setText(tr("无传感器"));
    } else {
        decimals = sensorDecimals(*forceSensor);
    }
    if (!gatePresent)
        gateSensor.reset();
    // A photogate of another logger does not time this sensor's pull.
    if (forceSensor && gateSensor && forceSensor->deviceMac != gateSensor->deviceMac)
        gateSensor.reset();
    updateButtons();
}

void frictionTrials::dataDelivered(const std::map<int32,std::vector<dataLoggerDataInfo>> &readings)
{
    if (!forceSensor)
        return;
    if (previewOnly) {
        for (const auto &[channel, samples] : readings) {
            if (samples.empty() || !isReadingOf(samples.back(), *forceSensor))
                continue;
            showValue(samples.back().value);
            // Value and raw values are taken from the same reading, because calibrate passes them
            // on as a pair.
            previewValue = roundedToDecimals(samples.back().value, decimals);
            previewRaws = samples.back().valueList;
        }
    } else {
        for (const auto &[channel, samples] : readings) {
            for (const dataLoggerDataInfo &reading : samples) {
                // Gate readings are handled before the force check, which would skip them. Their
                // pointIndex is a time in µs: after a first edge at 1000000, one at 6900000 does
                // nothing and one at 7000000 schedules the stop. stopScheduled keeps further edges
                // from scheduling another.
                if (gateSensor && reading.valid && isReadingOf(reading, *gateSensor)) {
                    if (!gateTriggered) {
                        gateTriggered = true;
                        gateStartIndex = reading.pointIndex;
                        qCDebug(lcQuorExperiments) << "gdmTime1:" << reading.pointIndex;
                    } else if (!stopScheduled && reading.pointIndex - gateStartIndex >= kTrialEdgeSpanUs) {
                        qCDebug(lcQuorExperiments) << "gdmTime2:" << reading.pointIndex;
                        stopScheduled = true;
                        // Only while this trial still records: after a stop by
                        // hand it would write into the next cell.
                        delayCall(this, kAutomaticStopMs, [this, trial = trialNumber] {
                            if (running && trial == trialNumber)
                                stop();
                        });
                    }
                }
                if (!isReadingOf(reading, *forceSensor))
                    continue;
                // For the force sensor pointIndex counts samples, so index 25 lies at 2.5 s. A
                // repeated index replaces its point.
                forceCurve.insert(double(reading.pointIndex) * kSampleSeconds, reading.value);
                // Readings before the first edge are drawn but not averaged. After it the label
                // shows the running mean: 1.2, 1.4 and 1.6 give 1.4.
                if (gateTriggered) {
                    ++forceCount;
                    forceSum += reading.value;
                    showValue(forceSum / forceCount);
                } else {
                    showValue(reading.value);
                }
            }
        }
        if (!forceCurve.isEmpty() && currentGraph) {
            const QMap<double, double> smoothed = movingAverage(forceCurve, kSmoothingPoints);
            // The whole curve is smoothed afresh from the raw readings, so the points drawn before
            // must go or they would be there twice. The map's keys are in ascending order, which
            // the final true promises to addData.
            currentGraph->data()->clear();
            currentGraph->addData(QVector<double>(smoothed.keyBegin(), smoothed.keyEnd()),
                                  QVector<double>(smoothed.cbegin(), smoothed.cend()), true);
            if (shape.rescalePlots)
                currentGraph->rescaleAxes(true);
        }
    }
    for (CustomPlotEx *plot : trialPlots)
        plot->replot(QCustomPlot::rpQueuedReplot);
}

void frictionTrials::start()
{
    if (!forceSensor || running || calibrating)
        return;
    // A trial recorded again: its mean and curve before go.
    const QTableWidgetItem *cell = resultTable->currentItem();
    // Asked before any state changes, so that a refusal leaves table, curve and buttons as they
    // were.
    if (cell && cell->column() >= kFirstTrial && cell->column() <= kLastTrial && !cell->text().isEmpty()
        && !experimentRunMayClear(window, clearedPoints::part))
        return;
    // The result goes into whichever cell is current when the trial stops, so the other cells are
    // made unreachable until then.
    lockTable(false);
    running = true;
    ++trialNumber;
    updateButtons();
    collectionSteps steps;
    steps.atInterval = [this] {
        forceSum = 0.0;
        forceCount = 0;
        gateTriggered = false;
        stopScheduled = false;
        forceCurve.clear();
        // Stays null when no trial cell is current; the readings are then drawn nowhere.
        currentGraph = nullptr;
        const int row = resultTable->currentRow();
        const int trial = resultTable->currentColumn();
        if (row < 0 || trial < kFirstTrial || trial > kLastTrial)
            return;
        CustomPlotEx *plot = trialPlots[size_t(trial - kFirstTrial)];
        if (row >= plot->graphCount())
            return;
        currentGraph = plot->graph(row);
        currentGraph->data()->clear();
        plot->replot(QCustomPlot::rpQueuedReplot);
    };
    // dataDelivered goes by previewOnly, not by running, so readings enter the curve and the sum
    // from this step on.
    steps.atStart = [this] { previewOnly = 0; };
    restartCollection(chain, kTrialIntervalCode, steps);
}

void frictionTrials::stop()
{
    if (!running)
        return;
    // Cleared at once, so a second call, such as the delayed stop after one by hand, returns
    // above.
    running = false;
    collectionSteps steps;
    steps.atStart = [this] { previewOnly = 1; };
    restartCollection(chain, kPreviewPeriodMs, steps);

    const int row = resultTable->currentRow();
    const int column = resultTable->currentColumn();
    // Without a gate passed there is no steady pull to average: nothing is
    // recorded (a 0 would read as a measurement), and the cell stays current
    // for the trial again.
    const bool averaged = forceCount > 0;
    if (!averaged)
        showTip(gateTriggered ? tr("光电门之后没有力的读数，本次未记录") : tr("未经过光电门，本次未记录"));
    if (row >= 0 && column >= 0 && averaged) {
        const double mean = forceSum / forceCount;
        writeCell(row, column, shownNumber(mean, decimals), roundedToDecimals(mean, decimals));
    }
    // Has to come before the current cell moves, since lockTable passes over the current cell and
    // that must be the same one as in start.
    lockTable(true);
    // Readings that still come in before previewOnly is back at 1 can no longer alter the finished
    // curve.
    currentGraph = nullptr;
    if (row >= 0 && column >= 0 && averaged) {
        // The order is first, second, third trial, then the first trial of the next row. After the
        // third trial of the last row the cell stays where it is.
        if (column < kLastTrial)
            resultTable->setCurrentCell(row, column + 1);
        else if (row < resultTable->rowCount() - 1)
            resultTable->setCurrentCell(row + 1, kFirstTrial);
    }
    updateButtons();
}

void frictionTrials::clear()
{
    const std::vector<int> trials{kFirstTrial, kFirstTrial + 1, kLastTrial};
    if (tableHoldsReadings(resultTable, trials) && !experimentRunMayClear(window))
        return;
    // The mean column comes after the trials, so a mean worked out while they are being emptied
    // does not remain.
    for (int row = 0; row < resultTable->rowCount(); ++row)
        for (int column = kFirstTrial; column <= kMeanColumn; ++column)
            writeCell(row, column, QString(), std::nullopt);
    resultTable->setCurrentCell(0, kFirstTrial);
    for (CustomPlotEx *plot : trialPlots) {
        // Only the data goes. The graphs themselves stay, as their index has to go on matching the
        // table row.
        for (int g = 0; g < plot->graphCount(); ++g)
            plot->graph(g)->data()->clear();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void frictionTrials::calibrate()
{
    if (!forceSensor || running || calibrating)
        return;
    // Set before the call: if it were set afterwards, a finished signal arriving during the call
    // would be overwritten and start would go on refusing.
    calibrating = true;
    // Without a reading's raw values nothing is sent.
    if (!calibration->calibrate(chain, *forceSensor, previewRaws, previewValue.value_or(0.0), 0.0)) {
        calibrating = false;
        return;
    }
    updateButtons();
    showTip(tr("校准传感器"));
}

void frictionTrials::setConditions(const QStringList &conditions)
{
    // Asked in the conditions dialog's own question: every trial goes.
    fillConditions(conditions, false);
    experimentPointsCleared(window, clearedPoints::all);
}

// Rebuilds table and plots together. Trial cells get no items here; lockTable and writeCell create
// them when needed, so item() may return null for them. clearGraphs deletes the graphs, so
// currentGraph must be null by then, as stop leaves it.
void frictionTrials::fillConditions(const QStringList &conditions, bool initial)
{
    resultTable->clearContents();
    resultTable->setRowCount(int(conditions.size()));
    for (CustomPlotEx *plot : trialPlots)
        plot->clearGraphs();
    // The table's colours that stand out from the plot, in their order, then
    // random ones unlike those given.
    const QList<QColor> tableColours = readableOn(curveColorMap10.values(), kPlotGround);
    QList<QColor> given;
    for (int row = 0; row < conditions.size(); ++row) {
        auto *condition = new QTableWidgetItem(conditions[row]);
        condition->setFlags(condition->flags() & ~kReachable);
        condition->setTextAlignment(Qt::AlignCenter);
        condition->setForeground(Qt::black);
        if (shape.conditionBackground)
            condition->setBackground(*shape.conditionBackground);
        resultTable->setItem(row, 0, condition);
        auto *mean = new QTableWidgetItem(QString());
        mean->setFlags(mean->flags() & ~kReachable);
        mean->setTextAlignment(Qt::AlignCenter);
        if (initial)
            mean->setBackground(Qt::white);
        resultTable->setItem(row, kMeanColumn, mean);

        // Table colours serve only the initial conditions and only as far as they go: with four of
        // them, row 4 is the first to get a random one. Later conditions get random colours
        // throughout.
        const QColor colour = initial && shape.tableColours && row < tableColours.size()
                                  ? tableColours.at(row)
                                  : drawReadableRgb(given, kPlotGround, *QRandomGenerator::global());
        given << colour;
        for (CustomPlotEx *plot : trialPlots) {
            QCPGraph *graph = plot->addGraph();
            graph->setName(conditions[row]);
            graph->setPen(QPen(colour, 2));
            graph->setLineStyle(QCPGraph::lsLine);
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 2));
        }
    }
    for (CustomPlotEx *plot : trialPlots)
        plot->replot(QCustomPlot::rpQueuedReplot);
    resultTable->setCurrentCell(0, kFirstTrial);
}

void frictionTrials::trialChanged(QTableWidgetItem *item)
{
    // Other columns return at once, the mean cell written below among them, so that write cannot
    // lead back into the calculation.
    if (!item || item->column() < kFirstTrial || item->column() > kLastTrial)
        return;
    const int row = item->row();
    double sum = 0.0;
    for (int column = kFirstTrial; column <= kLastTrial; ++column) {
        const QTableWidgetItem *trial = resultTable->item(row, column);
        // No mean is worked out until all three trials have text.
        if (!trial || trial->text().isEmpty())
            return;
        const QVariant number = trial->data(kNumberRole);
        // The stored number is preferred; the text is parsed only for a cell without one. Trials
        // of 1.20, 1.26 and 1.24 add up to 3.70 and give a mean of 1.23.
        sum += number.isValid() ? number.toDouble() : typedNumber(trial->text());
    }
    const double mean = sum / (kLastTrial - kFirstTrial + 1);
    writeCell(row, kMeanColumn, shownNumber(mean, 2), roundedToDecimals(mean, 2));
    resultTable->item(row, kMeanColumn)->setFlags(item->flags() & ~kReachable);
}

void frictionTrials::lockTable(bool ok)
{
    const int currentRow = resultTable->currentRow();
    const int currentColumn = resultTable->currentColumn();
    for (int row = 0; row < resultTable->rowCount(); ++row) {
        for (int column = kFirstTrial; column <= kMeanColumn; ++column) {
            if (row == currentRow && column == currentColumn)
                continue;
            QTableWidgetItem *cell = resultTable->item(row, column);
            // The table treats a cell without an item as enabled, so an empty cell needs one
            // before it can be locked.
            if (!cell) {
                cell = new QTableWidgetItem(QString());
                cell->setBackground(Qt::white);
                cell->setForeground(Qt::black);
                resultTable->setItem(row, column, cell);
            }
            cell->setFlags(ok ? cell->flags() | kReachable : cell->flags() & ~kReachable);
            cell->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void frictionTrials::updateButtons()
{
    if (!commands.start)
        return;
    // A photogate is not required: a trial can run without one, but stop then records nothing.
    const bool ready = forceSensor && !running && !calibrating;
    setButtonState(commands.calibration, ready);
    setButtonState(commands.start, ready);
    setButtonState(commands.stop, running);
    // setConditions and clear do not test running themselves; they rely on these two states during
    // a trial.
    setButtonState(commands.set, !running);
    setButtonState(commands.clear, !running);
}

void frictionTrials::showTip(const QString &text)
{
    QToolTip::setFont(experimentFont(uiPointSize(20)));
    QToolTip::showText(window->mapToGlobal(window->rect().center()), text, window);
}

void frictionTrials::showValue(double value)
{
    valueLabel->setText(shownNumber(value, decimals));
}

void frictionTrials::writeCell(int row, int column, const QString &text, std::optional<double> number)
{
    QTableWidgetItem *cell = resultTable->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        resultTable->setItem(row, column, cell);
    }
    // The number goes in before the text, since each of the two calls reports a change of the
    // item. When trialChanged finds text in a newly filled cell, the matching number is already
    // there. Without a number an invalid value is stored, which trialChanged can tell from 0.
    cell->setData(kNumberRole, number ? QVariant(*number) : QVariant());
    cell->setText(text);
    cell->setTextAlignment(Qt::AlignCenter);
}
