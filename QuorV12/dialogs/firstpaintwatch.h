#pragma once

// Calls back once, when a widget has first been painted and the frame is on
// its way to the screen: the first paint event of the widget or of a widget
// inside it (in its window) starts the frame (a window covered by an opaque
// child gets none of its own), and the call comes on the next turn of the
// event loop, after the whole frame was painted and flushed. Given `mapped`
// as well, it calls that at once when the widget's window is first exposed
// (the window system has mapped it on the screen), which comes before the
// window's first paint.
// Start-up and document benchmarks read their times from these calls. Its
// own header alone, so that a test built of a few sources (the web views'
// graphics test) needs nothing else of the kit.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> painted, std::function<void()> mapped = {})
        : QObject(widget), m_widget(widget), m_painted(std::move(painted)), m_mapped(std::move(mapped))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_mapped && event->type() == QEvent::Expose && m_widget && watched == m_widget->window()->windowHandle()
            && static_cast<QWindow *>(watched)->isExposed())
            std::exchange(m_mapped, {})();
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *painted = static_cast<QWidget *>(watched);
        if (painted == m_widget || m_widget->isAncestorOf(painted)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, m_painted);
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    std::function<void()> m_painted;
    std::function<void()> m_mapped;
};
