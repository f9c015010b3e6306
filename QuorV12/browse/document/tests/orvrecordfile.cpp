// The offline record file: the type line, line ends, frames checked as the
// logger link checks them, damaged lines, and what is refused at once.
#include "browse/document/orvrecordfile.h"

#include "browse/tests/support/recordframes.h"
#include "testing/isolatedfolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>

namespace {

using recordframes::Frame;
using Frames = std::vector<Frame>;
using Reading = OrvRecordFile::Reading;

using recordframes::hex;

// Model 0's read-out: header, a record, end; model 60's: start, a piece of
// the record, end.
const Frame kHeader = recordframes::model0(0xFA, 32);
const Frame kRecord = recordframes::model0(0xFB, 57);
const Frame kEnd = recordframes::model0(0xFC, 3);
const Frame kStart = recordframes::model60(0x81);
const Frame kPiece = recordframes::model60(0x80, Frame{1, 2, 3, 4, 5, 6});
const Frame kFinish = recordframes::model60(0x82);

QByteArray lines(std::initializer_list<QByteArray> texts)
{
    QByteArray content;
    for (const QByteArray &text : texts)
        content += text + '\n';
    return content;
}

// `frame` with the digit at `index` turned into another digit.
QByteArray withDigitChanged(const Frame &frame, qsizetype index)
{
    QByteArray text = hex(frame);
    text[index] = text[index] == '7' ? '8' : '7';
    return text;
}

TEST(OrvRecordFile, WholeFramesBecomeRecordsOfTheTypeLinesModel)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        int64_t model;
        Frames frames;
    };
    const Case cases[] = {
        {"no type line: frames of model 0", lines({hex(kHeader), hex(kRecord).toLower(), hex(kEnd)}), 0,
         {kHeader, kRecord, kEnd}},
        {"type line: model 60", lines({"Type:VortaplexPro v2", hex(kStart), hex(kPiece), hex(kFinish)}), 60,
         {kStart, kPiece, kFinish}},
        {"the type text elsewhere in the line, CRLF adds no byte",
         "# Type:VortaplexPro\r\n" + hex(kPiece) + "\r\n" + hex(kFinish) + "\r\n", 60, {kPiece, kFinish}},
        {"the last line without a line end", hex(kRecord) + '\n' + hex(kEnd), 0, {kRecord, kEnd}},
        {"empty lines carry nothing", "\n\r\n" + lines({hex(kRecord), "", hex(kEnd)}) + '\n', 0, {kRecord, kEnd}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OrvRecordFile file = parseOrvRecords(c.content);
        EXPECT_EQ(file.reading, Reading::Read);
        EXPECT_EQ(file.frames, c.frames);
        EXPECT_EQ(file.frameLines, qsizetype(c.frames.size()));
        EXPECT_EQ(file.damagedLineCount, 0);
        EXPECT_EQ(file.sender.deviceType, c.model);
        EXPECT_EQ(file.sender.deviceMac, "-1");
    }
}

