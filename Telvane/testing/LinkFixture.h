#pragma once

// The facade built on a recording library boundary and recording transport
// managers; released again after each test.

#include "CommunicationsManagement.h"
#include "RecordingCenterLink.h"
#include "RecordingTransports.h"
#include "Telvane.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

// A transport's record of a logger.
inline DataLoggerInfo loggerStatus(const char *deviceMac, int connectType, int connectState, int64_t deviceType)
{
    DataLoggerInfo info;
    info.deviceMac = deviceMac;
    info.connectType = connectType;
    info.connectState = connectState;
    info.deviceType = deviceType;
    return info;
}

class LinkFixture : public ::testing::Test
{
protected:
    // realLibrary: the recorder passes every call on to the real
    // data-processing library.
    void build(bool realLibrary);
    void SetUp() override { build(false); }
    void TearDown() override;
    void rebuild(bool realLibrary)
    {
        TearDown();
        build(realLibrary);
    }

    // Runs the event loop for the given time (timers and queued deliveries).
    static void spin(int ms);
    // Runs the event loop until done() holds or the time is up.
    static bool spinUntil(const std::function<bool()> &done, int ms = 3000);
    // Runs the event loop until what was queued to the manager before now
    // (a transport's status record) has been handled.
    bool awaitQueued() const;

    TransportLog log;
    RecordingUsb *usb = nullptr;
    RecordingSerial *serial = nullptr;
    RecordingBluetooth *bluetooth = nullptr;
    RecordingCenterLink *center = nullptr;
    CommunicationsManagement *manager = nullptr;
    Telvane *facade = nullptr;
};
