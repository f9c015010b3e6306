#pragma once
// Codec of the optical table (model 61): the frames and commands of model 59
// (dataLoggerNEWBLEProtocolanalysis) with the CRC sent as computed, no debug
// texts for the requests, and its own device-information, firmware-version
// and Bluetooth-name frames.

#include "dataLoggerProtocolBase.h"

#include "CallbackType.h"
#include "DataLoggerTypes.h"

#include <cstdint>
#include <vector>

class dataLoggerOpticalTableProtocolanalysis
{
public:
    // The protocol manager hands this codec no host callback (it reports
    // through the result queue); the slot stays null.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggerOpticalTableProtocolanalysis* getInstance();

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command as model 59 builds it; empty when there is
    // nothing to send.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    // Device information 0x10 read into the logger's own detail block, whose
    // texts it replaces.
    static void parseDeviceInfo(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // Firmware version 0x11: one entry, the first; the detail block's version
    // map becomes it, then parameters and version are posted.
    static void parseFWVersion(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // Bluetooth name 0x47: the payload as it stands, also when empty.
    static void parseBLEName(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

private:
    dataLoggerOpticalTableProtocolanalysis() = default;
};
