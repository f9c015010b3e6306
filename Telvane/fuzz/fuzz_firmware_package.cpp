// The firmware file of an over-the-air update on arbitrary files: a package
// is taken whole or refused with a reason, and a taken package has its image.
#include "FirmwarePackage.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("firmware.zip"));
    const FirmwarePackage package = readFirmwarePackage(input.write(data, size));
    if (package.ok == !package.error.isEmpty())
        __builtin_trap();
    if (package.ok && package.package && package.image.empty())
        __builtin_trap();
    return 0;
}
