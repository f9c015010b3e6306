/*
 * Plays both ends of a Bluetooth stack inside one process: adapters, LE clients and serial sockets
 * made by the radio act on the peripherals added to it. They find each other through one shared
 * State, where a link is nothing more than a client or socket whose peripheral pointer is set. A
 * request is checked and recorded at once, but its effect is posted to the event loop, so replies
 * come after the call has returned. Because time passes in between, the queued steps test again
 * whether the link or scan still stands.
 */
#include "SimulatedRadio.h"

#include "SimulatedPeripheral.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kDefaultMtu = 23;

// Queues the work on the context's event loop, and Qt discards it if the context is destroyed
// first. That is why the callers may capture a raw this, client or socket, as long as the same
// object is the context. Work posted to one context runs in the order it was posted.
template <typename Work>
void post(QObject *context, Work work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

const QBluetoothUuid &clientConfiguration()
{
    static const QBluetoothUuid uuid(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    return uuid;
}

} // namespace

class SimAdapter;
class SimGattClient;
class SimRfcommSocket;

// Shared by the radio and everything it creates, so an adapter, client or socket that outlives the
// radio still has valid data to look at. The lists hold guarded pointers and own nothing; an entry
// turns null when its object is deleted, so each loop has to test for null.
struct SimulatedRadio::State {
    bool alive = true; // the radio is still there
    QList<QPointer<SimulatedPeripheral>> peripherals;
    QList<QPointer<SimAdapter>> adapters;
    QList<QPointer<SimGattClient>> clients;
    QList<QPointer<SimRfcommSocket>> sockets;
    QList<Record> records;
    QElapsedTimer clock;
    bool adapterPresent = true;
    // Negative means not set: a scan then lasts for the low-energy timeout.
    int scanDurationMs = -1;
    int lowEnergyTimeoutMs = 0;

    // Compares with the address advertised now, so a device that has changed its address is no
    // longer found under the old one. With equal addresses the one added first wins.
    SimulatedPeripheral *find(const QBluetoothAddress &address) const
    {
        for (const QPointer<SimulatedPeripheral> &p : peripherals)
            if (p && p->advertisement().address() == address)
                return p;
        return nullptr;
    }
    bool linked(const SimulatedPeripheral *peripheral) const;
    SimGattClient *gattLink(const SimulatedPeripheral *peripheral) const;
    SimRfcommSocket *serialLink(const SimulatedPeripheral *peripheral) const;
    // Called when the computer makes a request, before the device has seen it, so the log also
    // holds writes whose link ends before delivery.
    void record(Operation operation, const QString &address, const QBluetoothUuid &target, const QByteArray &bytes)
    {
        records.append({operation, clock.elapsed(), address, target, bytes});
    }
};

using State = SimulatedRadio::State;

// ---- adapter ------------------------------------------------------------------

class SimAdapter final : public BluetoothAdapter
{
public:
    SimAdapter(std::shared_ptr<State> state, QObject *parent) : BluetoothAdapter(parent), state(std::move(state))
    {
        scanEnd.setSingleShot(true);
        connect(&scanEnd, &QTimer::timeout, this, [this] {
            scanning = false;
            emit finished();
        });
    }

    bool isValid() const override { return state->alive && state->adapterPresent; }
    void powerOn() override { state->record(SimulatedRadio::Operation::PowerOn, {}, {}, {}); }
    void setLowEnergyDiscoveryTimeout(int ms) override { state->lowEnergyTimeoutMs = ms; }
    QBluetoothDeviceDiscoveryAgent::DiscoveryMethods supportedDiscoveryMethods() const override
    {
        return QBluetoothDeviceDiscoveryAgent::LowEnergyMethod | QBluetoothDeviceDiscoveryAgent::ClassicMethod;
    }

    // The methods argument is ignored: LE and classic devices are both reported. Without a valid
    // adapter nothing happens, and finished() is not emitted.
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods) override
    {
        if (!isValid())
            return;
        state->record(SimulatedRadio::Operation::Scan, {}, {}, {});
        scanning = true;
        // With the scan duration at -1 and a timeout of 5000 the scan runs 5000 ms; a duration of
        // 200 makes it 200 ms, whatever the timeout is.
        scanEnd.start(state->scanDurationMs >= 0 ? state->scanDurationMs : state->lowEnergyTimeoutMs);
        post(this, [this] {
            if (!scanning)
                return;
            // A device with an open link is left out, as it is not offered to a scan while
            // connected.
            for (const QPointer<SimulatedPeripheral> &p : std::as_const(state->peripherals))
                if (p && !state->linked(p))
                    emit deviceDiscovered(p->advertisement());
        });
    }

    // Ends the scan without finished(). Clearing the flag also silences reports that are already
    // queued.
    void stop() override
    {
        scanning = false;
        scanEnd.stop();
    }

    void seen(SimulatedPeripheral *peripheral, bool update)
    {
        if (!scanning)
            return;
        // The advertisement is copied now: the peripheral may be gone or changed by the time the
        // report is delivered.
        const QBluetoothDeviceInfo info = peripheral->advertisement();
        post(this, [this, info, update] {
            if (!scanning)
                return;
            if (update)
                emit deviceUpdated(info, QBluetoothDeviceInfo::Field::All);
            else
                emit deviceDiscovered(info);
        });
    }

private:
    std::shared_ptr<State> state;
    QTimer scanEnd;
    bool scanning = false;
};

