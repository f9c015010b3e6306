/*
 * Moves bytes between one opened USB logger and the rest of the program. openDevice submits a
 * batch of bulk IN transfers; their callback runs on the libusb event thread, hands the received
 * chunk to dispatch and submits the same transfer again. dispatch feeds the upgrade engine while
 * bootMode is set, and otherwise cuts the chunk into frames and emits them. Writes are separate
 * transfers that their own callback retries and frees. The receive transfers carry a raw pointer
 * to the object, so closeDevice has to bring them back before the object goes, and it must not run
 * on the event thread.
 */
#include "QUSBCommunication.h"

#include "AttachmentList.h"
#include "Orv_UpgradeLibrary.h"
#include "QUSBManagement.h"
#include "TelvaneLogging.h"
#include "UsbBackend.h"
#include "UsbReceiveFraming.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Interface and endpoint addresses that configure falls back on when the caller's texts are empty.
// Bit 7 of an endpoint address marks the IN direction: 0x82 is IN endpoint 2, 0x02 is OUT endpoint
// 2.
struct EndpointDefault {
    quint64 vendor, product;
    quint32 interfaceNumber, in, out;
};

// Keep the vendor and product pairs unique: configure runs through the whole table, so the last
// matching row would win. A pair without a row gets 0 for all three values.
constexpr EndpointDefault kEndpointDefaults[] = {
    {0x4348, 0x5537, 0, 0x82, 0x02}, {0x1A86, 0x5537, 0, 0x82, 0x02}, {0x16C1, 0xC002, 1, 0x81, 0x03},
    {0x811E, 0x8846, 1, 0x88, 0x05}, {0x1915, 0x520F, 1, 0x81, 0x01}, {0x0483, 0x5740, 1, 0x81, 0x03},
    {0x1A86, 0x55D3, 1, 0x82, 0x02}, {0x314B, 0x3C0E, 1, 0x82, 0x02},
};

// Product id to model id, looked up without the vendor, so a product id means the same model under
// different vendors. For example 0x2006 gives 60, and both 0x4003 and 0x4004 give 67.
constexpr std::pair<quint64, qint64> kModelByProduct[] = {
    {0x3C00, 59}, {0x2006, 60}, {0x280E, 14}, {0x4000, 61}, {0x3801, 96}, {0x3802, 65},
    {0x3803, 62}, {0x4001, 66}, {0x4002, 64}, {0x4003, 67}, {0x4004, 67},
};

constexpr quint64 kSerialBridgeVendor = 0x1915, kSerialBridgeProduct = 0x520F;
// Longest time in milliseconds that closeDevice waits for its receive transfers to come back.
constexpr int kCloseWaitMs = 1000;

// This pair has no row in kModelByProduct; identify gives it model 63 by itself.
bool isXorLogger(quint64 vendor, quint64 product)
{
    return vendor == 0x8866 && product == 0x6688;
}

// Returns a pointer into the constant table, so null can stand for "not listed" and the result
// stays valid for the whole run.
const qint64 *modelOfProduct(quint64 product)
{
    for (const auto &entry : kModelByProduct)
        if (entry.first == product)
            return &entry.second;
    return nullptr;
}

// Seeds bootMode in configure. While that flag is set, received chunks skip the framing rules and
// go to the upgrade engine unchanged. The vendor matters here: 0x0483 with 0x3801 starts in boot
// mode, 0x1915 with 0x3801 does not.
bool startsInBootMode(quint64 vendor, quint64 product)
{
    return ((vendor == 0x0483 || vendor == 0x314B) && product == 0x3801) || (vendor == 0x28E9 && product == 0x018A);
}

QString hex(const char *bytes, int length)
{
    return QByteArray(bytes, length).toHex(' ');
}

// A logger name as shown: the name without white space.
std::string displayName(const QString &name)
{
    QString shown = name;
    // Takes out white space inside the name as well as at its ends, so "AB 12 " becomes "AB12".
    shown.remove(QRegularExpression("\\s"));
    return shown.toStdString();
}

