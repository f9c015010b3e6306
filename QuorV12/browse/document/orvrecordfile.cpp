#include "orvrecordfile.h"

#include "browselog.h"

#include "Telvane.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

namespace {

// The models of the record files: what ends a read-out, and whether its
// experiment is one record in pieces. Model 0 ends with its frame 0xD3 of
// kind 0xFC, each record a frame of its own; model 60 with its long frame
// 0x82, after the pieces of its one record.
struct RecordModel
{
    int64_t deviceType;
    bool (*endsReadOut)(const std::vector<uint8_t> &frame);
    bool recordInPieces;
};
constexpr RecordModel kModel0{
    0, [](const std::vector<uint8_t> &frame) { return frame.size() > 2 && frame[0] == 0xD3 && frame[2] == 0xFC; }, false};
constexpr RecordModel kModel60{
    60, [](const std::vector<uint8_t> &frame) { return frame.size() > 4 && frame[4] == 0x82; }, true};

// The longest line of a model: its largest frame in digits and a carriage
// return. The first line may be either model's, or the type line.
qsizetype longestLine(int64_t deviceType)
{
    return qsizetype(2 * Telvane::largestFrameLength(deviceType) + 1);
}

// No stored experiment comes near these: the file, and what its records
// take as received frames (a frame and a record of its logger each). Model
// 60's largest record, 64 MiB, is 128 MiB of digits.
constexpr qint64 kLargestFile = qint64(512) << 20;
constexpr size_t kMostRecordBytes = size_t(256) << 20;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The frame bytes of one line without its line end, up to the first pair
// that is not hexadecimal or a digit left over; whether all digits made bytes.
bool frameOfLine(QByteArrayView line, std::vector<uint8_t> &bytes)
{
    bytes.reserve(size_t(line.size() / 2));
    for (qsizetype i = 0; i + 1 < line.size(); i += 2) {
        const int high = hexDigit(line[i]);
        const int low = hexDigit(line[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(uint8_t(high * 16 + low));
    }
    return line.size() % 2 == 0;
}

class RecordReader
{
public:
    // False once the file is refused: no line after it is read.
    bool line(QByteArrayView text)
    {
        if (!mayBeLine(text.size()))
            return false;
        ++m_lineNumber;
        if (text.endsWith('\r'))
            text.chop(1);
        if (m_lineNumber == 1 && QString::fromUtf8(text).contains(QLatin1String(kOrvModel60Marker))) {
            m_model = &kModel60;
            m_file.sender.deviceType = kModel60.deviceType;
            return true;
        }
        if (text.isEmpty())
            return true;
        if (text.size() + 1 > longestLine(m_model->deviceType)) // the first line: now its model is known
            return refuseLongLine(m_lineNumber);
        m_file.lastLine = m_lineNumber;
        std::vector<uint8_t> frame;
        if (frameOfLine(text, frame) && Telvane::isWholeFrame(m_model->deviceType, frame)) {
            ++m_file.frameLines;
            m_ended = m_model->endsReadOut(frame);
        } else {
            damaged(text, frame);
        }
        if (frame.empty())
            return true;
        m_recordBytes += sizeof(receiveDataFlow) + frame.size();
        if (m_recordBytes > kMostRecordBytes)
            return refuse(OrvRecordFile::Reading::TooLarge);
        m_file.frames.push_back(std::move(frame));
        return true;
    }
    // Whether the next line, `size` characters long without its line feed
    // (so far), may be one; false when it refuses the file.
    bool mayBeLine(qsizetype size)
    {
        const qsizetype longest =
            m_lineNumber == 0 ? std::max(longestLine(kModel0.deviceType), longestLine(kModel60.deviceType))
                              : longestLine(m_model->deviceType);
        return size <= longest || refuseLongLine(m_lineNumber + 1);
    }
    bool refuse(OrvRecordFile::Reading reading)
    {
        m_file.reading = reading;
        m_file.frames = {};
        return false;
    }
    OrvRecordFile finish()
    {
        if (m_file.reading != OrvRecordFile::Reading::Read)
            return std::move(m_file);
        if (m_file.frameLines == 0)
            refuse(m_file.damagedLineCount == 0 ? OrvRecordFile::Reading::Empty
                                                : OrvRecordFile::Reading::NoWholeFrame);
        else if (!m_ended)
            refuse(OrvRecordFile::Reading::CutShort);
        else if (m_model->recordInPieces && m_file.damagedLineCount > 0)
            refuse(OrvRecordFile::Reading::RecordSpoiled);
        return std::move(m_file);
    }

private:
    bool refuseLongLine(qsizetype number)
    {
        m_file.lastLine = number;
        qCDebug(lcBrowse) << "offline record file: line" << number << "is longer than any frame";
        return refuse(OrvRecordFile::Reading::LineTooLong);
    }
    void damaged(QByteArrayView text, std::vector<uint8_t> &frame)
    {
        qCDebug(lcBrowse) << "offline record file: line" << m_lineNumber << "is damaged after" << frame.size()
                          << "bytes";
        const qsizetype lineBytes = (text.size() + 1) / 2;
        frame.resize(std::min(frame.size(), size_t(std::max<qsizetype>(lineBytes - 2, 0))));
        if (m_file.damagedLines.size() < OrvRecordFile::kNamedDamagedLines)
            m_file.damagedLines.push_back(m_lineNumber);
        ++m_file.damagedLineCount;
    }

    OrvRecordFile m_file = [] {
        OrvRecordFile file;
        file.sender.deviceMac = "-1";
        file.sender.deviceType = kModel0.deviceType;
        return file;
    }();
    const RecordModel *m_model = &kModel0;
    qsizetype m_lineNumber = 0;
    size_t m_recordBytes = 0;
    bool m_ended = false; // the last whole frame ends the read-out
};

} // namespace

OrvRecordFile readOrvRecords(QIODevice &device)
{
    constexpr qint64 kChunk = 64 * 1024;
    RecordReader reader;
    if (!device.isSequential() && device.size() > kLargestFile) {
        qCDebug(lcBrowse) << "offline record file of" << device.size() << "bytes: larger than any";
        reader.refuse(OrvRecordFile::Reading::TooLarge);
        return reader.finish();
    }
    QByteArray pending;
    qint64 total = 0;
    for (;;) {
        const qsizetype kept = pending.size();
        pending.resize(kept + kChunk);
        const qint64 got = device.read(pending.data() + kept, kChunk);
        pending.resize(kept + std::max<qint64>(got, 0));
        if (got < 0) {
            reader.refuse(OrvRecordFile::Reading::Unreadable);
            return reader.finish();
        }
        total += got;
        if (total > kLargestFile) {
            reader.refuse(OrvRecordFile::Reading::TooLarge);
            return reader.finish();
        }
        const bool atEnd = got == 0;
        qsizetype start = 0;
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
            if (!reader.line(QByteArrayView(pending).sliced(start, end - start)))
                return reader.finish();
        if (atEnd) {
            if (start < pending.size())
                reader.line(QByteArrayView(pending).sliced(start));
            return reader.finish();
        }
        pending.remove(0, start);
        if (!reader.mayBeLine(pending.size()))
            return reader.finish();
    }
}

OrvRecordFile parseOrvRecords(const QByteArray &content)
{
    QByteArray copy = content;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readOrvRecords(buffer);
}

OrvRecordFile readOrvRecordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        OrvRecordFile unreadable;
        unreadable.reading = OrvRecordFile::Reading::Unreadable;
        return unreadable;
    }
    return readOrvRecords(file);
}
