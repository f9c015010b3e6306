#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Installs an unpacked update over the installation folder (the working
// folder) and starts the main program again.
//
// Nothing is half-installed: every file of the update is first copied to a
// temporary name beside the file it replaces, and only when all of them were
// copied are they renamed into place, each old file first renamed aside. The
// old files are deleted only once every new one is in place; when a rename
// fails, the new files placed so far go and the old ones are renamed back.
// On any failure the old files and the update folder stay, no release time
// is recorded and the window tells so; the old program is then started
// (through the platform's program runner) only when every old file is back.
class install : public QObject
{
    Q_OBJECT

public:
    // Renames a file, replacing the target; true on success.
    using Renamer = std::function<bool(const QString &from, const QString &to)>;

    explicit install(QObject *parent = nullptr);

    // The file system's rename by default; tests put one in its place that
    // fails where they want it to.
    void setRenamer(Renamer renamer) { m_rename = std::move(renamer); }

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
    // Copies to temporary names; the pairs are (temporary, final) paths.
    bool stageTree(const QString &source, const QString &destination, QList<QPair<QString, QString>> *staged,
                   QStringList *createdFolders);
    bool placeStaged(const QList<QPair<QString, QString>> &staged, bool *restored);
    bool installFiles(const QString &source, const QString &destination, bool *restored);

    Renamer m_rename;
};
