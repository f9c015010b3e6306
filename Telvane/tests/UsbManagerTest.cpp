// The USB manager and its device objects against a scripted libusb:
// hot-plug and polling discovery, the vendor/product filter, frames and
// writes, the stall sweep, re-enumeration at one address, closing with
// transfers in flight, bounded write retries, and a wired firmware upgrade
// through the boot loader's re-enumeration.

#include "FakeUsbBackend.h"
#include "QueuedSpy.h"
#include "QUSBCommunication.h"
#include "QUSBManagement.h"
#include "UpgradePacketBytes.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

using Bytes = std::vector<uint8_t>;

// A logger with bulk endpoints 0x81 and 0x01 of 64 bytes on interface 1.
FakeUsbBackend::Device logger(uint8_t address, uint16_t vendor, uint16_t product, std::u16string key = {})
{
    FakeUsbBackend::Device d;
    d.address = address;
    d.vendor = vendor;
    d.product = product;
    if (!key.empty())
        d.strings[1] = key;
    d.endpoints = {{1, 0x81, LIBUSB_TRANSFER_TYPE_BULK, 64}, {1, 0x01, LIBUSB_TRANSFER_TYPE_BULK, 64}};
    return d;
}

// The same without endpoint descriptors: the built-in defaults apply.
FakeUsbBackend::Device bareLogger(uint8_t address, uint16_t vendor, uint16_t product)
{
    FakeUsbBackend::Device d = logger(address, vendor, product);
    d.endpoints.clear();
    return d;
}

// Waits for a status of the device with the given state.
bool awaitState(QueuedSpy &spy, const std::string &mac, int state, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    for (int seen = 0; timer.elapsed() < timeoutMs;) {
        for (; seen < spy.size(); ++seen) {
            const auto info = spy.at(seen).at(0).value<dInfo>();
            if (info.deviceMac == mac && info.connectState == state)
                return true;
        }
        spy.wait(50);
    }
    return false;
}

