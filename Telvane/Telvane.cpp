/*
 * Puts one process-wide object in front of the communications manager. Requests go down as direct
 * calls on the caller's thread, nearly all of them handed on unchanged, while the manager's
 * signals come back through connections made once in the constructor and leave again as this
 * class's own signals. Two kinds of work go elsewhere: the device name files go to the USB and
 * Bluetooth transports, and the frame checks use the framing rules without the manager. The
 * manager pointer is the shared state: taken in the constructor, used unchecked by the requests
 * and given back in the destructor.
 */
#include "Telvane.h"

#include "BluetoothReceiveFraming.h"
#include "BluetoothTransportManager.h"
#include "CommunicationsManagement.h"
#include "LargestFrameLength.h"
#include "TelvaneLogging.h"
#include "UsbTransportManager.h"

#include <QMetaType>

// Owns the one object: null before the first getDataLoggerCommunication and again after a release.
Telvane *Telvane::instance = nullptr;

namespace {

// The registered names are the ones the signal signatures spell.
void registerMetaTypes()
{
    // Registering the same type and name again is harmless, so a second object made after a
    // release can pass here too. A signal that gains a new argument type needs a line here if
    // string-based or queued connections are to find it by name.
    qRegisterMetaType<R_DATA_FLOW>("R_DATA_FLOW");
    qRegisterMetaType<std::vector<int32>>("std::vector<int32>");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::map<int32, RealSensorInfo>>("std::map<int32, RealSensorInfo>");
    qRegisterMetaType<std::map<int32, std::vector<dataLoggerDataInfo>>>(
        "std::map<int32, std::vector<dataLoggerDataInfo>>");
    qRegisterMetaType<dInfo>("dInfo");
    qRegisterMetaType<snInfo>("snInfo");
    qRegisterMetaType<fwVersionInfo>("fwVersionInfo");
    qRegisterMetaType<dCPUID>("dCPUID");
    qRegisterMetaType<dpInfo>("dpInfo");
    qRegisterMetaType<completeOffLineExpInfo>("completeOffLineExpInfo");
    qRegisterMetaType<offlineSetInfo>("offlineSetInfo");
    qRegisterMetaType<R_OFFLINEDATA_INFO>("R_OFFLINEDATA_INFO");
    qRegisterMetaType<S_NAME_INFO>("S_NAME_INFO");
    qRegisterMetaType<std::vector<RealSensorInfo>>("std::vector<RealSensorInfo>");
    qRegisterMetaType<TCPSStatus>("TCPSStatus");
    qRegisterMetaType<std::map<std::string, varNameInfo>>("std::map<std::string, varNameInfo>");
    qRegisterMetaType<OFFLINEEXPDATA>("OFFLINEEXPDATA");
    qRegisterMetaType<BLE_HTestResult>("BLE_HTestResult");
    qRegisterMetaType<std::vector<Colorimeter_HTestResult>>("std::vector<Colorimeter_HTestResult>");
    qRegisterMetaType<hardwareTestInfo>("hardwareTestInfo");
    qRegisterMetaType<OpticalDiffractionCalibrationState>("OpticalDiffractionCalibrationState");
    qRegisterMetaType<std::vector<attachmentConfigure>>("std::vector<attachmentConfigure>");
    qRegisterMetaType<CalibrationThermalRadiationSensorResult>("CalibrationThermalRadiationSensorResult");
}

} // namespace

// Builds the object on the first call and returns the same pointer afterwards. The object belongs
// to the thread of that first call, so that thread needs a running event loop for the queued
// signals to arrive.
Telvane *Telvane::getDataLoggerCommunication()
{
    if (!instance)
        instance = new Telvane;
    return instance;
}

// Deleting also runs the destructor, which gives the manager back. Pointers handed out earlier are
// dead after this, and so are connections to the object's signals; the next
// getDataLoggerCommunication builds a new object that receivers must connect to again. Without an
// object the delete does nothing.
void Telvane::releaseDataLoggerCommunication()
{
    delete instance;
    // Without this the next getDataLoggerCommunication would return the deleted object.
    instance = nullptr;
}

