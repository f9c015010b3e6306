#include "wholecopies.h"

#include "WholeFile.h"

#include <QFile>

namespace {

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// The content of `in` from its start to its end; false (with the fault in
// `readFault`) when it could not be read to the end.
FileContent contentOf(QFile &in, QString &readFault)
{
    return [&in, &readFault](QIODevice &out) {
        char buffer[65536];
        for (qint64 read = 0; (read = in.read(buffer, sizeof buffer)) != 0;) {
            if (read < 0) {
                readFault = in.errorString();
                return false;
            }
            if (out.write(buffer, read) != read)
                return false;
        }
        return true;
    };
}

// Copies `source` through `write` (one of the whole-file writers, given the
// content) and gives the copy at the path `write` reports the source's
// permissions where the file system has them. The path; empty when not
// copied.
QString copied(const QString &source, QString *error,
               const std::function<QString(const FileContent &content, QString *why)> &write)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        failed(error, in.errorString());
        return {};
    }
    QString readFault;
    QString why;
    const QString path = write(contentOf(in, readFault), &why);
    if (path.isEmpty()) {
        failed(error, readFault.isEmpty() ? why : readFault);
        return {};
    }
    QFile::setPermissions(path, in.permissions());
    return path;
}

} // namespace

QString copyToNewFile(const QString &source, const std::function<QString(int n)> &pathOf, int last, QString *error)
{
    return copied(source, error, [&](const FileContent &content, QString *why) {
        return writeNewFile(pathOf, last, content, why);
    });
}

bool replaceWithCopy(const QString &source, const QString &target, QString *error)
{
    return !copied(source, error, [&](const FileContent &content, QString *why) {
                return replaceFile(target, content, why) ? target : QString();
            }).isEmpty();
}
