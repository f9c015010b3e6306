/*
 * Lays out a small installation in a temporary folder, makes it the working folder for a test and
 * reads back the state the test leaves. SetUp switches folders before writing the files, TearDown
 * switches back, and snapshot turns a folder tree into a map, so that two states can be compared.
 */
#include "installationfixture.h"

#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

QMap<QString, QByteArray> snapshot(const QString &folder, bool withFolders, const QString &without)
{
    QMap<QString, QByteArray> entries;
    const QDir::Filters kinds = (withFolders ? QDir::AllEntries | QDir::NoDotAndDotDot : QDir::Files) | QDir::Hidden |
                                QDir::System;
    for (QDirIterator it(folder, kinds, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        // The added slash keeps siblings in: leaving out /a/new skips /a/new/x but not /a/new2.
        if (!without.isEmpty() && (path == without || path.startsWith(without + QLatin1Char('/'))))
            continue;
        entries.insert(QDir(folder).relativeFilePath(path),
                       it.fileInfo().isDir() ? QByteArray("/") : testfiles::readFile(path));
    }
    return entries;
}

void InstallationFixture::SetUp()
{
    // Read before the switch, since TearDown returns to what is stored here.
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(installation));
    writeInstallation();
}

void InstallationFixture::TearDown()
{
    QDir::setCurrent(previous);
}

void InstallationFixture::writeInstallation()
{
    testfiles::writeFile(installation + QStringLiteral("/QuorV12"), "#!/bin/sh\necho started >> \"$PWD/marker\"\n");
    QFile::setPermissions(installation + QStringLiteral("/QuorV12"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    testfiles::writeFile(installation + QStringLiteral("/config.ini"), "[Language]\nlanguage=zh_CN\n");
    testfiles::writeFile(installation + QStringLiteral("/data/table.xml"), "old table");
    testfiles::writeFile(installation + QStringLiteral("/keep.txt"), "not in the update");
}

QString InstallationFixture::recordedTime() const
{
    // The config.ini of writeInstallation has no such key, so a fresh installation gives an empty
    // string.
    return QSettings(installation + QStringLiteral("/config.ini"), QSettings::IniFormat)
        .value(QStringLiteral("VersionDate/time"))
        .toString();
}
