/*
 * Records up to three voltage sensors against time as three curves and works out the effective
 * value of each over a selected area. A run moves the state from idle through starting and
 * recording to stopping and back to idle, with the loggers restarted through one command chain at
 * both ends. Incoming samples are matched to a phase, and the phase number is also the index of
 * its graph, read-out, result label and colour. Samples are only added to the graphs as they
 * arrive; a timer redraws the plot. Outside a recording the same data updates just the read-outs.
 */
#include "exp35006.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "seniorwidgets.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Only sensors with this ID can take a phase; the others are passed over.
constexpr uint32_t kVoltageSensor = 11;
// The row of the 10 s entry in the duration chooser, which equals the number of entries in
// kDurations. Adding or removing one there changes this row as well.
constexpr int kTenSecondsItem = 3;

// The interval is in seconds. The shortest has to stay first, because freqChange() takes row 0 to
// be the interval without the 10 s duration.
const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp35006", "0.1ms"), 0.0001, 26},
    {QT_TRANSLATE_NOOP("Exp35006", "0.5ms"), 0.0005, 21},
    {QT_TRANSLATE_NOOP("Exp35006", "1ms"), 0.001, 20},
    {QT_TRANSLATE_NOOP("Exp35006", "2ms"), 0.002, 25},
};

const durationChoice kDurations[] = {
    {QT_TRANSLATE_NOOP("Exp35006", "1s"), 1},
    {QT_TRANSLATE_NOOP("Exp35006", "2s"), 2},
    {QT_TRANSLATE_NOOP("Exp35006", "5s"), 5},
};
// Offered only at the intervals longer than 0.1 ms.
const durationChoice kTenSeconds{QT_TRANSLATE_NOOP("Exp35006", "10s"), 10};

// A run: 300 ms from the stop to its interval, 200 ms more to its start. The
// preview after it: 500 ms to its interval, 200 ms to its start.
constexpr collectionDelays kRunDelays{300, 200};
constexpr collectionDelays kPreviewDelays{500, 200};
// Milliseconds between redraws while recording, so the cost of drawing does not grow with the
// sample rate.
constexpr int kReplotMs = 200;
// Milliseconds of samples between two updates of a read-out during a run; startButtonClicked()
// turns this into a number of samples.
constexpr int kReadoutMs = 200;

const char *const kGraphNames[Exp35006::kPhases] = {"U1", "U2", "U3"};

} // namespace

