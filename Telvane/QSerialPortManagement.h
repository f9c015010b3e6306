#pragma once

// The serial port manager: a scan every 500 ms turns each listed port that
// opens into a logger (one QSerialPortCommunication), keeps the port objects
// by device id, routes packets and device types to them and relays their
// frames and state changes. The scan runs on a thread of its own; the port
// objects live in a second thread that runs an event loop, so their port
// notifications and queued writes arrive.
//
// A port whose device went away (a resource error, or no longer listed) is
// deleted and dropped from the map, so a logger plugged in again is opened
// again at the next scan.

#include "SerialTransportManager.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class QSerialPortCommunication;

class QSerialPortManagement final : public SerialTransportManager
{
    Q_OBJECT

public:
    static QSerialPortManagement *getInstance();
    static void releaseInstance();

    void startScanning() override;
    // Waits for a scan in progress and its pause, then for the scan thread;
    // then closes every open port (each reports connectState 0).
    void stopScanning() override;

    void sendData(const std::string &deviceMac, const std::vector<uchar> &data) override;
    void updateDeviceType(const DataLoggerInfo &info) override;
    void setDeviceType(const DataLoggerInfo &info) override;
    void updateAttachmentParameter(const attachmentParameter &info) override;
    QList<DataLoggerInfo> getCurrentConnectDevice() const override;

    void release() override { releaseInstance(); }

private:
    QSerialPortManagement();
    ~QSerialPortManagement() override;

    void run();
    void scan();
    void removePort(const QString &key);
    // One read's frames of a port (its thread): as framesForwarding, or one
    // dataForwarding a frame made in the port's own record.
    void forwardFrames(receiveDataFlow &record, const DataLoggerInfo &sender, ReceivedFrames frames);

    static QSerialPortManagement *instance;

    QMutex lock;             // held by each scan; released during the pause after it
    QWaitCondition scanStopped; // ends the pause at once when scanning stops
    std::atomic<bool> running{false};
    mutable QMutex portsMutex; // guards ports against the lookups of the callback threads
    QMap<QString, QSerialPortCommunication *> ports;
    QThread *scanThread = nullptr;
    QThread portThread;
};
