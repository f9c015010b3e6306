#pragma once

// Codec of the main logger family (models 0, 9, 12, 16, 20-23, 30-32, 34-44):
// short frames [command][L][payload][sum of bytes 0..L-1]. Several of its
// handlers and builders also serve the family of models 1-6 and 13.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerRawData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dataLoggerShortFrame {
struct SensorInfoCodings;
}

class dataLoggerMexicoProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerMexicoProtocolAnalysis* getInstance();

    void dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame);
    // The same without copies: the protocol manager hands its queued record.
    void readFrame(const DataLoggerInfo& info, const Frame& frame);
    std::vector<uint8_t> makeCmdData(int code, void* param);

    // True when the checksum byte matches: at index L = byte 1, or at 63 for
    // the fixed 64-byte frames of other families.
    static bool checkFrameSum(const Frame& frame, bool fixedLength);

    // Handlers shared with the family of models 1-6 and 13.
    void parseHighSpeedData(const DataLoggerInfo& info, const Frame& frame);
    void parseChannelValues(const DataLoggerInfo& info, const Frame& frame);
    void parseSensorInfo(const DataLoggerInfo& info, const Frame& frame);
    void parseSerialNumber(const DataLoggerInfo& info, const Frame& frame);
    void parseFWVersion(const DataLoggerInfo& info, const Frame& frame);
    void parseCPUID(const DataLoggerInfo& info, const Frame& frame);
    void parseMultiRangeSensorInfo(const DataLoggerInfo& info, const Frame& frame);
    void parseSensor24Info(const DataLoggerInfo& info, const Frame& frame);
    void parseCompleteOffLineExpList(const DataLoggerInfo& info, const Frame& frame);
    // 0x58: whether the logger took the high-speed channel choice.
    void parseHighSpeedChannelResult(const DataLoggerInfo& info, const Frame& frame);
    // Posts the status of a frame that carries nothing but its command.
    static void postStatus(const DataLoggerInfo& info, CALLBACKTYPE status);

    // Pieces of the handlers that the other family varies.
    // Channel data 0xB2; the counter names sample C-1, or C when countFromOne.
    static void channelData(const DataLoggerInfo& info, const Frame& frame, bool countFromOne);
    // Triple values 0xF6; sensor 0xB9 gives one 24-bit value when b9Single.
    static void tripleValues(const DataLoggerInfo& info, const Frame& frame, bool b9Single);
    // Starts the logger's offline experiment object afresh (its read-out
    // opens here) and fills it from a header frame 0xD3 FA.
    static void fillOffLineHeader(const DataLoggerInfo& info, const Frame& frame);
    // The ten 24-bit single values of a value frame 0xB3 with L = 32 (the
    // caller has checked it holds them); sensors 0x7D and 0xBF are signed.
    static std::vector<dataLoggerSingleRawData> tenChannelValues(const DataLoggerInfo& info, const Frame& frame);
    // Offline record payload (channel slots of six bytes from its start):
    // decodes the first `channels` slots as sample `index` and hands them to
    // the offline calculation.
    static void decodeOffLineRecord(const DataLoggerInfo& info, const Frame& record, int channels, int64_t index);
    // Online or offline calculation of a frame's readings, as the registry
    // says for their logger; the offline one takes the readings over, the
    // online one reads them where they are.
    static void calculate(dataLoggerRawDataList& raws);

    // Command builders shared with the family of models 1-6 and 13.
    // Frames without the checksum; makeCmdData appends it.
    // Frames every code but the calibration codes gets; the sampling period
    // is looked up in the table of `intervals`.
    using FactoryBuilder = std::vector<uint8_t> (*)(const dataLoggerFactoryDemarcateInfo&);
    // A whole command frame with its checksum. The calibration codes take
    // the 24-bit frames of the main family or of the other one, and the
    // factory calibration-point frame from `factory`.
    static std::vector<uint8_t> makeFamilyCmdData(int code, void* param, const dataLoggerProtocolBase& intervals,
                                                  bool mainFamily, FactoryBuilder factory);
    static std::vector<uint8_t> makeCommonCmdData(int code, void* param, const dataLoggerProtocolBase& intervals);
    static std::vector<uint8_t> makeZeroCalibrationData(const RealSensorInfo& sensor,
                                                        const dataLoggerCalibrationInfoInfo& req);
    static std::vector<uint8_t> makeNormalSensorCalibrationInfoData(const RealSensorInfo& sensor,
                                                                    const dataLoggerCalibrationInfoInfo& req);
    // How the loggers of this family and of models 1-6 and 13 read the 16-bit
    // fields of their sensor descriptions (frame 0xB5).
    static const dataLoggerShortFrame::SensorInfoCodings& sensorDescriptionCodings();
    // The 63-byte calibration-point frame 0xA6; the offset goes out plain for
    // the sensors of two's complement offsets and sensor 20, with a sign bit
    // for the others or for all with signFlagOffset. Empty when a field cannot
    // carry its value: the offset and the AD points as a description read with
    // `reading` takes them back, the scaled values in 23 bits of magnitude.
    static std::vector<uint8_t> makeNormalSensorDemarcateData(const RealSensorInfo& sensor,
                                                              const dataLoggerDemarcateInfoInfo& req,
                                                              const dataLoggerShortFrame::SensorInfoCodings& reading,
                                                              bool signFlagOffset = false);
    // 24-bit calibration points 0xC8; the main family scales the request's
    // two values by 10^decimal, the other family sends them as they are.
    // Empty when a value needs more than the 23 bits of magnitude the logger
    // reads back.
    static std::vector<uint8_t> makeUSBSensor24DemarcateData(const RealSensorInfo& sensor,
                                                             const dataLoggerDemarcateInfoInfo& req,
                                                             bool scaleValues);
    // Zero calibration of a 24-bit sensor (0xA7 06, or 0xC8 for 0x7D/0xBF).
    static std::vector<uint8_t> makeSensor24CalibrationData(const RealSensorInfo& sensor,
                                                            const dataLoggerCalibrationInfoInfo& req,
                                                            bool mainFamily);
    // The 64-byte normal factory calibration-point frame (offset coded and
    // checked as above; the text is the millivolt line of a second entry that
    // is one, unless not millivoltLine, else the name).
    static std::vector<uint8_t> makeFactoryDemarcateFrame(const dataLoggerFactoryDemarcateInfo& req,
                                                          const dataLoggerShortFrame::SensorInfoCodings& reading,
                                                          bool signFlagOffset = false, bool millivoltLine = true);

    // Offline record counter of a logger: the index of its next record frame.
    int32_t offLineRecordCounter(const std::string& deviceMac) const;

private:
    dataLoggerMexicoProtocolAnalysis() = default;

    void offLineExperimentDataFlag(const DataLoggerInfo& info, const Frame& frame);
    void parseOffLineRecord(const DataLoggerInfo& info, const Frame& record);
    void parseChannelData(const DataLoggerInfo& info, const Frame& frame);
    void parseTripleValues(const DataLoggerInfo& info, const Frame& frame);
    void parseChannelBlocks(const DataLoggerInfo& info, const Frame& frame);
    void parseFamilyReport(const DataLoggerInfo& info, const Frame& frame);

    static std::vector<uint8_t> makeNormalSensorDemarcateDataForFactory(const dataLoggerFactoryDemarcateInfo& req);

    // Per logger (deviceMac): index of the next offline record; reset by the
    // logger's header and end frames.
    std::map<std::string, int32_t> offLineRecordCounters;
};
