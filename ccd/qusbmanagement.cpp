/*
 * Finds the line cameras and keeps one open QUSBCommunication per camera in m_devices, under its
 * bus and address. With hotplug support, libusb callbacks are passed through later() to arrived()
 * and departed(); without it, this object's own thread calls scan() periodically and compares the
 * device list with m_devices. m_deviceMutex guards the map, while m_pollMutex keeps a scan and
 * stopManagement() apart. Packets go from a camera through dataRevice() and dataForwarding() to
 * ccdAnalyze. The event handling must keep running until the cameras are closed, since closing
 * waits for transfer callbacks.
 */
#include "qusbmanagement.h"

#include "ccdanalyze.h"
#include "ccdlogging.h"
#include "qusbcommunication.h"
#include "QUsbHandleEvent.h"
#include "UsbBackend.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

constexpr uint16_t kVendorIds[] = {0x4348, 0x1A86};
constexpr uint16_t kProductId = 0x5537;

// The camera's bulk endpoints of at least 64 bytes (the last ones found);
// interface 0, IN 0x82 and OUT 0x02 when there are none.
struct Endpoints {
    std::optional<int> interfaceNumber;
    std::optional<uint8_t> in, out;
};

// Each matching endpoint overwrites the earlier one of its direction, and the interface number
// comes from the last match of either direction. Bit 0x80 of the address gives the direction: 0x82
// goes to in, 0x02 to out.
Endpoints bulkEndpoints(libusb_device *device)
{
    Endpoints found;
    for (const UsbEndpointInfo &endpoint : UsbBackend::get()->endpoints(device)) {
        qCDebug(lcCcdUsb) << "endpointDes.bmAttributes:" << (endpoint.attributes & 0x03);
        // The low two bits of the attributes hold the transfer type.
        if ((endpoint.attributes & 0x03) != LIBUSB_TRANSFER_TYPE_BULK || endpoint.maxPacketSize < 64)
            continue;
        (endpoint.address & LIBUSB_ENDPOINT_IN ? found.in : found.out) = endpoint.address;
        found.interfaceNumber = endpoint.interfaceNumber;
    }
    return found;
}

// For the log: an endpoint that was not found prints as an empty string.
QString text(const auto &value)
{
    return value ? QString::number(*value) : QString();
}

QUSBManagement *g_instance = nullptr;

} // namespace

QUSBManagement *QUSBManagement::instance()
{
    if (!g_instance)
        g_instance = new QUSBManagement;
    return g_instance;
}

// Deleting a null pointer does nothing, so this may be called without an instance; a later
// instance() makes a new one.
void QUSBManagement::releaseInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

QUSBManagement::QUSBManagement()
{
    // Both types travel through queued connections, which need them registered under these names
    // to copy the arguments.
    qRegisterMetaType<dInfo>("dInfo");
    qRegisterMetaType<R_DATA_FLOW>("R_DATA_FLOW");
    connect(this, &QUSBManagement::dataForwarding, ccdAnalyze::instance(), &ccdAnalyze::addDataAnalyze,
            Qt::QueuedConnection);
}

QUSBManagement::~QUSBManagement()
{
    // Stopping comes first because it still uses the QUsbHandleEvent that the next line releases.
    stopManagement();
    QUsbHandleEvent::releaseUsbHandleEvent();
}

bool QUSBManagement::isLineCamera(uint16_t vendorId, uint16_t productId)
{
    return productId == kProductId && std::find(std::begin(kVendorIds), std::end(kVendorIds), vendorId) != std::end(kVendorIds);
}

// Bus 1, address 7 gives "1-7". The key identifies a connection, not a particular camera: plugged
// in again, the same one may get another address.
QString QUSBManagement::keyOf(libusb_device *device)
{
    UsbBackend *usb = UsbBackend::get();
    return QStringLiteral("%1-%2").arg(usb->getBusNumber(device)).arg(usb->getDeviceAddress(device));
}

// Works from any thread. The timer is started by a queued call in this object's thread, because a
// single shot needs a Qt event loop in the thread that starts it, which the libusb and scan
// threads are not assumed to have.
void QUSBManagement::later(int delayMs, std::function<void()> work)
{
    QMetaObject::invokeMethod(
        this, [this, delayMs, work = std::move(work)] { QTimer::singleShot(delayMs, this, work); },
        Qt::QueuedConnection);
}

