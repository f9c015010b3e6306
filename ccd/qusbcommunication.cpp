/*
 * Runs a bulk reception loop on one USB device. openDevice() submits the transfers; each
 * completion reaches receiveCallback(), which passes the bytes to received() and sends the same
 * transfer out again through resubmit(). m_pending holds the transfers still out, and
 * m_transferMutex orders the callbacks against closeDevice(), which sets m_closing, cancels and
 * waits until m_pending is empty. The destructor does not close the handle, so after a successful
 * open closeDevice() must have returned true before the object is deleted.
 */
#include "qusbcommunication.h"

#include "ccdlogging.h"
#include "linepackets.h"
#include "UsbBackend.h"

#include <chrono>

namespace {

struct SpeedName {
    libusb_speed speed;
    const char *text;
};

constexpr SpeedName kSpeedNames[] = {
    {LIBUSB_SPEED_LOW, "libusb_get_device_speed: LIBUSB_SPEED_LOW"},
    {LIBUSB_SPEED_FULL, "libusb_get_device_speed: LIBUSB_SPEED_FULL"},
    {LIBUSB_SPEED_HIGH, "libusb_get_device_speed: LIBUSB_SPEED_HIGH"},
    {LIBUSB_SPEED_SUPER, "libusb_get_device_speed: LIBUSB_SPEED_SUPER"},
};

const char *speedText(libusb_speed speed)
{
    // A speed without an entry, such as LIBUSB_SPEED_UNKNOWN, gets the fallback text below.
    for (const SpeedName &entry : kSpeedNames)
        if (entry.speed == speed)
            return entry.text;
    return "libusb_get_device_speed: unknownSpeed";
}

} // namespace

// Takes its own reference on the device, so m_device stays valid after the caller lets go of its
// own; the destructor returns it. Nothing is opened here.
QUSBCommunication::QUSBCommunication(const QString &key, libusb_device *device, uint16_t vendorId,
                                     uint16_t productId, int interfaceNumber, uint8_t inEndpoint,
                                     uint8_t outEndpoint)
    : m_device(UsbBackend::get()->refDevice(device))
    , m_vendorId(vendorId)
    , m_productId(productId)
    , m_interfaceNumber(interfaceNumber)
    , m_inEndpoint(inEndpoint)
    , m_outEndpoint(outEndpoint)
{
    m_info.deviceMac = key.toStdString();
    m_info.connectType = CONNECTTYPE_USB;
}

QUSBCommunication::~QUSBCommunication()
{
    UsbBackend::get()->unrefDevice(m_device);
}

bool QUSBCommunication::openDevice()
{
    UsbBackend *usb = UsbBackend::get();
    const int opened = usb->open(m_device, &m_handle);
    if (opened != 0) {
        qCWarning(lcCcdUsb) << "libusbOpen file:" << opened;
        m_handle = nullptr;
        return false;
    }
    qCDebug(lcCcdUsb) << speedText(usb->getDeviceSpeed(m_device));
    {
        // m_closing may still be true from an earlier closeDevice(); left so, each transfer would
        // be dropped at its first callback instead of going out again.
        std::lock_guard lock(m_transferMutex);
        m_info.connectState = 2;
        m_closing = false;
    }
    qCDebug(lcCcdUsb) << "libusb_claim_interface";
    const int claimed = usb->claimInterface(m_handle, m_interfaceNumber);
    if (claimed != 0) {
        qCWarning(lcCcdUsb) << "libusb_claim_interface file:" << claimed;
        usb->close(m_handle);
        m_handle = nullptr;
        std::lock_guard lock(m_transferMutex);
        m_info.connectState = 0;
        return false;
    }
    // Held over the whole loop: a transfer can complete on the event thread as soon as it is
    // submitted, and resubmit() ignores one it does not find in m_pending. The lock makes such a
    // callback wait until the transfer is entered.
    std::lock_guard lock(m_transferMutex);
    for (int i = 0; i < kTransferCount; ++i) {
        libusb_transfer *transfer = usb->allocTransfer();
        auto *buffer = new unsigned char[linecamera::kPacketSize]();
        // The final 0 means no timeout, so a transfer waits until data, an error or a cancellation
        // ends it.
        libusb_fill_bulk_transfer(transfer, m_handle, m_inEndpoint, buffer, linecamera::kPacketSize,
                                  receiveCallback, this, 0);
        const int submitted = usb->submitTransfer(transfer);
        // A refused transfer gets no callback, so its memory is released here. The open still
        // counts: if the 21st submission fails, reception goes on with 20 transfers.
        if (submitted != 0) {
            delete[] buffer;
            usb->freeTransfer(transfer);
            qCWarning(lcCcdUsb) << "libusb_submit_transfer file:" << submitted;
            break;
        }
        m_pending.emplace(transfer, 0);
    }
    return true;
}

