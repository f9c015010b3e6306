// The start after an update installation that went wrong: a folder the
// recovery brought back starts without a word; one it could neither undo nor
// finish is said as the installer says it, logged, and not started on.
#include "shell/update/installrecovery.h"

#include "TestFiles.h"
#include "support/logcapture.h"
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        c.leave(folder.path());
        LogCapture log;
        QString said;
        DialogDriver driver;
        if (!c.starts) {
            driver.then(QStringLiteral("installationNotRestored"), [&said](QWidget *box) {
                said = static_cast<QMessageBox *>(box)->text();
                DialogDriver::pressButton(box, QStringLiteral("OK"));
            });
        }

        EXPECT_EQ(mayStartAfterRecovery(InstallJournal::recover(folder.path()), folder.path()), c.starts);

        EXPECT_TRUE(driver.finished()) << driver.report();
        if (c.starts) {
            EXPECT_EQ(readFile(folder.filePath(QStringLiteral("QuorV12"))), QByteArray("old program"));
            EXPECT_FALSE(LogCapture::text().contains(QStringLiteral("needs installing again")));
            continue;
        }
        EXPECT_EQ(said, QStringLiteral("Software update failed and the old version of QuorV12 could not be restored, "
                                       "please install QuorV12 again"));
        EXPECT_TRUE(LogCapture::text().contains(QStringLiteral("needs installing again")))
            << qPrintable(LogCapture::text());
        EXPECT_TRUE(LogCapture::text().contains(folder.path())) << qPrintable(LogCapture::text());
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(InstallJournal::fileName()))) << "the next start says so too";
    }
}

} // namespace