// Retry count of one write, carried in the transfer's user_data. writeCallback deletes it at the
// end, or write does when the transfer could not be submitted.
struct WriteContext {
    int retries = 0;
};

} // namespace

// Shared by the object and the callbacks it gives to the upgrade engine. A callback holds the
// mutex for its whole call and goes through self, so clearing self under the mutex waits for a
// running callback and turns later ones into no-ops.
struct QUSBCommunication::CallbackGuard {
    QMutex mutex;
    QUSBCommunication *self = nullptr;
};

// Takes over the handle if one is given; with null, openDevice opens the device itself. The
// reference taken on the device is dropped in the destructor or when reOpenDevice replaces the
// device.
QUSBCommunication::QUSBCommunication(quint64 deviceAddress, libusb_device *usbDevice, quint64 vendor, quint64 product,
                                     const QString &interfaceText, const QString &inText, const QString &outText,
                                     int givenPacketSize, libusb_device_handle *handle)
    : address(deviceAddress)
    , device(UsbBackend::get()->refDevice(usbDevice))
    , dHand(handle)
    , guard(std::make_shared<CallbackGuard>())
{
    // Set before configure, because defaultName builds the shown name from it. For bus address 5
    // the key is "5" until identify reads a better one.
    info.deviceMac = std::to_string(deviceAddress);
    info.connectType = CONNECTTYPE_USB;
    configure(vendor, product, interfaceText, inText, outText);
    // Other products keep the default of 64 bytes as the size of a receive buffer.
    if (productId == 0x4002) {
        packetSize = givenPacketSize;
        qCDebug(lcTelvaneUsb) << "wMaxPacketSize:" << givenPacketSize;
    }

    guard->self = this;
    upgradeLibrary = Orv_UpgradeLibrary::CreatUpgradeObject();
    // The lambdas capture this local copy; naming the member inside them would capture the
    // object's own pointer and defeat the guard.
    const std::shared_ptr<CallbackGuard> g = guard;
    upgradeLibrary->setDataTransmissionCallback([g](std::string d, int step, std::vector<unsigned char> bytes) {
        QMutexLocker lock(&g->mutex);
        if (g->self)
            g->self->upgradeDataTransmission(d, step, bytes);
    });
    upgradeLibrary->setUpgradeProcessCallback([g](std::string d, double progress) {
        QMutexLocker lock(&g->mutex);
        if (g->self)
            g->self->upgradeProcessCallback(d, progress);
    });
    upgradeLibrary->setUpgradeStatusCallback([g](std::string d, int status) {
        QMutexLocker lock(&g->mutex);
        if (g->self)
            g->self->upgradeStatusCallback(d, status);
    });
    upgradeLibrary->setFirwareInfoCallback([g](firwareInfo firmware) {
        QMutexLocker lock(&g->mutex);
        if (g->self)
            g->self->firwareInfoCallback(firmware);
    });
}

// The order matters: the transfers come back first, while the object they point to is still whole,
// then the engine's callbacks are cut off, and then the engine is deleted.
QUSBCommunication::~QUSBCommunication()
{
    closeDevice();
    {
        QMutexLocker lock(&guard->mutex);
        guard->self = nullptr;
    }
    delete upgradeLibrary; // a run still going keeps its worker
    if (device)
        UsbBackend::get()->unrefDevice(device);
}

