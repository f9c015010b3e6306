// The transport and the line assembly end to end on the simulated camera's
// double slit (650 nm, 0.25 mm, 50 cm): every line handed over is the light
// on the sensor, also when stray bytes and short transfers come between the
// packets; a line that lost a packet is dropped whole; unplugging ends it.

#include "ccdanalyze.h"
#include "QueuedSpy.h"
#include "qusbmanagement.h"
#include "SimulatedLineCamera.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The largest difference between a line and the light the camera sees,
// in readings (the dark noise is 40).
double deviationFromTheLight(const ccdDataStruct &line, const DoubleSlit &slit)
{
    double largest = 0;
    for (int i = 0; i < line.data.size(); ++i) {
        const double light = simulatedcamera::kFullScale * slit.intensityAt(simulatedcamera::pixelPosition(i));
        largest = std::max(largest, std::abs(line.data[i] - light));
    }
    return largest;
}

std::vector<ccdDataStruct> linesOf(const QueuedSpy &spy)
{
    std::vector<ccdDataStruct> lines;
    for (const QList<QVariant> &signal : spy)
        lines.push_back(signal[0].value<ccdDataStruct>());
    return lines;
}

class SimulatedCameraLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.startManagement();
        ASSERT_TRUE(reports.wait(3000)) << "the camera is found";
    }

    const DoubleSlit slit;
    SimulatedLineCamera camera{slit, std::chrono::milliseconds(10)};
    QUSBManagement manager;
    QueuedSpy reports{&manager, &QUSBManagement::updatedeviceStatus};
    QueuedSpy lines{ccdAnalyze::instance(), &ccdAnalyze::CCDDataChange};
};

} // namespace

TEST_F(SimulatedCameraLines, StrayBytesAndShortTransfersLoseNoLine)
{
    camera.setImpairments({.strayByteAfterEvery = 7, .transferBytes = 23, .loseEvery = 0});
    const int before = camera.linesSent();
    while (lines.size() < 20)
        ASSERT_TRUE(lines.wait(3000));
    for (const ccdDataStruct &line : linesOf(lines)) {
        ASSERT_EQ(line.data.size(), 3720);
        EXPECT_LT(deviationFromTheLight(line, slit), 250);
        EXPECT_EQ(line.dataLoggerInfo.deviceMac, "1-5");
    }
    // Every line sent since the first full one arrived.
    EXPECT_GE(lines.size() + 2, camera.linesSent() - before);
}

// Losing a packet in 300 from the first line on.
class LossyCameraLines : public SimulatedCameraLines
{
protected:
    LossyCameraLines() { camera.setImpairments({.strayByteAfterEvery = 0, .transferBytes = 64, .loseEvery = 300}); }

    // A second camera, silent, plugged in or out: its report comes after the
    // hot-plug event's queued hand-over and the report's delay, so every line
    // the first camera's transfers handed over before is assembled and here.
    void passASilentCamera(bool plugged)
    {
        if (plugged) {
            FakeUsbBackend::Device silent;
            silent.address = 6;
            silent.vendor = 0x1A86;
            silent.product = 0x5537;
            silent.endpoints = {{0, 0x82, LIBUSB_TRANSFER_TYPE_BULK, 64}, {0, 0x02, LIBUSB_TRANSFER_TYPE_BULK, 64}};
            m_silent = camera.plug(silent);
        } else {
            camera.unplug(m_silent);
        }
        ASSERT_TRUE(reports.wait(3000));
        EXPECT_EQ(reports.last()[0].value<dInfo>().deviceMac, "1-6");
        EXPECT_EQ(reports.last()[0].value<dInfo>().connectState, plugged ? 2 : 0);
    }

private:
    libusb_device *m_silent = nullptr;
};

TEST_F(LossyCameraLines, ALineThatLostAPacketIsDroppedAndTheNextOneComes)
{
    ASSERT_TRUE(waitUntil([&] { return camera.linesSent() >= 40; }, 10000));
    camera.unplugCamera();
    ASSERT_TRUE(reports.wait(3000));
    EXPECT_EQ(reports.last()[0].value<dInfo>().connectState, 0);
    passASilentCamera(true);
    const int sent = camera.linesSent();
    const std::vector<ccdDataStruct> received = linesOf(lines);
    for (const ccdDataStruct &line : received)
        EXPECT_LT(deviationFromTheLight(line, slit), 250) << "no line is made of two";
    // About 124 / 300 of the lines lose a packet, the others come whole.
    std::printf("%d lines sent, %zu received with a packet in 300 lost\n", sent, received.size());
    EXPECT_LE(int(received.size()), sent - sent * 124 / 300 / 2);
    EXPECT_GE(int(received.size()), sent / 3);

    const qsizetype after = lines.size();
    passASilentCamera(false);
    EXPECT_EQ(lines.size(), after) << "no line after the unplug";
    EXPECT_EQ(camera.linesSent(), sent);
}
