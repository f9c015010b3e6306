#pragma once

// The USB side of the logger link: finds loggers from libusb hot-plug
// callbacks or, without hot-plug support, by polling the device list every
// 500 ms; accepts only devices that pass the vendor/product filter; keeps one
// QUSBCommunication per accepted device, keyed internally by bus and address;
// reports each device's record, routes packets, applies the device facts of
// the data-processing library, names devices from the USB name table and
// forwards wired firmware upgrades. Devices that a firmware upgrade expects
// back are kept while they re-enumerate.

#include "UsbTransportManager.h"

#include <libusb-1.0/libusb.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QThread>

#include <atomic>

class QUSBCommunication;

class QUSBManagement final : public UsbTransportManager
{
    Q_OBJECT

public:
    static QUSBManagement *getUSBManagement();
    static void releaseUSBManagement();

    void StartManage() override;
    void StopManage() override;
    void closeAllDevices() override;

    QList<DataLoggerInfo> getCurrentConnectDevice() const override;
    bool findDevice(const std::string &deviceMac) const override;
    void sendData(const std::string &deviceMac, const std::vector<uchar> &data) override;

    void setDisableDeviceType(const QList<qint64> &types) override;
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter) override;
    void setUSBDeviceNameLanguage(const QString &language) override;
    void loadDeviceNameInfo(const QString &path) override { loadUSBNameInfo(path); }

    void updateDeviceInfo(const DataLoggerInfo &info) override;
    void updateDeviceBytes(const DataLoggerInfo &info) override;
    void updateBleName(const setNameInfo &info) override;
    void updateDeviceParameter(const dataLoggerParameterInfo &info) override;
    void updateAttachmentParameter(const attachmentParameter &info) override;

    void getBootAppVersion(const std::string &deviceMac) override;
    void upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file) override;

    void release() override { releaseUSBManagement(); }

    bool isDeviceAccepted(ushort vendorId, ushort productId) const;
    static void loadUSBNameInfo(const QString &path);
    static QString getUSBDeviceName(int modelId);

signals:
    void getDeviceName_SIGNAL(QString mac);

public slots:
    void dataRevice(R_DATA_FLOW data);
    void getDeviceName_SLOT(QString mac);

private:
    struct Endpoints {
        QString interfaceNumber, in, out;
        int inPacketSize = 64;
    };

    QUSBManagement();
    ~QUSBManagement() override;

    static int LIBUSB_CALL hotplugCallback(libusb_context *context, libusb_device *device,
                                           libusb_hotplug_event event, void *userData);
    static quint64 keyOf(libusb_device *device);

    void run();
    void scanDevices();
    void createDevice(libusb_device *device);
    void addDevice(libusb_device *device);
    void deviceArrived(libusb_device *device);
    void deviceDisConnect(libusb_device *device);
    void disconnectDevices(const QList<quint64> &keys);
    Endpoints findBulkEndpoints(libusb_device *device, int threshold) const;
    QString deviceKey(libusb_device *device, libusb_device_handle *handle, const libusb_device_descriptor &d) const;
    QUSBCommunication *findDeviceObject(const std::string &deviceMac) const; // under devicesMutex
    QUSBCommunication *newDevice(quint64 address, libusb_device *device, const libusb_device_descriptor &d,
                                 const Endpoints &endpoints, libusb_device_handle *handle);
    void report(QUSBCommunication *device);

    static QUSBManagement *instance;
    static std::atomic<libusb_context *> context;

    QMap<quint64, QUSBCommunication *> devices; // by bus << 8 | address
    bool managing = false;
    QMutex manageMutex;
    mutable QMutex devicesMutex;
    std::atomic<bool> runActive{false};
    bool hotplugMode = false;
    int arrivedHandle = 0;
    int leftHandle = 0;
    QList<qint64> disabledTypes;
    QMap<ushort, QList<ushort>> vidPidFilter;
    QThread *pollingThread = nullptr;
};