// ---- LE link --------------------------------------------------------------------

class SimGattService;

// The LE side of a link. The state runs from unconnected through connecting, connected and
// discovering to discovered, and closeLink() brings it back to unconnected. The peripheral pointer
// is set while the link is up, and State::gattLink() searches by it.
class SimGattClient final : public GattClient
{
public:
    SimGattClient(std::shared_ptr<State> state, const QBluetoothDeviceInfo &device, QObject *parent)
        : GattClient(parent), radio(std::move(state)), device(device)
    {
    }
    // Deleting a connected client ends the link for the device too, but emits no signal.
    ~SimGattClient() override
    {
        if (SimulatedPeripheral *p = peripheral)
            p->linkClosed();
    }

    void connectToDevice() override
    {
        if (linkState != QLowEnergyController::UnconnectedState)
            return;
        linkState = QLowEnergyController::ConnectingState;
        post(this, [this] {
            // The device is looked up when the queued step runs, not when the connection was
            // requested, so one added in between is still found.
            SimulatedPeripheral *p = radio->find(device.address());
            const bool offersLe =
                p && (p->advertisement().coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
            if (!offersLe || radio->linked(p)) {
                linkState = QLowEnergyController::UnconnectedState;
                // No device at the address gives UnknownRemoteDeviceError; one that lacks LE or
                // already has a link gives ConnectionError.
                emit errorOccurred(p ? QLowEnergyController::ConnectionError
                                     : QLowEnergyController::UnknownRemoteDeviceError);
                return;
            }
            // Must be set before linkOpened(), because whatever the device sends from that handler
            // reaches this client only if gattLink() can find it.
            peripheral = p;
            linkState = QLowEnergyController::ConnectedState;
            emit connected();
            p->linkOpened(SimulatedPeripheral::Link::LowEnergy);
            // The new MTU follows in a later step, as a separate exchange would: until then mtu()
            // still returns 23. A device with an mtu of 185 leads to mtuChanged(185) after
            // connected().
            if (p->mtu != kDefaultMtu) {
                post(this, [this] {
                    if (!peripheral)
                        return;
                    linkMtu = peripheral->mtu;
                    emit mtuChanged(linkMtu);
                });
            }
        });
    }

    void disconnectFromDevice() override
    {
        if (linkState == QLowEnergyController::UnconnectedState || linkState == QLowEnergyController::ClosingState)
            return;
        // The closing state makes a repeated call return early, and the link itself ends in the
        // queued step.
        linkState = QLowEnergyController::ClosingState;
        post(this, [this] { closeLink(); });
    }

    void discoverServices() override
    {
        // Only a link that is connected and not yet discovered gets past this, so a second
        // discovery on the same link does nothing.
        if (linkState != QLowEnergyController::ConnectedState)
            return;
        linkState = QLowEnergyController::DiscoveringState;
        post(this, [this] {
            if (!peripheral)
                return;
            // A copy: services the device changes later are seen only after another connection and
            // discovery.
            discovered = peripheral->services;
            for (const SimulatedService &s : std::as_const(discovered))
                emit serviceDiscovered(s.uuid);
            linkState = QLowEnergyController::DiscoveredState;
            emit discoveryFinished();
        });
    }

    QLowEnergyController::ControllerState state() const override { return linkState; }
    int mtu() const override { return linkMtu; }
    GattService *createServiceObject(const QBluetoothUuid &service, QObject *parent) override;

    // Both the computer's disconnection and the device's drop end here. A second call finds the
    // link unconnected and returns, so the device hears linkClosed() once.
    void closeLink()
    {
        SimulatedPeripheral *p = peripheral;
        if (linkState == QLowEnergyController::UnconnectedState)
            return;
        // All fields are reset before disconnected() is emitted, so a slot sees an unconnected
        // client. If it reconnects right away, that attempt is queued and runs after the
        // linkClosed() below.
        peripheral = nullptr;
        subscriptions.clear();
        linkState = QLowEnergyController::UnconnectedState;
        linkMtu = kDefaultMtu;
        emit disconnected();
        if (p)
            p->linkClosed();
    }

    void deliver(const QBluetoothUuid &characteristic, const QByteArray &value);

    std::shared_ptr<State> radio;
    QBluetoothDeviceInfo device;
    QPointer<SimulatedPeripheral> peripheral;
    QList<SimulatedService> discovered;
    QList<QPointer<SimGattService>> serviceObjects;
    QSet<QBluetoothUuid> subscriptions;
    QLowEnergyController::ControllerState linkState = QLowEnergyController::UnconnectedState;
    int linkMtu = kDefaultMtu;
};

// One service as seen over a client's link, with its own copy of the service description. The
// client is held by a guarded pointer because the service object belongs to its own parent and may
// outlive it.
class SimGattService final : public GattService
{
public:
    SimGattService(SimGattClient *client, const SimulatedService &service, QObject *parent)
        : GattService(parent), client(client), service(service)
    {
    }

