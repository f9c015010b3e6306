#include "DataProcessingCenter.h"
#include "orvDebug.h"

#include "FormulaCalculator.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerVarNameManage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

namespace {

using Deleter = void (*)(void*);

template <CALLBACKTYPE Code>
void deletePayload(void* payload)
{
    delete static_cast<CallbackPayloadT<Code>*>(payload);
}

template <CALLBACKTYPE... Codes>
constexpr std::array<std::pair<int, Deleter>, sizeof...(Codes)> deleterRows{
    std::pair<int, Deleter>{Codes, &deletePayload<Codes>}...};

// Queued codes whose payload is a record of its own.
constexpr auto recordDeleters = deleterRows<
    CALLBACKTYPE_updateDataLoggerData, CALLBACKTYPE_updateDataLoggerSerialNumber,
    CALLBACKTYPE_updateDataLoggerFWVersion, CALLBACKTYPE_updateDataLoggerCPUID,
    CALLBACKTYPE_updateDataLoggerParameter, CALLBACKTYPE_updateCompleteOffLineExp,
    CALLBACKTYPE_updateTimingExpInfo, CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess,
    CALLBACKTYPE_updateDataLoggerBLEName, CALLBACKTYPE_updateDataLoggerIonsCalibrateList,
    CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus,
    CALLBACKTYPE_updateDataLoggerBleHardwareTestResult,
    CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult,
    CALLBACKTYPE_updateDataLoggerHardwareTestResult,
    CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState, CALLBACKTYPE_attachment,
    CALLBACKTYPE_updateDataLoggerAttachmentConfigure,
    CALLBACKTYPE_calibrationThermalRadiationSensorResult>;

// Queued codes whose payload is the logger record alone.
constexpr std::array<int, 18> statusCodes{
    CALLBACKTYPE_updateDataLoggerOnlineSuccess, CALLBACKTYPE_updateDataLoggerDisConnectSuccess,
    CALLBACKTYPE_updateDataLoggerStopCollectionSuccess, CALLBACKTYPE_updateDataLoggerCalibrationSuccess,
    CALLBACKTYPE_updateDataLoggerDemarcateSuccess, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess,
    CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess, CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess,
    CALLBACKTYPE_updateDataLoggerCOMMTestSuccess, CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess,
    CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail,
    CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess,
    CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue,
    CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse,
    CALLBACKTYPE_sensitivityCalibrationResultTrue, CALLBACKTYPE_sensitivityCalibrationResultFalse,
    CALLBACKTYPE_ZephyraEnterStorageModeResultTrue, CALLBACKTYPE_ZephyraEnterStorageModeResultFalse};

bool isStatusCode(int code)
{
    return std::find(statusCodes.begin(), statusCodes.end(), code) != statusCodes.end();
}

// The offline experiment object is owned by its queue entry (it was moved
// out of the device registry when it was posted); its offline sensors go
// with it.
void freeOffLineExpObject(offlineExpData* object)
{
    dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(object->dataLoggerInfo.deviceMac);
    delete object;
}

// Frees a delivered payload by its code.
void freePayload(int code, void* payload)
{
    if (code == CALLBACKTYPE_updateDataLoggerDataOffLine) {
        freeOffLineExpObject(static_cast<offlineExpData*>(payload));
        return;
    }
    if (isStatusCode(code)) {
        deletePayload<CALLBACKTYPE_updateDataLoggerOnlineSuccess>(payload);
        return;
    }
    auto row = std::find_if(recordDeleters.begin(), recordDeleters.end(),
                            [code](const auto& r) { return r.first == code; });
    if (row != recordDeleters.end())
        row->second(payload);
    else
        orvDebug("DataProcessingCenter::run():delete unknown *\r\n");
}

// Frees the payload when the delivery step is left, also by an exception.
struct PayloadGuard {
    int code;
    void* payload;
    ~PayloadGuard() { freePayload(code, payload); }
};

void offLineTrace(int code, int step)
{
    if (code == CALLBACKTYPE_updateDataLoggerDataOffLine)
        orvDebug("CALLBACKTYPE_updateDataLoggerDataOffLine%d \r\n", step);
}

} // namespace

