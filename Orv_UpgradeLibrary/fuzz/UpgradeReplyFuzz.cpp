// The wired upgrade's reading of the boot loader's replies, on arbitrary
// byte streams cut into reads of a size set by the first input byte: the
// same replies come out whatever the cuts, and every firmware report carries
// an eight-digit version.

#include "UpgradeWorker.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> repliesOf(const uint8_t *data, size_t size, size_t readSize)
{
    std::vector<std::string> versions;
    const auto worker = std::make_shared<UpgradeWorker>();
    worker->m_firwareInfoCallback = [&versions](firwareInfo info) {
        if (info.version.size() != 8)
            std::abort();
        versions.push_back(info.version + ":" + std::to_string(info.type));
    };
    for (size_t from = 0; from < size; from += readSize)
        worker->appendReviceData(std::vector<uint8_t>(data + from, data + std::min(size, from + readSize)));
    return versions;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::cout.setstate(std::ios::failbit); // the worker's trace lines
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t readSize = data[0] % 64 + 1;
    if (repliesOf(data + 1, size - 1, readSize) != repliesOf(data + 1, size - 1, size))
        std::abort();
    return 0;
}
