#pragma once

// For the fuzz targets of readers of files and texts: Qt's messages go
// nowhere, and
// each input is written to one file of a temporary folder that the reader
// then opens. The folder is in memory (/dev/shm) where there is one: on a
// journalling disk every rewrite of the file waits for the disk.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Qt's messages go nowhere: a reader's lines about each of millions of inputs
// would fill the disk the fuzzer's log is on.
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

class FuzzInputFile
{
public:
    explicit FuzzInputFile(const QString &name)
        : m_folder((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                   + QStringLiteral("/fuzz-XXXXXX"))
    {
        silenceQtMessages();
        if (!m_folder.isValid())
            std::abort();
        m_path = m_folder.filePath(name);
    }

    // Replaces the file's content with the input; returns its path.
    const QString &write(const uint8_t *data, size_t size)
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        return m_path;
    }

    const QString &path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
