#pragma once

// The radio of a real computer: each object forwards to its Qt Bluetooth
// class (QBluetoothLocalDevice with QBluetoothDeviceDiscoveryAgent,
// QLowEnergyController with QLowEnergyService, QBluetoothSocket over
// RFCOMM). On a computer without an adapter the adapter is not valid and
// nothing is discovered.

#include "BluetoothRadio.h"

class QtBluetoothRadio final : public BluetoothRadio
{
public:
    BluetoothAdapter *createAdapter(QObject *parent) override;
    GattClient *createGattClient(const QBluetoothDeviceInfo &device, QObject *parent) override;
    RfcommSocket *createRfcommSocket(QObject *parent) override;
};