// Works out interface, endpoints, default name and boot mode from the ids; openDevice relies on
// all of them. The texts are decimal, so "130" means endpoint 0x82. With empty texts, 0x16C1 and
// 0xC002 give interface 1, IN 0x81 and OUT 0x03.
void QUSBCommunication::configure(quint64 vendor, quint64 product, const QString &interfaceText, const QString &inText,
                                  const QString &outText)
{
    vendorId = vendor;
    productId = product;
    EndpointDefault defaults{vendor, product, 0, 0, 0};
    for (const EndpointDefault &entry : kEndpointDefaults)
        if (entry.vendor == vendor && entry.product == product)
            defaults = entry;
    interfaceNumber = interfaceText.isEmpty() ? defaults.interfaceNumber : interfaceText.toUInt();
    inEndpoint = inText.isEmpty() ? defaults.in : inText.toUInt();
    outEndpoint = outText.isEmpty() ? defaults.out : outText.toUInt();
    {
        QMutexLocker lock(&infoMutex);
        info.deviceName = defaultName().toStdString();
    }
    // Worked out afresh on each reopening, so a logger that returns from an upgrade under its
    // normal ids leaves the boot mode that upgradeDataTransmission switched on.
    bootMode = startsInBootMode(vendor, product);
}

// Call with infoMutex held: it reads info without locking, and the mutex is not recursive, so it
// could not take it again.
QString QUSBCommunication::defaultName() const
{
    return QString("%1_%2").arg(QUSBManagement::getUSBDeviceName(static_cast<int>(info.deviceType)),
                                QString::fromStdString(info.deviceMac));
}

// Asks for a descriptor of type 3 (string): the type goes in the high byte of the request value
// and the index in the low byte, so index 2 becomes 0x0302. The call blocks for up to a second.
QString QUSBCommunication::readStringDescriptor(libusb_device_handle *handle, uint8_t index, bool *ok)
{
    unsigned char buffer[1024] = {};
    const int got = UsbBackend::get()->controlTransfer(handle, LIBUSB_ENDPOINT_IN, LIBUSB_REQUEST_GET_DESCRIPTOR,
                                                       static_cast<uint16_t>(0x0300 + index), 0x0409, buffer,
                                                       sizeof buffer, 1000);
    *ok = got >= 2;
    if (!*ok)
        return {};
    // The descriptor's own length, bounded by what arrived.
    const int characters = std::min((buffer[0] - 2) / 2, (got - 2) / 2);
    QString text;
    // The text follows the two header bytes as 16-bit units, low byte first: 0x41 0x00 is "A".
    // With a length byte of 10 and 8 bytes received, (8 - 2) / 2 = 3 characters are read. A length
    // byte below 2 gives a count of zero or less and an empty text.
    for (int i = 0; i < characters; ++i)
        text.append(QChar(static_cast<char16_t>(buffer[2 + 2 * i] | buffer[3 + 2 * i] << 8)));
    return text;
}

// Fills in model, key and name from the descriptors. Products 0x4003 and 0x4004 have the name in
// descriptor 2 and the key in 3; the others use descriptor 1 for both. A failed read leaves the
// present value in the record. The reads come before infoMutex is taken, so a slow device does not
// hold up getDeviceInfo.
void QUSBCommunication::identify()
{
    const qint64 *model = modelOfProduct(productId);
    if (!model && !isXorLogger(vendorId, productId))
        return;
    const bool nameApart = productId == 0x4003 || productId == 0x4004;
    bool nameOk = false, keyOk = false;
    const QString name = readStringDescriptor(dHand, nameApart ? 2 : 1, &nameOk);
    const QString key = nameApart ? readStringDescriptor(dHand, 3, &keyOk) : name;
    keyOk = nameApart ? keyOk : nameOk;
    qCDebug(lcTelvaneUsb) << "name:" << name;
    QMutexLocker lock(&infoMutex);
    // The pair is tested first because model is null for it and must not be dereferenced.
    info.deviceType = isXorLogger(vendorId, productId) ? 63 : *model;
    if (keyOk)
        info.deviceMac = key.toStdString();
    // The shown name loses its white space; the key keeps it, because keys are compared as exact
    // text.
    if (nameOk)
        info.deviceName = displayName(name);
}

