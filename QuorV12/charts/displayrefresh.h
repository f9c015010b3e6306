#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class QCustomPlot;
class QWidget;

// The one display-rate refresh of the views that show a run (the charts, the
// device trees' live values): arriving data only marks a widget dirty
// (markDirty); one pass, at most kIntervalMs after the mark that found no
// pass pending, redraws every dirty widget that is shown, so all views of a
// run redraw together and at most kMaxRate times a second however fast the
// samples come. A widget that is not shown keeps its mark and is redrawn once
// it is shown again. The passes are timed through delayCall, so tests run
// them on a ManualClock and count the redraws.
class DisplayRefresh : public QObject
{
public:
    static constexpr int kMaxRate = 30; // passes a second, at most
    static constexpr int kIntervalMs = (1000 + kMaxRate - 1) / kMaxRate;

    static DisplayRefresh &instance();

    // `redraw` is what a pass does for the widget; the first mark's is kept.
    void markDirty(QWidget *widget, std::function<void()> redraw);
    // A plot's redraw is its queued replot.
    void markDirty(QCustomPlot *plot);
    bool isDirty(const QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedulePass();
    void pass();

    QHash<QWidget *, std::function<void()>> m_redraws; // watched for showing and going away
    QSet<QWidget *> m_dirty;
    std::weak_ptr<char> m_pendingPass;
};
