#pragma once

#include <QObject>
#include <QSet>

#include <memory>

class QCustomPlot;

// The one display-rate refresh of the charts that show a run: arriving data
// only marks a plot dirty (markDirty); one pass, at most kIntervalMs after
// the mark that found no pass pending, replots every dirty plot that is
// shown, so all views of a run redraw together and at most kMaxRate times a
// second however fast the samples come. A plot that is not shown keeps its
// mark and is replotted once it is shown again. The passes are timed through
// delayCall, so tests run them on a ManualClock and count the replots.
class DisplayRefresh : public QObject
{
public:
    static constexpr int kMaxRate = 30; // passes a second, at most
    static constexpr int kIntervalMs = (1000 + kMaxRate - 1) / kMaxRate;

    static DisplayRefresh &instance();

    void markDirty(QCustomPlot *plot);
    bool isDirty(const QCustomPlot *plot) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedulePass();
    void pass();

    QSet<QCustomPlot *> m_known; // watched for showing and going away
    QSet<QCustomPlot *> m_dirty;
    std::weak_ptr<char> m_pendingPass;
};
