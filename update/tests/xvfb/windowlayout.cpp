// The installer's window on a classroom laptop's 1366 × 768 screen with a
// window manager, on the system of LANG (the installer loads no
// translation), shown as the main program's start of it shows it and
// brought to each end a user can see it at: installing, a failed update
// with the old program started, one whose old files could not be put back,
// and one whose program could not be started again. Read from its own
// widgets: the window with its title bar (and its close button) inside the
// work area, no text cut. A failed update stays in front of the old
// program's window that it starts. The screens stay as update-<case>.png in
// $UPDATE_SCREENSHOTS.
#include "install.h"
#include "mainwindow.h"
#include "support/installationfixture.h"

#include "TestFiles.h"
#include "WaitUntil.h"
#include "testing/layoutchecks.h"
#include "testing/screenshotchecks.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using testfiles::writeFile;

constexpr int kSettleMs = 10000;

struct shownEnd
{
    const char *name;
    bool started;      // the installation runs
    int failingRename; // 0: none
    bool restoreFails; // the rename after the failing one, the first putting back, fails too
    bool programGone;  // the main program cannot be started
};

const shownEnd kEnds[] = {
    {"installing", false, 0, false, false},
    {"failed-old-program-started", true, 1, false, false},
    {"failed-old-files-not-restored", true, 2, true, false},
    {"failed-program-not-started", true, 1, false, true},
};

void PrintTo(const shownEnd &end, std::ostream *out)
{
    *out << end.name;
}

class UpdateWindowLayout : public InstallationFixture, public ::testing::WithParamInterface<shownEnd>
{
};

TEST_P(UpdateWindowLayout, FitsTheScreenAndShowsItsWholeText)
{
    const shownEnd &end = GetParam();
    writeFile(update + QStringLiteral("/QuorV12"), "#!/bin/sh\n");
    writeFile(update + QStringLiteral("/data/table.xml"), "new table");
    if (end.programGone) {
        ASSERT_TRUE(QFile::remove(installation + QStringLiteral("/QuorV12")));
    }

    MainWindow window;
    int renames = 0;
    window.installer()->setRenamer([&](const QString &from, const QString &to) {
        ++renames;
        if (renames == end.failingRename || (end.restoreFails && renames == end.failingRename + 1))
            return false;
        return QFile::rename(from, to) || (QFile::remove(to) && QFile::rename(from, to));
    });
    window.show();
    ASSERT_TRUE(framedAndStill(&window, kSettleMs));
    if (end.started) {
        QSignalSpy texts(window.installer(), &install::updateText);
        emit window.startInstall({QStringLiteral("1735732800000"), update});
        ASSERT_TRUE(waitUntil([&] { return !texts.isEmpty(); }, 10000));
        ASSERT_TRUE(framedAndStill(&window, kSettleMs));
    }
    const QString text = window.findChild<QLabel *>(QStringLiteral("label"))->text();
    if (const QString folder = qEnvironmentVariable("UPDATE_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        grabScreen(folder + QStringLiteral("/update-%1.png").arg(QLatin1String(end.name)));
    }
    const QStringList faults = layoutFaults(&window, 2.0);
    EXPECT_TRUE(faults.isEmpty()) << text.toStdString() << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// The output of an X tool, empty when it failed.
QString xTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The windows the window manager stacks, from the bottom up.
QList<WId> stackedWindows()
{
    QList<WId> windows;
    const QString listed = xTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                                           QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    for (const QRegularExpressionMatch &id : QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(listed))
        windows << WId(id.captured().toULongLong(nullptr, 16));
    return windows;
}

bool viewable(WId window)
{
    return xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
        .contains(QStringLiteral("IsViewable"));
}

using UpdateWindowInFront = InstallationFixture;

// Started on an update folder that does not exist, the installer says so and
// starts the old program, whose window (as large as the screen) the window
// manager maps and raises: the message stays in front of it.
TEST_F(UpdateWindowInFront, StaysInFrontOfTheOldProgramItStarts)
{
    // The old program's process id in the marker, then its window.
    writeFile(installation + QStringLiteral("/QuorV12"),
              "#!/bin/sh\necho $$ > \"$PWD/marker\"\nexec xmessage -geometry 1366x768+0+0 QuorV12\n");
    MainWindow window;
    window.show();
    ASSERT_TRUE(framedAndStill(&window, kSettleMs));
    emit window.startInstall({QStringLiteral("1735732800000"), root.path() + QStringLiteral("/QuorV12_missing")});
    WId program = 0;
    const bool shown = waitUntil(
        [&] {
            for (WId listed : stackedWindows())
                if (listed != window.winId())
                    program = listed;
            return program && viewable(program);
        },
        kSettleMs);
    const QList<WId> stacked = stackedWindows();
    if (const QString folder = qEnvironmentVariable("UPDATE_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        grabScreen(folder + QStringLiteral("/update-failed-in-front.png"));
    }
    if (const pid_t started = pid_t(testfiles::readFile(marker()).trimmed().toInt()); started > 0)
        ::kill(started, SIGTERM);
    ASSERT_TRUE(shown) << "the old program's window was not mapped";
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("label"))->text(),
              QStringLiteral("Software update failed, the old version of QuorV12 will be launched"));
    ASSERT_FALSE(stacked.isEmpty());
    EXPECT_EQ(stacked.last(), window.winId()) << "the installer's window is not in front";
}

INSTANTIATE_TEST_SUITE_P(Ends, UpdateWindowLayout, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<shownEnd> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
