#pragma once

// One open line camera: claims its interface, keeps fifty 64-byte bulk IN
// transfers waiting on it, cuts the received bytes into packets and hands
// each over with the camera's record. Made, opened, closed and deleted by
// QUSBManagement; the transfer callbacks and the cutting run on the libusb
// event thread.

#include "ccdtypes.h"

#include <libusb-1.0/libusb.h>

#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class QUSBCommunication : public QObject
{
    Q_OBJECT

public:
    QUSBCommunication(const QString &key, libusb_device *device, uint16_t vendorId, uint16_t productId,
                      int interfaceNumber, uint8_t inEndpoint, uint8_t outEndpoint);
    ~QUSBCommunication() override;

    // Opens the device, claims the interface and submits the reception
    // transfers; true once the interface is claimed. A failed attempt leaves
    // the device closed.
    bool openDevice();
    // Cancels the reception transfers and waits (bounded) until all of them
    // have come back; only then are the halts cleared, the interface released
    // and the device closed. False while transfers are still out: the object
    // must then stay alive, since their callbacks are still due.
    bool closeDevice();

    dInfo deviceInfo() const;
    int pendingTransferCount() const;

    static constexpr int kTransferCount = 50;
    // Reception transfers that end in an error this many times in a row are
    // given up.
    static constexpr int kErrorsInARow = 3;
    static constexpr int kCloseWaitMs = 1000;

signals:
    void dataRevice(R_DATA_FLOW data);

private:
    static void LIBUSB_CALL receiveCallback(libusb_transfer *transfer);

    void received(const uint8_t *bytes, int length);
    // Submits the transfer again unless the object is closing, or the
    // transfer ended in an error too often in a row, or the submission fails;
    // then it is given up.
    void resubmit(libusb_transfer *transfer, bool afterError);
    void dropTransfer(libusb_transfer *transfer);
    void dropTransferLocked(libusb_transfer *transfer);

    libusb_device *m_device;
    libusb_device_handle *m_handle = nullptr;
    const uint16_t m_vendorId;
    const uint16_t m_productId;
    const int m_interfaceNumber;
    const uint8_t m_inEndpoint;
    const uint8_t m_outEndpoint;

    mutable std::mutex m_transferMutex; // guards the four members below
    std::condition_variable m_transfersBack;
    std::map<libusb_transfer *, int> m_pending; // each reception transfer, with its errors in a row
    bool m_closing = false;
    dInfo m_info;

    std::vector<uint8_t> m_received; // bytes not yet cut into packets; event thread only
};
