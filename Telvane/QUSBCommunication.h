#pragma once

// One opened USB logger: claims the device, keeps fifty one-packet bulk IN
// transfers in flight, hands each received chunk to the framing rule of the
// logger's model (or, while the logger runs its boot loader, to the wired
// upgrade engine), writes packets as bulk OUT transfers and keeps the
// logger's record. Created, opened, closed and deleted by QUSBManagement.

#include "OrvCommon.h"
#include "ReceiveFraming.h"

#include <libusb-1.0/libusb.h>

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class Orv_UpgradeLibrary;
struct firwareInfo;

class QUSBCommunication : public QObject
{
    Q_OBJECT

public:
    QUSBCommunication(quint64 address, libusb_device *device, quint64 vendorId, quint64 productId,
                      const QString &interfaceText, const QString &inText, const QString &outText, int packetSize,
                      libusb_device_handle *handle);
    ~QUSBCommunication() override;

    bool openDevice();
    bool reOpenDevice(quint64 address, libusb_device *device, quint64 vendorId, quint64 productId,
                      const QString &interfaceText, const QString &inText, const QString &outText,
                      libusb_device_handle *handle);
    // Cancels the IN transfers and waits (bounded) until all of them came
    // back before the interface is released and the handle closed.
    void closeDevice();
    void write(const char *bytes, int length);

    DataLoggerInfo getDeviceInfo() const;
    quint64 getDeviceAddress() const { return address; }
    quint64 getVendorId() const { return vendorId; }
    quint64 getProductId() const { return productId; }
    libusb_device *getDevice() const { return device; }
    bool isReconnect() const { return m_IsReconnect; }
    bool isActive() const { return active; }
    bool isBootMode() const { return bootMode; }
    int pendingTransferCount() const;

    void setID(qint64 modelId);
    void setDeviceName(const std::string &name);
    void setDeviceDetail(const DataLoggerDetail &detail);
    void setDeviceBytes(const std::vector<uchar> &bytes);
    void setDisableDeviceType(const QList<qint64> &types);
    void setAttachmentParameter(const attachmentParameter &parameter);

    // Wired firmware upgrade; the engine runs on its own thread.
    void upgrade(const std::string &deviceMac, int mode, const std::string &filePath);
    void getAppVersion();

    // String descriptor index (language 0x0409) as text; ok is false when
    // the request fails or returns fewer than 2 bytes.
    static QString readStringDescriptor(libusb_device_handle *handle, uint8_t index, bool *ok);

    // The transfer slots kept in flight and the tries of a failing write.
    static constexpr int kTransferCount = 50;
    static constexpr int kWriteRetries = 3;

signals:
    void dataRevice(R_DATA_FLOW data);
    void updateDeviceState(dInfo dataLoggerInfo);
    void bootLoaderDataRevice(QString deviceMac, std::vector<uchar> data);
    void fwUpgradeProcess(QString deviceMac, double process);
    void bootModeFirwareInfo(QString deviceMac, int firwareType, QString firwareVersion);

public slots:
    void sendData(std::string deviceMac, QByteArray buf);

private:
    struct CallbackGuard;

    static void LIBUSB_CALL receiveCallback(libusb_transfer *transfer);
    static void LIBUSB_CALL writeCallback(libusb_transfer *transfer);

    void configure(quint64 vendor, quint64 product, const QString &interfaceText, const QString &inText,
                   const QString &outText);
    void identify();
    void dispatch(const unsigned char *bytes, int length);
    void dropTransfer(libusb_transfer *transfer);
    QString defaultName() const;

    void upgradeDataTransmission(const std::string &device, int step, const std::vector<uchar> &bytes);
    void upgradeProcessCallback(const std::string &device, double progress);
    void upgradeStatusCallback(const std::string &device, int status);
    void firwareInfoCallback(const firwareInfo &firmware);

    std::atomic<quint64> address{0};
    libusb_device *device = nullptr;
    libusb_device_handle *dHand = nullptr;
    QList<libusb_transfer *> pendingTransfers;
    QList<libusb_transfer *> parkedTransfers; // ended with an error, not resubmitted; freed at close
    mutable QMutex mutex; // guards pendingTransfers, parkedTransfers and the handle
    QList<qint64> disabledTypes;
    Orv_UpgradeLibrary *upgradeLibrary = nullptr;
    std::shared_ptr<CallbackGuard> guard; // lets the engine's callbacks outlive this object safely
    FrameBytes rxBuffer;
    mutable QMutex infoMutex; // guards info against the event thread and the callback threads
    DataLoggerInfo info;
    quint32 interfaceNumber = 0;
    quint32 outEndpoint = 0;
    quint32 inEndpoint = 0;
    quint64 vendorId = 0;
    quint64 productId = 0;
    int packetSize = 64;
    unsigned int transferTimeout = 0;
    std::atomic<bool> active{true};
    std::atomic<bool> bootMode{false};
    std::atomic<bool> m_IsReconnect{false};
};
