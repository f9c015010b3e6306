#pragma once

// A logger over Bluetooth LE. Connecting discovers the logger's services,
// takes its data service (by the table of data-service UUIDs), its write
// characteristic and its notifying characteristic, and switches the
// notifications on; the record then reports connection state 2. Notified
// bytes go through the framer of the logger's family. Writes go out in
// chunks the logger takes: 20 bytes, the MTU less 3 for family 67, or whole
// for families 60 and 96, 10 ms apart (on a timer).

#include "QBluetoothBase.h"

#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QPointer>
#include <QTimer>

#include <deque>

class GattClient;
class GattService;

class QLowEnergyBluetooth : public QBluetoothBase
{
    Q_OBJECT

public:
    QLowEnergyBluetooth(const QBluetoothDeviceInfo &info, QObject *parent = nullptr);
    ~QLowEnergyBluetooth() override;

    void connectDevice() override;
    void disConnectDevice() override;
    void writeData(const uchar *data, uint length) override;
    using QBluetoothBase::writeData;

    static bool isDataService(const QBluetoothUuid &uuid);
    static bool isWriteCharacteristic(const QBluetoothUuid &uuid);
    static bool isNotifyCharacteristic(const QBluetoothUuid &uuid);

    static constexpr int kChunkPauseMs = 10;
    static constexpr int kConnectedReportDelayMs = 100;

private slots:
    void onDeviceConnected();
    void onDeviceDisconnected();
    void onServiceDiscovered(const QBluetoothUuid &uuid);
    void onServiceScanDone();
    void onControllerError(QLowEnergyController::Error error);
    void onServiceStateChanged(QLowEnergyService::ServiceState state);
    void onCharacteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value);
    void serviceError(QLowEnergyService::ServiceError error);
    void descriptorWritten(const QBluetoothUuid &descriptor, const QByteArray &value);
    void mtuChanged(int mtu);

private:
    struct Chunk {
        QByteArray bytes;
        bool pauseAfter;
    };
    // Writes the queued chunks up to the next pause.
    void writeQueued();
    void dropWrites();

    GattClient *controller;
    QPointer<GattService> dataService;
    QBluetoothUuid writeCharacteristic;
    QBluetoothUuid notifyCharacteristic;
    QList<QBluetoothUuid> serviceList;
    int packetSize = 20;
    std::deque<Chunk> writeQueue;
    QTimer chunkPause;
};
