/*
 * Starts programs through QProcess, answers whether they still run and ends them by base name.
 * start() keeps its processes in m_started until they finish or fail to start, and isRunning() and
 * the ending outside Windows search that list. The result of end() comes through the ended()
 * signal, so the caller's thread needs a running event loop.
 */
#include "ProgramRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kStartTimeoutMs = 2000;

QString baseName(const QString &program)
{
    // The suffix is matched in any case, so "tools/Viewer.EXE" becomes "Viewer"; callers then
    // compare the name case-sensitively.
    QString name = QFileInfo(program).fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

ProgramRunner::ProgramRunner(QObject *parent) : QObject(parent) {}

ProgramRunner *ProgramRunner::instance()
{
    // Never destroyed: a taskkill still running when the program quits must
    // not be killed with it.
    static ProgramRunner *runner = new ProgramRunner;
    return runner;
}

bool ProgramRunner::start(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    // finished() is not emitted for a program that failed to start, so both signals lead here.
    // deleteLater() keeps the object valid for the waitForStarted() call below.
    const auto forget = [this, process] {
        m_started.removeOne(process);
        process->deleteLater();
    };
    connect(process, &QProcess::finished, this, forget);
    connect(process, &QProcess::errorOccurred, this, [forget](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            forget();
    });
    m_started.append(process);
    process->start();
    // Waits for the program to be loaded, never for it to finish.
    return process->waitForStarted(kStartTimeoutMs);
}

bool ProgramRunner::startDetached(const QString &program, const QStringList &arguments,
                                  const QString &workingFolder)
{
    // Such a process never enters m_started, so isRunning() does not see it.
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool ProgramRunner::isRunning(const QString &programName) const
{
    return std::any_of(m_started.cbegin(), m_started.cend(), [&programName](const QProcess *process) {
        return baseName(process->program()) == programName && process->state() != QProcess::NotRunning;
    });
}

void ProgramRunner::end(const QString &programName)
{
#ifdef Q_OS_WIN
    auto *taskkill = new QProcess(this);
    connect(taskkill, &QProcess::finished, this, [this, taskkill, programName](int exitCode) {
        taskkill->deleteLater();
        emit ended(programName, exitCode);
    });
    // Only a failed start is reported here, as -1; after other errors finished() can still follow,
    // and ended() would be emitted twice.
    connect(taskkill, &QProcess::errorOccurred, this, [this, taskkill, programName](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        taskkill->deleteLater();
        emit ended(programName, -1);
    });
    taskkill->start(QStringLiteral("taskkill"),
                    {QStringLiteral("/IM"), programName + QStringLiteral(".exe"), QStringLiteral("/F")});
#else
    int ending = 0;
    for (QProcess *process : std::as_const(m_started)) {
        if (baseName(process->program()) == programName && process->state() != QProcess::NotRunning) {
            // kill() does not wait; the entry leaves m_started later, when finished() arrives, so
            // the list is not changed during the loop.
            process->kill();
            ++ending;
        }
    }
    const int exitCode = ending > 0 ? 0 : notRunningExitCode;
    // Emitted from the event loop, after end() has returned, as on Windows. Two running copies
    // give 0, none gives 128.
    QTimer::singleShot(0, this, [this, programName, exitCode] { emit ended(programName, exitCode); });
#endif
}
