/*
 * Keeps the map of open loggers in step with what is plugged in, and routes calls to the logger
 * they name. Arrivals and departures come either from libusb's hotplug callback, passed on to the
 * manager's thread, or from a polling thread that compares the device list with the map. The map
 * is keyed by bus and address, while callers name a logger by its deviceMac text, so calls search
 * the records. devicesMutex guards the map. An object that an upgrade expects back stays in the
 * map after closing, so the returning logger can be attached to it.
 */
#include "QUSBManagement.h"

#include "CommunicationsManagement.h"
#include "DeviceNameTables.h"
#include "QUSBCommunication.h"
#include "QUsbHandleEvent.h"
#include "TelvaneLogging.h"
#include "UsbBackend.h"

#include <QDir>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

QUSBManagement *QUSBManagement::instance = nullptr;
// Atomic because the polling thread clears it while other threads may read it. Null means there is
// no USB session, and scanDevices then does nothing.
std::atomic<libusb_context *> QUSBManagement::context{nullptr};

namespace {

// The USB name table of the process: model id to display name.
struct NameTable {
    QMutex mutex;
    QString language = "en";
    QMap<int, QString> chinese;
    QMap<int, QString> english;
    // Set by the first load, whether or not that load found entries.
    bool loaded = false;
};

// Built on first use, so the static name functions work before a manager exists.
NameTable &names()
{
    static NameTable table;
    return table;
}

// Vendor id to the product ids that are opened as loggers; setVIDPIDFilter can replace it.
QMap<ushort, QList<ushort>> builtInFilter()
{
    QList<ushort> vuved{0x3801, 0x3803};
    // Adds the 1024 ids from 0x3C00 to 0x3FFF. The upper end must stay below 0xFFFF, or the 16-bit
    // counter would wrap round and the loop would not end.
    for (ushort id = 0x3C00; id <= 0x3FFF; ++id)
        vuved.append(id);
    vuved += {0x4000, 0x4001};
    return {
        {0x4348, {0x5537}},
        {0x16C1, {0xC002, 0xC003}},
        {0x811E, {0x8846}},
        {0x1915, {0x520F, 0x3802}},
        {0x0483, {0x5740, 0x3801, 0x2006, 0x280E, 0x4001}},
        {0x1A86, {0x5537, 0x55D3, 0x7523}},
        {0x314B, vuved},
        {0x8866, {0x6688}},
        {0x28E9, {0x018A, 0x4002, 0x4003, 0x4004}},
    };
}

// Devices whose key is the text of their string descriptor 1.
bool keyedByDescriptor(quint64 vendor, quint64 product)
{
    // Such a key does not depend on the bus address, which can change when a logger is plugged in
    // again, so it can be matched with its kept object at a new address.
    return (vendor == 0x0483 && (product == 0x2006 || product == 0x3801)) || (vendor == 0x8866 && product == 0x6688) ||
           (vendor == 0x314B && product == 0x3801);
}

} // namespace

// The manager belongs to the thread that makes the first call. That thread needs a running event
// loop, because hotplug events, queued signals and timers are handled there.
QUSBManagement *QUSBManagement::getUSBManagement()
{
    if (!instance)
        instance = new QUSBManagement;
    return instance;
}

// Closes and reports the remaining loggers through the destructor; a later getUSBManagement starts
// with a new manager.
void QUSBManagement::releaseUSBManagement()
{
    delete instance;
    instance = nullptr;
}

QUSBManagement::QUSBManagement()
    : vidPidFilter(builtInFilter())
{
    // Queued signals copy their arguments, and for that Qt has to know these types by name.
    qRegisterMetaType<std::string>("string");
    qRegisterMetaType<std::vector<uchar>>("std::vector<uchar>");
    qRegisterMetaType<R_DATA_FLOW>("R_DATA_FLOW");
    qRegisterMetaType<dInfo>("dInfo");
    // Queued because updateDeviceInfo emits this signal while it holds devicesMutex; the slot then
    // runs after the lock is gone.
    connect(this, &QUSBManagement::getDeviceName_SIGNAL, this, &QUSBManagement::getDeviceName_SLOT, Qt::QueuedConnection);
}

