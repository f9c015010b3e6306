// The camera transport on a scripted libusb: which devices are taken, their
// reports with hot-plug and with scanning, the packets, transfers that end in
// errors, and closing, which waits until the cancelled transfers are back.

#include "FakeUsbBackend.h"
#include "QueuedSpy.h"
#include "qusbcommunication.h"
#include "qusbmanagement.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

FakeUsbBackend::Device device(uint8_t address, uint16_t vendor, uint16_t product,
                              std::vector<UsbEndpointInfo> endpoints = {})
{
    FakeUsbBackend::Device d;
    d.bus = 3;
    d.address = address;
    d.vendor = vendor;
    d.product = product;
    d.endpoints = std::move(endpoints);
    return d;
}

std::vector<uint8_t> packet(int segment)
{
    std::vector<uint8_t> bytes(64, 0);
    bytes[0] = bytes[1] = 0xAA;
    bytes[2] = static_cast<uint8_t>(segment);
    bytes[3] = 0xFF;
    bytes[4] = 0x38;
    return bytes;
}

std::vector<std::pair<std::string, int>> states(const QueuedSpy &reports)
{
    std::vector<std::pair<std::string, int>> seen;
    for (const QList<QVariant> &report : reports) {
        const dInfo info = report[0].value<dInfo>();
        seen.emplace_back(info.deviceMac, info.connectState);
    }
    return seen;
}

using States = std::vector<std::pair<std::string, int>>;

} // namespace

class UsbTransport : public ::testing::TestWithParam<bool>
{
protected:
    bool hotplug() const { return GetParam(); }
    // Starts watching and waits for the cameras' connected reports.
    void start(int cameras)
    {
        manager.startManagement();
        ASSERT_TRUE(waitUntil([&] { return reports.size() >= cameras; }, 3000));
    }

    FakeUsbBackend usb{hotplug()};
    QUSBManagement manager;
    QueuedSpy reports{&manager, &QUSBManagement::updatedeviceStatus};
    QueuedSpy packets{&manager, &QUSBManagement::dataForwarding};
};

TEST_P(UsbTransport, TakesOnlyLineCamerasAndReportsEachOpenedOne)
{
    libusb_device *ch = usb.plug(device(5, 0x1A86, 0x5537));
    libusb_device *wch = usb.plug(device(6, 0x4348, 0x5537, {{1, 0x81, LIBUSB_TRANSFER_TYPE_BULK, 64},
                                                            {1, 0x03, LIBUSB_TRANSFER_TYPE_BULK, 64},
                                                            {1, 0x84, LIBUSB_TRANSFER_TYPE_INTERRUPT, 64},
                                                            {1, 0x85, LIBUSB_TRANSFER_TYPE_BULK, 32}}));
    libusb_device *otherProduct = usb.plug(device(7, 0x4348, 0x1234));
    libusb_device *otherVendor = usb.plug(device(8, 0x0483, 0x5537));
    QElapsedTimer clock;
    clock.start();
    start(2);
    // Each report comes 200 ms after its camera was opened (after a scan without hot-plug).
    EXPECT_GE(clock.elapsed(), hotplug() ? 200 : 700);
    // Nothing more comes: a camera plugged in now is reported after the
    // discovery (a later scan, or the hot-plug events) went past the others again.
    libusb_device *later = usb.plug(device(9, 0x1A86, 0x5537));
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 3; }, 5000));
    EXPECT_EQ(states(reports).back(), std::make_pair(std::string("3-9"), 2));
    States seen = states(reports);
    seen.pop_back();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, States({{"3-5", 2}, {"3-6", 2}}));
    EXPECT_EQ(usb.inFlight(ch), QUSBCommunication::kTransferCount);
    EXPECT_EQ(usb.inFlight(wch), QUSBCommunication::kTransferCount);
    EXPECT_EQ(usb.endpointsUsed(ch), std::set<uint8_t>({0x82})) << "the default IN endpoint";
    EXPECT_EQ(usb.endpointsUsed(wch), std::set<uint8_t>({0x81})) << "the 64-byte bulk IN endpoint found";
    EXPECT_EQ(usb.inFlight(otherProduct) + usb.inFlight(otherVendor), 0);
    EXPECT_EQ(usb.openHandles(), 3) << "the two cameras and the later one";
    EXPECT_EQ(usb.inFlight(later), QUSBCommunication::kTransferCount);
}

