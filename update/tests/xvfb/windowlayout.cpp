// The installer's window on a classroom laptop's 1366 × 768 screen with a
// window manager, on the system of LANG (the installer loads no
// translation), shown as the main program's start of it shows it and
// brought to each end a user can see it at: installing, a failed update
// with the old program started, one whose old files could not be put back,
// and one whose program could not be started again. Read from its own
// widgets: the window with its title bar (and its close button) inside the
// work area, no text cut. The screens stay as update-<case>.png in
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
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Ends, UpdateWindowLayout, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<shownEnd> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
