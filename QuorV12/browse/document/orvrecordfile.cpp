#include "orvrecordfile.h"

#include "browselog.h"

#include <QFile>

#include <optional>

namespace {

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
// that is not hexadecimal or a digit left over; whether the line was whole.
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

} // namespace

OrvRecordFile parseOrvRecords(const QByteArray &content)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView line(content.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }

    DataLoggerInfo sender;
    sender.deviceMac = "-1";
    sender.deviceType = 0;
    qsizetype first = 0;
    if (!lines.isEmpty() && QString::fromUtf8(lines.front()).contains(QLatin1String(kOrvModel60Marker))) {
        sender.deviceType = 60;
        first = 1;
    }

    OrvRecordFile file;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        if (line.isEmpty())
            continue;
        std::vector<uint8_t> frame;
        if (frameOfLine(line, frame)) {
            ++file.frameLines;
        } else {
            qCDebug(lcBrowse) << "offline record file: line" << i + 1 << "is damaged after" << frame.size() << "bytes";
            file.damagedLines.push_back(i + 1);
        }
        if (!frame.empty())
            file.records.push_back({sender, std::move(frame)});
    }
    return file;
}

std::optional<OrvRecordFile> readOrvRecordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseOrvRecords(file.readAll());
}
