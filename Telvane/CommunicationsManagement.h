#pragma once

// The logger link's centre: turns every request of the facade into one
// request code with one record for the data-processing library, chooses the
// transports by connection kind, and turns every result of the library into
// a signal or a transport action. Lives on the main program's GUI thread; its
// callback runs on the library's threads.

#include "FamilyReportGate.h"
#include "OfflineReadingSink.h"
#include "SerialReceivedFrames.h"
#include "TelvaneTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

class BluetoothTransportManager;
class DataProcessingCenterLink;
class SerialTransportManager;
class UsbTransportManager;

class CommunicationsManagement : public QObject
{
    Q_OBJECT

public:
    // What the manager is built on. Empty members are filled with the
    // process-wide data-processing library and transport managers.
    struct Backends {
        std::unique_ptr<DataProcessingCenterLink> center;
        UsbTransportManager *usb = nullptr;
        BluetoothTransportManager *bluetooth = nullptr;
        SerialTransportManager *serial = nullptr;
    };

    static CommunicationsManagement *getCommunicationsManagement();
    // Builds the instance on the given backends when none exists yet.
    static CommunicationsManagement *createCommunicationsManagement(Backends backends);
    static void releaseCommunicationsManagement();

    // The library's host callback (any library thread).
    static void dataLoggerCallback(CALLBACKTYPE type, void *payload);

    UsbTransportManager *usbTransport() const { return usbManagement; }
    BluetoothTransportManager *bluetoothTransport() const { return bluetoothManagement; }

