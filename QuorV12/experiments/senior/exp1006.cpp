/*
 * Turns batches of logger samples into read-outs between runs and into force and acceleration
 * curves during one, with recordState deciding which. Sensor updates pick the two sensors that
 * samples are matched against, and so which buttons work. Start clears the curves and restarts
 * collection at the run interval; recording begins when the command chain runs the callback that
 * sets recordState to 0. The first force reading then fixes the baseline, the time origin and the
 * acceleration scale, so acceleration is not plotted before it. Stop ends recording at once, draws
 * the extremes and returns to the preview interval. Calibration goes through the same chain, with
 * values sent from a separate panel.
 */
#include "exp1006.h"

#include "seniorwidgets.h"
#include "exp1006calibrationwidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Times are worked out from sample indices, not from a clock, so this has to agree with the
// interval chosen by kRunIntervalCode; changing one alone stretches or squeezes the time axis.
constexpr double kSecondsPerPoint = 0.1;
constexpr int kRunIntervalCode = 6; // 0.1 s
constexpr collectionDelays kStartWaits{500, 500};
constexpr collectionDelays kStopWaits{300, 300};
// The baseline reaches this far at first, and this far past the newest
// point once the run outgrows it.
constexpr double kBaselineEnd = 10000;
constexpr double kBaselineAhead = 100;
// A first force of this much or more is drawn with the acceleration in
// hundredths of g, so both curves share the axis.
constexpr double kLargeWeight = 100;

// The values are used as indices into plot->graph(), and addGraph() numbers graphs from 0 in call
// order. The order here must therefore match the curves table in the constructor.
enum graphs { forceGraph, accelerationGraph, baselineGraph, maximumGraph, minimumGraph };

bool isForceSensor(const RealSensorInfo &s)
{
    return s.sensorID == 7 || s.sensorID == 92;
}

// The high-range acceleration sensor counts only on channel 3.
bool isAccelerationSensor(const RealSensorInfo &s)
{
    return s.sensorID == 25 || s.sensorID == 130 || (s.sensorID == 159 && s.channel == 3);
}

QLabel *valueText(const QString &text, const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:transparent;border:none;color:#000000;"));
    label->setAlignment(alignment | Qt::AlignVCenter);
    // With the Ignored policy the text's own size has no say in the layout, so a longer reading
    // does not push its neighbours aside.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}

} // namespace