// The polling thread uses this object, so it is waited for before anything is torn down. The event
// handler is released last, since closing a device needs the event thread to bring its cancelled
// transfers back.
QUSBManagement::~QUSBManagement()
{
    StopManage();
    if (pollingThread) {
        pollingThread->wait();
        delete pollingThread;
    }
    closeAllDevices(); // kept devices of an upgrade that never came back
    QUsbHandleEvent::releaseUsbHandleEvent();
}

// Bus number above the low eight bits, device address in them: bus 1 and address 5 give 0x105. USB
// addresses end at 127, so the two parts cannot overlap.
quint64 QUSBManagement::keyOf(libusb_device *device)
{
    UsbBackend *usb = UsbBackend::get();
    return static_cast<quint64>(usb->getBusNumber(device)) << 8 | usb->getDeviceAddress(device);
}

// Chooses between hotplug events and polling; a null context also leads to polling. The choice is
// kept in hotplugMode, which StopManage and the endpoint search consult later.
void QUSBManagement::StartManage()
{
    QUsbHandleEvent *events = QUsbHandleEvent::getUsbHandleEvent();
    context = events->StartHandleEvent();
    if (context && events->hasHotplug()) {
        qCDebug(lcTelvaneUsb) << "支持热插拔";
        hotplugMode = true;
        UsbBackend *usb = UsbBackend::get();
        // The enumerate flag makes libusb report devices that are already plugged in, so they need
        // no separate scan.
        usb->hotplugRegister(context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED, LIBUSB_HOTPLUG_ENUMERATE, hotplugCallback,
                             this, &arrivedHandle);
        qCDebug(lcTelvaneUsb) << "LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED:" << arrivedHandle;
        usb->hotplugRegister(context, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, LIBUSB_HOTPLUG_ENUMERATE, hotplugCallback, this,
                             &leftHandle);
        qCDebug(lcTelvaneUsb) << "LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT:" << leftHandle;
        return;
    }
    qCDebug(lcTelvaneUsb) << "不支持热插拔";
    hotplugMode = false;
    QMutexLocker lock(&manageMutex);
    managing = true;
    // After a stop the thread runs on until its next check. Started again before that, it finds
    // managing set and simply continues, so no second thread is made.
    if (runActive)
        return;
    if (pollingThread) {
        // The earlier thread has already left its loop, so this wait is short; it must have
        // finished before its object is deleted.
        pollingThread->wait();
        delete pollingThread;
    }
    runActive = true;
    pollingThread = QThread::create([this] { run(); });
    pollingThread->start();
}

// When polling, it closes the loggers and clears managing; the thread sees this at its next check
// and shuts down the event handling itself.
void QUSBManagement::StopManage()
{
    if (hotplugMode) {
        closeAllDevices();
        if (libusb_context *ctx = context) {
            UsbBackend::get()->hotplugDeregister(ctx, arrivedHandle);
            UsbBackend::get()->hotplugDeregister(ctx, leftHandle);
        } else {
            qCDebug(lcTelvaneUsb) << "StopManage context NULL";
        }
        context = nullptr;
        return;
    }
    // Waits for a scan in progress, so that loggers are not closed and deleted in the middle of
    // it.
    QMutexLocker lock(&manageMutex);
    if (managing) {
        closeAllDevices();
        managing = false;
    }
}

// Body of the polling thread. manageMutex is held for the check and the whole scan, so a stop
// takes effect between two scans.
void QUSBManagement::run()
{
    for (;;) {
        // Sleeps without the lock, which lets StartManage and StopManage in between scans.
        QThread::msleep(500);
        QMutexLocker lock(&manageMutex);
        if (!managing)
            break;
        scanDevices();
    }
    context = nullptr;
    QUsbHandleEvent::getUsbHandleEvent()->StopHandleEvent();
    runActive = false;
}

bool QUSBManagement::isDeviceAccepted(ushort vendorId, ushort productId) const
{
    const auto found = vidPidFilter.constFind(vendorId);
    return found != vidPidFilter.constEnd() && found->contains(productId);
}

