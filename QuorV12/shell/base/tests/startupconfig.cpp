// Start-up settings: the NetWork.ini search order.
#include "shell/base/startupconfig.h"
#include "testing/isolatedfolders.h"

#include <QDir>
#include <QFile>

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

} // namespace
