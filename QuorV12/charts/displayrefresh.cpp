#include "displayrefresh.h"

#include "shell/base/delaycall.h"

#include <QCoreApplication>
#include <QEvent>

#include <qcustomplot.h>

DisplayRefresh &DisplayRefresh::instance()
{
    // Lives as long as the application: the pending pass is tied to it.
    static DisplayRefresh *refresh = [] {
        auto *made = new DisplayRefresh;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *refresh;
}

void DisplayRefresh::markDirty(QCustomPlot *plot)
{
    if (!m_known.contains(plot)) {
        m_known.insert(plot);
        plot->installEventFilter(this);
        connect(plot, &QObject::destroyed, this, [this, plot] {
            m_known.remove(plot);
            m_dirty.remove(plot);
        });
    }
    m_dirty.insert(plot);
    if (plot->isVisible())
        schedulePass();
}

bool DisplayRefresh::isDirty(const QCustomPlot *plot) const
{
    return m_dirty.contains(const_cast<QCustomPlot *>(plot));
}

bool DisplayRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_dirty.contains(static_cast<QCustomPlot *>(watched)))
        schedulePass();
    return false;
}

void DisplayRefresh::schedulePass()
{
    if (!m_pendingPass.expired())
        return;
    // The pass is pending while its call holds the token: a call that is
    // dropped unrun (its clock gone) leaves no pass pending behind.
    auto token = std::make_shared<char>();
    m_pendingPass = token;
    delayCall(this, kIntervalMs, [this, token] { pass(); });
}

void DisplayRefresh::pass()
{
    m_pendingPass.reset();
    const QSet<QCustomPlot *> dirty = m_dirty;
    for (QCustomPlot *plot : dirty) {
        if (!plot->isVisible())
            continue; // replotted when shown
        m_dirty.remove(plot);
        plot->replot(QCustomPlot::rpQueuedRefresh);
    }
}
