/*
 * Runs the scan loop on one thread and keeps the port objects on another, tied together by the
 * ports map under portsMutex. A scan opens new ports by blocking calls into the port thread, files
 * them under their key and removes those that are lost or unlisted. Callers reach a port through
 * the logger's deviceMac and keep portsMutex during the call, so the port can't be deleted under
 * them. Frames leave directly on the port thread, while the ports' state changes are queued to the
 * manager's own.
 */
#include "QSerialPortManagement.h"

#include "QSerialPortCommunication.h"
#include "SerialPortNames.h"

#include <QDir>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QStringList>

QSerialPortManagement *QSerialPortManagement::instance = nullptr;

QSerialPortManagement *QSerialPortManagement::getInstance()
{
    if (!instance)
        instance = new QSerialPortManagement;
    return instance;
}

void QSerialPortManagement::releaseInstance()
{
    delete instance;
    instance = nullptr;
}

QSerialPortManagement::QSerialPortManagement()
{
    qRegisterMetaType<R_DATA_FLOW>("R_DATA_FLOW");
    qRegisterMetaType<dInfo>("dInfo");
    portThread.setObjectName("serial ports");
    portThread.start();
}

QSerialPortManagement::~QSerialPortManagement()
{
    stopScanning();
    QMutexLocker guard(&portsMutex);
    for (QSerialPortCommunication *port : std::as_const(ports)) {
        // Cut off first, so the port's last report, sent from its destructor, no longer reaches
        // this object while it is being destroyed.
        disconnect(port, nullptr, this, nullptr);
        QMetaObject::invokeMethod(port, [port] { delete port; }, Qt::BlockingQueuedConnection);
    }
    ports.clear();
    guard.unlock();
    portThread.quit();
    portThread.wait();
}

void QSerialPortManagement::startScanning()
{
    if (running)
        return;
    QMutexLocker guard(&lock);
    running = true;
    if (scanThread) { // a stopped scan thread that has not been collected yet
        scanThread->wait();
        delete scanThread;
    }
    scanThread = QThread::create([this] { run(); });
    scanThread->setObjectName("serial scan");
    scanThread->start();
}

void QSerialPortManagement::stopScanning()
{
    if (!running)
        return;
    {
        // A scan holds this lock throughout, so taking it waits the scan out. Clearing running
        // under it also keeps the wake-up from falling between run's check and its wait, where it
        // would be lost and the pause would last its full 500 ms.
        QMutexLocker guard(&lock);
        running = false;
        scanStopped.wakeAll();
    }
    // Done outside the lock, which run must take again to leave its pause; joining the thread with
    // it held would deadlock.
    if (scanThread) {
        scanThread->wait();
        delete scanThread;
        scanThread = nullptr;
    }
    // Leaving the serial link closes its loggers: each port reports itself
    // disconnected as it goes, so nothing is left open behind a new kind.
    QStringList open;
    {
        QMutexLocker guard(&portsMutex);
        open = ports.keys();
    }
    for (const QString &key : std::as_const(open))
        removePort(key);
}

void QSerialPortManagement::run()
{
    // The pause waits on the condition, which gives the lock up: a stop that
    // arrives meanwhile takes it at once instead of racing the next scan for
    // a mutex that is never free (QMutex is not fair).
    QMutexLocker guard(&lock);
    while (running) {
        scan();
        if (running)
            scanStopped.wait(&lock, 500);
    }
}

void QSerialPortManagement::removePort(const QString &key)
{
    QSerialPortCommunication *port;
    {
        QMutexLocker guard(&portsMutex);
        // take gives null for an unknown key, so removing twice is harmless. Once the entry is out
        // no new lookup finds the port, and a packet being handed over holds portsMutex until it
        // is done.
        port = ports.take(key);
    }
    if (port)
        port->deleteLater(); // in the port thread, after its pending notifications
}

