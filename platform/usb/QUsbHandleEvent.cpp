/*
 * Keeps one libusb context and a thread that handles its events in short rounds. Starting creates
 * the context if there is none and launches the thread. Stopping clears a flag that the loop reads
 * before each round, and the thread itself closes the context on its way out, so a later start
 * sets up a new one. The mutex is held for the whole of each round.
 */
#include "QUsbHandleEvent.h"

#include "UsbLogging.h"
#include "UsbBackend.h"

#include <QMutexLocker>

QUsbHandleEvent *QUsbHandleEvent::instance = nullptr;

QUsbHandleEvent *QUsbHandleEvent::getUsbHandleEvent()
{
    if (!instance)
        instance = new QUsbHandleEvent;
    return instance;
}

void QUsbHandleEvent::releaseUsbHandleEvent()
{
    if (!instance)
        return;
    instance->StopHandleEvent();
    // A QThread must not be destroyed while it runs, and StopHandleEvent returns without waiting
    // when the flag is already clear.
    instance->wait();
    delete instance;
    instance = nullptr;
}

void QUsbHandleEvent::initialise()
{
    UsbBackend *usb = UsbBackend::get();
    const int result = usb->init(&context);
    if (result != 0) {
        qCWarning(lcPlatformUsb) << "libusb Init:" << result;
        context = nullptr;
        return;
    }
    const int option = usb->setOption(context, LIBUSB_OPTION_USE_USBDK);
    if (option != 0)
        qCDebug(lcPlatformUsb) << libusb_error_name(option);
    if (usb->hasCapability(LIBUSB_CAP_HAS_CAPABILITY)) {
        qCDebug(lcPlatformUsb) << "LIBUSB_CAP_HAS_CAPABILITY";
        if (usb->hasCapability(LIBUSB_CAP_HAS_HOTPLUG)) {
            qCDebug(lcPlatformUsb) << "LIBUSB_CAP_HAS_HOTPLUG";
            hotplug = true;
        }
    }
}

libusb_context *QUsbHandleEvent::StartHandleEvent()
{
    QMutexLocker lock(&mutex);
    if (!running && !context)
        initialise();
    if (context && !running) {
        wait(); // a round that is still ending
        running = true;
        start();
    }
    return context;
}

void QUsbHandleEvent::StopHandleEvent()
{
    QMutexLocker lock(&mutex);
    if (!running)
        return;
    running = false;
    // The loop needs this mutex to see the flag and to close the context, so waiting with it held
    // would never end.
    lock.unlock();
    wait();
    qCDebug(lcPlatformUsb) << "QUsbHandleEvent::StopHandleEvent()";
}

void QUsbHandleEvent::run()
{
    UsbBackend *usb = UsbBackend::get();
    for (;;) {
        QMutexLocker lock(&mutex);
        if (!running)
            break;
        // libusb gets a copy, so the member keeps its 100 microseconds for the next round.
        timeval round = timeout;
        usb->handleEventsTimeout(context, &round);
    }
    QMutexLocker lock(&mutex);
    usb->exit(context);
    context = nullptr;
    hotplug = false;
}
