// Unpacking zip archives: where entries land, what is refused, damaged data.
#include "WindowedFile.h"
#include "ZipArchive.h"
#include "ZipFixture.h"

#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

// Every file below the folder, as relative paths.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden and system files count as well, so a leftover with a dot name shows up in the
    // comparisons.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();)
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order; sorted, the list can be compared with a fixed one.
    files.sort();
    return files;
}

class ZipArchiveTest : public ::testing::Test
{
protected:
    // Declared first because members are initialised in this order and both paths below are built
    // from it.
    QTemporaryDir root;
    QString archive = root.filePath(QStringLiteral("kit.zip"));
    // Two levels below the root, so an entry that climbs one folder too far, such as
    // "../above.txt", lands in box, where a listing of the root still finds it.
    QString destination = root.filePath(QStringLiteral("box/kit"));
};

// Covers replacing, missing parent folders, empty folders, stored permissions and names beyond
// ASCII in one archive.
TEST_F(ZipArchiveTest, EntriesLandBelowTheDestinationAndReplaceOldFiles)
{
    writeFile(destination + QStringLiteral("/html/index.html"), "old");
    ASSERT_TRUE(writeZipFixture(archive, {
        {"html/", {}, ZipFixtureEntry::Folder, 0755},
        {"html/index.html", "<html>new</html>"},
        {"deep/er/data.json", "{}"}, // no folder entries before it
        {"tools/run", "#!/bin/sh\n", ZipFixtureEntry::File, 0755},
        {"empty/", {}, ZipFixtureEntry::Folder, 0755},
        {"名字.txt", "utf-8 name"},
    }));
    // Unpacking creates only the last level of the destination, so box has to be there before it.
    QDir().mkpath(root.filePath(QStringLiteral("box")));

    EXPECT_TRUE(extractZipArchive(archive, destination));
    EXPECT_EQ(readFile(destination + QStringLiteral("/html/index.html")), QByteArray("<html>new</html>"));
    EXPECT_EQ(readFile(destination + QStringLiteral("/deep/er/data.json")), QByteArray("{}"));
    EXPECT_EQ(readFile(destination + QStringLiteral("/名字.txt")), QByteArray("utf-8 name"));
    EXPECT_TRUE(QFileInfo(destination + QStringLiteral("/empty")).isDir());
    EXPECT_TRUE(QFileInfo(destination + QStringLiteral("/tools/run")).permissions() & QFileDevice::ExeOwner);
    // This entry keeps the fixture's default mode 0644, so the execute bit seen on tools/run comes
    // from the archive and is not given to every file.
    EXPECT_FALSE(QFileInfo(destination + QStringLiteral("/html/index.html")).permissions() & QFileDevice::ExeOwner);
}

// Entries that would leave the destination, and links, write nothing; the
// other entries of the archive are still written and the result says that
// not every entry was.
TEST_F(ZipArchiveTest, EntriesOutsideTheDestinationAndLinksWriteNothing)
{
    // Parent steps, a root path, drive letters with and without a slash, and backslashes. Some of
    // these are ordinary file names on Unix and would land inside the destination; they have to be
    // refused there too.
    const QList<QByteArray> refused = {"../above.txt", "html/../../above2.txt", "/tmp/absolute.txt",
                                       "C:/drive.txt", "c:drive2.txt", "..\\back.txt", "html\\..\\..\\back2.txt"};
    QList<ZipFixtureEntry> entries;
    for (const QByteArray &name : refused)
        entries.append(ZipFixtureEntry{name, "bad"});
    entries.append(ZipFixtureEntry{"link", "../../outside-target", ZipFixtureEntry::SymLink, 0777});
    // Placed last, so it is written only if unpacking goes on after the refusals.
    entries.append(ZipFixtureEntry{"html/index.html", "good"});
    ASSERT_TRUE(writeZipFixture(archive, entries));
    QDir().mkpath(root.filePath(QStringLiteral("box")));

    EXPECT_FALSE(extractZipArchive(archive, destination));
    // Compares the whole root, not just the destination, so that a file written beside it fails
    // the test as well.
    EXPECT_EQ(filesBelow(root.path()), QStringList({QStringLiteral("box/kit/html/index.html"), QStringLiteral("kit.zip")}));
    // isSymLink looks at the link itself, so a link whose target does not exist would still be
    // noticed.
    EXPECT_FALSE(QFileInfo(destination + QStringLiteral("/link")).isSymLink());
    // This path is outside the root, where the listing above cannot see it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute.txt")));

    // The link is left out here: its name is harmless, and it is refused for its kind, not for its
    // path.
    for (const QByteArray &name : refused)
        EXPECT_FALSE(ZipArchive::isContainedPath(QString::fromUtf8(name))) << name.constData();
    // Two dots are refused only as a whole component; inside a longer name such as "a..b" or "..a"
    // they are allowed, and so is the trailing slash of a folder.
    for (const char *name : {"a/b.txt", "a..b/c", "..a", "dir/"})
        EXPECT_TRUE(ZipArchive::isContainedPath(QString::fromLatin1(name))) << name;
}

