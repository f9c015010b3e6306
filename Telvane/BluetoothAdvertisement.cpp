/*
 * Turns an advertisement into a logger record through a chain of checks, where a failed one drops
 * the advertisement. The validity and name checks come before the manufacturer data is parsed, so
 * other devices nearby cost little.
 */
#include "BluetoothAdvertisement.h"

#include "BluetoothLogging.h"
#include "DeviceNameTables.h"

#include <QMultiHash>

#include <algorithm>

namespace {

// The advertised state of the manufacturer data (see advertisedLogger);
// false: the advertisement is withheld.
bool readAdvertisedState(const QMultiHash<quint16, QByteArray> &manufacturerData, int32_t &state)
{
    // Where several entries carry a state, the last one visited wins, and the hash promises no
    // order. A withholding entry ends the loop even after a state was read; the caller then
    // discards the record.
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
        // With byte 0 = 0x03 the index is 9 + 2 * 3 = 15, so the entry needs 16 bytes, the two
        // identifier bytes included. A byte 0xA5 there gives state 10; without the quint8 cast a
        // signed char would shift to a negative number.
        const qsizetype index = 9 + 2 * (first & 0x0F);
        if (index < bytes.size())
            state = quint8(bytes[index]) >> 4;
        else
            qCDebug(lcTelvaneBluetooth) << "manufacturer data too short for the state:" << bytes.toHex();
    }
    return true;
}

} // namespace

int advertisedConnectionKind(QBluetoothDeviceInfo::CoreConfigurations configuration)
{
    using Info = QBluetoothDeviceInfo;
    if (configuration == Info::BaseRateCoreConfiguration)
        return CONNECTTYPE_BLUETOOTH_SPP;
    // A device offering both kinds is reached over low energy.
    if (configuration == Info::LowEnergyCoreConfiguration || configuration == Info::BaseRateAndLowEnergyCoreConfiguration)
        return CONNECTTYPE_BLE;
    return -1;
}

bool passesNameFilter(const QString &name, const QStringList &prefixes)
{
    // An empty prefix list passes no name; an empty prefix passes every name.
    const QString upper = name.toUpper();
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString &prefix) { return upper.startsWith(prefix); });
}

std::optional<DataLoggerInfo> advertisedLogger(const QBluetoothDeviceInfo &info, const QStringList &prefixes)
{
    if (!info.isValid() || !passesNameFilter(info.name(), prefixes))
        return std::nullopt;
    DataLoggerInfo record;
    record.deviceMac = info.address().toString().toStdString();
    if (!readAdvertisedState(info.manufacturerData(), record.detail.advertisedState))
        return std::nullopt;
    record.deviceName = deviceDisplayName(info.name()).toStdString();
    record.rssi = info.rssi();
    record.connectType = advertisedConnectionKind(info.coreConfigurations());
    if (record.connectType < 0)
        return std::nullopt;
    record.connectState = 0;
    return record;
}
