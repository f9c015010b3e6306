/*
 * Links a logger over a classic Bluetooth serial socket. connectDevice only starts the connection;
 * the socket's queued signals then report state 2, pass received bytes to the base class for
 * framing, or end in linkLost, which reports 0.
 */
#include "QStandardBluetooth.h"

#include "BluetoothLogging.h"
#include "BluetoothRadio.h"

#include <QMetaEnum>

const QBluetoothUuid &QStandardBluetooth::serialPortService()
{
    static const QBluetoothUuid uuid(QStringLiteral("00001101-0000-1000-8000-00805F9B34FB"));
    return uuid;
}

QStandardBluetooth::QStandardBluetooth(const QBluetoothDeviceInfo &info, QObject *parent)
    : QBluetoothBase(info, parent), socket(BluetoothRadio::get()->createRfcommSocket(this)), address(info.address())
{
    qRegisterMetaType<QBluetoothSocket::SocketError>();
    dataLoggerInfo.connectType = CONNECTTYPE_BLUETOOTH_SPP;
    // Queued, so a handler runs from the event loop and never inside the socket call that raised
    // the signal.
    const auto queued = Qt::QueuedConnection;
    connect(socket, &RfcommSocket::readyRead, this, &QStandardBluetooth::readSocket, queued);
    connect(socket, &RfcommSocket::connected, this, &QStandardBluetooth::bthConnected, queued);
    connect(socket, &RfcommSocket::disconnected, this, &QStandardBluetooth::bthDisconnected, queued);
    connect(socket, &RfcommSocket::errorOccurred, this, &QStandardBluetooth::onSocketErrorOccurred, queued);
}

void QStandardBluetooth::connectDevice()
{
    socket->connectToService(address, serialPortService(), QIODevice::ReadWrite);
}

void QStandardBluetooth::disConnectDevice()
{
    if (!socket->isOpen())
        return;
    socket->disconnectFromService();
    socket->close();
}

void QStandardBluetooth::writeData(const uchar *data, uint length)
{
    // Bytes for a socket that isn't writable are dropped without a report.
    if (socket->isWritable())
        socket->write(QByteArray(reinterpret_cast<const char *>(data), qsizetype(length)));
}

void QStandardBluetooth::readSocket()
{
    const QByteArray chunk = socket->readAll();
    // With several notifications queued, an earlier readAll may already have taken the data of a
    // later one.
    if (!chunk.isEmpty())
        frameReceived(chunk, BluetoothReceiveFraming::Link::SerialProfile);
}

void QStandardBluetooth::bthConnected()
{
    reportState(2);
}

// A socket error on a connected link comes with the disconnection: the link
// is reported lost once.
void QStandardBluetooth::bthDisconnected()
{
    if (dataLoggerInfo.connectState != 0)
        linkLost();
}

void QStandardBluetooth::onSocketErrorOccurred(QBluetoothSocket::SocketError error)
{
    if (error == QBluetoothSocket::SocketError::NoSocketError)
        return;
    qCDebug(lcTelvaneBluetooth) << "QStandardBluetooth::onSocketErrorOccurred:"
                                << QMetaEnum::fromType<QBluetoothSocket::SocketError>().valueToKey(int(error));
    // The state isn't checked here, so a connection attempt that fails is reported as 0 too.
    linkLost();
}

void QStandardBluetooth::linkLost()
{
    // Bytes still pending from the lost link are dropped before the report, so they can't be
    // joined to what a later link delivers.
    pendingData.clear();
    reportState(0);
}
