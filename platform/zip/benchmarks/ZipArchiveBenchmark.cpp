// The zip reader on an update package of 400 files (web pages, scripts,
// pictures, libraries and the program, 9.7 MB unpacked): opening it and
// listing its entries, inflating every entry, and unpacking it into a
// folder as the installer does.
#include "ZipArchive.h"
#include "ZipFixture.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Text that compresses as source files do: words from a small vocabulary.
QByteArray text(QRandomGenerator &random, qsizetype size)
{
    static const QByteArray words[] = {"function ", "return ", "var ", "this.", "value", " = ", "();\n",
                                       "<div class=\"", "\">", "</div>\n", "data", "sensor", "{\n", "}\n"};
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += words[random.bounded(int(std::size(words)))];
    bytes.truncate(size);
    return bytes;
}

// Bytes that hardly compress, as pictures and compiled code.
QByteArray noise(QRandomGenerator &random, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

QList<ZipFixtureEntry> updatePackage()
{
    QRandomGenerator random(51);
    QList<ZipFixtureEntry> entries;
    const QByteArray root = "QuorV12_20270101/";
    entries.append({root, {}, ZipFixtureEntry::Folder, 0755});
    for (int page = 0; page < 40; ++page) {
        const QByteArray folder = root + "web/page" + QByteArray::number(page) + "/";
        entries.append({folder, {}, ZipFixtureEntry::Folder, 0755});
        for (const char *name : {"index.html", "main.js", "style.css", "strings.json", "layout.json", "help.html",
                                 "chart.js"})
            entries.append({folder + name, text(random, 2000 + random.bounded(20000))});
        entries.append({folder + "picture.png", noise(random, 20000 + random.bounded(40000))});
    }
    for (int library = 0; library < 40; ++library)
        entries.append({root + "lib/libpart" + QByteArray::number(library) + ".so",
                        noise(random, 30000 + random.bounded(60000)), ZipFixtureEntry::File, 0755});
    entries.append({root + "bin/QuorV12", noise(random, 2 << 20), ZipFixtureEntry::File, 0755});
    return entries;
}

// Writes the package once per benchmark, in memory (/dev/shm) where there is
// room: unpacking then measures the reader and the files' making, not the
// disk's syncs.
class Package
{
public:
    Package()
        : m_folder((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                   + QStringLiteral("/zip-bench-XXXXXX"))
    {
        m_ok = writeZipFixture(path(), updatePackage());
    }
    bool ok() const { return m_ok; }
    QString path() const { return m_folder.filePath(QStringLiteral("update.zip")); }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_ok = false;
};

// Takes what is written and keeps nothing.
class Discard : public QIODevice
{
public:
    Discard() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override { return length; }
};

void BM_OpenAndList(benchmark::State &state)
{
    const Package package;
    if (!package.ok())
        state.SkipWithError("package not written");
    for (auto _ : state) {
        ZipArchive zip(package.path());
        benchmark::DoNotOptimize(zip.entries().size());
    }
    state.SetItemsProcessed(state.iterations() * ZipArchive(package.path()).entries().size());
}
BENCHMARK(BM_OpenAndList)->Unit(benchmark::kMicrosecond);

void BM_InflateEveryEntry(benchmark::State &state)
{
    const Package package;
    if (!package.ok())
        state.SkipWithError("package not written");
    qint64 unpacked = 0;
    for (auto _ : state) {
        ZipArchive zip(package.path());
        unpacked = 0;
        for (int i = 0; i < zip.entries().size(); ++i) {
            Discard sink;
            if (!zip.extract(i, &sink))
                state.SkipWithError("entry not read");
            unpacked += sink.pos();
        }
    }
    state.SetBytesProcessed(state.iterations() * unpacked);
}
BENCHMARK(BM_InflateEveryEntry)->Unit(benchmark::kMillisecond);

void BM_UnpackIntoFolder(benchmark::State &state)
{
    const Package package;
    if (!package.ok())
        state.SkipWithError("package not written");
    const QString destination = package.folder() + QStringLiteral("/unpacked");
    for (auto _ : state) {
        if (!extractZipArchive(package.path(), destination))
            state.SkipWithError("not unpacked");
        state.PauseTiming();
        QDir(destination).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnpackIntoFolder)->Unit(benchmark::kMillisecond);

} // namespace
