/*
 * Joins the data-processing library to the USB, Bluetooth and serial managers and gives the main
 * program one object for all of them. Requests go to the library as a code with a record; frames
 * and status records come up from the transports; results come back through dataLoggerCallback and
 * dispatch, which emit signals or hand facts and command packets to the transports. commType and
 * fullSupport decide which transports take part. The static callback finds its object through
 * instance, which is therefore set before the library starts. receiveGuard keeps the library link
 * alive while frames are handed over, and dataBatchMutex guards the open batch of data maps.
 */
#include "CommunicationsManagement.h"

#include "BluetoothTransportManager.h"
#include "DataProcessingCenterLink.h"
#include "OrvDataProcessingCenterLink.h"
#include "QBluetoothDeviceManagement.h"
#include "QSerialPortManagement.h"
#include "QUSBManagement.h"
#include "SensorDataBaseReader.h"
#include "SerialTransportManager.h"
#include "TelvaneLogging.h"
#include "UsbTransportManager.h"

#include <QTimer>

#include <exception>
#include <memory>
#include <mutex>

// Atomic because the library's callback reads it from the library's own threads. Callbacks that
// find null are dropped.
std::atomic<CommunicationsManagement *> CommunicationsManagement::instance{nullptr};

namespace {

// Must stay below fullSupportRestartMs: setCommTypeFullSupport counts on the delayed stop running
// before the delayed start.
constexpr int stopDelayMs = 10;
constexpr int fullSupportRestartMs = 20;
// With the two waits below, each unidentified logger holds the status queue for 1.8 seconds, so
// larger values also delay the records behind it.
constexpr int identityRequests = 3;
constexpr int identitySpacingMs = 500;
constexpr int identitySettleMs = 300;

// The three bytes that switch a USB logger into its firmware-loading mode:
// command 0xE4, its length byte and the additive checksum.
const std::vector<uchar> unlockDfuFrame{0xE4, 0x02, 0xE6};

// The cast is unchecked: the code named in the template argument is all that vouches for the
// payload's type. The reference points into the library's memory, so work that outlives the
// callback has to copy the value, as the queued lambdas in dispatch do.
template <CALLBACKTYPE Code>
const CallbackPayloadT<Code> &payloadOf(const void *payload)
{
    return *static_cast<const CallbackPayloadT<Code> *>(payload);
}

} // namespace

// Empty backends select the library link and the three process-wide managers, unless the object
// exists already.
CommunicationsManagement *CommunicationsManagement::getCommunicationsManagement()
{
    return createCommunicationsManagement({});
}

// The backends count only in the call that creates the object; a later call ignores them and
// returns the existing one.
CommunicationsManagement *CommunicationsManagement::createCommunicationsManagement(Backends backends)
{
    // The result of new is not kept because the constructor stores the pointer in instance itself.
    if (!instance)
        new CommunicationsManagement(std::move(backends));
    return instance;
}

void CommunicationsManagement::releaseCommunicationsManagement()
{
    // The destructor sets instance back to null. Deleting null does nothing, so a second release
    // has no effect, and a later create call builds a new object.
    delete instance.load();
}

CommunicationsManagement::CommunicationsManagement(Backends backends)
{
    // Comes first because dataLoggerCallback drops every result while instance is null, including
    // those the library may send during its start.
    instance = this;

    // The library link is owned here, unlike the three managers below, which are held as plain
    // pointers and given back through release().
    dataProcessingCenter = backends.center ? std::move(backends.center)
                                           : std::make_unique<OrvDataProcessingCenterLink>();
    // Registered before startWork, so that a result produced by the start already has a receiver.
    dataProcessingCenter->setCallbackFunction(&CommunicationsManagement::dataLoggerCallback);
    request<INTERFACETYPE_startWork>();

    usbManagement = backends.usb ? backends.usb : QUSBManagement::getUSBManagement();
    bluetoothManagement = backends.bluetooth ? backends.bluetooth
                                             : QBluetoothDeviceManagement::getBluetoothDeviceManagement();
    serialPortManagement = backends.serial ? backends.serial : QSerialPortManagement::getInstance();

    // Queued delivery brings the signals of the transports to this object's thread, whichever
    // thread emits them, so these slots run there one after another and never inside the
    // transport's own call.
    const auto queued = Qt::QueuedConnection;
    connect(usbManagement, &UsbTransportManager::dataForwarding, this, &CommunicationsManagement::dataRevice, queued);
    connect(usbManagement, &UsbTransportManager::updatedeviceStatus, this,
            &CommunicationsManagement::updateDeviceStatus, queued);
    connect(usbManagement, &UsbTransportManager::bootLoaderDataRevice, this,
            &CommunicationsManagement::bootLoaderDataRevice, queued);
    connect(usbManagement, &UsbTransportManager::fwUpgradeProcess, this, &CommunicationsManagement::otaProgress,
            queued);
    connect(usbManagement, &UsbTransportManager::bootModeFirwareInfo, this,
            &CommunicationsManagement::bootModeFirwareInfo, queued);
    connect(bluetoothManagement, &BluetoothTransportManager::updatedeviceStatus, this,
            &CommunicationsManagement::updateDeviceStatus, queued);
    connect(bluetoothManagement, &BluetoothTransportManager::dataRevice, this, &CommunicationsManagement::dataRevice,
            queued);
    connect(bluetoothManagement, &BluetoothTransportManager::scanFinished, this,
            &CommunicationsManagement::scanFinished, queued);
    connect(bluetoothManagement, &BluetoothTransportManager::bootLoaderDataRevice, this,
            &CommunicationsManagement::bootLoaderDataRevice, queued);
    connect(bluetoothManagement, &BluetoothTransportManager::otaProgress, this,
            &CommunicationsManagement::otaProgress, queued);
    connect(serialPortManagement, &SerialTransportManager::updatedeviceStatus, this,
            &CommunicationsManagement::updateDeviceStatus, queued);
    // Serial frames go to the library on the port thread that cut them.
    connect(serialPortManagement, &SerialTransportManager::dataForwarding, this,
            &CommunicationsManagement::dataRevice, Qt::DirectConnection);
    // Direct as well, so framesRevice runs on the emitting thread and has to take receiveGuard
    // instead of relying on this object's thread.
    connect(serialPortManagement, &SerialTransportManager::framesForwarding, this,
            &CommunicationsManagement::framesRevice, Qt::DirectConnection);
}

CommunicationsManagement::~CommunicationsManagement()
{
    // The library first: once it is released no callback reaches the
    // transports any more.
    {
        // Waits until the shared locks of dataRevice and framesRevice are given up, and keeps new
        // ones out while the link goes away.
        std::unique_lock guard(receiveGuard); // no frame is being handed over
        dataProcessingCenter->release();
        // The null pointer left behind is what request and the other users of the link test.
        dataProcessingCenter.reset();
    }
    // Cleared only after the release, so that a callback made until then still finds the object.
    instance = nullptr;

    // Stopped before it is given back. The managers are released and not deleted, since this
    // object does not own them.
    usbManagement->StopManage();
    usbManagement->release();
    usbManagement = nullptr;
    bluetoothManagement->release();
    bluetoothManagement = nullptr;
    serialPortManagement->stopScanning();
    serialPortManagement->release();
    serialPortManagement = nullptr;
    qCDebug(lcTelvaneLink) << "~CommunicationsManagement()";
}

