// The Bluetooth manager against the simulated radio: which advertisements
// are reported and how (name filters, manufacturer data, core
// configuration), scans, connections by address, dropped links, and the
// record updates and writes that the data-processing library sends from its
// own threads.

#include "BluetoothTestSupport.h"
#include "QBluetoothDeviceManagement.h"
#include "QtBluetoothRadio.h"

#include <QThread>

#include <memory>
#include <thread>

namespace {

// The service and the two characteristics that addLogger gives a low-energy logger.
const QBluetoothUuid kService(QStringLiteral("49535343-FE7D-4AE5-8FA9-9FAFD205E455"));
const QBluetoothUuid kWrite(QStringLiteral("49535343-8841-43F4-A8D4-ECBE34729BB3"));
const QBluetoothUuid kNotify(QStringLiteral("49535343-1E4D-4BD9-BA61-23C647249616"));

// Runs the manager on the simulated radio and collects each record it reports. The usual path is
// to set a name filter, add loggers, call connectLogger and then look at reported, the radio's
// records or the peripheral itself.
class BluetoothManager : public RadioFixture
{
protected:
    void SetUp() override
    {
        RadioFixture::SetUp();
        // A simulated scan lasts 200 ms, which is what a test waiting for scanFinished has to sit
        // through.
        radio.setScanDurationMs(200);
    }

    void TearDown() override
    {
        // The manager goes first, while the peripherals and the radio it works with still exist.
        // The peripherals go next, before the base takes down its part, since the radio was only
        // given plain pointers to them.
        QBluetoothDeviceManagement::releaseBluetoothDeviceManagement();
        peripherals.clear();
        RadioFixture::TearDown();
    }

    QBluetoothDeviceManagement *manager()
    {
        // Created on first use, so a test can set up the radio, for example take its adapter away,
        // before the manager exists. The signal is connected just this once; doing it on each call
        // would record a report several times.
        if (!made) {
            made = QBluetoothDeviceManagement::getBluetoothDeviceManagement();
            // With made as the context object the lambda runs on the thread made lives in, so the
            // two lists are filled on that thread only.
            QObject::connect(made, &BluetoothTransportManager::updatedeviceStatus, made, [this](dInfo info) {
                reported.append(info);
                reportThreads.append(QThread::currentThread());
            });
        }
        return made;
    }

