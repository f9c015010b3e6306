#pragma once

// Helpers of the spectrometer program's widget tests.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "WaitUntil.h"

#include <functional>

// A temporary working folder (the program folder: config.ini, translations/,
// dataBrowsing/) and Qt's test-mode configuration folders below a temporary
// home, with the application named "ccd" as the program is; both are put
// back when it goes.
class ProgramFolders
{
public:
    ProgramFolders();
    ~ProgramFolders();

    QString programFolder() const { return m_root.filePath(QStringLiteral("program")); }
    // The main program's configuration folder, which holds StateStorage.ini.
    QString mainProgramConfigFolder() const;

    static void writeFile(const QString &path, const QByteArray &content);

private:
    QTemporaryDir m_root;
    QString m_previousFolder;
    QByteArray m_previousHome;
};

// Answers the message boxes the code under test opens while `action` runs
// (with OK) and returns their texts.
QStringList answerMessageBoxes(const std::function<void()> &action);