Telvane::Telvane()
{
    // Comes before the connects, so the types are known when the first queued call has to copy its
    // arguments.
    registerMetaTypes();
    // Set before a request can use it: the request methods follow this pointer without a check
    // until the destructor clears it.
    communicationsManagement = CommunicationsManagement::getCommunicationsManagement();

    using M = CommunicationsManagement;
    const CommunicationsManagement *m = communicationsManagement;
    // A queued relay copies the arguments and runs later from the event loop of this object's
    // thread, so a slow receiver does not hold up the manager inside its emit. Calls queued from
    // one thread arrive in the order they were emitted.
    const auto q = Qt::QueuedConnection;
    connect(m, &M::updateDataLoggerSensorInfo, this, &Telvane::updateDataLoggerSensorInfo_SIGNAL, q);
    // The manager emits its data maps on its own thread, in batches queued
    // in order with its other signals: relayed at once, they keep that order.
    connect(m, &M::updateDataLoggerData, this,
            [this](const std::shared_ptr<const std::map<int32, std::vector<dataLoggerDataInfo>>> &map) {
                // With no connection type given, Qt chooses at each emission: on this object's
                // thread the lambda runs inside the manager's emit, from another thread it is
                // queued. The map is dereferenced unchecked, so it must not be null.
                emit updateDataLoggerData_SIGNAL(*map);
            });
    // Queued like the plain relays, but through a lambda, since the manager sends a shared pointer
    // and the signal here takes the experiment itself. The queue holds a copy of the pointer, not
    // of the data, and that copy keeps the experiment alive until the lambda has run.
    connect(
        m, &M::updateDataLoggerDataOffLine, this,
        [this](const std::shared_ptr<const offlineExpData> &experiment) {
            emit updateDataLoggerDataOffLine_SIGNAL(*experiment);
        },
        q);
    connect(m, &M::updateDataLoggerStatus, this, &Telvane::updateDataLoggerStatus_SIGNAL, q);
    connect(m, &M::updateDataLoggerSerialNumber, this, &Telvane::updateDataLoggerSerialNumber_SIGNAL, q);
    connect(m, &M::updateDataLoggerFWVersion, this, &Telvane::updateDataLoggerFWVersion_SIGNAL, q);
    connect(m, &M::updateDataLoggerCPUID, this, &Telvane::updateDataLoggerCPUID_SIGNAL, q);
    connect(m, &M::updateDataLoggerParameter, this, &Telvane::updateDataLoggerParameter_SIGNAL, q);
    connect(m, &M::updateCompleteOffLineExp, this, &Telvane::updateCompleteOffLineExp_SIGNAL, q);
    connect(m, &M::updateTimingExpInfo, this, &Telvane::updateTimingExpInfo_SIGNAL, q);
    connect(m, &M::updateDataLoggerDeleteOffLineExpSuccess, this,
            &Telvane::updateDataLoggerDeleteOffLineExpSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerBLEName, this, &Telvane::updateDataLoggerBLEName_SIGNAL, q);
    // This relay and the next have targets without the _SIGNAL ending: the names are the same in
    // both classes, so the class prefix alone tells them apart.
    connect(m, &M::updateDataLoggerIonsCalibrateList, this, &Telvane::updateDataLoggerIonsCalibrateList, q);
    connect(m, &M::updateDataLoggeritrationChannelPowerSwitchStatus, this,
            &Telvane::updateDataLoggeritrationChannelPowerSwitchStatus, q);
    connect(m, &M::updateDataLoggerVarNameInfo, this, &Telvane::updateDataLoggerVarNameInfo_SIGNAL, q);
    connect(m, &M::updateDataLoggerOnlineSuccess, this, &Telvane::updateDataLoggerOnlineSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerDisConnectSuccess, this, &Telvane::updateDataLoggerDisConnectSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerStopCollectionSuccess, this,
            &Telvane::updateDataLoggerStopCollectionSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerCalibrationSuccess, this, &Telvane::updateDataLoggerCalibrationSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerCalibrationNotSent, this, &Telvane::updateDataLoggerCalibrationNotSent_SIGNAL, q);
    connect(m, &M::updateDataLoggerSwitchNotSent, this, &Telvane::updateDataLoggerSwitchNotSent_SIGNAL, q);
    connect(m, &M::updateDataLoggerDemarcateSuccess, this, &Telvane::updateDataLoggerDemarcateSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerSetFrequencySuccess, this, &Telvane::updateDataLoggerSetFrequencySuccess_SIGNAL,
            q);
    connect(m, &M::updateDataLoggerSetDeviceSNSuccess, this, &Telvane::updateDataLoggerSetDeviceSNSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerSetsystemTimeSuccess, this,
            &Telvane::updateDataLoggerSetsystemTimeSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerCOMMTestSuccess, this, &Telvane::updateDataLoggerCOMMTestSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerCreateOFFLineTestSuccess, this,
            &Telvane::updateDataLoggerCreateOFFLineTestSuccess_SIGNAL, q);
    connect(m, &M::updateDataLoggerCreateOFFLineTestFail, this,
            &Telvane::updateDataLoggerCreateOFFLineTestFail_SIGNAL, q);
    connect(m, &M::updateDataLoggerHighSpeedCollectionChannelResults, this,
            &Telvane::updateDataLoggerHighSpeedCollectionChannelResults_SIGNAL, q);
    connect(m, &M::scanFinished, this, &Telvane::scanFinished_SIGNAL, q);
    connect(m, &M::updateDataLoggerBleHardwareTestResult, this,
            &Telvane::updateDataLoggerBleHardwareTestResult_SIGNAL, q);
    connect(m, &M::updateDataLoggerColorimeterHardwareTestResult, this,
            &Telvane::updateDataLoggerColorimeterHardwareTestResult_SIGNAL, q);
    connect(m, &M::updateDataLoggerlumoraDisplayConnect, this, &Telvane::updateDataLoggerlumoraDisplayConnect_SIGNAL,
            q);
    connect(m, &M::updateDataLoggerHardwareTestResult, this, &Telvane::updateDataLoggerHardwareTestResult_SIGNAL, q);
    connect(m, &M::updateDataLoggerOpticalDiffractionCalibrationState, this,
            &Telvane::updateDataLoggerOpticalDiffractionCalibrationState_SIGNAL, q);
    connect(m, &M::otaProgress, this, &Telvane::otaProgress_SIGNAL, q);
    connect(m, &M::upgradeProcess, this, &Telvane::upgradeProcess_SIGNAL, q);
    connect(m, &M::bootModeFirwareInfo, this, &Telvane::bootModeFirwareInfo_SIGNAL, q);
    connect(m, &M::updateDataLoggerAttachmentConfigure, this, &Telvane::updateDataLoggerAttachmentConfigure_SIGNAL,
            q);
    connect(m, &M::sensitivityCalibrationResult, this, &Telvane::sensitivityCalibrationResult_SIGNAL, q);
    connect(m, &M::zephyraEnterStorageModeResult, this, &Telvane::zephyraEnterStorageModeResult_SIGNAL, q);
    connect(m, &M::calibrationThermalRadiationSensorResult, this,
            &Telvane::calibrationThermalRadiationSensorResult_SIGNAL, q);
}

