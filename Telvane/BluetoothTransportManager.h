#pragma once

// What the communications manager drives on the Bluetooth side: discovery,
// connections, the frames of each transport, over-the-air updates, the name
// rules and the device facts that the data-processing library reports.
// sendData and the update* calls come from the data-processing library's
// threads and must be safe against the manager's own work.

#include "OrvCommon.h"

#include <QList>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class BluetoothTransportManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~BluetoothTransportManager() override;

    virtual void connectDevice(const QString &deviceMac) = 0;
    virtual void disConnectDevice(const QString &deviceMac) = 0;
    virtual void disconnectAll() = 0;
    virtual void startScanDevice() = 0;
    virtual void stopScanDevice() = 0;

    // The name the logger of that address advertises, as it stands.
    virtual QString getRealBluetoothName(const QString &deviceMac) const = 0;
    virtual QList<DataLoggerInfo> getCurrentConnectDevice() const = 0;

    virtual void setBluetoothNameFilterRule(const QList<QString> &prefixes) = 0;
    virtual void setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes) = 0;
    virtual void setDisableDeviceType(const QList<qint64> &types) = 0;
    virtual void setDeviceNameLanguage(const QString &language) = 0;
    virtual void loadDeviceNameInfo(const QString &expNamePath, const QString &bleNamePath) = 0;

    virtual void startOTA(const QString &deviceMac, const QString &file) = 0;
    virtual void sendData(const std::string &deviceMac, const std::vector<uchar> &data) = 0;

    // Facts reported by the data-processing library.
    virtual void updateDeviceInfo(const DataLoggerInfo &info) = 0;
    virtual void sendDataToDevice(const DataLoggerInfo &info) = 0;
    virtual void updateBleName(const setNameInfo &info) = 0;
    virtual void updateDeviceParameter(const dataLoggerParameterInfo &info) = 0;
    virtual void updateAttachmentParameter(const attachmentParameter &info) = 0;

    // The communications manager is done with this manager; the process-wide
    // instance is given back.
    virtual void release() = 0;

signals:
    void updatedeviceStatus(dInfo dataLoggerInfo);
    void dataRevice(R_DATA_FLOW data);
    void scanFinished();
    void bootLoaderDataRevice(QString deviceMac, std::vector<uchar> data);
    void otaProgress(QString deviceMac, double progress);
};
