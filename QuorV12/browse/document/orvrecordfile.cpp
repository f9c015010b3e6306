#include "orvrecordfile.h"

#include "browselog.h"

#include <QFile>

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

// The frame bytes of one line without its line end; nothing when a digit
// is not hexadecimal or one is left over.
std::optional<std::vector<uint8_t>> frameOfLine(QByteArrayView line)
{
    if (line.size() % 2 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(line.size() / 2));
    for (qsizetype i = 0; i < line.size(); i += 2) {
        const int high = hexDigit(line[i]);
        const int low = hexDigit(line[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(uint8_t(high * 16 + low));
    }
    return bytes;
}

} // namespace

std::vector<receiveDataFlow> parseOrvRecords(const QByteArray &content)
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

    std::vector<receiveDataFlow> records;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        if (line.isEmpty())
            continue;
        auto frame = frameOfLine(line);
        if (!frame) {
            qCDebug(lcBrowse) << "offline record file: line" << i + 1 << "is not a frame of hexadecimal pairs, left out";
            continue;
        }
        records.push_back({sender, std::move(*frame)});
    }
    return records;
}

std::optional<std::vector<receiveDataFlow>> readOrvRecordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseOrvRecords(file.readAll());
}