// The connections end with the base class destructor, which also discards queued calls that have
// not run yet, so a relay still waiting then never reaches a receiver.
Telvane::~Telvane()
{
    CommunicationsManagement::releaseCommunicationsManagement();
    communicationsManagement = nullptr;
}

// Emits at once on the caller's thread, whereas the same signal arriving from the manager first
// passes through the event loop.
void Telvane::updateDataLoggerSensorInfo_SLOTS(std::map<int32, RealSensorInfo> rsInfoMap)
{
    emit updateDataLoggerSensorInfo_SIGNAL(rsInfoMap);
}

void Telvane::updateDataLoggerData_SLOTS(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    emit updateDataLoggerData_SIGNAL(dataInfoMap);
}

void Telvane::updateDataLoggerStatus_SLOTS(dInfo dataLoggerInfo)
{
    emit updateDataLoggerStatus_SIGNAL(dataLoggerInfo);
}

// ---- connection and transports ----------------------------------------------

void Telvane::setCommType(CONNECTTYPE type) { communicationsManagement->setCommType(type); }
void Telvane::setCommTypeFullSupport() { communicationsManagement->setCommTypeFullSupport(); }
CONNECTTYPE Telvane::getCommType() const { return communicationsManagement->getCommType(); }
void Telvane::startWork() { communicationsManagement->startWork(); }
void Telvane::stopWork() { communicationsManagement->stopWork(); }
void Telvane::startScanDevice() { communicationsManagement->startScanDevice(); }
void Telvane::stopScanDevice() { communicationsManagement->stopScanDevice(); }
// Addresses come as QString in this group and as std::string in most requests below, so a caller
// that uses both converts with toStdString().
void Telvane::connectDevice(const QString &deviceMac) { communicationsManagement->connectDevice(deviceMac); }
void Telvane::disConnectDevice(const QString &deviceMac) { communicationsManagement->disConnectDevice(deviceMac); }

