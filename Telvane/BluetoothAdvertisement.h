#pragma once

// What a Bluetooth advertisement says of a logger: the record the manager
// reports for it, before any connection.

#include "DataLoggerTypes.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QStringList>

#include <optional>

// The logger record of an advertisement whose name begins with one of the
// prefixes (which are in capitals; the name's case does not count): its address, display name, signal strength,
// connection kind (from the core configuration) and the state in its
// manufacturer data, not connected. Nothing for an invalid advertisement,
// another name, an unknown core configuration or manufacturer data that
// withholds the advertisement. The manufacturer data: for each entry the
// bytes are the company identifier (low byte first) and the data; bit 7 of
// byte 0 withholds the whole advertisement, bit 4 passes the entry over,
// otherwise the upper four bits of byte 9 + 2 * (byte 0 & 0x0F) are the
// state; an entry too short for that byte leaves the state as it was.
std::optional<DataLoggerInfo> advertisedLogger(const QBluetoothDeviceInfo &info, const QStringList &prefixes);

// Whether the name, in capitals, begins with one of the prefixes.
bool passesNameFilter(const QString &name, const QStringList &prefixes);
// The connection kind of a core configuration (CONNECTTYPE_BLE or
// CONNECTTYPE_BLUETOOTH_SPP); -1 for none known.
int advertisedConnectionKind(QBluetoothDeviceInfo::CoreConfigurations configuration);
