#pragma once
// Command codes of the protocol manager's requests as the codecs receive them.
// Codes up to 0xFF are the command byte of the frame itself; the codes below
// are second forms of a command byte and the commands of attachments, newer
// loggers and the firmware upgrade, whose frames each codec builds its own way.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <algorithm>
#include <array>
#include <string>

namespace dataLoggerCommand {

constexpr int rangeSwitch = 0x0B01;          // range switch bytes [range index, range count]
constexpr int setFrequencyInterval = 0xA801; // frequencyRequest: the double interval in ms
constexpr int firmwareVersionEx = 0xAC01;    // second form of the firmware-version query
// Clearing the ion calibration shares command byte 0xCA with the offline
// set-up (offlineSetInfo); it travels under its own code with the byte
// payload [ion value] so that no builder reads one record as the other.
constexpr int clearIonsCalibration = 0xCA01;

constexpr int setDeviceLanguage = 0x10000000;
constexpr int getAttachmentInfo = 0x10000001;
constexpr int getAttachmentConfigure = 0x10000002;
constexpr int setAttachmentConfigure = 0x10000003;
constexpr int sensitivityCalibration = 0x10000004;
constexpr int getAttachmentOperatingStatus = 0x10000005;
constexpr int setAttachmentOperatingStatus = 0x10000006;
constexpr int zephyraEnterStorageMode = 0x10000007;
constexpr int getOccupationMode = 0x10000008;
constexpr int setOccupationMode = 0x10000009;
constexpr int setBleNameType = 0x1000000A;
constexpr int newerDeviceCalibration = 0x1000000B;
constexpr int highTemperatureCalibration = 0x1000000C;
constexpr int controlSensor = 0x1000000D;
constexpr int thermalRadiationCalibration = 0x1000000E;

constexpr int firmwareUpgradeBegins = 0x1000000F;
constexpr int firmwareUpgradeInfoSend = 0x10000010;
constexpr int fileTransferStart = 0x10000011;
constexpr int fileTransfer = 0x10000012;
constexpr int fileTransferComplete = 0x10000013;
constexpr int firmwareUpgradeCompleted = 0x10000014;

// Command bytes whose parameter is a request record (or one of its fields)
// rather than the byte payload of a generic frame: a builder without its own
// frame for one of them builds nothing instead of reading it as bytes.
constexpr std::array<int, 9> recordCommandBytes = {0x0A, 0x0B, 0xA6, 0xA7, 0xAE, 0xC0, 0xCA, 0xD2, 0xE6};

constexpr bool carriesRecord(int code)
{
    return std::find(recordCommandBytes.begin(), recordCommandBytes.end(), code) != recordCommandBytes.end();
}

// The parameter of controlSensor: the request's own record and a copy of
// the sensor its variable name found.
struct sensorControlRequest {
    const sensorControlInfo* request = nullptr;
    RealSensorInfo sensor;
};

} // namespace dataLoggerCommand
