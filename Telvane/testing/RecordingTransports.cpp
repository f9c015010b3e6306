/*
 * Implements the call recorders: a call is turned into one text line and appended to a
 * TransportLog that the three managers can share, so the log shows the order of calls across them.
 * The text is built first and the log's mutex is held only for the append. Nothing is sent to a
 * device, and the USB queries answer from fields that a test fills in beforehand.
 */
#include "RecordingTransports.h"

void TransportLog::add(const QString &line)
{
    std::lock_guard lock(mutex);
    log << line;
}

QStringList TransportLog::lines() const
{
    // The returned list is copied while the lock is still held, so lines added later do not show
    // up in it.
    std::lock_guard lock(mutex);
    return log;
}

void TransportLog::clear()
{
    std::lock_guard lock(mutex);
    log.clear();
}

QString bytesText(const std::vector<uchar> &bytes)
{
    // Two upper-case digits a byte with a space between: {0xAA, 0x01} becomes "AA 01". No bytes
    // give an empty text, so a sendData line then ends in the space after the address.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())).toHex(' ').toUpper();
}

namespace {
QString line(const char *call, const std::string &deviceMac)
{
    return QString::fromLatin1(call) + ' ' + QString::fromStdString(deviceMac);
}
} // namespace

QList<DataLoggerInfo> RecordingUsb::getCurrentConnectDevice() const
{
    return connected;
}

bool RecordingUsb::findDevice(const std::string &deviceMac) const
{
    // Looks only in held, so a device listed in connected alone is not found.
    return held.count(deviceMac) > 0;
}

void RecordingUsb::sendData(const std::string &deviceMac, const std::vector<uchar> &data)
{
    log.add(line("usb.sendData", deviceMac) + ' ' + bytesText(data));
}

void RecordingUsb::upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file)
{
    log.add(line("usb.upgradeFirmware", deviceMac) + QString(" %1 ").arg(mode) + QString::fromStdString(file));
}

void RecordingUsb::logMac(const char *call, const std::string &deviceMac)
{
    log.add(line(call, deviceMac));
}

void RecordingSerial::sendData(const std::string &deviceMac, const std::vector<uchar> &data)
{
    log.add(line("serial.sendData", deviceMac) + ' ' + bytesText(data));
}

void RecordingSerial::updateDeviceType(const DataLoggerInfo &info)
{
    log.add(line("serial.updateDeviceType", info.deviceMac));
}

void RecordingSerial::setDeviceType(const DataLoggerInfo &info)
{
    log.add(line("serial.setDeviceType", info.deviceMac));
}

void RecordingSerial::updateAttachmentParameter(const attachmentParameter &info)
{
    log.add(line("serial.updateAttachmentParameter", info.deviceMac));
}

void RecordingBluetooth::sendData(const std::string &deviceMac, const std::vector<uchar> &data)
{
    log.add(line("bt.sendData", deviceMac) + ' ' + bytesText(data));
}

void RecordingBluetooth::updateDeviceInfo(const DataLoggerInfo &info)
{
    log.add(line("bt.updateDeviceInfo", info.deviceMac));
}

void RecordingBluetooth::sendDataToDevice(const DataLoggerInfo &info)
{
    log.add(line("bt.sendDataToDevice", info.deviceMac));
}

void RecordingBluetooth::updateBleName(const setNameInfo &info)
{
    log.add(line("bt.updateBleName", info.deviceMac));
}

void RecordingBluetooth::updateDeviceParameter(const dataLoggerParameterInfo &info)
{
    log.add(line("bt.updateDeviceParameter", info.dataLoggerInfo.deviceMac));
}

void RecordingBluetooth::updateAttachmentParameter(const attachmentParameter &info)
{
    log.add(line("bt.updateAttachmentParameter", info.deviceMac));
}
