/*
 * Records the cart's position against time for windows that supply their own Start and Stop slots.
 * The sensor's arrival makes the run idle, startRun turns that into a collection with a running
 * trailer, and continuouslyCollectData filters the samples until one past the track's end calls
 * the virtual stopClicked. The flags in run decide which of these steps act; moving and startIndex
 * hold the time origin and matter only within one run.
 */
#include "cartpositionexperiment.h"

#include "cartconduct.h"
#include "trailerwidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"

#include <QToolButton>

namespace {

constexpr quint64 kPositionSensor = 117;
constexpr int kRateCode = 4; // 20 ms a sample
constexpr double kSampleSeconds = 0.02;
constexpr double kMovedFrom = 0.01; // m: the cart has left its start
constexpr double kTrackEnd = 0.95;  // m: the run ends past it

} // namespace

// The buttons and the plot must stay declared before run, since members are initialised in
// declaration order and run copies their pointers. Without a select button run gets no plot and
// leaves the selection alone.
cartPositionExperiment::cartPositionExperiment(int experimentID, QToolButton *selectButton, QWidget *parent)
    : experimentWidget(experimentID, parent),
      trailerButton(cartNamed(cartToolButton(tr("拖车设置"), QStringLiteral("cartSetBtn_normal")), "trailerButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      selectButton(selectButton), xtPlot(cartNamed(new CustomPlotEx, "xtPlot")),
      run(this, {startButton, stopButton, clearButton, selectButton, nullptr}, selectButton ? xtPlot : nullptr),
      setupId(experimentID), trailer(this)
{
    styleCartPlot(xtPlot, tr("t(s)"), tr("x(m)"), QCPRange(0, 2), QCPRange(0, 1.2));
    // The grey graph has to be added first: startRun and kRunGraph rely on it being graph 0 and on
    // the red one being graph 1.
    placeBeneath(xtPlot, addCartGraph(xtPlot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
    addCartGraph(xtPlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs);
    connect(trailerButton, &QToolButton::clicked, this, &cartPositionExperiment::trailerClicked);
    connect(startButton, &QToolButton::clicked, this, &cartPositionExperiment::startClicked);
    connect(stopButton, &QToolButton::clicked, this, &cartPositionExperiment::stopClicked);
    // Queued, so the slot runs from the event loop after the panel's emitting code has returned.
    connect(trailer.panel(), &TrailerWidget::trailerConfiguration, this,
            &cartPositionExperiment::trailerConfiguration, Qt::QueuedConnection);
}

// ---- sensors and the logger --------------------------------------------------------------

void cartPositionExperiment::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                                       QString unit)
{
    qCDebug(lcQuorExperiments) << metaObject()->className() << "sensorCon:" << sID;
    if (sID != kPositionSensor || !cartPosition.keep(deviceMac, sID, channel, vChannel, vName, unit))
        return;
    run.idle = true;
    initExperimentParameter();
}

void cartPositionExperiment::sensorDis(QString vName)
{
    if (cartPosition.drop(vName))
        run.idle = false;
}

void cartPositionExperiment::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        initExperimentParameter();
}

void cartPositionExperiment::initExperimentParameter()
{
    // sensorCon and showEvent may come in either order; only the call that finds the sensor kept
    // and the window not hidden goes on.
    if (isHidden() || !cartPosition)
        return;
    stopClicked();
    prepareCart(this, *cartSetupOf(setupId), channelsOf({&cartPosition}), nullptr);
}

// ---- the run -----------------------------------------------------------------------------

bool cartPositionExperiment::startRun()
{
    if (refusedWithoutLogger() || !run.idle || !droppedRunMayGo({xtPlot->graph(0)}))
        return false;
    keepAsPrevious(xtPlot, kRunGraph, 0);
    trailer.setRunning(true);
    run.start(channelsOf({&cartPosition}), kRateCode, [this] { xtPlot->replot(QCustomPlot::rpRefreshHint); },
              [] {});
    return true;
}

bool cartPositionExperiment::stopRun()
{
    if (!run.collecting)
        return false;
    trailer.setRunning(false);
    // Makes the next run wait for its own first reading at 1 cm and take a new time origin from
    // it.
    moving = false;
    return run.stop();
}

void cartPositionExperiment::continuouslyCollectData(QString vName, double key, double value)
{
    // Only a run's own readings: those still on their way after a Stop
    // belong to no run.
    if (!cartPosition.is(vName) || !run.collecting)
        return;
    // Once moving is set, readings below 1 cm count too. With 0.004, 0.012 and 0.009 m at keys 40,
    // 41 and 42, the first is dropped, the second is plotted at 0 s and the third at 0.02 s.
    if ((value >= kMovedFrom || moving) && value <= kTrackEnd) {
        if (!moving) {
            moving = true;
            startIndex = key;
        }
        addRunPoint(xtPlot, kRunGraph, (key - startIndex) * kSampleSeconds, value);
    } else if (value > kTrackEnd) {
        // A reading of exactly 0.95 m is still plotted; a larger one is not, and it ends the run
        // even if no movement was accepted before it.
        stopClicked();
    }
}

// ---- the motor trailer -------------------------------------------------------------------

void cartPositionExperiment::trailerClicked()
{
    trailer.showPanel();
}

void cartPositionExperiment::trailerConfiguration(int velocity, int acceleration, int direction)
{
    trailer.configure(velocity, acceleration, direction);
}

void cartPositionExperiment::onAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    trailer.report(list);
}

void cartPositionExperiment::setTrailerOperatingStatus(bool b)
{
    trailer.setRunning(b);
}
