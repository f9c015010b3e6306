#pragma once

// One remote logger over Bluetooth: the common part of the LE and the
// serial-profile transport. It keeps the logger's record, cuts the received
// byte stream into whole frames by the framing rule of the logger's family
// and sends each frame on with a copy of the record. The manager finds a
// transport by the address text of its record and changes the record
// through the setters below; a changed record goes out as updateDeviceState.
// Lives on the manager's thread.

#include "BluetoothReceiveFraming.h"
#include "TelvaneTypes.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QBluetoothBase : public QObject
{
    Q_OBJECT

public:
    QBluetoothBase(const QBluetoothDeviceInfo &info, QObject *parent = nullptr);
    ~QBluetoothBase() override;

    virtual void connectDevice() = 0;
    virtual void disConnectDevice() = 0;
    virtual void writeData(const uchar *data, uint length) = 0;
    void writeData(const QByteArray &data);
    // Over-the-air update: nothing on this transport.
    virtual void startOTA(QString firmwarePath);

    DataLoggerInfo getDeviceInfo() const { return dataLoggerInfo; }
    // The advertisement the transport was built from.
    const QBluetoothDeviceInfo &bluetoothDeviceInfo() const { return deviceInfo; }

    void setDataBuffer(std::vector<uchar> bytes);
    void setDataLoggerDetail(DataLoggerDetail detail);
    void setDisableDeviceType(QList<qint64> types);
    // Stores the logger's family; a change is reported. Family 96 (the boot
    // loader) switches the transport to raw bytes for good.
    void setDeviceType(qint64 type);
    void setDeviceName(std::string name);
    // Replaces the attachment of the same key or adds it; an empty key
    // clears the list. The record is reported in every case.
    void setAttachmentParameter(attachmentParameter parameter);

signals:
    void dataRevice(R_DATA_FLOW data);
    void updateDeviceState(dInfo dataLoggerInfo);
    void bootLoaderDataRevice(QString deviceMac, std::vector<uchar> data);

protected:
    // Frames a received chunk by the rule of the logger's family for this
    // link and sends each whole frame on. Nothing happens for a disabled
    // family: the chunk is dropped and the kept bytes stay as they are.
    void frameReceived(const QByteArray &chunk, BluetoothReceiveFraming::Link link);
    bool deviceTypeDisabled() const;
    // Sets the connection state and reports the record.
    void reportState(int state);

    DataLoggerInfo dataLoggerInfo;
    FrameBytes pendingData;
    bool bootLoaderMode = false;

private:
    QBluetoothDeviceInfo deviceInfo;
    QList<qint64> disableDeviceType;
};