// Members are initialised in the order the header declares them. The plot has to stay declared
// before the two region labels, which take it as their parent and float over it outside any
// layout.
Exp1006::Exp1006(QWidget *parent)
    : seniorSecondaryExp(parent, 1006), plot(new CustomPlotEx),
      forceLabel(valueText(QStringLiteral("N/A"), valueFont, Qt::AlignLeft)),
      accelerationLabel(valueText(QStringLiteral("N/A"), valueFont, Qt::AlignLeft)), overLabel(new QLabel(plot)),
      underLabel(new QLabel(plot)), calibrateButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), clearButton(new QToolButton),
      panel(std::make_unique<Exp1006CalibrationWidget>()), calibration(new experimentCalibration(this))
{
    // The plot: force, acceleration, and the red baseline and extreme lines.
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("tempW1"));
    frame->setStyleSheet(QStringLiteral("#tempW1{background:#ffffff;border:2px solid #65c1cc;border-radius:20px;}"));
    frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(20, 20, 20, 20);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(plot);
    plot->setFont(normalFont);
    seniorAxes(plot, headerText(tr("t"), tr("s")), yAxisLabel(false), normalFont);
    plot->xAxis->setRange(0, 2);
    plot->yAxis->setRange(-4, 4);
    plot->legend->setVisible(true);
    plot->legend->setFont(normalFont);
    plot->legend->setColumnSpacing(50);
    plot->legend->setRowSpacing(20);
    // Top left: the top right is the overweight label's.
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    const std::pair<QString, QColor> curves[] = {{tr("力"), QColor(66, 139, 202)},
                                                 {tr("加速度"), QColor(215, 120, 0)},
                                                 {QString(), Qt::red},
                                                 {QString(), Qt::red},
                                                 {QString(), Qt::red}};
    for (const auto &[name, colour] : curves) {
        QCPGraph *graph = plot->addGraph();
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setPen(QPen(colour, 2));
        // An empty name marks a red helper line: it gets no legend entry and no dots at its
        // points.
        if (name.isEmpty()) {
            graph->removeFromLegend();
            continue;
        }
        graph->setName(name);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    }
    const QFont regionFont = experimentFont(uiPointSize(14));
    for (const auto &[label, text] : {std::pair{overLabel, tr("超重")}, std::pair{underLabel, tr("失重")}}) {
        label->setText(text);
        label->setFont(regionFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background:transparent;border:none;color:#000000;"));
    }

    const std::pair<QToolButton *, QString> commands[] = {
        {calibrateButton, tr("校零")}, {startButton, tr("开始")}, {stopButton, tr("停止")}, {clearButton, tr("清屏")}};
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, largeFont);
        // Clear alone works from the outset; the other three wait until updateDataLoggerSensorInfo
        // finds a sensor.
        setButtonState(button, button == clearButton);
    }

    const auto row = [](std::initializer_list<boxItem> items) { return stretchBox(QBoxLayout::LeftToRight, items); };
    const QString equals = QStringLiteral("=");
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(36),
                {row({boxItem(44), {frame, 1025}, boxItem(44)}), 561},
                {row({{valueText(tr("力") + equals, valueFont, Qt::AlignRight), 364}, boxItem(8), {forceLabel, 160},
                      {valueText(tr("加速度") + equals, valueFont, Qt::AlignRight), 315}, boxItem(8),
                      {accelerationLabel, 258}}),
                 92},
                {row({boxItem(192), {calibrateButton, 85}, boxItem(92), {startButton, 85}, boxItem(92),
                      {stopButton, 85}, boxItem(92), {clearButton, 85}, boxItem(306)}),
                 40},
                boxItem(23)},
               contentWidget);

    connect(calibrateButton, SIGNAL(clicked()), this, SLOT(calibrateButtonClicked()), Qt::QueuedConnection);
    connect(startButton, SIGNAL(clicked()), this, SLOT(startButtonClicked()), Qt::QueuedConnection);
    connect(stopButton, SIGNAL(clicked()), this, SLOT(stopButtonClicked()), Qt::QueuedConnection);
    connect(clearButton, SIGNAL(clicked()), this, SLOT(clearButtonClicked()), Qt::QueuedConnection);
    // A queued connection stores copies of its arguments, and Qt can do that only for registered
    // types. The name must be spelled as in the SIGNAL and SLOT strings below, or the panel's
    // values would not arrive.
    qRegisterMetaType<std::vector<int32>>("std::vector<int32>");
    connect(panel.get(), SIGNAL(calibrationValue(int,std::vector<int32>,double)), this,
            SLOT(calibrationValue(int,std::vector<int32>,double)), Qt::QueuedConnection);
    connect(calibration, &experimentCalibration::finished, panel.get(), &calibrationPanel::finishCalibration);
    // The plot's own size and its axis rectangle are known once it has laid itself out.
    connect(plot, &QCustomPlot::afterLayout, this, &Exp1006::placeRegionLabels);

    facade = connectDataLoggerOf(this);
}

Exp1006::~Exp1006()
{
    // The panel was created without a parent widget, so it is a window of its own; the unique_ptr
    // deletes it after this body has run.
    panel->close();
    // A run that records is handed back by the kit's watch of its runs.
    handLoggersBack(chain.pending());
}

QString Exp1006::yAxisLabel(bool hundredfold) const
{
    return headerText(tr("F"), tr("N")) + QLatin1Char(',') +
           headerText(tr("a"), (hundredfold ? QStringLiteral("0.01") : QString()) + tr("g"));
}

// Chooses both sensors afresh on each update. The map is walked in ascending key order, so of two
// matching force sensors the one with the lower key is taken. One sensor of either kind is enough
// to enable Start.
void Exp1006::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Must be read before the resets below, which wipe the earlier choice.
    const bool bothBefore = forceSensor && accelerationSensor;
    forceSensor.reset();
    accelerationSensor.reset();
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (!forceSensor && isForceSensor(sensor))
            forceSensor = sensor;
        else if (!accelerationSensor && isAccelerationSensor(sensor))
            accelerationSensor = sensor;
        if (forceSensor && accelerationSensor)
            break;
    }
    if (forceSensor || accelerationSensor) {
        // A run keeps its buttons: a second Start would clear its curves.
        if (!bothBefore && !stopButton->isEnabled()) {
            setButtonState(calibrateButton, true);
            setButtonState(startButton, true);
            setButtonState(stopButton, false);
        }
        return;
    }
    // Without a sensor a run cannot go on, and Stop goes off with the others.
    if (experimentRunBegun(this))
        stopButtonClicked();
    // Disabling after stopButtonClicked() lasts: its callback looks at the sensors again when it
    // runs, and enables calibrate and start only if one has come back by then.
    for (QToolButton *button : {calibrateButton, startButton, stopButton})
        setButtonState(button, false);
}

