/*
 * Cuts the byte stream of a Bluetooth logger into whole frames. ruleFor picks one of seven rules
 * from the device type and the link, and parse runs that rule over the caller's kept buffer and
 * the new chunk. The rules share three judges (additive sum, bare length, CRC with markers), which
 * look at a possible frame start and answer cutFrames with Wait, Skip or Take. Nothing is
 * remembered here between calls: an unfinished frame lives in pending, so each stream needs a
 * buffer of its own.
 */
#include "BluetoothReceiveFraming.h"

#include "Checksums.h"
#include "UsbCrc16FrameRule.h"

#include <algorithm>
#include <cstdio>

namespace {

// 0xCA starts a frame here but not under kBleCommands, which in turn has commands that are missing
// here, so the two sets cannot stand in for each other.
constexpr StartByteSet kSumCheckCommands{0x52, 0xA0, 0xB2, 0xB3, 0xB5, 0xBC, 0xBD, 0xC2, 0xCA, 0xD1,
                                         0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD9, 0xDA, 0xDB, 0xDD, 0xDE,
                                         0xDF, 0xE1, 0xF0, 0xF2, 0xF5, 0xF6, 0xFC, 0xFD, 0xFE};
constexpr StartByteSet kBleCommands{0x1B, 0x52, 0x8A, 0x9A, 0x9B, 0x9D, 0x9E, 0xA0, 0xB2, 0xB3,
                                    0xB5, 0xBC, 0xBD, 0xC2, 0xC8, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5,
                                    0xD6, 0xD9, 0xDA, 0xDB, 0xDD, 0xDE, 0xDF, 0xE1, 0xE3, 0xE9,
                                    0xF0, 0xF2, 0xF3, 0xF5, 0xF6, 0xFC, 0xFD, 0xFE};
// The frames the model 11 logger sends.
constexpr StartByteSet kFamily11Commands{0xA0, 0xAA, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB9,
                                         0xBA, 0xBC, 0xBF, 0xC2, 0xD0, 0xD1, 0xDA, 0xF0, 0xF6, 0xFD};
// Shares the L + 1 size with the model 11 rule but not its commands: 0xB8, 0xBD and 0xDD are in
// this set and not in that one.
constexpr StartByteSet kFamily54Commands{0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBD, 0xD0, 0xDD, 0xF0, 0xFD};

std::string hexLine(const char *label, const FrameBytes &frame)
{
    std::string line = label;
    // Two hex digits and the terminating zero that snprintf writes.
    char digits[3];
    for (uint8_t b : frame) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        line += digits;
    }
    return line;
}

void traceFrames(const FrameTrace &trace, const char *label, const FrameList &frames)
{
    // Leaves before any line is built, so without a trace the frames cost no formatting.
    if (!trace)
        return;
    for (const FrameBytes &frame : frames)
        trace(hexLine(label, frame));
}

// Command, L read as a signed byte, data, and at offset L the sum of bytes
// 0 .. L-1; a frame of command 0xFD passes unchecked. L of 0 or 0x80 and
// above is no frame start.
FrameList sumChecked(FrameBytes &pending, const FrameBytes &chunk, const StartByteSet &commands, size_t largest)
{
    return cutFrames(pending, chunk, commands, [largest](const uint8_t *frame, size_t available) {
        if (available < 2)
            return FrameCut{FrameCut::Wait};
        // The signed read turns 0x80 to 0xFF negative, so one test refuses them together with 0.
        // The longest L is 127, a frame of 128 bytes.
        const int length = static_cast<int8_t>(frame[1]);
        if (length <= 0 || static_cast<size_t>(length) + 1 > largest)
            return FrameCut{FrameCut::Skip, 1};
        const size_t size = static_cast<size_t>(length) + 1;
        if (available < size)
            return FrameCut{FrameCut::Wait};
        // For D1 03 05 D9, L is 3 and the size 4; 0xD1 + 0x03 + 0x05 = 0xD9 matches the byte at
        // offset 3. A mismatch gives up the start byte alone, because a real frame may begin
        // within the bytes just looked at.
        if (frame[0] != 0xFD && orv::sum8(frame, size - 1) != frame[size - 1])
            return FrameCut{FrameCut::Skip, 1};
        return FrameCut{FrameCut::Take, size};
    });
}

// Command, L, data, no check; the frame is L + extra bytes. L of 0 drops
// both header bytes.
FrameList unchecked(FrameBytes &pending, const FrameBytes &chunk, const StartByteSet &commands, size_t extra,
                    size_t largest, const FrameTrace &nullTrace)
{
    return cutFrames(pending, chunk, commands, [&](const uint8_t *frame, size_t available) {
        if (available < 2)
            return FrameCut{FrameCut::Wait};
        const size_t length = frame[1];
        if (length == 0) {
            if (nullTrace)
                nullTrace("cmd is Null;");
            return FrameCut{FrameCut::Skip, 2};
        }
        // A frame of five bytes carries L = 5 under the Ble rule (extra 0) and L = 4 under the two
        // family rules (extra 1).
        const size_t size = length + extra;
        // Tested before the wait: a length that can never be accepted would otherwise hold the
        // stream until that many bytes had come.
        if (size > largest)
            return FrameCut{FrameCut::Skip, 1};
        if (available < size)
            return FrameCut{FrameCut::Wait};
        return FrameCut{FrameCut::Take, size};
    });
}

FrameList sumCheckAgreement(FrameBytes &pending, const FrameBytes &chunk, size_t largest)
{
    return sumChecked(pending, chunk, kSumCheckCommands, largest);
}

FrameList vuvedCarAgreement(FrameBytes &pending, const FrameBytes &chunk, size_t largest, const FrameTrace &trace)
{
    FrameList frames = sumChecked(pending, chunk, kCartFrameStarts, largest);
    traceFrames(trace, "vuvedCarAgreement Revice:", frames);
    return frames;
}

