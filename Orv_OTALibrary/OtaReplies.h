#pragma once

// What the update engines read out of the devices' replies, each read
// within the reply's length.

#include "OtaBytes.h"

#include <cstdint>

namespace OtaReplies {

// A control-point notification of the legacy boot loader: a reply to a
// command (10, op, status) or a packet receipt (11, bytes received, 32 bits).
struct LegacyNotification {
    enum class Kind { Ignored, Reply, Receipt };
    Kind kind = Kind::Ignored;
    int8_t op = 0;
    int8_t status = 0;
    uint32_t received = 0;
};
LegacyNotification parseLegacyNotification(const OtaBytes::Bytes &value);

// A secure boot loader's reply to command op: at least minimumLength bytes
// that begin 60, op, 01.
bool secureReplyAccepted(const OtaBytes::Bytes &reply, uint8_t op, size_t minimumLength);

// Whether a secure boot loader's notification answers command op: it
// begins 60, op. A packet receipt reads like an accepted checksum reply (60
// 03 01, offset, CRC); one that counts fewer than `written` bytes was sent
// before the checksum was asked for and answers nothing.
bool secureReplyAnswers(const OtaBytes::Bytes &reply, uint8_t op, int64_t written);

// The reply to select object (06): maximum object size, offset and CRC; all
// -1 when it is refused. Size and offset are signed 32-bit numbers, the CRC
// unsigned.
struct SecureObjectInfo {
    int64_t maxSize = -1;
    int64_t offset = -1;
    int64_t crc = -1;
};
SecureObjectInfo parseSelectReply(const OtaBytes::Bytes &reply);

// The reply to calculate checksum (03): offset and CRC; both -1 when refused.
struct SecureChecksum {
    int64_t offset = -1;
    int64_t crc = -1;
};
SecureChecksum parseChecksumReply(const OtaBytes::Bytes &reply);

// The SYD device's checksum of the last section it received: bytes 6 and 7,
// 0 when the value is shorter.
uint16_t sydSectionChecksum(const OtaBytes::Bytes &value);

} // namespace OtaReplies
