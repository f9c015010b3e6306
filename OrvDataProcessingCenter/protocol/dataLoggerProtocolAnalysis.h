#pragma once

// The protocol manager: queues every received frame and hands it, on its own
// worker thread and in arrival order, to the codec of the logger model named
// in the frame's own logger record; frames command requests for the loggers
// and delivers them to the host; runs the wired firmware upgrade. The worker
// sleeps on a condition while no frame is queued; the queue's records are
// copied into and kept for the next frames, so that a steady stream of
// frames allocates nothing on the way to a codec that reads them in place.
// Only a stream's room is kept: a flood of frames (a record file replayed at
// once) gives its records back once they are parsed. Replayed frames wait
// beside the queue and the worker takes a stream's room of them a turn,
// behind the frames the loggers sent meanwhile.

#include "OfflineReadingSink.h"
#include "OrvCommon.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

class dataLoggerProtocolAnalysis
{
public:
    using HostCallback = void (*)(CALLBACKTYPE, void*);

    // Records the worker keeps for the next frames after a batch: far more
    // than the frames of all loggers between two turns of the worker.
    static constexpr size_t kKeptRecords = 1024;

    // One row of the receive dispatch: the model ids firstModel..lastModel
    // go to the parser of one codec; a row without parser drops the frame
    // after its message. A codec that reads the queued record in place has
    // a reader too, which the worker calls instead.
    using FrameParser = void (*)(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);
    using FrameReader = void (*)(const DataLoggerInfo& dataLoggerInfo, const std::vector<uint8_t>& frame);
    struct ReceiveRoute {
        int64_t firstModel;
        int64_t lastModel;
        const char* codec;   // class name of the codec, or null
        FrameParser parse;   // null: the frame is dropped
        const char* message; // printed when a frame is dropped
        FrameReader read = nullptr;
    };

    static dataLoggerProtocolAnalysis* getInstance();
    // Stops and joins the worker when the process-wide object goes at exit.
    ~dataLoggerProtocolAnalysis();

    // Stores the callback and hands it to the codecs that report directly.
    void setCallbackFunction(HostCallback fn);

    // Appends a copy of one received frame at the end of the receive list.
    void appendReceivedData(const receiveDataFlow& record);
    // Appends copies of frames one logger sent, in order, under one lock: as
    // many single appends of records made of the sender and each frame.
    void appendReceivedData(const DataLoggerInfo& sender, std::span<const std::vector<uint8_t>> frames);
    // Frames one logger sent earlier (a record file), replayed in order
    // behind the replays appended before; returns at once. The worker takes
    // kKeptRecords of them a turn, so they are never queued whole and the
    // loggers' frames never wait behind them. From the first of them on,
    // the offline readings of their logger go to `readings` (null: to its
    // offline object), until its read-out ends or the next replay of that
    // logger begins; once `readings` is no longer wanted, the frames left
    // are dropped.
    void appendReplayedData(const DataLoggerInfo& sender, std::vector<std::vector<uint8_t>> frames,
                            std::shared_ptr<OfflineReadingSink> readings);

    // Starts the worker; does nothing while it runs.
    void startWork();
    // Lets the worker finish its cycle, then joins it. Frames appended later
    // wait for the next start.
    void stopWork();
    bool isRunning() const;

    // The receive dispatch table and the row of one model id (null: unknown).
    static std::span<const ReceiveRoute> receiveRoutes();
    static const ReceiveRoute* findReceiveRoute(int64_t modelId);
    // Test seam: lets a test watch the frames the worker dispatches by giving
    // it other rows; an empty span restores the built-in table.
    void replaceReceiveRoutesForTesting(std::span<const ReceiveRoute> routes);
    // Test seam: the replayed frames not yet taken by the worker.
    size_t replayedFramesWaitingForTesting();

