#pragma once

// The result queue: producers post a copy of each result under its result
// code; the result thread hands queued results to the host callback, smaller
// codes first and one code in posting order, and frees each payload after
// the callback has returned.

#include "OrvCommon.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FormulaCalculator;

class DataProcessingCenter
{
public:
    using HostCallback = void (*)(CALLBACKTYPE, void*);

    static DataProcessingCenter* getInstance();
    // The process-wide object goes at exit: its thread is stopped and joined
    // first, so a host that never released the library still ends cleanly.
    ~DataProcessingCenter();

    void setCallbackFunction(HostCallback fn);

    // Starts the result thread; does nothing while it runs.
    void startWork();
    // Lets the thread deliver what is queued, then joins it. Results posted
    // later wait for the next start.
    void stopWork();
    bool isRunning() const;

    void postDataLoggerData(dataLoggerDataMap data);
    void postAttachmentConfigure(const DataLoggerInfo& dataLoggerInfo,
                                 const std::vector<attachmentConfigure>& configures);
    void postAttachmentOperatingStatus(const attachmentParameter& parameter);
    void postCPUID(const DataLoggerInfo& dataLoggerInfo, const std::string& cpuID);
    void postCalibrationThermalRadiationSensorResult(const CalibrationThermalRadiationSensorResult& result);
    void postColorimeterHardwareTestResult(const std::vector<ColorimeterHardwareTestResult>& results);
    void postDeleteOffLineExpSuccess(const readOfflineDataInfo& info);
    void postFWVersion(const DataLoggerInfo& dataLoggerInfo, const std::string& version);
    void postFWVersionInfo(const DataLoggerInfo& dataLoggerInfo, const std::map<int32_t, std::string>& versions);
    void postBLEName(const setNameInfo& info);
    void postIonsCalibrateList(const std::vector<RealSensorInfo>& sensors);
    // Hands the device's offline experiment object over to the queue.
    void postDataOffLine(const DataLoggerInfo& dataLoggerInfo);
    void postCompleteOffLineExp(const completeOffLineExpInfo& info);
    void postOpticalDiffractionCalibrationState(const std::string& deviceMac, int32_t state);
    void postParameter(const DataLoggerInfo& dataLoggerInfo, const DataLoggerDetail& parameter);
    void postSerialNumber(const DataLoggerInfo& dataLoggerInfo, const std::string& serialNumber);
    // Codes 18 to 28, 30, 32, 33 and 44 to 47; any other code posts nothing.
    void postDataLoggerStatus(const DataLoggerInfo& dataLoggerInfo, CALLBACKTYPE code);
    void postStopCollectionSuccess(const DataLoggerInfo& dataLoggerInfo);
    void postTimingExpInfo(const offlineSetInfo& info);
    void postTitrationChannelPowerSwitchStatus(const titrationChannelPowerSwitchStatus& status);
    void postBleHardwareTestResult(const bleHardwareTestResult& result);
    void postHardwareTestResult(const hardwareTestInfo& result);

    FormulaCalculator* formulaCalculator = nullptr;

private:
    DataProcessingCenter();

    template <CALLBACKTYPE Code>
    void post(CallbackPayloadT<Code>* payload);
    void insert(CALLBACKTYPE code, void* payload);
    void run();
    void deliver(CALLBACKTYPE code, void* payload);

    std::atomic<HostCallback> callback{nullptr};
    std::atomic<bool> running{false};
    std::multimap<int, void*> resultMap;
    std::mutex resultMutex;
    std::mutex m_threadMutex;
    std::thread m_thread;
};
