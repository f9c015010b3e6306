#pragma once

// The USB side of the spectrometer program: finds line cameras (vendor 0x4348
// or 0x1A86, product 0x5537) through libusb's hot-plug callbacks or, where
// libusb has none, by scanning the device list every 500 ms on its own
// thread; keeps one open QUSBCommunication per camera, keyed by bus and
// address; reports each camera's arrival (200 ms after it was opened, and
// only while it is still open) and departure, and forwards its packets to
// the line assembler. Lives on the GUI thread, where the hot-plug handlers run.

#include "ccdtypes.h"

#include <libusb-1.0/libusb.h>

#include <QList>
#include <QString>
#include <QThread>

#include <functional>
#include <map>
#include <mutex>

class QUSBCommunication;

class QUSBManagement : public QThread
{
    Q_OBJECT

public:
    // The program's manager, made on first use.
    static QUSBManagement *instance();
    // Ends the program's manager (stops watching, closes the cameras, ends
    // the libusb event thread); instance() makes a new one afterwards.
    static void releaseInstance();

    QUSBManagement();
    ~QUSBManagement() override;

    void startManagement();
    void stopManagement();

    static bool isLineCamera(uint16_t vendorId, uint16_t productId);
    static constexpr int kScanPeriodMs = 500;
    static constexpr int kReportDelayMs = 200;
    static constexpr int kHotplugOpenAttempts = 3;

signals:
    void dataForwarding(R_DATA_FLOW data);
    void updatedeviceStatus(dInfo dataLoggerInfo);

public slots:
    void dataRevice(R_DATA_FLOW data);

protected:
    void run() override;

private:
    static int LIBUSB_CALL hotplugCallback(libusb_context *context, libusb_device *device,
                                           libusb_hotplug_event event, void *userData);
    static QString keyOf(libusb_device *device);

    // Runs `work` on the GUI thread, `delayMs` from now.
    void later(int delayMs, std::function<void()> work);
    void arrived(libusb_device *device, int attempts);
    void departed(libusb_device *device);
    void scan();
    void closeAll();
    void removeKey(const QString &key); // under m_deviceMutex
    // Closes the camera, reports it gone and deletes it; one whose transfers
    // did not all come back is kept, since their callbacks are still due.
    void remove(QUSBCommunication *camera);

    libusb_context *m_context = nullptr;
    bool m_hotplug = false; // watching through hot-plug callbacks
    libusb_hotplug_callback_handle m_arrivedHandle = 0;
    libusb_hotplug_callback_handle m_leftHandle = 0;

    std::mutex m_deviceMutex; // guards m_devices
    std::map<QString, QUSBCommunication *> m_devices;
    QList<QUSBCommunication *> m_kept;

    std::mutex m_pollMutex; // guards m_polling and each scan
    bool m_polling = false;
};
