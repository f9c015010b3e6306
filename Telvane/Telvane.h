#pragma once

// The logger link's one exported class: a process-wide QObject through which
// the main program reaches every logger. Every method copies its arguments
// and hands them to the communications manager; every answer arrives as one
// of the signals below, re-emitted on the facade's thread. The main program
// connects them by signature string, so their names and argument spellings
// (int32, dInfo, ...) are part of the interface.

#include "OfflineReadingSink.h"
#include "TelvaneTypes.h"
#include "telvane_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CommunicationsManagement;

class TELVANE_EXPORT Telvane : public QObject
{
    Q_OBJECT

public:
    static Telvane *getDataLoggerCommunication();
    static void releaseDataLoggerCommunication();

    // Connection and transports.
    void setCommType(CONNECTTYPE type);
    void setCommTypeFullSupport();
    CONNECTTYPE getCommType() const;
    void startWork();
    void stopWork();
    void startScanDevice();
    void stopScanDevice();
    void connectDevice(const QString &deviceMac);
    void disConnectDevice(const QString &deviceMac);
    QList<DataLoggerInfo> getCurrentConnectDevice() const;
    QString getRealBluetoothName(const QString &deviceMac);
    void setBluetoothNameFilterRule(const QList<QString> &prefixes);
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes);
    void setDisableDeviceType(QList<qint64> types);
    void setVIDPIDFilter(QMap<ushort, QList<ushort>> filter);
    void loadDeviceNameInfo(QString usbNamePath, QString expNamePath, QString bleNamePath);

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
    void loadOfflineData(std::vector<receiveDataFlow> frames);
    // The frames of one logger's record, whose offline readings go to
    // `readings` as the library makes them; the experiment that comes back
    // then holds none. Both return at once: the library takes the frames
    // in turns with its parsing.
    void loadOfflineData(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                         std::shared_ptr<OfflineReadingSink> readings);
    // Whether `frame` is exactly one frame of a logger of model `modelId`
    // whose check bytes match, as the Bluetooth receive path cuts and checks
    // the frames of the model's family: a frame that path would hand on.
    static bool isWholeFrame(int64_t modelId, const std::vector<uint8_t> &frame);
    // The largest frame of the model's family, in bytes.
    static size_t largestFrameLength(int64_t modelId);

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
    // False when sensors.db gave no sensor table (a warning names the file).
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

    // Variables, formulas and current state. The maps are read on the
    // facade's thread; they are replaced there before the signal that
    // announces a new one is delivered.
    void creatPersonVar(variableNameInfo *info);
    void deletePersonVar(QString name);
    const std::map<std::string, variableNameInfo> &getCurrentAllvarNameInfo();
    double calculatorFormula(CalculatorInfo info);
    const std::map<int, RealSensorInfo> &getCurrentAllSensorInfo();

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
    void upgradeFirmware(std::string deviceMac, std::string file);
    void upgradeFirmware_Screen(std::string deviceMac, std::string file);
    void startOTA(QString deviceMac, QString file);
    void unlockDfuModel(QString deviceMac);
    void getBootAppVersion(std::string deviceMac);

signals:
    void updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo> rsInfoMap);
    void updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    // By reference: a queued receiver takes its own copy, a direct one none.
    void updateDataLoggerDataOffLine_SIGNAL(const OFFLINEEXPDATA &expData);
    void updateDataLoggerStatus_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerSerialNumber_SIGNAL(snInfo SN);
    void updateDataLoggerFWVersion_SIGNAL(fwVersionInfo fwVersion);
    void updateDataLoggerCPUID_SIGNAL(dCPUID cpuID);
    void updateDataLoggerParameter_SIGNAL(dpInfo deviceParameter);
    void updateCompleteOffLineExp_SIGNAL(completeOffLineExpInfo completeOffLineExp);
    void updateTimingExpInfo_SIGNAL(offlineSetInfo offlineInfo);
    void updateDataLoggerDeleteOffLineExpSuccess_SIGNAL(R_OFFLINEDATA_INFO info);
    void updateDataLoggerBLEName_SIGNAL(S_NAME_INFO info);
    void updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo> rsInfoList);
    void updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus status);
    void updateDataLoggerVarNameInfo_SIGNAL(std::map<std::string,varNameInfo> variableInfoMap);
    void updateDataLoggerOnlineSuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerDisConnectSuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerStopCollectionSuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerCalibrationSuccess_SIGNAL(dInfo dataLoggerInfo);
    // A calibration request that no frame could carry: nothing was sent.
    void updateDataLoggerCalibrationNotSent_SIGNAL(dInfo dataLoggerInfo);
    // A channel or titration power switch that no frame could carry: nothing
    // was sent.
    void updateDataLoggerSwitchNotSent_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerDemarcateSuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerSetFrequencySuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerSetDeviceSNSuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerSetsystemTimeSuccess_SIGNAL(dInfo dataLoggerInfo);
    void updateDataLoggerCOMMTestSuccess_SIGNAL(dInfo dataLoggerDataInfo);
    void updateDataLoggerCreateOFFLineTestSuccess_SIGNAL(dInfo dataLoggerDataInfo);
    void updateDataLoggerCreateOFFLineTestFail_SIGNAL(dInfo dataLoggerDataInfo);
    void updateDataLoggerHighSpeedCollectionChannelResults_SIGNAL(dInfo dataLoggerDataInfo, bool ok);
    void scanFinished_SIGNAL();
    void updateDataLoggerBleHardwareTestResult_SIGNAL(BLE_HTestResult result);
    void updateDataLoggerColorimeterHardwareTestResult_SIGNAL(std::vector<Colorimeter_HTestResult> result);
    void updateDataLoggerlumoraDisplayConnect_SIGNAL(dInfo dataLoggerDataInfo);
    void updateDataLoggerHardwareTestResult_SIGNAL(hardwareTestInfo result);
    void updateDataLoggerOpticalDiffractionCalibrationState_SIGNAL(OpticalDiffractionCalibrationState state);
    void otaProgress_SIGNAL(QString deviceMac, double progress);
    void upgradeProcess_SIGNAL(QString name, double progress);
    void bootModeFirwareInfo_SIGNAL(QString deviceMac, int firwareType, QString firwareVersion);
    void updateDataLoggerAttachmentConfigure_SIGNAL(std::vector<attachmentConfigure> attachmentConfigureList);
    void sensitivityCalibrationResult_SIGNAL(QString deviceMac, bool ok);
    void zephyraEnterStorageModeResult_SIGNAL(QString deviceMac, bool ok);
    void dataLoggerOccupyResult_SIGNAL(QString deviceMac);
    void dataLoggerConnectModeSetResult_SIGNAL(QString deviceMac, bool ok);
    void calibrationThermalRadiationSensorResult_SIGNAL(CalibrationThermalRadiationSensorResult result);

protected slots:
    void updateDataLoggerSensorInfo_SLOTS(std::map<int32,RealSensorInfo> rsInfoMap);
    void updateDataLoggerData_SLOTS(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerStatus_SLOTS(dInfo dataLoggerInfo);

protected:
    Telvane();
    ~Telvane() override;

private:
    static Telvane *instance;
    CommunicationsManagement *communicationsManagement = nullptr;
};
