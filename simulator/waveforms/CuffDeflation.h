#pragma once

// A synthetic oscillometric recording: the cuff deflates linearly from
// `startPressure` to `endPressure`, and the heart's pulses ride on it as a
// sine whose amplitude is a Gaussian of the cuff pressure around the mean
// arterial pressure. The envelope's inflection points, mean +- spread, are the
// systolic and diastolic pressures an evaluation should find.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

struct CuffDeflation {
    double startPressure = 180; // mmHg
    double endPressure = 40;    // mmHg
    double deflationRate = 3;   // mmHg/s
    double pulseRate = 1.2;     // Hz
    double pulseAmplitude = 1;  // mmHg, at the mean pressure
    double meanPressure = 100;  // mmHg
    double spread = 20;         // mmHg, the envelope's standard deviation

    double durationSeconds() const { return (startPressure - endPressure) / deflationRate; }

    // The cuff pressure with its pulse, t seconds after the deflation began.
    double pressureAt(double t) const
    {
        const double cuff = startPressure - deflationRate * t;
        const double offset = (cuff - meanPressure) / spread;
        return cuff + pulseAmplitude * std::exp(-offset * offset / 2) * std::sin(2 * std::numbers::pi * pulseRate * t);
    }

    // The whole deflation, one sample every `intervalSeconds`.
    std::vector<double> samples(double intervalSeconds = 0.001) const
    {
        const auto count = int64_t(durationSeconds() / intervalSeconds) + 1;
        std::vector<double> x(static_cast<size_t>(count));
        for (int64_t i = 0; i < count; ++i)
            x[size_t(i)] = pressureAt(double(i) * intervalSeconds);
        return x;
    }
};
