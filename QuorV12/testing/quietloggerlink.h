#pragma once

#include "shell/loggerlink.h"

// A logger link that does nothing, for tests that build the main window
// without a logger (link the main program's window library).
class QuietLoggerLink : public LoggerLink
{
public:
    bool loadSensorDataBase(const QString &) override { return true; }
    void loadDeviceNameInfo(const QString &, const QString &, const QString &) override {}
    void setSystemLanguage(const QString &) override {}
    void setSensorDefaultDataSmooth(bool) override {}
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &) override {}
    void setBluetoothNameFilterRule(const QList<QString> &) override {}
    void setDisableDeviceType(const QList<qint64> &) override {}
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &) override {}
    void stopCollect(const std::string &) override {}
    void stopScanDevice() override {}
    void setCommType(int) override {}
};