// Code fixes the type of the record through InterfaceArgumentT, so a record that does not fit its
// code fails to compile instead of reaching the library as a bare pointer. Without a library link
// the call does nothing, and the caller is not told.
template <INTERFACETYPE Code>
void CommunicationsManagement::request(const InterfaceArgumentT<Code> &record)
{
    // The library copies what it keeps during the call and never writes to
    // the record.
    if (dataProcessingCenter)
        dataProcessingCenter->dataLoggerCommonInterface(Code, const_cast<void *>(static_cast<const void *>(&record)));
}

template <INTERFACETYPE Code>
void CommunicationsManagement::request()
{
    // Refuses a code that needs a record, which would otherwise reach the library with a null
    // pointer.
    static_assert(std::is_void_v<InterfaceArgumentT<Code>>);
    if (dataProcessingCenter)
        dataProcessingCenter->dataLoggerCommonInterface(Code, nullptr);
}

// ---- connection and transports ----------------------------------------------

void CommunicationsManagement::setCommType(CONNECTTYPE type)
{
    // Without this test a repeated call would start the transport at once and then, 10 ms later,
    // run the stop meant for the old kind on that same transport.
    if (type == commType)
        return;
    // Has to run before commType changes, because stopWork chooses the transport by the kind in
    // force.
    stopWork();
    commType = type;
    startWork();
}

void CommunicationsManagement::setCommTypeFullSupport()
{
    // Called while fullSupport still has its old value: on the first call only the transport of
    // the single kind is stopped. Setting the flag first would choose USB and Bluetooth and leave
    // a running serial scan alone.
    stopWork();
    fullSupport = true;
    // Here the start must follow the stop, since both may concern USB: the stop runs after 10 ms,
    // the start after 20 ms. In setCommType the order is the reverse, which works because the old
    // and the new kind differ.
    QTimer::singleShot(fullSupportRestartMs, this, &CommunicationsManagement::startWork);
}

void CommunicationsManagement::startWork()
{
    // Full support starts USB alone. Bluetooth becomes active through startScanDevice or
    // connectDevice, and serial is not started in this mode.
    if (fullSupport) {
        if (usbManagement)
            usbManagement->StartManage();
        return;
    }
    switch (commType) {
    case CONNECTTYPE_USB:
        qCDebug(lcTelvaneLink) << "usbManagement->StartManage()";
        usbManagement->StartManage();
        break;
    case CONNECTTYPE_SERIAL:
        serialPortManagement->startScanning();
        break;
    // The Bluetooth kinds end here: they have nothing to start until a scan or a connection is
    // asked for.
    default:
        break;
    }
}

void CommunicationsManagement::stopWork()
{
    // The stops are chosen now, for the kind in force now, and run a little
    // later so that a start that follows at once runs first.
    auto later = [this](auto stop) { QTimer::singleShot(stopDelayMs, this, stop); };
    // Serial needs no stop in this mode because startWork does not start it. The timers are bound
    // to this object, so a stop still waiting when it is destroyed is dropped and never meets a
    // manager pointer set to null.
    if (fullSupport) {
        if (usbManagement)
            later([this] { usbManagement->StopManage(); });
        if (bluetoothManagement)
            later([this] { bluetoothManagement->disconnectAll(); });
        return;
    }
    switch (commType) {
    case CONNECTTYPE_USB:
        later([this] { usbManagement->StopManage(); });
        break;
    case CONNECTTYPE_SERIAL:
        later([this] { serialPortManagement->stopScanning(); });
        break;
    case CONNECTTYPE_BLE:
    case CONNECTTYPE_BLUETOOTH_SPP:
        later([this] { bluetoothManagement->disconnectAll(); });
        break;
    default:
        break;
    }
}

namespace {
// One manager serves both Bluetooth links, so most tests accept either kind. startOTA does not use
// this function, as it takes the LE kind only.
bool isBluetooth(int kind)
{
    return kind == CONNECTTYPE_BLE || kind == CONNECTTYPE_BLUETOOTH_SPP;
}
} // namespace

void CommunicationsManagement::startScanDevice()
{
    // With another kind in force the call is ignored without any report; the same holds for
    // stopping a scan and for connecting.
    if ((fullSupport || isBluetooth(commType)) && bluetoothManagement)
        bluetoothManagement->startScanDevice();
}

void CommunicationsManagement::stopScanDevice()
{
    if ((fullSupport || isBluetooth(commType)) && bluetoothManagement)
        bluetoothManagement->stopScanDevice();
}

void CommunicationsManagement::connectDevice(const QString &deviceMac)
{
    if ((fullSupport || isBluetooth(commType)) && bluetoothManagement)
        bluetoothManagement->connectDevice(deviceMac);
}

void CommunicationsManagement::disConnectDevice(const QString &deviceMac)
{
    // Only the Bluetooth manager is given the address. The USB call takes none and closes all USB
    // devices.
    if (fullSupport) {
        if (bluetoothManagement)
            bluetoothManagement->disConnectDevice(deviceMac);
        if (usbManagement)
            usbManagement->closeAllDevices();
    } else if (isBluetooth(commType)) {
        bluetoothManagement->disConnectDevice(deviceMac);
    } else {
        usbManagement->closeAllDevices();
    }
}

QList<DataLoggerInfo> CommunicationsManagement::getCurrentConnectDevice() const
{
    // The lists are joined in the order USB, Bluetooth, serial without a search for duplicates, so
    // under full support a logger appears once for each manager that lists it.
    QList<DataLoggerInfo> devices;
    if ((fullSupport || commType == CONNECTTYPE_USB) && usbManagement)
        devices += usbManagement->getCurrentConnectDevice();
    if ((fullSupport || isBluetooth(commType)) && bluetoothManagement)
        devices += bluetoothManagement->getCurrentConnectDevice();
    if ((fullSupport || commType == CONNECTTYPE_SERIAL) && serialPortManagement)
        devices += serialPortManagement->getCurrentConnectDevice();
    return devices;
}

QString CommunicationsManagement::getRealBluetoothName(const QString &deviceMac) const
{
    // An empty string means that Bluetooth is not in use; the manager is not asked then.
    if ((fullSupport || isBluetooth(commType)) && bluetoothManagement)
        return bluetoothManagement->getRealBluetoothName(deviceMac);
    return {};
}

void CommunicationsManagement::setBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    // Passed on whichever kind is in force, so the rule can be set before Bluetooth is chosen. The
    // broadcast rule, the disabled types and the VID/PID filter are handled the same way.
    bluetoothManagement->setBluetoothNameFilterRule(prefixes);
}

void CommunicationsManagement::setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    bluetoothManagement->setBroadcastBluetoothNameFilterRule(prefixes);
}

void CommunicationsManagement::setDisableDeviceType(const QList<qint64> &types)
{
    // The list goes to USB and Bluetooth only; the serial manager is not told.
    usbManagement->setDisableDeviceType(types);
    bluetoothManagement->setDisableDeviceType(types);
}

