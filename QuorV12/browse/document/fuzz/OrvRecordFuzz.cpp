// The offline record file's reader on arbitrary content.
#include "browse/document/orvrecordfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto records = parseOrvRecords(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const receiveDataFlow &record : records)
        if (record.dataFlow.size() > size)
            __builtin_trap();
    return 0;
}
