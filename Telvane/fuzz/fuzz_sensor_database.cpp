// The sensor database reader on arbitrary files in place of sensors.db: a
// corrupt or foreign file gives no table or an empty one, never a crash, and
// every row read carries the id it is kept under.

#include "FuzzInputFile.h"
#include "SensorDataBaseReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("sensors.db"));
    if (const auto table = SensorDataBaseReader::read(input.write(data, size)))
        for (const auto &[id, row] : *table)
            if (row.id != id)
                std::abort();
    return 0;
}