void CommunicationsManagement::setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter)
{
    usbManagement->setVIDPIDFilter(filter);
}

// ---- requests -----------------------------------------------------------------

void CommunicationsManagement::startContinuouslyCollect(std::vector<int> channels)
{
    request<INTERFACETYPE_startContinuouslyCollect>(channels);
}

void CommunicationsManagement::startSingleCollect(std::vector<int> channels)
{
    request<INTERFACETYPE_startSingleCollect>(channels);
}

void CommunicationsManagement::stopCollect(std::string deviceMac)
{
    request<INTERFACETYPE_stopCollect>(deviceMac);
}

void CommunicationsManagement::setFrequency(std::string deviceMac, int index)
{
    // Both overloads fill the same record: this one sends the value 0.0 with the index, the other
    // sends the value with index -1. The type of the argument decides, so 10 means index 10 while
    // 10.0 means the value 10.
    request<INTERFACETYPE_setFrequency>(frequencyRequest{0.0, index, std::move(deviceMac)});
}

void CommunicationsManagement::setFrequency(std::string deviceMac, double value)
{
    request<INTERFACETYPE_setFrequency>(frequencyRequest{value, -1, std::move(deviceMac)});
}

void CommunicationsManagement::setHighSpeedCollectionChannel(std::vector<int> channels)
{
    request<INTERFACETYPE_setHighSpeedCollectionChannel>(channels);
}

void CommunicationsManagement::triggerAddVarValue()
{
    request<INTERFACETYPE_triggerAddVarValue>();
}

void CommunicationsManagement::online(std::string deviceMac)
{
    request<INTERFACETYPE_online>(deviceMac);
}

void CommunicationsManagement::DisOnline(std::string deviceMac)
{
    request<INTERFACETYPE_DisOnline>(deviceMac);
}

void CommunicationsManagement::searchDevice(std::string deviceMac)
{
    request<INTERFACETYPE_searchDevice>(deviceMac);
}

// The leading :: is needed, because inside the class the plain name means this method and not the
// record type.
void CommunicationsManagement::setGDM(::setGDM config)
{
    qCDebug(lcTelvaneLink) << "CommunicationsManagement::setGDM";
    request<INTERFACETYPE_setGDM>(config);
}

void CommunicationsManagement::loadOfflineData(std::vector<receiveDataFlow> frames)
{
    if (!dataProcessingCenter)
        return;
    // Neighbouring frames of one logger are handed over as one run, and the order is kept: senders
    // A, A, B, A give three calls with 2, 1 and 1 frames. Merging all frames of A would move its
    // last frame ahead of B's.
    for (auto first = frames.begin(); first != frames.end();) {
        std::vector<std::vector<uint8_t>> run;
        auto end = first;
        // Only dataFlow is moved out. The sender's record stays whole, as first is still compared
        // with later frames and passed on after the loop.
        for (; end != frames.end() && end->dataLoggerInfo == first->dataLoggerInfo; ++end)
            run.push_back(std::move(end->dataFlow));
        dataProcessingCenter->appendReplayedFrames(first->dataLoggerInfo, std::move(run), nullptr);
        first = end;
    }
}

void CommunicationsManagement::loadOfflineData(const DataLoggerInfo &sender, std::vector<std::vector<uint8_t>> frames,
                                               std::shared_ptr<OfflineReadingSink> readings)
{
    // An empty list is not handed over, and the sink that came with it is let go unused.
    if (dataProcessingCenter && !frames.empty())
        dataProcessingCenter->appendReplayedFrames(sender, std::move(frames), std::move(readings));
}

void CommunicationsManagement::getDeviceID(std::string deviceMac)
{
    request<INTERFACETYPE_getDeviceID>(deviceMac);
}

void CommunicationsManagement::getDeviceInfo(std::string deviceMac)
{
    request<INTERFACETYPE_getDeviceInfo>(deviceMac);
}

void CommunicationsManagement::getSensorInfo(std::string deviceMac)
{
    request<INTERFACETYPE_getSensorInfo>(deviceMac);
}

void CommunicationsManagement::getRealSensorInfo(std::string deviceMac)
{
    request<INTERFACETYPE_getRealSensorInfo>(deviceMac);
}

void CommunicationsManagement::getFWVersion(std::string deviceMac)
{
    request<INTERFACETYPE_getFWVersion>(deviceMac);
}

void CommunicationsManagement::getDeviceSN(std::string deviceMac)
{
    request<INTERFACETYPE_getDeviceSN>(deviceMac);
}

void CommunicationsManagement::getDeviceCpuID(std::string deviceMac)
{
    request<INTERFACETYPE_getDeviceCpuID>(deviceMac);
}

void CommunicationsManagement::getBleName(std::string deviceMac)
{
    request<INTERFACETYPE_getBleName>(deviceMac);
}

void CommunicationsManagement::setBLEName(setNameInfo info)
{
    request<INTERFACETYPE_setBLEName>(info);
}

void CommunicationsManagement::setDataLoggerBLENameType(std::string deviceMac, BLENameType type)
{
    request<INTERFACETYPE_setDataLoggerBLENameType>(bleNameTypeRequest{type, std::move(deviceMac)});
}

void CommunicationsManagement::setDeviceMacAddress(setMacAddressInfo info)
{
    qCDebug(lcTelvaneLink) << "设置MAC地址：setDeviceMacAddress";
    request<INTERFACETYPE_setDeviceMacAddress>(info);
}

void CommunicationsManagement::setTimeValue(setSystemTimeInfo info)
{
    request<INTERFACETYPE_setTimeValue>(info);
}

void CommunicationsManagement::setDeviceLanguage(const std::string &deviceMac, int language)
{
    request<INTERFACETYPE_setDeviceLanguage>(deviceLanguageRequest{deviceMac, language});
}

void CommunicationsManagement::restoreTheFactory(std::string deviceMac)
{
    request<INTERFACETYPE_restoreTheFactory>(deviceMac);
}

void CommunicationsManagement::devicePowerOff(std::string deviceMac)
{
    request<INTERFACETYPE_devicePowerOff>(deviceMac);
}

void CommunicationsManagement::deviceNormallyOpen(std::string deviceMac)
{
    request<INTERFACETYPE_deviceNormallyOpen>(deviceMac);
}

void CommunicationsManagement::deviceNormallyClosed(std::string deviceMac)
{
    request<INTERFACETYPE_deviceNormallyClosed>(deviceMac);
}

void CommunicationsManagement::getDataLoggerOccupationMode(std::string deviceMac)
{
    request<INTERFACETYPE_getDataLoggerOccupationMode>(deviceMac);
}

void CommunicationsManagement::setDataLoggerOccupationMode(DataLoggerOccupationMode mode)
{
    request<INTERFACETYPE_setDataLoggerOccupationMode>(mode);
}

void CommunicationsManagement::ZephyraEnterStorageMode(std::string deviceMac)
{
    request<INTERFACETYPE_ZephyraEnterStorageMode>(deviceMac);
}

