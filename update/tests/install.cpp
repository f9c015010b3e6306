// Installing an unpacked update over a temporary installation whose main
// program is a stand-in that writes a marker when it is started.
#include "install.h"

#include "TestFiles.h"
#include "support/installationfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

class InstallTest : public InstallationFixture
{
protected:
    // Runs the installation and waits for the stand-in to be started, its
    // line written whole (the shell makes the file before it writes to it),
    // or, when `starts` is false, makes sure that it is not.
    QStringList run(const QStringList &arguments, const install::Renamer &renamer = {}, bool starts = true)
    {
        install installer;
        if (renamer)
            installer.setRenamer(renamer);
        QSignalSpy texts(&installer, &install::updateText);
        installer.startInstall(arguments);
        if (starts)
            EXPECT_TRUE(QTest::qWaitFor([this] { return readFile(marker()).endsWith('\n'); }, 10000));
        else
            EXPECT_FALSE(QTest::qWaitFor([this] { return QFileInfo::exists(marker()); }, 1000));
        QStringList shown;
        for (const QList<QVariant> &text : texts)
            shown.append(text.at(0).toString());
        return shown;
    }
};

const QString kSuccess = QStringLiteral("Software update successful, QuorV12 will be launched");
const QString kFailure = QStringLiteral("Software update failed, the old version of QuorV12 will be launched");

