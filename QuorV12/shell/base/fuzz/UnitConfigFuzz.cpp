// unitConfig.json on arbitrary files: loaded, looked up, and rewritten by a
// change of one unit, which then reads back as written.

#include "FuzzInputFile.h"
#include "shell/base/unitconfig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("unitConfig.json"));
    const QString &path = input.write(data, size);
    UnitConfig config([&path] { return path; });
    config.load();
    const QString language = QStringLiteral("en");
    for (int device = 0; device < 3; ++device)
        for (int sensor = 0; sensor < 3; ++sensor)
            config.unitOf(device, sensor, language);
    config.setUnit(41, 1, language, QStringLiteral("mV"));
    UnitConfig reread([&path] { return path; });
    const QString after = reread.unitOf(41, 1, language);
    if (config.unitOf(41, 1, language) != after)
        std::abort();
    return 0;
}
