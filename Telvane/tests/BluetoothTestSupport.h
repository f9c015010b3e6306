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

// Handles the events posted so far and those they post in turn: the
// simulated radio delivers everything as posted events, and a link's longest
// chain (connection, discovery, service details, notifications switched on)
// is shorter than the rounds, each of which ends with a marker posted after
// all that came before it. Timers are not waited for.
inline bool settle(int rounds = 10)
{
    for (int round = 0; round < rounds; ++round) {
        bool reached = false;
        QObject marker;
        QMetaObject::invokeMethod(&marker, [&reached] { reached = true; }, Qt::QueuedConnection);
        if (!spinUntil([&reached] { return reached; }))
            return false;
    }
    return true;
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