void QUSBManagement::startManagement()
{
    QUsbHandleEvent *events = QUsbHandleEvent::getUsbHandleEvent();
    m_context = events->StartHandleEvent();
    if (!m_context) {
        qCWarning(lcCcdUsb) << "no libusb context: no camera can be found";
        return;
    }
    m_hotplug = events->hasHotplug();
    // LIBUSB_HOTPLUG_ENUMERATE also reports the devices that are already plugged in, so the
    // arrival callback covers them too.
    if (m_hotplug) {
        UsbBackend *usb = UsbBackend::get();
        const int arrived = usb->hotplugRegister(m_context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED,
                                                 LIBUSB_HOTPLUG_ENUMERATE, hotplugCallback, this, &m_arrivedHandle);
        qCDebug(lcCcdUsb) << "LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED:" << arrived;
        const int left = usb->hotplugRegister(m_context, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, LIBUSB_HOTPLUG_ENUMERATE,
                                              hotplugCallback, this, &m_leftHandle);
        qCDebug(lcCcdUsb) << "LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT:" << left;
        return;
    }
    // m_polling is set before the thread starts; run() would otherwise end at its first check.
    std::lock_guard lock(m_pollMutex);
    m_polling = true;
    start(QThread::InheritPriority);
}

void QUSBManagement::stopManagement()
{
    if (m_hotplug) {
        // The cameras are closed before the event handling stops, since closeDevice() waits for
        // callbacks that the event thread delivers.
        closeAll();
        if (m_context) {
            UsbBackend *usb = UsbBackend::get();
            usb->hotplugDeregister(m_context, m_arrivedHandle);
            qCDebug(lcCcdUsb) << "libusb_hotplug_deregister_callback1";
            usb->hotplugDeregister(m_context, m_leftHandle);
            qCDebug(lcCcdUsb) << "libusb_hotplug_deregister_callback1";
        } else {
            qCDebug(lcCcdUsb) << "StopManage context NULL";
        }
        // Work that later() has already queued finds this false and neither opens nor removes a
        // camera; it just returns its device reference.
        m_hotplug = false;
        m_context = nullptr;
        QUsbHandleEvent::getUsbHandleEvent()->StopHandleEvent();
        return;
    }
    {
        // Taking the mutex lets a running scan finish first, and clearing m_polling under it keeps
        // a further scan from opening cameras again. It is released before wait(), because run()
        // needs it to see the change.
        std::lock_guard lock(m_pollMutex);
        if (m_polling) {
            closeAll();
            m_polling = false;
        }
    }
    wait(); // the scan thread ends within one scan period
}

int LIBUSB_CALL QUSBManagement::hotplugCallback(libusb_context *, libusb_device *device, libusb_hotplug_event event,
                                                void *userData)
{
    auto *self = static_cast<QUSBManagement *>(userData);
    if (event != LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED && event != LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT)
        return 0;
    // The device is handled on the GUI thread, after libusb has let go of it.
    libusb_device *held = UsbBackend::get()->refDevice(device);
    // The reference taken above keeps the device valid until this work has run, and is returned
    // there whichever branch is taken.
    self->later(1, [self, held, event] {
        if (self->m_hotplug && event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED)
            self->arrived(held, kHotplugOpenAttempts);
        else if (self->m_hotplug)
            self->departed(held);
        UsbBackend::get()->unrefDevice(held);
    });
    // Returning 0 keeps the callback registered; 1 would make libusb remove it.
    return 0;
}

// Opens the device if it is a line camera and enters it in m_devices. m_deviceMutex is held
// through all attempts, so removals wait meanwhile. A scan passes one attempt, as a camera that
// failed to open has no key and is tried again at the next scan.
void QUSBManagement::arrived(libusb_device *device, int attempts)
{
    UsbBackend *usb = UsbBackend::get();
    std::unique_lock lock(m_deviceMutex);
    libusb_device_descriptor descriptor{};
    if (usb->getDeviceDescriptor(device, &descriptor) != 0 || !isLineCamera(descriptor.idVendor, descriptor.idProduct))
        return;
    const QString key = keyOf(device);
    const Endpoints found = bulkEndpoints(device);
    qCDebug(lcCcdUsb).nospace() << "interfaceNumber:" << text(found.interfaceNumber) << ",endpoint_IN:"
                                << text(found.in) << ",endpoint_OUT" << text(found.out);
    auto *camera = new QUSBCommunication(key, device, descriptor.idVendor, descriptor.idProduct,
                                         found.interfaceNumber.value_or(0), found.in.value_or(0x82),
                                         found.out.value_or(0x02));
    // Gives the camera the thread of this manager object, which is not the scan thread that run()
    // executes on.
    camera->moveToThread(thread()); // a scan makes it on the scan thread
    // Queued, because the signal is emitted on the libusb event thread and the slot is to run in
    // this object's thread.
    connect(camera, &QUSBCommunication::dataRevice, this, &QUSBManagement::dataRevice, Qt::QueuedConnection);
    bool opened = false;
    for (int attempt = 0; attempt < attempts && !opened; ++attempt)
        opened = camera->openDevice();
    if (!opened) {
        delete camera;
        return;
    }
    // A camera still listed under this key is closed and reported before the new one takes its
    // place; assigning directly would lose its pointer.
    removeKey(key);
    m_devices[key] = camera;
    const dInfo opening = camera->deviceInfo();
    const QPointer<QUSBCommunication> reported = camera;
    lock.unlock();
    // Reported only while the camera is still open under its key: one gone
    // in the meantime has already been reported gone.
    later(kReportDelayMs, [this, key, reported, opening] {
        std::unique_lock guard(m_deviceMutex);
        const auto found = m_devices.find(key);
        const bool open = reported && found != m_devices.end() && found->second == reported;
        guard.unlock();
        if (open)
            emit updatedeviceStatus(opening);
    });
}

