#pragma once

// Records that describe a logger and the sensors on its channels. They cross
// all three deliverables (data-processing library, logger link, main program),
// so each one is a plain value: default-constructible with the defaults below,
// deep copy, no virtual functions. Texts are UTF-8 std::string.
//
// operator== compares every field. It is meant for tests and change checks;
// "the same logger" is decided by equal deviceMac texts alone.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Connection kind of the logger link and of each logger. -1 (no enumerator)
// means "not chosen yet". A Bluetooth device that offers Low Energy (alone or
// beside classic) is CONNECTTYPE_BLE; one that offers only the classic core
// configuration is CONNECTTYPE_BLUETOOTH_SPP.
enum CONNECTTYPE : int32_t {
    CONNECTTYPE_USB = 0,
    CONNECTTYPE_SERIAL = 1,
    CONNECTTYPE_BLE = 2,
    CONNECTTYPE_BLUETOOTH_SPP = 3,
};

// Which name form a logger advertises. The codecs define the values: 1 and 2
// are the two forms the loggers accept; any other value sends nothing.
enum BLENameType : int32_t {};

// The logger's parameter block, filled from its parameter frame by the codecs.
struct DataLoggerDetail {
    std::string macAddress;      // "AA:BB:CC:DD:EE:FF"; the logger's deviceMac when the frame's six bytes are 0
    std::string uniqueID;        // identity bytes as upper-case hex pairs, no separator
    std::string hardwareVersion; // "a.b"
    std::string firmwareVersion; // eight upper-case hex digits
    std::map<int32_t, std::string> moduleVersions; // by module number; module 1 == firmwareVersion
    std::string electricity;      // battery charge, "NN%"
    std::string storageRemaining; // free offline storage, "NN%"
    std::vector<int32_t> channelList; // one entry per trailing byte of the parameter frame
    double deviceValue1 = -1.0;
    double deviceValue2 = -1.0;
    int32_t advertisedState = -1; // 4-bit value from the Bluetooth advertisement

    bool operator==(const DataLoggerDetail&) const = default;
};

// One channel of an accessory.
struct attachmentChannel {
    int32_t channel = -1; // channel number byte; -1 until set
    int32_t value = 0;    // 16-bit little-endian value of the frame
    int32_t flag = 0;

    bool operator==(const attachmentChannel&) const = default;
};

// One accessory attached to a logger; also the argument of the
// attachment operating-status request.
struct attachmentParameter {
    std::string deviceMac;      // the logger it hangs on
    std::string attachmentName;
    uint32_t attachmentType = 0;
    std::string versionCode;    // eight upper-case hex digits
    std::string identityCode;   // eight upper-case hex digits
    uint8_t OperatingStatus = 0; // 1 operating (or to be switched to operating), 0 otherwise
    std::vector<attachmentChannel> channelList;

    bool operator==(const attachmentParameter&) const = default;
};

// One logger as the system knows it.
struct DataLoggerInfo {
    std::string deviceName;  // advertised name, or the name the transport gives it
    int64_t deviceType = 0;  // logger family id; picks the codec and the framing rule
    std::string deviceMac;   // device id: Bluetooth address, USB device key, or serial port number as text
    int32_t connectType = -1; // CONNECTTYPE
    int32_t connectState = 0; // 0 not connected, 1 connecting, 2 connected
    int64_t rssi = -100;      // dBm of the last Bluetooth advertisement
    bool deviceTypeSet = false; // deviceType came from the logger's own answer
    int64_t reserved1 = 0;
    int64_t reserved2 = 0;
    int64_t reserved3 = 0;
    std::vector<uint8_t> rawData; // byte list carried with the record
    DataLoggerDetail detail;
    std::vector<attachmentParameter> attachmentParameterList;

    bool operator==(const DataLoggerInfo&) const = default;
};
using dInfo = DataLoggerInfo;

// Conversion parameters of one sensor range. Stored in experiment documents
// under the field names, except highReal and lowReal.
struct sensorParam {
    int32_t highAD = 0;    // raw value of the upper calibration point
    int32_t lowAD = 0;     // raw value of the lower calibration point
    int32_t highValue = 0; // value belonging to highAD
    int32_t lowValue = 0;  // value belonging to lowAD
    int32_t offset = 0;    // raw offset subtracted from a raw value
    double highReal = 0.0;
    double lowReal = 0.0;
    double maxValue = 0.0; // range limits
    double minValue = 0.0;
    int32_t decimal = 0;   // decimals shown
    int32_t multiple = 0;  // divisor used by some conversions
    double k = 0.0;        // linear conversion coefficients
    double b = 0.0;
    bool ismVParam = false;

    bool operator==(const sensorParam&) const = default;
};

// One sensor on one logger channel. Fields stored in experiment documents use
// the field name as key; unitList, sensorFlags, dataSmooth, paramIndex and
// channelState are not stored.
struct RealSensorInfo {
    uint32_t sensorType = 0;
    std::string deviceMac;      // deviceMac of the logger
    uint32_t deviceID = 0;      // deviceType of the logger
    int32_t channel = 0;        // logger channel
    uint32_t virtualChannel = 0;
    uint32_t sensorID = 0;      // key of the sensor table; 0 means no sensor
    std::string name;           // in the current language
    std::string unit;           // in the current language
    std::vector<std::string> unitList; // units offered, current unit last
    std::string varName;        // variable name of the sensor's readings
    uint32_t calLen = 0;        // calculation type from the sensor table
    uint32_t sensorFlags = 0;   // 2 when calLen is 3, otherwise 0
    bool isMorePoint = false;
    bool dataSmooth = false;
    int32_t paramIndex = 0;     // selected sensorParamList entry; entry 0 when out of range
    std::vector<sensorParam> sensorParamList;
    int32_t channelState = -1;

    bool operator==(const RealSensorInfo&) const = default;
};

// Identity answers: the logger first, then the payload.
struct SerialNumberInfo {
    DataLoggerInfo dataLoggerInfo;
    std::string serialNumber;

    bool operator==(const SerialNumberInfo&) const = default;
};
using snInfo = SerialNumberInfo;

struct dataLoggerCPUID {
    DataLoggerInfo dataLoggerInfo;
    std::string cpuID;

    bool operator==(const dataLoggerCPUID&) const = default;
};
using dCPUID = dataLoggerCPUID;

struct FirmwareVersion {
    DataLoggerInfo dataLoggerInfo;
    std::string version;
    std::map<int32_t, std::string> versionList; // versions by module number

    bool operator==(const FirmwareVersion&) const = default;
};
using fwVersionInfo = FirmwareVersion;

// The parameter answer: the registered logger and the freshly parsed block.
struct dataLoggerParameterInfo {
    DataLoggerInfo dataLoggerInfo;
    DataLoggerDetail parameter;

    bool operator==(const dataLoggerParameterInfo&) const = default;
};
using dpInfo = dataLoggerParameterInfo;

// Sets the Bluetooth name of a logger (nothing is sent for an empty
// deviceMac); also the payload of the Bluetooth-name answer.
struct setNameInfo {
    std::string name;
    std::string deviceMac;

    bool operator==(const setNameInfo&) const = default;
};
using S_NAME_INFO = setNameInfo;

// Writes a new address into a logger; nothing is sent unless both are set.
struct setMacAddressInfo {
    std::string deviceMac;
    std::string newMac;

    bool operator==(const setMacAddressInfo&) const = default;
};

struct DataLoggerOccupationMode {
    std::string deviceMac;
    int32_t mode = 0;

    bool operator==(const DataLoggerOccupationMode&) const = default;
};
