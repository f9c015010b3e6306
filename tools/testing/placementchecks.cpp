/*
 * Finds a second screen and compares a dialog's frame with its window's, adding a line of text for
 * a differing screen and another for a centre too far off. The two tests are independent, so one
 * dialog can yield both lines.
 */
#include "placementchecks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <QWidget>

namespace {

// The frame as the window manager last told it to the window.
QRect frameOf(const QWidget *window)
{
    // Without a native window there is no handle, so the widget's own frame is used.
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString screenName(const QScreen *screen)
{
    return screen ? screen->name() : QStringLiteral("no screen");
}

} // namespace

QScreen *monitorBesidePrimary()
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            return screen;
    return nullptr;
}

QStringList dialogNotOverItsWindow(QWidget *dialog, QWidget *window, int tolerance)
{
    const QRect placed = frameOf(dialog);
    const QRect over = frameOf(window);
    QScreen *windowScreen = QGuiApplication::screenAt(over.center());
    QScreen *dialogScreen = QGuiApplication::screenAt(placed.center());
    QStringList faults;
    if (windowScreen != dialogScreen)
        faults << QStringLiteral("the dialog %1 at %2 lies on the screen %3, its window at %4 on %5")
                      .arg(dialog->objectName(), rectText(placed), screenName(dialogScreen), rectText(over),
                           screenName(windowScreen));
    QRect centred = placed;
    centred.moveCenter(over.center());
    // Excuses a dialog pushed inwards at a screen edge. With a work area from x 0 to 999 and a
    // window centred at x 950, a centred dialog 400 px wide would reach x 1150; one lying wholly
    // inside the area then passes, whatever its offset.
    const bool heldInside = windowScreen && !windowScreen->availableGeometry().contains(centred)
                            && windowScreen->availableGeometry().contains(placed);
    const QPoint off = placed.center() - over.center();
    if (!heldInside && (std::abs(off.x()) > tolerance || std::abs(off.y()) > tolerance))
        faults << QStringLiteral("the dialog %1 at %2 is not centred over its window at %3 (%4, %5 px off)")
                      .arg(dialog->objectName(), rectText(placed), rectText(over))
                      .arg(off.x())
                      .arg(off.y());
    return faults;
}
