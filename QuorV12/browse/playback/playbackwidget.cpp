/*
 * Keeps compact copies of the curves and plays them back through a chain of one-shot timers. An
 * opener calls one of the upDateConfig overloads, which stops playback, loads the curves and
 * rebuilds the charts. Start sends the first samples at once and schedules a tick; each tick sends
 * one batch and schedules the next until no curve has a sample left. The chart page reads its own
 * copy of the run fields, so they are set before setCollectParameter. The counter run ties a
 * pending tick to the start that made it.
 */
#include "playbackwidget.h"

#include "collection/widgets/palybacktoolbarwidget.h"
#include "experinfowidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/view/linechartsettings.h"
#include "playbackunitwidget.h"

#include "charts/criteriamanage.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

// The two fastest sampling intervals of the shell's table are replayed
// smoothed.
bool isSmoothedInterval(double seconds)
{
    // The intervals are doubles, so they are compared with a tolerance rather than bit by bit.
    for (int code : {28, 29})
        if (qFuzzyCompare(samplingIntervalSeconds.value(code), seconds))
            return true;
    return false;
}

// The name is taken from the first sample alone; an empty list gives a curve without name or
// samples, which playback passes over.
playbackWidget::replayCurve compactCurve(const QList<CriteriaData> &samples)
{
    playbackWidget::replayCurve curve;
    if (samples.empty())
        return curve;
    curve.name = samples.front().vName;
    curve.samples.reserve(samples.size());
    for (const CriteriaData &d : samples)
        curve.samples.push_back(keptSample(d));
    return curve;
}

} // namespace

// Rebuilds the full sample that the chart page expects. There is no range check, so callers
// compare i with the size first.
CriteriaData playbackWidget::replayCurve::at(std::size_t i) const
{
    const replaySample &s = samples[i];
    CriteriaData d;
    d.vName = name;
    d.value = s.value;
    d.kind = s.kind;
    d.upside = s.upside;
    d.index = s.index;
    d.time = s.time;
    return d;
}

playbackWidget::playbackWidget(QWidget *parent)
    : PlaybackPageBase(parent), titleLabel(new QLabel(tr("回放"))), closeButton(new QToolButton(this)),
      expInfoButton(new QToolButton(this)), bar(new palybackToolBarWidget), unit(new playBackUnitWidget(this)),
      strip(new experInfoWidget(this))
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors add up to 1422, the reference height that placeFloatingButtons scales
    // from. Adding the title and the bar to the layout also gives them their parent.
    layout->addWidget(titleLabel, 80);
    layout->addWidget(unit, 1157);
    layout->addWidget(bar, 185);

    titleLabel->setAlignment(Qt::AlignCenter);
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(12)));
    titleLabel->setFont(font);
    titleLabel->setStyleSheet(
        QStringLiteral("background:%1;border:none;color:%2;").arg(themeColorHex(2), themeColorHex(11)));

    bar->setAuxWidgetHidden(false);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, themeColor(1));
    colours.setColor(QPalette::WindowText, themeColor(1));
    bar->setPalette(colours);
    bar->setAutoFillBackground(true);

    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/close3")));
    closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    closeButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    closeButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The two buttons and the strip are in no layout; they float over the page, so they need
    // raising here and explicit geometry later.
    closeButton->raise();
    expInfoButton->setObjectName(QStringLiteral("infoButton"));
    expInfoButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/spread1")));
    expInfoButton->raise();
    strip->hide();
    strip->raise();

    connect(closeButton, &QToolButton::clicked, this, &playbackWidget::onButtonCloseClicked);
    connect(expInfoButton, &QToolButton::clicked, this, &playbackWidget::onButtonExpInfoClicked);
    connect(bar->startButton, &QToolButton::clicked, this, &playbackWidget::startButtonClicked);
    connect(bar->stopButton, &QToolButton::clicked, this, &playbackWidget::stopButtonClicked);
    // Queued, so a new speed reaches tickMs only when the event loop runs again. The tick already
    // pending keeps its old delay.
    connect(bar, &palybackToolBarWidget::speedChanged, this, &playbackWidget::pBSpeedChanged, Qt::QueuedConnection);
}