// Picks the bulk endpoints whose packet size reaches the threshold. If several fit, the last one
// of each direction wins, and the interface is that of the last match in either direction. Texts
// are left empty when nothing fits, and QUSBCommunication then uses its defaults. The numbers are
// decimal: 0x81 becomes "129".
QUSBManagement::Endpoints QUSBManagement::findBulkEndpoints(libusb_device *device, int threshold) const
{
    Endpoints found;
    for (const UsbEndpointInfo &endpoint : UsbBackend::get()->endpoints(device)) {
        if (!hotplugMode)
            qCDebug(lcTelvaneUsb) << "endpointDes.bmAttributes:" << (endpoint.attributes & 3);
        // The low two bits of the attributes hold the transfer type.
        if ((endpoint.attributes & 3) != LIBUSB_TRANSFER_TYPE_BULK || endpoint.maxPacketSize < threshold)
            continue;
        if (endpoint.address & LIBUSB_ENDPOINT_IN) {
            found.in = QString::number(endpoint.address);
            if (!hotplugMode)
                found.inPacketSize = endpoint.maxPacketSize;
        } else {
            found.out = QString::number(endpoint.address);
        }
        found.interfaceNumber = QString::number(endpoint.interfaceNumber);
    }
    return found;
}

// The key by which a logger is known outside this class. The handle must be open, as some products
// are asked for a descriptor; if that fails, the bus address serves as the key.
QString QUSBManagement::deviceKey(libusb_device *device, libusb_device_handle *handle,
                                  const libusb_device_descriptor &d) const
{
    const QString address = QString::number(UsbBackend::get()->getDeviceAddress(device));
    if (!keyedByDescriptor(d.idVendor, d.idProduct))
        return address;
    bool ok = false;
    const QString text = QUSBCommunication::readStringDescriptor(handle, 1, &ok);
    return ok ? text : address;
}

// Call with devicesMutex held, and keep holding it while using the result, because another thread
// may delete the object otherwise.
QUSBCommunication *QUSBManagement::findDeviceObject(const std::string &deviceMac) const
{
    for (QUSBCommunication *device : devices)
        if (device->getDeviceInfo().deviceMac == deviceMac)
            return device;
    return nullptr;
}

bool QUSBManagement::findDevice(const std::string &deviceMac) const
{
    QMutexLocker lock(&devicesMutex);
    return findDeviceObject(deviceMac) != nullptr;
}

// Makes an object but neither opens it nor puts it in the map; both are up to the caller, who
// deletes it if opening fails.
QUSBCommunication *QUSBManagement::newDevice(quint64 address, libusb_device *device, const libusb_device_descriptor &d,
                                             const Endpoints &endpoints, libusb_device_handle *handle)
{
    auto *object = new QUSBCommunication(address, device, d.idVendor, d.idProduct, endpoints.interfaceNumber,
                                         endpoints.in, endpoints.out, endpoints.inPacketSize, handle);
    object->setDisableDeviceType(disabledTypes);
    object->moveToThread(thread()); // made on the polling thread, which runs no event loop
    // Received frames are emitted on the event thread. Queuing them moves the receivers' work to
    // the manager's thread, so the callback can submit its transfer again without waiting for
    // them.
    connect(object, &QUSBCommunication::dataRevice, this, &QUSBManagement::dataRevice, Qt::QueuedConnection);
    connect(object, &QUSBCommunication::fwUpgradeProcess, this, &QUSBManagement::fwUpgradeProcess, Qt::QueuedConnection);
    connect(object, &QUSBCommunication::bootModeFirwareInfo, this, &QUSBManagement::bootModeFirwareInfo,
            Qt::QueuedConnection);
    return object;
}

void QUSBManagement::report(QUSBCommunication *device)
{
    emit updatedeviceStatus(device->getDeviceInfo());
}