// The data itself can be read in full and only the stored CRC disagrees, so the mismatch is known
// only after the last byte. The old file must therefore stay in place until then.
TEST_F(ZipArchiveTest, AnEntryWithAWrongCrcLeavesTheOldFile)
{
    writeFile(destination + QStringLiteral("/html/index.html"), "old");
    ASSERT_TRUE(writeZipFixture(archive, {
        {"html/index.html", "damaged", ZipFixtureEntry::File, 0644, true},
        {"html/style.css", "body{}"},
    }));

    EXPECT_FALSE(extractZipArchive(archive, destination));
    EXPECT_EQ(readFile(destination + QStringLiteral("/html/index.html")), QByteArray("old"));
    EXPECT_EQ(readFile(destination + QStringLiteral("/html/style.css")), QByteArray("body{}"));
    // Exactly these two names: the rejected data must not leave a temporary file behind either.
    EXPECT_EQ(filesBelow(destination), QStringList({QStringLiteral("html/index.html"), QStringLiteral("html/style.css")}));

    ZipArchive zip(archive);
    QByteArray data;
    EXPECT_FALSE(zip.read(QStringLiteral("html/index.html"), &data));
}

// Not a zip file, a missing one, and one whose directory breaks off after
// its first entry (which alone would pass for the whole package).
TEST_F(ZipArchiveTest, AFileThatIsNoWholeArchiveWritesNothing)
{
    const QString missing = root.filePath(QStringLiteral("missing.zip"));
    const QString notZip = root.filePath(QStringLiteral("not.zip"));
    writeFile(notZip, "PK\x03\x04 but nothing more");
    ASSERT_TRUE(writeZipFixture(archive, {{"first.txt", "1"}, {"second.txt", "2"}}));
    QByteArray bytes = readFile(archive);
    // "PK", 1, 2 starts each header in the archive's central directory, which follows the data of
    // all entries.
    const qsizetype firstHeader = bytes.indexOf("PK\x01\x02");
    const qsizetype secondHeader = bytes.indexOf("PK\x01\x02", firstHeader + 1);
    // indexOf gives -1 when nothing is found, so this also stops the test before the write below
    // if either header is missing.
    ASSERT_GT(secondHeader, firstHeader);
    // Turns the signature's last byte from 2 into 9. The second header is no longer recognised,
    // while the end record still counts two entries.
    bytes[secondHeader + 3] = '\x09';
    const QString broken = root.filePath(QStringLiteral("broken.zip"));
    writeFile(broken, bytes);

    for (const QString &path : {missing, notZip, broken}) {
        EXPECT_FALSE(ZipArchive(path).isOpen()) << qPrintable(path);
        EXPECT_TRUE(ZipArchive(path).entries().isEmpty()) << qPrintable(path);
        EXPECT_FALSE(extractZipArchive(path, destination)) << qPrintable(path);
        EXPECT_FALSE(QFileInfo::exists(destination)) << qPrintable(path);
    }
}

TEST_F(ZipArchiveTest, ReadsOneEntryIntoMemory)
{
    ASSERT_TRUE(writeZipFixture(archive, {{"manifest.json", "{\"files\":[]}"}, {"image.bin", QByteArray(200000, 'x')}}));
    ZipArchive zip(archive);
    ASSERT_TRUE(zip.isOpen());
    ASSERT_EQ(zip.entries().size(), 2);
    // The size is that of the unpacked data, not of the few bytes that a run of one letter
    // deflates to.
    EXPECT_EQ(zip.entries().at(1).size, 200000u);
    QByteArray data;
    EXPECT_TRUE(zip.read(QStringLiteral("manifest.json"), &data));
    EXPECT_EQ(data, QByteArray("{\"files\":[]}"));
    // `data` still holds the manifest; the comparison below shows that a read replaces the old
    // content and does not append to it.
    EXPECT_TRUE(zip.read(QStringLiteral("image.bin"), &data));
    EXPECT_EQ(data, QByteArray(200000, 'x'));
    EXPECT_FALSE(zip.read(QStringLiteral("missing.json"), &data));
}

// A package larger than what the reader takes from the file at once: a
// directory of 300 entries, entries from empty to three times the read
// window that hardly compress, a comment of 60 000 bytes between the
// directory and the end of the file; the entries read back out of order.
TEST_F(ZipArchiveTest, ReadsEveryEntryOfALargePackage)
{
    // A fixed seed gives the same package on every run, so a failure can be repeated.
    QRandomGenerator random(51);
    QList<ZipFixtureEntry> entries;
    for (int i = 0; i < 300; ++i) {
        // Every tenth entry may reach three windows, the others stay below 2000 bytes. The size is
        // rounded down to a multiple of four, 1999 to 1996 for example, because the fill below
        // writes whole 32-bit words and would otherwise leave the last bytes uninitialised.
        QByteArray data(random.bounded(i % 10 ? 2000 : 3 * WindowedFile::kWindow) & ~3, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        if (i % 2)
            data.replace('\xff', 'x'); // compresses a little
        entries.append({"pages/page" + QByteArray::number(i) + "/content.bin", data});
    }
    // The end record is followed by the comment, so the reader has to search back over 60 000
    // bytes to find it.
    ASSERT_TRUE(writeZipFixture(archive, entries, QByteArray(60000, 'c')));

    ZipArchive zip(archive);
    ASSERT_TRUE(zip.isOpen());
    ASSERT_EQ(zip.entries().size(), entries.size());
    // Goes backwards from 299 to 5 in steps of 7, so each read starts before the previous one in
    // the file. The 43 entries include 40, 110, 180 and 250, which are from the large ones.
    for (qsizetype i = entries.size() - 1; i >= 0; i -= 7) {
        QByteArray data;
        EXPECT_TRUE(zip.read(QString::fromLatin1(entries.at(i).name), &data)) << i;
        EXPECT_EQ(data, entries.at(i).data) << i;
        EXPECT_EQ(zip.entries().at(i).size, quint64(data.size())) << i;
    }
}

} // namespace
