#pragma once

// Deterministic readings of one simulated channel: a pure function of the
// sample number, so a test can predict every value the logger sends.

#include <cstdint>
#include <optional>
#include <string>

enum class WaveShape { Sine, Ramp, Noise };

class Waveform
{
public:
    // Sine: 50 samples per period; ramp: rises over 100 samples, then starts
    // again; noise: uniform, from seed and channel. All stay within the
    // middle 80 % of [minimum, maximum], rounded to `decimal` decimals.
    Waveform(WaveShape shape, double minimum, double maximum, int decimal, uint64_t seed, int channel);

    double valueAt(int64_t sampleIndex) const;

    static std::optional<WaveShape> shapeNamed(const std::string& name);

private:
    WaveShape m_shape;
    double m_centre;
    double m_amplitude;
    double m_scale;
    uint64_t m_seed;
    int m_channel;
};