class UsbManager : public testing::Test
{
protected:
    // Every signal the manager posted before now has reached the spies: a
    // call queued through the manager's thread, then through the test
    // thread, comes after them.
    void awaitPostedSignals()
    {
        bool delivered = false;
        QObject here;
        QMetaObject::invokeMethod(
            manager,
            [&] { QMetaObject::invokeMethod(&here, [&] { delivered = true; }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(delivered, 5000);
    }
    void start(bool hotplug)
    {
        usb = std::make_unique<FakeUsbBackend>(hotplug);
        manager = QUSBManagement::getUSBManagement();
        status = std::make_unique<QueuedSpy>(manager, &UsbTransportManager::updatedeviceStatus);
        frames = std::make_unique<QueuedSpy>(manager, &UsbTransportManager::dataForwarding);
    }
    void TearDown() override
    {
        status.reset();
        frames.reset();
        QUSBManagement::releaseUSBManagement();
        if (usb) {
            EXPECT_EQ(usb->liveTransfers(), 0);
            EXPECT_EQ(usb->openHandles(), 0);
        }
        usb.reset();
    }

    std::unique_ptr<FakeUsbBackend> usb;
    QUSBManagement *manager = nullptr;
    std::unique_ptr<QueuedSpy> status;
    std::unique_ptr<QueuedSpy> frames;
};

} // namespace

TEST_F(UsbManager, BuiltInFilter)
{
    start(true);
    struct Case {
        ushort vendor, product;
        bool accepted;
    } cases[] = {{0x314B, 0x3D17, true}, {0x314B, 0x3802, false}, {0x314B, 0x3C00, true}, {0x314B, 0x3FFF, true},
                 {0x1A86, 0x7523, true}, {0x28E9, 0x018A, true}, {0x1234, 0x5537, false}, {0x4348, 0x5538, false}};
    for (const Case &c : cases)
        EXPECT_EQ(manager->isDeviceAccepted(c.vendor, c.product), c.accepted) << std::hex << c.vendor << ":" << c.product;
    manager->setVIDPIDFilter({});
    EXPECT_FALSE(manager->isDeviceAccepted(0x314B, 0x3D17));
    manager->setVIDPIDFilter({{0x314B, {}}});
    EXPECT_FALSE(manager->isDeviceAccepted(0x314B, 0x3D17));
}

TEST_F(UsbManager, HotplugDiscoveryFramesWritesAndDeparture)
{
    start(true);
    libusb_device *bridge = usb->plug(bareLogger(5, 0x1A86, 0x5537)); // no bulk endpoints: interface 0, 0x82, 0x02
    usb->plug(logger(6, 0x1234, 0x0001));                          // not in the filter
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "5", 2));
    EXPECT_EQ(manager->getCurrentConnectDevice().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(usb->inFlight(bridge), QUSBCommunication::kTransferCount, 2000);

    // A frame cut over two transfers, garbage before it.
    usb->sendChunk(bridge, {0x00, 0x13, 0xB2, 0x03});
    usb->sendChunk(bridge, {0x01, 0xB6});
    QTRY_COMPARE_WITH_TIMEOUT(frames->size(), 1, 2000);
    EXPECT_EQ(frames->at(0).at(0).value<R_DATA_FLOW>().dataFlow, (Bytes{0xB2, 0x03, 0x01, 0xB6}));
    EXPECT_EQ(frames->at(0).at(0).value<R_DATA_FLOW>().dataLoggerInfo.deviceMac, "5");

    Bytes packet(300, 0x5A);
    manager->sendData("5", packet);
    manager->sendData("5", {});
    manager->sendData("99", {0x01});
    QTRY_COMPARE_WITH_TIMEOUT(usb->writesTo(bridge).size(), size_t(1), 2000);
    EXPECT_EQ(usb->writesTo(bridge)[0], packet); // one transfer, not split
    EXPECT_EQ(usb->endpointsUsed(bridge), (std::set<uint8_t>{0x02, 0x82}));

    status->clear();
    usb->unplug(bridge);
    ASSERT_TRUE(awaitState(*status, "5", 0));
    EXPECT_TRUE(manager->getCurrentConnectDevice().isEmpty());
    EXPECT_EQ(usb->inFlight(bridge), 0);
}

TEST_F(UsbManager, PollingDiscoveryKeysByDescriptorAndReportsDeparture)
{
    start(false);
    libusb_device *device = usb->plug(logger(7, 0x0483, 0x2006, u"LAB 01"));
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "LAB 01", 2));
    const DataLoggerInfo info = manager->getCurrentConnectDevice().value(0);
    EXPECT_EQ(info.deviceType, 60);
    EXPECT_EQ(info.deviceName, "LAB01");
    EXPECT_EQ(info.connectType, CONNECTTYPE_USB);
    EXPECT_TRUE(manager->findDevice("LAB 01"));

    status->clear();
    usb->unplug(device);
    ASSERT_TRUE(awaitState(*status, "LAB 01", 0));
    EXPECT_FALSE(manager->findDevice("LAB 01"));
}

TEST_F(UsbManager, StallOnTheCameraLoggerIsSweptOtherStallsDropOneTransfer)
{
    start(false);
    libusb_device *camera = usb->plug(logger(8, 0x16C1, 0xC003));
    libusb_device *other = usb->plug(logger(9, 0x16C1, 0xC002));
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "8", 2));
    ASSERT_TRUE(awaitState(*status, "9", 2));
    QTRY_COMPARE_WITH_TIMEOUT(usb->inFlight(other), QUSBCommunication::kTransferCount, 2000);
    status->clear();
    usb->stall(other);
    usb->stall(camera);
    ASSERT_TRUE(awaitState(*status, "8", 0));
    EXPECT_TRUE(manager->findDevice("9"));
    EXPECT_FALSE(manager->findDevice("8"));
    QTRY_COMPARE_WITH_TIMEOUT(usb->inFlight(other), QUSBCommunication::kTransferCount - 1, 2000);
}