void CommunicationsManagement::setSystemLanguage(QString language)
{
    // Covers the two managers as well: the destructor drops the library link before it sets their
    // pointers to null, so in a finished object a live link means that they are still there.
    if (!dataProcessingCenter)
        return;
    bluetoothManagement->setDeviceNameLanguage(language);
    usbManagement->setUSBDeviceNameLanguage(language);
    request<INTERFACETYPE_setSystemLanguage>(language.toStdString());
}

bool CommunicationsManagement::loadSensorDataBase(QString path)
{
    if (!dataProcessingCenter)
        return false;
    // A file that cannot be read leads to no request at all. The result tells that the table was
    // read, not that the library accepted it.
    const std::optional<sensorDataBaseMap> table = SensorDataBaseReader::read(path);
    if (table)
        request<INTERFACETYPE_loadSensorDataBase>(*table);
    return table.has_value();
}

void CommunicationsManagement::setCalibrateInfo(dataLoggerCalibrationInfoInfo info)
{
    request<INTERFACETYPE_setCalibrateInfo>(info);
}

void CommunicationsManagement::setDemarcateInfo(dataLoggerDemarcateInfoInfo info)
{
    request<INTERFACETYPE_setDemarcateInfo>(info);
}

void CommunicationsManagement::setFactoryDemarcateInfo(dataLoggerFactoryDemarcateInfo info)
{
    request<INTERFACETYPE_setFactoryDemarcateInfo>(info);
}

void CommunicationsManagement::sensitivityCalibration(SensitivityInfo info)
{
    request<INTERFACETYPE_sensitivityCalibration>(info);
}

void CommunicationsManagement::calibrationThermalRadiationSensor(std::string deviceMac)
{
    request<INTERFACETYPE_calibrationThermalRadiationSensor>(deviceMac);
}

void CommunicationsManagement::gethighTemperatureCalibration(int value)
{
    // Even a single number travels as a pointer: the library gets the address of this parameter,
    // which is valid only until the call returns.
    request<INTERFACETYPE_gethighTemperatureCalibration>(value);
}

void CommunicationsManagement::setOpticalDiffractionCalibrationState(std::string deviceMac, int state)
{
    request<INTERFACETYPE_setOpticalDiffractionCalibration>(
        OpticalDiffractionCalibrationState{std::move(deviceMac), state});
}

void CommunicationsManagement::sensorChannelSwitch(sensorChannelInfo info)
{
    request<INTERFACETYPE_sensorChannelSwitch>(info);
}

void CommunicationsManagement::sensorRangeSwitch(sensorRangeInfo info)
{
    request<INTERFACETYPE_sensorRangeSwitch>(info);
}

void CommunicationsManagement::switchUnit(int channel, QString unit)
{
    // toStdString gives UTF-8, so the unit °C reaches the library as the three bytes C2 B0 43.
    request<INTERFACETYPE_switchUnit>(unitSwitchRequest{channel, unit.toStdString()});
}

void CommunicationsManagement::setSensorDataSmooth(RealSensorInfo info)
{
    request<INTERFACETYPE_setSensorDataSmooth>(info);
}

void CommunicationsManagement::setSensorDefaultDataSmooth(bool on)
{
    request<INTERFACETYPE_setSensorDefaultDataSmooth>(on);
}

void CommunicationsManagement::colorimeterUnitSwitch(colorimeterUnitInfo info)
{
    request<INTERFACETYPE_colorimeterUnitSwitch>(info);
}

void CommunicationsManagement::setColorimeterOffLineAcquisitionChannel(int channel)
{
    request<INTERFACETYPE_setColorimeterOffLineAcquisitionChannel>(channel);
}

void CommunicationsManagement::getIonsCalibrateList(std::string deviceMac)
{
    request<INTERFACETYPE_getIonsCalibrateList>(deviceMac);
}

void CommunicationsManagement::selectIonsType(ionsTypeInfo info)
{
    request<INTERFACETYPE_selectIonsType>(info);
}

void CommunicationsManagement::clearIonsCalibreate(ionsTypeInfo info)
{
    request<INTERFACETYPE_clearIonsCalibreate>(info);
}

void CommunicationsManagement::titrationChannelPowerSwitch(titrationChannelPowerSwitchStatus status)
{
    request<INTERFACETYPE_titrationChannelPowerSwitch>(status);
}

void CommunicationsManagement::createFixExp(offlineSetInfo info)
{
    request<INTERFACETYPE_createFixExp>(info);
}

void CommunicationsManagement::createDefaultOffLineExp(offlineSetInfo info)
{
    request<INTERFACETYPE_createDefaultOffLineExp>(info);
}

void CommunicationsManagement::readFixExpInfo(std::string deviceMac)
{
    request<INTERFACETYPE_readFixExpInfo>(deviceMac);
}

void CommunicationsManagement::readDefaultExpInfo(std::string deviceMac)
{
    request<INTERFACETYPE_readDefaultExpInfo>(deviceMac);
}

void CommunicationsManagement::readCompleteOffLineExp(std::string deviceMac)
{
    request<INTERFACETYPE_readCompleteOffLineExp>(deviceMac);
}

void CommunicationsManagement::readOffLineExpData(completeOffLineExpInfo info)
{
    request<INTERFACETYPE_readOffLineExpData>(info);
}

void CommunicationsManagement::deleteOffLineExpData(readOfflineDataInfo info)
{
    request<INTERFACETYPE_deleteOffLineExpData>(info);
}

void CommunicationsManagement::deleteAllOffLineExp(std::string deviceMac)
{
    request<INTERFACETYPE_deleteAllOffLineExp>(deviceMac);
}

// Does not go through request, which takes a reference and hands on a const record; the pointer is
// passed on here just as the caller gave it.
void CommunicationsManagement::creatPersonVar(variableNameInfo *info)
{
    // The caller's record itself: the library copies it during the call.
    if (dataProcessingCenter)
        dataProcessingCenter->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, info);
}

void CommunicationsManagement::deletePersonVar(QString name)
{
    request<INTERFACETYPE_deletePersonVar>(name.toStdString());
}

double CommunicationsManagement::calculatorFormula(CalculatorInfo info)
{
    // 0.0 is returned without a library link and also when the library gives no value, so a caller
    // cannot tell these cases from a formula that yields zero.
    if (!dataProcessingCenter)
        return 0.0;
    const void *value = dataProcessingCenter->dataLoggerCommonGetInfoInterface(INTERFACETYPE_calculatorFormula, &info);
    // The value is copied out at once, so the library's pointer is not kept beyond this statement.
    return value ? *static_cast<const double *>(value) : 0.0;
}

void CommunicationsManagement::getAttachmentInfo(std::string deviceMac)
{
    request<INTERFACETYPE_getAttachmentInfo>(deviceMac);
}

void CommunicationsManagement::getAttachmentConfigure(std::string deviceMac)
{
    request<INTERFACETYPE_getAttachmentConfigure>(deviceMac);
}

void CommunicationsManagement::getAttachmentOperatingStatus(std::string deviceMac)
{
    request<INTERFACETYPE_getAttachmentOperatingStatus>(deviceMac);
}

void CommunicationsManagement::setAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    request<INTERFACETYPE_setAttachmentConfigure>(list);
}

