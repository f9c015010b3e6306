// The installer's log lines and files.
#include "updateloghandler.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(UpdateLog, LinesCarryTagPositionTextAndTime)
{
    // A default-constructed QLocale copies the current default, which the test replaces because
    // the day name in the stamp follows it: Thu for 21 November 2024 in English.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime time(QDate(2024, 11, 21), QTime(10, 53, 36));
    const QMessageLogContext none;
    EXPECT_EQ(updateLogLine(QtDebugMsg, none, QStringLiteral("main2"), time),
              QStringLiteral("Debug: File:() Line:(0) main2 (2024-11-21 10:53:36 Thu)\r\n"));
    const QMessageLogContext placed("install.cpp", 42, "f", "default");
    EXPECT_EQ(updateLogLine(QtWarningMsg, placed, QStringLiteral("\"a\" b"), time),
              QStringLiteral("Warning: File:(install.cpp) Line:(42) \"a\" b (2024-11-21 10:53:36 Thu)\r\n"));
    EXPECT_EQ(updateLogLine(QtInfoMsg, none, QStringLiteral("x"), time), QString());
    QLocale::setDefault(previous);

    const struct
    {
        QtMsgType type;
        const char *file;
    } files[] = {{QtDebugMsg, "Debug_update.log"},
                 {QtWarningMsg, "Warning_update.log"},
                 {QtCriticalMsg, "Critical_update.log"},
                 {QtFatalMsg, "Fatal_update.log"},
                 {QtInfoMsg, ""}};
    for (const auto &f : files)
        EXPECT_EQ(updateLogFileName(f.type), QString::fromLatin1(f.file)) << f.file;
}

TEST(UpdateLog, TheHandlerAppendsToTheLevelsFileInTheWorkingFolder)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The handler looks up the working folder at each call, so the switch has to come before the
    // first one.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QMessageLogContext none;
    updateLogHandler(QtDebugMsg, none, QStringLiteral("one"));
    updateLogHandler(QtDebugMsg, none, QStringLiteral("two"));
    updateLogHandler(QtCriticalMsg, none, QStringLiteral("three"));
    updateLogHandler(QtInfoMsg, none, QStringLiteral("four"));
    // Back before the assertions, as a failing ASSERT returns from the test at once and would
    // leave later tests in a removed folder.
    QDir::setCurrent(previous);

    QFile debug(folder.filePath(QStringLiteral("Debug_update.log")));
    ASSERT_TRUE(debug.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = debug.readAll().split('\n');
    // Two lines ending in \r\n, split at \n, give three parts: each line with its \r, then an
    // empty one.
    ASSERT_EQ(lines.size(), 3);
    // The handler stamps the line with the current time, so only the text around it is compared.
    EXPECT_TRUE(lines.at(0).startsWith("Debug: File:() Line:(0) one (") && lines.at(0).endsWith(")\r"));
    EXPECT_TRUE(lines.at(1).startsWith("Debug: File:() Line:(0) two ("));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Critical_update.log"))));
    // Info messages go nowhere.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
