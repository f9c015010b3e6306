#pragma once

// A Bluetooth device of the simulated radio. It is what it advertises (name,
// address, core configuration, manufacturer data, signal strength), the GATT
// services it offers (characteristics the computer writes to, some of them
// notifying, each with a client configuration descriptor) and, if it has
// one, a serial-profile service. The radio hands it what the computer does
// on its link; it answers through notify() and sendSerial() and can drop
// the link. A subclass gives the device's behaviour (the simulated logger,
// a boot loader, ...) by overriding the handlers.

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>

#include <optional>

class SimulatedRadio;

struct SimulatedCharacteristic {
    QBluetoothUuid uuid;
    bool notifies = false; // has a client configuration descriptor
};

struct SimulatedService {
    QBluetoothUuid uuid;
    QList<SimulatedCharacteristic> characteristics;
};

class SimulatedPeripheral : public QObject
{
    Q_OBJECT

public:
    explicit SimulatedPeripheral(const QBluetoothDeviceInfo &advertisement, QObject *parent = nullptr);
    ~SimulatedPeripheral() override;

    const QBluetoothDeviceInfo &advertisement() const { return m_advertisement; }
    // A new advertisement (another name, other manufacturer data); a
    // scanning computer sees it as an update.
    void setAdvertisement(const QBluetoothDeviceInfo &advertisement);
    QString address() const { return m_advertisement.address().toString(); }

    QList<SimulatedService> services;
    bool serialProfile = false;
    // The ATT MTU the device agrees on after an LE connection; above 23 the
    // computer learns it through an MTU change.
    int mtu = 23;

    enum class Link { LowEnergy, SerialProfile };

    // What the computer does on the link.
    virtual void linkOpened(Link link) {}
    virtual void linkClosed() {}
    virtual void written(const QBluetoothUuid &characteristic, const QByteArray &value) {}
    virtual void subscriptionChanged(const QBluetoothUuid &characteristic, bool on) {}
    virtual void serialReceived(const QByteArray &bytes) {}
    // A read of the computer; none: the device does not answer.
    virtual std::optional<QByteArray> read(const QBluetoothUuid &characteristic) { return std::nullopt; }
    // False while the device confirms no write.
    virtual bool confirmsWrites() const { return true; }

protected:
    // To the computer: a notification (cut into pieces of the MTU less 3
    // bytes, delivered only while the characteristic is subscribed), bytes
    // on the serial profile, the end of the link.
    void notify(const QBluetoothUuid &characteristic, const QByteArray &value);
    void sendSerial(const QByteArray &bytes);
    void dropLink();

private:
    friend class SimulatedRadio;
    QBluetoothDeviceInfo m_advertisement;
    SimulatedRadio *m_radio = nullptr;
};
