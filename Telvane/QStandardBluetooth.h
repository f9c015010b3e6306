#pragma once

// A logger over the classic serial profile: one RFCOMM socket to the
// logger's serial-port service. The record reports state 2 once the socket
// is connected and 0 when it goes (once, however the socket reports it).
// Writes go out whole; every read goes through the framer of the logger's
// family (families 65 to 67 send the short frames here).

#include "QBluetoothBase.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>

class RfcommSocket;

class QStandardBluetooth : public QBluetoothBase
{
    Q_OBJECT

public:
    QStandardBluetooth(const QBluetoothDeviceInfo &info, QObject *parent = nullptr);

    void connectDevice() override;
    void disConnectDevice() override;
    void writeData(const uchar *data, uint length) override;
    using QBluetoothBase::writeData;

    static const QBluetoothUuid &serialPortService();

private slots:
    void readSocket();
    void bthConnected();
    void bthDisconnected();
    void onSocketErrorOccurred(QBluetoothSocket::SocketError error);

private:
    void linkLost();

    RfcommSocket *socket;
    QBluetoothAddress address;
};
