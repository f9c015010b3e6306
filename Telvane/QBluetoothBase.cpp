#include "QBluetoothBase.h"

#include "AttachmentList.h"
#include "BluetoothLogging.h"
#include "DeviceNameTables.h"
#include "LargestFrameLength.h"

#include <algorithm>

namespace {

constexpr qint64 kBootLoaderType = 96;

} // namespace

QBluetoothBase::QBluetoothBase(const QBluetoothDeviceInfo &info, QObject *parent) : QObject(parent), deviceInfo(info)
{
    dataLoggerInfo.deviceName = deviceDisplayName(info.name()).toStdString();
    dataLoggerInfo.deviceMac = info.address().toString().toStdString();
    dataLoggerInfo.connectState = 0;
}

QBluetoothBase::~QBluetoothBase() = default;

void QBluetoothBase::writeData(const QByteArray &data)
{
    writeData(reinterpret_cast<const uchar *>(data.constData()), uint(data.size()));
}

void QBluetoothBase::startOTA(QString) {}

void QBluetoothBase::setDataBuffer(std::vector<uchar> bytes)
{
    dataLoggerInfo.rawData = std::move(bytes);
}

void QBluetoothBase::setDataLoggerDetail(DataLoggerDetail detail)
{
    dataLoggerInfo.detail = std::move(detail);
}

void QBluetoothBase::setDisableDeviceType(QList<qint64> types)
{
    disableDeviceType = std::move(types);
}

void QBluetoothBase::setDeviceType(qint64 type)
{
    const bool changed = dataLoggerInfo.deviceType != type;
    dataLoggerInfo.deviceType = type;
    dataLoggerInfo.deviceTypeSet = true;
    if (type == kBootLoaderType)
        bootLoaderMode = true;
    if (changed)
        emit updateDeviceState(dataLoggerInfo);
}

void QBluetoothBase::setDeviceName(std::string name)
{
    dataLoggerInfo.deviceName = std::move(name);
}

void QBluetoothBase::setAttachmentParameter(attachmentParameter parameter)
{
    qCDebug(lcTelvaneBluetooth) << "setAttachmentParameter:" << parameter.attachmentName.c_str();
    keepAttachment(dataLoggerInfo.attachmentParameterList, std::move(parameter));
    emit updateDeviceState(dataLoggerInfo);
}

bool QBluetoothBase::deviceTypeDisabled() const
{
    return disableDeviceType.contains(dataLoggerInfo.deviceType);
}

void QBluetoothBase::reportState(int state)
{
    dataLoggerInfo.connectState = state;
    emit updateDeviceState(dataLoggerInfo);
}

void QBluetoothBase::frameReceived(const QByteArray &chunk, BluetoothReceiveFraming::Link link)
{
    if (deviceTypeDisabled())
        return;
    const int64_t type = dataLoggerInfo.deviceType;
    FrameTrace trace;
    if (lcTelvaneBluetooth().isDebugEnabled())
        trace = [](const std::string &line) { qCDebug(lcTelvaneBluetooth).noquote() << line.c_str(); };
    const FrameList frames =
        BluetoothReceiveFraming::parse(BluetoothReceiveFraming::ruleFor(type, link), pendingData,
                                       FrameBytes(chunk.begin(), chunk.end()), largestFrameLength(type), trace);
    for (const FrameBytes &frame : frames)
        emit dataRevice(R_DATA_FLOW{dataLoggerInfo, frame});
}
