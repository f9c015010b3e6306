#pragma once

#include "loggerlink.h"

// The main window's logger-link calls, made on the facade Telvane.
class TelvaneLoggerLink final : public LoggerLink
{
public:
    // Until the device side panel exists, the status reports it would act on
    // are written to the debug output ("[Link] logger ..."), so a connected
    // logger can be seen there.
    TelvaneLoggerLink();

    bool loadSensorDataBase(const QString &path) override;
    void loadDeviceNameInfo(const QString &usbNamePath, const QString &expNamePath,
                            const QString &bleNamePath) override;
    void setSystemLanguage(const QString &language) override;
    void setSensorDefaultDataSmooth(bool on) override;
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes) override;
    void setBluetoothNameFilterRule(const QList<QString> &prefixes) override;
    void setDisableDeviceType(const QList<qint64> &types) override;
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter) override;
    void stopCollect(const std::string &deviceMac) override;
    void stopScanDevice() override;
    void setCommType(int type) override;
};
