/*
 * Applies the line settings and opens the port, then turns each readyRead into frames and each
 * queued write into bytes on the line. A read cuts its bytes without holding infoMutex and signals
 * the frames with a cached copy of the record. Other threads use the record too, so methods change
 * it under infoMutex, count up its version and send a copy once the lock is released. An error
 * that means the device is gone sets connectState to 0, which the manager's scan looks for.
 */
#include "QSerialPortCommunication.h"

#include "AttachmentList.h"
#include "QUSBManagement.h"
#include "SerialPortNames.h"
#include "SerialReceiveFraming.h"
#include "TelvaneLogging.h"

#include <QDir>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QSettings>

namespace {

constexpr qint32 kDefaultBaudRate = 9600;

// The first matching code wins, and a value that isn't in the table applies nothing: 7 data bits
// apply Data7, 9 leave the port's setting alone.
template <typename T, size_t N>
void applyIfListed(int value, const std::pair<int, T> (&table)[N], const std::function<void(T)> &apply)
{
    for (const auto &[code, setting] : table)
        if (code == value) {
            apply(setting);
            return;
        }
}

// Named as a USB logger is: the model's name from the USB name table and the
// device id.
std::string defaultName(const DataLoggerInfo &info)
{
    return QString("%1_%2")
        .arg(QUSBManagement::getUSBDeviceName(static_cast<int>(info.deviceType)), QString::fromStdString(info.deviceMac))
        .toStdString();
}

} // namespace

QSerialPortCommunication::QSerialPortCommunication(quint64 number)
    : portNumber(number)
    , serialPort(new QSerialPort(this))
{
    info.connectType = CONNECTTYPE_SERIAL;
    // The decimal text of the key is also the manager's map key, so a packet addressed by
    // deviceMac finds this port; both must be formatted alike.
    info.deviceMac = std::to_string(number);
    info.deviceName = defaultName(info);
    connect(serialPort, &QSerialPort::readyRead, this, &QSerialPortCommunication::read);
    connect(serialPort, &QSerialPort::aboutToClose, this, &QSerialPortCommunication::close);
    connect(serialPort, &QSerialPort::errorOccurred, this, &QSerialPortCommunication::error);
    // The signal carries the bytes to the port's thread: emitted from another thread it is queued,
    // so the write happens where the QSerialPort lives.
    connect(this, &QSerialPortCommunication::write, this, &QSerialPortCommunication::writes);
}

QSerialPortCommunication::~QSerialPortCommunication()
{
    serialPort->close();
    DataLoggerInfo record;
    {
        QMutexLocker lock(&infoMutex);
        info.connectState = 0;
        recordChanged();
        record = info;
    }
    emit updateDeviceState(record);
}

void QSerialPortCommunication::applySettings()
{
    const QSettings settings(QDir::currentPath() + "/SerialPort.ini", QSettings::IniFormat);
    // A missing key reads as 0. Stop bits and data bits have no code 0 and stay as they are, while
    // for parity and flow control 0 is a listed code and switches them off.
    auto value = [&](const char *key) { return settings.value(QString("SerialPort/") + key).toInt(); };

    static const std::pair<int, QSerialPort::StopBits> stopBits[] = {
        {1, QSerialPort::OneStop}, {2, QSerialPort::TwoStop}, {3, QSerialPort::OneAndHalfStop}};
    static const std::pair<int, QSerialPort::DataBits> dataBits[] = {
        {5, QSerialPort::Data5}, {6, QSerialPort::Data6}, {7, QSerialPort::Data7}, {8, QSerialPort::Data8}};
    // These codes are the file's own and differ from Qt's enum values, so the number can't simply
    // be cast: 2 means odd here, but QSerialPort::EvenParity has the value 2.
    static const std::pair<int, QSerialPort::Parity> parity[] = {{0, QSerialPort::NoParity},
                                                                 {1, QSerialPort::EvenParity},
                                                                 {2, QSerialPort::OddParity},
                                                                 {3, QSerialPort::SpaceParity},
                                                                 {4, QSerialPort::MarkParity}};
    static const std::pair<int, QSerialPort::FlowControl> flow[] = {
        {0, QSerialPort::NoFlowControl}, {1, QSerialPort::HardwareControl}, {2, QSerialPort::SoftwareControl}};

    applyIfListed<QSerialPort::StopBits>(value("StopBits"), stopBits, [this](auto s) { serialPort->setStopBits(s); });
    applyIfListed<QSerialPort::DataBits>(value("DataBits"), dataBits, [this](auto s) { serialPort->setDataBits(s); });
    applyIfListed<QSerialPort::Parity>(value("Parity"), parity, [this](auto s) { serialPort->setParity(s); });
    applyIfListed<QSerialPort::FlowControl>(value("FlowControl"), flow, [this](auto s) { serialPort->setFlowControl(s); });
    // A rate of 0 (no setting file, or no key) would leave the line unusable.
    const int baudRate = value("BaudRate");
    serialPort->setBaudRate(baudRate > 0 ? baudRate : kDefaultBaudRate);
}

