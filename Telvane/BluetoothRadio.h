#pragma once

// The platform's Bluetooth as the Bluetooth transports and their manager use
// it: the local adapter with device discovery, one GATT client per LE link
// (with its service objects) and one RFCOMM socket per serial-profile link.
// The process uses the Qt Bluetooth form (QtBluetoothRadio) unless another
// radio is installed: the tests install a simulated one, and with
// QUORV12_SIMULATED_BLUETOOTH set the library loads the simulated radio
// module beside the program.
//
// Everything runs on the thread that creates the objects; signals are those
// of the Qt classes, with characteristics and descriptors named by UUID.

#include "telvane_export.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>

// The local adapter and its discovery agent.
class TELVANE_EXPORT BluetoothAdapter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False when the computer has no usable adapter: nothing is discovered.
    virtual bool isValid() const = 0;
    // Switches a powered-off adapter on; leaves its host mode otherwise.
    virtual void powerOn() = 0;
    virtual void setLowEnergyDiscoveryTimeout(int ms) = 0;
    virtual QBluetoothDeviceDiscoveryAgent::DiscoveryMethods supportedDiscoveryMethods() const = 0;
    virtual void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) = 0;
    virtual void stop() = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo &info);
    void deviceUpdated(const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields updatedFields);
    void finished();
};

// One service of a connected LE peripheral.
class TELVANE_EXPORT GattService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;
    virtual void discoverDetails(QLowEnergyService::DiscoveryMode mode) = 0;
    // The valid characteristics, in the service's order.
    virtual QList<QBluetoothUuid> characteristics() const = 0;
    virtual bool hasDescriptor(const QBluetoothUuid &characteristic, QBluetoothUuid::DescriptorType type) const = 0;
    virtual void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                                     QLowEnergyService::WriteMode mode) = 0;
    virtual void writeDescriptor(const QBluetoothUuid &characteristic, QBluetoothUuid::DescriptorType type,
                                 const QByteArray &value) = 0;
    // The value comes back through characteristicRead.
    virtual void readCharacteristic(const QBluetoothUuid &characteristic) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    void characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value);
    void characteristicRead(const QBluetoothUuid &characteristic, const QByteArray &value);
    void characteristicWritten(const QBluetoothUuid &characteristic, const QByteArray &value);
    void descriptorWritten(const QBluetoothUuid &descriptor, const QByteArray &value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};

// The central-role controller of one LE link.
class TELVANE_EXPORT GattClient : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    virtual QLowEnergyController::ControllerState state() const = 0;
    virtual int mtu() const = 0;
    // Null when the service was not discovered.
    virtual GattService *createServiceObject(const QBluetoothUuid &service, QObject *parent) = 0;

signals:
    void connected();
    void disconnected();
    void serviceDiscovered(const QBluetoothUuid &service);
    void discoveryFinished();
    void errorOccurred(QLowEnergyController::Error error);
    void mtuChanged(int mtu);
};

// An RFCOMM socket of the serial profile.
class TELVANE_EXPORT RfcommSocket : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &service,
                                  QIODevice::OpenMode mode) = 0;
    virtual void disconnectFromService() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isWritable() const = 0;
    virtual qint64 write(const QByteArray &data) = 0;
    virtual QByteArray readAll() = 0;

signals:
    void readyRead();
    void connected();
    void disconnected();
    void errorOccurred(QBluetoothSocket::SocketError error);
};

class TELVANE_EXPORT BluetoothRadio
{
public:
    virtual ~BluetoothRadio();

    static BluetoothRadio *get();
    // Installs the radio every Bluetooth object made from then on uses; null
    // goes back to the default. The caller keeps ownership.
    static void set(BluetoothRadio *radio);

    virtual BluetoothAdapter *createAdapter(QObject *parent) = 0;
    virtual GattClient *createGattClient(const QBluetoothDeviceInfo &device, QObject *parent) = 0;
    virtual RfcommSocket *createRfcommSocket(QObject *parent) = 0;
};
