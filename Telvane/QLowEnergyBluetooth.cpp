#include "QLowEnergyBluetooth.h"

#include "BluetoothLogging.h"
#include "BluetoothRadio.h"
#include "FirmwarePackage.h"
#include "Orv_OTALibrary.h"

#include <QMetaType>

#include <algorithm>
#include <array>

namespace {

using Uuids = std::array<QBluetoothUuid, 4>;

const Uuids &dataServices()
{
    static const Uuids uuids{QBluetoothUuid(QStringLiteral("49535343-FE7D-4AE5-8FA9-9FAFD205E455")),
                             QBluetoothUuid(QStringLiteral("00001523-1212-efde-1523-785feabcd123")),
                             QBluetoothUuid(QStringLiteral("00001523-1212-efde-1523-785fea4f7276")),
                             QBluetoothUuid(QStringLiteral("0000ffe0-0000-1000-8000-00805f9b34fb"))};
    return uuids;
}

const Uuids &writeCharacteristics()
{
    static const Uuids uuids{QBluetoothUuid(QStringLiteral("49535343-8841-43F4-A8D4-ECBE34729BB3")),
                             QBluetoothUuid(QStringLiteral("00001525-1212-efde-1523-785feabcd123")),
                             QBluetoothUuid(QStringLiteral("00001525-1212-efde-1523-785fea4f7276")),
                             QBluetoothUuid(QStringLiteral("0000ffe1-0000-1000-8000-00805f9b34fb"))};
    return uuids;
}

const Uuids &notifyCharacteristics()
{
    static const Uuids uuids{QBluetoothUuid(QStringLiteral("49535343-1E4D-4BD9-BA61-23C647249616")),
                             QBluetoothUuid(QStringLiteral("00001524-1212-efde-1523-785feabcd123")),
                             QBluetoothUuid(QStringLiteral("00001524-1212-efde-1523-785fea4f7276")),
                             QBluetoothUuid(QStringLiteral("0000ffe1-0000-1000-8000-00805f9b34fb"))};
    return uuids;
}

const Uuids &updateServices()
{
    static const Uuids uuids{QBluetoothUuid(QStringLiteral("00001530-1212-efde-1523-785feabcd123")),
                             QBluetoothUuid(QStringLiteral("0000fe59-0000-1000-8000-00805f9b34fb")),
                             QBluetoothUuid(QStringLiteral("0000ff00-0000-1000-8000-00805f9b34fb")),
                             QBluetoothUuid(QStringLiteral("00010203-0405-0607-0809-0a0b0c0d1912"))};
    return uuids;
}

// The UUID text the update library takes: lower case, without braces.
std::string uuidText(const QBluetoothUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toLower().toStdString();
}

std::vector<char> bytesOf(const QByteArray &value)
{
    return std::vector<char>(value.begin(), value.end());
}

bool listed(const Uuids &table, const QBluetoothUuid &uuid)
{
    return std::find(table.begin(), table.end(), uuid) != table.end();
}

constexpr auto kClientConfiguration = QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration;
const QByteArray kNotifyOn = QByteArray::fromHex("0100");
const QByteArray kNotifyOff = QByteArray::fromHex("0000");

// The bytes a logger of this family takes in one write; 0: the whole write.
int chunkSizeOf(qint64 deviceType, int packetSize)
{
    switch (deviceType) {
    case 60:
    case 96: return 0;
    case 67: return packetSize;
    default: return 20;
    }
}

} // namespace

bool QLowEnergyBluetooth::isDataService(const QBluetoothUuid &uuid) { return listed(dataServices(), uuid); }
bool QLowEnergyBluetooth::isWriteCharacteristic(const QBluetoothUuid &uuid) { return listed(writeCharacteristics(), uuid); }
bool QLowEnergyBluetooth::isNotifyCharacteristic(const QBluetoothUuid &uuid) { return listed(notifyCharacteristics(), uuid); }
bool QLowEnergyBluetooth::isUpdateService(const QBluetoothUuid &uuid) { return listed(updateServices(), uuid); }

