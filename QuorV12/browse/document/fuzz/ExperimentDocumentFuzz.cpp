// The experiment document's reader on arbitrary JSON: the record, what the
// openers would say about it, and the play-back data of its pages. A
// document that was read writes and reads back as the same record. The
// fast reading of the text, where it takes one, is Qt's parser and the
// record reader's to the last fault.
#include "browse/document/documentfile.h"
#include "browse/document/playbackpagedata.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

namespace {

bool sameFaults(const DocumentReading &a, const DocumentReading &b)
{
    if (a.faults.size() != b.faults.size())
        return false;
    for (qsizetype i = 0; i < a.faults.size(); ++i)
        if (a.faults.at(i).text() != b.faults.at(i).text())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<DocumentReading> fast = documentFromJsonText(text);
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    if (fast && (error.error != QJsonParseError::NoError || !parsed.isObject()))
        __builtin_trap();
    if (!parsed.isObject())
        return 0;
    const DocumentReading reading = documentFromJson(parsed.object());
    if (fast && (!(fast->document == reading.document) || !sameFaults(*fast, reading)))
        __builtin_trap();
    (void)documentReadingText(QStringLiteral("fuzz.sorv"), reading);
    if (!reading.document)
        return 0;
    if (reading.document->chart)
        for (const DocumentPage &page : reading.document->chart->pages)
            (void)playbackPageData(page);
    const DocumentReading again = documentFromJson(documentToJson(*reading.document));
    if (!again.document || !again.faults.isEmpty() || !(*again.document == *reading.document))
        __builtin_trap();
    return 0;
}
