#pragma once

// Work too long for the window's thread (writing a long document or table,
// reading a long file) done on a thread of the pool, from a copy of what it
// needs made before: the work touches no widget.
//
// offThread hands the result to `done` on the owner's thread once it is
// ready; once the watcher it gives (or the owner) is deleted, `done` is not
// run.
//
// waitOffThread returns the result to its caller, who waits while the event
// loop goes on: the windows are painted and answer, what the user does in
// them meanwhile (a click, a key) is held and comes once the work is done,
// and when the work lasts longer than a moment the cursor says the program
// is busy. While such a wait lasts, isWaitingOffThread() is true: what must
// come after the work (a new collection, another save) is asked for with
// afterWaitingOffThread.

#include <QEventLoop>
#include <QFuture>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <utility>

// Runs `work` on the global thread pool; the future of its result. The
// pool's side holds the future's interface, not a QPromise: a QPromise let go
// of after the window's thread took its result (which resets the future)
// took the future for unfinished and finished it again, cancelled and empty,
// and its watcher told `finished` a second time.
template <typename T, typename Work>
QFuture<T> startOnPool(Work work)
{
    QFutureInterface<T> result;
    result.reportStarted();
    QFuture<T> future = result.future();
    QThreadPool::globalInstance()->start([result, work = std::move(work)]() mutable {
        result.reportAndMoveResult(work());
        result.reportFinished();
    });
    return future;
}

template <typename T, typename Work, typename Done>
QFutureWatcher<T> *offThread(QObject *owner, Work work, Done done)
{
    auto *watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done] {
        watcher->deleteLater();
        done(watcher->future().takeResult());
    });
    watcher->setFuture(startOnPool<T>(std::move(work)));
    return watcher;
}

// While one lives: user input is held, the busy cursor shown after a moment,
// and isWaitingOffThread() true. Runs what was asked for meanwhile as the
// last one ends.
class WaitingOffThread
{
public:
    // How long the work may take before the cursor says the program is busy.
    static constexpr int busyMarkDelayMs = 200;

    WaitingOffThread();
    ~WaitingOffThread();
    WaitingOffThread(const WaitingOffThread &) = delete;
    WaitingOffThread &operator=(const WaitingOffThread &) = delete;

    // Runs the event loop, user input held, until the watcher's work is done.
    void waitUntil(QFutureWatcherBase &watcher);
};

bool isWaitingOffThread();
// Calls `then` now when no wait lasts, else in the context's thread once the
// last one has ended (not at all when the context is gone by then).
void afterWaitingOffThread(QObject *context, std::function<void()> then);

template <typename T, typename Work>
T waitOffThread(Work work)
{
    WaitingOffThread waiting;
    QFutureWatcher<T> watcher;
    QFuture<T> future = startOnPool<T>(std::move(work));
    watcher.setFuture(future);
    waiting.waitUntil(watcher);
    // Also when the program was told to end meanwhile: the work is not left
    // holding what it writes.
    future.waitForFinished();
    return future.takeResult();
}