TEST_P(UsbTransport, PacketsTravelWithTheCamerasRecordAndAnUnplugIsReported)
{
    libusb_device *camera = usb.plug(device(5, 0x1A86, 0x5537));
    start(1);

    // A stray byte, then a packet split over two transfers, then one whole.
    std::vector<uint8_t> first = packet(0);
    usb.sendChunk(camera, {0x01});
    usb.sendChunk(camera, std::vector<uint8_t>(first.begin(), first.begin() + 20));
    usb.sendChunk(camera, std::vector<uint8_t>(first.begin() + 20, first.end()));
    usb.sendChunk(camera, packet(1));
    ASSERT_TRUE(waitUntil([&] { return packets.size() >= 2; }, 3000));
    const R_DATA_FLOW received = packets[0][0].value<R_DATA_FLOW>();
    EXPECT_EQ(received.dataFlow, first);
    EXPECT_EQ(received.dataLoggerInfo.deviceMac, "3-5");
    EXPECT_EQ(received.dataLoggerInfo.connectState, 2);
    EXPECT_EQ(packets[1][0].value<R_DATA_FLOW>().dataFlow, packet(1));

    usb.unplug(camera);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 2; }, 3000));
    EXPECT_EQ(states(reports), States({{"3-5", 2}, {"3-5", 0}}));
    EXPECT_TRUE(waitUntil([&] { return usb.openHandles() == 0 && usb.liveTransfers() == 0; }, 3000));

    // Plugged in again, it is found again.
    usb.plug(device(9, 0x1A86, 0x5537));
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 3; }, 3000));
    EXPECT_EQ(states(reports).back(), std::make_pair(std::string("3-9"), 2));
}

TEST_P(UsbTransport, StoppingClosesEachCameraOnceItsCancelledTransfersAreBack)
{
    libusb_device *a = usb.plug(device(5, 0x1A86, 0x5537));
    libusb_device *b = usb.plug(device(6, 0x4348, 0x5537));
    start(2);
    for (int i = 0; i < 40; ++i) { // completions racing the close
        usb.sendChunk(a, packet(i % 124));
        usb.sendChunk(b, packet(i % 124));
    }
    // The scripted libusb aborts when a device is closed, or a transfer freed,
    // while a reception transfer is still out.
    manager.stopManagement();
    EXPECT_EQ(usb.liveTransfers(), 0);
    EXPECT_EQ(usb.openHandles(), 0);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 4; }, 1000));
    States gone = states(reports);
    gone.erase(gone.begin(), gone.begin() + 2);
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, States({{"3-5", 0}, {"3-6", 0}}));
}

TEST_P(UsbTransport, TransfersEndingInErrorsAreSubmittedAgainUntilThreeInARow)
{
    constexpr int all = QUSBCommunication::kTransferCount;
    libusb_device *camera = usb.plug(device(5, 0x1A86, 0x5537));
    start(1);

    // Two errors for every transfer, then a packet for each: all of them
    // still wait, and none has an error left in a row.
    usb.failReads(camera, 2 * all);
    for (int i = 0; i < all; ++i)
        usb.sendChunk(camera, packet(i));
    ASSERT_TRUE(waitUntil([&] { return packets.size() == all; }, 3000));
    EXPECT_EQ(usb.inFlight(camera), all);
    usb.failReads(camera, 2 * all);
    EXPECT_TRUE(waitUntil([&] { return usb.readErrorsLeft(camera) == 0 && usb.inFlight(camera) == all; }, 3000))
        << usb.inFlight(camera) << " in flight once the errors were handed out";

    // A stall ends a transfer; a third error in a row ends the others.
    usb.stall(camera);
    EXPECT_TRUE(waitUntil([&] { return usb.inFlight(camera) == all - 1; }, 3000));
    usb.failReads(camera, all);
    EXPECT_TRUE(waitUntil([&] { return usb.inFlight(camera) == 0 && usb.liveTransfers() == 0; }, 3000));
}

TEST(UsbTransportHotPlug, ACameraGoneBeforeItsReportIsNeverReportedConnected)
{
    FakeUsbBackend usb(true);
    QUSBManagement manager;
    QueuedSpy reports(&manager, &QUSBManagement::updatedeviceStatus);
    manager.startManagement();
    libusb_device *camera = usb.plug(device(5, 0x1A86, 0x5537));
    // Opened, then gone before its report is due.
    ASSERT_TRUE(waitUntil([&] { return usb.inFlight(camera) > 0; }, 3000));
    usb.unplug(camera);
    // A camera plugged in later is reported after the first one's report was due.
    usb.plug(device(6, 0x1A86, 0x5537));
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 2; }, 3000));
    EXPECT_EQ(states(reports), States({{"3-5", 0}, {"3-6", 2}}));
}

INSTANTIATE_TEST_SUITE_P(DiscoveryModes, UsbTransport, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "HotPlug" : "Scan"; });