    // The returned pointer is owned by peripherals and stays valid until TearDown. The core flags
    // decide what the logger offers: the GATT service for low energy, the serial profile for
    // classic, and both for dual mode.
    ScriptedPeripheral *addLogger(const QString &address, const QString &name,
                                  QBluetoothDeviceInfo::CoreConfigurations core =
                                      QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
    {
        auto p = std::make_unique<ScriptedPeripheral>(advertisement(address, name, core));
        if (core & QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
            p->services = {{kService, {{kWrite, false}, {kNotify, true}}}};
        p->serialProfile = core & QBluetoothDeviceInfo::BaseRateCoreConfiguration;
        radio.addPeripheral(p.get());
        // Moving the unique_ptr does not move the peripheral, so the pointer the radio already has
        // stays right.
        peripherals.push_back(std::move(p));
        return peripherals.back().get();
    }

    // Scans and connects the logger of that address; false when it was not
    // found or did not come up.
    bool connectLogger(const QString &address)
    {
        // The scan comes first because the manager connects only addresses it has seen. The name
        // filter must already let the logger through, otherwise the wait below runs out.
        manager()->startScanDevice();
        // A report from an earlier scan also counts, so the wait ends at once if the address is
        // still in reported.
        if (!spinUntil([&] { return lastOf(address) != nullptr; }))
            return false;
        manager()->connectDevice(address);
        // The record is looked up anew on each turn, since a report arriving meanwhile may move
        // the list's storage. State 2 means connected.
        return spinUntil([&] { return lastOf(address) && lastOf(address)->connectState == 2; });
    }

    // Searches from the newest report back and returns null when the address was not reported. The
    // pointer leads into reported, so it is good only until the list changes.
    const DataLoggerInfo *lastOf(const QString &address) const
    {
        for (auto it = reported.rbegin(); it != reported.rend(); ++it)
            if (it->deviceMac == address.toStdString())
                return &*it;
        return nullptr;
    }

    // Null at the start of each test, because GoogleTest builds a new fixture object for each one.
    QBluetoothDeviceManagement *made = nullptr;
    QList<DataLoggerInfo> reported;
    // Gets one entry for each entry of reported. Most tests clear reported alone, so the two match
    // only where both are cleared together.
    QList<QThread *> reportThreads;
    std::vector<std::unique_ptr<ScriptedPeripheral>> peripherals;
};

// The fixed address differs from those of the loggers the tests add, which end in 01 and 02.
QBluetoothDeviceInfo advertised(const QString &name,
                                QBluetoothDeviceInfo::CoreConfigurations core = QBluetoothDeviceInfo::LowEnergyCoreConfiguration)
{
    return advertisement(QStringLiteral("5A:00:00:00:00:10"), name, core);
}

} // namespace

// Calls the manager's discovery slots directly, so no scan or peripheral is involved and just the
// filters decide.
TEST_F(BluetoothManager, NameFilters)
{
    const struct {
        QStringList filter;
        const char *name;
        bool reported;
    } cases[] = {
        {{}, "QD410001", false},       // an empty list passes nothing
        {{""}, "anything", true},      // an empty prefix passes every name
        {{"QD"}, "qd410001", true},    // names are compared upper-cased
        {{"qd"}, "qd410001", false},   // so a lower-case prefix never matches
        {{"VP", "QD"}, "QD410001", true},
        {{"QD"}, "XQD41", false},
    };
    for (const auto &c : cases) {
        reported.clear();
        manager()->setBluetoothNameFilterRule(c.filter);
        // The list not under test is set to a prefix that none of the names has, so a report can
        // only be due to the other list.
        manager()->setBroadcastBluetoothNameFilterRule({"ZZ"});
        manager()->discoverDevice(advertised(c.name));
        EXPECT_EQ(reported.size(), c.reported ? 1 : 0) << c.name;
        // An update of the advertisement is filtered by the broadcast list.
        manager()->setBluetoothNameFilterRule({"ZZ"});
        manager()->setBroadcastBluetoothNameFilterRule(c.filter);
        manager()->deviceUpdated(advertised(c.name), QBluetoothDeviceInfo::Field::All);
        // The report from discovery is still in the list, so a name that passes makes two.
        // "qd410001" is compared as "QD410001" and passes "QD" both times.
        EXPECT_EQ(reported.size(), c.reported ? 2 : 0) << c.name;
    }
}

TEST_F(BluetoothManager, WhatAnAdvertisementReports)
{
    auto withData = [](QByteArray identifier, QByteArray data, QBluetoothDeviceInfo::CoreConfigurations core =
                                                                  QBluetoothDeviceInfo::LowEnergyCoreConfiguration) {
        QBluetoothDeviceInfo info = advertised("QD 4100 01", core);
        info.setRssi(-61);
        // The two identifier bytes are given in the order sent, low byte first: "0302" becomes
        // 0x0203.
        if (!identifier.isEmpty())
            info.setManufacturerData(quint16(quint8(identifier[0]) | quint8(identifier[1]) << 8), data);
        return info;
    };
    QByteArray fourteen(14, '\0');
    // The low four bits of the first identifier byte give the position: 3 leads to byte 9 + 2 * 3
    // = 15, counted with the two identifier bytes, so index 13 here. The state is the upper half
    // of that byte, 5 for 0x5A.
    fourteen[13] = char(0x5A);
    QByteArray thirtyEight(38, '\0');
    // The highest position: 9 + 2 * 15 = 39, less the two identifier bytes is index 37. 0xC3 gives
    // state 12. Both arrays end exactly at their state byte, so the shortest sufficient length is
    // covered too.
    thirtyEight[37] = char(0xC3);
    const struct {
        const char *name;
        QBluetoothDeviceInfo info;
        bool reported;
        int connectType;
        // -1 means that no state was read. In the rows that expect no report, this and the
        // connection type are only fillers.
        int advertisedState;
    } cases[] = {
        {"no manufacturer data", withData({}, {}), true, CONNECTTYPE_BLE, -1},
        {"state at byte 9 + 2 * 3", withData(QByteArray::fromHex("0302"), fourteen), true, CONNECTTYPE_BLE, 5},
        {"state at byte 9 + 2 * 15", withData(QByteArray::fromHex("0F00"), thirtyEight), true, CONNECTTYPE_BLE, 12},
        {"bit 4 passes the entry over", withData(QByteArray::fromHex("1302"), fourteen), true, CONNECTTYPE_BLE, -1},
        {"an entry too short for its state byte", withData(QByteArray::fromHex("0F00"), QByteArray(4, '\x77')), true,
         CONNECTTYPE_BLE, -1},
        {"bit 7 withholds the advertisement", withData(QByteArray::fromHex("8302"), fourteen), false, 0, 0},
        {"classic only", withData({}, {}, QBluetoothDeviceInfo::BaseRateCoreConfiguration), true,
         CONNECTTYPE_BLUETOOTH_SPP, -1},
        {"dual mode", withData({}, {}, QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration), true,
         CONNECTTYPE_BLE, -1},
        {"no core configuration", withData({}, {}, QBluetoothDeviceInfo::UnknownCoreConfiguration), false, 0, 0},
    };
    manager()->setBluetoothNameFilterRule({"QD"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        manager()->discoverDevice(c.info);
        // Has to stop the test on failure, because reported[0] is read below.
        ASSERT_EQ(reported.size(), c.reported ? 1 : 0);
        if (!c.reported)
            continue;
        const DataLoggerInfo &r = reported[0];
        EXPECT_EQ(r.deviceMac, "5A:00:00:00:00:10");
        // The reported name has lost the blanks of "QD 4100 01"; getRealBluetoothName, checked at
        // the end, still gives it with them.
        EXPECT_EQ(r.deviceName, "QD410001");
        EXPECT_EQ(r.rssi, -61);
        EXPECT_EQ(r.connectType, c.connectType);
        EXPECT_EQ(r.connectState, 0);
        EXPECT_EQ(r.detail.advertisedState, c.advertisedState);
    }
    EXPECT_EQ(manager()->getRealBluetoothName("5A:00:00:00:00:10"), "QD 4100 01");
}

TEST_F(BluetoothManager, ScansOnlyWhenAskedAndReportsTheConnectedLoggersFirst)
{
    manager()->setBluetoothNameFilterRule({"QD"});
    // Setting up the manager and its filter must not touch the radio's power; the first scan is
    // what switches it on.
    EXPECT_TRUE(radio.records(SimulatedRadio::Operation::PowerOn).isEmpty()) << "switched on before any scan";
    EXPECT_EQ(radio.lowEnergyDiscoveryTimeoutMs(), QBluetoothDeviceManagement::kLowEnergyDiscoveryTimeoutMs);
    addLogger("5A:00:00:00:00:01", "QD410001");
    addLogger("5A:00:00:00:00:02", "XX000002");
    ASSERT_TRUE(connectLogger("5A:00:00:00:00:01"));
    EXPECT_EQ(radio.records(SimulatedRadio::Operation::PowerOn).size(), 1);
    EXPECT_EQ(lastOf("5A:00:00:00:00:02"), nullptr) << "the filter lets it through";

    // A second scan first lists the connected logger again; the connected
    // logger is not reported by discovery.
    reported.clear();
    // -1 marks that nothing was listed yet, so only the first report stores its count.
    int scansWhenListed = -1;
    QObject::connect(manager(), &BluetoothTransportManager::updatedeviceStatus, manager(), [&] {
        if (scansWhenListed < 0)
            scansWhenListed = int(radio.records(SimulatedRadio::Operation::Scan).size());
    });
    manager()->startScanDevice();
    // Checked without running the event loop in between: the connected logger is listed inside
    // startScanDevice itself.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].connectState, 2);
    // One scan on record is the one from connectLogger, so the second had not begun when the
    // logger was listed.
    EXPECT_EQ(scansWhenListed, 1) << "listed before the second scan started";
    bool finished = false;
    QObject::connect(manager(), &BluetoothTransportManager::scanFinished, manager(), [&] { finished = true; });
    ASSERT_TRUE(spinUntil([&] { return finished; }));
    // The whole second scan has run by now, so the single report is the listing and discovery
    // added none.
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(BluetoothManager, WithoutAnAdapterNothingIsDiscovered)
{
    // Set before the first call of manager(), so the manager is created without an adapter.
    radio.setAdapterPresent(false);
    addLogger("5A:00:00:00:00:01", "QD410001");
    manager()->startScanDevice();
    EXPECT_TRUE(radio.records().isEmpty()) << "no scan started";
    // Gives reports that are still on their way time to arrive before the list is checked for
    // being empty.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(BluetoothManager, ConnectsByAddressWithTheTransportOfTheCoreConfiguration)
{
    addLogger("5A:00:00:00:00:01", "QD410001", QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration);
    addLogger("5A:00:00:00:00:02", "QD410002", QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    manager()->setBluetoothNameFilterRule({"QD"});

    // An address without an advertisement has no record to connect with, so the call changes
    // nothing.
    manager()->connectDevice("5A:00:00:00:00:09"); // never seen
    EXPECT_TRUE(manager()->getCurrentConnectDevice().isEmpty());

    ASSERT_TRUE(connectLogger("5A:00:00:00:00:01"));
    ASSERT_TRUE(connectLogger("5A:00:00:00:00:02"));
    const QList<DataLoggerInfo> connected = manager()->getCurrentConnectDevice();
    // The list is in the order of connecting, which the indexes below rely on. The peripherals are
    // indexed by the order of the addLogger calls, the same here.
    ASSERT_EQ(connected.size(), 2);
    EXPECT_EQ(connected[0].connectType, CONNECTTYPE_BLE) << "a dual-mode logger goes over LE";
    EXPECT_EQ(connected[1].connectType, CONNECTTYPE_BLUETOOTH_SPP);
    EXPECT_EQ(peripherals[0]->opened, QList<SimulatedPeripheral::Link>{SimulatedPeripheral::Link::LowEnergy});
    EXPECT_EQ(peripherals[1]->opened, QList<SimulatedPeripheral::Link>{SimulatedPeripheral::Link::SerialProfile});
    EXPECT_EQ(manager()->getRealBluetoothName("5A:00:00:00:00:02"), "QD410002");

    // Connecting a connected logger again leaves its link alone.
    manager()->connectDevice("5A:00:00:00:00:01");
    ASSERT_TRUE(settle());
    // opened still has one entry and closed is 0, so the link was neither opened a second time nor
    // dropped and rebuilt.
    EXPECT_EQ(peripherals[0]->opened.size(), 1);
    EXPECT_EQ(peripherals[0]->closed, 0);

    // A lost link: the record says so, the transport goes, and the next
    // scan finds the logger again.
    peripherals[1]->dropLink();
    ASSERT_TRUE(spinUntil([&] { return lastOf("5A:00:00:00:00:02")->connectState == 0; }));
    EXPECT_EQ(manager()->getCurrentConnectDevice().size(), 1);
    // Emptied so that lastOf can only find a report made by the new scan and not the one about the
    // lost link.
    reported.clear();
    manager()->startScanDevice();
    ASSERT_TRUE(spinUntil([&] { return lastOf("5A:00:00:00:00:02") != nullptr; }));
    EXPECT_EQ(lastOf("5A:00:00:00:00:02")->connectState, 0);

    // All: both links end.
    manager()->disconnectAll();
    ASSERT_TRUE(spinUntil([&] { return manager()->getCurrentConnectDevice().isEmpty(); }));
    // closed was 0 before, so this one is due to disconnectAll.
    EXPECT_EQ(peripherals[0]->closed, 1);
}

// The data-processing library's calls come from its own thread: each is
// done on the manager's thread, in order, with the effect of its result code.
TEST_F(BluetoothManager, LibraryCallsFromAnotherThreadRunOnTheManagersThread)
{
    addLogger("5A:00:00:00:00:01", "QD410001");
    manager()->setBluetoothNameFilterRule({"QD"});
    ASSERT_TRUE(connectLogger("5A:00:00:00:00:01"));
    // Scanning and connecting left records and reports behind; from here on only the effects of
    // the library's calls are counted.
    radio.clearRecords();
    reported.clear();
    reportThreads.clear();

    DataLoggerInfo typed;
    typed.deviceMac = "5A:00:00:00:00:01";
    typed.deviceType = 17;
    DataLoggerInfo bytesToKeep = typed;
    bytesToKeep.rawData = {0xAA, 0xBB};
    setNameInfo name{"QD-NEW", typed.deviceMac};
    dataLoggerParameterInfo parameter;
    parameter.dataLoggerInfo = typed;
    parameter.parameter.firmwareVersion = "25031401";
    attachmentParameter attachment;
    attachment.deviceMac = typed.deviceMac;
    attachment.attachmentName = "cart";

    // manager() is safe to call in here only because it was first called above: the object exists,
    // so the thread just reads the pointer.
    std::thread library([&] {
        manager()->updateDeviceInfo(typed);         // a new family: reported
        manager()->updateDeviceInfo(typed);         // the same again: nothing
        manager()->sendDataToDevice(bytesToKeep);   // kept in the record, never written
        manager()->updateBleName(name);             // a new name: reported
        manager()->updateBleName(name);             // the same: nothing
        manager()->updateDeviceParameter(parameter); // reported
        manager()->updateAttachmentParameter(attachment); // reported by the transport
        manager()->sendData(typed.deviceMac, std::vector<uchar>(3, 0x11));
        manager()->sendData("5A:00:00:00:00:77", {0x22}); // no such logger
    });
    // This thread is blocked until the calls have returned, so a call that waited for it would
    // hang here. The effects come later, when the event loop runs.
    library.join();
    ASSERT_TRUE(spinUntil([&] { return !radio.records(SimulatedRadio::Operation::CharacteristicWrite).isEmpty(); }));
    // Waiting for the first write is not enough: a second, unwanted one could still follow, so the
    // event loop gets more time before counting.
    ASSERT_TRUE(settle());

    const auto writes = radio.records(SimulatedRadio::Operation::CharacteristicWrite);
    ASSERT_EQ(writes.size(), 1) << "only the packet is written";
    EXPECT_EQ(writes[0].bytes, QByteArray(3, 0x11));

    // The family change is reported by the manager and by the transport.
    ASSERT_EQ(reported.size(), 5);
    for (QThread *t : reportThreads)
        EXPECT_EQ(t, manager()->thread());
    EXPECT_EQ(reported[0].deviceType, 17);
    // The bytes were handed over after this report was made; the record read at the end has them.
    EXPECT_TRUE(reported[0].rawData.empty());
    // The last report came from the attachment update, yet it also has the name and firmware set
    // before it: the updates build on one record and do not replace each other.
    EXPECT_EQ(reported.last().deviceName, "QD-NEW");
    EXPECT_EQ(reported.last().detail.firmwareVersion, "25031401");
    EXPECT_EQ(reported.last().attachmentParameterList.size(), 1u);
    // value(0) gives an empty record if nothing is connected, so the checks below fail instead of
    // reading past the list.
    const DataLoggerInfo now = manager()->getCurrentConnectDevice().value(0);
    EXPECT_EQ(now.rawData, (std::vector<uint8_t>{0xAA, 0xBB}));
    EXPECT_TRUE(now.deviceTypeSet);
}

// The Qt form on this computer: without an adapter the manager is built,
// scans find nothing and nothing fails.
TEST(QtBluetoothRadio, WithoutAnAdapterNothingIsDiscovered)
{
    QtBluetoothRadio platform;
    QObject owner;
    // What a real adapter finds depends on the surroundings, so the test makes sense only on a
    // computer without one.
    if (platform.createAdapter(&owner)->isValid())
        GTEST_SKIP() << "this computer has a Bluetooth adapter";
    QBluetoothDeviceManagement *manager = QBluetoothDeviceManagement::getBluetoothDeviceManagement();
    QList<DataLoggerInfo> reported;
    QObject::connect(manager, &BluetoothTransportManager::updatedeviceStatus, manager,
                     [&](dInfo info) { reported.append(info); });
    // An empty prefix passes every name, so an empty result cannot be put down to the filter.
    manager->setBluetoothNameFilterRule({""});
    manager->startScanDevice();
    manager->connectDevice("5A:00:00:00:00:01");
    // Runs the event loop for a while, so a late report would still be noticed.
    spin(100);
    manager->disconnectAll();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(manager->getCurrentConnectDevice().isEmpty());
    // This test has no fixture to do it. The release comes before reported goes out of scope,
    // because the connected lambda holds that list by reference.
    QBluetoothDeviceManagement::releaseBluetoothDeviceManagement();
}