    QBluetoothUuid serviceUuid() const override { return service.uuid; }
    QLowEnergyService::ServiceState state() const override { return serviceState; }

    // Works once per object, since the state never returns to RemoteService. Until the queued step
    // has run, characteristics() is empty and hasDescriptor() is false.
    void discoverDetails(QLowEnergyService::DiscoveryMode) override
    {
        if (serviceState != QLowEnergyService::RemoteService)
            return;
        serviceState = QLowEnergyService::RemoteServiceDiscovering;
        emit stateChanged(serviceState);
        post(this, [this] {
            serviceState = QLowEnergyService::RemoteServiceDiscovered;
            emit stateChanged(serviceState);
        });
    }

    QList<QBluetoothUuid> characteristics() const override
    {
        QList<QBluetoothUuid> uuids;
        if (serviceState == QLowEnergyService::RemoteServiceDiscovered)
            for (const SimulatedCharacteristic &c : service.characteristics)
                uuids.append(c.uuid);
        return uuids;
    }

    bool hasDescriptor(const QBluetoothUuid &characteristic, QBluetoothUuid::DescriptorType type) const override
    {
        const SimulatedCharacteristic *c = find(characteristic);
        return serviceState == QLowEnergyService::RemoteServiceDiscovered && c && c->notifies &&
               type == QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration;
    }

    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                             QLowEnergyService::WriteMode mode) override
    {
        // Without a link or for an unknown characteristic the request fails with a queued error
        // and leaves no record.
        if (!client || !client->peripheral || !find(characteristic)) {
            post(this, [this] { emit errorOccurred(QLowEnergyService::CharacteristicWriteError); });
            return;
        }
        client->radio->record(SimulatedRadio::Operation::CharacteristicWrite, client->peripheral->address(),
                              characteristic, value);
        post(this, [this, characteristic, value, mode] {
            if (!client || !client->peripheral)
                return;
            // The device acts before the write is confirmed. A drop it asks for here is only
            // queued, so a write that makes it restart can still be confirmed before the link
            // closes.
            client->peripheral->written(characteristic, value);
            // The link is tested again because the handler has just run. A write without response
            // gets no confirmation, and neither does one to a device that confirms none.
            if (mode == QLowEnergyService::WriteWithResponse && client && client->peripheral &&
                client->peripheral->confirmsWrites())
                emit characteristicWritten(characteristic, value);
        });
    }