int QLowEnergyBluetooth::reconnectWindowMs = 30000;

QLowEnergyBluetooth::QLowEnergyBluetooth(const QBluetoothDeviceInfo &info, QObject *parent)
    : QBluetoothBase(info, parent), controller(BluetoothRadio::get()->createGattClient(info, this)),
      otaLibrary(nullptr, Orv_OTALibrary::releaseOTAObject)
{
    qRegisterMetaType<QLowEnergyController::Error>();
    qRegisterMetaType<QLowEnergyService::ServiceState>();
    qRegisterMetaType<QLowEnergyService::ServiceError>();
    dataLoggerInfo.connectType = CONNECTTYPE_BLE;

    connectController();
    connect(controller, &GattClient::mtuChanged, this, &QLowEnergyBluetooth::mtuChanged, Qt::QueuedConnection);

    reconnectWindow.setSingleShot(true);
    connect(&reconnectWindow, &QTimer::timeout, this, [this] {
        if (!reconnecting)
            return;
        reconnecting = false;
        otaFailed("the boot loader did not come back");
        reportState(0);
    });

    chunkPause.setSingleShot(true);
    chunkPause.setTimerType(Qt::PreciseTimer);
    chunkPause.setInterval(kChunkPauseMs);
    connect(&chunkPause, &QTimer::timeout, this, &QLowEnergyBluetooth::writeQueued);
}

QLowEnergyBluetooth::~QLowEnergyBluetooth()
{
    qCDebug(lcTelvaneBluetooth) << "~QLowEnergyBluetooth";
    // The engine's threads end before the transport goes.
    otaLibrary.reset();
}

void QLowEnergyBluetooth::connectController()
{
    const auto queued = Qt::QueuedConnection;
    connect(controller, &GattClient::serviceDiscovered, this, &QLowEnergyBluetooth::onServiceDiscovered, queued);
    connect(controller, &GattClient::discoveryFinished, this, &QLowEnergyBluetooth::onServiceScanDone, queued);
    connect(controller, &GattClient::errorOccurred, this, &QLowEnergyBluetooth::onControllerError, queued);
    connect(controller, &GattClient::connected, this, &QLowEnergyBluetooth::onDeviceConnected, queued);
    connect(controller, &GattClient::disconnected, this, &QLowEnergyBluetooth::onDeviceDisconnected, queued);
}

template <typename Work>
void QLowEnergyBluetooth::post(Work work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void QLowEnergyBluetooth::connectDevice()
{
    if (reconnecting) {
        pendingData.clear();
        controller->connectToDevice();
        return;
    }
    if (dataLoggerInfo.connectState != 0)
        return;
    dataLoggerInfo.connectState = 1;
    pendingData.clear();
    controller->connectToDevice();
}

void QLowEnergyBluetooth::onDeviceConnected()
{
    serviceList.clear();
    controller->discoverServices();
    packetSize = controller->mtu() - 3;
    qCDebug(lcTelvaneBluetooth) << "onDeviceConnected:" << packetSize;
}

void QLowEnergyBluetooth::onServiceDiscovered(const QBluetoothUuid &uuid)
{
    serviceList.append(uuid);
}

void QLowEnergyBluetooth::onServiceScanDone()
{
    qCDebug(lcTelvaneBluetooth) << "onServiceScanDone" << serviceList;
    for (const QBluetoothUuid &uuid : std::as_const(serviceList)) {
        if (isUpdateService(uuid)) {
            createOtaEngine(uuid);
            if (otaLibrary)
                attachOtaService(uuid);
            continue;
        }
        if (!isDataService(uuid))
            continue;
        if (dataService)
            dataService->deleteLater();
        dataService = controller->createServiceObject(uuid, this);
        if (!dataService)
            continue;
        connect(dataService, &GattService::stateChanged, this, &QLowEnergyBluetooth::onServiceStateChanged);
        connect(dataService, &GattService::characteristicChanged, this, &QLowEnergyBluetooth::onCharacteristicChanged);
        connect(dataService, &GattService::errorOccurred, this, &QLowEnergyBluetooth::serviceError);
        connect(dataService, &GattService::descriptorWritten, this, &QLowEnergyBluetooth::descriptorWritten);
        if (dataService->state() == QLowEnergyService::RemoteService)
            dataService->discoverDetails(QLowEnergyService::SkipValueDiscovery);
    }
}

void QLowEnergyBluetooth::onServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qCDebug(lcTelvaneBluetooth) << "serviceStateChanged, state:" << state;
    if (state != QLowEnergyService::RemoteServiceDiscovered || !dataService)
        return;
    for (const QBluetoothUuid &characteristic : dataService->characteristics()) {
        if (isWriteCharacteristic(characteristic))
            writeCharacteristic = characteristic;
        if (isNotifyCharacteristic(characteristic) && dataService->hasDescriptor(characteristic, kClientConfiguration)) {
            notifyCharacteristic = characteristic;
            dataLoggerInfo.connectState = 2;
            dataService->writeDescriptor(characteristic, kClientConfiguration, kNotifyOn);
        }
    }
}