void CommunicationsManagement::setAttachmentOperatingStatus(attachmentParameter parameter)
{
    request<INTERFACETYPE_setAttachmentOperatingStatus>(parameter);
}

void CommunicationsManagement::setVuvedCartAcquisitionParameter(SMARTCARPARAMETER parameter)
{
    request<INTERFACETYPE_setVuvedCartAcquisitionParameter>(parameter);
}

void CommunicationsManagement::setVuvedCarSensorZero(std::vector<int> channels)
{
    request<INTERFACETYPE_setVuvedCarSensorZero>(channels);
}

void CommunicationsManagement::getTrailerStateInfo(std::string deviceMac)
{
    request<INTERFACETYPE_getTrailerStateInfo>(deviceMac);
}

void CommunicationsManagement::setTrailerStateInfo(TrailerStateInfo info)
{
    request<INTERFACETYPE_setTrailerStateInfo>(info);
}

void CommunicationsManagement::hardwareTest(hardwareTestInfo info)
{
    request<INTERFACETYPE_hardwareTest>(info);
}

void CommunicationsManagement::HardwareAgingTest(AgingTestStruct info)
{
    request<INTERFACETYPE_HardwareAgingTest>(info);
}

void CommunicationsManagement::LampletTest(std::string deviceMac)
{
    request<INTERFACETYPE_LampletTest>(deviceMac);
}

void CommunicationsManagement::USBTest(std::string deviceMac)
{
    request<INTERFACETYPE_USBTest>(deviceMac);
}

void CommunicationsManagement::colorimeterHardwareTest(QString deviceMac)
{
    request<INTERFACETYPE_colorimeterHardwareTest>(deviceMac.toStdString());
}

void CommunicationsManagement::upgradeFirmware(firmwareUpgradeInfo info)
{
    request<INTERFACETYPE_upgradeFirmware>(info);
}

// Goes round the library straight to the USB manager and does nothing unless USB is in use. The
// overload that takes a record leaves the upgrade to the library.
void CommunicationsManagement::upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file)
{
    if ((fullSupport || commType == CONNECTTYPE_USB) && usbManagement)
        usbManagement->upgradeFirmware(deviceMac, mode, file);
}

void CommunicationsManagement::startOTA(const QString &deviceMac, const QString &file)
{
    // Narrower than the other Bluetooth calls: with the serial-profile kind in force the update is
    // not started, although the same manager serves that link.
    if ((fullSupport || commType == CONNECTTYPE_BLE) && bluetoothManagement)
        bluetoothManagement->startOTA(deviceMac, file);
}

void CommunicationsManagement::unlockDfuModel(const QString &deviceMac)
{
    // The ready frame goes to the USB manager without the library, so nothing else adds its
    // checksum: 0xE4 + 0x02 = 0xE6.
    if ((fullSupport || commType == CONNECTTYPE_USB) && usbManagement)
        usbManagement->sendData(deviceMac.toStdString(), unlockDfuFrame);
}

void CommunicationsManagement::getBootAppVersion(const std::string &deviceMac)
{
    if ((fullSupport || commType == CONNECTTYPE_USB) && usbManagement)
        usbManagement->getBootAppVersion(deviceMac);
}

// ---- transport slots ----------------------------------------------------------

void CommunicationsManagement::dataRevice(const R_DATA_FLOW &data)
{
    // A shared lock lets several port threads hand over frames side by side, while the
    // destructor's exclusive lock waits for all of them.
    std::shared_lock guard(receiveGuard);
    // Noted before the library gets the frame, because the frame may bring about a family report,
    // and dispatch puts that report to familyReports. The span presents the single frame as a run
    // of one without copying it.
    familyReports.framesHanded(data.dataLoggerInfo.deviceMac, std::span(&data.dataFlow, 1));
    request<INTERFACETYPE_receiveDataFlow>(data);
}

void CommunicationsManagement::framesRevice(const DataLoggerInfo &sender, ReceivedFrames frames)
{
    std::shared_lock guard(receiveGuard);
    familyReports.framesHanded(sender.deviceMac, frames);
    // The link is tested under the lock, so the destructor cannot take it away between the test
    // and the call. The frames of one sender go over in a single call.
    if (dataProcessingCenter)
        dataProcessingCenter->appendReceivedFrames(sender, frames);
}

// Bootloader bytes end here: they reach neither the library nor the main program.
void CommunicationsManagement::bootLoaderDataRevice(QString, std::vector<uchar>) {}

void CommunicationsManagement::updateDeviceStatus(dInfo dataLoggerInfo)
{
    if (!dataProcessingCenter)
        return;
    familyReports.statusSeen(dataLoggerInfo);
    // The library learns the record at once, so that it frames the commands
    // of a logger whose family became known (a logger plugged in while
    // another is identified, or the answer to its own identity request) for
    // that family; only the report to the main program waits its turn. With
    // USB and Bluetooth together, a Bluetooth disconnection must not remove
    // a logger that stays connected over USB.
    const bool keptByUsb = fullSupport && dataLoggerInfo.connectType == CONNECTTYPE_BLE
                           && dataLoggerInfo.connectState != 2 && usbManagement
                           && usbManagement->findDevice(dataLoggerInfo.deviceMac);
    // In spite of its name the request carries connections as well as removals. The exception is a
    // BLE record with a connectState other than 2 while USB still finds the same address: the
    // library is not told of it.
    if (!keptByUsb)
        request<INTERFACETYPE_removeDevice>(dataLoggerInfo);
    // Queued even when the library was not told, so the main program still hears that the
    // Bluetooth link has changed.
    pendingStatus.push_back(std::move(dataLoggerInfo));
    processStatusQueue();
}

void CommunicationsManagement::processStatusQueue()
{
    // Reports the records in the order of their arrival. An identification under way stops the
    // loop, and askIdentity calls this method again when it has finished.
    while (!identityPending && !pendingStatus.empty() && dataProcessingCenter) {
        // Taken off the queue before it is reported, so code run by the signal finds the queue
        // already moved on.
        DataLoggerInfo info = std::move(pendingStatus.front());
        pendingStatus.pop_front();
        // Only a connected logger (state 2) with family 0 is asked. A disconnection with family 0
        // is reported straight away, as nobody is left to answer.
        if (info.connectState == 2 && info.deviceType == 0) {
            askIdentity(std::move(info), 0);
            return;
        }
        emit updateDataLoggerStatus(info);
    }
}

