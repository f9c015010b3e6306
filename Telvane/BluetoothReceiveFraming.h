#pragma once

// The receive framers of the Bluetooth transports. Each logger family cuts
// its byte stream by one of seven rules; the transport's kept buffer and
// each received chunk go in, whole frames come out, and only the beginning
// of an unfinished frame stays behind. No Qt, so the fuzz build has them.
//
// Every rule takes the largest frame of the logger's family: a length field
// that asks for more is noise, its start byte is dropped and the search goes
// on, so the kept buffer stays below one frame of the family (and never
// above kPendingCap).

#include "ReceiveFraming.h"

#include <cstddef>
#include <cstdint>

class BluetoothReceiveFraming
{
public:
    enum class Rule {
        SumCheck,      // command, L, data, sum of bytes 0 .. L-1; 0xFD unchecked
        Ble,           // command, L (the whole frame), data; no check
        Family11,      // command, L, data; L + 1 bytes; no check
        Family54,      // command, L, data; L + 1 bytes; no check
        VuvedCar,      // the sum rule with the dynamics cart's commands
        Crc16Negation, // FB FC N data CRC-16/USB FD FE
        VortaplexPro,  // FB FC N data CRC-16/MODBUS FD FE
    };
    // Where the chunk came from: an LE notification or a serial-profile read.
    enum class Link { LowEnergy, SerialProfile };

    static constexpr size_t kPendingCap = 64 * 1024;

    static Rule ruleFor(int64_t deviceType, Link link);
    // largest: the largest frame of the family (at most kPendingCap is
    // taken). trace gets the debug lines and may be empty.
    static FrameList parse(Rule rule, FrameBytes &pending, const FrameBytes &chunk, size_t largest,
                           const FrameTrace &trace = {});
};