// No check of the device type is needed: a device that was never opened has no key in m_devices
// and is ignored.
void QUSBManagement::departed(libusb_device *device)
{
    std::lock_guard lock(m_deviceMutex);
    qCDebug(lcCcdUsb) << "QUSBCommunication DisConnect";
    removeKey(keyOf(device));
}

// The caller holds m_deviceMutex. The entry leaves the map first, so the map does not keep a
// pointer that remove() may delete.
void QUSBManagement::removeKey(const QString &key)
{
    const auto found = m_devices.find(key);
    if (found == m_devices.end())
        return;
    QUSBCommunication *camera = found->second;
    m_devices.erase(found);
    remove(camera);
}

// The status is read after closing, so a closed camera is reported with connectState 0, and before
// the delete. A camera whose transfers are still out goes to m_kept instead, because their
// callbacks still point to it.
void QUSBManagement::remove(QUSBCommunication *camera)
{
    const bool closed = camera->closeDevice();
    emit updatedeviceStatus(camera->deviceInfo());
    if (closed)
        delete camera;
    else
        m_kept.append(camera);
}

void QUSBManagement::closeAll()
{
    std::lock_guard lock(m_deviceMutex);
    // remove() leaves the map alone, so the loop can go on over it; the stale pointers are cleared
    // afterwards.
    for (const auto &[key, camera] : m_devices)
        remove(camera);
    m_devices.clear();
}

void QUSBManagement::run()
{
    for (;;) {
        QThread::msleep(kScanPeriodMs);
        // Held during the whole scan, so stopManagement() cannot close the cameras halfway through
        // one.
        std::lock_guard lock(m_pollMutex);
        if (!m_polling)
            break;
        scan();
    }
    // In polling mode this thread stops the event handling itself, after its last scan;
    // stopManagement() has closed the cameras by then.
    m_context = nullptr;
    QUsbHandleEvent::getUsbHandleEvent()->StopHandleEvent();
}

void QUSBManagement::scan()
{
    UsbBackend *usb = UsbBackend::get();
    libusb_device **list = nullptr;
    const ssize_t count = usb->getDeviceList(m_context, &list);
    if (count < 0) {
        qCWarning(lcCcdUsb) << "libusb_get_device_list error_Code:" << count;
        return;
    }
    QList<QString> gone;
    {
        // Starts with every open key; the loop strikes out those still plugged in. With 1-4 and
        // 1-7 open and cameras 1-7 and 1-9 listed, 1-7 is struck out, 1-9 is opened as new, and
        // 1-4 remains and is removed. The lock ends with this block because arrived() takes it
        // itself.
        std::lock_guard lock(m_deviceMutex);
        for (const auto &[key, camera] : m_devices)
            gone.append(key);
    }
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (usb->getDeviceDescriptor(list[i], &descriptor) != 0 || !isLineCamera(descriptor.idVendor, descriptor.idProduct))
            continue;
        if (!gone.removeOne(keyOf(list[i])))
            arrived(list[i], 1);
    }
    // Cameras opened from the list hold their own device reference and do not depend on it any
    // longer.
    usb->freeDeviceList(list);
    std::lock_guard lock(m_deviceMutex);
    for (const QString &key : std::as_const(gone)) {
        qCDebug(lcCcdUsb) << "QUSBCommunication DisConnect";
        removeKey(key);
    }
}

void QUSBManagement::dataRevice(R_DATA_FLOW data)
{
    emit dataForwarding(data);
}
