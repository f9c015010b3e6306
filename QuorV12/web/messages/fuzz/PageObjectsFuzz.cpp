// What experiment pages send the program, on arbitrary JSON: the records of
// the set-up commands, the curve-fit request and the photogate
// configuration.

#include "web/messages/pagemessages.h"

#include <QByteArray>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject page =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))).object();
    calibrationRecord(page);
    demarcateRecord(page);
    ionsTypeRecord(page);
    channelPowerRecord(page);
    QJsonObject reply;
    fitReply(page, &reply);
    photogateConfigFromPage(page);
    return 0;
}