// Prepares the device in the order libusb needs: handle, kernel driver off, interface claimed,
// transfers submitted. Vendor, product and endpoints must have been set by configure.
bool QUSBCommunication::openDevice()
{
    UsbBackend *usb = UsbBackend::get();
    qCDebug(lcTelvaneUsb) << "openDevice1";
    if (!dHand) {
        const int result = usb->open(device, &dHand);
        if (result != 0) {
            qCWarning(lcTelvaneUsb) << "libusbOpen file:" << result;
            dHand = nullptr;
            return false;
        }
    }
    identify();
    // An interface held by a kernel driver cannot be claimed, so the driver is detached first.
    // Results other than 1, errors included, skip this and leave it to the claim to succeed or
    // fail.
    if (usb->kernelDriverActive(dHand, static_cast<int>(interfaceNumber)) == 1) {
        qCDebug(lcTelvaneUsb) << "USB Kernel Driver Active";
        usb->detachKernelDriver(dHand, static_cast<int>(interfaceNumber));
    }
    {
        QMutexLocker lock(&infoMutex);
        info.connectState = 2;
    }
    // Closes the handle even when the caller supplied it. After a false return the object holds no
    // handle, the caller must not use its copy, and a further openDevice opens the device afresh.
    auto fail = [&] {
        usb->close(dHand);
        dHand = nullptr;
        return false;
    };
    if (vendorId == kSerialBridgeVendor && productId == kSerialBridgeProduct) {
        // Standard requests of the USB serial class: 0x22 with value 3 raises DTR and RTS, then
        // 0x20 sends the line settings. The rate is stored low byte first: 0x80 + 0x25 * 256 = 128
        // + 9472 = 9600.
        int result = usb->controlTransfer(dHand, 0x21, 0x22, 3, static_cast<uint16_t>(interfaceNumber), nullptr, 0, 10);
        if (result < 0) {
            std::fprintf(stderr, "Error during control transfer: %s\n", libusb_error_name(result));
            return fail();
        }
        unsigned char coding[7] = {0x80, 0x25, 0x00, 0x00, 0, 0, 8}; // 9600 baud, 1 stop bit, no parity, 8 bits
        result = usb->controlTransfer(dHand, 0x21, 0x20, 0, 0, coding, sizeof coding, 0);
        if (result < 0) {
            qCWarning(lcTelvaneUsb) << "Error during control transfer:" << libusb_error_name(result);
            return fail();
        }
    }
    const int claimed = usb->claimInterface(dHand, static_cast<int>(interfaceNumber));
    if (claimed != 0) {
        qCWarning(lcTelvaneUsb) << "libusb_claim_interface file:" << claimed;
        return fail();
    }

    // Held for the whole batch, so a callback that comes back early has to wait in dropTransfer
    // until its transfer is in the list.
    QMutexLocker lock(&mutex);
    for (int i = 0; i < kTransferCount; ++i) {
        libusb_transfer *transfer = usb->allocTransfer();
        auto *buffer = static_cast<unsigned char *>(std::calloc(static_cast<size_t>(packetSize), 1));
        // transferTimeout is 0, which libusb takes as no limit, so the transfers of a silent
        // logger just stay pending.
        libusb_fill_bulk_transfer(transfer, dHand, static_cast<unsigned char>(inEndpoint), buffer, packetSize,
                                  receiveCallback, this, transferTimeout);
        pendingTransfers.append(transfer);
        const int result = usb->submitTransfer(transfer);
        // No callback comes for a transfer that was not submitted, so its buffer and itself are
        // freed here.
        if (result != 0) {
            pendingTransfers.removeLast();
            std::free(buffer);
            usb->freeTransfer(transfer);
            qCWarning(lcTelvaneUsb) << "libusb_submit_transfer file:" << result;
            break;
        }
    }
    lock.unlock();
    // The return that an upgrade was waiting for has happened; from now on an unplugged logger is
    // removed again instead of being kept.
    m_IsReconnect = false;
    qCDebug(lcTelvaneUsb) << "m_IsReconnect:" << m_IsReconnect.load();
    qCDebug(lcTelvaneUsb) << "openDevice2";
    return true;
}

