// The offline record file's reader on arbitrary content.
#include "browse/document/orvrecordfile.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const OrvRecordFile file = parseOrvRecords(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const receiveDataFlow &record : file.records)
        if (record.dataFlow.size() > size)
            __builtin_trap();
    if (file.records.size() > file.damagedLines.size() + size_t(file.frameLines))
        __builtin_trap();
    return 0;
}