void Exp1006::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (recordState == 1) {
        // Between runs the read-outs (and the open panel) show each channel's newest reading.
        for (const auto &[channel, samples] : dataInfoMap) {
            // back() on an empty vector is undefined, so a channel without new samples is passed
            // over and its read-out keeps the old text.
            if (samples.empty())
                continue;
            const dataLoggerDataInfo &last = samples.back();
            int index = -1;
            if (forceSensor && isReadingOf(last, *forceSensor))
                index = 0;
            else if (accelerationSensor && isReadingOf(last, *accelerationSensor))
                index = 1;
            else
                continue;
            (index == 0 ? forceLabel : accelerationLabel)->setText(shownNumber(last.value, 2));
            // The index has the same meaning as in calibrationValue: 0 for force, 1 for
            // acceleration.
            if (panel->isVisible())
                panel->updataData(index, last.valueList, last.value);
        }
        return;
    }
    for (const auto &[channel, samples] : dataInfoMap) {
        // During a run each sample is a point of the curve, so the whole batch is walked instead
        // of just its newest reading.
        for (const dataLoggerDataInfo &sample : samples) {
            if (forceSensor && isReadingOf(sample, *forceSensor)) {
                forceLabel->setText(shownNumber(sample.value, 2));
                addForcePoint(sample.value, sample.pointIndex);
            } else if (accelerationSensor && isReadingOf(sample, *accelerationSensor)) {
                // Until the first force sets startIndex there is no time origin. The index test
                // also drops samples from before that origin, which would land at negative times.
                if (baselineTaken && sample.pointIndex >= startIndex) {
                    const double t = double(sample.pointIndex - startIndex) * kSecondsPerPoint;
                    // The curve takes the scaled value while the read-out below keeps plain g:
                    // with accScale 100, a reading of 0.05 is drawn at 5 and still shown as 0.05.
                    const double a = accScale * sample.value;
                    plot->graph(accelerationGraph)->addData(t, a);
                    keepPointInSight(plot->xAxis, plot->yAxis, t, a, 5, 5);
                }
                accelerationLabel->setText(shownNumber(sample.value, 2));
            }
        }
    }
    // One queued replot serves the whole batch; QCustomPlot merges further queued requests made
    // before it is carried out.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp1006::addForcePoint(double force, int64_t index)
{
    if (!baselineTaken) {
        // The first force of the run is the weight at rest: the baseline, not a point.
        baselineTaken = true;
        // The resting weight counts towards the extremes. With a baseline of 5.0 and later points
        // of 5.2 and 6.1, the lines come out at 5.0 and 6.1.
        minForce = maxForce = force;
        plot->graph(baselineGraph)->addData(0, force);
        plot->graph(baselineGraph)->addData(kBaselineEnd, force);
        const bool large = force >= kLargeWeight;
        if (large)
            accScale = 100;
        // Set for both scales, because the axis may still carry the other label from the run
        // before.
        plot->yAxis->setLabel(yAxisLabel(large));
        // Time 0 belongs to the sample after the baseline: a baseline at index 40 gives startIndex
        // 41, so index 41 is drawn at 0 s and index 46 at 0.5 s.
        startIndex = index + 1;
        return;
    }
    const double t = double(index - startIndex) * kSecondsPerPoint;
    plot->graph(forceGraph)->addData(t, force);
    minForce = std::min(minForce, force);
    maxForce = std::max(maxForce, force);
    QCPGraph *baseline = plot->graph(baselineGraph);
    // The first force gave the baseline two points, which makes constEnd() - 1 valid; emptying
    // this graph during a run would break that. The first point past 10000 s, at 10000.1, extends
    // the line to 10100.1, and it is then left alone until t passes that.
    if (t > (baseline->data()->constEnd() - 1)->key)
        baseline->addData(t + kBaselineAhead, baseline->data()->constBegin()->value);
    keepPointInSight(plot->xAxis, plot->yAxis, t, force, 10, 10);
}