void QLowEnergyBluetooth::descriptorWritten(const QBluetoothUuid &, const QByteArray &)
{
    qCDebug(lcTelvaneBluetooth) << "descriptorWritten";
    QTimer::singleShot(kConnectedReportDelayMs, this, [this] { emit updateDeviceState(dataLoggerInfo); });
}

void QLowEnergyBluetooth::onCharacteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (!isNotifyCharacteristic(characteristic))
        return;
    if (bootLoaderMode) {
        emit bootLoaderDataRevice(QString::fromStdString(dataLoggerInfo.deviceMac),
                                  std::vector<uchar>(value.begin(), value.end()));
        return;
    }
    frameReceived(value, BluetoothReceiveFraming::Link::LowEnergy);
}

void QLowEnergyBluetooth::writeData(const uchar *data, uint length)
{
    if (!dataService || writeCharacteristic.isNull() || length == 0)
        return;
    const int chunkSize = chunkSizeOf(dataLoggerInfo.deviceType, packetSize);
    const uint size = chunkSize > 0 ? uint(chunkSize) : length;
    for (uint from = 0; from < length; from += size) {
        const uint count = std::min(size, length - from);
        // Each whole chunk is followed by a pause; the rest of a write is not.
        writeQueue.push_back({QByteArray(reinterpret_cast<const char *>(data + from), qsizetype(count)), count == size});
    }
    if (!chunkPause.isActive())
        writeQueued();
}

void QLowEnergyBluetooth::writeQueued()
{
    while (!writeQueue.empty() && dataService) {
        const Chunk chunk = std::move(writeQueue.front());
        writeQueue.pop_front();
        qCDebug(lcTelvaneBluetooth).noquote() << dataLoggerInfo.deviceMac.c_str()
                                              << (chunk.pauseAfter ? "-ble WriteA:" : "-ble WriteB:")
                                              << chunk.bytes.toHex().toUpper();
        dataService->writeCharacteristic(writeCharacteristic, chunk.bytes, QLowEnergyService::WriteWithResponse);
        if (chunk.pauseAfter) {
            chunkPause.start();
            return;
        }
    }
}

void QLowEnergyBluetooth::dropWrites()
{
    writeQueue.clear();
    chunkPause.stop();
}

void QLowEnergyBluetooth::disConnectDevice()
{
    qCDebug(lcTelvaneBluetooth) << "disConnectDevice";
    const QLowEnergyController::ControllerState state = controller->state();
    if (dataLoggerInfo.connectState != 2 || state == QLowEnergyController::UnconnectedState ||
        state == QLowEnergyController::ClosingState)
        return;
    if (dataService && !notifyCharacteristic.isNull())
        dataService->writeDescriptor(notifyCharacteristic, kClientConfiguration, kNotifyOff);
    controller->disconnectFromDevice();
}

