// The readers of the file-sharing request bodies on arbitrary bodies. Every
// body that Qt's parser reads as an object is read by the upload reader as
// well, with the same transfer id, names and types, and each file's content
// decoded in chunks is what Qt's decoding of the whole text gives: nothing
// when that finds a fault in the text or the size given differs.
#include "settings/fileviews/sharebodies.h"

#include "FuzzInputFile.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

std::optional<QByteArray> decoded(const ShareUpload::File &file)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!writeSharedFileData(file, out))
        return std::nullopt;
    return out.data();
}

std::optional<QByteArray> qtDecoded(const QJsonObject &element)
{
    const QByteArray::FromBase64Result data = QByteArray::fromBase64Encoding(
        element.value(QLatin1String("file_data")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QJsonValue size = element.value(QLatin1String("file_size"));
    if (!data || (size.isDouble() && size.toDouble() != double(data.decoded.size())))
        return std::nullopt;
    return data.decoded;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)readShareAnnouncement(body);
    (void)readShareReply(body);
    (void)readFileSharingSwitch(body);
    const std::optional<ShareUpload> upload = ShareUpload::read(body);
    if (upload) {
        for (const ShareUpload::File &file : upload->files) {
            const std::optional<QByteArray> content = decoded(file);
            if (content && content->size() > file.data.size())
                __builtin_trap();
        }
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return 0;
    if (!upload)
        __builtin_trap();
    const QJsonObject object = document.object();
    if (upload->transferId != object.value(QLatin1String("Transmission_ID")).toString())
        __builtin_trap();
    const QJsonArray list = object.value(QLatin1String("send_fileList")).toArray();
    if (size_t(list.size()) != upload->files.size())
        __builtin_trap();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject element = list.at(i).toObject();
        const ShareUpload::File &file = upload->files[size_t(i)];
        if (file.name != element.value(QLatin1String("file_name")).toString() ||
            file.type != element.value(QLatin1String("file_type")).toString() ||
            decoded(file) != qtDecoded(element))
            __builtin_trap();
    }
    return 0;
}
