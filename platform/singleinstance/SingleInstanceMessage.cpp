/*
 * Builds length-prefixed messages and judges a receive buffer from its start on each call, keeping
 * no state between calls.
 */
#include "SingleInstanceMessage.h"

#include <QtEndian>

namespace SingleInstanceMessage {

QByteArray frame(const QString &message)
{
    const QByteArray text = message.toUtf8();
    QByteArray bytes(headerBytes, '\0');
    qToBigEndian(quint32(text.size()), bytes.data());
    return bytes + text;
}

Received read(const QByteArray &bytes)
{
    if (bytes.size() < headerBytes)
        return {};
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    // Tested before waiting for the text, so an announced 65537 is refused on four bytes alone.
    if (length > quint32(maxBytes))
        return {Received::Refused, {}};
    if (bytes.size() < headerBytes + qint64(length))
        return {};
    return {Received::Complete, QString::fromUtf8(bytes.constData() + headerBytes, qsizetype(length))};
}

} // namespace SingleInstanceMessage