// One polling round, called with manageMutex held. It starts with all known keys in gone and
// crosses off those still plugged in. With 0x105 and 0x106 in the map and 0x105 in the list, 0x106
// is left and gets disconnected.
void QUSBManagement::scanDevices()
{
    UsbBackend *usb = UsbBackend::get();
    libusb_context *ctx = context;
    if (!ctx)
        return;
    libusb_device **list = nullptr;
    const ssize_t count = usb->getDeviceList(ctx, &list);
    if (count < 0) {
        qCWarning(lcTelvaneUsb) << "libusb_get_device_list error_Code:" << count;
        return;
    }
    QList<quint64> gone;
    {
        QMutexLocker lock(&devicesMutex);
        gone = devices.keys();
    }
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device *device = list[i];
        libusb_device_descriptor d{};
        if (usb->getDeviceDescriptor(device, &d) != 0)
            continue;
        const int bus = usb->getBusNumber(device);
        const int port = usb->getPortNumber(device);
        if (!isDeviceAccepted(d.idVendor, d.idProduct))
            continue;
        const quint64 key = keyOf(device);
        QUSBCommunication *present;
        {
            // Locked just for the lookup: the rest of this loop sleeps and talks to devices, and
            // other threads should not have to wait for that.
            QMutexLocker lock(&devicesMutex);
            present = devices.value(key);
        }
        if (present) {
            // The same ids at the same place mean the logger is still there. Different ids mean
            // that it came back as another device, for instance after a change to or from its boot
            // loader, so the old connection is closed and set up anew.
            if (present->getVendorId() == d.idVendor && present->getProductId() == d.idProduct) {
                gone.removeOne(key);
                continue;
            }
            qCDebug(lcTelvaneUsb) << "GetUsbDeviceFromUsbAdd:" << usb->getDeviceAddress(device);
            present->closeDevice();
            QThread::msleep(100);
            // The key stays in gone, so disconnectDevices removes the object unless an upgrade
            // keeps it; after a removal the next scan finds the place free and creates a new one.
            if (d.idProduct == 0x4004)
                continue; // reported as gone below
            addDevice(device);
            gone.removeOne(key);
            continue;
        }
        qCDebug(lcTelvaneUsb) << "bus_number:" << bus << "port_number:" << port;
        // Gives a newly plugged logger time before it is opened. It applies per new device, so two
        // of them lengthen the scan by at least a second.
        QThread::msleep(500);
        createDevice(device);
    }
    // Called even with an empty list, because it also clears out loggers that were marked
    // inactive.
    disconnectDevices(gone);
    usb->freeDeviceList(list);
}

// Polling path for a device at a place without an object. The device is opened first, since its
// key may have to be read from it. The key then decides: an open object with the same key wins and
// the new handle is closed, a closed one is re-attached, and otherwise a new object is made.
void QUSBManagement::createDevice(libusb_device *device)
{
    UsbBackend *usb = UsbBackend::get();
    qCDebug(lcTelvaneUsb) << "createDevice1";
    libusb_device_descriptor d{};
    usb->getDeviceDescriptor(device, &d);
    const quint64 address = usb->getDeviceAddress(device);
    qCDebug(lcTelvaneUsb) << "createDevice1.2";
    libusb_device_handle *handle = nullptr;
    const int opened = usb->open(device, &handle);
    qCDebug(lcTelvaneUsb) << "createDevice1.3";
    if (opened != 0) {
        qCDebug(lcTelvaneUsb) << "add:" << address << ",libusb_open:" << opened;
        return;
    }
    qCDebug(lcTelvaneUsb) << "createDevice2";
    const QString key = deviceKey(device, handle, d);
    const Endpoints endpoints = findBulkEndpoints(device, 32);
    qCDebug(lcTelvaneUsb) << "interfaceNumber:" << endpoints.interfaceNumber << ",endpoint_IN:" << endpoints.in << ",endpoint_OUT"
             << endpoints.out << ",maxPacketSize_IN" << endpoints.inPacketSize;
    qCDebug(lcTelvaneUsb) << "deviceMac:" << key << "createDevice3";

    QMutexLocker lock(&devicesMutex);
    QUSBCommunication *kept = findDeviceObject(key.toStdString());
    qCDebug(lcTelvaneUsb) << "createDevice4";
    if (kept) {
        qCDebug(lcTelvaneUsb) << "Reconnect:" << kept->getDeviceAddress();
        // A non-zero address means that the object found is still open.
        if (kept->getDeviceAddress() != 0) {
            usb->close(handle);
            return;
        }
        const quint64 oldKey = devices.key(kept);
        if (kept->reOpenDevice(address, device, d.idVendor, d.idProduct, endpoints.interfaceNumber, endpoints.in,
                               endpoints.out, handle)) {
            // Removed before the insertion because both keys are equal when the logger returns at
            // the same place; the other way round, the entry just added would be taken out.
            devices.remove(oldKey);
            devices.insert(keyOf(device), kept);
            report(kept);
        }
        return;
    }
    // Opening can take a while. The new object is not in the map yet, so other threads cannot
    // reach it and the lock is not needed.
    lock.unlock();
    QUSBCommunication *object = newDevice(address, device, d, endpoints, handle);
    if (!object->openDevice()) {
        // openDevice has already closed the handle on failure. Nothing was reported for this
        // logger, so nothing has to be taken back.
        delete object;
        return;
    }
    {
        QMutexLocker insert(&devicesMutex);
        devices.insert(keyOf(device), object);
    }
    QThread::msleep(200);
    report(object);
}

