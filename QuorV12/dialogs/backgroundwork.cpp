/*
 * Counts the waits in progress and holds back calls asked for meanwhile. The last WaitingOffThread
 * to end posts them to their contexts' threads, so nested waits release nothing early.
 */
#include "backgroundwork.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace {

// Of the window's thread only.
int g_waits = 0;
struct After
{
    QPointer<QObject> context;
    std::function<void()> then;
};
std::vector<After> g_after;

} // namespace

WaitingOffThread::WaitingOffThread()
{
    ++g_waits;
}

WaitingOffThread::~WaitingOffThread()
{
    if (--g_waits > 0)
        return;
    std::vector<After> after;
    // Emptied before posting, so each held call is handed out once.
    after.swap(g_after);
    for (After &a : after)
        if (a.context)
            QMetaObject::invokeMethod(a.context, std::move(a.then), Qt::QueuedConnection);
}

void WaitingOffThread::waitUntil(QFutureWatcherBase &watcher)
{
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    bool busy = false;
    QTimer busyMark;
    busyMark.setSingleShot(true);
    QObject::connect(&busyMark, &QTimer::timeout, [&busy] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        busy = true;
    });
    busyMark.start(busyMarkDelayMs);
    // A watcher that has already finished would not signal again, and the loop would never quit.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Restored only if it was set: work of 50 ms never sets the cursor, work of 500 ms does at 200
    // ms.
    if (busy)
        QGuiApplication::restoreOverrideCursor();
}

bool isWaitingOffThread()
{
    return g_waits > 0;
}

void afterWaitingOffThread(QObject *context, std::function<void()> then)
{
    if (g_waits == 0) {
        then();
        return;
    }
    g_after.push_back({context, std::move(then)});
}
