#pragma once

// The simulated logger on the simulated radio: a main-family logger
// (MainFamilyLogger, the same frames as on the pseudo-terminal) that
// advertises its name, manufacturer data and core configuration, offers the
// transparent-serial LE data service (a write and a notifying
// characteristic) and, with the classic core configuration, the serial
// profile. What the computer writes reaches the logger; its answers and
// readings go back as notifications or serial bytes. Each link starts a
// fresh session of the logger.

#include "MainFamilyLogger.h"
#include "SimulatedPeripheral.h"

#include <QTimer>

#include <optional>

class SimulatedLoggerPeripheral : public SimulatedPeripheral
{
    Q_OBJECT

public:
    struct Options {
        QString name = QStringLiteral("QD410001");
        QBluetoothAddress address = QBluetoothAddress(QStringLiteral("5A:00:00:00:00:41"));
        QBluetoothDeviceInfo::CoreConfigurations core = QBluetoothDeviceInfo::LowEnergyCoreConfiguration;
        qint16 rssi = -52;
        LoggerSetup setup;
    };

    static const QBluetoothUuid &dataService();
    static const QBluetoothUuid &writeCharacteristic();
    static const QBluetoothUuid &notifyCharacteristic();
    // The company identifier and data of the advertisement: advertised
    // state 1.
    static constexpr quint16 kCompanyId = 0x0203;
    static QByteArray manufacturerData();

    explicit SimulatedLoggerPeripheral(Options options, QObject *parent = nullptr);

    // The session of the current link; none between links.
    const MainFamilyLogger *logger() const { return m_logger ? &*m_logger : nullptr; }

    void linkOpened(Link link) override;
    void linkClosed() override;
    void written(const QBluetoothUuid &characteristic, const QByteArray &value) override;
    void serialReceived(const QByteArray &bytes) override;

    // The logger goes out of range: the link drops.
    void goAway() { dropLink(); }

private:
    void fromComputer(const QByteArray &bytes);
    void send(const MainFamilyLogger::Bytes &bytes);
    void sendDue();
    void scheduleNext();

    Options m_options;
    std::optional<MainFamilyLogger> m_logger;
    bool m_serialLink = false;
    QTimer m_due;
};