// Attaches this object to a returned device, so that the upgrade engine and the signal connections
// carry on. Call it after closeDevice: the old handle is overwritten without being closed, and the
// transfer lists are cleared without freeing their entries. The new handle belongs to the object,
// also when the opening fails.
bool QUSBCommunication::reOpenDevice(quint64 newAddress, libusb_device *usbDevice, quint64 vendor, quint64 product,
                                     const QString &interfaceText, const QString &inText, const QString &outText,
                                     libusb_device_handle *handle)
{
    qCDebug(lcTelvaneUsb) << "reOpenDevice1";
    UsbBackend *usb = UsbBackend::get();
    address = newAddress;
    libusb_device *previous = device;
    // The new reference is taken before the old one is dropped, so that the device survives when
    // both are the same.
    device = usb->refDevice(usbDevice);
    if (previous)
        usb->unrefDevice(previous);
    dHand = handle;
    {
        QMutexLocker lock(&infoMutex);
        info.deviceMac = std::to_string(newAddress);
        info.connectType = CONNECTTYPE_USB;
    }
    {
        QMutexLocker lock(&mutex);
        pendingTransfers.clear();
        parkedTransfers.clear();
    }
    configure(vendor, product, interfaceText, inText, outText);
    qCDebug(lcTelvaneUsb) << "reOpenDevice2";
    return openDevice();
}

// Frees a transfer if it is still in pendingTransfers; being in the list is what makes it ours to
// free, so it cannot be freed twice this way. closeDevice waits for this list to become empty.
void QUSBCommunication::dropTransfer(libusb_transfer *transfer)
{
    QMutexLocker lock(&mutex);
    if (pendingTransfers.removeOne(transfer)) {
        std::free(transfer->buffer);
        UsbBackend::get()->freeTransfer(transfer);
    }
}

// Completed and timed-out transfers go round again; a stall, a cancellation or a missing device
// ends the transfer.
void LIBUSB_CALL QUSBCommunication::receiveCallback(libusb_transfer *transfer)
{
    auto *self = static_cast<QUSBCommunication *>(transfer->user_data);
    switch (transfer->status) {
    case LIBUSB_TRANSFER_COMPLETED:
        // Dispatched before the resubmission, since the next packet is written into the same
        // buffer. An empty completion has nothing to hand on but is still submitted again.
        if (transfer->actual_length > 0)
            self->dispatch(transfer->buffer, transfer->actual_length);
        [[fallthrough]];
    case LIBUSB_TRANSFER_TIMED_OUT: {
        QMutexLocker lock(&self->mutex);
        // Testing the handle and submitting happen under one lock, so closeDevice cannot clear the
        // handle in between. The lock is released before dropTransfer, which takes it itself.
        if (!self->dHand || UsbBackend::get()->submitTransfer(transfer) != 0) {
            lock.unlock();
            self->dropTransfer(transfer);
        }
        return;
    }
    case LIBUSB_TRANSFER_STALL:
        // Just marks the logger; QUSBManagement::disconnectDevices closes it later. Closing it
        // here would make the event thread wait for transfers that it has to bring back itself.
        if (self->vendorId == 0x16C1 && self->productId == 0xC003)
            self->active = false;
        [[fallthrough]];
    case LIBUSB_TRANSFER_CANCELLED:
    case LIBUSB_TRANSFER_NO_DEVICE:
        self->dropTransfer(transfer);
        return;
    default: { // kept as it is until the device closes
        qCDebug(lcTelvaneUsb) << "callbackRevc:" << transfer->status;
        QMutexLocker lock(&self->mutex);
        // The transfer stays in pendingTransfers as well; closeDevice takes it out of both lists.
        self->parkedTransfers.append(transfer);
        return;
    }
    }
}