QList<DataLoggerInfo> Telvane::getCurrentConnectDevice() const
{
    return communicationsManagement->getCurrentConnectDevice();
}

QString Telvane::getRealBluetoothName(const QString &deviceMac)
{
    return communicationsManagement->getRealBluetoothName(deviceMac);
}

void Telvane::setBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    communicationsManagement->setBluetoothNameFilterRule(prefixes);
}

void Telvane::setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    communicationsManagement->setBroadcastBluetoothNameFilterRule(prefixes);
}

void Telvane::setDisableDeviceType(QList<qint64> types) { communicationsManagement->setDisableDeviceType(types); }
void Telvane::setVIDPIDFilter(QMap<ushort, QList<ushort>> filter) { communicationsManagement->setVIDPIDFilter(filter); }

// Goes past the manager to its transports: the first path belongs to USB, the other two to
// Bluetooth. Both transports must exist by then, since the results are used unchecked. The three
// parameters are all QString, so a swapped order compiles without complaint.
void Telvane::loadDeviceNameInfo(QString usbNamePath, QString expNamePath, QString bleNamePath)
{
    communicationsManagement->usbTransport()->loadDeviceNameInfo(usbNamePath);
    communicationsManagement->bluetoothTransport()->loadDeviceNameInfo(expNamePath, bleNamePath);
}

// ---- requests -----------------------------------------------------------------

void Telvane::startContinuouslyCollect(std::vector<int> channels)
{
    // The parameter is already this method's own copy, so it is moved on and the caller's vector
    // stays as it was. Many of the requests below do the same with strings, vectors and structs.
    // An empty list is not filtered out here.
    communicationsManagement->startContinuouslyCollect(std::move(channels));
}
void Telvane::startSingleCollect(std::vector<int> channels)
{
    communicationsManagement->startSingleCollect(std::move(channels));
}
void Telvane::stopCollect(std::string deviceMac) { communicationsManagement->stopCollect(std::move(deviceMac)); }
// The type of the second argument picks the overload: 10 is passed as an index, 10.0 as a value. A
// float promotes to double and goes to the value overload, while a long or an unsigned fits
// neither better and does not compile.
void Telvane::setFrequency(std::string deviceMac, int index)
{
    communicationsManagement->setFrequency(std::move(deviceMac), index);
}
void Telvane::setFrequency(std::string deviceMac, double value)
{
    communicationsManagement->setFrequency(std::move(deviceMac), value);
}
void Telvane::setHighSpeedCollectionChannel(std::vector<int> channels)
{
    communicationsManagement->setHighSpeedCollectionChannel(std::move(channels));
}
void Telvane::triggerAddVarValue() { communicationsManagement->triggerAddVarValue(); }
void Telvane::online(std::string deviceMac) { communicationsManagement->online(std::move(deviceMac)); }
void Telvane::DisOnline(std::string deviceMac) { communicationsManagement->DisOnline(std::move(deviceMac)); }
void Telvane::searchDevice(std::string deviceMac) { communicationsManagement->searchDevice(std::move(deviceMac)); }
// The leading :: names the struct; inside the class, setGDM alone would find this method.
void Telvane::setGDM(::setGDM config) { communicationsManagement->setGDM(std::move(config)); }
// Each element brings its own sender along with its bytes, so one call can mix frames of several
// loggers.
void Telvane::loadOfflineData(std::vector<receiveDataFlow> frames)
{
    communicationsManagement->loadOfflineData(std::move(frames));
}

// Here one sender stands for all the frames, which are bare bytes. The sink is shared: this call's
// reference is moved to the manager, and the caller may keep one of its own.
void Telvane::loadOfflineData(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                              std::shared_ptr<OfflineReadingSink> readings)
{
    communicationsManagement->loadOfflineData(sender, std::move(frames), std::move(readings));
}

