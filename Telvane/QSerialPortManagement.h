#pragma once

// The serial port manager. Until the serial transport lands it is idle: the
// scan finds no port and what it is given is dropped.

#include "SerialTransportManager.h"

class QSerialPortManagement final : public SerialTransportManager
{
    Q_OBJECT

public:
    static QSerialPortManagement *getInstance();
    static void releaseInstance();

    void startScanning() override {}
    void stopScanning() override {}

    void sendData(const std::string &, const std::vector<uchar> &) override {}
    void updateDeviceType(const DataLoggerInfo &) override {}
    void setDeviceType(const DataLoggerInfo &) override {}

    void release() override { releaseInstance(); }

private:
    QSerialPortManagement() = default;
    static QSerialPortManagement *instance;
};
