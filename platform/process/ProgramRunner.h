#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Starts and ends the outside programs of the main program. Programs get
// their arguments as a list, never through a command shell, and nothing here
// waits for a program on the caller's thread.
//
// Ending a program by name: on Windows every running copy of the program
// ("taskkill /IM <name>.exe /F", run without the command interpreter); on
// other systems the copies this process started with start(), so nothing of
// another program or user is touched.
class ProgramRunner : public QObject
{
    Q_OBJECT

public:
    // The exit code reported when no copy of the program was running
    // (taskkill's code for "process not found").
    static constexpr int notRunningExitCode = 128;

    static ProgramRunner *instance();

    // A program that ends together with this one when it is ended by name.
    bool start(const QString &program, const QStringList &arguments);
    // A program that outlives this one (the installer, the spectrometer program).
    static bool startDetached(const QString &program, const QStringList &arguments,
                              const QString &workingFolder = {});

    // True while a copy of the program (base name, no folder, no ".exe") that
    // start() began is still running.
    bool isRunning(const QString &programName) const;

    // Ends the running copies of the program whose base name (no folder, no
    // ".exe") is given; ended() follows from the event loop.
    void end(const QString &programName);

signals:
    // exitCode 0: the copies were ended; otherwise the ending failed or no
    // copy was running.
    void ended(const QString &programName, int exitCode);

private:
    explicit ProgramRunner(QObject *parent = nullptr);

    QList<QProcess *> m_started;
};