void LIBUSB_CALL QUSBCommunication::receiveCallback(libusb_transfer *transfer)
{
    auto *self = static_cast<QUSBCommunication *>(transfer->user_data);
    switch (transfer->status) {
    case LIBUSB_TRANSFER_COMPLETED:
        // The bytes are taken out first, because resubmitting hands the same buffer back to
        // libusb.
        if (transfer->actual_length > 0)
            self->received(transfer->buffer, transfer->actual_length);
        // This may drop the last transfer, after which the closing thread can delete the object,
        // so self is not touched again.
        self->resubmit(transfer, false);
        return;
    case LIBUSB_TRANSFER_TIMED_OUT:
        self->resubmit(transfer, false);
        return;
    case LIBUSB_TRANSFER_CANCELLED:
    case LIBUSB_TRANSFER_STALL:
    case LIBUSB_TRANSFER_NO_DEVICE:
        qCDebug(lcCcdUsb) << "callbackRevc-libusb_free_transfer" << transfer;
        self->dropTransfer(transfer);
        return;
    default: // LIBUSB_TRANSFER_ERROR, LIBUSB_TRANSFER_OVERFLOW
        qCDebug(lcCcdUsb) << "callbackRevc:" << transfer->status;
        self->resubmit(transfer, true);
        return;
    }
}

void QUSBCommunication::received(const uint8_t *bytes, int length)
{
    dInfo record;
    {
        // The record is copied under the lock and the signals are emitted after its release, so no
        // slot runs with m_transferMutex held.
        std::lock_guard lock(m_transferMutex);
        record = m_info;
    }
    linecamera::cutPackets(m_received, bytes, static_cast<size_t>(length), [&](linecamera::Packet &&packet) {
        emit dataRevice(R_DATA_FLOW{record, std::move(packet)});
    });
}

void QUSBCommunication::resubmit(libusb_transfer *transfer, bool afterError)
{
    std::lock_guard lock(m_transferMutex);
    const auto found = m_pending.find(transfer);
    if (found == m_pending.end())
        return;
    // Counts errors in a row: two errors give 1 and 2 and the transfer goes out again, a third
    // gives 3 and it is dropped. A completion or timeout in between sets the count back to 0.
    found->second = afterError ? found->second + 1 : 0;
    // m_closing is read under the lock that closeDevice() sets it under, so no transfer goes out
    // again behind the cancelling loop.
    if (m_closing || found->second >= kErrorsInARow || UsbBackend::get()->submitTransfer(transfer) != 0)
        dropTransferLocked(transfer);
}

void QUSBCommunication::dropTransfer(libusb_transfer *transfer)
{
    std::lock_guard lock(m_transferMutex);
    dropTransferLocked(transfer);
}

// The caller must hold m_transferMutex. Erasing first makes a second call for the same transfer
// return before it frees anything twice.
void QUSBCommunication::dropTransferLocked(libusb_transfer *transfer)
{
    if (m_pending.erase(transfer) == 0)
        return;
    delete[] transfer->buffer;
    UsbBackend::get()->freeTransfer(transfer);
    // Under the lock: once the list is empty the closing thread may delete
    // this object as soon as the lock is free.
    m_transfersBack.notify_all();
}

bool QUSBCommunication::closeDevice()
{
    qCDebug(lcCcdUsb) << "QUSBCommunication::closeDevice()1";
    // Never opened, failed to open or already closed: there is nothing to undo.
    if (!m_handle)
        return true;
    qCDebug(lcCcdUsb) << "QUSBCommunication::closeDevice()2";
    UsbBackend *usb = UsbBackend::get();
    {
        // Must not run on the libusb event thread: the wait below needs that thread to deliver the
        // callbacks. wait_for() releases the lock meanwhile, so that they can empty m_pending.
        std::unique_lock lock(m_transferMutex);
        m_closing = true;
        // A transfer that cannot be cancelled has completed and its callback
        // is due; the callback gives it up, since the object is closing.
        for (const auto &[transfer, errors] : m_pending) {
            const int cancelled = usb->cancelTransfer(transfer);
            if (cancelled != 0)
                qCDebug(lcCcdUsb) << "libusb_cancel_transfer:" << transfer << " Error:" << libusb_error_name(cancelled);
        }
        qCDebug(lcCcdUsb) << "QUSBCommunication::closeDevice()3";
        if (!m_transfersBack.wait_for(lock, std::chrono::milliseconds(kCloseWaitMs), [this] { return m_pending.empty(); })) {
            qCWarning(lcCcdUsb) << "closeDevice: reception transfers still out:" << m_pending.size();
            // The handle stays open and m_closing stays true, so late callbacks still drop their
            // transfers.
            return false;
        }
    }
    // From here on no callback is due, so the handle is used without the lock. A failed step is
    // logged and the closing continues, so the handle is closed in any case.
    int result = usb->clearHalt(m_handle, m_outEndpoint);
    if (result != 0)
        qCDebug(lcCcdUsb) << "libusb_clear_halt1:" << libusb_error_name(result);
    result = usb->clearHalt(m_handle, m_inEndpoint);
    if (result != 0)
        qCDebug(lcCcdUsb) << "libusb_clear_halt2:" << libusb_error_name(result);
    result = usb->releaseInterface(m_handle, m_interfaceNumber);
    if (result != 0)
        qCDebug(lcCcdUsb) << "libusb_release_interface:" << libusb_error_name(result);
    usb->close(m_handle);
    m_handle = nullptr;
    qCDebug(lcCcdUsb) << "libusb_close";
    std::lock_guard lock(m_transferMutex);
    m_info.connectState = 0;
    return true;
}

dInfo QUSBCommunication::deviceInfo() const
{
    std::lock_guard lock(m_transferMutex);
    return m_info;
}

int QUSBCommunication::pendingTransferCount() const
{
    std::lock_guard lock(m_transferMutex);
    return static_cast<int>(m_pending.size());
}
