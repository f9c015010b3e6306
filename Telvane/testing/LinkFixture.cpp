/*
 * Builds the facade on recording backends for each test and runs the Qt event loop while a test
 * waits. The fixture owns the three transports and deletes them itself, while the link is handed
 * over to the manager and center only points at it.
 */
#include "LinkFixture.h"

#include "OrvDataProcessingCenterLink.h"

#include <QThread>

void LinkFixture::build(bool realLibrary)
{
    usb = new RecordingUsb(log);
    serial = new RecordingSerial(log);
    bluetooth = new RecordingBluetooth(log);
    auto link = std::make_unique<RecordingCenterLink>(
        realLibrary ? std::make_unique<OrvDataProcessingCenterLink>() : nullptr);
    // Taken before the move below, which leaves link empty.
    center = link.get();

    CommunicationsManagement::Backends backends;
    backends.center = std::move(link);
    backends.usb = usb;
    backends.bluetooth = bluetooth;
    backends.serial = serial;
    manager = CommunicationsManagement::createCommunicationsManagement(std::move(backends));
    facade = Telvane::getDataLoggerCommunication();
}

void LinkFixture::TearDown()
{
    // The facade goes first, while the transports it was built on still exist.
    Telvane::releaseDataLoggerCommunication();
    delete usb;
    delete serial;
    delete bluetooth;
    facade = nullptr;
    manager = nullptr;
    center = nullptr;
}

void LinkFixture::spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

bool LinkFixture::awaitQueued() const
{
    bool handled = false;
    // Qt delivers events of equal priority to one receiver in posting order, so this marker runs
    // after what was queued to the manager earlier.
    QMetaObject::invokeMethod(manager, [&handled] { handled = true; }, Qt::QueuedConnection);
    return spinUntil([&handled] { return handled; });
}

bool LinkFixture::spinUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running the event loop.
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}
