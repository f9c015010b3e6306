// The LE and the serial-profile transport against peripherals of the
// simulated radio: the data service and characteristics chosen from the
// UUID tables, notifications switched on and the connected record reported
// 100 ms later, chunked writes, link loss, boot-loader bytes, disabled
// families and attachments of the record.

#include "BluetoothTestSupport.h"
#include "QLowEnergyBluetooth.h"
#include "QStandardBluetooth.h"

#include <memory>

namespace {

const QString kAddress = QStringLiteral("5A:00:00:00:00:01");
const QBluetoothUuid kTransparentService(QStringLiteral("49535343-FE7D-4AE5-8FA9-9FAFD205E455"));
const QBluetoothUuid kTransparentWrite(QStringLiteral("49535343-8841-43F4-A8D4-ECBE34729BB3"));
const QBluetoothUuid kTransparentNotify(QStringLiteral("49535343-1E4D-4BD9-BA61-23C647249616"));
const QBluetoothUuid kFfe0(QStringLiteral("0000ffe0-0000-1000-8000-00805f9b34fb"));
const QBluetoothUuid kFfe1(QStringLiteral("0000ffe1-0000-1000-8000-00805f9b34fb"));

// The last byte is the sum of those before it: 0xB2 + 0x03 + 0x01 = 0xB6. Change a byte here and
// the sum must follow; the tests that send the frame in two halves spell the same bytes out by
// hand.
const FrameBytes kFrame{0xB2, 0x03, 0x01, 0xB6};

// The length is passed explicitly, so a 0x00 byte inside a frame doesn't end the text early. The
// result is a deep copy and may outlive the vector.
QByteArray bytes(const FrameBytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// What a transport sent on, in order.
struct Seen {
    QList<DataLoggerInfo> states;
    QList<qint64> stateAtMs;
    FrameList frames;
    QList<QPair<QString, QByteArray>> bootLoader;

    // The lambdas keep the address of this object and of the radio, so neither may move while the
    // transport can still emit. Assigning an empty Seen to the same variable is fine: the address
    // stays and the connections go on filling it. The transport is also the context object, so the
    // connections end with it.
    void watch(QBluetoothBase *t, const SimulatedRadio &radio)
    {
        QObject::connect(t, &QBluetoothBase::updateDeviceState, t, [this, &radio](dInfo info) {
            states.append(info);
            // Taken from the radio's own clock, so that it can be subtracted from the atMs of the
            // radio's records.
            stateAtMs.append(radio.elapsedMs());
        });
        QObject::connect(t, &QBluetoothBase::dataRevice, t, [this](R_DATA_FLOW data) { frames.push_back(data.dataFlow); });
        QObject::connect(t, &QBluetoothBase::bootLoaderDataRevice, t, [this](QString mac, std::vector<uchar> data) {
            bootLoader.append({mac, QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()))});
        });
    }
};

// The fixture owns the peripheral and the transport, while the radio is only handed a raw pointer
// to the peripheral. A test that connects twice must therefore take the old peripheral off the
// radio before connectLogger replaces it.
class LowEnergy : public RadioFixture
{
protected:
    // A logger with the transparent-serial service, connected.
    void connectLogger(int mtu = 23, QList<SimulatedService> services = {})
    {
        peripheral = std::make_unique<ScriptedPeripheral>(advertisement(kAddress, "QD410001"));
        // The flag beside a characteristic says that it notifies. By default writes and
        // notifications have a characteristic of their own; an empty list of services means this
        // default, not a logger without services.
        peripheral->services = services.isEmpty()
                                   ? QList<SimulatedService>{{kTransparentService,
                                                              {{kTransparentWrite, false}, {kTransparentNotify, true}}}}
                                   : services;
        // The MTU and the services are set before connectDevice, because the transport learns of
        // them while the link is being set up.
        peripheral->mtu = mtu;
        radio.addPeripheral(peripheral.get());
        transport = std::make_unique<QLowEnergyBluetooth>(peripheral->advertisement());
        seen.watch(transport.get(), radio);
        transport->connectDevice();
        // The MTU change came with the connection, before the record.
        ASSERT_TRUE(spinUntil([&] { return !seen.states.isEmpty(); })) << "no connected record";
    }