// Re-attaches a logger whose ids changed in place. Unlike createDevice it makes no new object:
// without a match on the key it closes the handle and leaves the map alone. It sends no report
// either.
void QUSBManagement::addDevice(libusb_device *device)
{
    UsbBackend *usb = UsbBackend::get();
    libusb_device_descriptor d{};
    usb->getDeviceDescriptor(device, &d);
    const quint64 address = usb->getDeviceAddress(device);
    libusb_device_handle *handle = nullptr;
    const int opened = usb->open(device, &handle);
    if (opened != 0) {
        qCDebug(lcTelvaneUsb) << "add:" << address << ",libusb_open:" << opened;
        return;
    }
    const QString key = deviceKey(device, handle, d);
    const Endpoints endpoints = findBulkEndpoints(device, 32);
    QMutexLocker lock(&devicesMutex);
    QUSBCommunication *object = findDeviceObject(key.toStdString());
    if (!object) {
        usb->close(handle);
        return;
    }
    object->reOpenDevice(address, device, d.idVendor, d.idProduct, endpoints.interfaceNumber, endpoints.in,
                         endpoints.out, handle);
    const quint64 newKey = keyOf(device);
    // If the place is already in the map, the entry stays as it is, which is the usual case when
    // just the ids changed.
    if (!devices.contains(newKey)) {
        devices.remove(devices.key(object));
        devices.insert(newKey, object);
    }
}

// Called by libusb, mostly on its event thread, where blocking device requests are not allowed. It
// therefore just holds on to the device and passes the work to the manager's thread.
int LIBUSB_CALL QUSBManagement::hotplugCallback(libusb_context *, libusb_device *device, libusb_hotplug_event event,
                                                void *userData)
{
    auto *manager = static_cast<QUSBManagement *>(userData);
    const bool arrived = event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED;
    if (!arrived)
        qCDebug(lcTelvaneUsb) << "deviceDisConnect1";
    libusb_device *kept = UsbBackend::get()->refDevice(device); // beyond the callback
    // Two steps are needed: the queued call moves to the manager's thread, whose event loop can
    // then run the timer. Arrivals wait 200 ms before the device is opened, departures 1 ms.
    QMetaObject::invokeMethod(
        manager,
        [manager, kept, arrived] {
            QTimer::singleShot(arrived ? 200 : 1, manager, [manager, kept, arrived] {
                if (arrived)
                    manager->deviceArrived(kept);
                else
                    manager->deviceDisConnect(kept);
                UsbBackend::get()->unrefDevice(kept);
            });
        },
        Qt::QueuedConnection);
    // Zero keeps the callback registered; libusb removes one that returns 1.
    return 0;
}

