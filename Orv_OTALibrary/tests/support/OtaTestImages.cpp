#include "OtaTestImages.h"

#include "OtaHarness.h"

#include <stdexcept>

std::vector<char> testImage(size_t size, unsigned seed)
{
    std::vector<char> image(size);
    uint32_t x = 2463534242u ^ seed;
    for (char &c : image) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return image;
}

template <typename Model>
static std::unique_ptr<BootLoaderModel> makeModel()
{
    return std::make_unique<Model>();
}

const std::vector<EngineUnderTest> &enginesUnderTest()
{
    static const std::vector<EngineUnderTest> engines{
        {"legacy", LegacyDfuBootLoader::kService, makeModel<LegacyDfuBootLoader>, true},
        {"secure", SecureDfuBootLoader::kService, makeModel<SecureDfuBootLoader>, true},
        {"syd", SydBootLoader::kService, makeModel<SydBootLoader>, false},
        {"telink", TelinkBootLoader::kService, makeModel<TelinkBootLoader>, false},
    };
    return engines;
}

const EngineUnderTest &engineNamed(const std::string &name)
{
    for (const EngineUnderTest &e : enginesUnderTest())
        if (e.name == name)
            return e;
    throw std::invalid_argument(name);
}

void giveImage(OtaHarness &harness, const EngineUnderTest &engine, std::vector<char> image)
{
    if (!engine.package) {
        harness.library().setOTAFile(image);
        return;
    }
    const BootLoaderModel::Bytes bytes = OtaHarness::bytes(image);
    std::vector<char> init = OtaHarness::chars(engine.name == "legacy" ? LegacyDfuBootLoader::initPacketFor(bytes)
                                                                       : SecureDfuBootLoader::initPacketFor(bytes));
    harness.library().setOTAFile(image, init);
}