void QLowEnergyBluetooth::onDeviceDisconnected()
{
    qCDebug(lcTelvaneBluetooth) << "onDeviceDisconnected";
    if (dataService)
        dataService->deleteLater();
    dataService = nullptr;
    if (otaService)
        otaService->deleteLater();
    otaService = nullptr;
    dropWrites();
    if (dataLoggerInfo.connectState == 0)
        return;
    pendingData.clear();
    if (otaLibrary && otaLibrary->isReConnect()) {
        qCDebug(lcTelvaneBluetooth) << "重连";
        if (!reconnecting)
            reconnectWindow.start(reconnectWindowMs);
        reconnecting = true;
        emit refresh();
        return;
    }
    if (otaRunning)
        otaFailed("the link dropped during the update");
    reportState(0);
}

void QLowEnergyBluetooth::onControllerError(QLowEnergyController::Error error)
{
    qCDebug(lcTelvaneBluetooth) << "BLE-onControllerError:" << error;
    if (error == QLowEnergyController::NoError || dataLoggerInfo.connectState == 0)
        return;
    pendingData.clear();
    if (otaLibrary && otaLibrary->isReConnect()) {
        qCDebug(lcTelvaneBluetooth) << "m_OTAlibrary->isReConnect():" << true;
        return;
    }
    dropWrites();
    if (otaRunning)
        otaFailed("the link failed during the update");
    reportState(0);
}

// ---- over-the-air update -------------------------------------------------------

void QLowEnergyBluetooth::createOtaEngine(const QBluetoothUuid &service)
{
    if (otaLibrary)
        return;
    otaLibrary.reset(Orv_OTALibrary::CreatOTAObject(dataLoggerInfo.deviceMac, uuidText(service)));
    if (!otaLibrary) {
        qCDebug(lcTelvaneBluetooth) << "CreatOTAObject fail";
        return;
    }
    // The engine calls from its own threads too: everything it asks is done
    // on the transport's thread.
    otaLibrary->registerWriteCharacteristic([this](std::string, bleGattCharacteristic c) {
        post([this, c] {
            qCDebug(lcTelvaneBluetooth) << "otaWriteCharacteristic" << c.uuid.c_str();
            if (otaService)
                otaService->writeCharacteristic(QBluetoothUuid(QString::fromStdString(c.uuid)),
                                                QByteArray(c.value.data(), qsizetype(c.value.size())),
                                                c.writeType == 0 ? QLowEnergyService::WriteWithResponse
                                                                 : QLowEnergyService::WriteWithoutResponse);
        });
    });
    otaLibrary->registerReadCharacteristic([this](std::string, std::string uuid) {
        post([this, uuid] {
            qCDebug(lcTelvaneBluetooth) << "otaReadCharacteristic:" << uuid.c_str();
            if (otaService)
                otaService->readCharacteristic(QBluetoothUuid(QString::fromStdString(uuid)));
        });
    });
    otaLibrary->registerOTAProgress([this](std::string, double progress) {
        post([this, progress] { emit otaProgress(progress); });
    });
    const auto subscribe = [this](const char *what, QByteArray value) {
        return [this, what, value](std::string, std::string uuid, bool) {
            post([this, what, value, uuid] {
                qCDebug(lcTelvaneBluetooth) << what << uuid.c_str();
                const QBluetoothUuid characteristic(QString::fromStdString(uuid));
                if (otaService && otaService->hasDescriptor(characteristic, kClientConfiguration))
                    otaService->writeDescriptor(characteristic, kClientConfiguration, value);
            });
        };
    };
    otaLibrary->registerNotificationEnabled(subscribe("notificationEnabled:", kNotifyOn));
    otaLibrary->registerIndicationEnabled(subscribe("IndicationEnabled:", QByteArray::fromHex("0200")));
    otaLibrary->registerOTAFinish([this](bool success) {
        post([this, success] {
            qCDebug(lcTelvaneBluetooth) << "OTAFinish:" << success;
            otaRunning = false;
        });
    });
}

