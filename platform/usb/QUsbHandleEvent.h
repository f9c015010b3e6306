#pragma once

// The libusb context of the process and the thread that handles its events
// in rounds of at most 100 microseconds; every transfer and hot-plug callback
// runs on it.

#include <libusb-1.0/libusb.h>

#include <QMutex>
#include <QThread>

#include <atomic>

class QUsbHandleEvent : public QThread
{
    Q_OBJECT

public:
    static QUsbHandleEvent *getUsbHandleEvent();
    static void releaseUsbHandleEvent();

    // Creates the context when there is none and starts the event thread;
    // null when libusb cannot be initialised.
    libusb_context *StartHandleEvent();
    void StopHandleEvent();

    bool hasHotplug() const { return hotplug; }
    bool isHandling() const { return running; }

protected:
    void run() override;

private:
    QUsbHandleEvent() = default;
    void initialise();

    static QUsbHandleEvent *instance;

    std::atomic<bool> running{false};
    QMutex mutex;
    libusb_context *context = nullptr;
    timeval timeout{0, 100};
    bool hotplug = false;
};