// Hotplug counterpart of createDevice, run on the manager's thread with devicesMutex held
// throughout. It asks for endpoints of at least 64 bytes, where polling accepts 32.
void QUSBManagement::deviceArrived(libusb_device *device)
{
    UsbBackend *usb = UsbBackend::get();
    QMutexLocker lock(&devicesMutex);
    libusb_device_descriptor d{};
    usb->getDeviceDescriptor(device, &d);
    qCDebug(lcTelvaneUsb) << "当前的VID:" << d.idVendor << "当前的PID：" << d.idProduct;
    if (!isDeviceAccepted(d.idVendor, d.idProduct))
        return;
    const Endpoints endpoints = findBulkEndpoints(device, 64);
    const quint64 address = usb->getDeviceAddress(device);
    const quint64 key = keyOf(device);

    // A logger that a firmware upgrade expects back is re-attached to its
    // kept object, so the run goes on with the same engine.
    const bool anyKept = std::any_of(devices.begin(), devices.end(), [](QUSBCommunication *object) {
        return object->isReconnect() && object->getDeviceAddress() == 0;
    });
    // The key may need an open device, so this extra opening is made only if some object is
    // waiting for its logger.
    if (anyKept) {
        libusb_device_handle *handle = nullptr;
        if (usb->open(device, &handle) == 0) {
            QUSBCommunication *kept = findDeviceObject(deviceKey(device, handle, d).toStdString());
            if (kept && kept->getDeviceAddress() == 0) {
                const quint64 oldKey = devices.key(kept);
                if (kept->reOpenDevice(address, device, d.idVendor, d.idProduct, endpoints.interfaceNumber, endpoints.in,
                                       endpoints.out, handle)) {
                    // Old key out before new key in, as in createDevice, since the two may be
                    // equal.
                    devices.remove(oldKey);
                    devices.insert(key, kept);
                    const DataLoggerInfo record = kept->getDeviceInfo();
                    // Captures a copy of the record, because the object may be deleted before the
                    // timer fires.
                    QTimer::singleShot(200, this, [this, record] { emit updatedeviceStatus(record); });
                }
                return;
            }
            // Not the awaited logger. The handle is closed because the new object below is given
            // none and opens the device itself.
            usb->close(handle);
        }
    }

    QUSBCommunication *object = newDevice(address, device, d, endpoints, nullptr);
    // Up to three tries. A failed openDevice leaves no handle behind, so the next try begins with
    // a fresh open.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!object->openDevice())
            continue;
        if (QUSBCommunication *stale = devices.value(key)) { // an object left at this bus and address
            // The old object is closed and reported before its entry is overwritten; inserting
            // over it would lose the pointer and leave its device open.
            stale->closeDevice();
            emit updatedeviceStatus(stale->getDeviceInfo());
            delete stale;
        }
        devices.insert(key, object);
        const DataLoggerInfo record = object->getDeviceInfo();
        QTimer::singleShot(200, this, [this, record] { emit updatedeviceStatus(record); });
        return;
    }
    // Reached when all three tries failed. The object was not entered in the map or reported, so
    // deleting it is enough.
    delete object;
}

void QUSBManagement::deviceDisConnect(libusb_device *device)
{
    qCDebug(lcTelvaneUsb) << "deviceDisConnect2";
    qCDebug(lcTelvaneUsb) << "deviceDisConnect3";
    // Bus and address can still be read from the departed device because hotplugCallback holds a
    // reference to it, so the key matches the one it was stored under.
    disconnectDevices({keyOf(device)});
    qCDebug(lcTelvaneUsb) << "deviceDisConnect4";
}