// Must run in the port's thread, where the notifications are to arrive. It emits no state signal:
// the caller learns the outcome from the return value and from the record, which then holds 2 or
// 0.
bool QSerialPortCommunication::openPort()
{
    serialPort->setPortName(SerialPortNames::pathForKey(portNumber));
    applySettings();
    if (!serialPort->open(QIODevice::ReadWrite)) {
        qCWarning(lcTelvaneSerial) << serialPort->error();
        QMutexLocker lock(&infoMutex);
        info.connectState = 0;
        recordChanged();
        return false;
    }
    // The control lines can be set only on an open port, hence after open. A missing key or 0
    // leaves the line as opening left it.
    const QSettings settings(QDir::currentPath() + "/SerialPort.ini", QSettings::IniFormat);
    if (settings.value("SerialPort/DTR").toInt() != 0)
        serialPort->setDataTerminalReady(true);
    if (settings.value("SerialPort/RTS").toInt() != 0)
        serialPort->setRequestToSend(true);
    QMutexLocker lock(&infoMutex);
    info.connectState = 2;
    recordChanged();
    return true;
}

void QSerialPortCommunication::sendData(const uchar *data, int32_t length)
{
    if (length <= 0)
        return;
    emit write(QByteArray(reinterpret_cast<const char *>(data), length));
}

void QSerialPortCommunication::writes(QByteArray data)
{
    serialPort->write(data);
}

DataLoggerInfo QSerialPortCommunication::getDataLoggerInfo() const
{
    QMutexLocker lock(&infoMutex);
    return info;
}

void QSerialPortCommunication::setDeviceType(qint64 deviceType)
{
    DataLoggerInfo record;
    bool changed;
    {
        QMutexLocker lock(&infoMutex);
        changed = info.deviceType != deviceType;
        info.deviceType = deviceType;
        info.deviceTypeSet = true;
        info.deviceName = defaultName(info);
        recordChanged();
        record = info;
    }
    // A repeated type still rebuilds the name and raises the version, but is not reported. The
    // copy is sent unlocked because infoMutex is not recursive and a directly connected receiver
    // may ask for the record again.
    if (changed)
        emit updateDeviceState(record);
}

void QSerialPortCommunication::setAttachmentParameter(const attachmentParameter &parameter)
{
    qCDebug(lcTelvaneSerial) << "setAttachmentParameter:" << parameter.attachmentName.c_str();
    DataLoggerInfo record;
    {
        QMutexLocker lock(&infoMutex);
        keepAttachment(info.attachmentParameterList, parameter);
        recordChanged();
        record = info;
    }
    emit updateDeviceState(record);
}

void QSerialPortCommunication::read()
{
    const qint64 available = serialPort->bytesAvailable();
    if (available <= 0)
        return;
    readBytes.resize(size_t(available));
    // Fewer bytes may arrive than were announced, so the framing gets only what was read: of 64
    // available and 60 read, the last 4 in the buffer are left out.
    const qint64 got = serialPort->read(reinterpret_cast<char *>(readBytes.data()), available);
    if (got <= 0)
        return;
    qint64 deviceType;
    {
        QMutexLocker lock(&infoMutex);
        deviceType = info.deviceType;
        // The record the frames go with is copied again only when it changed.
        if (senderVersion != infoVersion) {
            // senderVersion starts at the highest quint64 and infoVersion at 0, so the first read
            // copies the record. Later reads reuse the copy until a change raises the version, say
            // from 3 to 4.
            sender = info;
            senderVersion = infoVersion;
        }
    }
    SerialReceiveFraming::parseInto(deviceType, pendingFrame, ChunkBytes(readBytes.data(), size_t(got)), frames,
                                    [](const std::string &line) { qCDebug(lcTelvaneSerial) << line.c_str(); });
    emitFrames();
}

void QSerialPortCommunication::emitFrames()
{
    const ReceivedFrames cut = frames.frames();
    if (cut.empty())
        return;
    static const QMetaMethod batchSignal = QMetaMethod::fromSignal(&QSerialPortCommunication::framesRevice);
    if (isSignalConnected(batchSignal)) {
        emit framesRevice(sender, cut);
        return;
    }
    handEachFrame(received, sender, cut, [this](const receiveDataFlow &record) { emit dataRevice(record); });
}

void QSerialPortCommunication::close()
{
    qCDebug(lcTelvaneSerial) << "close";
}

void QSerialPortCommunication::error(QSerialPort::SerialPortError error)
{
    qCDebug(lcTelvaneSerial) << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
    // The device went away: removed (resource error), or hung up, which a
    // Linux terminal reports as a read error on every further notification.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!gone && error != QSerialPort::NotOpenError)
        return;
    if (gone && serialPort->isOpen())
        serialPort->close();
    DataLoggerInfo record;
    {
        QMutexLocker lock(&infoMutex);
        // Once an error has set the state to 0, further ones stop here, so a loss is reported
        // once.
        if (info.connectState == 0)
            return;
        info.connectState = 0;
        recordChanged();
        record = info;
    }
    emit updateDeviceState(record);
}