// Runs the frame alone through the low-energy Bluetooth framing rule of the model, whichever link
// the bytes came from. The manager is not involved. A frame counts as whole only if the framer
// returns exactly one piece as long as the input.
bool Telvane::isWholeFrame(int64_t modelId, const std::vector<uint8_t> &frame)
{
    using Framing = BluetoothReceiveFraming;
    // Starts empty and is thrown away, so bytes left over from one call cannot complete a frame in
    // the next.
    FrameBytes pending;
    const FrameList frames = Framing::parse(Framing::ruleFor(modelId, Framing::Link::LowEnergy), pending, frame,
                                            ::largestFrameLength(modelId));
    // The length comparison catches lost bytes: if 20 bytes go in and the framer skips one and
    // cuts 19, there is one frame but 19 is not 20, so the answer is false. The count is tested
    // first, which keeps front() away from an empty list.
    return frames.size() == 1 && frames.front().size() == frame.size();
}

size_t Telvane::largestFrameLength(int64_t modelId)
{
    // The leading :: reaches the free function; without it the name would find this method, which
    // would call itself without end.
    return ::largestFrameLength(modelId);
}

void Telvane::getDeviceID(std::string deviceMac) { communicationsManagement->getDeviceID(std::move(deviceMac)); }
void Telvane::getDeviceInfo(std::string deviceMac) { communicationsManagement->getDeviceInfo(std::move(deviceMac)); }
void Telvane::getSensorInfo(std::string deviceMac) { communicationsManagement->getSensorInfo(std::move(deviceMac)); }
void Telvane::getRealSensorInfo(std::string deviceMac)
{
    communicationsManagement->getRealSensorInfo(std::move(deviceMac));
}
void Telvane::getFWVersion(std::string deviceMac) { communicationsManagement->getFWVersion(std::move(deviceMac)); }
void Telvane::getDeviceSN(std::string deviceMac) { communicationsManagement->getDeviceSN(std::move(deviceMac)); }
void Telvane::getDeviceCpuID(std::string deviceMac) { communicationsManagement->getDeviceCpuID(std::move(deviceMac)); }
void Telvane::getBleName(std::string deviceMac) { communicationsManagement->getBleName(std::move(deviceMac)); }
void Telvane::setBLEName(setNameInfo info) { communicationsManagement->setBLEName(std::move(info)); }
void Telvane::setDataLoggerBLENameType(std::string deviceMac, BLENameType type)
{
    communicationsManagement->setDataLoggerBLENameType(std::move(deviceMac), type);
}
void Telvane::setDeviceMacAddress(setMacAddressInfo info)
{
    communicationsManagement->setDeviceMacAddress(std::move(info));
}
void Telvane::setTimeValue(setSystemTimeInfo info) { communicationsManagement->setTimeValue(std::move(info)); }
void Telvane::setDeviceLanguage(const std::string &deviceMac, int language)
{
    communicationsManagement->setDeviceLanguage(deviceMac, language);
}
void Telvane::restoreTheFactory(std::string deviceMac)
{
    communicationsManagement->restoreTheFactory(std::move(deviceMac));
}
void Telvane::devicePowerOff(std::string deviceMac) { communicationsManagement->devicePowerOff(std::move(deviceMac)); }
void Telvane::deviceNormallyOpen(std::string deviceMac)
{
    communicationsManagement->deviceNormallyOpen(std::move(deviceMac));
}
void Telvane::deviceNormallyClosed(std::string deviceMac)
{
    communicationsManagement->deviceNormallyClosed(std::move(deviceMac));
}
void Telvane::getDataLoggerOccupationMode(std::string deviceMac)
{
    communicationsManagement->getDataLoggerOccupationMode(std::move(deviceMac));
}
void Telvane::setDataLoggerOccupationMode(DataLoggerOccupationMode mode)
{
    communicationsManagement->setDataLoggerOccupationMode(std::move(mode));
}
void Telvane::ZephyraEnterStorageMode(std::string deviceMac)
{
    communicationsManagement->ZephyraEnterStorageMode(std::move(deviceMac));
}
void Telvane::setSystemLanguage(QString language) { communicationsManagement->setSystemLanguage(std::move(language)); }
// Unlike the requests around it this one reports back within the call: the bool is the manager's
// answer, passed on unchanged.
bool Telvane::loadSensorDataBase(QString path)
{
    return communicationsManagement->loadSensorDataBase(std::move(path));
}

