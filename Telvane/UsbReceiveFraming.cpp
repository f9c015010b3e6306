#include "UsbReceiveFraming.h"

#include "LargestFrameLength.h"
#include "UsbCrc16FrameRule.h"
#include "UsbShortLengthFrameRule.h"
#include "UsbSumFrameRule.h"
#include "UsbWholeLengthFrameRule.h"
#include "UsbXorFrameRule.h"

UsbReceiveFraming::Rule UsbReceiveFraming::ruleFor(int64_t modelId)
{
    switch (modelId) {
    case 14: return Rule::Cart;
    case 17: case 18: case 19: case 49: return Rule::WholeLength;
    case 54: case 55: case 56: case 57: case 58: return Rule::ShortLength;
    case 59: return Rule::Crc16Usb;
    case 60: case 61: case 62: case 64: case 65: case 66: case 67: return Rule::Crc16Modbus;
    case 63: return Rule::Xor;
    default: return Rule::Sum;
    }
}

FrameList UsbReceiveFraming::parse(int64_t modelId, FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace)
{
    const size_t largest = largestFrameLength(modelId);
    switch (ruleFor(modelId)) {
    case Rule::Cart: return UsbSumFrameRule::parseCartFrames(rxBuffer, chunk, largest);
    case Rule::WholeLength: return UsbWholeLengthFrameRule::parseWholeLengthFrames(rxBuffer, chunk, largest);
    case Rule::ShortLength: return UsbShortLengthFrameRule::parseShortLengthFrames(rxBuffer, chunk, largest);
    case Rule::Crc16Usb: return UsbCrc16FrameRule::parseCrc16UsbFrames(rxBuffer, chunk, largest);
    case Rule::Crc16Modbus: return UsbCrc16FrameRule::parseCrc16ModbusFrames(rxBuffer, chunk, trace, largest);
    case Rule::Xor: return UsbXorFrameRule::parseXorFrames(rxBuffer, chunk, trace, largest);
    case Rule::Sum: break;
    }
    return UsbSumFrameRule::parseSumFrames(rxBuffer, chunk, largest);
}
