#include "QBluetoothDeviceManagement.h"

QBluetoothDeviceManagement *QBluetoothDeviceManagement::instance = nullptr;

QBluetoothDeviceManagement *QBluetoothDeviceManagement::getBluetoothDeviceManagement()
{
    if (!instance)
        instance = new QBluetoothDeviceManagement;
    return instance;
}

void QBluetoothDeviceManagement::releaseBluetoothDeviceManagement()
{
    delete instance;
    instance = nullptr;
}
