#include "QtBluetoothRadio.h"

#include "BluetoothLogging.h"

#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>

namespace {

class QtAdapter final : public BluetoothAdapter
{
public:
    explicit QtAdapter(QObject *parent) : BluetoothAdapter(parent), local(new QBluetoothLocalDevice(this))
    {
        if (!local->isValid())
            return;
        agent = new QBluetoothDeviceDiscoveryAgent(this);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &BluetoothAdapter::deviceDiscovered);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this, &BluetoothAdapter::deviceUpdated);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothAdapter::finished);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    qCDebug(lcTelvaneBluetooth) << "discovery error:" << error << agent->errorString();
                });
    }

    bool isValid() const override { return agent != nullptr; }

    void powerOn() override
    {
        if (local->hostMode() == QBluetoothLocalDevice::HostPoweredOff)
            local->powerOn();
    }

    void setLowEnergyDiscoveryTimeout(int ms) override
    {
        if (agent)
            agent->setLowEnergyDiscoveryTimeout(ms);
    }

    QBluetoothDeviceDiscoveryAgent::DiscoveryMethods supportedDiscoveryMethods() const override
    {
        return agent ? QBluetoothDeviceDiscoveryAgent::supportedDiscoveryMethods()
                     : QBluetoothDeviceDiscoveryAgent::NoMethod;
    }

    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override
    {
        if (agent)
            agent->start(methods);
    }

    void stop() override
    {
        if (agent)
            agent->stop();
    }

private:
    QBluetoothLocalDevice *local;
    QBluetoothDeviceDiscoveryAgent *agent = nullptr;
};

class QtGattService final : public GattService
{
public:
    QtGattService(QLowEnergyService *service, QObject *parent) : GattService(parent), service(service)
    {
        service->setParent(this);
        connect(service, &QLowEnergyService::stateChanged, this, &GattService::stateChanged);
        connect(service, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &value) {
                    emit characteristicChanged(c.uuid(), value);
                });
        connect(service, &QLowEnergyService::characteristicWritten, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &value) {
                    emit characteristicWritten(c.uuid(), value);
                });
        connect(service, &QLowEnergyService::characteristicRead, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &value) {
                    emit characteristicRead(c.uuid(), value);
                });
        connect(service, &QLowEnergyService::descriptorWritten, this,
                [this](const QLowEnergyDescriptor &d, const QByteArray &value) { emit descriptorWritten(d.uuid(), value); });
        connect(service, &QLowEnergyService::errorOccurred, this, &GattService::errorOccurred);
    }

    QBluetoothUuid serviceUuid() const override { return service->serviceUuid(); }
    QLowEnergyService::ServiceState state() const override { return service->state(); }
    void discoverDetails(QLowEnergyService::DiscoveryMode mode) override { service->discoverDetails(mode); }

    QList<QBluetoothUuid> characteristics() const override
    {
        QList<QBluetoothUuid> found;
        for (const QLowEnergyCharacteristic &c : service->characteristics())
            if (c.isValid())
                found.append(c.uuid());
        return found;
    }

    bool hasDescriptor(const QBluetoothUuid &characteristic, QBluetoothUuid::DescriptorType type) const override
    {
        return service->characteristic(characteristic).descriptor(type).isValid();
    }

    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                             QLowEnergyService::WriteMode mode) override
    {
        const QLowEnergyCharacteristic c = service->characteristic(characteristic);
        if (c.isValid())
            service->writeCharacteristic(c, value, mode);
    }

    void writeDescriptor(const QBluetoothUuid &characteristic, QBluetoothUuid::DescriptorType type,
                         const QByteArray &value) override
    {
        const QLowEnergyDescriptor d = service->characteristic(characteristic).descriptor(type);
        if (d.isValid())
            service->writeDescriptor(d, value);
    }

    void readCharacteristic(const QBluetoothUuid &characteristic) override
    {
        const QLowEnergyCharacteristic c = service->characteristic(characteristic);
        if (c.isValid())
            service->readCharacteristic(c);
    }

private:
    QLowEnergyService *service;
};

class QtGattClient final : public GattClient
{
public:
    QtGattClient(const QBluetoothDeviceInfo &device, QObject *parent)
        : GattClient(parent), controller(QLowEnergyController::createCentral(device, this))
    {
        connect(controller, &QLowEnergyController::connected, this, &GattClient::connected);
        connect(controller, &QLowEnergyController::disconnected, this, &GattClient::disconnected);
        connect(controller, &QLowEnergyController::serviceDiscovered, this, &GattClient::serviceDiscovered);
        connect(controller, &QLowEnergyController::discoveryFinished, this, &GattClient::discoveryFinished);
        connect(controller, &QLowEnergyController::errorOccurred, this, &GattClient::errorOccurred);
        connect(controller, &QLowEnergyController::mtuChanged, this, &GattClient::mtuChanged);
    }

    void connectToDevice() override { controller->connectToDevice(); }
    void disconnectFromDevice() override { controller->disconnectFromDevice(); }
    void discoverServices() override { controller->discoverServices(); }
    QLowEnergyController::ControllerState state() const override { return controller->state(); }
    int mtu() const override { return controller->mtu(); }

    GattService *createServiceObject(const QBluetoothUuid &service, QObject *parent) override
    {
        QLowEnergyService *object = controller->createServiceObject(service);
        return object ? new QtGattService(object, parent) : nullptr;
    }

private:
    QLowEnergyController *controller;
};

class QtRfcommSocket final : public RfcommSocket
{
public:
    explicit QtRfcommSocket(QObject *parent)
        : RfcommSocket(parent), socket(new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this))
    {
        connect(socket, &QBluetoothSocket::readyRead, this, &RfcommSocket::readyRead);
        connect(socket, &QBluetoothSocket::connected, this, &RfcommSocket::connected);
        connect(socket, &QBluetoothSocket::disconnected, this, &RfcommSocket::disconnected);
        connect(socket, &QBluetoothSocket::errorOccurred, this, &RfcommSocket::errorOccurred);
    }

    void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &service,
                          QIODevice::OpenMode mode) override
    {
        socket->connectToService(address, service, mode);
    }
    void disconnectFromService() override { socket->disconnectFromService(); }
    void close() override { socket->close(); }
    bool isOpen() const override { return socket->isOpen(); }
    bool isWritable() const override { return socket->isWritable(); }
    qint64 write(const QByteArray &data) override { return socket->write(data); }
    QByteArray readAll() override { return socket->readAll(); }

private:
    QBluetoothSocket *socket;
};

} // namespace

BluetoothAdapter *QtBluetoothRadio::createAdapter(QObject *parent)
{
    return new QtAdapter(parent);
}

GattClient *QtBluetoothRadio::createGattClient(const QBluetoothDeviceInfo &device, QObject *parent)
{
    return new QtGattClient(device, parent);
}

RfcommSocket *QtBluetoothRadio::createRfcommSocket(QObject *parent)
{
    return new QtRfcommSocket(parent);
}