// A damaged line is named. Of model 0 it reaches the codecs cut short (its
// bytes up to the damage, at least two short of the line), so its record
// keeps its place and nothing unchecked of it is read; of model 60 it spoils
// the one record, and nothing is replayed.
TEST(OrvRecordFile, DamagedLinesAreNamedAndReachNoCodecWhole)
{
    const size_t cut = kRecord.size() - 2;
    struct Case
    {
        const char *name;
        QByteArray line;
        size_t sent; // bytes of the damaged line that reach the codecs
    };
    const Case cases[] = {
        {"a digit of a value changed: still hexadecimal, its sum tells", withDigitChanged(kRecord, 20), cut},
        {"the sum changed", withDigitChanged(kRecord, qsizetype(2 * kRecord.size() - 1)), cut},
        {"a pair that is not hexadecimal cuts its line there", hex(kRecord).replace(20, 1, "G"), 10},
        {"a digit left over", hex(kRecord) + "0", kRecord.size() - 1},
        {"bytes after the frame", hex(kRecord) + "0000", kRecord.size()},
        {"damage at the start leaves nothing of the line", "ZZ" + hex(kRecord), 0},
        {"a short line leaves nothing", "D3", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OrvRecordFile file = parseOrvRecords(lines({hex(kHeader), hex(kRecord), c.line, hex(kRecord), hex(kEnd)}));
        EXPECT_EQ(file.reading, Reading::Read);
        EXPECT_EQ(file.damagedLines, std::vector<qsizetype>{3});
        EXPECT_EQ(file.damagedLineCount, 1);
        EXPECT_EQ(file.frameLines, 4);
        Frames expected{kHeader, kRecord, kRecord, kEnd};
        if (c.sent > 0) {
            const QByteArray sent = QByteArray::fromHex(c.line.left(qsizetype(2 * c.sent)));
            expected.insert(expected.begin() + 2, Frame(sent.begin(), sent.end()));
        }
        EXPECT_EQ(file.frames, expected);
    }

    SCOPED_TRACE("model 60");
    const OrvRecordFile file = parseOrvRecords(
        lines({"Type:VortaplexPro", hex(kStart), hex(kPiece), withDigitChanged(kPiece, 12), hex(kFinish)}));
    EXPECT_EQ(file.reading, Reading::RecordSpoiled);
    EXPECT_EQ(file.damagedLines, std::vector<qsizetype>{4});
    EXPECT_TRUE(file.frames.empty());
}

TEST(OrvRecordFile, ManyDamagedLinesNameTheFirstTen)
{
    QByteArray content = lines({hex(kRecord)});
    for (int i = 0; i < 25; ++i)
        content += lines({withDigitChanged(kRecord, 30)});
    content += lines({hex(kEnd)});
    const OrvRecordFile file = parseOrvRecords(content);
    EXPECT_EQ(file.reading, Reading::Read);
    EXPECT_EQ(file.damagedLines, (std::vector<qsizetype>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(file.damagedLineCount, 25);
}

// What cannot be replayed is refused as soon as it shows, and keeps no
// record.
TEST(OrvRecordFile, WhatCannotBeReplayedIsRefusedWithTheLineThatShowsIt)
{
    const QByteArray longest0(2 * 128, 'A');
    const QByteArray longest60(2 * 4096, 'A');
    struct Case
    {
        const char *name;
        QByteArray content;
        Reading reading;
        qsizetype line; // the last frame line read
    };
    const Case cases[] = {
        {"an empty file", "", Reading::Empty, 0},
        {"only the type line", "Type:VortaplexPro\n", Reading::Empty, 0},
        {"no line whole", lines({"type:vortaplexpro", "AABB", withDigitChanged(kEnd, 3)}), Reading::NoWholeFrame, 3},
        {"cut short after a record", lines({hex(kHeader), hex(kRecord)}), Reading::CutShort, 2},
        {"cut short in the end's line", lines({hex(kRecord)}) + hex(kEnd).left(5), Reading::CutShort, 2},
        {"model 60 cut short", lines({"Type:VortaplexPro", hex(kStart), hex(kPiece)}), Reading::CutShort, 3},
        {"a frame line after the end", lines({hex(kRecord), hex(kEnd), hex(kRecord)}), Reading::CutShort, 3},
        {"a line longer than any frame of model 0", lines({hex(kRecord), longest0 + "AA", hex(kEnd)}),
         Reading::LineTooLong, 2},
        {"the longest line of model 0 is only damaged", lines({hex(kRecord), longest0 + "\r", hex(kEnd)}), Reading::Read, 3},
        {"a first line longer than any", longest60 + "AA\n" + hex(kEnd), Reading::LineTooLong, 1},
        {"a first line longer than model 0's", longest0 + "AA\n" + hex(kEnd), Reading::LineTooLong, 1},
        {"a last line without its end, longer than any", lines({hex(kRecord)}) + longest0 + "AA", Reading::LineTooLong, 2},
        {"zero bytes", QByteArray(100000, '\0'), Reading::LineTooLong, 1},
        {"model 60's longest line is only damaged", lines({"Type:VortaplexPro", longest60, hex(kFinish)}),
         Reading::RecordSpoiled, 3},
        {"longer than model 60's", lines({"Type:VortaplexPro", longest60 + "AA", hex(kFinish)}), Reading::LineTooLong, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OrvRecordFile file = parseOrvRecords(c.content);
        EXPECT_EQ(file.reading, c.reading);
        EXPECT_EQ(file.lastLine, c.line);
        if (c.reading != Reading::Read) {
            EXPECT_TRUE(file.frames.empty());
        }
    }
}

// An endless stream of zero bytes, as a device that is never at its end:
// the reader stops at the first line too long to be a frame.
class EndlessZeros : public QIODevice
{
public:
    qint64 served = 0;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        std::fill(data, data + size, '\0');
        served += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

TEST(OrvRecordFile, IsReadAsAStreamAndLeftAtTheFirstLineThatCannotBeOne)
{
    EndlessZeros zeros;
    zeros.open(QIODevice::ReadOnly);
    const OrvRecordFile file = readOrvRecords(zeros);
    EXPECT_EQ(file.reading, Reading::LineTooLong);
    EXPECT_EQ(file.lastLine, 1);
    EXPECT_LE(zeros.served, 128 * 1024);
}

TEST(OrvRecordFile, UnreadableOrTooLargeFilesAreRefusedUnread)
{
    IsolatedFolders folders;
    EXPECT_EQ(readOrvRecordFile(folders.root() + "/missing.orv").reading, Reading::Unreadable);
    EXPECT_EQ(readOrvRecordFile(folders.root()).reading, Reading::Unreadable); // a folder

    // A gigabyte of zero bytes (a sparse file): refused by its size.
    const QString large = folders.root() + "/large.orv";
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1) << 30));
    file.close();
    EXPECT_EQ(readOrvRecordFile(large).reading, Reading::TooLarge);

    const QString path = folders.root() + "/a.orv";
    IsolatedFolders::writeFile(path, lines({hex(kRecord), hex(kEnd)}));
    const OrvRecordFile read = readOrvRecordFile(path);
    EXPECT_EQ(read.reading, Reading::Read);
    EXPECT_EQ(read.frames, (Frames{kRecord, kEnd}));
}

} // namespace