// Calibration, demarcation and factory demarcation each have their own struct, so a mix-up of the
// three calls stops at the compiler.
void Telvane::setCalibrateInfo(dataLoggerCalibrationInfoInfo info)
{
    communicationsManagement->setCalibrateInfo(std::move(info));
}
void Telvane::setDemarcateInfo(dataLoggerDemarcateInfoInfo info)
{
    communicationsManagement->setDemarcateInfo(std::move(info));
}
void Telvane::setFactoryDemarcateInfo(dataLoggerFactoryDemarcateInfo info)
{
    communicationsManagement->setFactoryDemarcateInfo(std::move(info));
}
void Telvane::sensitivityCalibration(SensitivityInfo info)
{
    communicationsManagement->sensitivityCalibration(std::move(info));
}
void Telvane::calibrationThermalRadiationSensor(std::string deviceMac)
{
    communicationsManagement->calibrationThermalRadiationSensor(std::move(deviceMac));
}
void Telvane::gethighTemperatureCalibration(int value) { communicationsManagement->gethighTemperatureCalibration(value); }
void Telvane::setOpticalDiffractionCalibrationState(std::string deviceMac, int state)
{
    communicationsManagement->setOpticalDiffractionCalibrationState(std::move(deviceMac), state);
}
void Telvane::sensorChannelSwitch(sensorChannelInfo info)
{
    communicationsManagement->sensorChannelSwitch(std::move(info));
}
void Telvane::sensorRangeSwitch(sensorRangeInfo info) { communicationsManagement->sensorRangeSwitch(info); }
void Telvane::switchUnit(int channel, QString unit) { communicationsManagement->switchUnit(channel, std::move(unit)); }
void Telvane::setSensorDataSmooth(RealSensorInfo info)
{
    communicationsManagement->setSensorDataSmooth(std::move(info));
}
void Telvane::setSensorDefaultDataSmooth(bool on) { communicationsManagement->setSensorDefaultDataSmooth(on); }
void Telvane::colorimeterUnitSwitch(colorimeterUnitInfo info) { communicationsManagement->colorimeterUnitSwitch(info); }
void Telvane::setColorimeterOffLineAcquisitionChannel(int channel)
{
    communicationsManagement->setColorimeterOffLineAcquisitionChannel(channel);
}
void Telvane::getIonsCalibrateList(std::string deviceMac)
{
    communicationsManagement->getIonsCalibrateList(std::move(deviceMac));
}
// selectIonsType and clearIonsCalibreate take the same struct, so the compiler does not notice
// when one is called in place of the other.
void Telvane::selectIonsType(ionsTypeInfo info) { communicationsManagement->selectIonsType(std::move(info)); }
void Telvane::clearIonsCalibreate(ionsTypeInfo info) { communicationsManagement->clearIonsCalibreate(std::move(info)); }
void Telvane::titrationChannelPowerSwitch(titrationChannelPowerSwitchStatus status)
{
    communicationsManagement->titrationChannelPowerSwitch(std::move(status));
}

// Takes the same struct as createDefaultOffLineExp: the method called tells the two requests
// apart, not a value set here.
void Telvane::createFixExp(offlineSetInfo info)
{
    // Logged before the request goes down, so the line appears even if the manager then does
    // nothing with it.
    qCDebug(lcTelvaneLink) << "createFixExp;";
    communicationsManagement->createFixExp(std::move(info));
}
void Telvane::createDefaultOffLineExp(offlineSetInfo info)
{
    communicationsManagement->createDefaultOffLineExp(std::move(info));
}
void Telvane::readFixExpInfo(std::string deviceMac) { communicationsManagement->readFixExpInfo(std::move(deviceMac)); }
void Telvane::readDefaultExpInfo(std::string deviceMac)
{
    communicationsManagement->readDefaultExpInfo(std::move(deviceMac));
}
void Telvane::readCompleteOffLineExp(std::string deviceMac)
{
    communicationsManagement->readCompleteOffLineExp(std::move(deviceMac));
}
void Telvane::readOffLineExpData(completeOffLineExpInfo info)
{
    communicationsManagement->readOffLineExpData(std::move(info));
}
void Telvane::deleteOffLineExpData(readOfflineDataInfo info)
{
    communicationsManagement->deleteOffLineExpData(std::move(info));
}
void Telvane::deleteAllOffLineExp(std::string deviceMac)
{
    communicationsManagement->deleteAllOffLineExp(std::move(deviceMac));
}

