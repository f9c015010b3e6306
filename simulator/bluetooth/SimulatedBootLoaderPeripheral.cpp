/*
 * Splits the computer's traffic between the simulated logger and a boot-loader model: requests for
 * a characteristic of the model's service go to the model, other writes to the base class. The
 * model's answer says what to notify, whether to drop the link and whether to restart. After a
 * restart the services and advertisement are rebuilt from the model's state.
 */
#include "SimulatedBootLoaderPeripheral.h"

#include <QTimer>

namespace {

// The model names its characteristics by text, so a uuid must be brought to this one form, lower
// case without braces, before it is compared or passed on.
std::string text(const QBluetoothUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toLower().toStdString();
}

SimulatedService serviceOf(const BootLoaderModel::Service &service)
{
    SimulatedService s{QBluetoothUuid(QString::fromStdString(service.uuid)), {}};
    for (const BootLoaderModel::Characteristic &c : service.characteristics)
        s.characteristics.append({QBluetoothUuid(QString::fromStdString(c.uuid)), c.notifies});
    return s;
}

} // namespace

SimulatedBootLoaderPeripheral::SimulatedBootLoaderPeripheral(Options options, std::unique_ptr<BootLoaderModel> model,
                                                             QBluetoothAddress bootLoaderAddress, QObject *parent)
    : SimulatedLoggerPeripheral(options, parent), m_logger(options), m_model(std::move(model)),
      m_bootLoaderAddress(bootLoaderAddress.isNull() ? options.address : bootLoaderAddress)
{
    services.append(serviceOf(m_model->service()));
}

void SimulatedBootLoaderPeripheral::linkOpened(Link link)
{
    // The model hears of the link first. In the boot loader no logger session is created, so the
    // base class has nothing to stream.
    m_model->linkOpened();
    if (!m_model->inBootLoader())
        SimulatedLoggerPeripheral::linkOpened(link);
}

bool SimulatedBootLoaderPeripheral::ofUpdateService(const QBluetoothUuid &characteristic) const
{
    for (const BootLoaderModel::Characteristic &c : m_model->service().characteristics)
        if (c.uuid == text(characteristic))
            return true;
    return false;
}

void SimulatedBootLoaderPeripheral::written(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (!ofUpdateService(characteristic)) {
        SimulatedLoggerPeripheral::written(characteristic, value);
        return;
    }
    const BootLoaderModel::Answer answer =
        m_model->write(text(characteristic), BootLoaderModel::Bytes(value.begin(), value.end()));
    // Notifications and the drop are both queued on the client in this order, so the answer
    // arrives before the link closes.
    for (const auto &[uuid, bytes] : answer.notifications)
        notify(QBluetoothUuid(QString::fromStdString(uuid)),
               QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    if (answer.dropLink)
        dropLink();
    if (answer.restart) {
        // A second drop after the one above does no harm: closing a closed link returns at once.
        dropLink();
        QTimer::singleShot(kRestartMs, this, &SimulatedBootLoaderPeripheral::becomeWhatTheModelIs);
    }
}

std::optional<QByteArray> SimulatedBootLoaderPeripheral::read(const QBluetoothUuid &characteristic)
{
    if (!ofUpdateService(characteristic))
        return std::nullopt;
    const std::optional<BootLoaderModel::Bytes> value = m_model->read(text(characteristic));
    if (!value)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(value->data()), qsizetype(value->size()));
}

void SimulatedBootLoaderPeripheral::becomeWhatTheModelIs()
{
    QBluetoothDeviceInfo info = advertisement();
    const bool bootLoader = m_model->inBootLoader();
    const QString name = !bootLoader || m_model->bootLoaderName().empty()
                             ? m_logger.name
                             : QString::fromStdString(m_model->bootLoaderName());
    // The device info is built anew because its address is set only at construction.
    QBluetoothDeviceInfo next(bootLoader ? m_bootLoaderAddress : m_logger.address, name, 0);
    next.setCoreConfigurations(info.coreConfigurations());
    next.setRssi(info.rssi());
    if (!bootLoader)
        next.setManufacturerData(kCompanyId, manufacturerData());
    services.clear();
    if (!bootLoader)
        services.append({dataService(), {{writeCharacteristic(), false}, {notifyCharacteristic(), true}}});
    services.append(serviceOf(m_model->service()));
    // Announced last, when the services already match the new identity.
    setAdvertisement(next);
}
