#pragma once

// The USB framing rule of each logger model id: 14 cart; 17, 18, 19 and 49
// whole-length; 54 to 58 short-length; 59 CRC-16/USB; 60 to 62 and 64 to 67
// CRC-16/MODBUS; 63 XOR; any other the sum rule. One kept buffer per device
// serves whichever rule its current model id picks; the largest frame of the
// model's family (LargestFrameLength.h) bounds what a length field can ask.

#include "ReceiveFraming.h"

#include <cstdint>

class UsbReceiveFraming
{
public:
    enum class Rule { Sum, Cart, WholeLength, ShortLength, Crc16Usb, Crc16Modbus, Xor };

    static Rule ruleFor(int64_t modelId);
    static FrameList parse(int64_t modelId, FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace = {});
};
