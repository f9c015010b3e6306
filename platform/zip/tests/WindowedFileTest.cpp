// Reading a file through the read-ahead window: every read gives the file's
// bytes whatever the window held before, and seeks keep to fseeko's rules.
#include "WindowedFile.h"

#include "TestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kWindow = WindowedFile::kWindow;

class WindowedFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QRandomGenerator random(7);
        bytes.resize(5 * kWindow + 123);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        testfiles::writeFile(path, bytes);
        file = WindowedFile::open(QFile::encodeName(path).constData());
        ASSERT_TRUE(file);
    }

    // Reads at the file's position and holds the result against the bytes.
    void expectRead(qint64 length)
    {
        const qint64 at = file->position();
        QByteArray data(length, '\0');
        const qint64 count = file->read(data.data(), length);
        const QByteArray expected = at < bytes.size() ? bytes.mid(at, length) : QByteArray();
        ASSERT_EQ(count, expected.size()) << "at " << at << " length " << length;
        ASSERT_EQ(data.left(count), expected) << "at " << at << " length " << length;
        ASSERT_EQ(file->position(), at + count);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("data.bin"));
    QByteArray bytes;
    std::unique_ptr<WindowedFile> file;
};

// Reads across the window's edges, backwards from the end as minizip looks
// for an archive's directory, and longer than the window.
TEST_F(WindowedFileTest, ReadsGiveTheFileWhereverTheWindowIs)
{
    ASSERT_TRUE(file->seek(-1028, WindowedFile::FromEnd));
    for (int step = 0; step < 80 && file->position() >= 0; ++step) {
        const qint64 at = file->position();
        expectRead(1028);
        if (!file->seek(at - 1024, WindowedFile::FromStart))
            break;
    }
    struct Case
    {
        qint64 at;
        qint64 length;
    };
    const Case cases[] = {
        {0, 46},
        {46, kWindow - 46}, // to the window's end exactly
        {kWindow - 1, 2},   // across it
        {kWindow, kWindow}, // as long as the window
        {10, kWindow + 1},
        {3 * kWindow + 5, 30},
        {3 * kWindow, 10}, // just before the window
        {5 * kWindow + 100, 100}, // over the end
        {5 * kWindow + 123, 5},   // at the end
        {9 * kWindow, 5},         // beyond it
        {0, 0},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(file->seek(c.at, WindowedFile::FromStart));
        expectRead(c.length);
    }

    QRandomGenerator random(51);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(file->seek(random.bounded(qint64(bytes.size()) + 200), WindowedFile::FromStart));
        const qint64 lengths[] = {1, 4, 46, random.bounded(2 * kWindow)};
        expectRead(lengths[random.bounded(4)]);
    }
    EXPECT_FALSE(file->hasError());
}

TEST_F(WindowedFileTest, SeeksRefusePositionsBeforeTheStart)
{
    ASSERT_TRUE(file->seek(100, WindowedFile::FromStart));
    EXPECT_TRUE(file->seek(20, WindowedFile::FromCurrent));
    EXPECT_EQ(file->position(), 120);
    EXPECT_TRUE(file->seek(-20, WindowedFile::FromCurrent));
    EXPECT_EQ(file->position(), 100);
    EXPECT_TRUE(file->seek(0, WindowedFile::FromEnd));
    EXPECT_EQ(file->position(), bytes.size());
    EXPECT_TRUE(file->seek(10, WindowedFile::FromEnd));
    EXPECT_EQ(file->position(), bytes.size() + 10);

    for (const auto &[offset, origin] : {std::pair{qint64(-1), WindowedFile::FromStart},
                                         std::pair{-bytes.size() - 1, WindowedFile::FromEnd},
                                         std::pair{std::numeric_limits<qint64>::max(), WindowedFile::FromEnd},
                                         std::pair{std::numeric_limits<qint64>::min(), WindowedFile::FromCurrent}}) {
        EXPECT_FALSE(file->seek(offset, origin)) << offset;
        EXPECT_EQ(file->position(), bytes.size() + 10);
    }
}

TEST(WindowedFile, AFileThatCannotBeReadSaysSo)
{
    QTemporaryDir folder;
    EXPECT_FALSE(WindowedFile::open(QFile::encodeName(folder.filePath(QStringLiteral("missing"))).constData()));

    // A folder opens, and reading it fails.
    const std::unique_ptr<WindowedFile> file = WindowedFile::open(QFile::encodeName(folder.path()).constData());
    ASSERT_TRUE(file);
    char byte = 0;
    EXPECT_EQ(file->read(&byte, 1), 0);
    EXPECT_TRUE(file->hasError());
}

} // namespace
