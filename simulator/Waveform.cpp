/*
 * Computes a channel's reading from the sample number alone, or for a file curve from sample
 * number times interval. No state changes between calls, so samples can be asked for in any order
 * and repeated.
 */
#include "Waveform.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Counted in samples, so at 100 ms a sine period lasts 5 s.
constexpr int64_t kSinePeriod = 50;
constexpr int64_t kRampLength = 100;
constexpr double kCuffIntervalSeconds = 0.001;

// splitmix64: a well-mixed 64-bit value for each input.
uint64_t mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

// A range of 0 to 700 gives centre 350 and amplitude 280, so readings run from 70 to 630.
Waveform::Waveform(WaveShape shape, double minimum, double maximum, int decimal, uint64_t seed, int channel)
    : m_shape(shape),
      m_centre((minimum + maximum) / 2),
      m_amplitude(0.4 * (maximum - minimum)),
      m_scale(std::pow(10.0, decimal)),
      m_seed(seed),
      m_channel(channel)
{
}

// valueAt dereferences file, so it must not be null.
Waveform::Waveform(std::shared_ptr<const WaveformFile> file, int decimal)
    : m_shape(WaveShape::File), m_file(std::move(file)), m_centre(0), m_amplitude(0), m_scale(std::pow(10.0, decimal)),
      m_seed(0), m_channel(0)
{
}

const CuffDeflation& Waveform::cuffDeflation()
{
    static const CuffDeflation cuff;
    return cuff;
}

// The added 1 counts the sample at time 0: 2 s would give 2001 samples.
int64_t Waveform::cuffSamples()
{
    return int64_t(cuffDeflation().durationSeconds() / kCuffIntervalSeconds) + 1;
}

double Waveform::valueAt(int64_t sampleIndex, double intervalSeconds) const
{
    if (m_shape == WaveShape::File)
        return std::round(m_file->valueAt(double(sampleIndex) * intervalSeconds) * m_scale) / m_scale;
    if (m_shape == WaveShape::Cuff) {
        const double t = double(sampleIndex % cuffSamples()) * kCuffIntervalSeconds;
        return std::round(cuffDeflation().pressureAt(t) * m_scale) / m_scale;
    }
    double unit = 0; // in [-1, 1]
    switch (m_shape) {
    case WaveShape::Sine:
        unit = std::sin(2 * std::numbers::pi * double(sampleIndex % kSinePeriod) / kSinePeriod + m_channel);
        break;
    case WaveShape::Ramp:
        // Sample 0 gives -1, sample 99 gives 1, and sample 100 starts again at -1.
        unit = 2.0 * double(sampleIndex % kRampLength) / (kRampLength - 1) - 1.0;
        break;
    case WaveShape::Noise: {
        // The shift keeps the channel clear of sample numbers below 2^48.
        const uint64_t bits = mix(m_seed ^ mix(uint64_t(m_channel) << 48 ^ uint64_t(sampleIndex)));
        // The 53 bits left fit a double exactly; unit stays below 1.
        unit = 2.0 * double(bits >> 11) / double(1ull << 53) - 1.0;
        break;
    }
    case WaveShape::Cuff:
    case WaveShape::File:
        break;
    }
    return std::round((m_centre + m_amplitude * unit) * m_scale) / m_scale;
}

std::optional<WaveShape> Waveform::shapeNamed(const std::string& name)
{
    // "file" is absent because it needs a path.
    static const std::pair<const char*, WaveShape> names[] = {
        {"sine", WaveShape::Sine}, {"ramp", WaveShape::Ramp}, {"noise", WaveShape::Noise}, {"cuff", WaveShape::Cuff}};
    for (const auto& [text, shape] : names)
        if (name == text)
            return shape;
    return std::nullopt;
}