// Runs on the event thread. rxBuffer is a member, so what parse leaves in it is there for the next
// chunk, and one chunk may yield no frame or several. The frames of one chunk share one copy of
// the record.
void QUSBCommunication::dispatch(const unsigned char *bytes, int length)
{
    const std::vector<uchar> chunk(bytes, bytes + length);
    if (bootMode) {
        if (upgradeLibrary)
            upgradeLibrary->appendReviceData(getDeviceInfo().deviceMac, chunk);
        return;
    }
    const DataLoggerInfo record = getDeviceInfo();
    if (disabledTypes.contains(record.deviceType))
        return;
    const FrameList frames = UsbReceiveFraming::parse(record.deviceType, rxBuffer, chunk,
                                                      [](const std::string &line) { qCDebug(lcTelvaneUsb) << line.c_str(); });
    for (const FrameBytes &frame : frames) {
        receiveDataFlow flow;
        flow.dataLoggerInfo = record;
        flow.dataFlow = frame;
        emit dataRevice(flow);
    }
}

// Queues the bytes and returns without waiting for the device. They are copied because the
// transfer outlives the caller's buffer. Without an open handle the packet is logged and dropped.
void QUSBCommunication::write(const char *bytes, int length)
{
    if (length <= 0)
        return;
    QMutexLocker lock(&mutex); // the handle may be closing on another thread
    if (!dHand) {
        qCDebug(lcTelvaneUsb) << "QUSBCommunication dHand is null";
        return;
    }
    qCDebug(lcTelvaneUsb) << "USB_.Write:" << hex(bytes, length);
    UsbBackend *usb = UsbBackend::get();
    auto *buffer = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(length)));
    std::memcpy(buffer, bytes, static_cast<size_t>(length));
    libusb_transfer *transfer = usb->allocTransfer();
    libusb_fill_bulk_transfer(transfer, dHand, static_cast<unsigned char>(outEndpoint), buffer, length, writeCallback,
                              new WriteContext, 500);
    const int result = usb->submitTransfer(transfer);
    // The callback will not run for a failed submission, so context, buffer and transfer are all
    // released here.
    if (result != 0) {
        delete static_cast<WriteContext *>(transfer->user_data);
        std::free(buffer);
        usb->freeTransfer(transfer);
        qCWarning(lcTelvaneUsb) << "Write libusb_submit_transfer file:" << result;
    }
}

// Uses nothing but the transfer and its context, so it does not depend on the object that wrote.
void LIBUSB_CALL QUSBCommunication::writeCallback(libusb_transfer *transfer)
{
    auto *context = static_cast<WriteContext *>(transfer->user_data);
    const bool retry = transfer->status == LIBUSB_TRANSFER_ERROR || transfer->status == LIBUSB_TRANSFER_TIMED_OUT;
    // With three retries a packet is submitted at most four times, so one that keeps timing out is
    // given up after about 4 * 500 ms = 2 s. If the resubmission itself fails, the packet is given
    // up at once.
    if (retry && context->retries < kWriteRetries) {
        ++context->retries;
        if (UsbBackend::get()->submitTransfer(transfer) == 0)
            return;
    }
    if (retry)
        qCWarning(lcTelvaneUsb) << "Write given up:" << transfer->status;
    delete context;
    std::free(transfer->buffer);
    UsbBackend::get()->freeTransfer(transfer);
}

// Ignores packets addressed to another logger's key.
void QUSBCommunication::sendData(std::string deviceMac, QByteArray buf)
{
    if (deviceMac == getDeviceInfo().deviceMac)
        write(buf.constData(), static_cast<int>(buf.size()));
}

