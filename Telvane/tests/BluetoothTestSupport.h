#pragma once

// For the tests of the Bluetooth transports and their manager: the
// simulated radio installed for one test, a peripheral the test scripts,
// and waiting on the event loop.

#include "SimulatedPeripheral.h"
#include "SimulatedRadio.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

inline bool spinUntil(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

inline void spin(int ms)
{
    spinUntil([] { return false; }, ms);
}

inline QBluetoothDeviceInfo advertisement(const QString &address, const QString &name,
                                          QBluetoothDeviceInfo::CoreConfigurations core =
                                              QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
{
    QBluetoothDeviceInfo info{QBluetoothAddress(address), name, 0};
    info.setCoreConfigurations(core);
    return info;
}

// A device that keeps what the computer does and answers as the test says.
class ScriptedPeripheral : public SimulatedPeripheral
{
public:
    using SimulatedPeripheral::SimulatedPeripheral;
    using SimulatedPeripheral::dropLink;
    using SimulatedPeripheral::notify;
    using SimulatedPeripheral::sendSerial;

    void linkOpened(Link link) override { opened.append(link); }
    void linkClosed() override { ++closed; }
    void serialReceived(const QByteArray &bytes) override { serial.append(bytes); }

    QList<Link> opened;
    int closed = 0;
    QList<QByteArray> serial;
};

// Installs a simulated radio for the test.
class RadioFixture : public ::testing::Test
{
protected:
    void SetUp() override { BluetoothRadio::set(&radio); }
    void TearDown() override { BluetoothRadio::set(nullptr); }

    SimulatedRadio radio;
};
