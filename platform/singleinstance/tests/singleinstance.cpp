/*
 * Sets first and later copies against each other, some in this process and some as separate
 * programs, and checks what the first one signals. A guard created here is served by the test's
 * own thread, so it answers only while that thread's event loop turns; the helper that starts a
 * second program therefore waits with qWaitFor instead of blocking. Each test uses its own id,
 * which keeps its lock and socket apart from those of the other tests.
 */
#include "SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// The process id separates test programs that run at the same time, the name separates the tests
// within one run.
QString uniqueId(const char *name)
{
    return QStringLiteral("SingleInstanceTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(name);
}

// Returns the program's exit code; -1 stands for a crash or a run longer than ten seconds, so
// neither passes for a code the tests expect.
int runSecondStart(const QString &appId, const QString &message,
                   const QString &program = QStringLiteral(SINGLEINSTANCE_PROBE))
{
    QProcess probe;
    probe.start(program, {appId, message});
    // The first copy answers from this thread's event loop.
    if (!QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 10000)) {
        probe.kill();
        probe.waitForFinished();
        return -1;
    }
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}

} // namespace

TEST(SingleInstance, SecondStartEndsWithZeroAndTheFirstGetsItsMessage)
{
    SingleInstanceGuard first(uniqueId("message"));
    ASSERT_FALSE(first.isRunning());
    QSignalSpy received(&first, &SingleInstanceGuard::messageReceived);

    EXPECT_EQ(runSecondStart(first.id(), QStringLiteral("raise_window_noop")), 0);
    // The signal may already have come while the probe was awaited. wait() returns true only for a
    // further emission, so the count settles that case.
    ASSERT_TRUE(received.wait(2000) || received.count() == 1);
    EXPECT_EQ(received.takeFirst().at(0).toString(), QStringLiteral("raise_window_noop"));

    // In the same process a second guard is a later start as well.
    SingleInstanceGuard second(first.id());
    EXPECT_TRUE(second.isRunning());
    EXPECT_FALSE(first.sendMessage(QStringLiteral("x"), 100)) << "the first copy sends nothing";
}

TEST(SingleInstance, SendToolTellsWhetherACopyRunsAndHandsItTheMessage)
{
    // Both halves share this id, so a lock left behind by the tool's first run would turn the
    // guard below into a later copy.
    const QString appId = uniqueId("send");
    const QString send = QStringLiteral(SINGLEINSTANCE_SEND);
    EXPECT_EQ(runSecondStart(appId, QStringLiteral("raise_window_noop"), send), 1) << "no copy runs";
    {
        // Asking took no lock along: the next start is the first.
        SingleInstanceGuard first(appId);
        ASSERT_FALSE(first.isRunning());
        QSignalSpy received(&first, &SingleInstanceGuard::messageReceived);
        EXPECT_EQ(runSecondStart(appId, QStringLiteral("raise_window_noop"), send), 0);
        ASSERT_TRUE(received.count() == 1 || received.wait(2000));
        EXPECT_EQ(received.takeFirst().at(0).toString(), QStringLiteral("raise_window_noop"));
    }
}

TEST(SingleInstance, LockOfACrashedFirstCopyIsTakenOver)
{
    const QString appId = uniqueId("crash");
    QProcess holder;
    // The empty message only fills its place, because the probe looks for "hold" in its third
    // argument.
    holder.start(QStringLiteral(SINGLEINSTANCE_PROBE), {appId, QString(), QStringLiteral("hold")});
    // The probe prints its line only after its guard turned out to be the first, so this output
    // proves that the lock is held before another guard tries.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAll().trimmed(), QByteArray("first"));
    {
        // Lives only in this block, so it is gone before the kill and the next guard meets nothing
        // but what the killed copy left.
        SingleInstanceGuard later(appId);
        EXPECT_TRUE(later.isRunning());
    }

    holder.kill(); // dies without releasing its lock or socket
    // Reaps the killed process. Until then its id can still count as running, and its lock as
    // held.
    holder.waitForFinished();

    SingleInstanceGuard next(appId);
    EXPECT_FALSE(next.isRunning());
    QSignalSpy received(&next, &SingleInstanceGuard::messageReceived);
    EXPECT_EQ(runSecondStart(appId, QStringLiteral("hello")), 0);
    EXPECT_TRUE(received.count() == 1 || received.wait(2000));
}

TEST(SingleInstance, OversizedMessageIsDropped)
{
    SingleInstanceGuard first(uniqueId("oversized"));
    QSignalSpy received(&first, &SingleInstanceGuard::messageReceived);

    QLocalSocket socket;
    socket.connectToServer(first.serverName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }, 2000));
    QByteArray bytes;
    // QDataStream writes big-endian by default, as the message header needs. The length announced
    // is 65537, yet only 16 bytes of text follow, so the refusal has to come from the
    // announcement.
    QDataStream(&bytes, QIODevice::WriteOnly) << quint32(SingleInstanceGuard::maxMessageBytes + 1);
    socket.write(bytes + QByteArray(16, 'a'));
    socket.flush();

    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 2000));
    EXPECT_EQ(received.count(), 0);
}

// A later copy that connects and never sends its whole message is dropped
// after the time-out, so it cannot hold the first copy's socket; the next
// copy's message still arrives.
TEST(SingleInstance, AClientWithoutAWholeMessageIsDroppedAfterTheTimeOut)
{
    SingleInstanceGuard first(uniqueId("timeout"));
    QSignalSpy received(&first, &SingleInstanceGuard::messageReceived);

    QByteArray announced;
    QDataStream(&announced, QIODevice::WriteOnly) << quint32(10);
    // The first client stops inside the four-byte header, the second after 3 of its 10 announced
    // bytes. The explicit size 2 keeps the zero bytes, at which a plain C string would end.
    const QByteArray partial[] = {QByteArray("\0\0", 2), announced + "abc"};
    QLocalSocket clients[2];
    for (int i = 0; i < 2; ++i) {
        clients[i].connectToServer(first.serverName());
        ASSERT_TRUE(clients[i].waitForConnected(2000));
        clients[i].write(partial[i]);
        clients[i].flush();
    }
    // Waits 1000 of the 2000 ms with the event loop running, so a copy that drops clients too
    // early shows up here.
    QTest::qWait(SingleInstanceGuard::clientTimeoutMs / 2);
    for (QLocalSocket &client : clients)
        EXPECT_EQ(client.state(), QLocalSocket::ConnectedState) << "within the time-out it may go on";
    for (QLocalSocket &client : clients)
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; },
                                    SingleInstanceGuard::clientTimeoutMs + 3000));
    EXPECT_EQ(received.count(), 0);

    EXPECT_EQ(runSecondStart(first.id(), QStringLiteral("raise_window_noop")), 0);
    EXPECT_TRUE(received.count() == 1 || received.wait(2000));
}