TEST_F(UsbManager, ReEnumerationAtTheSameAddress)
{
    // Another product id at the same bus and address: re-opened in place;
    // product 0x4004 there: closed and reported gone in that scan.
    start(false);
    libusb_device *first = usb->plug(logger(10, 0x28E9, 0x4002));
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "10", 2));
    usb->unplug(first);
    libusb_device *second = usb->plug(logger(10, 0x28E9, 0x4003, u""));
    QTRY_VERIFY_WITH_TIMEOUT(usb->inFlight(second) == QUSBCommunication::kTransferCount, 3000);
    EXPECT_EQ(manager->getCurrentConnectDevice().size(), 1);

    status->clear();
    usb->unplug(second);
    usb->plug(logger(10, 0x28E9, 0x4004));
    ASSERT_TRUE(awaitState(*status, "10", 0));
    // The scan drops the device after its report; a later scan opens the
    // logger at the address afresh.
    QTRY_VERIFY_WITH_TIMEOUT(manager->getCurrentConnectDevice().isEmpty(), 5000);
}

TEST_F(UsbManager, CloseAllWithTransfersInFlight)
{
    start(true);
    libusb_device *a = usb->plug(logger(11, 0x1A86, 0x5537));
    libusb_device *b = usb->plug(logger(12, 0x0483, 0x5740));
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "11", 2));
    ASSERT_TRUE(awaitState(*status, "12", 2));
    QTRY_COMPARE_WITH_TIMEOUT(usb->inFlight(a) + usb->inFlight(b), 2 * QUSBCommunication::kTransferCount, 2000);
    usb->sendChunk(a, {0xB2, 0x03, 0x01, 0xB6}); // completions racing the close
    status->clear();
    manager->closeAllDevices();
    QTRY_COMPARE_WITH_TIMEOUT(status->size(), 2, 2000);
    for (const QList<QVariant> &args : *status)
        EXPECT_EQ(args.at(0).value<dInfo>().connectState, 0);
    EXPECT_EQ(usb->inFlight(a) + usb->inFlight(b), 0);
    EXPECT_EQ(usb->liveTransfers(), 0);
    EXPECT_EQ(usb->openHandles(), 0);
}

TEST_F(UsbManager, FailingWritesAreRetriedABoundedNumberOfTimes)
{
    start(true);
    libusb_device *device = usb->plug(logger(13, 0x1A86, 0x5537));
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "13", 2));
    usb->failWrites(device, 100);
    manager->sendData("13", {0x01, 0x02});
    QTRY_COMPARE_WITH_TIMEOUT(usb->writeSubmissions(), 1 + QUSBCommunication::kWriteRetries, 2000);
    // Given up once the write's transfer is freed: no submission follows.
    QTRY_COMPARE_WITH_TIMEOUT(usb->liveTransfers(), QUSBCommunication::kTransferCount, 5000);
    EXPECT_EQ(usb->writeSubmissions(), 1 + QUSBCommunication::kWriteRetries);
}