    // Connection and transports.
    void setCommType(CONNECTTYPE type);
    void setCommTypeFullSupport();
    CONNECTTYPE getCommType() const { return CONNECTTYPE(commType.load()); }
    void startWork();
    void stopWork();
    void startScanDevice();
    void stopScanDevice();
    void connectDevice(const QString &deviceMac);
    void disConnectDevice(const QString &deviceMac);
    QList<DataLoggerInfo> getCurrentConnectDevice() const;
    QString getRealBluetoothName(const QString &deviceMac) const;
    void setBluetoothNameFilterRule(const QList<QString> &prefixes);
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes);
    void setDisableDeviceType(const QList<qint64> &types);
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter);

    // Collection.
    void startContinuouslyCollect(std::vector<int> channels);
    void startSingleCollect(std::vector<int> channels);
    void stopCollect(std::string deviceMac);
    void setFrequency(std::string deviceMac, int index);
    void setFrequency(std::string deviceMac, double value);
    void setHighSpeedCollectionChannel(std::vector<int> channels);
    void triggerAddVarValue();
    void online(std::string deviceMac);
    void DisOnline(std::string deviceMac);
    void searchDevice(std::string deviceMac);
    void setGDM(::setGDM config);
    // Each run of frames of one logger goes to the library whole, which
    // takes it in turns with its parsing: the call returns at once.
    void loadOfflineData(std::vector<receiveDataFlow> frames);
    // The same for the frames of one logger, whose offline readings go to
    // `readings` as the library makes them (see OfflineReadingSink).
    void loadOfflineData(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                         std::shared_ptr<OfflineReadingSink> readings);

    // Device information and settings.
    void getDeviceID(std::string deviceMac);
    void getDeviceInfo(std::string deviceMac);
    void getSensorInfo(std::string deviceMac);
    void getRealSensorInfo(std::string deviceMac);
    void getFWVersion(std::string deviceMac);
    void getDeviceSN(std::string deviceMac);
    void getDeviceCpuID(std::string deviceMac);
    void getBleName(std::string deviceMac);
    void setBLEName(setNameInfo info);
    void setDataLoggerBLENameType(std::string deviceMac, BLENameType type);
    void setDeviceMacAddress(setMacAddressInfo info);
    void setTimeValue(setSystemTimeInfo info);
    void setDeviceLanguage(const std::string &deviceMac, int language);
    void restoreTheFactory(std::string deviceMac);
    void devicePowerOff(std::string deviceMac);
    void deviceNormallyOpen(std::string deviceMac);
    void deviceNormallyClosed(std::string deviceMac);
    void getDataLoggerOccupationMode(std::string deviceMac);
    void setDataLoggerOccupationMode(DataLoggerOccupationMode mode);
    void ZephyraEnterStorageMode(std::string deviceMac);
    void setSystemLanguage(QString language);
    // False when the database gave no table (nothing is handed over).
    bool loadSensorDataBase(QString path);

    // Sensors, units and calibration.
    void setCalibrateInfo(dataLoggerCalibrationInfoInfo info);
    void setDemarcateInfo(dataLoggerDemarcateInfoInfo info);
    void setFactoryDemarcateInfo(dataLoggerFactoryDemarcateInfo info);
    void sensitivityCalibration(SensitivityInfo info);
    void calibrationThermalRadiationSensor(std::string deviceMac);
    void gethighTemperatureCalibration(int value);
    void setOpticalDiffractionCalibrationState(std::string deviceMac, int state);
    void sensorChannelSwitch(sensorChannelInfo info);
    void sensorRangeSwitch(sensorRangeInfo info);
    void switchUnit(int channel, QString unit);
    void setSensorDataSmooth(RealSensorInfo info);
    void setSensorDefaultDataSmooth(bool on);
    void colorimeterUnitSwitch(colorimeterUnitInfo info);
    void setColorimeterOffLineAcquisitionChannel(int channel);
    void getIonsCalibrateList(std::string deviceMac);
    void selectIonsType(ionsTypeInfo info);
    void clearIonsCalibreate(ionsTypeInfo info);
    void titrationChannelPowerSwitch(titrationChannelPowerSwitchStatus status);

    // Offline experiments.
    void createFixExp(offlineSetInfo info);
    void createDefaultOffLineExp(offlineSetInfo info);
    void readFixExpInfo(std::string deviceMac);
    void readDefaultExpInfo(std::string deviceMac);
    void readCompleteOffLineExp(std::string deviceMac);
    void readOffLineExpData(completeOffLineExpInfo info);
    void deleteOffLineExpData(readOfflineDataInfo info);
    void deleteAllOffLineExp(std::string deviceMac);

    // Variables, formulas and current state. The two maps are the manager's
    // own, replaced on its thread when the library reports new ones.
    void creatPersonVar(variableNameInfo *info);
    void deletePersonVar(QString name);
    const std::map<std::string, variableNameInfo> &getCurrentAllvarNameInfo() const { return currentAllVarNameInfo; }
    double calculatorFormula(CalculatorInfo info);
    const std::map<int, RealSensorInfo> &getCurrentAllSensorInfo() const { return currentAllSensorInfo; }

    // Attachments and dynamics cart.
    void getAttachmentInfo(std::string deviceMac);
    void getAttachmentConfigure(std::string deviceMac);
    void getAttachmentOperatingStatus(std::string deviceMac);
    void setAttachmentConfigure(std::vector<attachmentConfigure> list);
    void setAttachmentOperatingStatus(attachmentParameter parameter);
    void setVuvedCartAcquisitionParameter(SMARTCARPARAMETER parameter);
    void setVuvedCarSensorZero(std::vector<int> channels);
    void getTrailerStateInfo(std::string deviceMac);
    void setTrailerStateInfo(TrailerStateInfo info);

    // Factory tests.
    void hardwareTest(hardwareTestInfo info);
    void HardwareAgingTest(AgingTestStruct info);
    void LampletTest(std::string deviceMac);
    void USBTest(std::string deviceMac);
    void colorimeterHardwareTest(QString deviceMac);

    // Firmware.
    void upgradeFirmware(firmwareUpgradeInfo info);
    void upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file);
    void startOTA(const QString &deviceMac, const QString &file);
    void unlockDfuModel(const QString &deviceMac);
    void getBootAppVersion(const std::string &deviceMac);

public slots:
    // Any thread: the serial transport hands its frames over on its port
    // thread, without a hop through this object's thread.
    void dataRevice(const R_DATA_FLOW &data);
    // The frames of one read of a serial port, handed over at once.
    void framesRevice(const DataLoggerInfo &sender, ReceivedFrames frames);
    void updateDeviceStatus(dInfo dataLoggerInfo);
    void bootLoaderDataRevice(QString deviceMac, std::vector<uchar> data);