void QLowEnergyBluetooth::attachOtaService(const QBluetoothUuid &service)
{
    if (otaService)
        otaService->deleteLater();
    otaService = controller->createServiceObject(service, this);
    if (!otaService)
        return;
    qCDebug(lcTelvaneBluetooth) << "ota onServiceScanDone  Connecting to service...";
    connect(otaService, &GattService::characteristicChanged, this,
            [this](const QBluetoothUuid &c, const QByteArray &value) {
                qCDebug(lcTelvaneBluetooth) << "otaCharacteristicChanged-" << value.toHex();
                otaLibrary->onCharacteristicChanged(uuidText(c), bytesOf(value));
            });
    connect(otaService, &GattService::characteristicRead, this, [this](const QBluetoothUuid &c, const QByteArray &value) {
        qCDebug(lcTelvaneBluetooth) << "otaCharacteristicRead-" << value.toHex();
        otaLibrary->characteristicRead(uuidText(c), bytesOf(value));
    });
    connect(otaService, &GattService::characteristicWritten, this,
            [this](const QBluetoothUuid &c, const QByteArray &value) {
                otaLibrary->characteristicWritten(uuidText(c), bytesOf(value));
            });
    connect(otaService, &GattService::errorOccurred, this, [](QLowEnergyService::ServiceError error) {
        qCDebug(lcTelvaneBluetooth) << "otaErrorOccurred:" << error;
    });
    connect(otaService, &GattService::stateChanged, this, &QLowEnergyBluetooth::otaServiceStateChanged);
    if (otaService->state() == QLowEnergyService::RemoteService)
        otaService->discoverDetails(QLowEnergyService::FullDiscovery);
}

void QLowEnergyBluetooth::otaServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered || !reconnecting || !otaLibrary->isReConnect())
        return;
    // Back on the boot loader: the engine's second start.
    reconnecting = false;
    reconnectWindow.stop();
    otaLibrary->startOTA();
}

void QLowEnergyBluetooth::startOTA(QString firmwarePath)
{
    if (!otaLibrary) {
        qCDebug(lcTelvaneBluetooth) << "startOTA: the logger offers no update service";
        emit otaProgress(-1.0);
        return;
    }
    FirmwarePackage file = readFirmwarePackage(firmwarePath);
    if (!file.ok) {
        qCDebug(lcTelvaneBluetooth) << "startOTA: firmware refused:" << file.error;
        emit otaProgress(-1.0);
        return;
    }
    if (file.package)
        otaLibrary->setOTAFile(file.image, file.initPacket);
    else
        otaLibrary->setOTAFile(file.image);
    otaRunning = true;
    otaLibrary->startOTA();
}

void QLowEnergyBluetooth::reconnectDevice(const QBluetoothDeviceInfo &info)
{
    qCDebug(lcTelvaneBluetooth) << "ble reconnect";
    controller->deleteLater();
    controller = BluetoothRadio::get()->createGattClient(info, this);
    connectController();
    QTimer::singleShot(kReconnectDelayMs, this, [this] {
        if (reconnecting)
            connectDevice();
    });
}

QString QLowEnergyBluetooth::getBootLoaderName() const
{
    return namesBootLoader() ? QString::fromStdString(otaLibrary->bootLoaderName()) : bluetoothDeviceInfo().name();
}

bool QLowEnergyBluetooth::namesBootLoader() const
{
    return otaLibrary && !otaLibrary->bootLoaderName().empty();
}

void QLowEnergyBluetooth::otaFailed(const char *why)
{
    qCDebug(lcTelvaneBluetooth) << "OTA failed:" << why;
    otaRunning = false;
    emit otaProgress(-1.0);
}

void QLowEnergyBluetooth::serviceError(QLowEnergyService::ServiceError error)
{
    qCDebug(lcTelvaneBluetooth) << "QLowEnergyBluetooth::serviceError:" << error;
}

void QLowEnergyBluetooth::mtuChanged(int mtu)
{
    qCDebug(lcTelvaneBluetooth) << "mtuChanged:" << mtu;
    packetSize = mtu - 3;
}
