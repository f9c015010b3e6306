#include "telvaneloggerlink.h"

#include "Telvane.h"

namespace {

Telvane *facade()
{
    return Telvane::getDataLoggerCommunication();
}

} // namespace

void TelvaneLoggerLink::loadSensorDataBase(const QString &path)
{
    facade()->loadSensorDataBase(path);
}

void TelvaneLoggerLink::loadDeviceNameInfo(const QString &usbNamePath, const QString &expNamePath,
                                           const QString &bleNamePath)
{
    facade()->loadDeviceNameInfo(usbNamePath, expNamePath, bleNamePath);
}

void TelvaneLoggerLink::setSystemLanguage(const QString &language)
{
    facade()->setSystemLanguage(language);
}

void TelvaneLoggerLink::setSensorDefaultDataSmooth(bool on)
{
    facade()->setSensorDefaultDataSmooth(on);
}

void TelvaneLoggerLink::setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    facade()->setBroadcastBluetoothNameFilterRule(prefixes);
}

void TelvaneLoggerLink::setBluetoothNameFilterRule(const QList<QString> &prefixes)
{
    facade()->setBluetoothNameFilterRule(prefixes);
}

void TelvaneLoggerLink::setDisableDeviceType(const QList<qint64> &types)
{
    facade()->setDisableDeviceType(types);
}

void TelvaneLoggerLink::setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter)
{
    facade()->setVIDPIDFilter(filter);
}

void TelvaneLoggerLink::stopCollect(const std::string &deviceMac)
{
    facade()->stopCollect(deviceMac);
}
