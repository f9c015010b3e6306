// untranslated file: its texts are debug lines.
#include "BloodPressureEvaluation.h"

#include "ZeroPhaseFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>

namespace analysis {

namespace {

// Order 2 gives five coefficients in each list, so zeroPhaseFilter reflects 3 * (5 - 1) = 12
// samples at each end and its slicing needs at least 14 samples.
constexpr int kOrder = 2;
constexpr double kLowEdge = 0.0016;  // 0.8 Hz at 1 kHz
constexpr double kHighEdge = 0.006;  // 3 Hz at 1 kHz
constexpr size_t kSmoothing = 5;     // peaks per envelope value
// The smallest count for which pulseEnvelope yields an amplitude. An inflection pair needs more: 9
// peaks leave a single rise, whose two positions coincide and fail the pulse-pressure check.
constexpr size_t kMinPeaks = 8;
constexpr double kMinPulsePressure = 15;
constexpr double kMaxPulsePressure = 60;

const char* const kInflectionBanner = "----------------------------拐点法-----------------------";
const char* const kRatioBanner = "----------------------------幅度系数法-----------------------";

// Tables list their bounds in descending order, because ratioFor stops at the first match; a low
// bound placed early would hide the steps after it.
struct RatioStep {
    double above; // mean pressures above this ...
    double ratio; // ... use this fraction
};

// The ratio of the first step whose bound the mean pressure exceeds.
template <size_t N>
double ratioFor(const RatioStep (&steps)[N], double otherwise, double meanPressure)
{
    // The comparison is strict, so a pressure equal to a bound falls through to the next step: 200
    // gives 0.29 in the systolic table, 200.5 gives 0.5. A NaN pressure exceeds no bound and gets
    // the fallback.
    for (const RatioStep& step : steps)
        if (meanPressure > step.above)
            return step.ratio;
    return otherwise;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The cast in the loop lets one template print both the integer numerator and the scaled
// coefficient lists.
template <typename List>
std::string joined(const char* label, const List& values)
{
    std::string line = label;
    for (const auto& v : values)
        line += " " + number(double(v));
    return line;
}

// Runs both reading methods over one envelope. It holds references only, so the series, the
// envelope and the debug sink must outlive it; readPressures keeps it as a local for that reason.
class Reader
{
public:
    Reader(const std::vector<double>& x, const Envelope& envelope, const DebugLine& debug)
        : m_x(x), m_c(envelope.position), m_e(envelope.amplitude), m_debug(debug)
    {
    }

    // The largest rise of the envelope marks the systolic point, its largest
    // fall the diastolic one.
    std::optional<PressurePair> byInflection() const
    {
        say(kInflectionBanner);
        const auto pair = inflectionPair();
        say(kInflectionBanner);
        return pair;
    }

    // Fixed fractions of the envelope maximum, chosen by the mean pressure
    // (the cuff pressure at the maximum): the last rising crossing of the
    // systolic fraction and the last falling crossing of the diastolic one.
    std::optional<PressurePair> byAmplitudeRatio() const
    {
        say(kRatioBanner);
        const auto pair = amplitudeRatioPair();
        say(kRatioBanner);
        return pair;
    }

private:
    void say(const std::string& line) const
    {
        // Calling an empty std::function throws, and the default sink is empty.
        if (m_debug)
            m_debug(line);
    }

    // The cuff pressure at a position; NaN (never plausible) outside x.
    double pressureAt(double position) const
    {
        // The negated range test also catches a NaN position, which must not reach the integer
        // cast. The returned NaN makes every comparison in plausiblePressures false, so the pair
        // is dropped without a separate error path.
        if (!(position >= 0 && position < double(m_x.size())))
            return NAN;
        return m_x[size_t(position)];
    }

    std::optional<PressurePair> checked(const PressurePair& pair) const
    {
        if (plausiblePressures(pair.systolic, pair.diastolic))
            return pair;
        return std::nullopt;
    }

    std::optional<PressurePair> inflectionPair() const
    {
        // One amplitude has no neighbour to differ from, and for an empty envelope size() - 1
        // would wrap around.
        if (m_e.size() < 2) {
            say("no envelope rise");
            return std::nullopt;
        }
        std::vector<double> rise(m_e.size() - 1);
        for (size_t i = 0; i < rise.size(); ++i)
            rise[i] = m_e[i + 1] - m_e[i];
        // Among equal rises or falls the first one wins. Nothing here requires the rise to precede
        // the fall; a pair in the wrong order is left for checked() to refuse.
        const size_t up = size_t(std::max_element(rise.begin(), rise.end()) - rise.begin());
        const size_t down = size_t(std::min_element(rise.begin(), rise.end()) - rise.begin());
        say("最大正变化：" + number(rise[up]));
        say("最大负变化：" + number(rise[down]));
        // Step i lies between positions i and i + 1. The systolic position is the start of the
        // steepest rise; the diastolic one is the end of the steepest fall, or its start when that
        // fall is the last step. Rises 3, -4, -1 give up = 0 and down = 1, hence m_c[0] and
        // m_c[2].
        const double systolicAt = m_c[up];
        const double diastolicAt = down + 1 == rise.size() ? m_c[down] : m_c[down + 1];
        say("最大正变化序号：" + number(systolicAt));
        say("最大负变化序号：" + number(diastolicAt));
        const PressurePair pair{pressureAt(systolicAt), pressureAt(diastolicAt)};
        say("收缩压2：" + number(pair.systolic));
        say("舒张压2：" + number(pair.diastolic));
        return checked(pair);
    }

    std::optional<PressurePair> amplitudeRatioPair() const
    {
        if (m_e.empty())
            return std::nullopt;
        const size_t k = size_t(std::max_element(m_e.begin(), m_e.end()) - m_e.begin());
        const double peak = m_e[k];
        say("最大峰值： " + number(peak));
        say("最大峰值序号： " + number(m_c[k]));
        const double meanPressure = pressureAt(m_c[k]);
        say("平均压： " + number(meanPressure));
        const double ks = systolicRatio(meanPressure);
        const double kd = diastolicRatio(meanPressure);
        say("Ks: " + number(ks));
        say("Kd: " + number(kd));
        const double qs = ks * peak;
        const double qd = kd * peak;
        say("收缩压峰值: " + number(qs));
        say("舒张压峰值: " + number(qd));

        std::optional<double> systolicAt;
        std::optional<double> diastolicAt;
        // Later crossings overwrite earlier ones, and the position taken is the one just after the
        // crossing. With amplitudes 1, 2, 4, 3, 1 and a mean pressure of 130, qs = 0.52 * 4 = 2.08
        // is passed at i = 2 and qd = 0.85 * 4 = 3.4 at i = 3.
        for (size_t i = 1; i < m_e.size(); ++i) {
            if (m_e[i - 1] < qs && qs < m_e[i])
                systolicAt = m_c[i];
            if (m_e[i - 1] > qd && qd > m_e[i])
                diastolicAt = m_c[i];
        }
        // Both crossings are required before either optional is dereferenced. When both are absent
        // the message names the systolic one.
        if (!systolicAt || !diastolicAt) {
            say(std::string("no envelope crossing of the ") + (systolicAt ? "diastolic" : "systolic") + " fraction");
            return std::nullopt;
        }
        say("收缩压序号: " + number(*systolicAt));
        say("舒张压序号: " + number(*diastolicAt));
        const PressurePair pair{pressureAt(*systolicAt), pressureAt(*diastolicAt)};
        say("收缩压: " + number(pair.systolic));
        say("舒张压: " + number(pair.diastolic));
        return checked(pair);
    }

    const std::vector<double>& m_x;
    const std::vector<double>& m_c;
    const std::vector<double>& m_e;
    const DebugLine& m_debug;
};

} // namespace

BandPass bloodPressureBandPass()
{
    const std::vector<double> a = bandPassDenominator(kOrder, kLowEdge, kHighEdge);
    if (a.empty())
        std::cerr << "Unable to calculate d coefficients" << std::endl;
    const std::vector<int> numerator = bandPassNumerator(kOrder);
    if (numerator.empty())
        std::cerr << "Unable to calculate c coefficients" << std::endl;
    // Both lists come back empty together, so a caller can detect failure by testing either one.
    if (a.empty() || numerator.empty())
        return {};
    const double scale = bandPassScale(kOrder, kLowEdge, kHighEdge);
    BandPass filter{std::vector<double>(numerator.size()), a};
    std::transform(numerator.begin(), numerator.end(), filter.b.begin(), [scale](int c) { return c * scale; });
    return filter;
}

Peaks oscillationPeaks(const std::vector<double>& y, const DebugLine& debug)
{
    Peaks peaks;
    // Writing the bound as i + 1 < size keeps it correct for an empty signal, where size - 1 would
    // wrap around.
    for (size_t i = 1; i + 1 < y.size(); ++i) {
        if (y[i] > y[i - 1] && y[i] > y[i + 1]) {
            peaks.position.push_back(double(i));
            peaks.value.push_back(y[i]);
            if (debug)
                debug(std::to_string(i) + " , " + number(y[i]));
        }
    }
    return peaks;
}

Envelope pulseEnvelope(const Peaks& peaks)
{
    // Windows centred on peaks 4 .. n-4, as the smoothing is defined.
    Envelope envelope;
    const std::vector<double>& v = peaks.value;
    // The bound keeps v[m + 2] inside the list and avoids subtracting from an unsigned size. With
    // 8 peaks only m = 4 runs, averaging v[2] to v[6].
    for (size_t m = 4; m + 4 <= v.size(); ++m) {
        envelope.position.push_back(peaks.position[m]);
        envelope.amplitude.push_back((v[m - 2] + v[m - 1] + v[m] + v[m + 1] + v[m + 2]) / kSmoothing);
    }
    return envelope;
}

double systolicRatio(double meanPressure)
{
    // 0.29 between 150 and 200 breaks the run of its neighbours; it is the
    // value the evaluation has always used.
    static constexpr RatioStep steps[] = {{200, 0.5}, {150, 0.29}, {135, 0.45}, {120, 0.52}, {110, 0.57}, {70, 0.58}};
    return ratioFor(steps, 0.64, meanPressure);
}

double diastolicRatio(double meanPressure)
{
    // The fraction is largest in the middle of the range: 130 gives 0.85, while 190 gives 0.75 and
    // 55 gives 0.6.
    static constexpr RatioStep steps[] = {{180, 0.75}, {140, 0.82}, {120, 0.85}, {60, 0.78}, {50, 0.6}};
    return ratioFor(steps, 0.5, meanPressure);
}

bool plausiblePressures(double systolic, double diastolic)
{
    // Both limits are exclusive, and a NaN on either side fails the comparisons.
    const double difference = systolic - diastolic;
    return systolic > diastolic && difference > kMinPulsePressure && difference < kMaxPulsePressure;
}

std::optional<PressurePair> readPressures(const std::vector<double>& x, const Envelope& envelope,
                                          const DebugLine& debug)
{
    const Reader reader(x, envelope, debug);
    // Both methods run before the choice is made, so the debug lines can be compared even when the
    // inflection pair is taken.
    const auto inflection = reader.byInflection();
    const auto ratio = reader.byAmplitudeRatio();
    return inflection ? inflection : ratio;
}

bool evaluateBloodPressure(std::vector<double> values, double& systolic, double& diastolic, const DebugLine& debug)
{
    const auto say = [&debug](const std::string& line) {
        if (debug)
            debug(line);
    };
    const BandPass filter = bloodPressureBandPass();
    if (filter.a.empty())
        return false;
    say(joined("acof:", filter.a));
    say(joined("bcof:", bandPassNumerator(kOrder)));
    say(joined("bcof_vec:", filter.b));
    say(joined("acof_vec:", filter.a));

    std::vector<double> y;
    say("filtfilt1");
    // Too few samples surface as std::domain_error or std::runtime_error depending on the length;
    // catching the common base turns both into a logged false.
    try {
        zeroPhaseFilter(filter.b, filter.a, values, y);
    } catch (const std::exception& e) {
        say(e.what());
        return false;
    }
    say("filtfilt2");
    if (y.size() < 3)
        return false;

    const Peaks peaks = oscillationPeaks(y, debug);
    say("平滑");
    if (peaks.value.size() < kMinPeaks)
        return false;
    // Peaks are located in the filtered signal, but pressures are read from the unfiltered values.
    // The indices agree because the filter keeps the length and adds no phase shift.
    const auto pair = readPressures(values, pulseEnvelope(peaks), debug);
    if (!pair)
        return false;
    systolic = pair->systolic;
    diastolic = pair->diastolic;
    return true;
}

} // namespace analysis
