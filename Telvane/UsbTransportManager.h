#pragma once

// What the communications manager drives on the USB side: discovery and the
// device map, the frames of each device, the device facts that the
// data-processing library reports, and the wired firmware upgrade.
//
// Calls marked "any thread" come from the data-processing library's threads
// (callback dispatch) and must be safe against the manager's own threads.

#include "OrvCommon.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class UsbTransportManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UsbTransportManager() override;

    virtual void StartManage() = 0;
    virtual void StopManage() = 0;
    virtual void closeAllDevices() = 0;

    virtual QList<DataLoggerInfo> getCurrentConnectDevice() const = 0;
    virtual bool findDevice(const std::string &deviceMac) const = 0;                       // any thread
    virtual void sendData(const std::string &deviceMac, const std::vector<uchar> &data) = 0; // any thread

    virtual void setDisableDeviceType(const QList<qint64> &types) = 0;
    virtual void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter) = 0;
    virtual void setUSBDeviceNameLanguage(const QString &language) = 0;
    virtual void loadDeviceNameInfo(const QString &path) = 0;

    // Facts reported by the data-processing library (any thread).
    virtual void updateDeviceInfo(const DataLoggerInfo &info) = 0;
    virtual void updateDeviceBytes(const DataLoggerInfo &info) = 0;
    virtual void updateBleName(const setNameInfo &info) = 0;
    virtual void updateDeviceParameter(const dataLoggerParameterInfo &info) = 0;
    virtual void updateAttachmentParameter(const attachmentParameter &info) = 0;

    virtual void getBootAppVersion(const std::string &deviceMac) = 0;
    virtual void upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file) = 0;

    // The communications manager is done with this manager (it is being
    // destroyed); the process-wide instance is given back.
    virtual void release() = 0;

signals:
    void dataForwarding(R_DATA_FLOW data);
    void updatedeviceStatus(dInfo dataLoggerInfo);
    void bootLoaderDataRevice(QString deviceMac, std::vector<uchar> data);
    void fwUpgradeProcess(QString deviceMac, double progress);
    void bootModeFirwareInfo(QString deviceMac, int firwareType, QString firwareVersion);
};
