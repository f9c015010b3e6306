/*
 * Turns the light of a double slit into the byte stream of a line camera. Each pixel's intensity
 * gets dark noise and becomes a signed reading, the readings are cut into packets, and the packets
 * are queued as chunks on the fake USB device. Event handling drives it all: a line is made inside
 * handleEventsTimeout, and only when the camera is being read and the previous line has drained.
 * The impairments are applied to finished packets, so the readings themselves stay intact.
 */
#include "SimulatedLineCamera.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDarkNoise = 40; // standard deviation of a reading in the dark

// The limit at 0 is 1. The axis pixel has x = 0 exactly, where the plain quotient would be 0/0 and
// give a NaN reading.
double sinc(double u)
{
    return std::abs(u) < 1e-12 ? 1.0 : std::sin(u) / u;
}

} // namespace

double DoubleSlit::fringeSpacingMicrometres() const
{
    // All lengths go to µm first. The defaults give 0.65 * 500000 / 250 = 1300 µm, about 162
    // pixels from one bright fringe to the next.
    return wavelengthNm * 1e-3 * distanceCm * 1e4 / (slitSpacingMm * 1e3);
}

double DoubleSlit::intensityAt(double x) const
{
    const double lambdaL = wavelengthNm * 1e-3 * distanceCm * 1e4; // µm²
    // The squared cosine repeats every π, so this argument puts neighbouring maxima exactly λL/d
    // apart, in step with fringeSpacingMicrometres().
    const double interference = std::cos(std::numbers::pi * slitSpacingMm * 1e3 * x / lambdaL);
    const double envelope = sinc(std::numbers::pi * slitWidthMm * 1e3 * x / lambdaL);
    return interference * interference * envelope * envelope;
}

std::optional<DoubleSlit> parseDoubleSlit(std::string_view text)
{
    double values[3];
    for (int i = 0; i < 3; ++i) {
        // The last field takes all the remaining text, so a fourth value is refused: in
        // "650,0.25,50,1" the number ends before the end of "50,1".
        const size_t comma = i < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        const std::string_view field = text.substr(0, comma);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), values[i]);
        // from_chars skips no leading blanks and accepts "inf" and "nan", hence the checks for a
        // finite value and for the end of the field. The value is looked at only after the error
        // is ruled out, as a failed conversion leaves it unset.
        if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(values[i]) || values[i] <= 0)
            return std::nullopt;
        // After the last field comma equals the size, and removing one character more than there
        // is would be undefined.
        text.remove_prefix(std::min(text.size(), comma + 1));
    }
    DoubleSlit slit;
    slit.wavelengthNm = values[0];
    slit.slitSpacingMm = values[1];
    slit.distanceCm = values[2];
    return slit;
}

namespace simulatedcamera {

double pixelPosition(int i)
{
    return (i - kAxisPixel) * kPixelPitchMicrometres;
}

std::vector<int16_t> sensorLine(const DoubleSlit &slit, std::mt19937 &noise)
{
    std::normal_distribution<double> dark(0, kDarkNoise);
    std::vector<int16_t> readings(kPixels);
    for (int i = 0; i < kPixels; ++i) {
        const double reading = kFullScale * slit.intensityAt(pixelPosition(i)) + dark(noise);
        // The limits must be applied before the cast, or an extreme noise value would wrap round
        // to the other sign.
        readings[i] = static_cast<int16_t>(std::clamp(std::lround(reading), -32768L, 32767L));
    }
    return readings;
}

std::vector<std::vector<uint8_t>> linePackets(const std::vector<int16_t> &readings)
{
    std::vector<std::vector<uint8_t>> packets;
    // The number of readings has to be a multiple of 30, as the inner loop takes 30 for each
    // segment. 3720 readings give segments 0 to 123, which fit the one byte.
    for (int segment = 0; segment * kPixelsPerPacket < static_cast<int>(readings.size()); ++segment) {
        std::vector<uint8_t> packet(kPacketBytes, 0);
        packet[0] = packet[1] = 0xAA;
        packet[2] = static_cast<uint8_t>(segment);
        for (int v = 0; v < kPixelsPerPacket; ++v) {
            // Going through the unsigned type keeps the two's complement bits: -2 becomes 0xFFFE
            // and goes out as 0xFF 0xFE.
            const auto raw = static_cast<uint16_t>(readings[segment * kPixelsPerPacket + v]);
            packet[3 + 2 * v] = static_cast<uint8_t>(raw >> 8);
            packet[4 + 2 * v] = static_cast<uint8_t>(raw);
        }
        packets.push_back(std::move(packet));
    }
    return packets;
}

} // namespace simulatedcamera

SimulatedLineCamera::SimulatedLineCamera(DoubleSlit slit, std::chrono::milliseconds lineInterval)
    : FakeUsbBackend(true), m_slit(slit), m_interval(lineInterval)
{
    Device camera;
    camera.bus = 1;
    camera.address = 5;
    camera.vendor = 0x1A86;
    camera.product = 0x5537;
    camera.endpoints = {{0, 0x82, LIBUSB_TRANSFER_TYPE_BULK, 64}, {0, 0x02, LIBUSB_TRANSFER_TYPE_BULK, 64}};
    m_camera = plug(camera);
}

void SimulatedLineCamera::setImpairments(const Impairments &impairments)
{
    std::lock_guard lock(m_mutex);
    m_impairments = impairments;
}

int SimulatedLineCamera::handleEventsTimeout(libusb_context *context, timeval *timeout)
{
    // The sensor is read out while the camera is open and the previous line
    // has gone out.
    const auto now = std::chrono::steady_clock::now();
    // m_nextLine starts at the clock's epoch, so the first line goes out as soon as a transfer
    // waits. Requiring an empty queue keeps a slow reader from piling up old lines.
    if (now >= m_nextLine && inFlight(m_camera) > 0 && queuedChunks(m_camera) == 0) {
        sendLine();
        // Counted from now and not from the time that was due, so late lines are not made up for
        // in a burst.
        m_nextLine = now + m_interval;
    }
    return FakeUsbBackend::handleEventsTimeout(context, timeout);
}

void SimulatedLineCamera::sendLine()
{
    std::vector<uint8_t> stream;
    {
        std::lock_guard lock(m_mutex);
        for (const std::vector<uint8_t> &packet : simulatedcamera::linePackets(simulatedcamera::sensorLine(m_slit, m_noise))) {
            ++m_packets;
            // The count runs on across lines, so the gap moves: with loseEvery = 10 the first line
            // loses segment 9 first, the second line segment 5. A lost packet gets no stray byte
            // either.
            if (m_impairments.loseEvery > 0 && m_packets % m_impairments.loseEvery == 0)
                continue;
            stream.insert(stream.end(), packet.begin(), packet.end());
            if (m_impairments.strayByteAfterEvery > 0 && m_packets % m_impairments.strayByteAfterEvery == 0)
                stream.push_back(0x5A);
        }
        // At least 1, since a step of 0 would never end the loop, and at most the endpoint's 64
        // bytes. Chunks are cut without regard to packets, so one stray byte shifts all later
        // boundaries of the line.
        const size_t step = static_cast<size_t>(std::clamp(m_impairments.transferBytes, 1, 64));
        for (size_t at = 0; at < stream.size(); at += step)
            sendChunk(m_camera, std::vector<uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                                     stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + step))));
    }
    ++m_linesSent;
}
