// An installation cut off at each point of its work, as a kill or a power
// loss cuts it off, and the recovery at the next start: the program folder is
// then wholly old (the update folder kept for another try) or wholly new (the
// release time recorded, the update folder gone), and no temporary file or
// journal is left.
#include "install.h"

#include "TestFiles.h"
#include "support/installationfixture.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Step = InstallJournal::Step;
using testfiles::readFile;
using testfiles::writeFile;

const QString kReleaseTime = QStringLiteral("1735732800000");

class InterruptedInstall : public InstallationFixture
{
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        prepare();
    }

    // An old installation with the update inside it, nothing else.
    void prepare()
    {
        for (const QFileInfo &entry :
             QDir(installation).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
        writeInstallation();
        for (int i = 0; i < kLibraries; ++i)
            writeFile(installation + QStringLiteral("/lib/lib%1.so").arg(i), "old library " + QByteArray::number(i));

        writeFile(update + QStringLiteral("/QuorV12"), "#!/bin/sh\necho new >> \"$PWD/marker\"\n");
        QFile::setPermissions(update + QStringLiteral("/QuorV12"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(update + QStringLiteral("/data/table.xml"), "new table");
        writeFile(update + QStringLiteral("/data/added.xml"), "added table");
        writeFile(update + QStringLiteral("/html/new/index.html"), "<html/>");
        for (int i = 0; i < kLibraries; ++i)
            writeFile(update + QStringLiteral("/lib/lib%1.so").arg(i), "new library " + QByteArray::number(i));

        oldFiles = snapshot(installation, true, update);
        oldFiles.remove(QStringLiteral("config.ini"));
        updateFiles = snapshot(update, true);
        newFiles = oldFiles;
        for (auto it = updateFiles.cbegin(); it != updateFiles.cend(); ++it)
            newFiles.insert(it.key(), it.value());
    }

    // Runs the installer, which kills itself at the step's count-th passing.
    void runKilled(const QStringList &arguments)
    {
        QProcess killed;
        killed.setWorkingDirectory(installation);
        killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        killed.start(QStringLiteral(KILLED_INSTALLER), arguments);
        ASSERT_TRUE(killed.waitForFinished(30000));
        ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << "the point was never reached: " << killed.exitCode();
    }
    // The program folder wholly old or wholly new, nothing temporary left.
    void expectWhole(bool isNew)
    {
        QMap<QString, QByteArray> files = snapshot(installation, true, update);
        EXPECT_TRUE(files.take(QStringLiteral("config.ini")).contains("language=zh_CN"));
        EXPECT_EQ(files, isNew ? newFiles : oldFiles);
        EXPECT_EQ(recordedTime(), isNew ? kReleaseTime : QString());
        if (isNew)
            EXPECT_FALSE(QFileInfo::exists(update));
        else
            EXPECT_EQ(snapshot(update, true), updateFiles) << "the update stays for another try";
        for (const QString &name : snapshot(installation, true).keys())
            EXPECT_FALSE(name.contains(QStringLiteral(".update-"))) << qPrintable(name);
    }

    static constexpr int kLibraries = 8;
    // The update's files: QuorV12, data/added.xml, data/table.xml,
    // html/new/index.html and the libraries; all but two replace old ones.
    static constexpr int kFiles = 4 + kLibraries;
    static constexpr int kReplaced = kFiles - 2;

    QMap<QString, QByteArray> oldFiles;
    QMap<QString, QByteArray> newFiles;
    QMap<QString, QByteArray> updateFiles;
};

QString number(Step step)
{
    return QString::number(int(step));
}

TEST_F(InterruptedInstall, AKilledInstallationIsRolledBackOrFinishedAtTheNextStart)
{
    struct Point
    {
        Step step;
        int count;
    };
    const struct
    {
        const char *name;
        Point install;
        std::optional<Point> recovery; // the recovery killed too, then run again
        bool isNew;
    } cases[] = {
        {"the first copy made", {Step::Staged, 1}, {}, false},
        {"half the copies made", {Step::Staged, kFiles / 2}, {}, false},
        {"every copy made, no rename yet", {Step::Placing, 1}, {}, false},
        {"the first old file set aside", {Step::SetAside, 1}, {}, false},
        {"the first new file in place", {Step::Placed, 1}, {}, false},
        {"an old file set aside, its new one not yet in place", {Step::SetAside, kReplaced / 2}, {}, false},
        {"half the new files in place", {Step::Placed, kFiles / 2}, {}, false},
        {"every new file in place, not committed", {Step::Placed, kFiles}, {}, false},
        {"committed", {Step::Committed, 1}, {}, true},
        {"half the old files deleted", {Step::OldRemoved, kReplaced / 2}, {}, true},
        {"the release time recorded", {Step::Recorded, 1}, {}, true},
        {"the update folder removed", {Step::SourceRemoved, 1}, {}, true},
        {"half the new files in place, the roll-back killed after putting back two",
         {Step::Placed, kFiles / 2}, Point{Step::PutBack, 2}, false},
        {"committed, the finishing killed after deleting two old files",
         {Step::Committed, 1}, Point{Step::OldRemoved, 2}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        runKilled({QStringLiteral("install"), number(c.install.step), QString::number(c.install.count), kReleaseTime,
                   update});
        if (c.recovery)
            runKilled({QStringLiteral("recover"), number(c.recovery->step), QString::number(c.recovery->count)});
        // What the main program and the installer do first at their start.
        EXPECT_NE(InstallJournal::recover(installation), InstallJournal::Recovery::Failed);
        expectWhole(c.isNew);
        EXPECT_EQ(InstallJournal::recover(installation), InstallJournal::Recovery::None);

        prepare();
    }
}

// The next installation finds the journal of the one cut off, rolls it back
// and installs whole.
TEST_F(InterruptedInstall, TheNextInstallationUndoesTheOneCutOffFirst)
{
    runKilled({QStringLiteral("install"), number(Step::SetAside), QStringLiteral("1"), kReleaseTime, update});
    install installer;
    installer.startInstall({kReleaseTime, update});
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(installation + QStringLiteral("/marker")); }, 10000));
    EXPECT_EQ(readFile(installation + QStringLiteral("/marker")), QByteArray("new\n"));
    QFile::remove(installation + QStringLiteral("/marker"));
    expectWhole(true);
}

} // namespace
