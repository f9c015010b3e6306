// The reader of the cart's parameter file on arbitrary files.

#include "FuzzInputFile.h"
#include "experiments/cart/xmlinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("car.xml"));
    const xmlInfo reader(input.write(data, size));
    for (const xmlGroupInfo &group : reader.groups())
        for (const xmlDictInfo &record : group.records)
            // Every field read; summed wide, as numbers near the int limit are
            // valid readings.
            (void)(qint64(record.number0) + record.number1 + record.number3 + record.text2.size()
                   + record.text4.size() + record.text5.size());
    return 0;
}
