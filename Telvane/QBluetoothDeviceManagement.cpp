#include "QBluetoothDeviceManagement.h"

#include "BluetoothAdvertisement.h"
#include "BluetoothLogging.h"
#include "BluetoothRadio.h"
#include "DeviceNameTables.h"
#include "QLowEnergyBluetooth.h"
#include "QStandardBluetooth.h"

#include <QMutex>
#include <QThread>

namespace {

QMutex instanceMutex;
QBluetoothDeviceManagement *instance = nullptr;

// Until the main program sets its own: the name families the display names
// know.
const QStringList kDefaultNameFilter{QStringLiteral("VP"), QStringLiteral("QD"), QStringLiteral("QB"),
                                     QStringLiteral("QC")};
const QStringList kDefaultBroadcastNameFilter{QStringLiteral("VP")};

} // namespace

QBluetoothDeviceManagement *QBluetoothDeviceManagement::getBluetoothDeviceManagement()
{
    QMutexLocker lock(&instanceMutex);
    if (!instance)
        instance = new QBluetoothDeviceManagement;
    return instance;
}

void QBluetoothDeviceManagement::releaseBluetoothDeviceManagement()
{
    QMutexLocker lock(&instanceMutex);
    delete instance;
    instance = nullptr;
}

QBluetoothDeviceManagement::QBluetoothDeviceManagement()
    : bluetoothNameFilterRule(kDefaultNameFilter), broadcastBluetoothNameFilterRule(kDefaultBroadcastNameFilter)
{
    adapter = BluetoothRadio::get()->createAdapter(this);
    if (!adapter->isValid()) {
        qCDebug(lcTelvaneBluetooth) << "no Bluetooth adapter: nothing is discovered";
        return;
    }
    adapter->setLowEnergyDiscoveryTimeout(kLowEnergyDiscoveryTimeoutMs);
    connect(adapter, &BluetoothAdapter::deviceDiscovered, this, &QBluetoothDeviceManagement::discoverDevice);
    connect(adapter, &BluetoothAdapter::deviceUpdated, this, &QBluetoothDeviceManagement::deviceUpdated);
    connect(adapter, &BluetoothAdapter::finished, this, &BluetoothTransportManager::scanFinished);
}

QBluetoothDeviceManagement::~QBluetoothDeviceManagement() = default;

template <typename Work>
void QBluetoothDeviceManagement::onOwnThread(Work work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

QBluetoothBase *QBluetoothDeviceManagement::transport(const std::string &deviceMac) const
{
    return connectDevices.value(QString::fromStdString(deviceMac), nullptr);
}

// ---- discovery ------------------------------------------------------------

void QBluetoothDeviceManagement::startScanDevice()
{
    if (!adapter->isValid())
        return;
    adapter->stop();
    for (QBluetoothBase *t : std::as_const(connectDevices))
        emit updatedeviceStatus(t->getDeviceInfo());
    adapter->powerOn();
    adapter->start(adapter->supportedDiscoveryMethods());
}

void QBluetoothDeviceManagement::stopScanDevice()
{
    if (adapter->isValid())
        adapter->stop();
}

void QBluetoothDeviceManagement::discoverDevice(const QBluetoothDeviceInfo &info)
{
    report(info, bluetoothNameFilterRule);
}

void QBluetoothDeviceManagement::deviceUpdated(const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields)
{
    report(info, broadcastBluetoothNameFilterRule);
}

// The logger that restarted into its boot loader during an update comes
// back only to its own transport: at the logger's address under the name
// the update expects or, where the engine names its boot loader (which may
// advertise at another address), under that exact name while this is the
// one transport waiting for a boot loader.
bool QBluetoothDeviceManagement::takeBackBootLoader(const QBluetoothDeviceInfo &info)
{
    QList<QLowEnergyBluetooth *> waiting;
    for (QBluetoothBase *t : std::as_const(connectDevices))
        if (auto *le = qobject_cast<QLowEnergyBluetooth *>(t); le && le->awaitsBootLoader())
            waiting.append(le);
    for (QLowEnergyBluetooth *le : std::as_const(waiting)) {
        if (info.name() != le->getBootLoaderName())
            continue;
        const bool sameAddress = info.address() == le->bluetoothDeviceInfo().address();
        if (!sameAddress && !(le->namesBootLoader() && waiting.size() == 1))
            continue;
        qCDebug(lcTelvaneBluetooth) << "reconnect:" << info.name();
        le->reconnectDevice(info);
        return true;
    }
    return false;
}

void QBluetoothDeviceManagement::report(const QBluetoothDeviceInfo &info, const QStringList &filter)
{
    if (!info.isValid() || takeBackBootLoader(info) || !passesNameFilter(info.name(), filter))
        return;
    const QString address = info.address().toString();
    if (connectDevices.contains(address))
        return;
    discoveredDevices.insert(address, info);
    if (const std::optional<DataLoggerInfo> record = advertisedLogger(info, filter))
        emit updatedeviceStatus(*record);
}

QString QBluetoothDeviceManagement::getRealBluetoothName(const QString &deviceMac) const
{
    if (discoveredDevices.contains(deviceMac))
        return discoveredDevices.value(deviceMac).name();
    if (const QBluetoothBase *t = connectDevices.value(deviceMac, nullptr))
        return t->bluetoothDeviceInfo().name();
    return {};
}

// ---- connections ----------------------------------------------------------

void QBluetoothDeviceManagement::connectDevice(const QString &deviceMac)
{
    if (QBluetoothBase *t = connectDevices.value(deviceMac, nullptr)) {
        t->connectDevice();
        return;
    }
    if (!discoveredDevices.contains(deviceMac))
        return;
    const QBluetoothDeviceInfo info = discoveredDevices.value(deviceMac);
    QBluetoothBase *t = nullptr;
    switch (advertisedConnectionKind(info.coreConfigurations())) {
    case CONNECTTYPE_BLUETOOTH_SPP:
        qCDebug(lcTelvaneBluetooth) << "new QStandardBluetooth";
        t = new QStandardBluetooth(info, this);
        break;
    case CONNECTTYPE_BLE: {
        auto *le = new QLowEnergyBluetooth(info, this);
        connect(le, &QLowEnergyBluetooth::otaProgress, this,
                [this, deviceMac](double progress) { emit otaProgress(deviceMac, progress); });
        connect(le, &QLowEnergyBluetooth::refresh, this, &QBluetoothDeviceManagement::startScanDevice);
        t = le;
        break;
    }
    default:
        return;
    }
    t->setDisableDeviceType(disableDeviceType);
    const auto queued = Qt::QueuedConnection;
    connect(t, &QBluetoothBase::updateDeviceState, this, &QBluetoothDeviceManagement::updatedeviceStatus_SLOT, queued);
    connect(t, &QBluetoothBase::dataRevice, this, &BluetoothTransportManager::dataRevice, queued);
    connect(t, &QBluetoothBase::bootLoaderDataRevice, this, &BluetoothTransportManager::bootLoaderDataRevice, queued);
    connectDevices.insert(deviceMac, t);
    t->connectDevice();
    discoveredDevices.remove(deviceMac);
}

void QBluetoothDeviceManagement::disConnectDevice(const QString &deviceMac)
{
    if (QBluetoothBase *t = connectDevices.value(deviceMac, nullptr))
        t->disConnectDevice();
}

void QBluetoothDeviceManagement::disconnectAll()
{
    if (adapter->isValid())
        adapter->stop();
    for (QBluetoothBase *t : std::as_const(connectDevices))
        t->disConnectDevice();
    discoveredDevices.clear();
}

void QBluetoothDeviceManagement::updatedeviceStatus_SLOT(dInfo dataLoggerInfo)
{
    const QString address = QString::fromStdString(dataLoggerInfo.deviceMac);
    if (dataLoggerInfo.connectState == 0 && connectDevices.contains(address))
        connectDevices.take(address)->deleteLater();
    emit updatedeviceStatus(dataLoggerInfo);
}

QList<DataLoggerInfo> QBluetoothDeviceManagement::getCurrentConnectDevice() const
{
    QList<DataLoggerInfo> records;
    for (const QBluetoothBase *t : connectDevices)
        records.append(t->getDeviceInfo());
    return records;
}

// ---- settings ---------------------------------------------------------------

void QBluetoothDeviceManagement::setBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    bluetoothNameFilterRule = prefixes;
}