// Does nothing when no handle is open, so repeated calls are harmless. It can block for up to
// kCloseWaitMs while the event thread returns the transfers.
void QUSBCommunication::closeDevice()
{
    if (!dHand)
        return;
    UsbBackend *usb = UsbBackend::get();
    {
        QMutexLocker lock(&mutex);
        libusb_device_handle *closing = dHand;
        dHand = nullptr; // completions from now on are not resubmitted
        // A transfer whose cancelling fails is either parked (its callback
        // is done with it) or completing right now: then its callback is
        // still due and drops it, so only parked ones are freed here.
        for (libusb_transfer *transfer : std::as_const(parkedTransfers)) {
            // A parked transfer gets no further callback; left in the list, it would make the wait
            // below run to its deadline.
            pendingTransfers.removeOne(transfer);
            std::free(transfer->buffer);
            usb->freeTransfer(transfer);
        }
        parkedTransfers.clear();
        for (libusb_transfer *transfer : std::as_const(pendingTransfers))
            if (transfer->endpoint == inEndpoint)
                usb->cancelTransfer(transfer);
        // The cancelled transfers come back on the event thread; none may
        // still be pending when the handle closes and this object goes.
        const QDeadlineTimer deadline(kCloseWaitMs);
        while (!pendingTransfers.isEmpty() && !deadline.hasExpired()) {
            // dropTransfer needs this lock to empty the list, so it is given up during each pause.
            lock.unlock();
            QThread::msleep(1);
            lock.relock();
        }
        if (!pendingTransfers.isEmpty())
            qCDebug(lcTelvaneUsb) << "closeDevice: transfers still pending:" << pendingTransfers.size();
        // Put back for the calls below, which need it. While it was null, write and
        // receiveCallback submitted nothing.
        dHand = closing;
    }
    // Failures from here on are logged and do not stop the closing: an unplugged device fails
    // these calls, yet its handle still has to be closed.
    int result = usb->clearHalt(dHand, static_cast<unsigned char>(outEndpoint));
    if (result != 0)
        qCDebug(lcTelvaneUsb) << "libusb_clear_halt1:" << libusb_error_name(result);
    result = usb->clearHalt(dHand, static_cast<unsigned char>(inEndpoint));
    if (result != 0)
        qCDebug(lcTelvaneUsb) << "libusb_clear_halt2:" << libusb_error_name(result);
    result = usb->releaseInterface(dHand, static_cast<int>(interfaceNumber));
    if (result != 0)
        qCDebug(lcTelvaneUsb) << "libusb_release_interface:" << libusb_error_name(result);
    usb->close(dHand);
    qCDebug(lcTelvaneUsb) << "libusb_close dHand";
    {
        QMutexLocker lock(&mutex);
        dHand = nullptr;
    }
    {
        QMutexLocker lock(&infoMutex);
        info.connectState = 0;
    }
    // Address 0 marks a closed object; QUSBManagement re-attaches a returning logger to an object
    // in this state.
    address = 0;
}

int QUSBCommunication::pendingTransferCount() const
{
    QMutexLocker lock(&mutex);
    return static_cast<int>(pendingTransfers.size());
}

DataLoggerInfo QUSBCommunication::getDeviceInfo() const
{
    QMutexLocker lock(&infoMutex);
    return info;
}

// A new model also gives the logger a new default name, except for model 60, which keeps the one
// it has. With no name table loaded and key "5" the name becomes "Datalogger_5". deviceTypeSet is
// set even if the model stays the same.
void QUSBCommunication::setID(qint64 modelId)
{
    qCDebug(lcTelvaneUsb) << "QUSBCommunication-setID:" << modelId;
    DataLoggerInfo record;
    {
        QMutexLocker lock(&infoMutex);
        const bool changed = info.deviceType != modelId;
        info.deviceType = modelId;
        info.deviceTypeSet = true;
        if (!changed)
            return;
        if (modelId != 60)
            info.deviceName = defaultName().toStdString();
        record = info;
    }
    // Emitted after infoMutex is released, as a directly connected slot that calls getDeviceInfo
    // would otherwise deadlock.
    emit updateDeviceState(record);
}

void QUSBCommunication::setDeviceName(const std::string &name)
{
    DataLoggerInfo record;
    {
        QMutexLocker lock(&infoMutex);
        const bool changed = info.deviceName != name;
        info.deviceName = name;
        info.deviceTypeSet = true;
        if (!changed)
            return;
        record = info;
    }
    emit updateDeviceState(record);
}

