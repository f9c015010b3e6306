// The update engines against arbitrary device answers: the reply parsers,
// then each event-driven engine fed the bytes as notifications, read
// results and confirmations after its start.

#include "OTAObject.h"
#include "OtaReplies.h"
#include "Orv_OTALibrary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const char *const kServices[] = {"00001530-1212-efde-1523-785feabcd123", "0000ff00-0000-1000-8000-00805f9b34fb",
                                 "00010203-0405-0607-0809-0a0b0c0d1912"};
const char *const kCharacteristics[] = {"00001531-1212-efde-1523-785feabcd123",
                                        "0000ff01-0000-1000-8000-00805f9b34fb",
                                        "00010203-0405-0607-0809-0a0b0c0d2b12"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        OTAObject::setSleep([](int) {});
        return true;
    }();
    (void)quiet;
    const std::vector<char> bytes(data, data + size);
    OtaReplies::parseLegacyNotification(bytes);
    OtaReplies::parseSelectReply(bytes);
    OtaReplies::parseChecksumReply(bytes);
    if (size > 0)
        OtaReplies::secureReplyAnswers(bytes, data[0] % 8, int64_t(size) * 256);
    OtaReplies::sydSectionChecksum(bytes);
    if (size < 2)
        return 0;

    const size_t which = data[0] % 3;
    Orv_OTALibrary *object = Orv_OTALibrary::CreatOTAObject("F", kServices[which]);
    object->registerWriteCharacteristic([](std::string, bleGattCharacteristic) {});
    object->registerReadCharacteristic([](std::string, std::string) {});
    std::vector<char> image(size_t(data[1]) * 37 + 1, 0x5A), init(6, 1);
    object->setOTAFile(image, init);
    object->startOTA();
    object->startOTA(); // the legacy engine's second start
    // The rest in pieces of up to 20 bytes, each as the kind its first byte
    // says.
    for (size_t at = 2; at < size;) {
        const size_t length = std::min<size_t>(size - at, 1 + data[at] % 20);
        const std::vector<char> piece(data + at, data + at + length);
        switch (data[at] % 3) {
        case 0: object->onCharacteristicChanged(kCharacteristics[which], piece); break;
        case 1: object->characteristicRead(kCharacteristics[which], piece); break;
        default: object->characteristicWritten(kCharacteristics[which], piece); break;
        }
        at += length;
    }
    Orv_OTALibrary::releaseOTAObject(object);
    return 0;
}
