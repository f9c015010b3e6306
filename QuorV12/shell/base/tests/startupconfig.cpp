// Start-up settings: the NetWork.ini search order and the listener's
// settings of a NetWork.ini that cannot be used.
#include "shell/base/startupconfig.h"
#include "testing/isolatedfolders.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSettings>

#include <functional>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(NetworkConfigSearch, TakesTheFirstFolderInOrder)
{
    IsolatedFolders folders;
    const QString root = folders.root() + QLatin1Char('/');
    const QString program = root + QStringLiteral("opt/vendor/QuorV12/bin");
    QDir().mkpath(program);
    // The seven candidates, first to last, as real folders of the tree.
    const QStringList candidates = {
        program,
        program + QStringLiteral("/etc"),
        root + QStringLiteral("opt/vendor/QuorV12/etc"),
        root + QStringLiteral("opt/vendor/QuorV12/QuorV12/etc"),
        root + QStringLiteral("opt/vendor/QuorV12/etc"), // ../../QuorV12/etc from bin
        root + QStringLiteral("etc/opt"),
        root + QStringLiteral("etc"),
    };
    const QStringList searched = networkConfigCandidates(program, QStringLiteral("QuorV12"), root);
    ASSERT_EQ(searched.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(QDir::cleanPath(searched.at(i)), QDir::cleanPath(candidates.at(i))) << i;

    for (const QString &folder : candidates)
        IsolatedFolders::writeFile(folder + QStringLiteral("/NetWork.ini"), "[listener]\nport=56789\n");
    // Remove the winner one by one: each time the next candidate is used.
    for (const QString &folder : candidates) {
        const QString expected = QFileInfo(folder + QStringLiteral("/NetWork.ini")).canonicalFilePath();
        if (expected.isEmpty())
            continue; // already removed as an earlier candidate of the same folder
        EXPECT_EQ(findNetworkConfigFile(program, QStringLiteral("QuorV12"), root), expected);
        QFile::remove(expected);
    }
    EXPECT_EQ(findNetworkConfigFile(program, QStringLiteral("QuorV12"), root), QString());
}

TEST(NetworkConfigSearch, ProgramFolderWinsOverItsEtc)
{
    IsolatedFolders folders;
    const QString program = folders.root() + QStringLiteral("/bin");
    IsolatedFolders::writeFile(program + QStringLiteral("/NetWork.ini"), "[listener]\n");
    IsolatedFolders::writeFile(program + QStringLiteral("/etc/NetWork.ini"), "[listener]\n");
    EXPECT_EQ(findNetworkConfigFile(program, QStringLiteral("QuorV12"), folders.root() + QLatin1Char('/')),
              QFileInfo(program + QStringLiteral("/NetWork.ini")).canonicalFilePath());
}

// The warnings written while `call` runs.
QStringList warningsOf(const std::function<void()> &call)
{
    static QStringList *seen = nullptr;
    QStringList warnings;
    seen = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            seen->append(text);
    });
    call();
    qInstallMessageHandler(previous);
    seen = nullptr;
    return warnings;
}

// An empty NetWork.ini names no port: the listener's default (the sharing
// port) applies. One that cannot be read is named in a warning, and the
// listener runs on its defaults too.
TEST(ListenerSettings, AFileThatCannotBeUsedIsNamed)
{
    IsolatedFolders folders;
    const QString file = folders.root() + QStringLiteral("/NetWork.ini");
    QObject owner;

    IsolatedFolders::writeFile(file, "");
    QSettings *empty = nullptr;
    EXPECT_TRUE(warningsOf([&] { empty = openListenerSettings(file, &owner); }).isEmpty());
    EXPECT_EQ(empty->group(), QStringLiteral("listener"));
    EXPECT_FALSE(empty->contains(QStringLiteral("port")));

    IsolatedFolders::writeFile(file, "[listener]\nport=56789\n");
    QFile::setPermissions(file, QFileDevice::Permissions());
    // Root reads any file: the file is opened as nobody would open it, who
    // may look into the folder.
    QFile::setPermissions(folders.root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    QSettings *unreadable = nullptr;
    const QStringList warnings = warningsOf([&] { unreadable = openListenerSettings(file, &owner); });
    if (asRoot) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains(file)) << warnings.at(0).toStdString();
    EXPECT_EQ(unreadable->status(), QSettings::AccessError);
    EXPECT_FALSE(unreadable->contains(QStringLiteral("port")));
}

} // namespace
