/*
 * Installs an update folder over the current directory and then starts the main program from
 * there. The work runs in stages: an earlier interrupted installation is recovered, the source
 * tree is compared with the destination to build a plan, and InstallJournal carries that plan out.
 * Planning only reads the disk, so a conflict found there ends the attempt with the destination
 * untouched. A separate flag tells a failure that left the old state in place from one that did
 * not, and decides whether the program may still be started.
 */
#include "install.h"

#include "ProgramRunner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
const QString kMainProgram = QStringLiteral("QuorV12.exe");
#else
const QString kMainProgram = QStringLiteral("QuorV12");
#endif

} // namespace

install::install(QObject *parent) : QObject(parent)
{
    qDebug() << "install::install";
}

// Walks the source recursively and adds to the plan the folders to create and the files to place,
// with paths relative to both roots. Here below is the subfolder being visited, empty at the root.
// A conflict makes the result false, but the walk goes on, so every conflict is logged.
bool install::planTree(const QString &source, const QString &destination, const QString &below,
                       InstallJournal::Plan *plan)
{
    bool possible = true;
    const QFileInfoList items = QDir(below.isEmpty() ? source : source + QLatin1Char('/') + below)
                                    .entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &item : items) {
        qDebug() << item.fileName();
        const QString relative = below.isEmpty() ? item.fileName() : below + QLatin1Char('/') + item.fileName();
        const QFileInfo target(destination + QLatin1Char('/') + relative);
        // For a dangling link exists() is false, since it follows the link; isSymLink() makes the
        // name count as taken all the same.
        const bool taken = target.exists() || target.isSymLink();
        if (item.isSymLink()) {
            qDebug() << "Unhandled item" << item.filePath() << "in cpDir";
        } else if (item.isDir()) {
            if (!target.isDir()) {
                if (taken) {
                    qDebug() << "mkpath error:" << false;
                    possible = false;
                    continue;
                }
                // A folder is added before its contents are visited, so parents precede children:
                // "a" comes before "a/b". Folders already present are not listed.
                plan->folders.append(relative);
            }
            // The recursive call stands first so that it still runs after an earlier conflict; the
            // other order would short-circuit and skip the subtree.
            possible = planTree(source, destination, relative, plan) && possible;
        } else if (item.isFile()) {
            if (target.isDir()) {
                qDebug() << "false";
                possible = false;
                continue;
            }
            // If the destination already has bin/a.dll, the entry is {"bin/a.dll", true}; for a
            // new file the flag is false.
            plan->files.append({relative, taken});
        } else {
            qDebug() << "Unhandled item" << item.filePath() << "in cpDir";
        }
    }
    return possible;
}

// The plan comes by value with the caller's settings, such as removeSource or releaseTime, already
// filled in; source, folders and files are added here. Only the Broken outcome sets restored to
// false.
bool install::installTree(const QString &source, const QString &destination, InstallJournal::Plan plan,
                          bool *restored)
{
    *restored = true;
    plan.source = source;
    if (!planTree(source, destination, {}, &plan))
        return false;
    switch (InstallJournal::install(destination, plan, m_rename, m_checkpoint)) {
    case InstallJournal::Outcome::Installed:
        return true;
    case InstallJournal::Outcome::NotInstalled:
        return false;
    case InstallJournal::Outcome::Broken:
        *restored = false;
        return false;
    }
    return false;
}

// Copies a tree through the same journal but keeps the source. An empty path fails before anything
// is planned, with restored reported as true; restored itself may be null.
bool install::cpDir(const QString &source, const QString &destination, bool *restored)
{
    InstallJournal::Plan plan;
    plan.removeSource = false;
    bool whole = true;
    const bool installed = !source.isEmpty() && !destination.isEmpty() &&
                           installTree(QFileInfo(source).absoluteFilePath(), QFileInfo(destination).absoluteFilePath(),
                                       plan, &whole);
    if (restored)
        *restored = whole;
    return installed;
}

// Takes the release time and the update folder as the first two arguments; value() yields an empty
// string for one that is absent. The working directory is the destination, so it must be set
// before this call.
void install::startInstall(QStringList arguments)
{
    const QString time = arguments.value(0);
    const QString folder = arguments.value(1);
    const QString source = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    const QString destination = QDir::current().absolutePath();
    qDebug() << "install::startInstall ::" << source << " >> " << destination;
    qDebug() << "srcPath" << source;
    qDebug() << "dstPath" << destination;

    // An installation cut off earlier is undone or finished first.
    if (InstallJournal::recover(destination) == InstallJournal::Recovery::Failed) {
        emit updateText(InstallJournal::notRestoredText());
        return;
    }
    bool restored = true;
    bool installed = false;
    // Ending up here leaves installed false and restored true, so the program already in place is
    // started with the failure text.
    if (source.isEmpty() || !QFileInfo(source).isDir() || InstallJournal::holds(source, destination)) {
        qDebug() << "no update folder to install:" << source;
    } else {
        InstallJournal::Plan plan;
        plan.releaseTime = time;
        installed = installTree(source, destination, plan, &restored);
    }
    if (installed) {
        emit updateText(QStringLiteral("Software update successful, QuorV12 will be launched"));
    } else if (restored) {
        emit updateText(QStringLiteral("Software update failed, the old version of QuorV12 will be launched"));
    } else {
        // Half old, half new: starting that program could do anything.
        emit updateText(InstallJournal::notRestoredText());
        return;
    }

    // Reached after a success or a failure that kept the old state, so the name resolves to the
    // new program or the old one.
    const QString program = QDir(destination).filePath(kMainProgram);
    qDebug() << "start exe:" << program;
    if (ProgramRunner::startDetached(program, {}, destination)) {
        qDebug() << "start success";
        // A failed installation stays on the screen until the user closes it.
        if (installed)
            QCoreApplication::quit();
        return;
    }
    qDebug() << "start failed:" << (QFileInfo(program).isExecutable() ? "the program did not start"
                                                                       : "no such program");
    emit updateText(QStringLiteral("Failed to start QuorV12, please manually enable it"));
}
