/*
 * Turns Qt messages into lines and appends them to a file chosen by level. One table ties each
 * written type to its tag and file name, and a type absent from it, such as info, gives an empty
 * line, on which the handler stops before touching any file.
 */
#include "updateloghandler.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>

namespace {

struct Level
{
    QtMsgType type;
    const char *tag;
    const char *file;
};

constexpr Level kLevels[] = {
    {QtDebugMsg, "Debug:", "Debug_update.log"},
    {QtWarningMsg, "Warning:", "Warning_update.log"},
    {QtCriticalMsg, "Critical:", "Critical_update.log"},
    {QtFatalMsg, "Fatal:", "Fatal_update.log"},
};

const Level *levelOf(QtMsgType type)
{
    for (const Level &level : kLevels) {
        if (level.type == type)
            return &level;
    }
    return nullptr;
}

} // namespace

QString updateLogFileName(QtMsgType type)
{
    const Level *level = levelOf(type);
    return level ? QString::fromLatin1(level->file) : QString();
}

QString updateLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message,
                      const QDateTime &time)
{
    const Level *level = levelOf(type);
    if (!level)
        return {};
    const QString position = QStringLiteral("File:(%1) Line:(%2)")
                                 .arg(QString::fromLocal8Bit(context.file ? context.file : ""))
                                 .arg(context.line);
    const QString stamp = QStringLiteral("(%1)").arg(QLocale().toString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss ddd")));
    // One arg() call fills the four places in a single pass, so a %1 inside the message stays as
    // it is.
    return QStringLiteral("%1 %2 %3 %4").arg(QString::fromLatin1(level->tag), position, message, stamp) +
           QStringLiteral("\r\n");
}

void updateLogHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = updateLogLine(type, context, message, QDateTime::currentDateTime());
    if (line.isEmpty())
        return;
    static QMutex lock;
    // Held until after file is closed, since locals are destroyed in reverse order; lines from two
    // threads thus cannot mix.
    const QMutexLocker locker(&lock);
    QFile file(QDir::current().filePath(updateLogFileName(type)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toLocal8Bit());
}
