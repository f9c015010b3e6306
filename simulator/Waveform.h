#pragma once

// Deterministic readings of one simulated channel: a pure function of the
// sample number, so a test can predict every value the logger sends.

#include "CuffDeflation.h"

#include <cstdint>
#include <optional>
#include <string>

enum class WaveShape { Sine, Ramp, Noise, Cuff };

class Waveform
{
public:
    // Sine: 50 samples per period; ramp: rises over 100 samples, then starts
    // again; noise: uniform, from seed and channel. These stay within the
    // middle 80 % of [minimum, maximum]. Cuff: a blood-pressure cuff deflating
    // from 180 to 40 mmHg at 3 mmHg/s with 1.2 Hz pulses largest at 100 mmHg,
    // one sample a millisecond (stream it at 1 ms), over and over; in mmHg
    // whatever the range. All are rounded to `decimal` decimals.
    Waveform(WaveShape shape, double minimum, double maximum, int decimal, uint64_t seed, int channel);

    double valueAt(int64_t sampleIndex) const;

    // The recording the cuff shape plays, and its length in samples.
    static const CuffDeflation& cuffDeflation();
    static int64_t cuffSamples();

    static std::optional<WaveShape> shapeNamed(const std::string& name);

private:
    WaveShape m_shape;
    double m_centre;
    double m_amplitude;
    double m_scale;
    uint64_t m_seed;
    int m_channel;
};
