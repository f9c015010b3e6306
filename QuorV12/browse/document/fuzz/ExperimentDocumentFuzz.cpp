// The experiment document's check and the play-back data of its pages on
// arbitrary JSON.
#include "browse/document/documentfile.h"
#include "browse/document/playbackpagedata.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument parsed =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!parsed.isObject())
        return 0;
    const QJsonObject document = parsed.object();
    if (!experimentDocumentFault(document).isEmpty())
        return 0;
    const QJsonArray pages = document.value("layouts").toObject().value("chart").toObject().value("pageList").toArray();
    for (const QJsonValue &page : pages)
        (void)playbackPageData(page.toObject());
    return 0;
}