    // ---- command requests, one per request code; each owns its argument.
    void getDeviceID(std::string deviceMac);
    void getSensorInfo(std::string deviceMac);
    void setFrequency(frequencyRequest request);
    void startContinuouslyCollect(std::vector<int32_t> sensorKeys);
    void startSingleCollect(std::vector<int32_t> sensorKeys);
    void stopCollect(std::string deviceMac);
    // A calibration, of one point, of two or the factory's, that its
    // sensor's logger cannot carry (a value its frame's field would wrap, one
    // without an AD value, a family without the frame) frames nothing, and
    // the host gets CALLBACKTYPE_updateDataLoggerCalibrationNotSent with the
    // logger's record at once, on the calling thread; a channel or titration
    // power switch CALLBACKTYPE_updateDataLoggerSwitchNotSent.
    void setDemarcateInfo(dataLoggerDemarcateInfoInfo info);
    void setCalibrateInfo(dataLoggerCalibrationInfoInfo info);
    void getDeviceInfo(std::string deviceMac);
    void createFixExp(offlineSetInfo info);
    void readFixExpInfo(std::string deviceMac);
    void readDefaultExpInfo(std::string deviceMac);
    void readCompleteOffLineExp(std::string deviceMac);
    void readOffLineExpData(completeOffLineExpInfo info);
    void deleteOffLineExpData(readOfflineDataInfo info);
    void deleteAllOffLineExp(std::string deviceMac);
    void disconnectDevice(std::string deviceMac);
    void setTimeValue(setSystemTimeInfo info);
    void setBLEName(setNameInfo info);
    void searchDevice(std::string deviceMac);
    void restoreTheFactory(std::string deviceMac);
    void devicePowerOff(std::string deviceMac);
    void getBleName(std::string deviceMac);
    void online(std::string deviceMac);
    void DisOnline(std::string deviceMac);
    void getFWVersion(std::string deviceMac);
    void sensorChannelSwitch(sensorChannelInfo info);
    void colorimeterUnitSwitch(colorimeterUnitInfo info);
    void setColorimeterOffLineAcquisitionChannel(int32_t sensorKey);
    void getIonsCalibrateList(std::string deviceMac);
    void selectIonsType(ionsTypeInfo info);
    void clearIonsCalibreate(ionsTypeInfo info);
    void titrationChannelPowerSwitch(titrationChannelPowerSwitchStatus status);
    void setHighSpeedCollectionChannel(std::vector<int32_t> sensorKeys);
    void setFactoryDemarcateInfo(dataLoggerFactoryDemarcateInfo info);
    void sensorRangeSwitch(sensorRangeInfo info);
    void setDeviceMacAddress(setMacAddressInfo info);
    void LampletTest(std::string deviceMac);
    void USBTest(std::string deviceMac);
    void colorimeterHardwareTest(std::string deviceMac);
    void HardwareAgingTest(AgingTestStruct info);
    void deviceNormallyOpen(std::string deviceMac);
    void deviceNormallyClosed(std::string deviceMac);
    void setVuvedCartAcquisitionParameter(SMARTCARPARAMETER parameter);
    void hardwareTest(hardwareTestInfo info);
    void getDeviceSN(std::string deviceMac);
    void getDeviceCpuID(std::string deviceMac);
    void setOpticalDiffractionCalibrationState(OpticalDiffractionCalibrationState state);
    void getFWVersionEx(std::string deviceMac);
    void getRealSensorInfo(std::string deviceMac);
    void getTrailerStateInfo(std::string deviceMac);
    void setTrailerStateInfo(TrailerStateInfo info);
    void setVuvedCarSensorZero(std::vector<int32_t> sensorKeys);
    void getAttachmentInfo(std::string deviceMac);
    void getAttachmentConfigure(std::string deviceMac);
    void setAttachmentConfigure(std::vector<attachmentConfigure> configures);
    void setDeviceLanguage(deviceLanguageRequest request);
    void sensitivityCalibration(SensitivityInfo info);
    void getAttachmentOperatingStatus(std::string deviceMac);
    void setAttachmentOperatingStatus(attachmentParameter parameter);
    void zephyraEnterStorageMode(std::string deviceMac);
    void getDataLoggerOccupationMode(std::string deviceMac);
    void setDataLoggerOccupationMode(DataLoggerOccupationMode mode);
    void setDataLoggerBLENameType(bleNameTypeRequest request);
    void gethighTemperatureCalibration(int32_t sensorKey);
    void upgradeFirmware(firmwareUpgradeInfo info);
    // The control request and a copy of the sensor its variable name found.
    void controlSensor(sensorControlInfo control, RealSensorInfo sensor);
    void calibrationThermalRadiationSensor(std::string varName);

