#include "QBluetoothDeviceManagement.h"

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

// The connection kind of a device's core configuration; -1 for none known.
int connectionKind(QBluetoothDeviceInfo::CoreConfigurations configuration)
{
    using Info = QBluetoothDeviceInfo;
    if (configuration == Info::BaseRateCoreConfiguration)
        return CONNECTTYPE_BLUETOOTH_SPP;
    if (configuration == Info::LowEnergyCoreConfiguration || configuration == Info::BaseRateAndLowEnergyCoreConfiguration)
        return CONNECTTYPE_BLE;
    return -1;
}

bool passesFilter(const QString &name, const QStringList &prefixes)
{
    const QString upper = name.toUpper();
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString &prefix) { return upper.startsWith(prefix); });
}

// The advertised state of the manufacturer data: for each entry, the bytes
// are the company identifier (low byte first) and the data; bit 7 of byte 0
// withholds the whole advertisement, bit 4 passes the entry over, otherwise
// the upper four bits of byte 9 + 2 * (byte 0 & 0x0F) are the state. An
// entry too short for that byte leaves the state as it was. False: the
// advertisement is withheld.
bool readAdvertisedState(const QMultiHash<quint16, QByteArray> &manufacturerData, int32_t &state)
{
    for (auto it = manufacturerData.constBegin(); it != manufacturerData.constEnd(); ++it) {
        QByteArray bytes;
        bytes.append(char(it.key() & 0xFF));
        bytes.append(char(it.key() >> 8));
        bytes.append(it.value());
        const auto first = quint8(bytes[0]);
        if (first & 0x80)
            return false;
        if (first & 0x10)
            continue;
        const qsizetype index = 9 + 2 * (first & 0x0F);
        if (index < bytes.size())
            state = quint8(bytes[index]) >> 4;
        else
            qCDebug(lcTelvaneBluetooth) << "manufacturer data too short for the state:" << bytes.toHex();
    }
    return true;
}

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
    if (!info.isValid() || takeBackBootLoader(info) || !passesFilter(info.name(), filter))
        return;
    const QString address = info.address().toString();
    if (connectDevices.contains(address))
        return;
    discoveredDevices.insert(address, info);

    DataLoggerInfo record;
    record.deviceMac = address.toStdString();
    if (!readAdvertisedState(info.manufacturerData(), record.detail.advertisedState))
        return;
    record.deviceName = deviceDisplayName(info.name()).toStdString();
    record.rssi = info.rssi();
    const int kind = connectionKind(info.coreConfigurations());
    if (kind < 0)
        return;
    record.connectType = kind;
    record.connectState = 0;
    emit updatedeviceStatus(record);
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
    switch (connectionKind(info.coreConfigurations())) {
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