Exp35006::Exp35006(QWidget *parent)
    : seniorSecondaryExp(parent, 35006),
      phaseColours{QColor(222, 11, 88), QColor(61, 75, 152), QColor(6, 125, 60)}, plot(new CustomPlotEx),
      intervalCombo(new QComboBox), durationCombo(new QComboBox), startButton(new QToolButton),
      stopButton(new QToolButton), areaButton(new QToolButton), effectiveButton(new QToolButton),
      clearButton(new QToolButton), chain(this)
{
    iButton->hide();
    const QFont captionFont = experimentFont(uiPointSize(20));
    const QFont choiceFont = experimentFont(uiPointSize(14));

    // The three read-outs, U₁ to U₃ in volts.
    const QString captions[kPhases] = {tr("U₁"), tr("U₂"), tr("U₃")};
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    for (int phase = 0; phase < kPhases; ++phase) {
        valueLabels[size_t(phase)] = new QLabel(QStringLiteral("N/A"));
        const QByteArray name = "tempU" + QByteArray::number(phase + 1);
        left->addWidget(seniorReadingPanel(name.constData(), captions[phase], valueLabels[size_t(phase)], tr("V"),
                                           valueFont),
                        67);
        left->addStretch(phase < kPhases - 1 ? 27 : 207);
    }

    // The interval and the duration of a run, each in its framed box.
    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp35006", choice);
    for (const durationChoice &choice : kDurations)
        addDurationChoice(durationCombo, "Exp35006", choice);
    // A run lasts 2 s unless another duration is chosen.
    durationCombo->setCurrentIndex(1);
    for (const auto &[caption, chooser] :
         {std::pair{tr("采集间隔"), intervalCombo}, std::pair{tr("采集时间"), durationCombo}}) {
        auto *box = new QWidget;
        box->setObjectName(QStringLiteral("choiceBox"));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#choiceBox{border:2px solid rgb(172,222,226);border-radius:10px;}"));
        QLabel *label = seniorChoiceCaption(caption, captionFont);
        chooser->setFont(choiceFont);
        chooser->setMaximumHeight(label->sizeHint().height() * 3 / 2);
        auto *row = new QHBoxLayout(box);
        row->addWidget(label, 1);
        row->addWidget(chooser, 1);
        left->addWidget(box, 40);
        left->addStretch(10);
    }

    // The three curves against time, the results over the plot.
    seniorAxes(plot, headerText(QStringLiteral("t"), QStringLiteral("s")),
               headerText(QStringLiteral("U"), QStringLiteral("V")), normalFont);
    plot->setFont(normalFont);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setSelectedLabelFont(normalFont);
        axis->setSelectedTickLabelFont(normalFont);
    }
    for (int phase = 0; phase < kPhases; ++phase)
        seniorStyleGraph(plot->addGraph(), QLatin1String(kGraphNames[phase]), phaseColours.at(phase), true, 4);
    plot->xAxis->setRange(0, 8);
    plot->yAxis->setRange(-4, 4);
    plot->legend->setVisible(true);
    plot->legend->setFont(normalFont);
    plot->legend->setColumnSpacing(50);
    plot->legend->setRowSpacing(20);
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    plotFrame = seniorPlotFrame("tempW1", plot, 20);
    plotFrame->setStyleSheet(QStringLiteral("#tempW1{background:#ffffff;border:2px solid #65c1cc;border-radius:20px;}"));
    // The result panel is a child of the frame but in no layout, so that it can lie over the plot.
    // Its place is set by placeResultPanel() whenever the frame is resized.
    validPanel = new QWidget(plotFrame);
    validPanel->setObjectName(QStringLiteral("validLabel"));
    validPanel->setAttribute(Qt::WA_StyledBackground);
    validPanel->setStyleSheet(QStringLiteral(
        "#validLabel{background:#ffffff;border:1px solid rgb(46,40,118);}QLabel{color:rgb(16,16,16);}"));
    auto *results = new QVBoxLayout(validPanel);
    for (int phase = 0; phase < kPhases; ++phase) {
        resultLabels[size_t(phase)] = new QLabel;
        resultLabels[size_t(phase)]->setFont(normalFont);
        results->addWidget(resultLabels[size_t(phase)]);
    }
    validPanel->hide();
    plotFrame->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    const std::pair<QToolButton *, QString> commands[] = {
        {startButton, tr("开始")},      {stopButton, tr("停止")},   {areaButton, tr("选区")},
        {effectiveButton, tr("有效值")}, {clearButton, tr("清屏")},
    };
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, largeFont);
        if (button != startButton)
            buttons->addStretch(1);
        buttons->addWidget(button, 2);
    }
    // Start stays off until a voltage sensor is reported, and the effective value until an area is
    // open.
    setButtonState(startButton, false);
    setButtonState(stopButton, false);
    setButtonState(areaButton, true);
    setButtonState(effectiveButton, false);
    setButtonState(clearButton, true);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 3);
    top->addWidget(plotFrame, 7);
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(20);
    content->addLayout(top, 10);
    content->addLayout(buttons, 1);

    // The slots are given as text and looked up at run time, so a renamed slot still compiles but
    // its button stops working. The spelling here has to match the declarations exactly.
    const std::pair<QAbstractButton *, const char *> wiring[] = {
        {startButton, SLOT(startButtonClicked())},         {stopButton, SLOT(stopButtonClicked())},
        {areaButton, SLOT(constituencyButtonClicked())},   {effectiveButton, SLOT(validValueButonClicked())},
        {clearButton, SLOT(clearButtonClicked())},
    };
    // Being queued, a slot runs after the click has been dealt with, so the state may have changed
    // in between; the slots that start and stop a run therefore check it again.
    for (const auto &[button, slot] : wiring)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    connect(intervalCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(freqChange(int)), Qt::QueuedConnection);
    connect(plot, &QCustomPlot::legendClick, this, &Exp35006::legendClicked, Qt::QueuedConnection);

    facade = connectDataLoggerOf(this);
}

Exp35006::~Exp35006()
{
    qCDebug(lcQuorExperiments) << "Exp35006::~Exp35006";
    // The argument is true in each state but idle, so also while a start or stop is still under
    // way.
    handLoggersBack(state != runState::idle);
}