// A connected logger of unknown family is asked for its identity three times,
// 500 ms apart; 300 ms after the last pause its status is reported. The waits
// are timers: status records that arrive meanwhile wait their turn. Until
// the status is reported the logger's family reports count as asked for.
void CommunicationsManagement::askIdentity(DataLoggerInfo info, int asked)
{
    // While this is set processStatusQueue returns without reporting, so one logger is identified
    // at a time.
    identityPending = true;
    // Only the first step opens the identification; the later steps come through the timer with
    // asked at 1, 2 and 3.
    if (asked == 0)
        familyReports.identificationStarted(info.deviceMac);
    // Steps 0, 1 and 2 send their requests at 0, 500 and 1000 ms. The last pause is 500 + 300 =
    // 800 ms, so step 3 falls through to the report at 1800 ms.
    if (asked < identityRequests) {
        getDeviceID(info.deviceMac);
        const int pause = asked + 1 < identityRequests ? identitySpacingMs : identitySpacingMs + identitySettleMs;
        // The address has been used above, so info can be moved into the timer's lambda, which is
        // mutable to move it on again. Destroying this object cancels the timer.
        QTimer::singleShot(pause, this, [this, info = std::move(info), asked]() mutable {
            askIdentity(std::move(info), asked + 1);
        });
        return;
    }
    // Cleared before the queue is taken up again below; otherwise processStatusQueue would return
    // at once and the waiting records would stay.
    identityPending = false;
    familyReports.identificationEnded(info.deviceMac);
    // The record goes out as it came, still with family 0. An answer received meanwhile has gone
    // to the transports through dispatch and does not change this copy.
    emit updateDataLoggerStatus(info);
    processStatusQueue();
}

// ---- callback dispatch ------------------------------------------------------

void CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE type, void *payload)
{
    // Read once into a local, so that the test and the call below use the same pointer.
    CommunicationsManagement *manager = instance;
    if (!payload || !manager)
        return;
    // Stops a std::exception from unwinding into the library that made the call. The failure is
    // logged with the result's code, and the rest of that result is lost.
    try {
        manager->dispatch(type, payload);
    } catch (const std::exception &error) {
        qCWarning(lcTelvaneLink) << "dataLoggerCallback" << int(type) << error.what();
    }
}

// Names the managers that are to hear of a result; the others are null, and callers test each one.
// The route matters only for serial and for kinds not listed. With serial in force, A gives the
// serial manager, B nobody and C the Bluetooth manager; for an unlisted kind A and B give nobody
// and C again Bluetooth.
CommunicationsManagement::Targets CommunicationsManagement::targets(Route route) const
{
    // Full support leaves serial out on every route, in line with startWork, which does not start
    // it in this mode.
    if (fullSupport)
        return {usbManagement, nullptr, bluetoothManagement};
    switch (commType) {
    case CONNECTTYPE_USB:
        return {usbManagement, nullptr, nullptr};
    case CONNECTTYPE_SERIAL:
        if (route == Route::A)
            return {nullptr, serialPortManagement, nullptr};
        return {nullptr, nullptr, route == Route::C ? bluetoothManagement : nullptr};
    case CONNECTTYPE_BLE:
    case CONNECTTYPE_BLUETOOTH_SPP:
        return {nullptr, nullptr, bluetoothManagement};
    default:
        return {nullptr, nullptr, route == Route::C ? bluetoothManagement : nullptr};
    }
}

void CommunicationsManagement::sendPacketsToDevices(const std::vector<CMDINFO> &packets)
{
    // Runs within the library's callback and is not queued, so the packets go to the managers on
    // the calling thread in the order of the list.
    for (const CMDINFO &packet : packets) {
        if (fullSupport) {
            // USB comes first for a logger that can be reached both ways. The lookup is made for
            // each packet, so when the logger leaves USB partway through a list, the remaining
            // packets go over Bluetooth.
            if (usbManagement && usbManagement->findDevice(packet.deviceMac)) {
                qCDebug(lcTelvaneLink) << "usbManagement->sendData";
                usbManagement->sendData(packet.deviceMac, packet.frame);
            } else if (bluetoothManagement) {
                bluetoothManagement->sendData(packet.deviceMac, packet.frame);
            }
            continue;
        }
        switch (commType) {
        case CONNECTTYPE_USB:
            usbManagement->sendData(packet.deviceMac, packet.frame);
            break;
        case CONNECTTYPE_SERIAL:
            serialPortManagement->sendData(packet.deviceMac, packet.frame);
            break;
        case CONNECTTYPE_BLE:
        case CONNECTTYPE_BLUETOOTH_SPP:
            bluetoothManagement->sendData(packet.deviceMac, packet.frame);
            break;
        default:
            break;
        }
    }
}

namespace {

// Results that carry a logger record and become one signal of that record.
struct LoggerRecordSignal {
    CALLBACKTYPE type;
    // Null when the result is to be emitted without a debug line.
    const char *debug;
    void (CommunicationsManagement::*signal)(dInfo);
};

// Another result of this kind needs only a row here, provided its payload is the same logger
// record: dispatch reads the payload of every row as that of the online result.
const LoggerRecordSignal loggerRecordSignals[] = {
    {CALLBACKTYPE_updateDataLoggerOnlineSuccess, "联机成功", &CommunicationsManagement::updateDataLoggerOnlineSuccess},
    {CALLBACKTYPE_updateDataLoggerDisConnectSuccess, "断开联机成功",
     &CommunicationsManagement::updateDataLoggerDisConnectSuccess},
    {CALLBACKTYPE_updateDataLoggerStopCollectionSuccess, "停止采集成功",
     &CommunicationsManagement::updateDataLoggerStopCollectionSuccess},
    {CALLBACKTYPE_updateDataLoggerCalibrationSuccess, "校准成功",
     &CommunicationsManagement::updateDataLoggerCalibrationSuccess},
    {CALLBACKTYPE_updateDataLoggerCalibrationNotSent, "校准未发送",
     &CommunicationsManagement::updateDataLoggerCalibrationNotSent},
    {CALLBACKTYPE_updateDataLoggerSwitchNotSent, "切换未发送", &CommunicationsManagement::updateDataLoggerSwitchNotSent},
    {CALLBACKTYPE_updateDataLoggerDemarcateSuccess, "标定成功",
     &CommunicationsManagement::updateDataLoggerDemarcateSuccess},
    {CALLBACKTYPE_updateDataLoggerSetFrequencySuccess, "设置采集频率成功",
     &CommunicationsManagement::updateDataLoggerSetFrequencySuccess},
    {CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess, "设置设备序列号成功",
     &CommunicationsManagement::updateDataLoggerSetDeviceSNSuccess},
    {CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess, "设置系统时间成功",
     &CommunicationsManagement::updateDataLoggerSetsystemTimeSuccess},
    {CALLBACKTYPE_updateDataLoggerCOMMTestSuccess, "通讯测试成功",
     &CommunicationsManagement::updateDataLoggerCOMMTestSuccess},
    {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess, "创建离线实验成功",
     &CommunicationsManagement::updateDataLoggerCreateOFFLineTestSuccess},
    {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail, "创建离线实验失败",
     &CommunicationsManagement::updateDataLoggerCreateOFFLineTestFail},
    {CALLBACKTYPE_updateDataLoggerlumoraDisplayConnect, nullptr,
     &CommunicationsManagement::updateDataLoggerlumoraDisplayConnect},
};

// Results whose logger record is reported as its deviceMac with a verdict.
struct VerdictSignal {
    CALLBACKTYPE type;
    bool ok;
    void (CommunicationsManagement::*signal)(QString, bool);
};

// The verdict lies in the code and not in the payload, which is the same logger record either way,
// so each result takes a pair of rows.
const VerdictSignal verdictSignals[] = {
    {CALLBACKTYPE_sensitivityCalibrationResultTrue, true, &CommunicationsManagement::sensitivityCalibrationResult},
    {CALLBACKTYPE_sensitivityCalibrationResultFalse, false, &CommunicationsManagement::sensitivityCalibrationResult},
    {CALLBACKTYPE_ZephyraEnterStorageModeResultTrue, true, &CommunicationsManagement::zephyraEnterStorageModeResult},
    {CALLBACKTYPE_ZephyraEnterStorageModeResultFalse, false,
     &CommunicationsManagement::zephyraEnterStorageModeResult},
};

void debugLine(const char *text)
{
    // noquote leaves out the quotation marks and escapes that QDebug puts into a QString.
    if (text)
        qCDebug(lcTelvaneLink).noquote() << QString::fromUtf8(text);
}

// The data maps that travel to the facade's thread. The library lets its
// host take a data map's content: a map from here swaps content with the
// library's, which gets this map's old samples back for its next frames.
// While every map is still on its way (the facade's thread lags), the
// content is copied instead: the library keeps its own room, and the
// allocations of the copy fall on the library's result thread, not on its
// busier frame worker. A map whose last holder let it go comes back here.
class DataMapPool : public std::enable_shared_from_this<DataMapPool>
{
public:
    std::shared_ptr<const dataLoggerDataMap> take(dataLoggerDataMap &source)
    {
        // Only the list is handled under the lock. The swap or the copy comes afterwards, so a
        // large map does not hold up threads that are giving maps back.
        std::unique_ptr<dataLoggerDataMap> map;
        {
            std::lock_guard lock(mutex);
            if (!free.empty()) {
                map = std::move(free.back());
                free.pop_back();
            }
        }
        if (map)
            map->swap(source);
        else
            map = std::make_unique<dataLoggerDataMap>(source);
        // The pool outlives its maps' holders: the deleter keeps it.
        return {map.release(), [pool = shared_from_this()](const dataLoggerDataMap *done) {
                    // Holders see a const map, but it was created as a mutable one, so casting the
                    // const away for the next use is permitted.
                    pool->giveBack(const_cast<dataLoggerDataMap *>(done));
                }};
    }

private:
    void giveBack(dataLoggerDataMap *map)
    {
        // Limits the idle maps, not those still on their way: with 256 in the list, the next one
        // to come back is deleted.
        constexpr std::size_t kept = 256;
        {
            std::lock_guard lock(mutex);
            if (free.size() < kept) {
                free.emplace_back(map);
                return;
            }
        }
        // Deleted outside the lock, since freeing many samples may take a while.
        delete map;
    }

