#include "screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Watches a window until the window manager has framed it: its size limits
// then leave room for the frame inside the work area, so that the manager
// fits the whole frame, title bar included, to the area. Without a frame
// (no window manager, a frameless window) nothing changes.
class FrameFit : public QObject
{
public:
    // With `centre`, the framed window is moved so that its frame lies
    // centred in the area.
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
        if (margins.isNull())
            return;
        m_window->removeEventFilter(this);
        const QSize room = m_area.size().shrunkBy(margins);
        const Qt::WindowStates state = m_window->windowState();
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
        m_window->setMaximumSize(room);
        m_window->setWindowState(state); // a smaller limit does not end the maximized state
        if (m_centre) {
            QRect placed(QPoint(), m_window->size().boundedTo(room).grownBy(margins));
            placed.moveCenter(m_area.center());
            m_window->move(placed.topLeft()); // a window's position is its frame's
        }
        deleteLater();
    }

    QWidget *m_window;
    QRect m_area;
    bool m_centre;
};

} // namespace

void showMaximizedOnScreen(QWidget *window, const QWidget *opener)
{
    if (QScreen *screen = opener ? opener->screen() : window->screen()) {
        const QRect area = screen->availableGeometry();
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
        window->setGeometry(placed);
        new FrameFit(window, area, true);
    } else {
        window->resize(size);
    }
    window->show();
}
