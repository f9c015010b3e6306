/*
 * Checks the ending by name outside Windows against real processes: a copy started elsewhere must
 * survive, and a failed start must leave nothing in the list. The tests share the one runner, so
 * each must leave no program of its own running.
 */
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

TEST(ProgramRunner, EndsOnlyTheCopiesItStartedAndReportsTheOutcome)
{
    ProgramRunner *runner = ProgramRunner::instance();
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());

    // A copy started outside the runner is not its business.
    QProcess outside;
    outside.start(sleep, {QStringLiteral("30")});
    ASSERT_TRUE(outside.waitForStarted());

    QSignalSpy ended(runner, &ProgramRunner::ended);
    runner->end(QStringLiteral("sleep"));
    ASSERT_TRUE(ended.wait(2000));
    // A "sleep" is running, but not one from start(), so the code is that for nothing found.
    EXPECT_EQ(ended.takeFirst(), (QVariantList{QStringLiteral("sleep"), ProgramRunner::notRunningExitCode}));

    EXPECT_FALSE(runner->isRunning(QStringLiteral("sleep")));

    ASSERT_TRUE(runner->start(sleep, {QStringLiteral("30")}));
    EXPECT_TRUE(runner->isRunning(QStringLiteral("sleep")));
    runner->end(QStringLiteral("sleep"));
    ASSERT_TRUE(ended.wait(2000));
    EXPECT_EQ(ended.takeFirst(), (QVariantList{QStringLiteral("sleep"), 0}));
    EXPECT_EQ(outside.state(), QProcess::Running);
    // ended() reports that the kill was sent, not that the process is gone, so its end is awaited
    // separately with events being processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runner->isRunning(QStringLiteral("sleep")); }, 2000));

    outside.kill();
    outside.waitForFinished();
}

TEST(ProgramRunner, AProgramThatCannotStartIsNotKept)
{
    ProgramRunner *runner = ProgramRunner::instance();
    EXPECT_FALSE(runner->start(QStringLiteral("/nonexistent/QuorV12CameraApp"), {}));
    QSignalSpy ended(runner, &ProgramRunner::ended);
    // Had the failed process counted as a running copy, this would report 0.
    runner->end(QStringLiteral("QuorV12CameraApp"));
    ASSERT_TRUE(ended.wait(2000));
    EXPECT_EQ(ended.takeFirst().at(1).toInt(), ProgramRunner::notRunningExitCode);
}