    // Guards free, because a map comes back on whichever thread drops its last holder.
    std::mutex mutex;
    // The maps keep their old samples while they wait here; that room is what the swap in take
    // hands to the library.
    std::vector<std::unique_ptr<dataLoggerDataMap>> free;
};

DataMapPool &dataMapPool()
{
    // Has to be owned by a shared_ptr because take calls shared_from_this. Maps still held when
    // this static is destroyed keep the pool alive through their deleters.
    static const std::shared_ptr<DataMapPool> pool = std::make_shared<DataMapPool>();
    return *pool;
}

} // namespace

void CommunicationsManagement::handOverData(SharedDataMap map)
{
    // Set only when this call opens a batch, and needed after the lock, when openDataBatch may
    // already have changed.
    std::shared_ptr<std::vector<SharedDataMap>> opened;
    {
        std::lock_guard lock(dataBatchMutex);
        // An open batch already has its event, so the map joins it and no further event is posted.
        // Three maps that arrive before this object's thread gets to the event cost one event and
        // give three signals in their order.
        if (openDataBatch) {
            openDataBatch->push_back(std::move(map));
            return;
        }
        openDataBatch = opened = std::make_shared<std::vector<SharedDataMap>>(1, std::move(map));
    }
    QMetaObject::invokeMethod(
        this,
        [this, batch = std::move(opened)] {
            {
                std::lock_guard lock(dataBatchMutex);
                // Compared first because closeDataBatch may have ended this batch and a newer one
                // may be open; that one stays open until its own event runs.
                if (openDataBatch == batch)
                    openDataBatch.reset(); // nothing is added to it any more
            }
            // Nobody can add to the batch any more, so the loop needs no lock, and slow receivers
            // do not hold up the thread that delivers new maps.
            for (const SharedDataMap &each : *batch)
                emit updateDataLoggerData(each);
        },
        Qt::QueuedConnection);
}

void CommunicationsManagement::closeDataBatch()
{
    std::lock_guard lock(dataBatchMutex);
    // No map is lost, since the queued event holds its own share of the batch. With maps 1 and 2,
    // a stop result and then map 3, the third map opens a new batch behind the stop; without the
    // close it would join the first batch and overtake the stop.
    openDataBatch.reset();
}

