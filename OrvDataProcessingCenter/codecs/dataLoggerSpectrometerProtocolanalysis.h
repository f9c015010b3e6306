#pragma once

#include "CallbackType.h"
#include "DataLoggerTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// Codec of the spectrometer connected as a logger (model 63). Frames: FE, 00
// (sent) or 01 (received), the whole length N (big-endian 16-bit), command,
// payload, XOR of the bytes before it, CE. The one exchange is the device
// information: request 9, answered by a text of lines whose "FirmWare" line
// gives the firmware version.
class dataLoggerSpectrometerProtocolanalysis
{
public:
    // The host callback; this codec reports through the result queue and
    // never calls it.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggerSpectrometerProtocolanalysis* getInstance();

    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

    // One received frame; runs on the protocol manager's worker thread.
    // Only the device-information reply (command 9) is handled.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The device-information request for codes 0xAC and 0xAD; nothing for
    // any other code.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    // One frame of the host: FE 00, N, the command, the payload, XOR, CE.
    static std::vector<uint8_t> makeFrameData(uint8_t command, const std::vector<uint8_t>& payload);

    // The version of a device-information text: the rest, from the tenth
    // character on, of the last line that begins with "FirmWare" (lines end
    // at a line feed; a carriage return before it stays); empty without such
    // a line or for a line that is "FirmWare" alone or with one character more.
    static std::string firmwareVersionOf(const std::string& text);

private:
    dataLoggerSpectrometerProtocolanalysis() = default;

    // The reply: its text is the N - 8 bytes from offset 5. A frame whose N
    // is below 8 or beyond the frame, or whose text is empty, posts nothing;
    // otherwise the detail with the version and the version list {1: version}.
    void parseDeviceInfo(const DataLoggerInfo& info, const std::vector<uint8_t>& frame);
};
