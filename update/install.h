#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// Installs an unpacked update over the installation folder (the working
// folder) and starts the main program again.
//
// Nothing is half-installed: every file of the update is first copied to a
// temporary name beside the file it replaces, and only when all of them were
// copied are they renamed over the old ones. On any failure the old files
// and the update folder stay, no release time is recorded and the window
// tells so; the main program is started either way (through the platform's
// program runner).
class install : public QObject
{
    Q_OBJECT

public:
    explicit install(QObject *parent = nullptr);

    // Copies the tree below `source` over `destination`: folders, and files
    // replacing those of the same name; hidden items and links are left out.
    // False when either path is empty (nothing done) or when anything could
    // not be copied, in which case no file of `destination` was replaced.
    bool cpDir(const QString &source, const QString &destination);

signals:
    void updateText(QString text);

public slots:
    // [release time in milliseconds, update folder].
    void startInstall(QStringList arguments);

private:
    // Copies to temporary names; the pairs are (temporary, final) paths.
    bool stageTree(const QString &source, const QString &destination, QList<QPair<QString, QString>> *staged,
                   QStringList *createdFolders);
    bool installFiles(const QString &source, const QString &destination);
};