DataProcessingCenter* DataProcessingCenter::getInstance()
{
    static DataProcessingCenter instance;
    return &instance;
}

DataProcessingCenter::DataProcessingCenter() : formulaCalculator(FormulaCalculator::getInstance())
{
}

DataProcessingCenter::~DataProcessingCenter()
{
    stopWork();
}

void DataProcessingCenter::setCallbackFunction(HostCallback fn)
{
    callback = fn;
}

void DataProcessingCenter::startWork()
{
    std::lock_guard lock(m_threadMutex);
    if (m_thread.joinable())
        return;
    running = true;
    m_thread = std::thread(&DataProcessingCenter::run, this);
}

void DataProcessingCenter::stopWork()
{
    std::lock_guard lock(m_threadMutex);
    running = false;
    if (m_thread.joinable())
        m_thread.join();
}

bool DataProcessingCenter::isRunning() const
{
    return running;
}

void DataProcessingCenter::insert(CALLBACKTYPE code, void* payload)
{
    std::lock_guard lock(resultMutex);
    resultMap.emplace(code, payload); // behind the entries of the same code
}

template <CALLBACKTYPE Code>
void DataProcessingCenter::post(CallbackPayloadT<Code>* payload)
{
    insert(Code, payload);
}

void DataProcessingCenter::run()
{
    // One cycle at least: what was queued before a stop is delivered.
    do {
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
        for (;;) {
            int code = 0;
            void* payload = nullptr;
            {
                std::lock_guard lock(resultMutex);
                if (resultMap.empty())
                    break;
                auto first = resultMap.begin();
                code = first->first;
                offLineTrace(code, 1);
                payload = first->second;
                offLineTrace(code, 2);
                resultMap.erase(first);
                offLineTrace(code, 3);
            }
            offLineTrace(code, 4);
            deliver(static_cast<CALLBACKTYPE>(code), payload);
        }
    } while (running);
}

void DataProcessingCenter::deliver(CALLBACKTYPE code, void* payload)
{
    PayloadGuard guard{code, payload};
    try {
        if (HostCallback fn = callback) {
            offLineTrace(code, 5);
            fn(code, payload);
            offLineTrace(code, 6);
        }
    } catch (const std::exception& e) {
        orvDebug("DataProcessingCenter::run():%s\r\n", e.what());
    }
}

void DataProcessingCenter::postDataLoggerData(dataLoggerDataMap data)
{
    post<CALLBACKTYPE_updateDataLoggerData>(new dataLoggerDataMap(std::move(data)));
}

void DataProcessingCenter::postAttachmentConfigure(const DataLoggerInfo&,
                                                   const std::vector<attachmentConfigure>& configures)
{
    post<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>(new std::vector<attachmentConfigure>(configures));
}

void DataProcessingCenter::postAttachmentOperatingStatus(const attachmentParameter& parameter)
{
    post<CALLBACKTYPE_attachment>(new attachmentParameter(parameter));
}

void DataProcessingCenter::postCPUID(const DataLoggerInfo& dataLoggerInfo, const std::string& cpuID)
{
    post<CALLBACKTYPE_updateDataLoggerCPUID>(new dataLoggerCPUID{dataLoggerInfo, cpuID});
}

void DataProcessingCenter::postCalibrationThermalRadiationSensorResult(
    const CalibrationThermalRadiationSensorResult& result)
{
    post<CALLBACKTYPE_calibrationThermalRadiationSensorResult>(new CalibrationThermalRadiationSensorResult(result));
}

void DataProcessingCenter::postColorimeterHardwareTestResult(
    const std::vector<ColorimeterHardwareTestResult>& results)
{
    post<CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult>(
        new std::vector<ColorimeterHardwareTestResult>(results));
}

void DataProcessingCenter::postDeleteOffLineExpSuccess(const readOfflineDataInfo& info)
{
    post<CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess>(new readOfflineDataInfo(info));
}

void DataProcessingCenter::postFWVersion(const DataLoggerInfo& dataLoggerInfo, const std::string& version)
{
    post<CALLBACKTYPE_updateDataLoggerFWVersion>(new FirmwareVersion{dataLoggerInfo, version, {}});
}

