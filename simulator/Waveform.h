#pragma once

// Deterministic readings of one simulated channel: a pure function of the
// sample number, so a test can predict every value the logger sends.

#include "CuffDeflation.h"
#include "WaveformFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class WaveShape { Sine, Ramp, Noise, Cuff, File };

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
    // File: the file's curve at sample index × the sampling interval, in the
    // sensor's unit whatever its range, rounded to `decimal` decimals.
    Waveform(std::shared_ptr<const WaveformFile> file, int decimal);

    // The reading of a sample at the sampling interval; only the file form
    // depends on the interval, the other shapes count samples.
    double valueAt(int64_t sampleIndex, double intervalSeconds = 0.0) const;

    // The recording the cuff shape plays, and its length in samples.
    static const CuffDeflation& cuffDeflation();
    static int64_t cuffSamples();

    static std::optional<WaveShape> shapeNamed(const std::string& name);

private:
    WaveShape m_shape;
    std::shared_ptr<const WaveformFile> m_file;
    double m_centre;
    double m_amplitude;
    double m_scale;
    uint64_t m_seed;
    int m_channel;
};