bool Exp35006::anyPhase() const
{
    return phases[0].has_value(); // the phases fill from the first
}

// Outside a start or recording the phases are assigned afresh. The map is ordered by channel, so
// the voltage sensor on the lowest channel becomes U1.
void Exp35006::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Assigning afresh in a run could move a sensor to another phase and continue its curve on the
    // wrong graph.
    if (state == runState::starting || state == runState::recording) {
        followSensorsDuringRun(rsInfoMap);
        return;
    }
    const bool allBefore = phases[kPhases - 1].has_value();
    phases = {};
    size_t filled = 0;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (filled == phases.size()) {
            // A sensor beyond the three phases: the loggers collect afresh for it.
            if (state == runState::idle)
                facade->startContinuouslyCollect({});
            break;
        }
        if (sensor.sensorID == kVoltageSensor)
            phases[filled++] = sensor;
    }
    if (!anyPhase()) {
        for (QLabel *label : valueLabels)
            label->setText(QStringLiteral("N/A"));
        setButtonState(startButton, false);
        setButtonState(stopButton, false);
    } else if (!allBefore && state == runState::idle) {
        // Not done while stopping: the last step of the stop sets the start button itself once the
        // state is idle.
        setButtonState(startButton, true);
        setButtonState(stopButton, false);
    }
}

// Keeps each sensor in its phase for the whole run. A phase whose sensor has gone is emptied but
// the others do not move up, so with U2 unplugged the third sensor still draws on U3. An emptied
// phase is not filled again before the run ends.
void Exp35006::followSensorsDuringRun(const std::map<int32, RealSensorInfo> &sensors)
{
    for (std::optional<RealSensorInfo> &phase : phases) {
        if (!phase)
            continue;
        std::optional<RealSensorInfo> still;
        // The sensor is recognised by its variable name and not by its channel, and its details
        // are taken from the new report.
        for (const auto &[channel, sensor] : sensors)
            if (sensor.sensorID == kVoltageSensor && sensor.varName == phase->varName)
                still = sensor;
        phase = still;
    }
    // With no sensor left there is nothing to record, so the run ends as if stop had been pressed.
    if (std::none_of(phases.begin(), phases.end(), [](const auto &phase) { return phase.has_value(); })) {
        phases = {};
        for (QLabel *label : valueLabels)
            label->setText(QStringLiteral("N/A"));
        stopButtonClicked();
    }
}

// Gives -1 for a sample that belongs to no phase; callers have to test this before using the
// result as an index.
int Exp35006::phaseOf(const dataLoggerDataInfo &sample) const
{
    for (int phase = 0; phase < kPhases; ++phase)
        if (phases[size_t(phase)] && isReadingOf(sample, *phases[size_t(phase)]))
            return phase;
    return -1;
}

void Exp35006::showReading(int phase, double value)
{
    valueLabels[size_t(phase)]->setText(shownNumber(value, 2));
}

void Exp35006::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (state != runState::recording) {
        // Between runs a read-out shows the channel's newest value.
        for (const auto &[channel, samples] : dataInfoMap) {
            if (samples.empty())
                continue;
            if (samples.front().pointIndex % displayDivisor != 0)
                return;
            const int phase = phaseOf(samples.back());
            if (phase >= 0)
                showReading(phase, samples.back().value);
        }
        return;
    }
    // The last index within the duration, without overflowing index × interval.
    const qint64 lastIndex = durationSeconds * 1000000 / intervalUs;
    bool ended = false;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            const int phase = phaseOf(sample);
            if (phase < 0)
                continue;
            // Thins the read-outs only, not the curve. At 1 ms the divisor is 200, so the number
            // changes five times a second and stays readable.
            if (sample.pointIndex % displayDivisor == 0)
                showReading(phase, sample.value);
            if (sample.pointIndex > lastIndex) {
                // Only noted here. Stopping at once would leave out samples of the other channels
                // in this batch that still lie within the duration.
                ended = true;
                continue;
            }
            const double t = double(sample.pointIndex) * double(intervalUs) / 1e6;
            plot->graph(phase)->addData(t, sample.value);
            keepPointInSight(plot->xAxis, plot->yAxis, t, sample.value, 2, 1);
        }
    }
    if (ended)
        stopButtonClicked();
}

