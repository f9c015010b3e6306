// The first copy's reader of what a later copy sends, on arbitrary bytes: a
// message is complete only with its whole announced length, an overlong one
// is refused, fewer bytes are only ever incomplete, and any text goes there
// and back unchanged.

#include "SingleInstanceMessage.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using SingleInstanceMessage::Received;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Received whole = SingleInstanceMessage::read(bytes);
    if (size >= 4) {
        const quint32 length = qFromBigEndian<quint32>(data);
        const bool refused = length > quint32(SingleInstanceMessage::maxBytes);
        if ((whole.state == Received::Refused) != refused)
            std::abort();
        if (!refused && (whole.state == Received::Complete) != (size >= 4 + size_t(length)))
            std::abort();
        if (whole.state == Received::Complete
            && whole.text != QString::fromUtf8(bytes.constData() + 4, qsizetype(length)))
            std::abort();
        // A shorter piece of a complete message is still incomplete.
        if (whole.state == Received::Complete && length > 0
            && SingleInstanceMessage::read(bytes.left(qsizetype(3 + length))).state != Received::Incomplete)
            std::abort();
    } else if (whole.state != Received::Incomplete) {
        std::abort();
    }

    const QString text = QString::fromUtf8(bytes);
    const Received back = SingleInstanceMessage::read(SingleInstanceMessage::frame(text));
    if (text.toUtf8().size() <= SingleInstanceMessage::maxBytes
        && (back.state != Received::Complete || back.text != text))
        std::abort();
    return 0;
}
