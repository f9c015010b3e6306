#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Installs an update over the program folder all or nothing, across a kill
// or a power loss, through a journal in the folder (".update-journal").
//
// The plan (the files put in place, the folders made, the release time
// recorded and the update folder removed) is on the disk before anything of
// it is done. Every new file is then copied beside the one it replaces under
// a temporary name; "placing" is marked; each old file is renamed aside and
// the new one renamed into place; once all of them are on the disk
// "committed" is marked, and only then are the old files deleted, the
// release time written to config.ini, the update folder and at last the
// journal removed.
//
// A journal found at a start belongs to an installation that was cut off:
// recover() rolls back one that was not committed (every old file back, the
// new files and the folders it made gone) and finishes a committed one;
// either way no temporary file stays. The installer keeps the journal locked
// while it works, so a start meanwhile waits for it to end.
class InstallJournal
{
public:
    // Renames a file, replacing the target; true on success.
    using Renamer = std::function<bool(const QString &from, const QString &to)>;
    // The points an installation and its recovery pass, each counted from 1
    // (Staged: a file copied; Placing: the renames about to begin; SetAside:
    // an old file renamed aside; Placed: a new file in place; Committed;
    // OldRemoved: an old file deleted; Recorded: the release time written;
    // SourceRemoved: the update folder gone; PutBack: an old file renamed
    // back by a roll-back). Tests stop the installer at one of them.
    enum class Step { Staged, Placing, SetAside, Placed, Committed, OldRemoved, Recorded, SourceRemoved, PutBack };
    using Checkpoint = std::function<void(Step step, int count)>;

    struct File
    {
        QString path;          // below the folder, "/" between names
        bool replaces = false; // a file of that name is there
    };
    struct Plan
    {
        QString source;        // the update folder: the files' copies come from there; removed at the end
        QString releaseTime;   // written to config.ini when it is a decimal integer
        bool removeSource = true;
        QStringList folders;   // made by the installation, each after the one that holds it
        QList<File> files;     // in the order they are put in place
    };

    enum class Outcome {
        Installed,
        NotInstalled, // every old file is as it was
        Broken,       // an old file could not be put back; the journal stays for the next start
    };
    enum class Recovery { None, RolledBack, Finished, Failed };

    // The journal's name in the folder.
    static QString fileName();

    // Carries out the plan over `folder` (absolute).
    static Outcome install(const QString &folder, const Plan &plan, const Renamer &renamer = {},
                           const Checkpoint &checkpoint = {});

    // Undoes or finishes an installation over `folder` that was cut off. With
    // no journal there (the usual start) this is one look at the disk. A
    // journal cut short while it was written (empty, cut inside its first
    // line or before its plan is whole) names no work done: it is removed
    // (RolledBack). Failed: the journal could not be read or an old file not
    // be put back; it stays for the next start.
    static Recovery recover(const QString &folder, const Checkpoint &checkpoint = {});

    // Whether `path` is `folder` itself or a folder that holds it.
    static bool holds(const QString &path, const QString &folder);

    // What the installer and the main program say when the folder is left
    // neither old nor new (Outcome::Broken, Recovery::Failed): it needs
    // installing again.
    static QString notRestoredText();

private:
    enum class Phase { Staging, Placing, Committed };

    InstallJournal(const QString &folder, const Renamer &renamer, const Checkpoint &checkpoint);
    ~InstallJournal();
    InstallJournal(const InstallJournal &) = delete;
    InstallJournal &operator=(const InstallJournal &) = delete;

    bool begin(const Plan &plan);
    bool load(const QByteArray &text);
    bool stage();
    bool place();
    bool mark(const QByteArray &line);
    bool rollBack();
    bool finish();
    void removeJournal();
    void reach(Step step);

    QString absolute(const QString &relative) const;
    QString staged(int file) const;
    QString aside(int file) const;

    QString m_folder;
    QString m_path;
    Renamer m_rename;
    Checkpoint m_checkpoint;
    QHash<int, int> m_reached;
    int m_fd = -1;
    QString m_token;
    Plan m_plan;
    Phase m_phase = Phase::Staging;
};
