#include "screenfit.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The screen a window lies on as `client` places it: the screen under its
// centre, else the one it meets most, else its own. The window's own screen
// follows its moves only after the move has been told.
QScreen *screenUnder(const QWidget *window, const QRect &client)
{
    QScreen *screen = QGuiApplication::screenAt(client.center());
    if (!screen) {
        int most = 0;
        for (QScreen *candidate : QGuiApplication::screens()) {
            const QRect met = candidate->geometry().intersected(client);
            if (met.width() * met.height() > most) {
                most = met.width() * met.height();
                screen = candidate;
            }
        }
    }
    return screen ? screen : window->screen();
}

// The work area of that screen.
QRect workAreaAt(const QWidget *window, const QRect &client)
{
    const QScreen *screen = screenUnder(window, client);
    return screen ? screen->availableGeometry() : QRect();
}

// Watches a window shown on a work area: once the window manager has framed
// it, its size limits leave room for the frame inside the work area of the
// screen it lies on, so that the manager fits the whole frame, title bar
// included, to that area. A maximized window stays watched while it is
// shown: whenever its frame leaves the area (a manager that cannot maximize
// a window as large as the work area places its title bar above the screen),
// it is placed where its frame fills the area. The user may put the window
// on another screen (restored and moved, or dragged, or sent there
// maximized): the limits then follow that screen's work area, and the window
// stays where the user put it. Without a frame (no window manager, a
// frameless window) nothing changes.
class FrameFit : public QObject
{
public:
    // With `centre`, the framed window is moved once so that its frame lies
    // centred in `area`, and the watch ends.
    FrameFit(QWidget *window, const QRect &area, bool centre = false)
        : QObject(window), m_window(window), m_area(area), m_centre(centre)
    {
        window->installEventFilter(this);
    }

    // The work area the window was last fitted to; null before it was framed.
    QRect fittedArea() const { return m_limitedFor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show
                || event->type() == QEvent::WindowStateChange))
            fit();
        return false;
    }

private:
    void fit()
    {
        // A hidden window's place is not the user's (an unmapped window may
        // be told to lie at the screen's corner).
        if (!m_window->isVisible())
            return;
        const QRect frame = m_window->frameGeometry();
        const QRect client = m_window->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
        if (margins.isNull())
            return;
        const Qt::WindowStates state = m_window->windowState();
        // Framed the first time, the window belongs in the area it was shown
        // on; later, in that of the screen it lies on once it is on the
        // screen (the manager may tell a place at the screen's corner before
        // it maps the window).
        const bool mapped = m_window->windowHandle() && m_window->windowHandle()->isExposed();
        const QRect area = m_centre || m_limitedFor.isNull() ? m_area
                           : mapped                          ? workAreaAt(m_window, client)
                                                             : m_limitedFor;
        const QSize room = area.size().shrunkBy(margins);
        // Limits are set again for another area or frame (the manager's frame
        // of a maximized window may have no side borders).
        if (area == m_limitedFor && room == m_room
            && (area.contains(frame) || (!(state & Qt::WindowMaximized) && frame.top() >= area.top())))
            return;
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
        m_window->setMaximumSize(room);
        if (m_centre) {
            m_window->removeEventFilter(this);
            m_window->setWindowState(state); // a smaller limit does not end the maximized state
            QRect placed(QPoint(), m_window->size().boundedTo(room).grownBy(margins));
            placed.moveCenter(area.center());
            m_window->move(placed.topLeft()); // a window's position is its frame's
            deleteLater();
            return;
        }
        // A window the user moved, not maximized, stays where it was put (on
        // another screen, or across two); one the manager framed or
        // maximized outside the area, or with its title bar above it, is
        // placed inside it.
        const bool placed = m_limitedFor.isNull() || (state & Qt::WindowMaximized) || frame.top() < area.top();
        if (placed && !area.contains(frame))
            m_window->setGeometry(QRect(area.topLeft() + QPoint(margins.left(), margins.top()), room));
        m_window->setWindowState(state); // neither a smaller limit nor the placing ends the maximized state
        m_limitedFor = area;
        m_room = room;
    }

    QWidget *m_window;
    QRect m_area;
    bool m_centre;
    QRect m_limitedFor; // the work area the limits leave room for the frame in
    QSize m_room;       // the room they leave
};

