/*
 * Moves HOME, Qt's standard paths and the working folder into a temporary tree when built, and
 * puts HOME and the working folder back when destroyed. The two static file helpers work on
 * whatever path they are given.
 */
#include "isolatedfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The initialisers read the old HOME and working folder before the body changes either.
IsolatedFolders::IsolatedFolders()
    : m_previousHome(qEnvironmentVariable("HOME")), m_previousFolder(QDir::currentPath())
{
    QCoreApplication::setApplicationName(QStringLiteral("QuorV12"));
    qputenv("HOME", m_root.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QDir(m_root.path()).mkpath(QStringLiteral("program"));
    QDir::setCurrent(programFolder());
}

IsolatedFolders::~IsolatedFolders()
{
    // The process leaves the temporary tree here, before m_root's own destructor removes it.
    QDir::setCurrent(m_previousFolder);
    qputenv("HOME", m_previousHome.toUtf8());
}

IsolatedFolders &IsolatedFolders::wholeProgram()
{
    static IsolatedFolders folders;
    return folders;
}

QString IsolatedFolders::programFolder() const
{
    return m_root.path() + QStringLiteral("/program");
}

QString IsolatedFolders::configFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void IsolatedFolders::writeFile(const QString &path, const QByteArray &content)
{
    // Opening a file for writing does not create missing parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray IsolatedFolders::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
