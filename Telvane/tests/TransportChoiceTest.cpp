// Transport choice by connection kind on the request side: starting and
// stopping transports, connection operations, and the handling of device
// status records with the identity requests for loggers of unknown family.

#include "LinkFixture.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <map>

namespace {

// The arguments are the logger's id, its connection kind, its state (2 in most records, 0 for a
// drop) and last its device type, where 0 is an unknown family.
const auto status = loggerStatus;

class TransportChoice : public LinkFixture
{
protected:
    // Leaves the manager on the given kind with an empty log, so a test's exact comparisons see
    // only its own calls. From USB to serial, for example, both serial.startScanning and the late
    // usb.StopManage are logged and wiped here.
    void choose(CONNECTTYPE kind)
    {
        // Read before the switch, because getCommType() returns the new kind as soon as
        // setCommType() is done.
        const int old = manager->getCommType();
        manager->setCommType(kind);
        // Choosing the current kind again stops nothing, so waiting then would run into the
        // timeout and fail the test.
        if (old != kind)
            awaitStopOf(old);
        // Must follow the wait: cleared earlier, the log would still receive the old transport's
        // stop in the middle of the test.
        log.clear();
    }

    // The transports of the kind left are stopped a moment after a switch.
    void awaitStopOf(int kind)
    {
        // Both Bluetooth kinds share one transport and so end in the same stop call.
        static const std::map<int, QString> stops{{CONNECTTYPE_USB, "usb.StopManage"},
                                                  {CONNECTTYPE_SERIAL, "serial.stopScanning"},
                                                  {CONNECTTYPE_BLE, "bt.disconnectAll"},
                                                  {CONNECTTYPE_BLUETOOTH_SPP, "bt.disconnectAll"}};
        const auto stop = stops.find(kind);
        // A kind without an entry has no stop to wait for.
        if (stop == stops.end())
            return;
        // A fatal assertion leaves only this helper. After a timeout the test is marked failed,
        // but choose() still clears the log and the test body runs on.
        ASSERT_TRUE(spinUntil([&] { return log.lines().contains(stop->second); })) << stop->second.toStdString();
    }
};

} // namespace

TEST_F(TransportChoice, SwitchingKindStartsTheNewTransportAtOnceAndStopsTheOldOneLater)
{
    manager->setCommType(CONNECTTYPE_USB);
    // Compared without running the event loop first, which proves that the start happens inside
    // the call.
    EXPECT_EQ(log.lines(), QStringList{"usb.StartManage"});
    log.clear();

    manager->setCommType(CONNECTTYPE_USB);
    EXPECT_TRUE(log.lines().isEmpty()) << "the same kind again changes nothing";

    manager->setCommType(CONNECTTYPE_SERIAL);
    EXPECT_EQ(log.lines(), QStringList{"serial.startScanning"}) << "the stop of USB waits";
    EXPECT_EQ(manager->getCommType(), CONNECTTYPE_SERIAL);
    awaitStopOf(CONNECTTYPE_USB);
    EXPECT_EQ(log.lines(), (QStringList{"serial.startScanning", "usb.StopManage"})) << "and uses the old kind";
}

TEST_F(TransportChoice, FullSupportStopsThenRestartsOnlyUsbAndKeepsBluetoothConnections)
{
    choose(CONNECTTYPE_SERIAL);
    manager->setCommTypeFullSupport();
    // Unlike a plain switch, nothing starts inside this call: the stop of serial and the start of
    // USB both come later.
    EXPECT_TRUE(log.lines().isEmpty());
    ASSERT_TRUE(spinUntil([&] { return log.lines().size() >= 2; })); // the stop, then the restart
    // The exact list also shows that no bt.disconnectAll is sent on the way into full support.
    EXPECT_EQ(log.lines(), (QStringList{"serial.stopScanning", "usb.StartManage"}));
    log.clear();

    manager->setCommType(CONNECTTYPE_BLE);
    ASSERT_TRUE(spinUntil([&] { return log.lines().size() >= 3; })); // USB at once, both stops later
    EXPECT_EQ(manager->getCommType(), CONNECTTYPE_BLE);
    EXPECT_EQ(log.lines(), (QStringList{"usb.StartManage", "usb.StopManage", "bt.disconnectAll"}));
    log.clear();
    manager->connectDevice("AA:BB");
    EXPECT_EQ(log.lines(), QStringList{"bt.connectDevice AA:BB"});
}