// Looks up the logger of the first phase by its MAC address and checks the interval against that
// logger's limits. No first phase, or a logger no longer connected, counts as a refusal.
bool Exp35006::intervalAccepted(int code, double ms) const
{
    if (!phases[0])
        return false;
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
        if (logger.deviceMac == phases[0]->deviceMac)
            return !checkInterval({{QString::fromStdString(logger.deviceName), limitsOf(logger)}}, code, ms, {})
                        .refused();
    return false;
}

void Exp35006::startButtonClicked()
{
    // The enabled test matters for a queued click that is delivered after the button has been
    // switched off.
    if (state != runState::idle || !startButton->isEnabled() || !anyPhase())
        return;
    if (!experimentRunMayClear(this))
        return;
    const int code = intervalCombo->currentData(kIntervalCodeRole).toInt();
    const double seconds = intervalCombo->currentData().toDouble();
    // Checked before the state changes, so a refusal leaves the preview, the curves and the
    // buttons as they were.
    if (!intervalAccepted(code, seconds * 1000)) {
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), tr("当前采集间隔不支持蓝牙适配器4.0"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("exp35006IntervalRefused"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
        return;
    }
    state = runState::starting;
    // The run keeps the loggers' default smoothing off, as the launcher left
    // it: an average over neighbouring samples would flatten the phases'
    // peaks (50 samples a period at 1 ms) and lower their effective values.
    restartCollection(chain, code,
                      {[this, seconds] {
                           intervalCombo->setEnabled(false);
                           durationCombo->setEnabled(false);
                           // Rounded because a product such as 0.0001 × 1e6 may come out just
                           // under 100 and would be cut to 99. The value is kept after the run,
                           // for the effective values.
                           intervalUs = std::llround(seconds * 1e6);
                           durationSeconds = durationCombo->currentData().toInt();
                           // 200 ms in samples: 200 × 1000 / 100 = 2000 at 0.1 ms, and 100 at 2
                           // ms. It needs intervalUs from above.
                           displayDivisor = int(kReadoutMs * 1000 / intervalUs);
                           clearButtonClicked();
                           // Comes after the clearing, which also closes an open area. With the
                           // area button off, no area can be opened until the run is over.
                           for (QToolButton *button : {startButton, areaButton, effectiveButton, clearButton})
                               setButtonState(button, false);
                           setButtonState(stopButton, true);
                       },
                       {},
                       [this] {
                           // Samples are drawn only from here on; those arriving while the state
                           // is starting reach at most the read-outs.
                           state = runState::recording;
                           qCDebug(lcQuorExperiments) << "Exp35006-startContinuouslyCollect";
                           replotTimerId = startTimer(kReplotMs);
                       }},
                      kRunDelays);
}

void Exp35006::stopButtonClicked()
{
    if (state != runState::starting && state != runState::recording)
        return;
    // Set before the restart, so samples that still arrive are no longer drawn and a second stop
    // is ignored.
    state = runState::stopping;
    restartCollection(chain, kPreviewPeriodMs,
                      {[this] {
                           intervalCombo->setEnabled(true);
                           durationCombo->setEnabled(true);
                           // Back to showing the newest value of every batch, whatever its index.
                           displayDivisor = 1;
                           setButtonState(stopButton, false);
                       },
                       {},
                       [this] {
                           state = runState::idle;
                           // A stop during the start may come before the timer exists, hence the
                           // test.
                           if (replotTimerId != -1)
                               killTimer(replotTimerId);
                           replotTimerId = -1;
                           // Draws the samples added since the last timer tick, which would
                           // otherwise stay unseen.
                           plot->replot(QCustomPlot::rpQueuedReplot);
                           setButtonState(startButton, anyPhase());
                           setButtonState(areaButton, true);
                           setButtonState(clearButton, true);
                           // No area can be open at this point, so there is nothing to work out
                           // yet.
                           setButtonState(effectiveButton, false);
                       }},
                      kPreviewDelays);
}

void Exp35006::timerEvent(QTimerEvent *event)
{
    // Other timers belong to the base class and have to be passed on.
    if (event->timerId() == replotTimerId)
        plot->replot(QCustomPlot::rpQueuedReplot);
    else
        seniorSecondaryExp::timerEvent(event);
}

// Opens or closes the selection. The effective value is offered only while an area is open, and
// closing the area hides its results, which would no longer belong to anything shown.
void Exp35006::constituencyButtonClicked()
{
    if (plot->isSelectAreaOpen()) {
        plot->closeSelectArea();
        validPanel->hide();
        setButtonState(effectiveButton, false);
    } else {
        plot->openSelectArea();
        setButtonState(effectiveButton, true);
    }
}

// A second click hides the panel. Otherwise each phase gets the root of the mean square of its
// selected samples, or N/A when the area holds none.
void Exp35006::validValueButonClicked()
{
    if (validPanel->isVisible()) {
        validPanel->hide();
        return;
    }
    const double dt = double(intervalUs) / 1e6;
    const QString prefixes[kPhases] = {QStringLiteral("U1="), QStringLiteral("U2="), QStringLiteral("U3=")};
    for (int phase = 0; phase < kPhases; ++phase) {
        const QMap<double, double> points = plot->selectAreaData(phase);
        QString value = QStringLiteral("N/A");
        if (!points.isEmpty()) {
            double sum = 0;
            for (double v : points)
                sum += v * v * dt;
            // The time step cancels out, leaving the plain mean of the squares. Samples of 3 V and
            // 4 V give 25 / 2 = 12.5, whose root 3.5355 is shown as 3.53.
            const double meanSquare = std::abs(sum) / (double(points.size()) * dt);
            // Cut to two decimals, never raised.
            const float cut = float(std::floor(float(std::sqrt(meanSquare)) * 100.0f) / 100.0f);
            value = QLocale().toString(double(cut), 'g', 6);
        }
        resultLabels[size_t(phase)]->setText(prefixes[phase] + value);
        // A curve hidden through the legend has its result hidden too.
        resultLabels[size_t(phase)]->setVisible(plot->graph(phase)->visible());
    }
    validPanel->show();
    validPanel->raise();
}

void Exp35006::legendClicked(QCPLegend *legend, QCPAbstractLegendItem *item, QMouseEvent *)
{
    if (!legend || !item)
        return;
    // The legend entries stand in the order in which the graphs were added, so the entry's
    // position is the phase.
    for (int phase = 0; phase < kPhases && phase < legend->itemCount(); ++phase) {
        if (legend->item(phase) != item)
            continue;
        QCPGraph *graph = plot->graph(phase);
        const bool shown = !graph->visible();
        graph->setVisible(shown);
        // The legend draws its sample line with the graph's pen, so the pale grey marks a hidden
        // curve there while the entry can still be clicked to bring it back.
        graph->setPen(QPen(shown ? phaseColours.at(phase) : QColor(230, 230, 230), 2));
        resultLabels[size_t(phase)]->setVisible(shown);
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
}

// Empties the curves but leaves the axis ranges as they are. It is also the first step of a run,
// so whatever is cleared here is cleared at each start.
void Exp35006::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    for (int phase = 0; phase < kPhases; ++phase)
        plot->graph(phase)->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    // The selection and its results refer to the points just removed, so they go as well.
    if (plot->isSelectAreaOpen()) {
        plot->closeSelectArea();
        setButtonState(effectiveButton, false);
    }
    validPanel->hide();
}

// Keeps the 10 s entry in step with the interval: at 0.1 ms it would mean 100000 samples a curve.
void Exp35006::freqChange(int index)
{
    if (index == 0) {
        if (durationCombo->count() > kTenSecondsItem)
            durationCombo->removeItem(kTenSecondsItem);
    } else if (durationCombo->count() <= kTenSecondsItem) {
        addDurationChoice(durationCombo, "Exp35006", kTenSeconds);
    }
}

bool Exp35006::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sets the new size before it sends the resize event, so the frame's size can already be
    // used. The event still goes on to the base class.
    if (watched == plotFrame && event->type() == QEvent::Resize)
        placeResultPanel();
    return seniorSecondaryExp::eventFilter(watched, event);
}

void Exp35006::placeResultPanel()
{
    // A fifth of the frame wide and 15 % high (at least 158 × 107), its left
    // at 80 % of the frame's width and its top at 10 % of its height.
    const QSize frame = plotFrame->size();
    // A frame of 1000 × 600 gives 200 × 90, raised to 200 × 107, with the corner at 800, 60.
    const QSize size(std::max(158, frame.width() / 5), std::max(107, frame.height() * 15 / 100));
    validPanel->setGeometry(QRect(QPoint(frame.width() * 4 / 5, frame.height() / 10), size));
    // Keeps the panel above the plot, which is a sibling in the same frame.
    validPanel->raise();
}