void DataProcessingCenter::postFWVersionInfo(const DataLoggerInfo& dataLoggerInfo,
                                             const std::map<int32_t, std::string>& versions)
{
    std::string first = versions.empty() ? std::string() : versions.begin()->second;
    post<CALLBACKTYPE_updateDataLoggerFWVersion>(new FirmwareVersion{dataLoggerInfo, first, versions});
}

void DataProcessingCenter::postBLEName(const setNameInfo& info)
{
    post<CALLBACKTYPE_updateDataLoggerBLEName>(new setNameInfo(info));
}

void DataProcessingCenter::postIonsCalibrateList(const std::vector<RealSensorInfo>& sensors)
{
    post<CALLBACKTYPE_updateDataLoggerIonsCalibrateList>(new std::vector<RealSensorInfo>(sensors));
}

void DataProcessingCenter::postDataOffLine(const DataLoggerInfo& dataLoggerInfo)
{
    std::unique_ptr<offlineExpData> object =
        dataLoggerDeviceManage::getInstance()->takeOffLineExpObject(dataLoggerInfo.deviceMac);
    orvDebug("dataLoggerOffLineExperimentData:%d\r\n", object ? 1 : 0);
    if (!object)
        return;
    dataLoggerSensorInfoManage::getInstance()->setOffLineSensorInfo(dataLoggerInfo.deviceMac, object->sensorList);
    dataLoggerVarNameManage* varNames = dataLoggerVarNameManage::getInstance();
    for (const RealSensorInfo& sensor : object->sensorList) {
        variableNameInfo variable = varNames->getOffLineVarNameInfo(sensor.varName);
        if (!variable.varName.empty())
            object->varList.push_back(std::move(variable));
    }
    post<CALLBACKTYPE_updateDataLoggerDataOffLine>(object.release());
}

void DataProcessingCenter::postCompleteOffLineExp(const completeOffLineExpInfo& info)
{
    post<CALLBACKTYPE_updateCompleteOffLineExp>(new completeOffLineExpInfo(info));
}

void DataProcessingCenter::postOpticalDiffractionCalibrationState(const std::string& deviceMac, int32_t state)
{
    post<CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState>(
        new OpticalDiffractionCalibrationState{deviceMac, state});
}

void DataProcessingCenter::postParameter(const DataLoggerInfo& dataLoggerInfo, const DataLoggerDetail& parameter)
{
    post<CALLBACKTYPE_updateDataLoggerParameter>(new dataLoggerParameterInfo{dataLoggerInfo, parameter});
}

void DataProcessingCenter::postSerialNumber(const DataLoggerInfo& dataLoggerInfo, const std::string& serialNumber)
{
    post<CALLBACKTYPE_updateDataLoggerSerialNumber>(new SerialNumberInfo{dataLoggerInfo, serialNumber});
}

void DataProcessingCenter::postDataLoggerStatus(const DataLoggerInfo& dataLoggerInfo, CALLBACKTYPE code)
{
    // The result thread frees a logger record only under these codes.
    if (!isStatusCode(code)) {
        orvDebug("DataProcessingCenter::postDataLoggerStatus:%d\r\n", static_cast<int>(code));
        return;
    }
    insert(code, new DataLoggerInfo(dataLoggerInfo));
}

void DataProcessingCenter::postStopCollectionSuccess(const DataLoggerInfo& dataLoggerInfo)
{
    post<CALLBACKTYPE_updateDataLoggerStopCollectionSuccess>(new DataLoggerInfo(dataLoggerInfo));
}

void DataProcessingCenter::postTimingExpInfo(const offlineSetInfo& info)
{
    post<CALLBACKTYPE_updateTimingExpInfo>(new offlineSetInfo(info));
}

void DataProcessingCenter::postTitrationChannelPowerSwitchStatus(const titrationChannelPowerSwitchStatus& status)
{
    post<CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus>(
        new titrationChannelPowerSwitchStatus(status));
}

void DataProcessingCenter::postBleHardwareTestResult(const bleHardwareTestResult& result)
{
    post<CALLBACKTYPE_updateDataLoggerBleHardwareTestResult>(new bleHardwareTestResult(result));
}

void DataProcessingCenter::postHardwareTestResult(const hardwareTestInfo& result)
{
    post<CALLBACKTYPE_updateDataLoggerHardwareTestResult>(new hardwareTestInfo(result));
}
