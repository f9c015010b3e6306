// The simulated line camera: the double slit's light on its sensor, the
// camera's packets and what it sends while it is open.

#include "SimulatedLineCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace simulatedcamera;

// Expected values come from the closed formulas, with all lengths converted to micrometres, so 50
// cm enters as 5e5 and the slit width as 40.
TEST(DoubleSlitLight, DarkFringesLieHalfwayBetweenBrightOnesUnderTheEnvelope)
{
    const DoubleSlit slit; // 650 nm, 0.25 mm, 50 cm
    // λL/d = 0.65 * 500000 / 250 = 1300.
    EXPECT_DOUBLE_EQ(slit.fringeSpacingMicrometres(), 1300);
    EXPECT_DOUBLE_EQ(slit.intensityAt(0), 1);
    // Five fringes each way reach x = 6500, still inside the envelope's first zero at 0.65 * 5e5 /
    // 40 = 8125.
    for (int m = -5; m <= 5; ++m) {
        EXPECT_NEAR(slit.intensityAt((m + 0.5) * 1300), 0, 1e-12) << m;
        // Bright fringes follow the single slit's envelope sinc²(π a x / λL).
        const double u = M_PI * 40 * m * 1300 / (0.65 * 5e5);
        // On the axis u is 0 and sin(u) / u would be 0/0, hence the separate case. For m = 1, u =
        // 0.16π and the brightness is about 0.919.
        EXPECT_NEAR(slit.intensityAt(m * 1300), m == 0 ? 1 : std::pow(std::sin(u) / u, 2), 1e-12) << m;
    }
    // The envelope's first zero: λL/a.
    EXPECT_NEAR(slit.intensityAt(0.65 * 5e5 / 40), 0, 1e-12);
}

TEST(DoubleSlitLight, ParametersAreWavelengthSpacingAndDistance)
{
    const std::optional<DoubleSlit> slit = parseDoubleSlit("532,0.2,100");
    ASSERT_TRUE(slit);
    // 0.532 * 1000000 / 200 = 2660, from nm, mm and cm in that order.
    EXPECT_DOUBLE_EQ(slit->fringeSpacingMicrometres(), 532e-3 * 100e4 / 200);
    // Wrong field counts, an empty field, zero, negative or infinite values and stray characters
    // must all be refused, even a space after a number.
    for (const char *bad : {"", "650", "650,0.25", "650,0.25,50,1", "650,,50", "650,0.25,-50", "650,0,50", "a,b,c",
                            "650 ,0.25,50", "650,0.25,inf"})
        EXPECT_FALSE(parseDoubleSlit(bad)) << bad;
}

TEST(SimulatedCameraPackets, A124PacketLineWithSignedBigEndianReadings)
{
    std::vector<int16_t> readings(kPixels);
    // A ramp through zero gives each pixel its own value, so a shifted or swapped reading shows
    // up.
    for (int i = 0; i < kPixels; ++i)
        readings[i] = static_cast<int16_t>(i - 1000);
    const std::vector<std::vector<uint8_t>> packets = linePackets(readings);
    ASSERT_EQ(packets.size(), 124u);
    for (size_t s = 0; s < packets.size(); ++s) {
        ASSERT_EQ(packets[s].size(), 64u);
        EXPECT_EQ(packets[s][0], 0xAA);
        EXPECT_EQ(packets[s][1], 0xAA);
        EXPECT_EQ(packets[s][2], s);
    }
    EXPECT_EQ(packets[0][3], 0xFC); // -1000 = 0xFC18
    EXPECT_EQ(packets[0][4], 0x18);
    // Bytes 3 to 62 hold 30 readings, so the last packet ends with pixel 123 * 30 + 29 = 3719,
    // whose reading 2719 is 0x0A9F.
    EXPECT_EQ(packets[123][61], (3719 - 1000) >> 8);
    EXPECT_EQ(packets[123][62], (3719 - 1000) & 0xFF);

    // A fixed seed repeats the same noise on each run; the tolerance of 200 below leaves room for
    // it.
    std::mt19937 noise(1);
    const std::vector<int16_t> line = sensorLine(DoubleSlit(), noise);
    EXPECT_NEAR(line[kAxisPixel], kFullScale, 200);
    EXPECT_NEAR(pixelPosition(0), -15000, 1e-9);
    EXPECT_NEAR(pixelPosition(kPixels - 1), 14752, 1e-9);
}

TEST(SimulatedCamera, StreamsLinesOnlyWhileItIsOpen)
{
    SimulatedLineCamera camera(DoubleSlit(), std::chrono::milliseconds(5));
    libusb_context *context = nullptr;
    camera.init(&context);
    timeval round{0, 100};
    for (int i = 0; i < 50; ++i)
        camera.handleEventsTimeout(context, &round);
    EXPECT_EQ(camera.linesSent(), 0) << "nobody reads";

    libusb_device_handle *handle = nullptr;
    ASSERT_EQ(camera.open(camera.camera(), &handle), 0);
    std::vector<uint8_t> received;
    libusb_transfer *transfer = camera.allocTransfer();
    std::vector<unsigned char> buffer(64);
    // libusb takes a plain function pointer, so the lambda can capture nothing and reaches
    // `received` through user_data. The timeout of 0 means no limit.
    libusb_fill_bulk_transfer(
        transfer, handle, 0x82, buffer.data(), 64,
        [](libusb_transfer *t) {
            auto *bytes = static_cast<std::vector<uint8_t> *>(t->user_data);
            // Only actual_length bytes are valid, which can be fewer than the 64 asked for.
            bytes->insert(bytes->end(), t->buffer, t->buffer + t->actual_length);
        },
        &received, 0);
    camera.setImpairments({.strayByteAfterEvery = 10, .transferBytes = 40, .loseEvery = 0});
    // One line is 124 * 64 = 7936 bytes, plus 12 stray bytes, one after each full ten packets.
    while (received.size() < 124 * 64 + 12) {
        ASSERT_EQ(camera.submitTransfer(transfer), 0);
        // The one transfer and its buffer are reused, so it must have completed before the next
        // submit.
        while (camera.inFlight(camera.camera()) > 0)
            camera.handleEventsTimeout(context, &round);
    }
    EXPECT_GE(camera.linesSent(), 1);
    // Transfers of 40 bytes, a stray byte after every tenth packet.
    EXPECT_EQ(received[0], 0xAA);
    // Ten packets fill bytes 0 to 639; the stray byte follows and the eleventh packet starts at
    // 641.
    EXPECT_EQ(received[640], 0x5A);
    EXPECT_EQ(received[641], 0xAA);
    camera.freeTransfer(transfer);
    camera.close(handle);
}