    void writeDescriptor(const QBluetoothUuid &characteristic, QBluetoothUuid::DescriptorType type,
                         const QByteArray &value) override
    {
        if (!client || !client->peripheral || !hasDescriptor(characteristic, type)) {
            post(this, [this] { emit errorOccurred(QLowEnergyService::DescriptorWriteError); });
            return;
        }
        client->radio->record(SimulatedRadio::Operation::DescriptorWrite, client->peripheral->address(),
                              characteristic, value);
        post(this, [this, characteristic, value] {
            if (!client || !client->peripheral)
                return;
            // The standard client configuration values, low byte first: 0100 turns on
            // notifications, 0200 indications. Both subscribe alike, and any other value, such as
            // 0000, unsubscribes.
            const bool on = value == QByteArray::fromHex("0100") || value == QByteArray::fromHex("0200");
            if (on)
                client->subscriptions.insert(characteristic);
            else
                client->subscriptions.remove(characteristic);
            client->peripheral->subscriptionChanged(characteristic, on);
            emit descriptorWritten(clientConfiguration(), value);
        });
    }

    void readCharacteristic(const QBluetoothUuid &characteristic) override
    {
        if (!client || !client->peripheral || !find(characteristic)) {
            post(this, [this] { emit errorOccurred(QLowEnergyService::CharacteristicReadError); });
            return;
        }
        client->radio->record(SimulatedRadio::Operation::CharacteristicRead, client->peripheral->address(),
                              characteristic, {});
        post(this, [this, characteristic] {
            if (!client || !client->peripheral)
                return;
            // When the device gives no value nothing is emitted, neither a result nor an error, so
            // the caller sees a read that stays unanswered.
            if (const std::optional<QByteArray> value = client->peripheral->read(characteristic))
                emit characteristicRead(characteristic, *value);
        });
    }

    bool offers(const QBluetoothUuid &characteristic) const { return find(characteristic) != nullptr; }

private:
    const SimulatedCharacteristic *find(const QBluetoothUuid &characteristic) const
    {
        for (const SimulatedCharacteristic &c : service.characteristics)
            if (c.uuid == characteristic)
                return &c;
        return nullptr;
    }

    QPointer<SimGattClient> client;
    SimulatedService service;
    QLowEnergyService::ServiceState serviceState = QLowEnergyService::RemoteService;
};

// Gives null for a service that the last discovery did not find. The parent owns the new object;
// the client keeps a guarded pointer for delivering notifications.
GattService *SimGattClient::createServiceObject(const QBluetoothUuid &service, QObject *parent)
{
    for (const SimulatedService &s : std::as_const(discovered)) {
        if (s.uuid == service) {
            auto *object = new SimGattService(this, s, parent);
            serviceObjects.append(object);
            return object;
        }
    }
    return nullptr;
}

// The subscription is tested at delivery, not when the device sent the value, so a notification
// still queued when the computer unsubscribes is lost. Each discovered service object that has the
// characteristic emits it, so two objects for one service both report the value.
void SimGattClient::deliver(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (!subscriptions.contains(characteristic))
        return;
    for (const QPointer<SimGattService> &s : std::as_const(serviceObjects))
        if (s && s->state() == QLowEnergyService::RemoteServiceDiscovered && s->offers(characteristic))
            emit s->characteristicChanged(characteristic, value);
}

// ---- serial profile ---------------------------------------------------------------

class SimRfcommSocket final : public RfcommSocket
{
public:
    SimRfcommSocket(std::shared_ptr<State> state, QObject *parent) : RfcommSocket(parent), state(std::move(state)) {}
    // Like the LE client, a deleted socket tells the device that the link is over without emitting
    // anything.
    ~SimRfcommSocket() override
    {
        if (SimulatedPeripheral *p = peripheral)
            p->linkClosed();
    }

