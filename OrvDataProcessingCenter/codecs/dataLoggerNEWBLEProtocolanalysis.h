#pragma once
// Codec of the newer Bluetooth logger (model 59). Its frames, receive table,
// command table and payload builders are shared by the codecs of models 61
// and 64, which differ in the CRC form, their debug texts and a few frames of
// their own (see Dialect and parseFamilyFrame). Long frames: FB FC, LE16
// length (payload + 5), command, payload, CRC-16 (model 59 sends it
// complemented), FD FE. Frame handlers take the frame as readLongFrame cuts
// it (offset 0-1 the length field, 2 the command, 3 the first payload byte).

#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerProtocolBase.h"

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

class dataLoggerNEWBLEProtocolanalysis
{
public:
    using Bytes = std::vector<uint8_t>;

    // The host callback the protocol manager hands over; this codec reports
    // through the result queue and never calls it.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggerNEWBLEProtocolanalysis* getInstance();

    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command; empty when there is nothing to send.
    // channels are the request's channels on this logger; param points at
    // the record or the bytes the request handler passes for the code.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    // What a family member changes in the shared command table.
    struct Dialect {
        const char* className;          // names the codec in the builders' refusal texts
        dataLoggerCodec::LongFrameCrc crc;
        bool printsRequestTexts;        // the texts of 0x0A, 0xA6, 0xAC, 0xAD, 0xE6
        // An unknown code up to 0xFE whose parameter is a byte list goes out
        // as the frame of that command byte with those bytes.
        bool sendsOtherCodes;
    };
    static const Dialect dialect;

    // One command of the shared table; empty when there is nothing to send
    // (an unknown code prints "上位机发送命令 未知命令"; see sendsOtherCodes).
    static Bytes buildFamilyCommand(const Dialect& dialect, int code, const std::vector<int>& channels,
                                    const void* param);

    using FrameRow = dataLoggerBrixelModuleProtocolanalysis::FrameRow;
    // One received frame: a family member's own rows first, then this
    // family's receive table; other commands are ignored.
    static void parseFamilyFrame(std::span<const FrameRow> ownRows, const DataLoggerInfo& device,
                                 const std::vector<uint8_t>& frame);

    // Sampling intervals in milliseconds by interval index (31 entries;
    // indices 22 and 23 are not used).
    static const std::map<int, double>& intervalTable();
    // Four-byte interval code: a unit (0: microseconds/1000, 1: microseconds,
    // 2: milliseconds, 3: seconds, the finest that holds the count in 24
    // bits) and the count, LE24. nullopt for an interval that is not
    // positive or too long for unit 3.
    static std::optional<Bytes> makeIntervalData(double milliseconds);
    static std::optional<Bytes> makeIntervalDataByIndex(int index);

    // Payload builders; nullopt (with their debug text) when the record
    // cannot give one.
    static std::optional<Bytes> makeCreateFixExpData(const Dialect& dialect, const offlineSetInfo& info);
    static std::optional<Bytes> makeTimeData(const setSystemTimeInfo& info);
    static Bytes makeBLENameData(const setNameInfo& info);
    static std::optional<Bytes> makeNormalSensorCalibrationInfoData(const dataLoggerCalibrationInfoInfo& info);
    static std::optional<Bytes> makeNormalSensorDemarcateData(const dataLoggerDemarcateInfoInfo& info);
    static std::optional<Bytes> makeNormalSensorDemarcateDataForFactory(const dataLoggerFactoryDemarcateInfo& info);

    // Firmware versions 0x11: every entry, the first of a processor kept,
    // posted as the version (also when there is none).
    static void parseFWVersion(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // Single collection 0x1E: one reading per block whose length is that of
    // its sensor's layout, to the batch calculation.
    static void batchSampleDataParsing(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

private:
    dataLoggerNEWBLEProtocolanalysis() = default;
};
