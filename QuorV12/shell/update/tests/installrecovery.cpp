// The start after an update installation that went wrong: a folder the
// recovery brought back, or whose journal was cut short before any work,
// starts without a word; one it could neither undo nor finish is said as the
// installer says it, logged, and not started on.
#include "shell/update/installrecovery.h"

#include "LogCapture.h"
#include "TestFiles.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

// A program folder whose update the installer could not put in place, nor
// its old program back (the journal stays, the old program set aside).
void leaveBrokenInstallation(const QString &folder)
{
    writeFile(folder + QStringLiteral("/QuorV12"), "old program");
    writeFile(folder + QStringLiteral("/update/QuorV12"), "new program");
    InstallJournal::Plan plan;
    plan.source = folder + QStringLiteral("/update");
    plan.files = {{QStringLiteral("QuorV12"), true}};
    int renames = 0;
    // The old program set aside; the new one not put in place, nor the old one back.
    const InstallJournal::Renamer failsAfterTheFirst = [&renames](const QString &from, const QString &to) {
        return ++renames == 1 && QFile::rename(from, to);
    };
    ASSERT_EQ(InstallJournal::install(folder, plan, failsAfterTheFirst), InstallJournal::Outcome::Broken);
    ASSERT_FALSE(QFileInfo::exists(folder + QStringLiteral("/QuorV12")));
}

// A program folder whose installer was cut off while it wrote its journal,
// before anything else: the journal holds `written`.
void leaveCutJournal(const QString &folder, const QByteArray &written)
{
    writeFile(folder + QStringLiteral("/QuorV12"), "old program");
    writeFile(folder + QLatin1Char('/') + InstallJournal::fileName(), written);
}

TEST(InstallRecovery, AFolderLeftNeitherOldNorNewIsSaidLoggedAndNotStartedOn)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &folder)> leave;
        bool starts;
    } cases[] = {
        {"the installer could not put the old program back, the start can", leaveBrokenInstallation, true},
        {"a folder stands where the old program goes back",
         [](const QString &folder) {
             leaveBrokenInstallation(folder);
             writeFile(folder + QStringLiteral("/QuorV12/in the way"), "");
         },
         false},
        {"the journal cannot be read",
         [](const QString &folder) {
             writeFile(folder + QLatin1Char('/') + InstallJournal::fileName(), "update journal 1\nthe rest lost\n");
         },
         false},
        // A kill or a power cut right after the journal was made: nothing of
        // the update was done, the journal goes and the program starts.
        {"an empty journal", [](const QString &folder) { leaveCutJournal(folder, ""); }, true},
        {"a journal cut inside its first line", [](const QString &folder) { leaveCutJournal(folder, "update jour"); },
         true},
        {"a journal of its first line alone, cut before its end",
         [](const QString &folder) { leaveCutJournal(folder, "update journal 1"); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        c.leave(folder.path());
        LogCapture log;
        QString said;
        // A box where none belongs is answered too, so that it is seen.
        DialogDriver driver;
        driver.then(QStringLiteral("installationNotRestored"), [&said](QWidget *box) {
            said = static_cast<QMessageBox *>(box)->text();
            DialogDriver::pressButton(box, QStringLiteral("OK"));
        });

        EXPECT_EQ(mayStartAfterRecovery(InstallJournal::recover(folder.path()), folder.path()), c.starts);

        if (c.starts) {
            EXPECT_EQ(said, QString());
            EXPECT_EQ(readFile(folder.filePath(QStringLiteral("QuorV12"))), QByteArray("old program"));
            EXPECT_FALSE(LogCapture::text().contains(QStringLiteral("needs installing again")));
            EXPECT_FALSE(QFileInfo::exists(folder.filePath(InstallJournal::fileName())));
            continue;
        }
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(said, QStringLiteral("Software update failed and the old version of QuorV12 could not be restored, "
                                       "please install QuorV12 again"));
        EXPECT_TRUE(LogCapture::text().contains(QStringLiteral("needs installing again")))
            << qPrintable(LogCapture::text());
        EXPECT_TRUE(LogCapture::text().contains(folder.path())) << qPrintable(LogCapture::text());
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(InstallJournal::fileName()))) << "the next start says so too";
    }
}

} // namespace
