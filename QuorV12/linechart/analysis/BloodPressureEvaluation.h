#pragma once

// Oscillometric blood-pressure evaluation of a cuff-pressure series sampled at
// 1 ms: the pulse oscillations riding on the falling cuff pressure are
// isolated with a zero-phase Butterworth band-pass (order 2, 0.8 .. 3 Hz), the
// peaks of the oscillation are smoothed into an envelope, and the systolic and
// diastolic pressures are read off it, by the envelope's largest rise and
// fall (inflection points) or, when those give no plausible pair, by fixed
// fractions of the envelope maximum chosen by the mean pressure.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace analysis {

// Receives the evaluation's debug lines, one at a time.
using DebugLine = std::function<void(const std::string& line)>;

// The band-pass the evaluation filters with: order 2, edges 0.0016 and 0.006
// of half the sampling rate. Empty lists (and a message on standard error)
// when a design step fails.
struct BandPass {
    std::vector<double> b;
    std::vector<double> a;
};
BandPass bloodPressureBandPass();

// Strict local maxima of the filtered oscillation y (a plateau is none; the
// first and last samples never are), in signal order. Each is written to
// `debug` as "<index> , <value>".
struct Peaks {
    std::vector<double> position; // sample index
    std::vector<double> value;
};
Peaks oscillationPeaks(const std::vector<double>& y, const DebugLine& debug = {});

// Five-peak moving average of the peak values, at the positions of the fifth
// to the fifth-from-last peak: n - 7 amplitudes for n >= 8 peaks, none below.
struct Envelope {
    std::vector<double> position;
    std::vector<double> amplitude;
};
Envelope pulseEnvelope(const Peaks& peaks);

// The systolic and diastolic fractions of the envelope maximum at mean
// pressure `meanPressure`.
double systolicRatio(double meanPressure);
double diastolicRatio(double meanPressure);

// A pair counts when the systolic pressure lies above the diastolic one by
// more than 15 and less than 60.
bool plausiblePressures(double systolic, double diastolic);

struct PressurePair {
    double systolic = 0;
    double diastolic = 0;
};
// Reads the pressures at the envelope's positions in the cuff pressures x:
// the inflection-point pair when plausible, else the amplitude-ratio pair
// when plausible, else none. Both methods run and write their debug lines. A
// position outside x makes its method give no pair.
std::optional<PressurePair> readPressures(const std::vector<double>& x, const Envelope& envelope,
                                          const DebugLine& debug = {});

// Evaluates the cuff pressures `values` (in key order): filter, peaks,
// envelope, readPressures. True when a pair was found: both outputs are then
// written. False leaves them untouched; the reason is in the debug lines.
bool evaluateBloodPressure(std::vector<double> values, double& systolic, double& diastolic,
                           const DebugLine& debug = {});

} // namespace analysis