TEST_F(UsbManager, DeviceFactsNamesAndDisabledTypes)
{
    start(true);
    QTemporaryDir dir;
    const QString table = dir.filePath("usbNameInfo.dat");
    {
        std::ofstream out(table.toStdString());
        out << "0,数据采集器,Datalogger One\n17,采集器17,Logger17\n5,only two\n";
    }
    QUSBManagement::loadUSBNameInfo(table);
    EXPECT_EQ(QUSBManagement::getUSBDeviceName(17), "Logger17");
    EXPECT_EQ(QUSBManagement::getUSBDeviceName(5), "Datalogger One"); // two fields: ignored; falls back to id 0
    manager->setUSBDeviceNameLanguage("zh");
    EXPECT_EQ(QUSBManagement::getUSBDeviceName(17), "采集器17");
    manager->setUSBDeviceNameLanguage("en");

    manager->setDisableDeviceType({59});
    libusb_device *device = usb->plug(logger(14, 0x1A86, 0x5537));
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "14", 2));
    EXPECT_EQ(manager->getCurrentConnectDevice().value(0).deviceName, "Datalogger One_14");

    QueuedSpy names(manager, &QUSBManagement::getDeviceName_SIGNAL);
    DataLoggerInfo fact;
    fact.deviceMac = "14";
    fact.deviceType = 17;
    status->clear();
    manager->updateDeviceInfo(fact);
    QTRY_COMPARE_WITH_TIMEOUT(status->size(), 1, 2000);
    EXPECT_EQ(status->at(0).at(0).value<dInfo>().deviceName, "Logger17_14");
    QTRY_COMPARE_WITH_TIMEOUT(names.size(), 1, 2000);
    manager->updateDeviceInfo(fact); // unchanged: nothing
    awaitPostedSignals();
    EXPECT_EQ(status->size(), 1);

    fact.deviceType = 60; // keeps its name
    manager->updateDeviceInfo(fact);
    EXPECT_EQ(manager->getCurrentConnectDevice().value(0).deviceName, "Logger17_14");
    awaitPostedSignals();
    EXPECT_EQ(names.size(), 1);

    fact.deviceType = 59; // disabled: its data never reaches the framing
    manager->updateDeviceInfo(fact);
    frames->clear();
    usb->sendChunk(device, {0xFB, 0xFC, 0x04, 0x00, 0x00, 0x00, 0xFD, 0xFE, 0x00});
    // The chunk was taken and its transfer submitted again: its frames, had
    // there been any, are posted.
    QTRY_VERIFY_WITH_TIMEOUT(usb->queuedChunks(device) == 0
                                 && usb->inFlight(device) == QUSBCommunication::kTransferCount,
                             5000);
    awaitPostedSignals();
    EXPECT_EQ(frames->size(), 0);
}

class UsbUpgrade : public UsbManager, public testing::WithParamInterface<bool>
{
};

// Polling scans re-attach the kept object by its key; with hot-plug the
// arrival of the restarted logger does the same.
TEST_P(UsbUpgrade, WiredUpgradeThroughBootLoaderReEnumeration)
{
    start(GetParam());
    QTemporaryDir dir;
    const std::string firmware = dir.filePath("fw.bin").toStdString();
    {
        std::ofstream out(firmware, std::ios::binary);
        out << std::string(1500, '\x42');
    }
    // The boot loader answers start, blocks and end; the logger restarts into
    // the boot loader after the switch command and into its firmware after
    // the finish packet, each time at a new address.
    libusb_device *app = usb->plug(logger(20, 0x0483, 0x2006, u"KEY-1"));
    std::atomic<libusb_device *> bootLoader{nullptr};
    std::atomic<int> finishes{0};
    std::atomic<bool> switched{false};
    usb->responder = [&](libusb_device *from, const Bytes &bytes) {
        if (from == app && bytes == Bytes{0xFB, 0xFC, 0x05, 0x00, 0x83, 0x20, 0x60, 0xFD, 0xFE})
            switched = true;
        if (bytes.size() < 11 || bytes[0] != 0x55)
            return;
        const uint8_t code = bytes[2];
        const uint8_t reply = code == 1 ? 0xFE : code == 2 ? 0xFD : code == 3 ? 0xFC : 0;
        if (reply)
            usb->sendChunk(from, upgradeReply(reply, {1}));
        if (code == 4)
            ++finishes;
    };
    QueuedSpy progress(manager, &UsbTransportManager::fwUpgradeProcess);
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "KEY-1", 2));

    manager->upgradeFirmware("KEY-1", 1, firmware);
    QTRY_VERIFY_WITH_TIMEOUT(switched, 3000);
    usb->unplug(app);
    bootLoader = usb->plug(logger(21, 0x0483, 0x3801, u"KEY-1"));
    QTRY_COMPARE_WITH_TIMEOUT(finishes.load(), 1, 15000);
    usb->unplug(bootLoader);
    libusb_device *updated = usb->plug(logger(22, 0x0483, 0x2006, u"KEY-1"));
    QTRY_VERIFY_WITH_TIMEOUT(usb->inFlight(updated) == QUSBCommunication::kTransferCount, 5000);

    // One object all along, framing again with its family's rule.
    const QList<DataLoggerInfo> devices = manager->getCurrentConnectDevice();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].deviceMac, "KEY-1");
    EXPECT_EQ(devices[0].connectState, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toDouble() == 100.0, 2000);
    for (const QList<QVariant> &args : progress) {
        EXPECT_EQ(args.at(0).toString(), "KEY-1");
        EXPECT_GT(args.at(1).toDouble(), 0.0);
    }
    frames->clear();
    const Bytes frame = crcModbusFrame({0x01});
    usb->sendChunk(updated, frame);
    QTRY_COMPARE_WITH_TIMEOUT(frames->size(), 1, 2000);
    EXPECT_EQ(frames->at(0).at(0).value<R_DATA_FLOW>().dataFlow, frame);
}

