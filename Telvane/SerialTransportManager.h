#pragma once

// What the communications manager drives on the serial side: the port scan,
// the frames of each port and the logger family of the logger on a port.
// sendData, updateDeviceType, setDeviceType and updateAttachmentParameter come
// from the data-processing library's threads and must be safe against the manager's scan thread.

#include "OrvCommon.h"
#include "SerialReceivedFrames.h"

#include <QList>
#include <QObject>

#include <string>
#include <vector>

class SerialTransportManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SerialTransportManager() override;

    virtual void startScanning() = 0;
    virtual void stopScanning() = 0;

    virtual void sendData(const std::string &deviceMac, const std::vector<uchar> &data) = 0;
    virtual void updateDeviceType(const DataLoggerInfo &info) = 0;
    virtual void setDeviceType(const DataLoggerInfo &info) = 0;
    // The attachment report of a logger, kept in its port's record.
    virtual void updateAttachmentParameter(const attachmentParameter &info) = 0;
    // The loggers whose ports are open.
    virtual QList<DataLoggerInfo> getCurrentConnectDevice() const = 0;

    // The communications manager is done with this manager; the process-wide
    // instance is given back.
    virtual void release() = 0;

signals:
    void updatedeviceStatus(dInfo dataLoggerInfo);
    // One received frame; may be emitted on a thread of the transport.
    void dataForwarding(const R_DATA_FLOW &data);
    // The frames of one read of one port, in order, on the port's thread;
    // direct connections only, the frames are lent for the call. While this
    // signal has a receiver, a manager reports its frames here and not as
    // dataForwarding.
    void framesForwarding(const DataLoggerInfo &sender, ReceivedFrames frames);
};
