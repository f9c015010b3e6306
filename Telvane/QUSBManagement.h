#pragma once

// The USB manager. Until the USB transport lands it is idle: it finds no
// device, holds none and drops what it is given, so the logger link runs
// without USB loggers.

#include "UsbTransportManager.h"

class QUSBManagement final : public UsbTransportManager
{
    Q_OBJECT

public:
    static QUSBManagement *getUSBManagement();
    static void releaseUSBManagement();

    void StartManage() override {}
    void StopManage() override {}
    void closeAllDevices() override {}

    QList<DataLoggerInfo> getCurrentConnectDevice() const override { return {}; }
    bool findDevice(const std::string &) const override { return false; }
    void sendData(const std::string &, const std::vector<uchar> &) override {}

    void setDisableDeviceType(const QList<qint64> &) override {}
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &) override {}
    void setUSBDeviceNameLanguage(const QString &) override {}
    void loadDeviceNameInfo(const QString &) override {}

    void updateDeviceInfo(const DataLoggerInfo &) override {}
    void updateDeviceBytes(const DataLoggerInfo &) override {}
    void updateBleName(const setNameInfo &) override {}
    void updateDeviceParameter(const dataLoggerParameterInfo &) override {}
    void updateAttachmentParameter(const attachmentParameter &) override {}

    void getBootAppVersion(const std::string &) override {}
    void upgradeFirmware(const std::string &, int, const std::string &) override {}

    void release() override { releaseUSBManagement(); }

private:
    QUSBManagement() = default;
    static QUSBManagement *instance;
};
