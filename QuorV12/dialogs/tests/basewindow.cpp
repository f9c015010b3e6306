// The frameless dialog base: dragging by the title bar only, the close button
// and the modal run.
#include "dialogs/basewindow.h"

#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Drives a frameless window with simulated mouse events and compares its position before and
// after. The subclass makes the base's protected-style accessors callable by the tests and puts
// one button in the body, as a child that takes presses itself. The first test sends press, move
// and release through a shared helper to the title, the body and the button. The second does the
// same by hand on the close button while the modal run is going on, then checks that the window is
// gone.
class TestWindow : public BaseWindow
{
public:
    TestWindow()
    {
        resize(728, 400);
        button = new QToolButton(bodyWidget());
        button->setText(QStringLiteral("inner"));
        auto *layout = new QVBoxLayout(bodyWidget());
        layout->addWidget(button);
    }
    using BaseWindow::closeButton;
    using BaseWindow::runModal;
    using BaseWindow::titleLabel;
    QToolButton *button = nullptr;
};

// Press at `from` (window coordinates) on `target`, move by `delta`, release;
// returns how far the window moved.
QPoint drag(TestWindow &window, QWidget *target, QPoint from, QPoint delta)
{
    // The press, the move and the release all take `from` in the target's own coordinates, so a
    // caller maps its point to the target first.
    const QPoint before = window.pos();
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the left button counts as held during the move. Qt reports a move with
    // no causing button, hence NoButton followed by LeftButton. The global position is worked out
    // before the window can move.
    QMouseEvent move(QEvent::MouseMove, from + delta, target->mapToGlobal(from + delta), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, from + delta);
    return window.pos() - before;
}

} // namespace

TEST(BaseWindow, OnlyAPressOnTheTitleBarDragsTheWindow)
{
    TestWindow window;
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // 100 pixels left of the title's centre, still on the title bar in a window 728 pixels wide.
    const QPoint titlePoint = window.titleLabel()->geometry().center() - QPoint(100, 0);

    EXPECT_EQ(drag(window, window.titleLabel(), window.titleLabel()->mapFrom(&window, titlePoint), QPoint(30, 20)),
              QPoint(30, 20));
    // The body and a child that takes the press do not drag.
    const QPoint bodyPoint = window.titleLabel()->geometry().bottomLeft() + QPoint(5, 40);
    EXPECT_EQ(drag(window, &window, bodyPoint, QPoint(30, 20)), QPoint(0, 0));
    EXPECT_EQ(drag(window, window.button, window.button->rect().center(), QPoint(30, 20)), QPoint(0, 0));
    // After a release, moving the mouse over the title bar does nothing.
    QMouseEvent move(QEvent::MouseMove, titlePoint + QPoint(50, 50), window.mapToGlobal(titlePoint + QPoint(50, 50)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // No button is held in this move, so only a drag left over from the earlier presses could
    // shift the window.
    const QPoint before = window.pos();
    QApplication::sendEvent(&window, &move);
    EXPECT_EQ(window.pos(), before);
}

TEST(BaseWindow, TheCloseButtonClosesWithoutDraggingAndEndsTheModalRun)
{
    // A guarded pointer, because the window deletes itself on closing and the last check must be
    // able to see that.
    QPointer<TestWindow> window = new TestWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("TestWindow"));
    window->move(100, 100);
    QPoint moved(-1, -1);
    DialogDriver driver;
    driver.then(QStringLiteral("TestWindow"), [&](QWidget *) {
        const QPoint before = window->pos();
        QToolButton *close = window->closeButton();
        QTest::mousePress(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
        QMouseEvent move(QEvent::MouseMove, close->rect().center() + QPoint(2, 2),
                         close->mapToGlobal(close->rect().center() + QPoint(2, 2)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(close, &move);
        // Measured before the release, while the window is still open; the release is what
        // completes the click.
        moved = window->pos() - before;
        QTest::mouseRelease(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    });
    // Blocks until the release in the step above closes the window.
    window->runModal();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(moved, QPoint(0, 0));
    // Deletion on close is a deferred delete, which waits for an event loop. None runs here any
    // more, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