TEST_F(TransportChoice, ConnectionOperationsFollowTheKind)
{
    struct Case {
        CONNECTTYPE kind;
        QStringList expected;
    };
    // All seven operations run for each kind, and the lists hold only those that reach a
    // transport, in call order. Serial still closes the USB devices, and of the two Bluetooth
    // kinds only BLE starts an OTA. The bytes E4 02 E6 end in their own sum: 0xE4 + 0x02 = 0xE6.
    const Case cases[] = {
        {CONNECTTYPE_USB, {"usb.closeAllDevices", "usb.sendData 7 E4 02 E6", "usb.getBootAppVersion 7",
                           "usb.upgradeFirmware 7 2 fw.bin"}},
        {CONNECTTYPE_SERIAL, {"usb.closeAllDevices"}},
        {CONNECTTYPE_BLE, {"bt.connectDevice 7", "bt.disConnectDevice 7", "bt.startOTA 7", "bt.startScanDevice"}},
        {CONNECTTYPE_BLUETOOTH_SPP, {"bt.connectDevice 7", "bt.disConnectDevice 7", "bt.startScanDevice"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The cases share one manager, so this also waits out the stop of the previous case's
        // transport before its log is compared.
        choose(c.kind);
        facade->connectDevice("7");
        facade->disConnectDevice("7");
        facade->unlockDfuModel("7");
        facade->getBootAppVersion("7");
        facade->upgradeFirmware_Screen("7", "fw.bin");
        facade->startOTA("7", "ota.bin");
        facade->startScanDevice();
        EXPECT_EQ(log.lines(), c.expected);
    }
}

TEST_F(TransportChoice, ConnectedDevicesAndBluetoothNamesByKind)
{
    DataLoggerInfo onUsb = status("1", 0, 2, 12);
    DataLoggerInfo onBle = status("AA", 2, 2, 16);
    DataLoggerInfo onSerial = status("3", 1, 2, 41);
    usb->connected = {onUsb};
    bluetooth->connected = {onBle};
    serial->connected = {onSerial};

    EXPECT_TRUE(facade->getCurrentConnectDevice().isEmpty()) << "no kind chosen";
    EXPECT_TRUE(facade->getRealBluetoothName("X").isEmpty());
    choose(CONNECTTYPE_USB);
    EXPECT_EQ(facade->getCurrentConnectDevice(), QList<DataLoggerInfo>{onUsb});
    EXPECT_TRUE(facade->getRealBluetoothName("X").isEmpty());
    choose(CONNECTTYPE_SERIAL);
    EXPECT_EQ(facade->getCurrentConnectDevice(), QList<DataLoggerInfo>{onSerial});
    EXPECT_TRUE(facade->getRealBluetoothName("X").isEmpty());
    choose(CONNECTTYPE_BLE);
    EXPECT_EQ(facade->getCurrentConnectDevice(), QList<DataLoggerInfo>{onBle});
    EXPECT_EQ(facade->getRealBluetoothName("X"), "real X");
    manager->setCommTypeFullSupport();
    // Full support joins the three lists in the fixed order USB, Bluetooth, serial, and does so at
    // once, before the delayed restart of USB.
    EXPECT_EQ(facade->getCurrentConnectDevice(), (QList<DataLoggerInfo>{onUsb, onBle, onSerial}));
}

TEST_F(TransportChoice, SettingsGoToTheirManagersWhateverTheKind)
{
    facade->setBluetoothNameFilterRule({"Lab"});
    facade->setBroadcastBluetoothNameFilterRule({"Lab"});
    facade->setDisableDeviceType({59});
    facade->setVIDPIDFilter({{0x314B, {0x3D17}}});
    // No kind has been chosen at this point. The disabled types are one call but two entries,
    // since USB and Bluetooth each get them, USB first.
    EXPECT_EQ(log.lines(), (QStringList{"bt.setBluetoothNameFilterRule", "bt.setBroadcastBluetoothNameFilterRule",
                                        "usb.setDisableDeviceType", "bt.setDisableDeviceType",
                                        "usb.setVIDPIDFilter"}));
}

TEST_F(TransportChoice, ReceivedFramesGoToTheLibrary)
{
    choose(CONNECTTYPE_SERIAL);
    center->clear();
    receiveDataFlow frame{status("3", 1, 2, 12), {0xB0, 0x02, 0xB2}};
    receiveDataFlow seen;
    // The record comes as an untyped pointer and is copied during the callback, for comparison
    // later. The cast relies on the frame being the only request, which the check of the codes
    // confirms.
    center->onRequest = [&](INTERFACETYPE, const void *record) { seen = *static_cast<const receiveDataFlow *>(record); };
    emit serial->dataForwarding(frame);
    ASSERT_TRUE(spinUntil([&] { return !center->codes().empty(); }));
    EXPECT_EQ(center->codes(), std::vector<INTERFACETYPE>{INTERFACETYPE_receiveDataFlow});
    EXPECT_EQ(seen, frame);
}

TEST_F(TransportChoice, ALoggerOfUnknownFamilyIsAskedThreeTimesBeforeItsStatusIsReported)
{
    choose(CONNECTTYPE_USB);
    center->clear();
    std::vector<qint64> askedAt;
    QElapsedTimer clock;
    center->onRequest = [&](INTERFACETYPE code, const void *record) {
        // The code is tested first because it decides what the pointer refers to; only for
        // getDeviceID is it read as a string here.
        if (code == INTERFACETYPE_getDeviceID && *static_cast<const std::string *>(record) == "5")
            askedAt.push_back(clock.elapsed());
    };
    QSignalSpy reported(facade, &Telvane::updateDataLoggerStatus_SIGNAL);
    qint64 reportedAt = -1;
    QObject::connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, facade, [&] {
        // Two reports arrive, and only the time of the first, that of logger 5, is kept.
        if (reportedAt < 0)
            reportedAt = clock.elapsed();
    });

    clock.start();
    emit usb->updatedeviceStatus(status("5", 0, 2, 0));
    emit usb->updatedeviceStatus(status("6", 0, 2, 12)); // arrives meanwhile
    QElapsedTimer blocked;
    blocked.start();
    spin(5);
    EXPECT_LT(blocked.elapsed(), 200) << "the GUI thread is not held";

    // The upper bounds below add up to 1000 + 1000 + 1500 = 3500 ms, so this timeout leaves room
    // for the slowest run they accept.
    ASSERT_TRUE(spinUntil([&] { return reported.count() == 2; }, 4000));
    ASSERT_EQ(askedAt.size(), 3u);
    // Timers never fire early; a loaded machine may make them late.
    EXPECT_GE(askedAt[1] - askedAt[0], 490);
    EXPECT_LT(askedAt[1] - askedAt[0], 1000);
    EXPECT_GE(askedAt[2] - askedAt[1], 490);
    EXPECT_LT(askedAt[2] - askedAt[1], 1000);
    EXPECT_GE(reportedAt - askedAt[2], 790);
    EXPECT_LT(reportedAt - askedAt[2], 1500);
    EXPECT_EQ(reported.at(0).at(0).value<dInfo>().deviceMac, "5");
    EXPECT_EQ(reported.at(1).at(0).value<dInfo>().deviceMac, "6") << "status records keep their order";

    // The library has each record as it arrives; only its report waits.
    const std::vector<INTERFACETYPE> expected{INTERFACETYPE_removeDevice, INTERFACETYPE_getDeviceID,
                                              INTERFACETYPE_removeDevice, INTERFACETYPE_getDeviceID,
                                              INTERFACETYPE_getDeviceID};
    // The second removeDevice belongs to logger 6, which arrives between the first and second
    // question to logger 5. Its family is known, so it is never asked itself.
    EXPECT_EQ(center->codes(), expected);
}

TEST_F(TransportChoice, WithFullSupportABluetoothDropOfAUsbLoggerIsNotSentButReported)
{
    manager->setCommTypeFullSupport();
    // Waiting here keeps the delayed restart out of the part under test.
    ASSERT_TRUE(spinUntil([&] { return log.lines().contains("usb.StartManage"); })); // started again a moment later
    // Marks AA as held by USB, so its Bluetooth drop must not remove it from the library; BB is
    // not held and is removed.
    usb->held.insert("AA");
    center->clear();
    QSignalSpy reported(facade, &Telvane::updateDataLoggerStatus_SIGNAL);

    emit bluetooth->updatedeviceStatus(status("AA", 2, 0, 16));
    emit bluetooth->updatedeviceStatus(status("BB", 2, 0, 16));
    ASSERT_TRUE(spinUntil([&] { return reported.count() == 2; }));
    EXPECT_EQ(center->codes(), std::vector<INTERFACETYPE>{INTERFACETYPE_removeDevice}) << "only BB";
}

// A second cart plugged in while the first is in use: its identity answer
// retypes its port while it is still asked, and what is sent to every cart
// from then on (a window's acquisition words) reaches it too, framed for
// its family, before its status is reported.
TEST_F(TransportChoice, ALoggerGetsTheCommandsOfItsFamilyOnceItsAnswerCameWhileItIsStillAsked)
{
    rebuild(true);
    choose(CONNECTTYPE_SERIAL);
    QSignalSpy reported(facade, &Telvane::updateDataLoggerStatus_SIGNAL);
    emit serial->updatedeviceStatus(status("cart 1", CONNECTTYPE_SERIAL, 2, 14));
    ASSERT_TRUE(spinUntil([&] { return reported.count() == 1; }));
    emit serial->updatedeviceStatus(status("cart 2", CONNECTTYPE_SERIAL, 2, 0));
    // Same port, now with its family. The record queues behind the unanswered one, so the report
    // count stays at 1.
    emit serial->updatedeviceStatus(status("cart 2", CONNECTTYPE_SERIAL, 2, 14));
    spin(20);
    ASSERT_EQ(reported.count(), 1) << "cart 2 is still asked for its identity";

    log.clear();
    SMARTCARPARAMETER words;
    words.parameters = {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00};
    facade->setVuvedCartAcquisitionParameter(words);
    // Looks for a frame starting with D2 sent to that cart, so that identity requests to the same
    // port do not count.
    const auto wordsReached = [&](const QString &cart) {
        return !log.lines().filter(QRegularExpression("^serial.sendData " + cart + " D2 ")).isEmpty();
    };
    EXPECT_TRUE(spinUntil([&] { return wordsReached("cart 1") && wordsReached("cart 2"); }, 2000))
        << log.lines().join('\n').toStdString();
    ASSERT_TRUE(spinUntil([&] { return reported.count() == 3; }, 4000));
    // The three reports are cart 1, cart 2 with type 0 and cart 2 with type 14, so index 2 is the
    // retyped record.
    EXPECT_EQ(reported.at(2).at(0).value<dInfo>().deviceType, 14);
}
