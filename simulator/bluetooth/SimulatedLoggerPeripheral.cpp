/*
 * Runs a MainFamilyLogger session behind a radio link. Bytes from the LE write characteristic or
 * the serial profile meet in fromComputer(), which feeds the session, sends its answer and arms a
 * timer for the next reading; sendDue() repeats the last two steps whenever the timer fires. The
 * session exists from linkOpened() to linkClosed(), and the kind of link opened decides how send()
 * delivers.
 */
#include "SimulatedLoggerPeripheral.h"

#include <chrono>

namespace {

// The steady clock never jumps back, and the session's due times are compared with this same
// clock.
int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QBluetoothDeviceInfo advertisementOf(const SimulatedLoggerPeripheral::Options &options)
{
    QBluetoothDeviceInfo info(options.address, options.name, 0);
    info.setCoreConfigurations(options.core);
    info.setRssi(options.rssi);
    info.setManufacturerData(SimulatedLoggerPeripheral::kCompanyId, SimulatedLoggerPeripheral::manufacturerData());
    return info;
}

} // namespace

const QBluetoothUuid &SimulatedLoggerPeripheral::dataService()
{
    static const QBluetoothUuid uuid(QStringLiteral("49535343-FE7D-4AE5-8FA9-9FAFD205E455"));
    return uuid;
}

const QBluetoothUuid &SimulatedLoggerPeripheral::writeCharacteristic()
{
    static const QBluetoothUuid uuid(QStringLiteral("49535343-8841-43F4-A8D4-ECBE34729BB3"));
    return uuid;
}

const QBluetoothUuid &SimulatedLoggerPeripheral::notifyCharacteristic()
{
    static const QBluetoothUuid uuid(QStringLiteral("49535343-1E4D-4BD9-BA61-23C647249616"));
    return uuid;
}

// Byte 0 of the entry is the identifier's low byte, 0x03: the state is the
// upper half of byte 9 + 2 * 3 = 15, that is data byte 13.
QByteArray SimulatedLoggerPeripheral::manufacturerData()
{
    // With the two identifier bytes in front, these 14 bytes make an entry of 16, so index 15 is
    // its last byte.
    QByteArray data(14, '\0');
    data[13] = char(0x10);
    return data;
}

SimulatedLoggerPeripheral::SimulatedLoggerPeripheral(Options options, QObject *parent)
    : SimulatedPeripheral(advertisementOf(options), parent), m_options(std::move(options))
{
    // An LE-only device gets the data service alone, a classic-only one just the serial profile,
    // and a dual one both.
    if (m_options.core & QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
        services = {{dataService(), {{writeCharacteristic(), false}, {notifyCharacteristic(), true}}}};
    serialProfile = m_options.core & QBluetoothDeviceInfo::BaseRateCoreConfiguration;
    m_due.setSingleShot(true);
    m_due.setTimerType(Qt::PreciseTimer);
    connect(&m_due, &QTimer::timeout, this, &SimulatedLoggerPeripheral::sendDue);
}

void SimulatedLoggerPeripheral::linkOpened(Link link)
{
    m_serialLink = link == Link::SerialProfile;
    // emplace() replaces any earlier session, so no state carries over from the previous link.
    m_logger.emplace(m_options.setup);
}

void SimulatedLoggerPeripheral::linkClosed()
{
    m_due.stop();
    m_logger.reset();
}

void SimulatedLoggerPeripheral::written(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (characteristic == writeCharacteristic())
        fromComputer(value);
}

void SimulatedLoggerPeripheral::serialReceived(const QByteArray &bytes)
{
    fromComputer(bytes);
}

void SimulatedLoggerPeripheral::fromComputer(const QByteArray &bytes)
{
    // Input that arrives without a session is dropped.
    if (!m_logger)
        return;
    const auto *begin = reinterpret_cast<const uint8_t *>(bytes.constData());
    send(m_logger->receive(std::span<const uint8_t>(begin, size_t(bytes.size())), nowNs()));
    // Any input may change when the next frame is due, or end the stream, so the timer is set
    // again each time.
    scheduleNext();
}

void SimulatedLoggerPeripheral::send(const MainFamilyLogger::Bytes &bytes)
{
    if (bytes.empty())
        return;
    const QByteArray out(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    if (m_serialLink)
        sendSerial(out);
    else
        notify(notifyCharacteristic(), out);
}

void SimulatedLoggerPeripheral::sendDue()
{
    if (!m_logger)
        return;
    send(m_logger->framesDue(nowNs()));
    scheduleNext();
}

void SimulatedLoggerPeripheral::scheduleNext()
{
    const std::optional<int64_t> due = m_logger ? m_logger->nextDueNs() : std::nullopt;
    if (!due) {
        m_due.stop();
        return;
    }
    const int64_t waitNs = std::max<int64_t>(0, *due - nowNs());
    // Rounded up so that the timer does not aim before the due time: a wait of 1,200,000 ns
    // becomes 2 ms, not 1. An overdue frame gives 0 and is sent as soon as the event loop runs.
    m_due.start(int((waitNs + 999'999) / 1'000'000));
}