    // ---- command framing and delivery
    // The number of frames built (and handed to the host in one batch): for
    // the device, or for every registered device with an empty id.
    std::size_t sendCommand(std::string deviceMac, int cmd, void* param);
    // The number of frames built (and handed to the host in one batch).
    std::size_t sendCommandToDevices(std::vector<int32_t> sensorKeys, int cmd, void* param);
    // A calibration record to its sensor's logger, or the host told that
    // nothing was framed for it.
    void sendCalibration(int32_t virtualChannel, int cmd, void* record);
    // The host told at once, with the logger's record, that a request was
    // framed for no logger: `report` names it (a calibration, of one point,
    // two or the factory's, or a switch).
    void tellNotSent(CALLBACKTYPE report, const std::string& deviceMac, int cmd);
    std::vector<uint8_t> makeCmdData(std::string deviceMac, int cmd, std::vector<int> channels, void* param);
    std::map<std::string, std::vector<RealSensorInfo>> groupSensorsByDevice(std::vector<int32_t> sensorKeys);
    // Frees the batches whose delivery has finished (worker, after each drain).
    void asyncCallParameter();
    bool hasPendingDeliveries();

    // ---- firmware upgrade steps (dataLoggerFirmwareUpgrade.cpp)
    // Whether an upgrade sequence runs for the device (a second one is refused).
    bool isUpgrading(const std::string& deviceMac) const;
    bool waitUpgradeStatus(const std::string& deviceMac, int command, int8_t& code, int count);
    void clearDeviceUpgradeStatus(const std::string& deviceMac);
    void reportUpgradeProgress(const std::string& deviceMac, double progress);

private:
    dataLoggerProtocolAnalysis() = default;

    void run();
    void parseReceivedData(std::span<const ReceiveRoute> routes, std::span<receiveDataFlow> frames);

    // One batch for the listed devices; hands it to a delivery task.
    std::size_t sendCommandToTargets(const std::vector<std::string>& targets, int cmd, void* param);
    void deliver(std::unique_ptr<std::vector<CMDINFO>> batch);

    // The upgrade sequence; false when it failed (the caller reports -1).
    bool runFirmwareUpgrade(const firmwareUpgradeInfo& info);
    bool upgradeStep(const std::string& deviceMac, int cmd, int command, const std::vector<uint8_t>& payload,
                     const char* name, bool printsStatus, const char* codeLine, int8_t& code);

    std::atomic<HostCallback> callback{nullptr};
    std::atomic<bool> running{false};
    // Guarded by receiveMutex: the first receiveCount records of
    // receiveList are queued, the rest keep their room for later frames;
    // whether the worker waits for work. receiveCount is written only under
    // the lock and read without it by the worker looking for work.
    std::vector<receiveDataFlow> receiveList;
    std::atomic<size_t> receiveCount{0};
    bool workerWaits = false;
    std::mutex receiveMutex;
    std::condition_variable workArrived;
    // Replays not yet taken whole, oldest first (receiveMutex); whether
    // there are any, read without the lock by the worker looking for work.
    struct Replay {
        DataLoggerInfo sender;
        std::vector<std::vector<uint8_t>> frames;
        size_t next = 0; // the first frame not yet taken
        std::shared_ptr<OfflineReadingSink> readings;
        bool begun = false;
    };
    std::deque<Replay> replays;
    std::atomic<bool> replaysWaiting{false};
    // A command delivery began since the worker last looked (set with
    // receiveMutex held): it then waits on a timer until it has collected it.
    std::atomic<bool> deliveryBegun{false};
    // What a turn changed of the replays: done with the lock released.
    struct ReplayTurn {
        std::vector<Replay> ended; // taken whole or no longer wanted
        bool begins = false;       // the first frames of a replay are in this turn
        std::string sender;        // its logger
        std::shared_ptr<OfflineReadingSink> readings;
    };
    // With receiveMutex held: appends up to kKeptRecords frames of the
    // oldest replay to the first `count` records of `frames`; the new count.
    size_t takeReplayedFrames(std::vector<receiveDataFlow>& frames, size_t count, ReplayTurn& turn);
    // With the lock released, before the turn's frames are parsed: the
    // readings sinks of the replays that ended or begin.
    static void settle(ReplayTurn& turn);
    std::mutex deliveryMutex;
    std::vector<std::future<void>> pendingDeliveries;
    std::vector<std::vector<CMDINFO>*> pendingPayloads;

    std::mutex m_threadMutex;
    std::thread m_worker;
    std::span<const ReceiveRoute> m_routes; // guarded by receiveMutex

    mutable std::mutex m_upgradeMutex;
    std::set<std::string> m_upgradingDevices; // one upgrade per device at a time
};
