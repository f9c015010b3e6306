#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <string>

// The logger-link calls the main window makes: its one-time set-up and the
// final stop of collection. The program sets up the facade Telvane behind it
// (TelvaneLoggerLink) before it builds the window; a test sets a recorder.
class LoggerLink
{
public:
    virtual ~LoggerLink();

    // False when the sensor database gave no table.
    virtual bool loadSensorDataBase(const QString &path) = 0;
    virtual void loadDeviceNameInfo(const QString &usbNamePath, const QString &expNamePath,
                                    const QString &bleNamePath) = 0;
    virtual void setSystemLanguage(const QString &language) = 0;
    virtual void setSensorDefaultDataSmooth(bool on) = 0;
    virtual void setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes) = 0;
    virtual void setBluetoothNameFilterRule(const QList<QString> &prefixes) = 0;
    virtual void setDisableDeviceType(const QList<qint64> &types) = 0;
    virtual void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter) = 0;
    virtual void stopCollect(const std::string &deviceMac) = 0;
    virtual void stopScanDevice() = 0;
    // type: a CONNECTTYPE value (0 USB, 1 serial, 2 and 3 Bluetooth).
    virtual void setCommType(int type) = 0;
};

// The link set up last; using it before one is set ends the program.
LoggerLink &loggerLink();
// Not owned.
void setLoggerLink(LoggerLink *link);
