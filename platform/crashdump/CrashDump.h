#pragma once

#include <QDateTime>
#include <QString>

// "DumpFile-yyyyMMdd-hhmmss.dmp" for the given local time.
QString crashDumpFileName(const QDateTime &localTime);

// Windows: installs the process-wide unhandled-exception filter, which writes
// a mini dump named by crashDumpFileName into the working folder and ends the
// process. Elsewhere it installs nothing: the system's own crash handling
// (core dumps) stays in charge.
void installCrashDumpFilter();
