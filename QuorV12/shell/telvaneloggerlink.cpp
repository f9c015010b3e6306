/*
 * Passes the main window's logger calls straight on to the Telvane facade and writes the facade's
 * status reports to the debug log. The class keeps no state: each call fetches the facade anew and
 * forwards its arguments. Reports travel the other way, through a connection made in the
 * constructor.
 */
#include "telvaneloggerlink.h"

#include "shell/base/logcategories.h"

#include "Telvane.h"


namespace {

Telvane *facade()
{
    return Telvane::getDataLoggerCommunication();
}

} // namespace

TelvaneLoggerLink::TelvaneLoggerLink()
{
    // The facade is sender and context alike and the lambda captures nothing, so the connection
    // lasts as long as the facade, not this object. Each further TelvaneLoggerLink would add
    // another line per report.
    QObject::connect(facade(), &Telvane::updateDataLoggerStatus_SIGNAL, facade(), [](const dInfo &logger) {
        qCDebug(lcQuorLink).noquote() << QStringLiteral("[Link] logger %1 type %2 over connection %3, state %4")
                                  .arg(QString::fromStdString(logger.deviceMac))
                                  .arg(logger.deviceType)
                                  .arg(logger.connectType)
                                  .arg(logger.connectState);
    });
}

bool TelvaneLoggerLink::loadSensorDataBase(const QString &path)
{
    return facade()->loadSensorDataBase(path);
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

void TelvaneLoggerLink::stopScanDevice()
{
    facade()->stopScanDevice();
}

// The number is cast unchecked, so callers' values must match CONNECTTYPE; deviceInfoListView
// passes 0 for USB and 1 for serial.
void TelvaneLoggerLink::setCommType(int type)
{
    facade()->setCommType(static_cast<CONNECTTYPE>(type));
}
