#pragma once

// One logger behind one serial port: opens the port with the settings of
// SerialPort.ini, cuts the received stream into frames with the framing of
// the logger's family and hands each frame on; writes the command frames it
// is given. Created, opened and deleted by the serial port manager; lives in
// the manager's port thread, which runs an event loop for the port's
// notifications.

#include "OrvCommon.h"
#include "ReceiveFraming.h"
#include "SerialReceivedFrames.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSerialPort>

class QSerialPortCommunication : public QObject
{
    Q_OBJECT

public:
    // portNumber: the key of the port's device path (SerialPortNames).
    explicit QSerialPortCommunication(quint64 portNumber);
    ~QSerialPortCommunication() override;

    bool openPort();
    // Any thread: the bytes are written in the port's thread.
    void sendData(const uchar *data, int32_t length);

    DataLoggerInfo getDataLoggerInfo() const;
    void setDeviceType(qint64 deviceType);
    // Keeps the reported attachment in the record and reports the record.
    void setAttachmentParameter(const attachmentParameter &parameter);

signals:
    void write(QByteArray data);
    // Emitted on the port's thread, once per frame, while framesRevice has
    // no receiver.
    void dataRevice(const R_DATA_FLOW &data);
    void updateDeviceState(dInfo dataLoggerInfo);
    // The frames of one read, on the port's thread (direct connections only).
    void framesRevice(const DataLoggerInfo &sender, ReceivedFrames frames);

public slots:
    void read();
    void close();
    void error(QSerialPort::SerialPortError error);
    void writes(QByteArray data);

private:
    void applySettings();
    void emitFrames();
    // Every change of the record counts up its version (under infoMutex).
    void recordChanged() { ++infoVersion; }

    mutable QMutex infoMutex; // the record is read and typed from the callback threads
    DataLoggerInfo info;
    quint64 infoVersion = 0;
    quint64 portNumber = 0;
    QSerialPort *serialPort = nullptr;
    // Kept from read to read for their room (touched by read only).
    FrameBytes readBytes;
    FrameBytes pendingFrame;
    FrameBatch frames;
    DataLoggerInfo sender; // the record the frames go with, of version senderVersion
    quint64 senderVersion = ~quint64(0);
    receiveDataFlow received; // the frame being signalled
};
