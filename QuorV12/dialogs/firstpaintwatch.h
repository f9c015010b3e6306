#pragma once

// Calls back once, when a widget has first been painted and the frame is on
// its way to the screen: the first paint event of the widget or of a widget
// inside it (in its window) starts the frame (a window covered by an opaque
// child gets none of its own), and the call comes on the next turn of the
// event loop, after the whole frame was painted and flushed. Start-up and
// document benchmarks read their times from these calls. Its own header
// alone, so that a benchmark's bare floor program needs nothing else of
// the kit.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> painted)
        : QObject(widget), m_widget(widget), m_painted(std::move(painted))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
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
};
