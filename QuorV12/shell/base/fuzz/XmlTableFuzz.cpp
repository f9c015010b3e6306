// The reader of the program's XML tables on arbitrary files, with the walk
// of a sampling-rate table: bit 0 of the first byte picks the point-count or
// the duration table, the rest is the file.

#include "FuzzInputFile.h"
#include "shell/base/frequencytable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("table.xml"));
    if (size == 0)
        return 0;
    const auto kind = data[0] & 1 ? frequencyTable::Kind::Duration : frequencyTable::Kind::PointCount;
    frequencyTable table;
    table.load(kind, input.write(data + 1, size - 1));
    for (const frequencyLimit &limit : table.limits())
        table.entry(limit.limit);
    return 0;
}
