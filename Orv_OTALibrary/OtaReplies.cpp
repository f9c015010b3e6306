#include "OtaReplies.h"

namespace OtaReplies {

using OtaBytes::at;

LegacyNotification parseLegacyNotification(const OtaBytes::Bytes &value)
{
    LegacyNotification n;
    if (value.size() >= 3 && at(value, 0) == 0x10) {
        n.kind = LegacyNotification::Kind::Reply;
        n.op = static_cast<int8_t>(value[1]);
        n.status = static_cast<int8_t>(value[2]);
    } else if (value.size() >= 5 && at(value, 0) == 0x11) {
        n.kind = LegacyNotification::Kind::Receipt;
        n.received = OtaBytes::u32(value, 1);
    }
    return n;
}

bool secureReplyAccepted(const OtaBytes::Bytes &reply, uint8_t op, size_t minimumLength)
{
    return reply.size() >= minimumLength && reply.size() >= 3 && at(reply, 0) == 0x60 && at(reply, 1) == op &&
           at(reply, 2) == 0x01;
}

bool secureReplyAnswers(const OtaBytes::Bytes &reply, uint8_t op, int64_t written)
{
    if (reply.size() < 2 || at(reply, 0) != 0x60 || at(reply, 1) != op)
        return false;
    if (op != 0x03)
        return true;
    const SecureChecksum checksum = parseChecksumReply(reply);
    return checksum.offset == -1 || checksum.offset >= written; // refused, or the count asked for
}

SecureObjectInfo parseSelectReply(const OtaBytes::Bytes &reply)
{
    SecureObjectInfo info;
    if (!secureReplyAccepted(reply, 0x06, 15))
        return info;
    info.maxSize = static_cast<int32_t>(OtaBytes::u32(reply, 3));
    info.offset = static_cast<int32_t>(OtaBytes::u32(reply, 7));
    info.crc = OtaBytes::u32(reply, 11);
    return info;
}

SecureChecksum parseChecksumReply(const OtaBytes::Bytes &reply)
{
    SecureChecksum checksum;
    if (!secureReplyAccepted(reply, 0x03, 11))
        return checksum;
    checksum.offset = static_cast<int32_t>(OtaBytes::u32(reply, 3));
    checksum.crc = OtaBytes::u32(reply, 7);
    return checksum;
}

uint16_t sydSectionChecksum(const OtaBytes::Bytes &value)
{
    return value.size() >= 8 ? OtaBytes::u16(value, 6) : 0;
}

} // namespace OtaReplies
