// The experiment document's reader on arbitrary JSON: the record, what the
// openers would say about it, and the play-back data of its pages. A
// document that was read writes and reads back as the same record.
#include "browse/document/documentfile.h"
#include "browse/document/playbackpagedata.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument parsed =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!parsed.isObject())
        return 0;
    const DocumentReading reading = documentFromJson(parsed.object());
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
