#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary home with Qt's test-mode standard paths and a temporary
// working folder, so tests never touch the user's real configuration.
class IsolatedFolders
{
public:
    IsolatedFolders();
    ~IsolatedFolders();

    // One home for the whole test program, made at the first call: for
    // programs whose parts keep the first paths they see (the settings
    // caches, the web engine's profile folders).
    static IsolatedFolders &wholeProgram();

    QString root() const { return m_root.path(); }
    QString programFolder() const; // the working folder
    QString configFolder() const;  // the user configuration folder

    static void writeFile(const QString &path, const QByteArray &content);
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_root;
    QString m_previousHome;
    QString m_previousFolder;
};