// Closes the listed loggers, then sweeps the map for those marked inactive. A logger that an
// upgrade expects back is closed but stays in the map, without a report or a deletion.
void QUSBManagement::disconnectDevices(const QList<quint64> &keys)
{
    for (quint64 key : keys) {
        QUSBCommunication *object;
        {
            QMutexLocker lock(&devicesMutex);
            object = devices.value(key);
        }
        if (!object)
            continue;
        qCDebug(lcTelvaneUsb) << "QUSBCommunication DisConnect";
        // Called without devicesMutex, as closing may wait up to a second for the transfers.
        object->closeDevice();
        if (object->isReconnect()) {
            qCDebug(lcTelvaneUsb) << "isReconnect111";
            continue;
        }
        QThread::msleep(200);
        // Reported after closing, so the record already carries connection state 0.
        emit updatedeviceStatus(object->getDeviceInfo());
        QMutexLocker lock(&devicesMutex);
        devices.remove(key);
        delete object;
    }

    QMutexLocker lock(&devicesMutex);
    for (auto it = devices.begin(); it != devices.end();) {
        QUSBCommunication *object = it.value();
        // receiveCallback clears this flag after a stall on certain ids; the logger may still be
        // plugged in, so its key need not be in the list.
        if (object->isActive()) {
            ++it;
            continue;
        }
        object->closeDevice();
        if (object->isReconnect()) {
            qCDebug(lcTelvaneUsb) << "isReconnect222";
            ++it;
            continue;
        }
        emit updatedeviceStatus(object->getDeviceInfo());
        // erase returns the following entry, so the iterator is advanced by hand just for the
        // objects that stay.
        it = devices.erase(it);
        delete object;
    }
}

// Also deletes objects kept for an upgrade; their closeDevice returns at once as they hold no
// handle.
void QUSBManagement::closeAllDevices()
{
    QMutexLocker lock(&devicesMutex);
    for (QUSBCommunication *object : std::as_const(devices)) {
        object->closeDevice();
        emit updatedeviceStatus(object->getDeviceInfo());
        delete object;
    }
    devices.clear();
}

// Returns copies. Loggers kept for an upgrade are included, with connection state 0 while they are
// away.
QList<DataLoggerInfo> QUSBManagement::getCurrentConnectDevice() const
{
    QMutexLocker lock(&devicesMutex);
    QList<DataLoggerInfo> records;
    for (QUSBCommunication *object : devices)
        records.append(object->getDeviceInfo());
    return records;
}

void QUSBManagement::sendData(const std::string &deviceMac, const std::vector<uchar> &data)
{
    // Holding the lock keeps the object from being deleted during the write. The write only queues
    // the packet, so the lock is short.
    QMutexLocker lock(&devicesMutex);
    if (QUSBCommunication *object = findDeviceObject(deviceMac))
        object->write(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()));
    else if (!hotplugMode)
        qCWarning(lcTelvaneUsb) << "sendData no find device";
}

void QUSBManagement::dataRevice(R_DATA_FLOW data)
{
    emit dataForwarding(data);
}

// Applies to objects made from now on; existing ones keep the list they were given.
void QUSBManagement::setDisableDeviceType(const QList<qint64> &types)
{
    QMutexLocker lock(&devicesMutex);
    disabledTypes = types;
}

// Replaces the built-in table as a whole, without merging. Set it before StartManage, since the
// polling thread reads it without a lock.
void QUSBManagement::setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter)
{
    vidPidFilter = filter;
}

// Affects names built later; a name already stored in a record stays until it is set again.
void QUSBManagement::setUSBDeviceNameLanguage(const QString &language)
{
    QMutexLocker lock(&names().mutex);
    names().language = language;
}

// Only the first call reads a file, even if that file yields nothing. An empty path means
// usbNameInfo.dat in the working directory. Rows whose key is not a whole number are skipped, and
// a repeated id takes the last row.
void QUSBManagement::loadUSBNameInfo(const QString &path)
{
    NameTable &table = names();
    QMutexLocker lock(&table.mutex);
    if (table.loaded)
        return;
    table.loaded = true;
    for (const NameTableEntry &entry : readNameTableFile(path.isEmpty() ? QDir::currentPath() + "/usbNameInfo.dat" : path)) {
        bool ok = false;
        const int id = entry.key.toInt(&ok);
        if (!ok)
            continue;
        table.chinese[id] = entry.chinese;
        table.english[id] = entry.english;
    }
}

