// The discovery's handling of announcements on arbitrary datagrams from up
// to 512 senders and this PC itself: the names kept are at most 64
// characters and at most 256 addresses are known.
#include "settings/heartbeat.h"

#include "FuzzInputFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

heartBeat *discovery()
{
    static heartBeat *instance = [] {
        heartBeat::Options options;
        options.discoveryPort = 0;
        options.servicePort = 9; // probes go nowhere
        options.ownAddresses = {QStringLiteral("127.0.5.1")};
        return new heartBeat(options, nullptr);
    }();
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    silenceQtMessages();
    static QCoreApplication app(*argc, *argv);
    discovery();
    return 0;
}

// Each datagram: a byte and a byte of the sender (127.0.5.1, this PC's own
// address, when bit 1 of the first is set, else 127.0.<bit 0>.<second>), a
// length byte, then that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t at = 0;
    while (at + 3 <= size) {
        const quint32 address = data[at] & 2 ? 0x7F000501u : 0x7F000000u | quint32(data[at] & 1) << 8 | data[at + 1];
        const size_t length = data[at + 2];
        at += 3;
        const size_t taken = std::min(length, size - at);
        discovery()->takeDatagram(QHostAddress(address),
                                  QByteArray(reinterpret_cast<const char *>(data) + at, qsizetype(taken)));
        at += taken;
    }
    const QMap<QString, QString> known = discovery()->peerNames();
    if (known.size() > 256)
        __builtin_trap();
    for (const QString &name : known)
        if (name.size() > 64)
            __builtin_trap();
    return 0;
}