    void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &service,
                          QIODevice::OpenMode) override
    {
        // The connecting flag covers the time until the queued step runs, when open is still
        // false, so a second call cannot start another attempt.
        if (open || connecting)
            return;
        connecting = true;
        post(this, [this, address, service] {
            connecting = false;
            SimulatedPeripheral *p = state->find(address);
            if (!p) {
                emit errorOccurred(QBluetoothSocket::SocketError::HostNotFoundError);
                return;
            }
            // A device that already has a link is refused with the same error as one without the
            // serial profile.
            if (!p->serialProfile || service != QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort) ||
                state->linked(p)) {
                emit errorOccurred(QBluetoothSocket::SocketError::ServiceNotFoundError);
                return;
            }
            // Set before the signal and linkOpened(), so that serialLink() finds this socket when
            // the device sends at once.
            peripheral = p;
            open = true;
            emit connected();
            p->linkOpened(SimulatedPeripheral::Link::SerialProfile);
        });
    }

    void disconnectFromService() override { close(); }

    // The device is told immediately while disconnected() is queued, so it comes after close() has
    // returned. Unread bytes are thrown away.
    void close() override
    {
        if (!open)
            return;
        open = false;
        SimulatedPeripheral *p = peripheral;
        peripheral = nullptr;
        incoming.clear();
        post(this, [this] { emit disconnected(); });
        if (p)
            p->linkClosed();
    }

    bool isOpen() const override { return open; }
    bool isWritable() const override { return open; }

    // Accepts all the data at once and returns its size, or -1 when not open. The device gets the
    // bytes in a later step, and they are lost if the link has ended by then.
    qint64 write(const QByteArray &data) override
    {
        if (!open)
            return -1;
        state->record(SimulatedRadio::Operation::SerialWrite, peripheral ? peripheral->address() : QString(), {}, data);
        post(this, [this, data] {
            if (peripheral)
                peripheral->serialReceived(data);
        });
        return data.size();
    }

    // Hands over the buffer and leaves it empty, so each byte is read once.
    QByteArray readAll() override { return std::exchange(incoming, {}); }

    // Bytes join the buffer only when the queued step runs, and those that arrive after a close
    // are dropped.
    void receive(const QByteArray &bytes)
    {
        post(this, [this, bytes] {
            if (!open)
                return;
            incoming.append(bytes);
            emit readyRead();
        });
    }

    // The device ended the link: an error, then the disconnection, as a
    // Qt socket reports it.
    void remoteClosed()
    {
        // Nothing is emitted if the computer closed the socket before the queued drop arrived.
        if (!open)
            return;
        open = false;
        SimulatedPeripheral *p = peripheral;
        peripheral = nullptr;
        emit errorOccurred(QBluetoothSocket::SocketError::RemoteHostClosedError);
        emit disconnected();
        if (p)
            p->linkClosed();
    }

    std::shared_ptr<State> state;
    QPointer<SimulatedPeripheral> peripheral;
    QByteArray incoming;
    bool open = false;
    bool connecting = false;
};

// ---- the radio ------------------------------------------------------------------------

SimGattClient *State::gattLink(const SimulatedPeripheral *peripheral) const
{
    for (const QPointer<SimGattClient> &c : clients)
        if (c && c->peripheral == peripheral)
            return c;
    return nullptr;
}

SimRfcommSocket *State::serialLink(const SimulatedPeripheral *peripheral) const
{
    for (const QPointer<SimRfcommSocket> &s : sockets)
        if (s && s->peripheral == peripheral)
            return s;
    return nullptr;
}

// A device has one link at a time, whichever kind it is: an open serial link also keeps LE clients
// from connecting, and the other way round.
bool State::linked(const SimulatedPeripheral *peripheral) const
{
    return gattLink(peripheral) || serialLink(peripheral);
}

SimulatedRadio::SimulatedRadio() : m_state(std::make_shared<State>())
{
    m_state->clock.start();
}

SimulatedRadio::~SimulatedRadio()
{
    // Peripherals may outlive the radio. Without a radio pointer their notify() and dropLink() do
    // nothing, and their destructor does not call back into it.
    for (const QPointer<SimulatedPeripheral> &p : std::as_const(m_state->peripherals))
        if (p)
            p->m_radio = nullptr;
    m_state->peripherals.clear();
    // Adapters that still hold the state report themselves invalid from here on, and since the
    // peripheral list is empty, new connections find no device.
    m_state->alive = false;
}

// Adding the same device twice has no effect. The radio does not take ownership; a scan that is
// running reports the newcomer.
void SimulatedRadio::addPeripheral(SimulatedPeripheral *peripheral)
{
    if (m_state->peripherals.contains(peripheral))
        return;
    peripheral->m_radio = this;
    m_state->peripherals.append(peripheral);
    for (const QPointer<SimAdapter> &a : std::as_const(m_state->adapters))
        if (a)
            a->seen(peripheral, false);
}

