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

void DisplayRefresh::markDirty(QWidget *widget, std::function<void()> redraw)
{
    if (!m_redraws.contains(widget)) {
        m_redraws.insert(widget, std::move(redraw));
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] {
            m_redraws.remove(widget);
            m_dirty.remove(widget);
        });
    }
    m_dirty.insert(widget);
    if (widget->isVisible())
        schedulePass();
}

void DisplayRefresh::markDirty(QCustomPlot *plot)
{
    markDirty(plot, [plot] { plot->replot(QCustomPlot::rpQueuedRefresh); });
}

bool DisplayRefresh::isDirty(const QWidget *widget) const
{
    return m_dirty.contains(const_cast<QWidget *>(widget));
}

bool DisplayRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_dirty.contains(static_cast<QWidget *>(watched)))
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
    const QSet<QWidget *> dirty = m_dirty;
    for (QWidget *widget : dirty) {
        if (!widget->isVisible())
            continue; // redrawn when shown
        m_dirty.remove(widget);
        m_redraws.value(widget)();
    }
}
