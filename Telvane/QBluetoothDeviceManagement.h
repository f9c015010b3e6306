#pragma once

// The Bluetooth manager: runs discovery, reports every advertisement whose
// name passes the filter as a logger record, builds one transport per
// logger address on request (LE or the classic serial profile, by what the
// device offers), routes writes and record updates to it and relays its
// signals. A transport whose record reports state 0 is deleted; the next
// advertisement lists the logger again.
//
// Lives on the thread that created it. The data-processing library calls
// sendData and the update* operations from its own threads: those calls are
// posted to the manager's thread. Everything else is called on that thread.
// The computer is never made discoverable; the adapter is switched on only
// by a scan.

#include "BluetoothTransportManager.h"

#include <QBluetoothDeviceInfo>
#include <QMap>
#include <QStringList>

class BluetoothAdapter;
class QBluetoothBase;

class QBluetoothDeviceManagement final : public BluetoothTransportManager
{
    Q_OBJECT

public:
    static QBluetoothDeviceManagement *getBluetoothDeviceManagement();
    static void releaseBluetoothDeviceManagement();

    static constexpr int kLowEnergyDiscoveryTimeoutMs = 20000;

    void connectDevice(const QString &deviceMac) override;
    void disConnectDevice(const QString &deviceMac) override;
    void disconnectAll() override;
    void startScanDevice() override;
    void stopScanDevice() override;

    QString getRealBluetoothName(const QString &deviceMac) const override;
    QList<DataLoggerInfo> getCurrentConnectDevice() const override;

    void setBluetoothNameFilterRule(const QList<QString> &prefixes) override;
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &prefixes) override;
    void setDisableDeviceType(const QList<qint64> &types) override;
    void setDeviceNameLanguage(const QString &language) override;
    void loadDeviceNameInfo(const QString &expNamePath, const QString &bleNamePath) override;

    void startOTA(const QString &deviceMac, const QString &file) override;
    void sendData(const std::string &deviceMac, const std::vector<uchar> &data) override;

    void updateDeviceInfo(const DataLoggerInfo &info) override;
    void sendDataToDevice(const DataLoggerInfo &info) override;
    void updateBleName(const setNameInfo &info) override;
    void updateDeviceParameter(const dataLoggerParameterInfo &info) override;
    void updateAttachmentParameter(const attachmentParameter &info) override;

    void release() override { releaseBluetoothDeviceManagement(); }

public slots:
    void discoverDevice(const QBluetoothDeviceInfo &info);
    void deviceUpdated(const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields updatedFields);
    void updatedeviceStatus_SLOT(dInfo dataLoggerInfo);

private:
    QBluetoothDeviceManagement();
    ~QBluetoothDeviceManagement() override;

    // Runs work on the manager's thread: at once when called there, else
    // posted in call order.
    template <typename Work>
    void onOwnThread(Work work);
    void report(const QBluetoothDeviceInfo &info, const QStringList &filter);
    bool takeBackBootLoader(const QBluetoothDeviceInfo &info);
    QBluetoothBase *transport(const std::string &deviceMac) const;

    BluetoothAdapter *adapter = nullptr;
    QMap<QString, QBluetoothDeviceInfo> discoveredDevices;
    QMap<QString, QBluetoothBase *> connectDevices;
    QStringList bluetoothNameFilterRule;
    QStringList broadcastBluetoothNameFilterRule;
    QList<qint64> disableDeviceType;
};