void Exp1006::startButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Recording is switched on by the last callback, not by the click, so samples that arrive
    // before it go to the read-outs and cannot become the baseline.
    restartCollection(chain, kRunIntervalCode, {nullptr, nullptr, [this] { recordState = 0; }}, kStartWaits);
    // baselineTaken is not reset here; the new run relies on stopButtonClicked() having cleared
    // it.
    accScale = 1;
    startIndex = 0;
    for (int graph = 0; graph < plot->graphCount(); ++graph)
        plot->graph(graph)->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    // Clear is off during a run because it would also empty the baseline that addForcePoint reads
    // back.
    for (QToolButton *button : {calibrateButton, startButton, clearButton})
        setButtonState(button, false);
    setButtonState(stopButton, true);
}

void Exp1006::stopButtonClicked()
{
    // Set before the restart, so samples still arriving while collection winds down are shown but
    // not added to the curves.
    recordState = 1;
    baselineTaken = false;
    restartCollection(chain, kPreviewPeriodMs,
                      {nullptr, nullptr,
                       [this] {
                           // The sensors are examined when the callback runs, not at the click, so
                           // one unplugged in between leaves both buttons off. Stop stays enabled
                           // until here, which keeps updateDataLoggerSensorInfo from enabling
                           // Start too early.
                           const bool sensor = forceSensor || accelerationSensor;
                           setButtonState(calibrateButton, sensor);
                           setButtonState(startButton, sensor);
                           setButtonState(clearButton, true);
                           setButtonState(stopButton, false);
                       }},
                      kStopWaits);
    // The run's extremes across its force curve; a run without force points has none.
    const QSharedPointer<QCPGraphDataContainer> forces = plot->graph(forceGraph)->data();
    // Without this test the iterators below would be dereferenced on an empty container. A run
    // whose only force was the baseline also ends up here with no points.
    if (!forces->isEmpty()) {
        const double k0 = forces->constBegin()->key;
        const double k1 = (forces->constEnd() - 1)->key;
        // Each extreme is a level line of two points from the first to the last force time, for
        // example from 0 to 12.4 s.
        for (const auto &[graph, value] : {std::pair{maximumGraph, maxForce}, std::pair{minimumGraph, minForce}}) {
            plot->graph(graph)->addData(k0, value);
            plot->graph(graph)->addData(k1, value);
        }
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp1006::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Empties the baseline and extreme lines along with the curves; the axis ranges and the y
    // label stay as they are.
    for (int graph = 0; graph < plot->graphCount(); ++graph)
        plot->graph(graph)->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp1006::calibrateButtonClicked()
{
    panel->open();
}

// Handles a value sent from the panel. An index other than 0 or 1 is ignored, and so is a sensor
// that has gone since the panel was opened.
void Exp1006::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    const std::optional<RealSensorInfo> *sensor =
        index == 0 ? &forceSensor : index == 1 ? &accelerationSensor : nullptr;
    if (!sensor || !*sensor)
        return;
    // The panel's buttons are locked only if calibrate() accepted the request; the finished signal
    // then leads to the panel's finishCalibration.
    if (calibration->calibrate(chain, **sensor, ADList, value, 0.0))
        panel->setButtonsEnabled(false);
}

void Exp1006::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    // The region labels belong to no layout, so nothing else moves them when the size changes.
    placeRegionLabels();
}

void Exp1006::placeRegionLabels()
{
    const QString longer = overLabel->text().size() > underLabel->text().size() ? overLabel->text() : underLabel->text();
    const QRect box = QFontMetrics(overLabel->font()).boundingRect(longer);
    // Both labels get the same box, sized for the longer text and three times as wide, flush with
    // the plot's right edge. In a plot 1000 wide, a text 40 wide gives a box of 120 starting at x
    // = 880, with the text centred in it.
    const int w = box.width() * 3;
    const int h = box.height();
    // The top offset grows with the plot: 42 at a height of 555, 84 at 1110.
    overLabel->setGeometry(plot->width() - w, int(plot->height() / 555.0 * 42), w, h);
    underLabel->setGeometry(plot->width() - w, plot->axisRect()->height() - h, w, h);
}
