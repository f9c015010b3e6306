/*
 * Asks a spectrometer for its device information and turns the text of the reply into a firmware
 * version. makeCmdData builds the request through makeFrameData; the reply enters at dataParsing,
 * which passes it to parseDeviceInfo, and firmwareVersionOf picks the version out of the text. The
 * result goes to DataProcessingCenter, once as a detail block and once as a version list.
 */
#include "dataLoggerSpectrometerProtocolanalysis.h"
#include "Checksums.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"

#include <algorithm>
#include <map>

namespace {

constexpr uint8_t deviceInfoCommand = 9;
// The reply's text is the N - 8 bytes from offset 5: its last payload byte is
// not part of it.
constexpr std::size_t frameOverhead = 8;
const std::string firmwareTag = "FirmWare";

} // namespace

dataLoggerSpectrometerProtocolanalysis* dataLoggerSpectrometerProtocolanalysis::getInstance()
{
    static dataLoggerSpectrometerProtocolanalysis instance;
    return &instance;
}

void dataLoggerSpectrometerProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerSpectrometerProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    if (frame.empty())
        return;
    orvDebug("dataLoggerSpectrometerProtocolanalysis\n");
    orvDebug("dataLoggerSpectrometerProtocolanalysis vvccccc\r\n");
    // More than 4 bytes are needed to read the command, and the same test keeps size() - 5 in
    // parseDeviceInfo from wrapping.
    if (frame.size() > 4 && frame[4] == deviceInfoCommand)
        parseDeviceInfo(dataLoggerInfo, frame);
}

std::string dataLoggerSpectrometerProtocolanalysis::firmwareVersionOf(const std::string& text)
{
    std::string version;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line feed find gives npos, which min cuts to the text size: the last
        // line is still read and the next start ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.compare(0, firmwareTag.size(), firmwareTag) == 0) {
            orvDebug("Spectrometer dataLoggerInfo2:%s\n", line.c_str());
            // One character after the tag is skipped whatever it is: "FirmWare:1.2" has 12
            // characters and gives "1.2".
            version = line.size() > firmwareTag.size() + 1 ? line.substr(firmwareTag.size() + 1) : std::string();
            orvDebug("Spectrometer dataLoggerInfo3:%s\n", version.c_str());
        }
        start = end + 1;
    }
    return version;
}

void dataLoggerSpectrometerProtocolanalysis::parseDeviceInfo(const DataLoggerInfo& info,
                                                             const std::vector<uint8_t>& frame)
{
    if (frame.size() < 4)
        return;
    const std::size_t n = std::size_t{frame[2]} << 8 | frame[3];
    // The order matters: n - frameOverhead is unsigned and would wrap for an n below 8.
    if (n < frameOverhead || n - frameOverhead > frame.size() - 5) {
        orvDebug("Spectrometer dataLoggerInfo length %zu does not fit the frame of %zu bytes\r\n", n, frame.size());
        return;
    }
    const std::string text(frame.begin() + 5, frame.begin() + 5 + static_cast<std::ptrdiff_t>(n - frameOverhead));
    orvDebug("Spectrometer dataLoggerInfo1:%s\n", text.c_str());
    if (text.empty())
        return;
    const std::string version = firmwareVersionOf(text);
    DataLoggerDetail detail;
    detail.firmwareVersion = version;
    DataProcessingCenter::getInstance()->postParameter(info, detail);
    DataProcessingCenter::getInstance()->postFWVersionInfo(info, std::map<int32_t, std::string>{{1, version}});
}

std::vector<uint8_t> dataLoggerSpectrometerProtocolanalysis::makeCmdData(int cmd, std::vector<int>, void*)
{
    orvDebug("dataLoggerSpectrometerProtocolanalysis makeCmdData\r\n");
    if (cmd == 0xAC || cmd == 0xAD)
        return makeFrameData(deviceInfoCommand, {});
    return {};
}

std::vector<uint8_t> dataLoggerSpectrometerProtocolanalysis::makeFrameData(uint8_t command,
                                                                          const std::vector<uint8_t>& payload)
{
    const std::size_t n = payload.size() + 7;
    std::vector<uint8_t> frame;
    frame.reserve(n);
    frame.assign({0xFE, 0x00, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n), command});
    frame.insert(frame.end(), payload.begin(), payload.end());
    // The XOR covers all bytes so far, so it is added before the end byte; the request without
    // payload is FE 00 00 07 09 F0 CE.
    frame.push_back(orv::xor8(frame.data(), frame.size()));
    frame.push_back(0xCE);
    return frame;
}