// Places each parentless dialog of Qt's over the active window as it is
// shown, before its own show places it where no place was given; hidden, it
// is free to be placed again.
class ParentlessDialogPlacing : public QObject
{
public:
    explicit ParentlessDialogPlacing(QApplication *application) : QObject(application)
    {
        setObjectName(QStringLiteral("parentlessDialogPlacing"));
        application->installEventFilter(this);
    }

    static constexpr char kPlaced[] = "placedOverTheActiveWindow";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window manager's hide and show (minimized and restored) keep the
        // place the user gave it.
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous())
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow() || dialog->parentWidget())
            return false;
        if (event->type() == QEvent::Hide && dialog->property(kPlaced).toBool()) {
            dialog->setProperty(kPlaced, false);
            dialog->setAttribute(Qt::WA_Moved, false);
        } else if (event->type() == QEvent::Show && !dialog->testAttribute(Qt::WA_Moved)) {
            const QWidget *active = QApplication::activeWindow();
            if (QLayout *layout = dialog->layout()) // the size its layout gives it on the show
                layout->activate();
            placeOverWindow(dialog, active == dialog ? nullptr : active);
            dialog->setProperty(kPlaced, true);
        }
        return false;
    }
};

// The work area a window opens on: that of `opener`, a shown window; else
// the one the window was last fitted to here, or that of its own screen
// once placed (where the user or its caller put it); else that of the
// active window (the one the pupil works in), else the primary screen's. A
// window never shown lies at Qt's default corner, on whichever screen is
// there.
QRect openingArea(const QWidget *window, const QWidget *opener)
{
    const auto areaOf = [](const QScreen *screen) { return screen ? screen->availableGeometry() : QRect(); };
    if (opener && opener->isVisible())
        return areaOf(opener->screen());
    for (const QObject *child : window->children())
        if (const auto *fit = dynamic_cast<const FrameFit *>(child); fit && !fit->fittedArea().isNull())
            return fit->fittedArea();
    if (window->testAttribute(Qt::WA_Moved))
        return areaOf(window->screen());
    if (const QWidget *active = QApplication::activeWindow(); active && active != window)
        return areaOf(active->screen());
    return areaOf(QGuiApplication::primaryScreen());
}

// The watch of an earlier show, for its work area, goes.
void endWatch(QWidget *window)
{
    const QObjectList children = window->children();
    for (QObject *child : children)
        delete dynamic_cast<FrameFit *>(child);
}

} // namespace

QScreen *ownerScreen(const QWidget *owner)
{
    const QWidget *over = owner ? owner->window() : nullptr;
    if (!over || !over->isVisible())
        over = QApplication::activeWindow();
    return over && over->isVisible() ? screenUnder(over, over->geometry()) : QGuiApplication::primaryScreen();
}

QRect ownerWorkArea(const QWidget *owner)
{
    const QScreen *screen = ownerScreen(owner);
    return screen ? screen->availableGeometry() : QRect();
}

void showMaximizedOnScreen(QWidget *window, const QWidget *opener)
{
    if (const QRect area = openingArea(window, opener); !area.isNull()) {
        endWatch(window);
        window->setMaximumSize(area.size());
        window->setGeometry(area);
        new FrameFit(window, area);
    }
    window->showMaximized();
}

void showWithinWorkArea(QWidget *window, const QSize &size, const QWidget *opener)
{
    if (const QRect area = openingArea(window, opener); !area.isNull()) {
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

void placeOverWindow(QWidget *dialog, const QWidget *window)
{
    const QWidget *over = window ? window->window() : nullptr;
    QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = over ? workAreaAt(over, over->geometry()) : screen->availableGeometry();
    if (QLayout *layout = dialog->layout()) // the minimum size its layout gives it on the show
        layout->activate();
    if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Resized)) {
        // The size showing it would give it.
        dialog->adjustSize();
        dialog->setAttribute(Qt::WA_Resized, false);
    }
    QRect placed = dialog->isVisible() ? dialog->frameGeometry() : QRect(QPoint(), dialog->size());
    placed.moveCenter(over ? over->frameGeometry().center() : area.center());
    // Inside the work area where the window reaches beyond it, the top left
    // corner kept where the dialog is larger than the area.
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    dialog->move(placed.topLeft());
}

void placeParentlessDialogs(QApplication *application)
{
    if (!application->findChild<QObject *>(QStringLiteral("parentlessDialogPlacing"), Qt::FindDirectChildrenOnly))
        new ParentlessDialogPlacing(application);
}
