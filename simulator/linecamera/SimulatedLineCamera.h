#pragma once

// A simulated line camera of the spectrometer on a scripted libusb: one
// device (0x1A86:0x5537, bulk IN 0x82 and OUT 0x02, interface 0) that, while
// it is open, streams the light of a double slit on its sensor, one line of
// 3720 pixels 8 µm apart (the middle pixel 1875 on the slits' axis) every
// line interval, as 124 packets of 64 bytes. Impairments put stray bytes
// between packets, split the stream into short transfers or lose packets;
// the camera can be unplugged.

#include "FakeUsbBackend.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

struct DoubleSlit {
    double wavelengthNm = 650;
    double slitSpacingMm = 0.25;
    double distanceCm = 50;
    double slitWidthMm = 0.04;

    // Distance between neighbouring bright (or dark) fringes: λL/d.
    double fringeSpacingMicrometres() const;
    // Relative intensity (1 on the axis) at x µm from the axis: the two slits'
    // interference under the single slit's diffraction envelope.
    double intensityAt(double xMicrometres) const;
};

// "<wavelength nm>,<slit spacing mm>,<distance cm>": three positive numbers.
std::optional<DoubleSlit> parseDoubleSlit(std::string_view text);

namespace simulatedcamera {

constexpr int kPixels = 3720;
constexpr int kPixelsPerPacket = 30;
constexpr int kPacketBytes = 64;
constexpr double kPixelPitchMicrometres = 8;
constexpr int kAxisPixel = 1875;
constexpr double kFullScale = 30000; // reading of the brightest pixel

// Pixel i's distance from the axis.
double pixelPosition(int i);
// One line of readings: the intensity at full scale plus dark noise; the
// readings are signed, so dark pixels may read below 0.
std::vector<int16_t> sensorLine(const DoubleSlit &slit, std::mt19937 &noise);
// The line's 124 packets: 0xAA 0xAA, the segment, 30 readings high byte
// first, an unused byte.
std::vector<std::vector<uint8_t>> linePackets(const std::vector<int16_t> &readings);

} // namespace simulatedcamera

class SimulatedLineCamera : public FakeUsbBackend
{
public:
    struct Impairments {
        int strayByteAfterEvery = 0; // a stray byte after every n-th packet (0: none)
        int transferBytes = 64;      // bytes the camera hands over per transfer
        int loseEvery = 0;           // every n-th packet is lost (0: none)
    };

    explicit SimulatedLineCamera(DoubleSlit slit, std::chrono::milliseconds lineInterval = std::chrono::milliseconds(50));

    libusb_device *camera() const { return m_camera; }
    void setImpairments(const Impairments &impairments);
    void unplugCamera() { unplug(m_camera); }
    int linesSent() const { return m_linesSent; }

    int handleEventsTimeout(libusb_context *context, timeval *timeout) override;

private:
    void sendLine();

    const DoubleSlit m_slit;
    const std::chrono::milliseconds m_interval;
    libusb_device *m_camera;
    std::mt19937 m_noise{7};
    std::chrono::steady_clock::time_point m_nextLine{};
    std::mutex m_mutex; // guards the impairments and the packet count
    Impairments m_impairments;
    long m_packets = 0;
    std::atomic<int> m_linesSent{0};
};
