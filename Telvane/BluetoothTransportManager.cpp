/*
 * Gives the abstract Bluetooth manager its destructor, outside the header.
 */
#include "BluetoothTransportManager.h"

BluetoothTransportManager::~BluetoothTransportManager() = default;
