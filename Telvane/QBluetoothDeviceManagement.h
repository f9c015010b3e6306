#pragma once

// The Bluetooth manager. Until the Bluetooth transports land it is idle:
// discovery finds nothing, no transport is connected, names are unknown and
// what it is given is dropped.

#include "BluetoothTransportManager.h"

class QBluetoothDeviceManagement final : public BluetoothTransportManager
{
    Q_OBJECT

public:
    static QBluetoothDeviceManagement *getBluetoothDeviceManagement();
    static void releaseBluetoothDeviceManagement();

    void connectDevice(const QString &) override {}
    void disConnectDevice(const QString &) override {}
    void disconnectAll() override {}
    void startScanDevice() override {}
    void stopScanDevice() override {}

    QString getRealBluetoothName(const QString &) const override { return {}; }
    QList<DataLoggerInfo> getCurrentConnectDevice() const override { return {}; }

    void setBluetoothNameFilterRule(const QList<QString> &) override {}
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &) override {}
    void setDisableDeviceType(const QList<qint64> &) override {}
    void setDeviceNameLanguage(const QString &) override {}
    void loadDeviceNameInfo(const QString &, const QString &) override {}

    void startOTA(const QString &, const QString &) override {}
    void sendData(const std::string &, const std::vector<uchar> &) override {}

    void updateDeviceInfo(const DataLoggerInfo &) override {}
    void sendDataToDevice(const DataLoggerInfo &) override {}
    void updateBleName(const setNameInfo &) override {}
    void updateDeviceParameter(const dataLoggerParameterInfo &) override {}
    void updateAttachmentParameter(const attachmentParameter &) override {}

    void release() override { releaseBluetoothDeviceManagement(); }

private:
    QBluetoothDeviceManagement() = default;
    static QBluetoothDeviceManagement *instance;
};
