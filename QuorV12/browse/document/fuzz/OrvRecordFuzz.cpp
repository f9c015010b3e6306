// The offline record file's reader on arbitrary content: a refused file
// keeps no record; of a read one every whole line (its check bytes
// matching) gives one record, no frame is longer than the model's largest,
// and a damaged line of model 60 refuses the file; the content read in
// pieces of a few bytes, as a stream, reads the same.
#include "browse/document/orvrecordfile.h"

#include "Telvane.h"

#include "FuzzInputFile.h"

#include <QIODevice>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The content handed out `piece` bytes a read.
class Trickle : public QIODevice
{
public:
    Trickle(const QByteArray &content, qint64 piece) : m_content(content), m_piece(piece) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        const qint64 count = std::min({size, m_piece, qint64(m_content.size()) - m_at});
        std::copy_n(m_content.constData() + m_at, count, data);
        m_at += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_content;
    const qint64 m_piece;
    qint64 m_at = 0;
};

bool sameReading(const OrvRecordFile &a, const OrvRecordFile &b)
{
    return a.reading == b.reading && a.sender == b.sender && a.frames == b.frames && a.damagedLines == b.damagedLines &&
           a.damagedLineCount == b.damagedLineCount && a.frameLines == b.frameLines && a.lastLine == b.lastLine;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const OrvRecordFile file = parseOrvRecords(content);

    Trickle trickle(content, 1 + qint64(size % 7));
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!sameReading(file, readOrvRecords(trickle)))
        __builtin_trap();

    if (file.damagedLines.size() != std::min(size_t(file.damagedLineCount), OrvRecordFile::kNamedDamagedLines) ||
        !std::is_sorted(file.damagedLines.begin(), file.damagedLines.end()))
        __builtin_trap();
    if (file.reading != OrvRecordFile::Reading::Read) {
        if (!file.frames.empty())
            __builtin_trap();
        return 0;
    }
    if (file.frameLines == 0 || file.frames.empty())
        __builtin_trap();
    const int64_t model = file.sender.deviceType;
    if ((model != 0 && model != 60) || (model == 60 && file.damagedLineCount > 0))
        __builtin_trap();
    size_t whole = 0;
    for (const std::vector<uint8_t> &frame : file.frames) {
        if (frame.empty() || frame.size() > Telvane::largestFrameLength(model))
            __builtin_trap();
        whole += Telvane::isWholeFrame(model, frame);
    }
    if (file.frames.size() > size_t(file.frameLines + file.damagedLineCount) || whole < size_t(file.frameLines))
        __builtin_trap();
    return 0;
}