signals:
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    // One copy of the library's map, shared by the hops to the receivers.
    void updateDataLoggerData(std::shared_ptr<const std::map<int32, std::vector<dataLoggerDataInfo>>> dataInfoMap);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerSerialNumber(snInfo SN);
    void updateDataLoggerFWVersion(fwVersionInfo fwVersion);
    void updateDataLoggerCPUID(dCPUID cpuID);
    void updateDataLoggerParameter(dpInfo deviceParameter);
    void updateCompleteOffLineExp(completeOffLineExpInfo completeOffLineExp);
    void updateTimingExpInfo(offlineSetInfo offlineInfo);
    void updateDataLoggerDeleteOffLineExpSuccess(R_OFFLINEDATA_INFO info);
    void updateDataLoggerBLEName(S_NAME_INFO info);
    void updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo> rsInfoList);
    void updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus status);
    void updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo> variableInfoMap);
    void updateDataLoggerOnlineSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerDisConnectSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerStopCollectionSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerCalibrationSuccess(dInfo dataLoggerInfo);
    // A calibration (of one point, two or the factory's) the library framed for
    // no logger: nothing was sent.
    void updateDataLoggerCalibrationNotSent(dInfo dataLoggerInfo);
    // A channel or titration power switch the library framed for no logger.
    void updateDataLoggerSwitchNotSent(dInfo dataLoggerInfo);
    void updateDataLoggerDemarcateSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerSetFrequencySuccess(dInfo dataLoggerInfo);
    void updateDataLoggerSetDeviceSNSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerSetsystemTimeSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerCOMMTestSuccess(dInfo dataLoggerDataInfo);
    void updateDataLoggerCreateOFFLineTestSuccess(dInfo dataLoggerDataInfo);
    void updateDataLoggerCreateOFFLineTestFail(dInfo dataLoggerDataInfo);
    void updateDataLoggerHighSpeedCollectionChannelResults(dInfo dataLoggerDataInfo, bool ok);
    // One experiment that is not copied on its way: a long one holds
    // hundreds of megabytes.
    void updateDataLoggerDataOffLine(std::shared_ptr<const offlineExpData> expData);
    void updateDataLoggerBleHardwareTestResult(BLE_HTestResult result);
    void updateDataLoggerColorimeterHardwareTestResult(std::vector<Colorimeter_HTestResult> result);
    void updateDataLoggerHardwareTestResult(hardwareTestInfo Info);
    void updateDataLoggerOpticalDiffractionCalibrationState(OpticalDiffractionCalibrationState state);
    void updateDataLoggerlumoraDisplayConnect(dInfo dataLoggerDataInfo);
    void otaProgress(QString deviceMac, double progress);
    void upgradeProcess(QString deviceMac, double progress);
    void bootModeFirwareInfo(QString deviceMac, int firwareType, QString firwareVersion);
    void updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure> attachmentConfigureList);
    void sensitivityCalibrationResult(QString deviceMac, bool ok);
    void zephyraEnterStorageModeResult(QString deviceMac, bool ok);
    void calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result);
    void scanFinished();

private:
    explicit CommunicationsManagement(Backends backends);
    ~CommunicationsManagement() override;

    // Which transport managers a device-bound result goes to (routing rules).
    enum class Route { A, B, C };
    struct Targets {
        UsbTransportManager *usb = nullptr;
        SerialTransportManager *serial = nullptr;
        BluetoothTransportManager *bluetooth = nullptr;
    };
    Targets targets(Route route) const;

    void dispatch(CALLBACKTYPE type, void *payload);
    // Data maps cross to this object's thread in batches: one queued call
    // carries every map handed over until it runs or until another kind of
    // result is emitted, so the results keep their order.
    using SharedDataMap = std::shared_ptr<const std::map<int32, std::vector<dataLoggerDataInfo>>>;
    void handOverData(SharedDataMap map);
    void closeDataBatch();
    void sendPacketsToDevices(const std::vector<CMDINFO> &packets);

    template <INTERFACETYPE Code>
    void request(const InterfaceArgumentT<Code> &record);
    template <INTERFACETYPE Code>
    void request();

    void processStatusQueue();
    void askIdentity(DataLoggerInfo info, int asked);

    static std::atomic<CommunicationsManagement *> instance;

    std::unique_ptr<DataProcessingCenterLink> dataProcessingCenter;
    // Held shared while a frame is handed to the library, alone while the
    // library is released.
    std::shared_mutex receiveGuard;
    std::mutex dataBatchMutex;
    std::shared_ptr<std::vector<SharedDataMap>> openDataBatch; // guarded by dataBatchMutex
    UsbTransportManager *usbManagement = nullptr;
    BluetoothTransportManager *bluetoothManagement = nullptr;
    SerialTransportManager *serialPortManagement = nullptr;
    std::atomic<int> commType{-1};
    std::atomic<bool> fullSupport{false};
    std::map<int, RealSensorInfo> currentAllSensorInfo;
    std::map<std::string, variableNameInfo> currentAllVarNameInfo;

    // Status records wait here while a connected logger of unknown family is
    // asked for its identity, so the main program sees them in arrival order.
    std::deque<DataLoggerInfo> pendingStatus;
    bool identityPending = false;
    FamilyReportGate familyReports;
};
