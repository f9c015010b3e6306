#pragma once

// A logger over Bluetooth LE. Connecting discovers the logger's services,
// takes its data service (by the table of data-service UUIDs), its write
// characteristic and its notifying characteristic, and switches the
// notifications on; the record then reports connection state 2. Notified
// bytes go through the framer of the logger's family. Writes go out in
// chunks the logger takes: 20 bytes, the MTU less 3 for family 67, or whole
// for families 60 and 96, 10 ms apart (on a timer).
//
// A logger that offers an update service gets an over-the-air update engine
// (Orv_OTALibrary), which writes, reads and subscribes that service's
// characteristics through the transport; the engine's calls, from whatever
// thread, are posted to the transport's. When the logger restarts into its
// boot loader during an update the link loss is not reported: the transport
// asks for a scan (refresh) and the manager hands it the boot loader back
// (reconnectDevice) within the reconnection window, else the update fails.
// Every failure of an update is reported as progress -1.

#include "QBluetoothBase.h"

#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>

class GattClient;
class Orv_OTALibrary;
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
    static bool isUpdateService(const QBluetoothUuid &uuid);

    // Reads the firmware file (a Nordic package or a plain image) and starts
    // the update; a file that is refused sends nothing and reports -1.
    void startOTA(QString firmwarePath) override;
    // The logger is back as its boot loader: a new link to it, 2000 ms later.
    void reconnectDevice(const QBluetoothDeviceInfo &info);
    // While the update waits for the logger's boot loader.
    bool awaitsBootLoader() const { return reconnecting; }
    // The name the boot loader advertises: the engine's when it gives one
    // (namesBootLoader), else the logger's former name.
    QString getBootLoaderName() const;
    bool namesBootLoader() const;
    static constexpr int kReconnectDelayMs = 2000;
    // How long the boot loader has to come back.
    static int reconnectWindowMs;

    static constexpr int kChunkPauseMs = 10;
    static constexpr int kConnectedReportDelayMs = 100;

signals:
    void otaProgress(double progress);
    void refresh();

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
    void connectController();
    void createOtaEngine(const QBluetoothUuid &service);
    void attachOtaService(const QBluetoothUuid &service);
    void otaServiceStateChanged(QLowEnergyService::ServiceState state);
    // Runs work on the transport's thread, in call order; dropped once the
    // transport is gone.
    template <typename Work>
    void post(Work work);
    void otaFailed(const char *why);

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

    std::unique_ptr<Orv_OTALibrary, void (*)(Orv_OTALibrary *)> otaLibrary;
    QPointer<GattService> otaService;
    bool reconnecting = false; // the link dropped while the engine expects its boot loader
    bool otaRunning = false;   // started and not yet finished
    QTimer reconnectWindow;
};
