/*
 * Records an ECG curve for a chosen time at a chosen interval and draws it while it grows. A
 * sensor report picks the sensor to follow and enables Start. Start restarts the collection with
 * steps that clear the curve, work out the point limit and set `previewOnly` to 0, which lets
 * samples through to addPoint; a timer repaints the plot. The Stop button and the point limit both
 * end the run through stopClicked, which goes back to the preview period.
 */
#include "exp5116.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QTimerEvent>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr uint32_t kEcgSensor = 27;
// Each entry holds the text, the interval in seconds for the time axis, and the code handed to
// restartCollection. The codes do not follow the size of the interval: 2 ms has 25, 2.5 ms has 1.
const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp5116", "2ms"), 0.002, 25},  {QT_TRANSLATE_NOOP("Exp5116", "2.5ms"), 0.0025, 1},
    {QT_TRANSLATE_NOOP("Exp5116", "5ms"), 0.005, 2},   {QT_TRANSLATE_NOOP("Exp5116", "10ms"), 0.01, 3},
    {QT_TRANSLATE_NOOP("Exp5116", "20ms"), 0.02, 4},
};

const std::pair<const char *, int> kTimes[] = {
    {QT_TRANSLATE_NOOP("Exp5116", "10s"), 10},
    {QT_TRANSLATE_NOOP("Exp5116", "20s"), 20},
    {QT_TRANSLATE_NOOP("Exp5116", "30s"), 30},
    {QT_TRANSLATE_NOOP("Exp5116", "60s"), 60},
};

// Called from the constructor's initialiser list, so the label and the combo box must be declared
// before their panel. The panel is returned without a parent. Its own QListView makes the popup
// follow the item height set in resizeEvent.
QWidget *choicePanel(const char *objectName, QLabel *label, QComboBox *combo)
{
    auto *panel = new QWidget;
    panel->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    combo->setView(new QListView(combo));
    auto *row = new QHBoxLayout(panel);
    row->addWidget(label, 125, Qt::AlignVCenter);
    row->addSpacing(10);
    row->addWidget(combo, 80, Qt::AlignVCenter);
    row->addSpacing(10);
    return panel;
}

} // namespace

Exp5116::Exp5116(QWidget *parent)
    : primarySchoolExp(5116, parent), ecgPlot(new CustomPlotEx(this)), intervalLabel(new QLabel(tr("采集间隔"))),
      intervalCombo(new QComboBox), intervalPanel(choicePanel("frqWidget", intervalLabel, intervalCombo)),
      timeLabel(new QLabel(tr("采集时间"))), timeCombo(new QComboBox),
      timePanel(choicePanel("timeWidget", timeLabel, timeCombo)), startToolButton(new QToolButton(this)),
      stopToolButton(new QToolButton(this))
{
    intervalPanel->setParent(this);
    timePanel->setParent(this);
    ecgPlot->xAxis->setLabel(headerText(tr("时间"), tr("s")));
    ecgPlot->yAxis->setLabel(headerText(tr("电压"), tr("mV")));
    ecgPlot->xAxis->setRange(0, 5);
    ecgPlot->yAxis->setRange(-10, 10);
    for (QCPAxis *axis : {ecgPlot->xAxis, ecgPlot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setTickLabelFont(axisFont);
    }
    QCPGraph *curve = ecgPlot->addGraph();
    curve->setPen(QPen(QColor(255, 0, 0), 2));
    curve->setLineStyle(QCPGraph::lsLine);
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));

    for (const intervalChoice &choice : kIntervals)
        addIntervalChoice(intervalCombo, "Exp5116", choice);
    for (const auto &[text, seconds] : kTimes)
        timeCombo->addItem(tr(text), seconds);

    makeToolButton(startToolButton, tr("开始"), buttonFont, "primarySchool_startEnableEN");
    makeToolButton(stopToolButton, tr("停止"), buttonFont, "primarySchool_stoptEnableEN");
    // Start waits for a report that shows the sensor, Stop for a run.
    startToolButton->setEnabled(false);
    stopToolButton->setEnabled(false);
    connect(startToolButton, SIGNAL(clicked()), this, SLOT(startClicked()), Qt::QueuedConnection);
    connect(stopToolButton, SIGNAL(clicked()), this, SLOT(stopClicked()), Qt::QueuedConnection);
    connectDataLogger();
    titleLabel->setText(tr("测一测自己的心电图"));
}

// Takes the first ECG sensor in channel order and from then on knows it by varName. If only a
// different one is reported, the old choice is dropped and Start goes off; the next report takes
// up the new one.
void Exp5116::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    bool present = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID != kEcgSensor)
            continue;
        if (!ecgSensor) {
            ecgSensor = sensor;
            present = true;
            break;
        }
        if (sensor.varName == ecgSensor->varName) {
            present = true;
            break;
        }
    }
    if (!present)
        ecgSensor.reset();
    startToolButton->setEnabled(present && !m_recording);
}

