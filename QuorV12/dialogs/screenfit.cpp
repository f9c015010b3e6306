#include "screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Watches a window shown on a work area: once the window manager has framed
// it, its size limits leave room for the frame inside the work area, so that
// the manager fits the whole frame, title bar included, to the area. A
// maximized window stays watched while it is shown: whenever its frame
// leaves the area (a manager that cannot maximize a window as large as the
// work area places its title bar above the screen), it is placed where its
// frame fills the area. Without a frame (no window manager, a frameless
// window) nothing changes.
class FrameFit : public QObject
{
public:
    // With `centre`, the framed window is moved once so that its frame lies
    // centred in the area, and the watch ends.
    FrameFit(QWidget *window, const QRect &area, bool centre = false)
        : QObject(window), m_window(window), m_area(area), m_centre(centre)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        return false;
    }

private:
    void fit()
    {
        const QRect frame = m_window->frameGeometry();
        const QRect client = m_window->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
        if (margins.isNull() || (m_limited && m_area.contains(frame)))
            return;
        const QSize room = m_area.size().shrunkBy(margins);
        const Qt::WindowStates state = m_window->windowState();
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
        m_window->setMaximumSize(room);
        if (m_centre) {
            m_window->removeEventFilter(this);
            m_window->setWindowState(state); // a smaller limit does not end the maximized state
            QRect placed(QPoint(), m_window->size().boundedTo(room).grownBy(margins));
            placed.moveCenter(m_area.center());
            m_window->move(placed.topLeft()); // a window's position is its frame's
            deleteLater();
            return;
        }
        if (!m_area.contains(frame))
            m_window->setGeometry(QRect(m_area.topLeft() + QPoint(margins.left(), margins.top()), room));
        m_window->setWindowState(state); // neither a smaller limit nor the placing ends the maximized state
        m_limited = true;
    }

    QWidget *m_window;
    QRect m_area;
    bool m_centre;
    bool m_limited = false; // the limits leave room for the frame
};

// The watch of an earlier show, for its work area, goes.
void endWatch(QWidget *window)
{
    const QObjectList children = window->children();
    for (QObject *child : children)
        delete dynamic_cast<FrameFit *>(child);
}

} // namespace

void showMaximizedOnScreen(QWidget *window, const QWidget *opener)
{
    if (QScreen *screen = opener ? opener->screen() : window->screen()) {
        const QRect area = screen->availableGeometry();
        endWatch(window);
        window->setMaximumSize(area.size());
        window->setGeometry(area);
        new FrameFit(window, area);
    }
    window->showMaximized();
}

void showWithinWorkArea(QWidget *window, const QSize &size, const QWidget *opener)
{
    if (QScreen *screen = opener ? opener->screen() : window->screen()) {
        const QRect area = screen->availableGeometry();
        QRect placed(QPoint(), size.boundedTo(area.size()));
        placed.moveCenter(area.center());
        endWatch(window);
        window->setGeometry(placed);
        new FrameFit(window, area, true);
    } else {
        window->resize(size);
    }
    window->show();
}