    std::unique_ptr<ScriptedPeripheral> peripheral;
    std::unique_ptr<QLowEnergyBluetooth> transport;
    Seen seen;
};

} // namespace

TEST_F(LowEnergy, TakesTheTablesServiceAndReportsTheLinkAfterSwitchingNotificationsOn)
{
    const QBluetoothUuid battery(QBluetoothUuid::ServiceClassUuid::BatteryService);
    const QBluetoothUuid batteryLevel(QBluetoothUuid::CharacteristicType::BatteryLevel);
    const QBluetoothUuid update(QStringLiteral("00001530-1212-efde-1523-785feabcd123"));
    const QBluetoothUuid updateControl(QStringLiteral("00001531-1212-efde-1523-785feabcd123"));
    // The table's service comes last, and the two before it have notifying characteristics too. A
    // transport that took the first service, or the first one that notifies, would be caught here.
    connectLogger(23, {{battery, {{batteryLevel, true}}}, {update, {{updateControl, true}}}, {kFfe0, {{kFfe1, true}}}});

    // One characteristic of the 0000ffe0 service both takes writes and
    // notifies: only it is switched on, with 01 00.
    const auto descriptors = radio.records(SimulatedRadio::Operation::DescriptorWrite);
    // A single descriptor write shows that the battery and update services were left alone. It is
    // an ASSERT because the lines below index the list.
    ASSERT_EQ(descriptors.size(), 1);
    EXPECT_EQ(descriptors[0].target, kFfe1);
    EXPECT_EQ(descriptors[0].bytes, QByteArray::fromHex("0100"));

    ASSERT_EQ(seen.states.size(), 1);
    const DataLoggerInfo &connected = seen.states[0];
    EXPECT_EQ(connected.connectState, 2);
    EXPECT_EQ(connected.connectType, CONNECTTYPE_BLE);
    EXPECT_EQ(connected.deviceMac, kAddress.toStdString());
    EXPECT_EQ(connected.deviceName, "QD410001");
    // The lower bound shows that the record waits for the delay after the descriptor write; the
    // upper bound leaves slow machines room beyond the 100 ms.
    EXPECT_GE(seen.stateAtMs[0] - descriptors[0].atMs, QLowEnergyBluetooth::kConnectedReportDelayMs);
    EXPECT_LT(seen.stateAtMs[0] - descriptors[0].atMs, 1000);

    transport->writeData(QByteArray::fromHex("ED0200EF"));
    ASSERT_TRUE(spinUntil([&] { return !radio.records(SimulatedRadio::Operation::CharacteristicWrite).isEmpty(); }));
    EXPECT_EQ(radio.records(SimulatedRadio::Operation::CharacteristicWrite)[0].target, kFfe1);

    // A frame notified in two pieces comes out whole.
    peripheral->notify(kFfe1, bytes({0x00, 0xB2, 0x03}));
    peripheral->notify(kFfe1, bytes({0x01, 0xB6, 0x11}));
    ASSERT_TRUE(spinUntil([&] { return !seen.frames.empty(); }));
    // Lets a second, wrong frame made from the noise arrive before the list is compared.
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen.frames, FrameList{kFrame});
}