void CommunicationsManagement::dispatch(CALLBACKTYPE type, void *payload)
{
    // Runs on the thread of the library's callback. Data maps are handled first, then the two
    // tables, and the switch takes the results that need steps of their own.
    if (type == CALLBACKTYPE_updateDataLoggerData) { // the result of every frame: first
        // Cast to a mutable map instead of going through payloadOf, because take may swap the
        // content out of the library's map.
        handOverData(dataMapPool().take(*static_cast<dataLoggerDataMap *>(payload)));
        return;
    }
    closeDataBatch(); // what comes now is emitted after the maps before it
    for (const LoggerRecordSignal &entry : loggerRecordSignals) {
        if (entry.type == type) {
            debugLine(entry.debug);
            emit(this->*entry.signal)(payloadOf<CALLBACKTYPE_updateDataLoggerOnlineSuccess>(payload));
            return;
        }
    }
    for (const VerdictSignal &entry : verdictSignals) {
        if (entry.type == type) {
            const auto &logger = payloadOf<CALLBACKTYPE_sensitivityCalibrationResultTrue>(payload);
            emit(this->*entry.signal)(QString::fromStdString(logger.deviceMac), entry.ok);
            return;
        }
    }

    switch (type) {
    case CALLBACKTYPE_updateDeviceType: {
        const auto &logger = payloadOf<CALLBACKTYPE_updateDeviceType>(payload);
        // A report that familyReports does not expect goes no further, so it cannot change the
        // family that the transports hold for the logger.
        if (!familyReports.accept(logger.deviceMac, logger.deviceType)) {
            qCDebug(lcTelvaneLink).noquote() << "family report" << logger.deviceType << "of logger"
                               << QString::fromStdString(logger.deviceMac) << "not asked for: dropped";
            break;
        }
        const Targets to = targets(Route::A);
        if (to.usb)
            to.usb->updateDeviceInfo(logger);
        if (to.serial)
            to.serial->updateDeviceType(logger);
        if (to.bluetooth)
            to.bluetooth->updateDeviceInfo(logger);
        break;
    }
    case CALLBACKTYPE_updateDataLoggerSensorInfo: {
        // The kept map is replaced on the manager's thread; that event is
        // queued before the facade's relay of the signal, so a receiver of
        // the relayed signal reads the new map.
        const auto &sensors = payloadOf<CALLBACKTYPE_updateDataLoggerSensorInfo>(payload);
        // The lambda captures the sensors by copy, since it runs after the callback has returned
        // and the payload may be gone by then.
        QMetaObject::invokeMethod(
            this, [this, sensors] { currentAllSensorInfo = sensors; }, Qt::QueuedConnection);
        emit updateDataLoggerSensorInfo(sensors);
        break;
    }
    case CALLBACKTYPE_updateDataLoggerVarNameInfo: {
        const auto &variables = payloadOf<CALLBACKTYPE_updateDataLoggerVarNameInfo>(payload);
        // Queued before the signal for the same reason as the sensor map above: the kept names are
        // then new when a relayed signal arrives.
        QMetaObject::invokeMethod(
            this, [this, variables] { currentAllVarNameInfo = variables; }, Qt::QueuedConnection);
        emit updateDataLoggerVarNameInfo(variables);
        break;
    }
    case CALLBACKTYPE_sendCommandPackets:
        sendPacketsToDevices(payloadOf<CALLBACKTYPE_sendCommandPackets>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerSerialNumber:
        debugLine("采集器序列号");
        emit updateDataLoggerSerialNumber(payloadOf<CALLBACKTYPE_updateDataLoggerSerialNumber>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerFWVersion:
        debugLine("固件版本信息");
        emit updateDataLoggerFWVersion(payloadOf<CALLBACKTYPE_updateDataLoggerFWVersion>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerCPUID:
        debugLine("Device CPU ID");
        emit updateDataLoggerCPUID(payloadOf<CALLBACKTYPE_updateDataLoggerCPUID>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerParameter: {
        debugLine("设备参数信息");
        const auto &parameter = payloadOf<CALLBACKTYPE_updateDataLoggerParameter>(payload);
        emit updateDataLoggerParameter(parameter);
        // Route B leaves the serial manager out, so with serial in force the parameters go to the
        // main program alone.
        const Targets to = targets(Route::B);
        if (to.usb)
            to.usb->updateDeviceParameter(parameter);
        if (to.bluetooth)
            to.bluetooth->updateDeviceParameter(parameter);
        break;
    }
    case CALLBACKTYPE_updateCompleteOffLineExp:
        debugLine("离线实验信息");
        emit updateCompleteOffLineExp(payloadOf<CALLBACKTYPE_updateCompleteOffLineExp>(payload));
        break;
    case CALLBACKTYPE_updateTimingExpInfo:
        debugLine("定时实验信息");
        emit updateTimingExpInfo(payloadOf<CALLBACKTYPE_updateTimingExpInfo>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess:
        debugLine("删除离线实验成功。");
        emit updateDataLoggerDeleteOffLineExpSuccess(
            payloadOf<CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerBLEName: {
        debugLine("蓝牙名称1");
        const auto &name = payloadOf<CALLBACKTYPE_updateDataLoggerBLEName>(payload);
        // Route C tells the Bluetooth manager of a new name even with serial in force. The
        // managers are told before the signal goes out, so a receiver that turns to them finds the
        // name already passed on.
        const Targets to = targets(Route::C);
        if (to.usb)
            to.usb->updateBleName(name);
        if (to.bluetooth)
            to.bluetooth->updateBleName(name);
        emit updateDataLoggerBLEName(name);
        debugLine("蓝牙名称2");
        break;
    }
    case CALLBACKTYPE_updateDataLoggerIonsCalibrateList:
        emit updateDataLoggerIonsCalibrateList(payloadOf<CALLBACKTYPE_updateDataLoggerIonsCalibrateList>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus:
        emit updateDataLoggeritrationChannelPowerSwitchStatus(
            payloadOf<CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus>(payload));
        break;
    case CALLBACKTYPE_updateDeviceBytes: {
        const auto &logger = payloadOf<CALLBACKTYPE_updateDeviceBytes>(payload);
        // One fact under three method names: each manager in use is given the same logger record.
        const Targets to = targets(Route::A);
        if (to.usb)
            to.usb->updateDeviceBytes(logger);
        if (to.serial)
            to.serial->setDeviceType(logger);
        if (to.bluetooth)
            to.bluetooth->sendDataToDevice(logger);
        break;
    }
    case CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue:
    case CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse: {
        // Both codes carry the same kind of payload, so the code alone tells success from failure.
        const bool ok = type == CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue;
        debugLine(ok ? "设置高速采集通道成功" : "设置高速采集通道失败");
        emit updateDataLoggerHighSpeedCollectionChannelResults(
            payloadOf<CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue>(payload), ok);
        break;
    }
    case CALLBACKTYPE_updateDataLoggerDataOffLine: {
        debugLine("离线数据更新");
        // The readings are taken over, not copied; the library frees the
        // rest of its record after this call (it still reads the logger).
        auto &record = *static_cast<offlineExpData *>(payload);
        dataLoggerDataMap readings;
        // Swapped out before the record is copied, so the copy below duplicates an empty map and
        // not all the readings. The record keeps its other fields for the library.
        readings.swap(record.data);
        auto experiment = std::make_shared<offlineExpData>(record);
        experiment->data = std::move(readings);
        // Receivers share this one record through the pointer, so a long experiment is not copied
        // for each of them.
        emit updateDataLoggerDataOffLine(std::move(experiment));
        break;
    }
    case CALLBACKTYPE_updateDataLoggerBleHardwareTestResult:
        emit updateDataLoggerBleHardwareTestResult(
            payloadOf<CALLBACKTYPE_updateDataLoggerBleHardwareTestResult>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult:
        debugLine("CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult");
        emit updateDataLoggerColorimeterHardwareTestResult(
            payloadOf<CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerHardwareTestResult:
        emit updateDataLoggerHardwareTestResult(payloadOf<CALLBACKTYPE_updateDataLoggerHardwareTestResult>(payload));
        break;
    case CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState:
        emit updateDataLoggerOpticalDiffractionCalibrationState(
            payloadOf<CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState>(payload));
        break;
    case CALLBACKTYPE_attachment: {
        const auto &attachment = payloadOf<CALLBACKTYPE_attachment>(payload);
        const Targets to = targets(Route::A);
        if (to.usb)
            to.usb->updateAttachmentParameter(attachment);
        if (to.serial)
            to.serial->updateAttachmentParameter(attachment);
        if (to.bluetooth)
            to.bluetooth->updateAttachmentParameter(attachment);
        break;
    }
    case CALLBACKTYPE_updateDataLoggerAttachmentConfigure:
        emit updateDataLoggerAttachmentConfigure(payloadOf<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>(payload));
        break;
    case CALLBACKTYPE_otaProgress: {
        const auto &progress = payloadOf<CALLBACKTYPE_otaProgress>(payload);
        // The library's progress goes out through the signal that also carries the USB and
        // Bluetooth managers' own progress, so the main program follows one signal whichever of
        // them does the update.
        emit otaProgress(QString::fromStdString(progress.deviceMac), progress.progress);
        break;
    }
    case CALLBACKTYPE_calibrationThermalRadiationSensorResult:
        emit calibrationThermalRadiationSensorResult(
            payloadOf<CALLBACKTYPE_calibrationThermalRadiationSensorResult>(payload));
        break;
    // A code without a branch emits nothing, but it has already closed the open data batch above.
    default:
        break;
    }
}