// The raw pointer is handed on as it came: this method neither checks it for null nor frees it, so
// the object must be valid for the call and ownership is settled between caller and manager.
void Telvane::creatPersonVar(variableNameInfo *info) { communicationsManagement->creatPersonVar(info); }
void Telvane::deletePersonVar(QString name) { communicationsManagement->deletePersonVar(std::move(name)); }
// Hands on the manager's reference without copying. Copy the map to keep a state that does not
// depend on the manager, above all across releaseDataLoggerCommunication.
const std::map<std::string, variableNameInfo> &Telvane::getCurrentAllvarNameInfo()
{
    return communicationsManagement->getCurrentAllvarNameInfo();
}
double Telvane::calculatorFormula(CalculatorInfo info)
{
    return communicationsManagement->calculatorFormula(std::move(info));
}
// A reference as well, so the same care applies as for getCurrentAllvarNameInfo; the keys here are
// ints, not strings.
const std::map<int, RealSensorInfo> &Telvane::getCurrentAllSensorInfo()
{
    return communicationsManagement->getCurrentAllSensorInfo();
}

void Telvane::getAttachmentInfo(std::string deviceMac)
{
    communicationsManagement->getAttachmentInfo(std::move(deviceMac));
}
void Telvane::getAttachmentConfigure(std::string deviceMac)
{
    communicationsManagement->getAttachmentConfigure(std::move(deviceMac));
}
void Telvane::getAttachmentOperatingStatus(std::string deviceMac)
{
    communicationsManagement->getAttachmentOperatingStatus(std::move(deviceMac));
}
void Telvane::setAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    communicationsManagement->setAttachmentConfigure(std::move(list));
}
void Telvane::setAttachmentOperatingStatus(attachmentParameter parameter)
{
    communicationsManagement->setAttachmentOperatingStatus(std::move(parameter));
}
void Telvane::setVuvedCartAcquisitionParameter(SMARTCARPARAMETER parameter)
{
    communicationsManagement->setVuvedCartAcquisitionParameter(std::move(parameter));
}
// An empty list is passed on as it is, with no meaning given to it here.
void Telvane::setVuvedCarSensorZero(std::vector<int> channels)
{
    communicationsManagement->setVuvedCarSensorZero(std::move(channels));
}
void Telvane::getTrailerStateInfo(std::string deviceMac)
{
    communicationsManagement->getTrailerStateInfo(std::move(deviceMac));
}
void Telvane::setTrailerStateInfo(TrailerStateInfo info)
{
    communicationsManagement->setTrailerStateInfo(std::move(info));
}

void Telvane::hardwareTest(hardwareTestInfo info) { communicationsManagement->hardwareTest(std::move(info)); }
void Telvane::HardwareAgingTest(AgingTestStruct info) { communicationsManagement->HardwareAgingTest(std::move(info)); }
void Telvane::LampletTest(std::string deviceMac) { communicationsManagement->LampletTest(std::move(deviceMac)); }
void Telvane::USBTest(std::string deviceMac) { communicationsManagement->USBTest(std::move(deviceMac)); }
void Telvane::colorimeterHardwareTest(QString deviceMac)
{
    communicationsManagement->colorimeterHardwareTest(std::move(deviceMac));
}

void Telvane::upgradeFirmware(firmwareUpgradeInfo info) { communicationsManagement->upgradeFirmware(std::move(info)); }
void Telvane::upgradeFirmware(std::string deviceMac, std::string file)
{
    // The middle argument is all that separates this call from upgradeFirmware_Screen, which
    // passes 2 with the same address and file. Address and file are both strings, so a swapped
    // order would compile.
    communicationsManagement->upgradeFirmware(deviceMac, 1, file);
}
void Telvane::upgradeFirmware_Screen(std::string deviceMac, std::string file)
{
    // Must stay different from the 1 in upgradeFirmware, or the manager could not tell the two
    // requests apart.
    communicationsManagement->upgradeFirmware(deviceMac, 2, file);
}
// Has its own manager method and takes QString, so it does not share the route of upgradeFirmware.
void Telvane::startOTA(QString deviceMac, QString file) { communicationsManagement->startOTA(deviceMac, file); }
void Telvane::unlockDfuModel(QString deviceMac) { communicationsManagement->unlockDfuModel(deviceMac); }
void Telvane::getBootAppVersion(std::string deviceMac) { communicationsManagement->getBootAppVersion(deviceMac); }
