#pragma once

// A Bluetooth radio without an adapter: the adapter, discovery, GATT
// clients and RFCOMM sockets of the logger link, played against the
// peripherals added to it. Events arrive from the event loop as from a real
// stack, each after the call that causes it has returned. Every write of the
// computer is kept with its time for the tests.
//
// One link per peripheral: an LE connection or a serial-profile socket.

#include "BluetoothRadio.h"

#include <QList>

#include <memory>

class SimulatedPeripheral;

class SimulatedRadio : public BluetoothRadio
{
public:
    enum class Operation { PowerOn, Scan, CharacteristicWrite, CharacteristicRead, DescriptorWrite, SerialWrite };
    struct Record {
        Operation operation;
        qint64 atMs;           // since the radio was made
        QString address;       // of the peripheral; empty for the adapter's
        QBluetoothUuid target; // characteristic written to
        QByteArray bytes;
    };

    SimulatedRadio();
    ~SimulatedRadio() override;

    // The radio does not own the peripherals. A peripheral that is removed
    // (or deleted) loses its link.
    void addPeripheral(SimulatedPeripheral *peripheral);
    void removePeripheral(SimulatedPeripheral *peripheral);

    // Without an adapter nothing is discovered.
    void setAdapterPresent(bool present);
    // How long a scan runs before it finishes; below 0 (the default) the
    // low-energy discovery time-out set by the computer.
    void setScanDurationMs(int ms);
    int lowEnergyDiscoveryTimeoutMs() const;

    qint64 elapsedMs() const; // on the clock of the records
    const QList<Record> &records() const;
    QList<Record> records(Operation operation) const;
    void clearRecords();

    BluetoothAdapter *createAdapter(QObject *parent) override;
    GattClient *createGattClient(const QBluetoothDeviceInfo &device, QObject *parent) override;
    RfcommSocket *createRfcommSocket(QObject *parent) override;

    // Shared by the radio's objects, which keep it, so the radio may go
    // before the transports that use it (they then fall silent).
    struct State;

private:
    friend class SimulatedPeripheral;
    void notify(SimulatedPeripheral *peripheral, const QBluetoothUuid &characteristic, const QByteArray &value);
    void sendSerial(SimulatedPeripheral *peripheral, const QByteArray &bytes);
    void dropLink(SimulatedPeripheral *peripheral);
    void advertisementChanged(SimulatedPeripheral *peripheral);

    std::shared_ptr<State> m_state;
};
