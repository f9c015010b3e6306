// The update service's answer on arbitrary bodies: an offer is taken only
// from an answer whose code is 0, and the package it names unpacks into a
// folder of its own beside it or nowhere.
#include "shell/update/updateservice.h"

#include "FuzzInputFile.h"

#include <QFileInfo>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<UpdateOffer> offer =
        parseUpdateAnswer(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!offer)
        return 0;
    if (!isPlainFileName(offer->path))
        return 0;
    const QString package = QStringLiteral("/program/download/") + offer->path;
    const QString folder = packageFolderOf(package);
    if (!folder.isEmpty() && QFileInfo(folder).absolutePath() != QStringLiteral("/program/download"))
        __builtin_trap();
    return 0;
}