playbackWidget::~playbackWidget() = default;

// ---------------------------------------------------------------- texts and numbers

QString playbackWidget::intervalText(double seconds)
{
    if (seconds >= 1)
        return QString::number(seconds, 'f', 1) + QStringLiteral("s");
    if (seconds >= 0.001)
        return QString::number(qint64(std::llround(seconds * 1000))) + QStringLiteral("ms");
    return QString::number(qint64(std::llround(seconds * 1000000))) + QStringLiteral("us");
}

// Whole days are folded into the hours: 90061000 ms is one day, one hour, one minute and one
// second and gives "25:01:01". Fractions of a second are cut off.
QString playbackWidget::elapsed(qint64 ms)
{
    const qint64 hours = (ms / 86400000) * 24 + (ms % 86400000) / 3600000;
    const qint64 minutes = (ms % 3600000) / 60000;
    const qint64 seconds = (ms % 60000) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

int playbackWidget::tickIntervalFor(double seconds, double speed)
{
    // Written as a negation so that NaN is caught together with zero and negative speeds, before
    // the division.
    if (!(speed > 0))
        return 1;
    // 0.01 s at 2x gives 5 ms; 0.0005 s at 1x truncates to 0 and is lifted to 1 ms.
    return qMax(1, int(seconds * 1000 / speed));
}

int playbackWidget::replotPacingFor(double seconds)
{
    // Sorted from slow to fast, because the first threshold not above the interval wins: 0.03 s
    // fails 0.1 and 0.05, meets 0.02 and gives 10. Anything below 0.0001 s falls through to 10000.
    static const std::pair<double, int> pacing[] = {{0.1, 1},     {0.05, 5},     {0.02, 10},   {0.01, 20},
                                                    {0.005, 50},  {0.002, 100},  {0.001, 200}, {0.0005, 400},
                                                    {0.0002, 1000}, {0.0001, 2000}};
    for (const auto &[from, every] : pacing)
        if (seconds >= from)
            return every;
    return 10000;
}

// ---------------------------------------------------------------- openers

void playbackWidget::showTimes(const QDateTime &start, const QDateTime &end)
{
    strip->setStartTime(start.toString(kTimeFormat));
    strip->setEndTime(end.toString(kTimeFormat));
    totalTimeText = elapsed(start.msecsTo(end));
    strip->setProgress(QStringLiteral("00:00:00/") + totalTimeText);
}

// Needs sampleInterval to be set already, as the tick length is computed from it; both
// upDateConfig overloads do that first.
void playbackWidget::resetSpeed()
{
    bar->resetSpeed();
    pBSpeedChanged(bar->speed()); // at once: a start right after opening uses it
}

void playbackWidget::upDateConfig(QMap<QString, QList<CriteriaData>> curves, double step, qint64 count,
                                  QDateTime start, QDateTime end)
{
    bar->hideCollectControls();
    // Stops first, so that a tick still pending from an earlier playback cannot run on the new
    // curves.
    enterStopState();
    qCDebug(lcQuorCharts) << "playbackWidget::upDateConfig (external data)";
    if (start.isValid() && end.isValid()) {
        strip->show();
        expInfoButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/retract1")));
        showTimes(start, end);
    } else {
        strip->hide();
        expInfoButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/spread1")));
        // Without valid dates the length comes from the samples: 200 at 0.01 s make 2000 ms, shown
        // as "00:00:02".
        totalTimeText = elapsed(qint64(double(count) * step * 1000));
    }
    sampleInterval = step;
    const QString text = intervalText(step);
    bar->setCollectModeText(1, text, text);
    resetSpeed();
    curveData.clear();
    for (auto it = curves.cbegin(); it != curves.cend(); ++it)
        curveData.insert(it.key(), compactCurve(it.value()));
    // Lets go of the full samples before the charts are built; playback needs just the compact
    // copies.
    curves.clear();
    if (count > 0)
        bar->setProgressRange(0, int(qMin<qint64>(count, INT_MAX)));
    bar->setProgressValue(0);
    unit->upDateConfig();
}

void playbackWidget::upDateConfig()
{
    enterStopState();
    qCDebug(lcQuorCharts) << "playbackWidget::upDateConfig";
    const lineChartCollectSettings &source = lineChartCollect;
    if (source.collectStartTime.isValid() && source.collectStopTime.isValid())
        showTimes(source.collectStartTime, source.collectStopTime);
    sampleInterval = source.collectIntervalSeconds;
    bar->setCollectModeText(source.collectLimitModeId, source.startConditionText, source.endConditionText);
    resetSpeed();
    curveData.clear();
    // The variable name serves both as the map key and as the name replayed with each sample.
    if (source.collectCriteria)
        for (const auto &[name, samples] : source.collectCriteria->history())
            curveData.insert(QString::fromStdString(name), {name, {samples.begin(), samples.end()}});
    // The first curve in key order sets the length of the progress bar.
    if (!curveData.isEmpty())
        bar->setProgressRange(0, int(qMin<std::size_t>(curveData.first().samples.size(), INT_MAX)));
    bar->setProgressValue(0);
    unit->upDateConfig();
}

void playbackWidget::setChartAxisLabels(int i, QString xLabel, QString yLabel)
{
    QSplitter *plots = unit->splitter();
    if (i < 0 || i >= plots->count())
        return;
    if (auto *chart = qobject_cast<playBackChartWidget *>(plots->widget(i)))
        chart->setAxisLabels(xLabel, yLabel);
}

// ---------------------------------------------------------------- play-back

void playbackWidget::pBSpeedChanged(double speed)
{
    tickMs = tickIntervalFor(sampleInterval, speed);
}

// Shared by opening, the stop button and the natural end of playback. The cleared flags are copied
// to the chart page before replotAll, which also draws the samples taken since the last paced
// replot.
void playbackWidget::enterStopState()
{
    stopped = true;
    playing = false;
    ++run; // a pending tick of the old chain does nothing
    isCollecting = false;
    smoothingOn = false;
    unit->setCollectParameter();
    unit->replotAll();
    replotEvery = 0;
    samplesSinceReplot = 0;
    bar->setStartButtonEnabled(true);
    bar->setStopButtonEnabled(false);
    unit->setCollecting(false);
}

void playbackWidget::startButtonClicked()
{
    if (playing)
        return; // one chain at a time
    pageFlag = false;
    unit->clearForNewRun();
    // Pacing and smoothing have to be chosen before setCollectParameter below, since the chart
    // page works from its copies.
    replotEvery = replotPacingFor(sampleInterval);
    if (isSmoothedInterval(sampleInterval))
        smoothingOn = true;
    samplesSinceReplot = 0;
    collectMode = 0;
    isCollecting = true;
    unit->setCollectParameter();
    bar->setStopButtonEnabled(true);
    bar->setStartButtonEnabled(false);
    bar->setSingleButtonEnabled(false);
    unit->setCollecting(true);
    QMap<QString, qsizetype> samplesByVariable;
    for (const replayCurve &curve : std::as_const(curveData)) {
        // Several curves can carry the same variable; the longest one decides how much room is
        // reserved. A new entry starts at 0.
        qsizetype &n = samplesByVariable[QString::fromStdString(curve.name)];
        n = qMax(n, qsizetype(curve.samples.size()));
    }
    unit->reserveRun(samplesByVariable);

    position = 0;
    std::vector<CriteriaData> batch;
    // The first sample of each curve goes out directly, without waiting for a timer, so the first
    // tick continues at index 1.
    for (const replayCurve &curve : std::as_const(curveData))
        if (!curve.samples.empty())
            batch.push_back(curve.at(0));
    position = 1;
    unit->upDateData(std::move(batch));
    stopped = false;
    playing = true;
    // A new number for this chain; scheduleTick remembers it.
    ++run;
    scheduleTick();
}

void playbackWidget::scheduleTick()
{
    // Captured by value: if a tick is scheduled under run 4 and a stop moves run to 5, the tick
    // finds a mismatch and does nothing.
    const quint64 chain = run;
    delayCall(this, tickMs, [this, chain] {
        if (chain == run)
            playBackData();
    });
}

void playbackWidget::playBackData()
{
    if (stopped)
        return;
    std::vector<CriteriaData> batch;
    // Curves may differ in length. With 200 and 150 samples, ticks 150 to 199 carry the longer
    // curve alone, and tick 200 finds nothing and ends playback.
    for (const replayCurve &curve : std::as_const(curveData))
        if (qint64(curve.samples.size()) > position)
            batch.push_back(curve.at(std::size_t(position)));
    // Progress is updated before the check for an empty batch, so the closing tick still moves bar
    // and strip to the full length. Position 150 at 0.01 s reads "00:00:01".
    bar->setProgressValue(int(qMin<qint64>(position, INT_MAX)));
    strip->setProgress(elapsed(qint64(sampleInterval * 1000 * double(position))) + QLatin1Char('/') + totalTimeText);
    ++position;
    if (batch.empty()) {
        enterStopState();
        return;
    }
    unit->upDateData(std::move(batch));
    scheduleTick();
}

void playbackWidget::stopButtonClicked()
{
    enterStopState();
}

// ---------------------------------------------------------------- window

void playbackWidget::onButtonCloseClicked()
{
    // Hides the window and leaves the run state alone; enterStopState is not called here.
    hide();
}

void playbackWidget::onButtonExpInfoClicked()
{
    // isHidden reports the strip's own setting, even while the page itself is not on screen;
    // isVisible would be false then.
    if (strip->isHidden()) {
        expInfoButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/retract1")));
        strip->show();
    } else {
        expInfoButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/spread1")));
        strip->hide();
    }
}

// Sizes follow the title and window heights. With a title of 80 and a window of 1422 pixels, the
// close button is 30 square and 25 from the top; the info button is 70 square at y 325 with a 36
// pixel icon. A radius of half its size makes it round.
void playbackWidget::placeFloatingButtons()
{
    const int t = titleLabel->height();
    const int a = int(t / 2.666);
    closeButton->setGeometry(width() - 2 * a, (t - a) / 2, a, a);
    closeButton->setIconSize(QSize(a, a));
    const int b = int(height() / 1422.0 * 70);
    const int x = width() - 2 * b;
    const int y = int(t + b * 3.5);
    expInfoButton->setGeometry(x, y, b, b);
    const int icon = int(b / 70.0 * 36);
    expInfoButton->setIconSize(QSize(icon, icon));
    expInfoButton->setStyleSheet(
        QStringLiteral("background:%1;border:none;border-radius:%2;").arg(themeColorRgba(3)).arg(b / 2));
    // The strip's right edge meets the info button's left edge.
    strip->move(x - strip->width(), y);
    strip->raise();
    closeButton->raise();
    expInfoButton->raise();
    qCDebug(lcQuorCharts) << "playbackWidget::showEvent:" << a;
}

void playbackWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Delayed so that the layout has its final size first; the placement reads the title's height
    // and the window's size.
    QTimer::singleShot(100, this, &playbackWidget::placeFloatingButtons);
}

void playbackWidget::mousePressEvent(QMouseEvent *event)
{
    if (titleLabel->geometry().contains(event->position().toPoint())) {
        dragging = true;
        // Kept relative to the window: pressed at (40, 20) and dragged to global (500, 300), the
        // window moves to (460, 280), which keeps the grabbed point under the pointer.
        pressPosition = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void playbackWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(event->globalPosition().toPoint() - pressPosition);
    QWidget::mouseMoveEvent(event);
}

void playbackWidget::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    QWidget::mouseReleaseEvent(event);
}
