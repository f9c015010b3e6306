// Work done on the thread pool and its result handed to the window's thread.
#include "dialogs/backgroundwork.h"

#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

// What a work holds and lets go of on the pool's thread once the window's
// thread has taken the work's result, as a long curve's points are freed
// there after the curve is drawn.
struct Lingering
{
    explicit Lingering(const std::atomic<bool> &taken) : taken(taken) {}
    Lingering(const Lingering &) = delete;
    Lingering &operator=(const Lingering &) = delete;
    ~Lingering()
    {
        const QDeadlineTimer deadline(5000);
        while (!taken.load() && !deadline.hasExpired())
            QThread::msleep(1);
    }
    const std::atomic<bool> &taken;
};

// offThread's result reaches `done` once, and the future it came in stays a
// finished one, not a cancelled one, once the pool's thread has let go of
// the work: `done` here waits for that (a long curve's points, freed on the
// pool's thread after the window took the curve, made that wait by chance).
// A future the pool's side took for unfinished once its result was taken
// was finished again, cancelled and empty: its watcher told `finished` a
// second time, and `done` took a result that was not there.
template <typename T, typename Make, typename Check>
void expectHandedOverOnce(Make make, Check check)
{
    QObject owner;
    int calls = 0;
    std::atomic<bool> taken{false};
    bool cancelled = false;
    QFutureWatcher<T> *watcher = nullptr;
    // Moved, never copied, to the pool's thread, which lets go of it.
    auto work = [lingering = std::make_shared<Lingering>(taken), make] {
        (void)lingering;
        return make();
    };
    watcher = offThread<T>(&owner, std::move(work), [&](const T &result) {
        ++calls;
        taken = true;
        check(result);
        QThreadPool::globalInstance()->waitForDone();
        cancelled = watcher->isCanceled();
    });
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }, 10000)) << "the result never came";
    // What the pool's thread told after, delivered: the thread had ended
    // before the result was taken, so a call queued now comes after it all.
    bool later = false;
    QMetaObject::invokeMethod(&owner, [&] { later = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(waitUntil([&] { return later; }, 10000));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(cancelled);
}

} // namespace

TEST(BackgroundWork, AResultIsHandedOverOnceWhenThePoolsThreadEndsAfterItsTaker)
{
    {
        SCOPED_TRACE("a curve's points as the plot takes them, shared");
        expectHandedOverOnce<QList<QSharedPointer<QList<double>>>>(
            [] {
                QList<QSharedPointer<QList<double>>> curves;
                curves.append(QSharedPointer<QList<double>>::create(QList<double>{1, 2, 3}));
                return curves;
            },
            [](const QList<QSharedPointer<QList<double>>> &result) {
                ASSERT_EQ(result.size(), 1);
                EXPECT_EQ(*result.first(), (QList<double>{1, 2, 3}));
            });
    }
    {
        SCOPED_TRACE("a document's reading");
        expectHandedOverOnce<QString>([] { return QStringLiteral("读完"); },
                                      [](const QString &result) { EXPECT_EQ(result, QStringLiteral("读完")); });
    }
}
