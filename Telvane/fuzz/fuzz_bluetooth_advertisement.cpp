// What the Bluetooth manager makes of an advertisement, on arbitrary ones:
// an address, a core configuration, a signal strength, a name and
// manufacturer data entries. A logger record carries the advertisement's
// address and is not connected.
#include "BluetoothAdvertisement.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

// Six address bytes, the core configuration (low two bits), the signal
// strength, a name length and the name, then entries of a company
// identifier (two bytes), a length and the data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 9)
        return 0;
    quint64 address = 0;
    for (int i = 0; i < 6; ++i)
        address = address << 8 | data[i];
    static constexpr QBluetoothDeviceInfo::CoreConfiguration configurations[] = {
        QBluetoothDeviceInfo::UnknownCoreConfiguration, QBluetoothDeviceInfo::LowEnergyCoreConfiguration,
        QBluetoothDeviceInfo::BaseRateCoreConfiguration, QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration};
    size_t at = 9;
    const size_t nameLength = std::min<size_t>(data[8], size - at);
    QBluetoothDeviceInfo info(QBluetoothAddress(address),
                              QString::fromUtf8(reinterpret_cast<const char *>(data) + at, qsizetype(nameLength)), 0);
    at += nameLength;
    info.setCoreConfigurations(configurations[data[6] & 3]);
    info.setRssi(qint16(int8_t(data[7])));
    while (at + 3 <= size) {
        const quint16 company = quint16(data[at] | data[at + 1] << 8);
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        info.setManufacturerData(company, QByteArray(reinterpret_cast<const char *>(data) + at + 3, qsizetype(length)));
        at += 3 + length;
    }
    for (const QStringList &prefixes : {QStringList{QString()}, QStringList{QStringLiteral("VP"), QStringLiteral("QD")}}) {
        const std::optional<DataLoggerInfo> logger = advertisedLogger(info, prefixes);
        if (logger && (logger->deviceMac != info.address().toString().toStdString() || logger->connectState != 0))
            __builtin_trap();
    }
    return 0;
}
