// The offline record file: the type line, line ends, and the lines that are
// no frame.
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
    };
    const Case cases[] = {
        {"no type line: the first line is a frame of model 0", "AABB\nd301FC\n", 0, {{0xAA, 0xBB}, {0xD3, 0x01, 0xFC}}},
        {"type line: model 60", "Type:VortaplexPro v2\nFBFC\n0102\n", 60, {{0xFB, 0xFC}, {0x01, 0x02}}},
        {"type line text elsewhere in the line", "# Type:VortaplexPro\r\nFBFC\r\n", 60, {{0xFB, 0xFC}}},
        {"the type text in lower case is no type line", "type:vortaplexpro\nAA\n", 0, {{0xAA}}},
        {"CRLF adds no byte", "AABB\r\nCCDD\r\n", 0, {{0xAA, 0xBB}, {0xCC, 0xDD}}},
        {"last line without a line end", "AABB\nCC", 0, {{0xAA, 0xBB}, {0xCC}}},
        {"a non-hexadecimal pair drops its line", "AABB\nAAZZ\nCC\n", 0, {{0xAA, 0xBB}, {0xCC}}},
        {"an odd digit drops its line", "AAB\nCC\n", 0, {{0xCC}}},
        {"empty lines carry nothing", "\n\r\nAA\n\n", 0, {{0xAA}}},
        {"an empty file", "", 0, {}},
        {"only the type line", "Type:VortaplexPro\n", 60, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<receiveDataFlow> records = parseOrvRecords(c.content);
        EXPECT_EQ(framesOf(records), c.frames);
        for (const receiveDataFlow &record : records) {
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
    const auto records = readOrvRecordFile(path);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(framesOf(*records), (Frames{{0xAA, 0xBB}}));
}

} // namespace
