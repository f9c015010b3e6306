// The offline record file: the type line, line ends, and the damaged lines.
#include "browse/document/orvrecordfile.h"

#include "testing/isolatedfolders.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using Frames = std::vector<std::vector<uint8_t>>;

Frames framesOf(const std::vector<receiveDataFlow> &records)
{
    Frames frames;
    for (const receiveDataFlow &record : records)
        frames.push_back(record.dataFlow);
    return frames;
}

TEST(OrvRecordFile, LinesBecomeFramesOfTheTypeLinesModel)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        int64_t model;
        Frames frames;
        qsizetype wholeLines;
        std::vector<qsizetype> damagedLines;
    };
    const Case cases[] = {
        {"no type line: the first line is a frame of model 0", "AABB\nd301FC\n", 0, {{0xAA, 0xBB}, {0xD3, 0x01, 0xFC}}, 2, {}},
        {"type line: model 60", "Type:VortaplexPro v2\nFBFC\n0102\n", 60, {{0xFB, 0xFC}, {0x01, 0x02}}, 2, {}},
        {"type line text elsewhere in the line", "# Type:VortaplexPro\r\nFBFC\r\n", 60, {{0xFB, 0xFC}}, 1, {}},
        {"the type text in lower case is no type line", "type:vortaplexpro\nAA\n", 0, {{0xAA}}, 1, {1}},
        {"CRLF adds no byte", "AABB\r\nCCDD\r\n", 0, {{0xAA, 0xBB}, {0xCC, 0xDD}}, 2, {}},
        {"last line without a line end", "AABB\nCC", 0, {{0xAA, 0xBB}, {0xCC}}, 2, {}},
        // A damaged line reaches the codecs as a frame cut short at the
        // damage, so that a record keeps its place.
        {"a non-hexadecimal pair cuts its line there", "AABB\nAAZZ\nCC\n", 0, {{0xAA, 0xBB}, {0xAA}, {0xCC}}, 2, {2}},
        {"an odd digit is cut off", "AAB\nCC\n", 0, {{0xAA}, {0xCC}}, 1, {1}},
        {"damage at the start leaves nothing of the line", "ZZAA\nCC\n", 0, {{0xCC}}, 1, {1}},
        {"empty lines carry nothing", "\n\r\nAA\n\n", 0, {{0xAA}}, 1, {}},
        {"an empty file", "", 0, {}, 0, {}},
        {"only the type line", "Type:VortaplexPro\n", 60, {}, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OrvRecordFile file = parseOrvRecords(c.content);
        EXPECT_EQ(framesOf(file.records), c.frames);
        EXPECT_EQ(file.frameLines, c.wholeLines);
        EXPECT_EQ(file.damagedLines, c.damagedLines);
        for (const receiveDataFlow &record : file.records) {
            EXPECT_EQ(record.dataLoggerInfo.deviceType, c.model);
            EXPECT_EQ(record.dataLoggerInfo.deviceMac, "-1");
        }
    }
}

TEST(OrvRecordFile, UnreadableFileGivesNothing)
{
    IsolatedFolders folders;
    EXPECT_FALSE(readOrvRecordFile(folders.root() + "/missing.orv").has_value());
    EXPECT_FALSE(readOrvRecordFile(folders.root()).has_value()); // a folder
    const QString path = folders.root() + "/a.orv";
    IsolatedFolders::writeFile(path, "AABB\n");
    const auto file = readOrvRecordFile(path);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(framesOf(file->records), (Frames{{0xAA, 0xBB}}));
}

} // namespace
