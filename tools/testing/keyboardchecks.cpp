/*
 * Moves through a shown window with synthetic Tab and Esc key events and reports in text what the
 * keyboard cannot reach, name, see or close. tabChain collects the stops by the rule in takesTab,
 * and the checks of names, item views and focus marks walk its result, while the Esc check
 * searches the dialog's children by the same rule. The checks that press keys move the real focus,
 * may change a view's current item, and put neither back. Events run between their steps, so the
 * window can change while a chain is walked.
 */
#include "keyboardchecks.h"

#include "WaitUntil.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// The band along a view's edge left out where its current item shows the
// focus: the view's own frame may show it there.
constexpr int kViewEdge = 4;

// Climbs from the widget and puts each parent in front: a button "ok" in an unnamed QFrame gives
// "QFrame/ok". The window adds no part, so describing the window itself gives an empty string.
QString describe(const QWidget *widget)
{
    QString path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QString part = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        path = path.isEmpty() ? part : part + QLatin1Char('/') + path;
    }
    return path;
}

bool takesTab(const QWidget *widget, const QWidget *window)
{
    // TabFocus is one bit of the policy: StrongFocus (3) and WheelFocus (7) contain it (1),
    // ClickFocus (2) does not. A widget with a focus proxy hands the focus on, so only the proxy
    // can count as a stop.
    return widget->isVisibleTo(window) && widget->isVisible() && widget->isEnabled()
           && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// A stop a reader names by what it holds or what is typed into it.
bool holdsItsOwnText(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

} // namespace

QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    // The focus chain is a ring, so the walk ends on coming back to the window. The window() test
    // drops widgets of other top-level windows; it also leaves the chain empty when a panel inside
    // a window is passed.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && takesTab(w, window) && !chain.contains(w))
            chain << w;
    return chain;
}

QStringList namelessTabStops(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : tabChain(window)) {
        if (holdsItsOwnText(widget))
            continue;
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
        const QString name = reader ? reader->text(QAccessible::Name).trimmed() : QString();
        // A widget without an accessible interface, or with a name of spaces only, is reported as
        // well.
        if (name.isEmpty())
            faults << QStringLiteral("%1 takes the focus by Tab and has no name").arg(describe(widget));
    }
    return faults;
}

QStringList viewsKeepingTab(QWidget *window)
{
    const QList<QWidget *> chain = tabChain(window);
    QStringList faults;
    if (chain.size() < 2)
        return faults;
    for (QWidget *widget : chain) {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view)
            continue;
        view->setFocus(Qt::TabFocusReason);
        QAbstractItemModel *model = view->model();
        // Tab needs a current cell to move on from; without one, a view that steps through its
        // cells might not show it.
        if (model && !view->currentIndex().isValid() && model->rowCount(view->rootIndex()) > 0
            && model->columnCount(view->rootIndex()) > 0)
            view->setCurrentIndex(model->index(0, 0, view->rootIndex()));
        QApplication::processEvents();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(view, &tab);
        QApplication::processEvents();
        // On to the next stop: a control of its own (a field in a cell too).
        if (window->focusWidget() == view)
            faults << QStringLiteral("%1 keeps Tab: it moves between its cells, not on to the next control")
                          .arg(describe(view));
    }
    return faults;
}

QStringList escapeLeavesShown(QWidget *dialog, int waitMs)
{
    QWidget *focused = dialog->focusWidget();
    if (!focused || !focused->isVisible()) {
        const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
        // Searched in the order of the object tree and not through tabChain, which finds nothing
        // for a panel. With no stop at all, Esc goes to the dialog itself.
        const auto first = std::find_if(widgets.cbegin(), widgets.cend(),
                                        [dialog](const QWidget *w) { return takesTab(w, dialog); });
        focused = first == widgets.cend() ? dialog : *first;
        focused->setFocus(Qt::TabFocusReason);
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focused, &escape);
    // A dialog deleted during the wait turns this pointer null, which counts as closed.
    const QPointer<QWidget> shown(dialog);
    if (waitUntil([&shown] { return !shown || !shown->isVisible(); }, waitMs))
        return {};
    return {QStringLiteral("%1 stays shown after Esc").arg(dialog->objectName().isEmpty()
                                                               ? QString::fromLatin1(dialog->metaObject()->className())
                                                               : dialog->objectName())};
}

QStringList focusNotShown(QWidget *window)
{
    const QList<QWidget *> chain = tabChain(window);
    QStringList faults;
    if (chain.size() < 2)
        return faults;
    for (int i = 0; i < chain.size(); ++i) {
        // A stop a panel's closing hid since the chain was read is none.
        QWidget *widget = chain.at(i);
        if (!takesTab(widget, window))
            continue;
        // The focus comes to the widget by Tab from the stop before it, as
        // the keyboard brings it.
        int b = i;
        // Steps backwards round the ring past stops no longer available. With three stops and i =
        // 0 it tries 2, then 1, and ends at 0 when neither takes Tab; the widget then has no other
        // stop to compare with and is skipped.
        do
            b = b == 0 ? chain.size() - 1 : b - 1;
        while (b != i && !takesTab(chain.at(b), window));
        QWidget *before = chain.at(b);
        if (before == widget)
            continue;
        // A view shows its focus on its current item (which Tab into it
        // makes its first one), apart from its edge: the part of the
        // item's picture inside the viewport's edge is compared.
        QRect shown(widget->mapTo(window, QPoint()), widget->size());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            view->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // With a viewport of 200 by 100 and an item of 200 by 30 at its top left, the part
            // compared is 192 by 26 at (4, 4).
            const QRect inside = view->viewport()->rect().adjusted(kViewEdge, kViewEdge, -kViewEdge, -kViewEdge);
            const QRect item = view->visualRect(view->currentIndex()) & inside;
            if (!item.isEmpty())
                shown = QRect(view->viewport()->mapTo(window, item.topLeft()), item.size());
        }
        before->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = window->grab(shown).toImage();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(before, &tab);
        QApplication::processEvents();
        // Tab may have gone elsewhere, for instance to another cell of a view that keeps it, so
        // the focus is then set directly before the second picture.
        if (QApplication::focusWidget() != widget)
            widget->setFocus(Qt::TabFocusReason);
        const QImage with = window->grab(shown).toImage();
        if (with == without)
            faults << QStringLiteral("%1 looks the same with the focus and without it").arg(describe(widget));
    }
    return faults;
}