void SimulatedRadio::removePeripheral(SimulatedPeripheral *peripheral)
{
    // The drop must come while the device is still linked, and it only queues the close. If the
    // device is being destroyed, its guarded pointer is null when the close runs, so linkClosed()
    // is not called on it.
    dropLink(peripheral);
    m_state->peripherals.removeAll(peripheral);
    peripheral->m_radio = nullptr;
}

void SimulatedRadio::setAdapterPresent(bool present) { m_state->adapterPresent = present; }
void SimulatedRadio::setScanDurationMs(int ms) { m_state->scanDurationMs = ms; }
int SimulatedRadio::lowEnergyDiscoveryTimeoutMs() const { return m_state->lowEnergyTimeoutMs; }
qint64 SimulatedRadio::elapsedMs() const { return m_state->clock.elapsed(); }
const QList<SimulatedRadio::Record> &SimulatedRadio::records() const { return m_state->records; }
void SimulatedRadio::clearRecords() { m_state->records.clear(); }

QList<SimulatedRadio::Record> SimulatedRadio::records(Operation operation) const
{
    QList<Record> found;
    for (const Record &r : std::as_const(m_state->records))
        if (r.operation == operation)
            found.append(r);
    return found;
}

void SimulatedRadio::notify(SimulatedPeripheral *peripheral, const QBluetoothUuid &characteristic,
                            const QByteArray &value)
{
    SimGattClient *client = m_state->gattLink(peripheral);
    if (!client)
        return;
    // Three bytes of each packet go to the ATT header. With an mtu of 23 a piece holds 20 bytes,
    // so a value of 50 goes out as 20, 20 and 10. The lower limit of 1 keeps the loop advancing
    // for a tiny mtu; an empty value sends nothing.
    const int piece = std::max(1, peripheral->mtu - 3);
    for (qsizetype from = 0; from < value.size(); from += piece) {
        const QByteArray bytes = value.mid(from, piece);
        post(client, [client, characteristic, bytes] { client->deliver(characteristic, bytes); });
    }
}

void SimulatedRadio::sendSerial(SimulatedPeripheral *peripheral, const QByteArray &bytes)
{
    if (SimRfcommSocket *socket = m_state->serialLink(peripheral))
        socket->receive(bytes);
}

// Nothing closes inside this call, so the device may use it from its own handlers. Work queued
// earlier for the same client or socket, such as its last notifications, is delivered first.
void SimulatedRadio::dropLink(SimulatedPeripheral *peripheral)
{
    if (SimGattClient *client = m_state->gattLink(peripheral))
        post(client, [client] { client->closeLink(); });
    if (SimRfcommSocket *socket = m_state->serialLink(peripheral))
        post(socket, [socket] { socket->remoteClosed(); });
}

// Reaches only adapters that are scanning, and they report it as an update.
void SimulatedRadio::advertisementChanged(SimulatedPeripheral *peripheral)
{
    for (const QPointer<SimAdapter> &a : std::as_const(m_state->adapters))
        if (a)
            a->seen(peripheral, true);
}

BluetoothAdapter *SimulatedRadio::createAdapter(QObject *parent)
{
    auto *adapter = new SimAdapter(m_state, parent);
    // Entries whose object has been deleted are cleared whenever a new one is made, so the list
    // does not grow with dead pointers. The parent owns the adapter.
    m_state->adapters.removeAll(nullptr);
    m_state->adapters.append(adapter);
    return adapter;
}

// The client starts unconnected and keeps its own copy of the device info, of which connecting
// uses the address.
GattClient *SimulatedRadio::createGattClient(const QBluetoothDeviceInfo &device, QObject *parent)
{
    auto *client = new SimGattClient(m_state, device, parent);
    m_state->clients.removeAll(nullptr);
    m_state->clients.append(client);
    return client;
}

RfcommSocket *SimulatedRadio::createRfcommSocket(QObject *parent)
{
    auto *socket = new SimRfcommSocket(m_state, parent);
    m_state->sockets.removeAll(nullptr);
    m_state->sockets.append(socket);
    return socket;
}