// Emits nothing; the caller reports the change.
void QUSBCommunication::setDeviceDetail(const DataLoggerDetail &detail)
{
    QMutexLocker lock(&infoMutex);
    info.detail = detail;
}

void QUSBCommunication::setDeviceBytes(const std::vector<uchar> &bytes)
{
    QMutexLocker lock(&infoMutex);
    info.rawData = bytes;
}

// Takes no lock, while dispatch reads the list on the event thread, so set it before openDevice
// starts the transfers, as newDevice does.
void QUSBCommunication::setDisableDeviceType(const QList<qint64> &types)
{
    disabledTypes = types;
}

// Emits on each call, without comparing old and new values as setDeviceName does.
void QUSBCommunication::setAttachmentParameter(const attachmentParameter &parameter)
{
    qCDebug(lcTelvaneUsb) << "setAttachmentParameter:" << parameter.attachmentName.c_str();
    DataLoggerInfo record;
    {
        QMutexLocker lock(&infoMutex);
        keepAttachment(info.attachmentParameterList, parameter);
        record = info;
    }
    qCDebug(lcTelvaneUsb) << "setAttachmentParameter---updateDeviceState";
    emit updateDeviceState(record);
}

// The request is copied into the timer, with the model the logger has at the time of the call. The
// timer belongs to this object, so a run that has not started is dropped if the object is deleted
// first.
void QUSBCommunication::upgrade(const std::string &deviceMac, int mode, const std::string &filePath)
{
    upgradeInfo request;
    request.device = deviceMac;
    request.deviceId = static_cast<int32_t>(getDeviceInfo().deviceType);
    request.transferMode = 1;
    request.firmwareKind = mode;
    request.filePath = filePath;
    // A moment later on this object's thread, so the caller returns first.
    QTimer::singleShot(1, this, [this, request] { upgradeLibrary->upgrade(request); });
}

void QUSBCommunication::getAppVersion()
{
    if (upgradeLibrary)
        upgradeLibrary->getAppVersion();
}

// Sends the engine's bytes and notes whether the logger is expected to leave the bus and return.
// Step 0 also switches reception to the engine; step 5 expects a return unless the name contains
// "QB7261"; other steps expect none. The flags are set before the write, so they are in place when
// a resulting disconnect is handled.
void QUSBCommunication::upgradeDataTransmission(const std::string &, int step, const std::vector<uchar> &bytes)
{
    qCDebug(lcTelvaneUsb) << "upgradeDataTransmission:" << step;
    if (step == 0) {
        bootMode = true;
        m_IsReconnect = true;
    } else if (step == 5) {
        m_IsReconnect = true;
        const DataLoggerInfo record = getDeviceInfo();
        qCDebug(lcTelvaneUsb) << "upgradeDataTransmission:" << record.deviceType;
        if (record.deviceName.find("QB7261") != std::string::npos)
            m_IsReconnect = false;
    } else {
        m_IsReconnect = false;
    }
    qCDebug(lcTelvaneUsb) << "upgradeDataTransmission-m_IsReconnect:" << m_IsReconnect.load();
    write(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
}

void QUSBCommunication::upgradeProcessCallback(const std::string &device, double progress)
{
    emit fwUpgradeProcess(QString::fromStdString(device), progress);
}

void QUSBCommunication::upgradeStatusCallback(const std::string &device, int status)
{
    qCDebug(lcTelvaneUsb) << "upgradeStatusCallback:" << device.c_str() << "-" << status;
    // A failure travels on the progress signal as a negative value; a status of zero or more is
    // just logged.
    if (status < 0)
        emit fwUpgradeProcess(QString::fromStdString(device), status);
}

void QUSBCommunication::firwareInfoCallback(const firwareInfo &firmware)
{
    emit bootModeFirwareInfo(QString::fromStdString(getDeviceInfo().deviceMac), firmware.type,
                             QString::fromStdString(firmware.version));
}
