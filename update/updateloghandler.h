#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The installer's log: one file per level in the working folder
// ("Debug_update.log", "Warning_update.log", "Critical_update.log",
// "Fatal_update.log"), always appended to; info messages are written nowhere.
// Safe to call from any thread.
void updateLogHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// One line of the log, "\r\n" included; empty for a level that is not written.
QString updateLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message,
                      const QDateTime &time);
// The file a level is written to; empty for one that is not written.
QString updateLogFileName(QtMsgType type);