TEST_F(InstallTest, CopiesTheUpdateOverTheInstallationAndStartsTheProgram)
{
    writeFile(update + QStringLiteral("/data/table.xml"), "new table");
    writeFile(update + QStringLiteral("/html/new/index.html"), "<html/>");
    writeFile(update + QStringLiteral("/.hidden"), "hidden");
    writeFile(update + QStringLiteral("/.secret/inside.txt"), "hidden folder");
    ASSERT_TRUE(QFile::link(root.path() + QStringLiteral("/keep.txt"), update + QStringLiteral("/link")));

    EXPECT_EQ(run({QStringLiteral("1735732800000"), update}), QStringList({kSuccess}));

    EXPECT_EQ(readFile(installation + QStringLiteral("/data/table.xml")), QByteArray("new table"));
    EXPECT_EQ(readFile(installation + QStringLiteral("/html/new/index.html")), QByteArray("<html/>"));
    EXPECT_EQ(readFile(installation + QStringLiteral("/keep.txt")), QByteArray("not in the update"));
    EXPECT_FALSE(QFileInfo::exists(installation + QStringLiteral("/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(installation + QStringLiteral("/.secret")));
    EXPECT_FALSE(QFileInfo::exists(installation + QStringLiteral("/link")));
    EXPECT_FALSE(QFileInfo::exists(update));
    EXPECT_EQ(recordedTime(), QStringLiteral("1735732800000"));
    EXPECT_EQ(readFile(marker()), QByteArray("started\n"));
    // Other settings of config.ini stay; no temporary copy is left.
    EXPECT_EQ(QSettings(installation + QStringLiteral("/config.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("Language/language")).toString(), QStringLiteral("zh_CN"));
    for (const QString &file : snapshot(installation).keys())
        EXPECT_FALSE(file.contains(QStringLiteral(".update-"))) << qPrintable(file);
}

TEST_F(InstallTest, AnEmptyUpdateIsRecordedAndItsFolderDeleted)
{
    QDir().mkpath(update);
    const QMap<QString, QByteArray> before = snapshot(installation);
    EXPECT_EQ(run({QStringLiteral("1735732800000"), update}), QStringList({kSuccess}));
    EXPECT_FALSE(QFileInfo::exists(update));
    EXPECT_EQ(recordedTime(), QStringLiteral("1735732800000"));
    QMap<QString, QByteArray> after = snapshot(installation);
    after.remove(QStringLiteral("marker"));
    after.remove(QStringLiteral("config.ini"));
    QMap<QString, QByteArray> expected = before;
    expected.remove(QStringLiteral("config.ini"));
    EXPECT_EQ(after, expected);
}

// An installation that cannot be completed changes no file of the
// installation, keeps the update folder for another try, records no release
// time and says so; the old program is started all the same.
TEST_F(InstallTest, AFailedCopyKeepsTheOldFilesAndTheUpdateFolder)
{
    const struct
    {
        const char *name;
        std::function<bool(const QString &installation)> block; // false: cannot be set up here
    } cases[] = {
        {"a folder where the update has a file",
         [](const QString &installation) { return QDir().mkpath(installation + QStringLiteral("/zz/blocked.txt/x")); }},
        {"a read-only folder",
         [](const QString &installation) {
             const QString folder = installation + QStringLiteral("/zz");
             QDir().mkpath(folder);
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
             // Whoever may write there anyway (root) cannot see this failure.
             QFile probe(folder + QStringLiteral("/probe"));
             const bool blocked = !probe.open(QIODevice::WriteOnly);
             probe.remove();
             return blocked;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(installation + QStringLiteral("/zz")).removeRecursively();
        QFile::remove(marker());
        if (!c.block(installation)) {
            QFile::setPermissions(installation + QStringLiteral("/zz"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            continue;
        }
        writeFile(update + QStringLiteral("/data/table.xml"), "new table");
        writeFile(update + QStringLiteral("/zz/blocked.txt"), "new");
        const QMap<QString, QByteArray> before = snapshot(installation);

        EXPECT_EQ(run({QStringLiteral("1735732800000"), update}), QStringList({kFailure}));

        QMap<QString, QByteArray> after = snapshot(installation);
        after.remove(QStringLiteral("marker"));
        EXPECT_EQ(after, before);
        EXPECT_EQ(readFile(update + QStringLiteral("/data/table.xml")), QByteArray("new table"));
        EXPECT_EQ(recordedTime(), QString());
        QFile::setPermissions(installation + QStringLiteral("/zz"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A rename into place that fails when other files of the update are already
// in place: those are taken out again, every old file comes back and the old
// program is started. When an old file cannot be put back either, no program
// is started on the broken folder. The update's files are renamed in name
// order, each replaced file renamed aside first: QuorV12 (renames 1 and 2),
// data/table.xml (3, 4), keep.txt (5, 6), zz/added.txt (7).
TEST_F(InstallTest, AFailedRenameBringsBackTheOldFiles)
{
    writeFile(update + QStringLiteral("/QuorV12"), "#!/bin/sh\necho new >> \"$PWD/marker\"\n");
    writeFile(update + QStringLiteral("/data/table.xml"), "new table");
    writeFile(update + QStringLiteral("/keep.txt"), "new keep");
    writeFile(update + QStringLiteral("/zz/added.txt"), "added");
    const QMap<QString, QByteArray> before = snapshot(installation);
    const QString kNotRestored = QStringLiteral(
        "Software update failed and the old version of QuorV12 could not be restored, please install QuorV12 again");
    const struct
    {
        const char *name;
        int failing;       // the rename that fails
        bool restoreFails; // and the one after it, the first putting back
    } cases[] = {
        {"the first old file cannot be renamed aside", 1, false},
        {"the second new file cannot be renamed into place", 4, false},
        {"the last new file cannot be renamed into place", 7, false},
        {"an old file cannot be renamed aside after two are in place", 5, false},
        {"the old file of the failed rename cannot be put back", 4, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(marker());
        int calls = 0;
        const install::Renamer renamer = [&](const QString &from, const QString &to) {
            ++calls;
            if (calls == c.failing || (c.restoreFails && calls == c.failing + 1))
                return false;
            return QFile::rename(from, to) || (QFile::remove(to) && QFile::rename(from, to));
        };

        EXPECT_EQ(run({QStringLiteral("1735732800000"), update}, renamer, !c.restoreFails),
                  QStringList({c.restoreFails ? kNotRestored : kFailure}));

        QMap<QString, QByteArray> after = snapshot(installation);
        after.remove(QStringLiteral("marker"));
        EXPECT_EQ(recordedTime(), QString());
        EXPECT_EQ(readFile(update + QStringLiteral("/data/table.xml")), QByteArray("new table")) << "the update stays";
        if (c.restoreFails) {
            EXPECT_NE(after, before);
            return;
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(readFile(marker()), QByteArray("started\n")) << "the old program";
    }
}

// No update folder, one that is the installation itself or holds it: nothing
// is copied or deleted and no release time recorded.
TEST_F(InstallTest, WithoutAProperUpdateFolderNothingIsTouched)
{
    writeFile(update + QStringLiteral("/data/table.xml"), "new table");
    const QList<QStringList> argumentLists = {
        {},
        {QStringLiteral("1735732800000"), QString()},
        {QStringLiteral("1735732800000"), installation},
        {QStringLiteral("1735732800000"), installation + QStringLiteral("/data/..")},
        {QStringLiteral("1735732800000"), root.path() + QStringLiteral("/..")},
        {QStringLiteral("1735732800000"), root.path() + QStringLiteral("/missing")},
    };
    for (const QStringList &arguments : argumentLists) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QFile::remove(marker());
        const QMap<QString, QByteArray> before = snapshot(installation);
        EXPECT_EQ(run(arguments), QStringList({kFailure}));
        QMap<QString, QByteArray> after = snapshot(installation);
        after.remove(QStringLiteral("marker"));
        QMap<QString, QByteArray> expected = before;
        expected.remove(QStringLiteral("marker"));
        EXPECT_EQ(after, expected);
        EXPECT_EQ(recordedTime(), QString());
    }
}

TEST_F(InstallTest, OnlyADecimalReleaseTimeIsRecorded)
{
    for (const char *time : {"12ab", "", "1e9", "17357328000000000000000"}) {
        SCOPED_TRACE(time);
        QFile::remove(marker());
        QDir().mkpath(update);
        EXPECT_EQ(run({QString::fromLatin1(time), update}), QStringList({kSuccess}));
        EXPECT_EQ(recordedTime(), QString());
    }
}

TEST_F(InstallTest, CopyingNeedsBothFolders)
{
    writeFile(update + QStringLiteral("/a.txt"), "a");
    install installer;
    EXPECT_FALSE(installer.cpDir(QString(), installation));
    EXPECT_FALSE(installer.cpDir(update, QString()));
    EXPECT_FALSE(QFileInfo::exists(installation + QStringLiteral("/a.txt")));
}

TEST_F(InstallTest, TheProgramInstallsAndRestartsTheMainProgram)
{
    writeFile(update + QStringLiteral("/data/table.xml"), "new table");
    QProcess program;
    program.setWorkingDirectory(installation);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(UPDATE_PROGRAM), {QStringLiteral("1735732800000"), update});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return readFile(marker()).endsWith('\n'); }, 10000));
    EXPECT_EQ(readFile(installation + QStringLiteral("/data/table.xml")), QByteArray("new table"));
    EXPECT_EQ(recordedTime(), QStringLiteral("1735732800000"));
    const QByteArray debugLog = readFile(installation + QStringLiteral("/Debug_update.log"));
    EXPECT_TRUE(debugLog.startsWith("Debug: File:(")) << debugLog.constData();
    EXPECT_TRUE(debugLog.contains(" main2 (")) << debugLog.constData();
    EXPECT_TRUE(debugLog.contains("start success")) << debugLog.constData();
}

} // namespace