// Tries the model's own entry, then the entry for id 0, then a fixed text. A language other than
// "zh" uses the English table. defaultName calls this with infoMutex held, so code holding the
// table's mutex must not ask for a logger's record.
QString QUSBManagement::getUSBDeviceName(int modelId)
{
    NameTable &table = names();
    QMutexLocker lock(&table.mutex);
    const QMap<int, QString> &byId = table.language == "zh" ? table.chinese : table.english;
    if (byId.contains(modelId))
        return byId.value(modelId);
    if (byId.contains(0))
        return byId.value(0);
    return "Datalogger";
}

void QUSBManagement::updateDeviceInfo(const DataLoggerInfo &info)
{
    QMutexLocker lock(&devicesMutex);
    QUSBCommunication *object = findDeviceObject(info.deviceMac);
    if (!object)
        return;
    const qint64 before = object->getDeviceInfo().deviceType;
    // Called even if the model is the same, because setID also marks the type as set. The model is
    // read beforehand, since setID does not tell whether it changed.
    object->setID(info.deviceType);
    if (before == info.deviceType)
        return;
    qCDebug(lcTelvaneUsb) << "updateDeviceState:" << info.deviceMac.c_str();
    report(object);
    if (info.deviceType == 17 || info.deviceType == 18 || info.deviceType == 19)
        emit getDeviceName_SIGNAL(QString::fromStdString(info.deviceMac));
}

// Stores the bytes without a report, unlike the updates of name, parameters and attachments.
void QUSBManagement::updateDeviceBytes(const DataLoggerInfo &info)
{
    QMutexLocker lock(&devicesMutex);
    if (QUSBCommunication *object = findDeviceObject(info.deviceMac))
        object->setDeviceBytes(info.rawData);
}

void QUSBManagement::updateBleName(const setNameInfo &info)
{
    if (info.name.empty())
        return;
    QMutexLocker lock(&devicesMutex);
    QUSBCommunication *object = findDeviceObject(info.deviceMac);
    if (!object)
        return;
    QString shown = QString::fromStdString(info.name);
    shown.remove(QRegularExpression("\\s"));
    const std::string before = object->getDeviceInfo().deviceName;
    // The old name is read first, so that a report goes out just when the shown name differs. A
    // name that differs in white space alone counts as unchanged.
    object->setDeviceName(shown.toStdString());
    if (before != shown.toStdString())
        report(object);
}

void QUSBManagement::updateDeviceParameter(const dataLoggerParameterInfo &info)
{
    QMutexLocker lock(&devicesMutex);
    if (QUSBCommunication *object = findDeviceObject(info.dataLoggerInfo.deviceMac)) {
        object->setDeviceDetail(info.parameter);
        report(object);
    }
}

void QUSBManagement::updateAttachmentParameter(const attachmentParameter &info)
{
    QMutexLocker lock(&devicesMutex);
    if (QUSBCommunication *object = findDeviceObject(info.deviceMac)) {
        object->setAttachmentParameter(info);
        report(object);
    }
}

// Starts the request and returns nothing; version details reach the caller through the
// bootModeFirwareInfo signal.
void QUSBManagement::getBootAppVersion(const std::string &deviceMac)
{
    QMutexLocker lock(&devicesMutex);
    if (QUSBCommunication *object = findDeviceObject(deviceMac))
        object->getAppVersion();
}

// The lock is held just while the run is scheduled on the object's thread. With an unknown key
// nothing happens and no signal is sent.
void QUSBManagement::upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file)
{
    QMutexLocker lock(&devicesMutex);
    if (QUSBCommunication *object = findDeviceObject(deviceMac))
        object->upgrade(deviceMac, mode, file);
}

// Asks for the name three seconds later, and by key instead of by object, since the logger may
// have been removed in the meantime.
void QUSBManagement::getDeviceName_SLOT(QString mac)
{
    qCDebug(lcTelvaneUsb) << "getDeviceName_SLOT";
    QTimer::singleShot(3000, this, [mac] {
        qCDebug(lcTelvaneUsb) << "CommunicationsManagement::getCommunicationsManagement()->getBleName(mac.toStdString());        ";
        CommunicationsManagement::getCommunicationsManagement()->getBleName(mac.toStdString());
    });
}