FrameList bleAgreement(FrameBytes &pending, const FrameBytes &chunk, size_t largest, const FrameTrace &trace)
{
    FrameList frames = unchecked(pending, chunk, kBleCommands, 0, largest, trace);
    traceFrames(trace, "bleAgreement Revice:", frames);
    return frames;
}

FrameList family11Agreement(FrameBytes &pending, const FrameBytes &chunk, size_t largest)
{
    // The empty trace means that headers with a zero length are dropped without a line.
    return unchecked(pending, chunk, kFamily11Commands, 1, largest, {});
}

FrameList family54Agreement(FrameBytes &pending, const FrameBytes &chunk, size_t largest, const FrameTrace &trace)
{
    // The trace gets the line for a zero length, but unlike bleAgreement the frames themselves are
    // not traced.
    return unchecked(pending, chunk, kFamily54Commands, 1, largest, trace);
}

// FB FC, N (16 bits, low byte first), data, the CRC over bytes 2 .. N-1
// (low byte first), FD FE: N + 4 bytes. N below 4 or a frame above the
// largest is no frame start; the shortest frame goes out once it is whole.
FrameList crcChecked(FrameBytes &pending, const FrameBytes &chunk, uint16_t (*crc)(const uint8_t *, size_t),
                     size_t largest, const FrameTrace &trace, const char *failure)
{
    static constexpr StartByteSet marker{0xFB};
    return cutFrames(pending, chunk, marker, [&](const uint8_t *frame, size_t available) {
        if (available < 4)
            return FrameCut{FrameCut::Wait};
        // With N = 6 the data is at offsets 4 and 5, the CRC at 6 and 7 and FD FE at 8 and 9, ten
        // bytes in all; the CRC covers the four bytes 2 to 5.
        const size_t length = static_cast<size_t>(frame[2]) | static_cast<size_t>(frame[3]) << 8;
        // N counts its own two bytes and those of the CRC, hence the minimum of 4; it also keeps
        // length - 2 below from wrapping round.
        if (frame[1] != 0xFC || length < 4 || length + 4 > largest)
            return FrameCut{FrameCut::Skip, 1};
        if (available < length + 4)
            return FrameCut{FrameCut::Wait};
        // The end marker is tested before the CRC, so the failure line is traced only for a
        // candidate with both markers in place.
        if (frame[length + 2] != 0xFD || frame[length + 3] != 0xFE)
            return FrameCut{FrameCut::Skip, 1};
        const uint16_t expected = crc(frame + 2, length - 2);
        if (frame[length] != static_cast<uint8_t>(expected) || frame[length + 1] != static_cast<uint8_t>(expected >> 8)) {
            if (trace)
                trace(failure);
            return FrameCut{FrameCut::Skip, 1};
        }
        return FrameCut{FrameCut::Take, length + 4};
    });
}

FrameList crc16NegationAgreement(FrameBytes &pending, const FrameBytes &chunk, size_t largest, const FrameTrace &trace)
{
    return crcChecked(pending, chunk, UsbCrc16FrameRule::crc16Usb, largest, trace, "checkCRC16Negation false");
}

FrameList vortaplexProAgreementSplicing(FrameBytes &pending, const FrameBytes &chunk, size_t largest,
                                        const FrameTrace &trace)
{
    FrameList frames = crcChecked(pending, chunk, UsbCrc16FrameRule::crc16Modbus, largest, trace, "checkCRC16 false");
    traceFrames(trace, "vortaplexProAgreementSplicing:", frames);
    return frames;
}

} // namespace

BluetoothReceiveFraming::Rule BluetoothReceiveFraming::ruleFor(int64_t deviceType, Link link)
{
    switch (deviceType) {
    case 11: return Rule::Family11;
    case 14: return Rule::VuvedCar;
    case 17: case 18: case 19: case 49: return Rule::Ble;
    case 54: case 55: case 56: case 57: case 58: return Rule::Family54;
    case 59: return Rule::Crc16Negation;
    // These types and the LE form of 65 to 67 share the MODBUS form of the CRC; type 59 has the
    // same layout with the USB form.
    case 60: case 61: case 62: return Rule::VortaplexPro;
    // Over the serial profile these loggers send the short frames.
    case 65: case 66: case 67: return link == Link::LowEnergy ? Rule::VortaplexPro : Rule::SumCheck;
    // An unlisted type gets the sum rule, so a family with another framing needs a case above.
    default: return Rule::SumCheck;
    }
}

FrameList BluetoothReceiveFraming::parse(Rule rule, FrameBytes &pending, const FrameBytes &chunk, size_t largest,
                                         const FrameTrace &trace)
{
    // Bounds every rule at 65536 bytes. For the CRC rules the greatest accepted N is then 65532,
    // although the field can hold 65535.
    largest = std::min(largest, kPendingCap);
    switch (rule) {
    case Rule::Ble: return bleAgreement(pending, chunk, largest, trace);
    case Rule::Family11: return family11Agreement(pending, chunk, largest);
    case Rule::Family54: return family54Agreement(pending, chunk, largest, trace);
    case Rule::VuvedCar: return vuvedCarAgreement(pending, chunk, largest, trace);
    case Rule::Crc16Negation: return crc16NegationAgreement(pending, chunk, largest, trace);
    case Rule::VortaplexPro: return vortaplexProAgreementSplicing(pending, chunk, largest, trace);
    // There is no default, so a compiler can warn about a rule without a case; the sum rule is
    // also the fallback that gives every path a result.
    case Rule::SumCheck: break;
    }
    return sumCheckAgreement(pending, chunk, largest);
}