INSTANTIATE_TEST_SUITE_P(DiscoveryModes, UsbUpgrade, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Hotplug" : "Polling"; });

TEST_F(UsbManager, BootLoaderDeviceStatusAndFirmwareInfo)
{
    // Already in its boot loader: no switch; a failed run comes out as a
    // negative progress; the firmware answer carries the device's id. A
    // device named QB7261 is not kept after the finish packet.
    start(true);
    libusb_device *boot = usb->plug(logger(30, 0x314B, 0x3801, u"QB7261-9"));
    usb->responder = [&](libusb_device *from, const Bytes &bytes) {
        if (bytes.size() >= 11 && bytes[2] == 5)
            usb->sendChunk(from, upgradeReply(0xFA, {0x01, 0x02, 0xA0, 0xFF, 3}));
        const uint8_t code = bytes.size() >= 11 ? bytes[2] : 0xFF;
        const uint8_t reply = code == 1 ? 0xFE : code == 2 ? 0xFD : code == 3 ? 0xFC : 0;
        if (reply)
            usb->sendChunk(from, upgradeReply(reply, {1}));
    };
    QueuedSpy progress(manager, &UsbTransportManager::fwUpgradeProcess);
    QueuedSpy firmware(manager, &UsbTransportManager::bootModeFirwareInfo);
    manager->StartManage();
    ASSERT_TRUE(awaitState(*status, "QB7261-9", 2));

    manager->upgradeFirmware("QB7261-9", 1, "/no/such/firmware.bin");
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 1, 3000);
    EXPECT_EQ(progress.at(0).at(1).toDouble(), -4.0);

    manager->getBootAppVersion("QB7261-9");
    QTRY_COMPARE_WITH_TIMEOUT(firmware.size(), 1, 3000);
    EXPECT_EQ(firmware.at(0).at(0).toString(), "QB7261-9");
    EXPECT_EQ(firmware.at(0).at(1).toInt(), 3);
    EXPECT_EQ(firmware.at(0).at(2).toString(), "0102A0FF");

    QTemporaryDir dir;
    const std::string file = dir.filePath("fw.bin").toStdString();
    {
        std::ofstream out(file, std::ios::binary);
        out << "firmware";
    }
    progress.clear();
    manager->upgradeFirmware("QB7261-9", 1, file);
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toDouble() == 100.0, 5000);
    EXPECT_EQ(usb->writesTo(boot).front()[2], 5); // the version query; no switch command before the run's packets
    status->clear();
    usb->unplug(boot);
    ASSERT_TRUE(awaitState(*status, "QB7261-9", 0));
    EXPECT_TRUE(manager->getCurrentConnectDevice().isEmpty());
}