void QBluetoothDeviceManagement::setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    broadcastBluetoothNameFilterRule = prefixes;
}

void QBluetoothDeviceManagement::setDisableDeviceType(const QList<qint64> &types)
{
    disableDeviceType = types;
}

void QBluetoothDeviceManagement::setDeviceNameLanguage(const QString &language)
{
    DeviceNameTables::process().setLanguage(language);
}

void QBluetoothDeviceManagement::loadDeviceNameInfo(const QString &expNamePath, const QString &bleNamePath)
{
    DeviceNameTables::process().load(expNamePath, bleNamePath);
}

void QBluetoothDeviceManagement::startOTA(const QString &deviceMac, const QString &file)
{
    if (QBluetoothBase *t = connectDevices.value(deviceMac, nullptr))
        t->startOTA(file);
}

// ---- from the data-processing library (any thread) ---------------------------

void QBluetoothDeviceManagement::sendData(const std::string &deviceMac, const std::vector<uchar> &data)
{
    onOwnThread([this, deviceMac, data] {
        if (QBluetoothBase *t = transport(deviceMac))
            t->writeData(data.data(), uint(data.size()));
    });
}

void QBluetoothDeviceManagement::updateDeviceInfo(const DataLoggerInfo &info)
{
    onOwnThread([this, info] {
        QBluetoothBase *t = transport(info.deviceMac);
        if (!t)
            return;
        const qint64 before = t->getDeviceInfo().deviceType;
        t->setDeviceType(info.deviceType);
        if (before != info.deviceType)
            emit updatedeviceStatus(t->getDeviceInfo());
    });
}

void QBluetoothDeviceManagement::sendDataToDevice(const DataLoggerInfo &info)
{
    onOwnThread([this, info] {
        if (QBluetoothBase *t = transport(info.deviceMac))
            t->setDataBuffer(info.rawData);
    });
}

void QBluetoothDeviceManagement::updateBleName(const setNameInfo &info)
{
    onOwnThread([this, info] {
        QBluetoothBase *t = transport(info.deviceMac);
        if (!t)
            return;
        const std::string before = t->getDeviceInfo().deviceName;
        t->setDeviceName(info.name);
        if (before != info.name)
            emit updatedeviceStatus(t->getDeviceInfo());
    });
}

void QBluetoothDeviceManagement::updateDeviceParameter(const dataLoggerParameterInfo &info)
{
    onOwnThread([this, info] {
        QBluetoothBase *t = transport(info.dataLoggerInfo.deviceMac);
        if (!t)
            return;
        t->setDataLoggerDetail(info.parameter);
        emit updatedeviceStatus(t->getDeviceInfo());
    });
}

void QBluetoothDeviceManagement::updateAttachmentParameter(const attachmentParameter &info)
{
    onOwnThread([this, info] {
        if (QBluetoothBase *t = transport(info.deviceMac))
            t->setAttachmentParameter(info);
    });
}
