/*
 * Gives a test its own folders and clicks away the message boxes that would block it. The working
 * folder, HOME, Qt's test mode and the application name belong to the whole process, so two
 * ProgramFolders must not overlap unless nested. The destructor restores the first two only.
 */
#include "windowtesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

ProgramFolders::ProgramFolders() : m_previousFolder(QDir::currentPath()), m_previousHome(qgetenv("HOME"))
{
    QDir(m_root.path()).mkpath(QStringLiteral("program"));
    QDir(m_root.path()).mkpath(QStringLiteral("home"));
    qputenv("HOME", m_root.filePath(QStringLiteral("home")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("ccd"));
    QDir::setCurrent(programFolder());
}

ProgramFolders::~ProgramFolders()
{
    // Runs before m_root is destroyed, so the process has left the temporary folder when it is
    // deleted.
    QDir::setCurrent(m_previousFolder);
    qputenv("HOME", m_previousHome);
}

QString ProgramFolders::mainProgramConfigFolder() const
{
    // The location ends in the application's own folder; path() drops that part to reach its
    // sibling.
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).path()
           + QStringLiteral("/QuorV12");
}

void ProgramFolders::writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QStringList answerMessageBoxes(const std::function<void()> &action)
{
    QStringList texts;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&texts] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // A closed box can still be listed, and visibility keeps its text from being recorded
            // twice.
            if (box && box->isVisible()) {
                texts.append(box->windowTitle() + QLatin1Char('|') + box->text());
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    // Must precede the action, which does not return while a modal box is open.
    answering.start();
    action();
    // The slots the action queued; the boxes are modal, answered in their own loops.
    QCoreApplication::processEvents();
    return texts;
}