void Exp5116::startClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Set before the chain begins, so that a sensor report arriving meanwhile does not enable
    // Start again.
    m_recording = true;
    startToolButton->setEnabled(false);
    stopToolButton->setEnabled(true);
    collectionSteps steps;
    steps.atStop = [this] {
        ecgPlot->graph(0)->data()->clear();
        ecgPlot->replot();
    };
    steps.atInterval = [this] {
        sampleInterval = intervalCombo->currentData().toDouble();
        // The chosen time over the interval, truncated; the nudge keeps
        // 10 s / 5 ms at 2000 whatever the rounding of the quotient.
        m_pointLimit = qint64(timeCombo->currentData().toDouble() / sampleInterval + 1e-9);
    };
    // From here samples are drawn. An earlier timer is killed first, or two would repaint and only
    // the newer id could be stopped; -1 means no timer.
    steps.atStart = [this] {
        previewOnly = 0;
        if (refreshTimerId >= 0)
            killTimer(refreshTimerId);
        refreshTimerId = startTimer(100, Qt::CoarseTimer);
    };
    restartCollection(chain, intervalCombo->currentData(kIntervalCodeRole).toInt(), steps);
}

// Also called from updateDataLoggerData at the point limit. The buttons and `previewOnly` change
// in the chain's step, not at the click itself.
void Exp5116::stopClicked()
{
    m_recording = false;
    collectionSteps steps;
    steps.atStop = [this] {
        previewOnly = 1;
        startToolButton->setEnabled(true);
        stopToolButton->setEnabled(false);
    };
    steps.atStart = [this] {
        if (refreshTimerId >= 0)
            killTimer(refreshTimerId);
        refreshTimerId = -1;
    };
    restartCollection(chain, kPreviewPeriodMs, steps);
}

void Exp5116::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!ecgSensor || previewOnly != 0)
        return;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            // Checked before the sensor, so a sample of any channel can end the run. With 10 s at
            // 5 ms the limit is 2000: index 1999 is drawn at 9.995 s, index 2000 stops.
            if (sample.pointIndex >= m_pointLimit) {
                qCDebug(lcQuorExperiments) << "stopClicked";
                stopClicked();
                return;
            }
            // The time comes from the sample's index, not from its arrival, so late delivery does
            // not shift the curve.
            if (isReadingOf(sample, *ecgSensor))
                addPoint(double(sample.pointIndex) * sampleInterval, sample.value);
        }
    }
}

// The ranges only widen. With x at 0 to 5, a point at 5.005 moves the upper end to 6.005, so the
// axis grows about once a second instead of at each sample. Repainting is left to the timer.
void Exp5116::addPoint(double t, double value)
{
    ecgPlot->graph(0)->addData(t, value);
    QCPRange y = ecgPlot->yAxis->range();
    y.lower = std::min(y.lower, value);
    y.upper = std::max(y.upper, value);
    ecgPlot->yAxis->setRange(y);
    QCPRange x = ecgPlot->xAxis->range();
    if (x.lower > t)
        x.lower = t - 1;
    if (x.upper < t)
        x.upper = t + 1;
    ecgPlot->xAxis->setRange(x);
}

void Exp5116::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != refreshTimerId) {
        primarySchoolExp::timerEvent(event);
        return;
    }
    // Ten repaints a second, whatever the sampling rate; at 2 ms each covers about 50 samples.
    ecgPlot->replot();
}

void Exp5116::resizeEvent(QResizeEvent *event)
{
    primarySchoolExp::resizeEvent(event);
    const double sx = width() / 1024.0;
    const double sy = height() / 768.0;
    ecgPlot->setGeometry(int(sx * 280), int(sy * 188), int(sx * 704), int(sy * 480 - 20));
    const QSize panel(int(sx * 220), int(sy * 45));
    intervalPanel->setGeometry(QRect(QPoint(int(sx * 5), int(sy * 600)), panel));
    timePanel->setGeometry(QRect(QPoint(int(sx * 5), int(sy * 600) + panel.height() + int(sy * 5)), panel));
    const QString panelStyle = QStringLiteral("#%1{background:rgb(197,228,115);border-radius:%2px;}");
    // A radius of half the height gives round ends: 22 px for a height of 45.
    intervalPanel->setStyleSheet(panelStyle.arg(intervalPanel->objectName()).arg(panel.height() / 2));
    timePanel->setStyleSheet(panelStyle.arg(timePanel->objectName()).arg(panel.height() / 2));

    const QFont choiceFont = experimentFont(uiPointSize(12));
    // The popup rows take their height from the font, measured on a sample text, so they fit at
    // any point size.
    const int rowHeight = QFontMetrics(choiceFont).boundingRect(QStringLiteral("20ms")).height();
    for (QComboBox *combo : {intervalCombo, timeCombo}) {
        combo->setFont(choiceFont);
        combo->view()->setFont(choiceFont);
        combo->view()->setStyleSheet(QStringLiteral("QListView::item{height:%1px;}").arg(rowHeight));
    }
    intervalLabel->setFont(choiceFont);
    timeLabel->setFont(choiceFont);

    placeCommandButtons({{startToolButton, 307}, {stopToolButton, 591}}, 665);
}