void QSerialPortManagement::scan()
{
    QStringList known;
    {
        QMutexLocker guard(&portsMutex);
        // Starts with every open port and loses those the listing still names; what is left has
        // vanished. With 3 and 7 open and 3 and 9 listed, 3 stays, 9 is opened and 7 is removed.
        known = ports.keys();
    }
    for (const SerialPortEntry &entry : SerialPortNames::listPorts(QDir::currentPath() + "/SerialPort.ini")) {
        const QString key = QString::number(entry.key);
        QSerialPortCommunication *present;
        {
            QMutexLocker guard(&portsMutex);
            present = ports.value(key);
        }
        if (present) {
            known.removeOne(key);
            if (present->getDataLoggerInfo().connectState == 0) // its device went away
                removePort(key);
            continue;
        }

        auto *port = new QSerialPortCommunication(entry.key);
        port->moveToThread(&portThread);
        bool opened = false;
        // Opens in the port thread, so the port's notifications belong to that event loop. Called
        // from the port thread itself, this would deadlock.
        QMetaObject::invokeMethod(port, [port] { return port->openPort(); }, Qt::BlockingQueuedConnection, &opened);
        if (!opened) {
            port->deleteLater();
            continue;
        }
        // Frames are forwarded on the port thread that cut them, one read at
        // a time where the receiver takes them so.
        connect(port, &QSerialPortCommunication::framesRevice, this,
                [this, record = receiveDataFlow{}](const DataLoggerInfo &sender, ReceivedFrames frames) mutable {
                    forwardFrames(record, sender, frames);
                },
                Qt::DirectConnection);
        // Queued because a port emits this while setDeviceType or updateAttachmentParameter holds
        // portsMutex; in a direct call, a receiver that looks up a port would block on it.
        connect(port, &QSerialPortCommunication::updateDeviceState, this, &QSerialPortManagement::updatedeviceStatus,
                Qt::QueuedConnection);
        {
            QMutexLocker guard(&portsMutex);
            ports.insert(key, port);
        }
        // openPort signals nothing, so the new logger is announced here, once it is in the map and
        // portsMutex is free: a receiver can address it at once.
        emit updatedeviceStatus(port->getDataLoggerInfo());
    }
    for (const QString &gone : std::as_const(known))
        removePort(gone);
}

void QSerialPortManagement::forwardFrames(receiveDataFlow &record, const DataLoggerInfo &sender,
                                          ReceivedFrames frames)
{
    static const QMetaMethod batchSignal = QMetaMethod::fromSignal(&SerialTransportManager::framesForwarding);
    // Each read takes one route: while framesForwarding has a receiver, those on dataForwarding
    // get no frames.
    if (isSignalConnected(batchSignal)) {
        emit framesForwarding(sender, frames);
        return;
    }
    handEachFrame(record, sender, frames, [this](const receiveDataFlow &each) { emit dataForwarding(each); });
}

QList<DataLoggerInfo> QSerialPortManagement::getCurrentConnectDevice() const
{
    QList<DataLoggerInfo> devices;
    QMutexLocker guard(&portsMutex);
    for (const QSerialPortCommunication *port : ports) {
        const DataLoggerInfo info = port->getDataLoggerInfo();
        if (info.connectState == 2)
            devices.append(info);
    }
    return devices;
}

void QSerialPortManagement::sendData(const std::string &deviceMac, const std::vector<uchar> &data)
{
    QMutexLocker guard(&portsMutex);
    // A packet for an unknown id is dropped without a report. From any thread but the port's, this
    // only copies and queues the bytes, so portsMutex isn't held during the write.
    if (QSerialPortCommunication *port = ports.value(QString::fromStdString(deviceMac)))
        port->sendData(data.data(), static_cast<int32_t>(data.size()));
}

void QSerialPortManagement::setDeviceType(const DataLoggerInfo &info)
{
    QMutexLocker guard(&portsMutex);
    if (QSerialPortCommunication *port = ports.value(QString::fromStdString(info.deviceMac)))
        port->setDeviceType(info.deviceType);
}

void QSerialPortManagement::updateAttachmentParameter(const attachmentParameter &info)
{
    QMutexLocker guard(&portsMutex);
    if (QSerialPortCommunication *port = ports.value(QString::fromStdString(info.deviceMac)))
        port->setAttachmentParameter(info);
}

void QSerialPortManagement::updateDeviceType(const DataLoggerInfo &info)
{
    QMutexLocker guard(&portsMutex);
    QSerialPortCommunication *port = ports.value(QString::fromStdString(info.deviceMac));
    if (!port)
        return;
    const qint64 before = port->getDataLoggerInfo().deviceType;
    port->setDeviceType(info.deviceType);
    if (before != info.deviceType)
        emit updatedeviceStatus(port->getDataLoggerInfo());
}
