// The registry of the cart experiment windows: the ids the program's files
// register before main, and the windows it opens and reports closed, with
// the loggers' default smoothing off while they are open.

#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "devices/testing/treefixture.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

namespace {

// Hidden windows are left out because a closed one stays among the top-level widgets until its
// deferred delete runs. Qt promises no order for that list, so callers must not take the first
// entry for the window opened first.
QList<experimentWidget *> openWindows()
{
    QList<experimentWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<experimentWidget *>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

using CartRegistry = TreeFixture;

// The keys are compared as a list, so they must also come back ascending: 4001 to 4012, then 5001
// to 5006, 12 + 6 = 18 ids.
TEST_F(CartRegistry, HoldsTheEighteenCartIds)
{
    QList<int> ids;
    for (int id = 4001; id <= 4012; ++id)
        ids << id;
    for (int id = 5001; id <= 5006; ++id)
        ids << id;
    EXPECT_EQ(moviraExpManagement::creatorMap().keys(), ids);
    auto *registry = moviraExpManagement::getInstance();
    EXPECT_EQ(registry, moviraExpManagement::getInstance());
    // 4013 and 5000 lie directly beside the registered ranges and catch a bound that is off by
    // one.
    for (int id : {4013, 5000, 0, 1004})
        EXPECT_FALSE(registry->isExperimentRegistered(id)) << id;
    EXPECT_TRUE(registry->isExperimentRegistered(5006));
}

TEST_F(CartRegistry, EveryEntryOpensANewWindowWhoseCloseFollowsFromTheEventLoop)
{
    auto *registry = moviraExpManagement::getInstance();
    QSignalSpy closes(registry, &moviraExpManagement::closeSignals);
    ASSERT_TRUE(registry->enterExperiment(4003));
    ASSERT_TRUE(registry->enterExperiment(4003));
    const QList<experimentWidget *> windows = openWindows();
    ASSERT_EQ(windows.size(), 2);
    for (experimentWidget *window : windows)
        EXPECT_TRUE(window->isMaximized() || window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(closes.count(), 0);

    // The pointer turns null once the window is destroyed, which is how the test sees the deletion
    // without touching freed memory.
    QPointer<experimentWidget> first(windows[0]);
    first->close();
    EXPECT_EQ(closes.count(), 0); // not inside the close
    DialogDriver::deliverPosted();
    EXPECT_EQ(closes.count(), 1);
    // Deferred deletes are asked for by type, since with no event loop running an ordinary pass
    // over the posted events can leave them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    windows[1]->close();
    DialogDriver::deliverPosted();
    EXPECT_EQ(closes.count(), 2);
}

TEST_F(CartRegistry, SmoothingIsOffFromTheFirstWindowShownUntilTheLastIsGone)
{
    auto *registry = moviraExpManagement::getInstance();
    // Drops whatever the fixture's setup sent, so that the list below holds only what the two
    // openings caused.
    takeRequests();
    ASSERT_TRUE(registry->enterExperiment(4001));
    ASSERT_TRUE(registry->enterExperiment(5006));
    // Each opening sends its own request, even with smoothing already off.
    EXPECT_EQ(takeRequests().filter("smoothing"), (QStringList{"0 default smoothing off", "0 default smoothing off"}));
    const QList<experimentWidget *> windows = openWindows();
    ASSERT_EQ(windows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        windows[i]->close();
        DialogDriver::deliverPosted();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After the first close one window is still open, so nothing may be sent; the second
        // leaves none and brings exactly one request. Reading after the deferred delete keeps the
        // check valid whether the close or the destruction sends it.
        EXPECT_EQ(takeRequests().filter("smoothing"),
                  i == 0 ? QStringList{} : QStringList{"0 default smoothing on"});
    }
}

TEST_F(CartRegistry, AnUnknownIdOpensNothing)
{
    auto *registry = moviraExpManagement::getInstance();
    QSignalSpy closes(registry, &moviraExpManagement::closeSignals);
    EXPECT_FALSE(registry->enterExperiment(4013));
    // Posted events are delivered first, so a window or close signal that was merely queued would
    // still fail the checks.
    DialogDriver::deliverPosted();
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(closes.count(), 0);
}

} // namespace
