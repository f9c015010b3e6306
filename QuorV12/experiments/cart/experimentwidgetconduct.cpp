// The base's part of the common conduct of the cart windows: what needs the
// base's own state (the logger-connected and quiet flags, the id and title).

#include "experimentwidget.h"

#include "cartconduct.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentrun.h"

#include <QDateTime>

#include <algorithm>

// A true return tells the caller to stop; the user has then already seen the warning.
bool experimentWidget::refusedWithoutLogger()
{
    if (deviceConnected)
        return false;
    cartWarning(this, tr("请先连接设备"));
    return true;
}

// While firstShow is set, the short circuit skips confirmClearData().
bool experimentWidget::clearingConfirmed()
{
    return firstShow || confirmClearData();
}

// Looks at every plot below the window, at any depth, and reports whether at least one still holds
// readings.
void experimentWidget::pointsCleared()
{
    const QList<QCustomPlot *> plots = findChildren<QCustomPlot *>();
    const bool pointsLeft = std::any_of(plots.begin(), plots.end(), [](const QCustomPlot *plot) {
        return plotHoldsReadings(plot);
    });
    experimentReadingsCleared(this, pointsLeft);
}

// When no points would go, the run is not asked at all.
bool experimentWidget::droppedPointsMayGo(bool pointsGo)
{
    return !pointsGo || experimentRunMayClear(this, clearedPoints::part);
}

// Graphs that are already empty do not count as a loss.
bool experimentWidget::droppedRunMayGo(const std::vector<const QCPGraph *> &dropped)
{
    return droppedPointsMayGo(
        std::any_of(dropped.begin(), dropped.end(), [](const QCPGraph *graph) { return !graph->data()->isEmpty(); }));
}

bool experimentWidget::takeFirstShow()
{
    if (!firstShow)
        return false;
    // Emitted before the flag falls, so a directly connected slot still finds firstShow set.
    emit useUpdates(m_experimentId, experimentTitle,
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    firstShow = false;
    return true;
}
