#pragma once

#include "InstallJournal.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Installs an unpacked update over the installation folder (the working
// folder) and starts the main program again.
//
// Nothing is half-installed, also when the installer is killed or the power
// fails: the installation runs through the folder's journal (see
// InstallJournal), which copies every file of the update to a temporary name
// beside the file it replaces and only then renames them into place; a
// failure rolls it back, and an installation cut off is rolled back or
// finished at the next start of the installer or of the main program. On
// any failure the old files and the update folder stay, no release time is
// recorded and the window tells so; the old program is then started
// (through the platform's program runner) only when every old file is back.
class install : public QObject
{
    Q_OBJECT

public:
    using Renamer = InstallJournal::Renamer;

    explicit install(QObject *parent = nullptr);

    // The file system's rename by default; tests put one in its place that
    // fails where they want it to.
    void setRenamer(Renamer renamer) { m_rename = std::move(renamer); }
    // Called at each point the installation passes; tests stop it there.
    void setCheckpoint(InstallJournal::Checkpoint checkpoint) { m_checkpoint = std::move(checkpoint); }

    // Copies the tree below `source` over `destination`: folders, and files
    // replacing those of the same name; hidden items and links are left out.
    // False when either path is empty (nothing done) or when anything could
    // not be copied or put in place, in which case no file of `destination`
    // was replaced (unless `restored` says that an old file could not be put
    // back).
    bool cpDir(const QString &source, const QString &destination, bool *restored = nullptr);

signals:
    void updateText(QString text);

public slots:
    // [release time in milliseconds, update folder].
    void startInstall(QStringList arguments);

private:
    // The folders and files the tree below `source` puts below
    // `destination`; false when one of them cannot go there.
    bool planTree(const QString &source, const QString &destination, const QString &below, InstallJournal::Plan *plan);
    bool installTree(const QString &source, const QString &destination, InstallJournal::Plan plan, bool *restored);

    Renamer m_rename;
    InstallJournal::Checkpoint m_checkpoint;
};
