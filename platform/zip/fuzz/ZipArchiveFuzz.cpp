// The zip reader on arbitrary files, as the software update, the downloaded
// experiments and the firmware packages use it: the entries listed, each
// inflated (up to 4 MiB) and the whole archive unpacked into a folder, which
// nothing written leaves.
#include "ZipArchive.h"

#include "FuzzInputFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

namespace {

// Takes what is written, up to its limit; a write beyond it fails.
class Sink : public QIODevice
{
public:
    Sink() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        if (m_taken + length > (4 << 20))
            return -1;
        m_taken += length;
        return length;
    }

private:
    qint64 m_taken = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("package.zip"));
    const QString &path = input.write(data, size);
    const QString folder = QFileInfo(path).absolutePath();
    {
        ZipArchive zip(path);
        if (zip.isOpen()) {
            const auto entries = zip.entries();
            for (qsizetype i = 0; i < qMin<qsizetype>(entries.size(), 64); ++i) {
                (void)ZipArchive::isContainedPath(entries[i].path);
                if (zip.indexOf(entries[i].path) < 0)
                    __builtin_trap();
                Sink sink;
                (void)zip.extract(int(i), &sink);
            }
        }
    }
    // Each input unpacks into a folder that is not there yet: the one before
    // removed its own.
    const QString destination = folder + QStringLiteral("/unpacked");
    (void)extractZipArchive(path, destination);
    // Beside the archive there is the destination and nothing else.
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                      QDir::NoDotAndDotDot)) {
        if (name != QLatin1String("package.zip") && name != QLatin1String("unpacked"))
            __builtin_trap();
    }
    QDir(destination).removeRecursively();
    return 0;
}