// Sends one block per family and compares the sizes, the content and the spacing of the writes the
// radio recorded. The chunk size depends on the family and, for family 67, on the MTU less 3
// bytes: 185 gives 182, so 400 bytes go out as 182 + 182 + 36, and 23 gives 20.
TEST_F(LowEnergy, WritesInTheChunksEachFamilyTakes)
{
    const struct {
        const char *name;
        qint64 deviceType;
        int mtu;
        int length;
        QList<int> chunks;
    } cases[] = {
        {"family 17: 20 bytes a write", 17, 23, 45, {20, 20, 5}},
        {"main family", 41, 23, 40, {20, 20}},
        {"family 60 whole", 60, 23, 45, {45}},
        {"boot loader whole", 96, 23, 300, {300}},
        {"family 67 after an MTU of 185", 67, 185, 400, {182, 182, 36}},
        {"family 67 at the default MTU", 67, 23, 45, {20, 20, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        connectLogger(c.mtu);
        transport->setDeviceType(c.deviceType);
        // Drops what the records hold from connecting, so that the list starts with the first
        // chunk.
        radio.clearRecords();
        QByteArray data;
        // The bytes count up and wrap after 255, so a chunk that is lost, repeated or out of order
        // shows in the joined data.
        for (int i = 0; i < c.length; ++i)
            data.append(char(i));
        transport->writeData(data);
        // A write after it goes out once the data's last chunk has.
        const QByteArray marker(1, 'm');
        transport->writeData(marker);
        auto allWrites = [&] { return radio.records(SimulatedRadio::Operation::CharacteristicWrite); };
        // The marker is one byte long and the shortest chunk in the table has 5, so no chunk can
        // be taken for it.
        ASSERT_TRUE(spinUntil([&] { return !allWrites().isEmpty() && allWrites().last().bytes == marker; }));
        // Leaves the marker out of the sizes and the joined bytes.
        const auto writes = allWrites().mid(0, allWrites().size() - 1);
        QList<int> sizes;
        QByteArray joinedWrites;
        for (const auto &w : writes) {
            sizes.append(int(w.bytes.size()));
            joinedWrites.append(w.bytes);
        }
        EXPECT_EQ(sizes, c.chunks);
        EXPECT_EQ(joinedWrites, data);
        // A pause follows every whole chunk.
        for (qsizetype i = 1; i < writes.size(); ++i)
            EXPECT_GE(writes[i].atMs - writes[i - 1].atMs, QLowEnergyBluetooth::kChunkPauseMs) << "chunk " << i;
        // The transport goes first, while its peripheral still exists. The peripheral then leaves
        // the radio before the next connectLogger destroys it, and the cleared record makes that
        // call wait for a new connection.
        transport.reset();
        radio.removePeripheral(peripheral.get());
        seen = {};
    }
}

// For family 17 the 45 bytes go out as 20, 20 and 5. The 3 bytes queued behind them make a fourth
// write of their own, though 5 + 3 would fit into one chunk.
TEST_F(LowEnergy, NoPauseFollowsTheRestOfAWrite)
{
    connectLogger();
    transport->setDeviceType(17);
    radio.clearRecords();
    transport->writeData(QByteArray(45, 'a'));
    transport->writeData(QByteArray(3, 'b'));
    auto writes = [&] { return radio.records(SimulatedRadio::Operation::CharacteristicWrite); };
    // Checked without running the event loop, so this one write was made inside writeData itself.
    EXPECT_EQ(writes().size(), 1) << "the first chunk goes out at once, the next after a pause";
    ASSERT_TRUE(spinUntil([&] { return writes().size() >= 3; }));
    // The next write went out with the 5-byte rest, in the same turn.
    ASSERT_EQ(writes().size(), 4);
    EXPECT_EQ(writes()[3].bytes, QByteArray(3, 'b'));
}

TEST_F(LowEnergy, ALostLinkIsReportedOnceAndNothingArrivesAfterIt)
{
    connectLogger();
    peripheral->notify(kTransparentNotify, bytes(kFrame));
    ASSERT_TRUE(spinUntil([&] { return seen.frames.size() == 1; }));
    peripheral->dropLink();
    ASSERT_TRUE(spinUntil([&] { return seen.states.size() == 2; }));
    // Sent after the link has gone; the frame count must stay at the one received before.
    peripheral->notify(kTransparentNotify, bytes(kFrame));
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen.states.size(), 2);
    EXPECT_EQ(seen.states[1].connectState, 0);
    // The transport's own record has to change as well, not only the copy that went out with the
    // signal.
    EXPECT_EQ(transport->getDeviceInfo().connectState, 0);
    EXPECT_EQ(seen.frames.size(), 1u);
}

TEST_F(LowEnergy, TheBootLoaderGetsItsBytesUnframed)
{
    connectLogger();
    transport->setDeviceType(96);
    transport->setDeviceType(96);
    // One state is the connection and one the first setDeviceType; the second call changes nothing
    // and stays silent. Nothing is spun in between, so the change is reported within the call.
    EXPECT_EQ(seen.states.size(), 2) << "the change of family is reported once";
    peripheral->notify(kTransparentNotify, QByteArray::fromHex("010203"));
    ASSERT_TRUE(spinUntil([&] { return !seen.bootLoader.isEmpty(); }));
    EXPECT_EQ(seen.bootLoader[0].first, kAddress);
    EXPECT_EQ(seen.bootLoader[0].second, QByteArray::fromHex("010203"));
    EXPECT_TRUE(seen.frames.empty());
}

// The frame is split around the time its family is disabled. B2 03 arrives before, 01 B6 is sent
// once while disabled and once more after. The frame completes only if the first half was kept.
TEST_F(LowEnergy, ADisabledFamilysBytesAreDroppedAndTheKeptBytesStay)
{
    connectLogger();
    transport->setDeviceType(41);
    peripheral->notify(kTransparentNotify, bytes({0xB2, 0x03}));
    // Notifications are delivered as posted events. Without this wait the family could be disabled
    // before the first half arrives, and that half would be dropped too.
    ASSERT_TRUE(settle());
    transport->setDisableDeviceType({41});
    peripheral->notify(kTransparentNotify, bytes({0x01, 0xB6}));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(seen.frames.empty());
    transport->setDisableDeviceType({});
    peripheral->notify(kTransparentNotify, bytes({0x01, 0xB6}));
    ASSERT_TRUE(spinUntil([&] { return !seen.frames.empty(); }));
    EXPECT_EQ(seen.frames, FrameList{kFrame});
}

// Uses a local transport that is never connected: the attachment list and its reports need no
// link. An attachment with a known name replaces the entry, a new name adds one, and an empty name
// clears the list.
TEST_F(LowEnergy, AttachmentsOfTheRecordByKey)
{
    QLowEnergyBluetooth transport(advertisement(kAddress, "QD410001"));
    seen.watch(&transport, radio);
    auto attachment = [](const char *key, uint8_t status) {
        attachmentParameter a;
        a.deviceMac = kAddress.toStdString();
        a.attachmentName = key;
        a.OperatingStatus = status;
        return a;
    };
    auto keys = [&] {
        QStringList list;
        for (const attachmentParameter &a : transport.getDeviceInfo().attachmentParameterList)
            list << QString("%1=%2").arg(a.attachmentName.c_str()).arg(a.OperatingStatus);
        return list;
    };
    transport.setAttachmentParameter(attachment("cart", 0));
    transport.setAttachmentParameter(attachment("gate", 1));
    transport.setAttachmentParameter(attachment("cart", 1));
    // The second cart changed its status from 0 to 1 and kept its place before the gate.
    EXPECT_EQ(keys(), (QStringList{"cart=1", "gate=1"}));
    transport.setAttachmentParameter(attachment("", 0));
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_EQ(seen.states.size(), 4) << "every change is reported, the clearing one too";
}

// ---- serial profile -----------------------------------------------------------

namespace {

// Works like the LE fixture, with one difference: make only builds the objects, and the test
// itself connects, so it can act before the link is up.
class SerialProfile : public RadioFixture
{
protected:
    // Out of range, the peripheral serves only as the source of the advertisement. The radio
    // doesn't know it, so connecting fails.
    void make(bool inRange)
    {
        peripheral = std::make_unique<ScriptedPeripheral>(
            advertisement(kAddress, "QD410001", QBluetoothDeviceInfo::BaseRateCoreConfiguration));
        peripheral->serialProfile = true;
        if (inRange)
            radio.addPeripheral(peripheral.get());
        transport = std::make_unique<QStandardBluetooth>(peripheral->advertisement());
        seen.watch(transport.get(), radio);
    }

    std::unique_ptr<ScriptedPeripheral> peripheral;
    std::unique_ptr<QStandardBluetooth> transport;
    Seen seen;
};

QList<int> states(const Seen &seen)
{
    QList<int> list;
    for (const DataLoggerInfo &d : seen.states)
        list << d.connectState;
    return list;
}

} // namespace

// Goes through three endings: a failed connection, a link dropped by the logger and one closed by
// the computer. After each, settle gives a second report time to show up before the whole list of
// states is compared.
TEST_F(SerialProfile, EachWayALinkEndsIsReportedOnce)
{
    make(false);
    transport->connectDevice();
    ASSERT_TRUE(spinUntil([&] { return !seen.states.isEmpty(); }));
    ASSERT_TRUE(settle());
    // A lone 0: a link that never came up must not be reported as connected first.
    EXPECT_EQ(states(seen), QList<int>{0}) << "an error while connecting";
    EXPECT_EQ(seen.states[0].connectType, CONNECTTYPE_BLUETOOTH_SPP);

    seen = {};
    make(true);
    transport->connectDevice();
    ASSERT_TRUE(spinUntil([&] { return !seen.states.isEmpty(); }));
    peripheral->dropLink(); // the socket reports an error and the disconnection
    ASSERT_TRUE(spinUntil([&] { return seen.states.size() == 2; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(states(seen), (QList<int>{2, 0})) << "the logger went away";

    seen = {};
    // The radio still points at this peripheral, and make is about to destroy it. The first round
    // needed no removal, as its peripheral was never added.
    radio.removePeripheral(peripheral.get());
    make(true);
    transport->connectDevice();
    ASSERT_TRUE(spinUntil([&] { return !seen.states.isEmpty(); }));
    transport->disConnectDevice();
    ASSERT_TRUE(spinUntil([&] { return seen.states.size() == 2; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(states(seen), (QList<int>{2, 0})) << "the computer ended the link";
    // The logger's side saw the close too, and just once.
    EXPECT_EQ(peripheral->closed, 1);
}

TEST_F(SerialProfile, WritesWholeAndFramesReadsWithTheSerialProfileRule)
{
    make(true);
    // Written with no link: the bytes are discarded, not queued. The comparison with the single
    // 100-byte write further down would also show them if they came late.
    transport->writeData(QByteArray(8, 'x'));
    transport->connectDevice();
    ASSERT_TRUE(spinUntil([&] { return !seen.states.isEmpty(); }));
    EXPECT_TRUE(radio.records(SimulatedRadio::Operation::SerialWrite).isEmpty()) << "written before the link was up";

    transport->writeData(QByteArray(100, 'y'));
    ASSERT_TRUE(spinUntil([&] { return !peripheral->serial.isEmpty(); }));
    // 100 bytes arrive as one piece; this transport doesn't cut writes into chunks as the LE one
    // does.
    EXPECT_EQ(peripheral->serial, QList<QByteArray>{QByteArray(100, 'y')});

    // Family 66 sends the short frames on this link: a CRC frame is noise.
    transport->setDeviceType(66);
    const QByteArray crcFrame = QByteArray::fromHex("FBFC0700" "2A0102" "3059" "FDFE");
    // Both frames come in one read, so the framer has to pass over the CRC frame and still find
    // the short one right behind it.
    peripheral->sendSerial(crcFrame + bytes(kFrame));
    ASSERT_TRUE(spinUntil([&] { return !seen.frames.empty(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen.frames, FrameList{kFrame});
}
