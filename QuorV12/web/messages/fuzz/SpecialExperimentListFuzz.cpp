// The reader of the special-experiment list on arbitrary text, and the page
// path of every row it accepts.

#include "web/messages/specialexperimentlist.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonArray rows =
        specialExperimentRows(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QJsonValue &row : rows) {
        const QJsonObject object = row.toObject();
        webExperimentPath(object, object.value("experimentID").toString().toInt(), QDir::tempPath());
    }
    return 0;
}
