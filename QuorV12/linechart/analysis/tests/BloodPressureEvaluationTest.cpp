// The blood-pressure evaluation: known answers on synthetic cuff recordings,
// the ratio table, the peak and envelope rules, the reading of the pressures
// off hand-made envelopes, and inputs that give no reading.

#include "BloodPressureEvaluation.h"
#include "CuffDeflation.h"
#include "ZeroPhaseFilter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace analysis;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

struct Logged {
    std::vector<std::string> lines;
    DebugLine sink()
    {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// A sine at the filter's centre frequency over `periods` whole periods,
// starting at phase 0: the odd reflection continues it, so the filtered
// signal has exactly one peak per period.
std::vector<double> centreSine(int periods)
{
    const double f0 = std::acos(std::cos(std::numbers::pi * 0.0038) / std::cos(std::numbers::pi * 0.0022)) / std::numbers::pi;
    const auto length = size_t(std::lround(periods * 2 / f0));
    std::vector<double> x(length);
    for (size_t i = 0; i < length; ++i)
        x[i] = 100 + 5 * std::sin(std::numbers::pi * f0 * double(i));
    return x;
}

size_t filteredPeaks(const std::vector<double>& x)
{
    const BandPass filter = bloodPressureBandPass();
    std::vector<double> y;
    zeroPhaseFilter(filter.b, filter.a, x, y);
    return oscillationPeaks(y).value.size();
}

} // namespace

// The systolic and diastolic pressures of a Gaussian envelope are its
// inflection points, mean +- spread.
TEST(BloodPressureEvaluation, FindsTheInflectionPointsOfSyntheticDeflations)
{
    struct Case {
        double mean, spread;
    };
    for (const Case& c : {Case{100, 20}, Case{90, 15}, Case{110, 25}}) {
        SCOPED_TRACE(testing::Message() << "mean " << c.mean << " spread " << c.spread);
        CuffDeflation cuff;
        cuff.meanPressure = c.mean;
        cuff.spread = c.spread;
        double systolic = 0, diastolic = 0;
        ASSERT_TRUE(evaluateBloodPressure(cuff.samples(), systolic, diastolic));
        EXPECT_NEAR(systolic, c.mean + c.spread, 4);
        EXPECT_NEAR(diastolic, c.mean - c.spread, 4);
    }
}

TEST(BloodPressureEvaluation, DebugLinesTellTheSteps)
{
    Logged log;
    double systolic = 0, diastolic = 0;
    ASSERT_TRUE(evaluateBloodPressure(CuffDeflation().samples(), systolic, diastolic, log.sink()));
    EXPECT_EQ(log.lines.front(), "acof: 1 -3.98026 5.94117 -3.94155 0.980641");
    EXPECT_THAT(log.lines, Contains("bcof: 1 0 -2 0 1"));
    for (const char* step : {"filtfilt1", "filtfilt2", "平滑"})
        EXPECT_THAT(log.lines, Contains(step));
    const auto banners = std::count(log.lines.begin(), log.lines.end(),
                                    "----------------------------幅度系数法-----------------------");
    EXPECT_EQ(banners, 2) << "the amplitude-ratio method runs even when the inflection method is taken";
}

TEST(BloodPressureEvaluation, RatioTableAtItsBoundaries)
{
    struct Row {
        double mean, ks, kd;
    };
    const Row rows[] = {
        {250, 0.5, 0.75},  {200.5, 0.5, 0.75}, {200, 0.29, 0.75}, {180, 0.29, 0.82}, {150.5, 0.29, 0.82},
        {150, 0.45, 0.82}, {140, 0.45, 0.85},  {135, 0.52, 0.85}, {120, 0.57, 0.78}, {110, 0.58, 0.78},
        {70.5, 0.58, 0.78}, {70, 0.64, 0.78},  {60, 0.64, 0.6},   {50, 0.64, 0.5},   {0, 0.64, 0.5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(systolicRatio(row.mean), row.ks) << row.mean;
        EXPECT_EQ(diastolicRatio(row.mean), row.kd) << row.mean;
    }
}

TEST(BloodPressureEvaluation, PeaksAreStrictInnerMaxima)
{
    struct Case {
        std::vector<double> y;
        std::vector<double> positions;
    };
    const Case cases[] = {
        {{0, 1, 0}, {1}},
        {{0, 1, 1, 0}, {}}, // a plateau
        {{0, 2, 1, 3, 0}, {1, 3}},
        {{5, 1, 5}, {}},    // the ends never count
        {{1, 2}, {}},
        {{}, {}},
        {{0, NAN, 0, 1, 0}, {3}},
    };
    for (const Case& c : cases) {
        const Peaks peaks = oscillationPeaks(c.y);
        EXPECT_EQ(peaks.position, c.positions) << testing::PrintToString(c.y);
        ASSERT_EQ(peaks.value.size(), peaks.position.size());
        for (size_t i = 0; i < peaks.value.size(); ++i)
            EXPECT_EQ(peaks.value[i], c.y[size_t(peaks.position[i])]);
    }
}

TEST(BloodPressureEvaluation, EnvelopeAveragesFivePeaksFromTheFifthToTheFifthFromLast)
{
    Peaks peaks;
    for (int i = 0; i < 9; ++i) {
        peaks.position.push_back(10.0 * i);
        peaks.value.push_back(i * i);
    }
    const Envelope nine = pulseEnvelope(peaks);
    EXPECT_THAT(nine.position, ElementsAre(40, 50));
    EXPECT_THAT(nine.amplitude, ElementsAre((4 + 9 + 16 + 25 + 36) / 5.0, (9 + 16 + 25 + 36 + 49) / 5.0));
    peaks.position.pop_back();
    peaks.value.pop_back();
    EXPECT_EQ(pulseEnvelope(peaks).amplitude.size(), 1u) << "8 peaks";
    peaks.position.pop_back();
    peaks.value.pop_back();
    EXPECT_TRUE(pulseEnvelope(peaks).amplitude.empty()) << "7 peaks";
}

// Hand-made envelope: rises 2, 1, -0.5, -2.5 put the inflection pair at
// positions 10 and 40; the maximum 4 sits at 30, and at a mean pressure of
// 105 (Ks 0.58, Kd 0.78) the thresholds 2.32 and 3.12 are crossed at 20 and 50.
TEST(BloodPressureEvaluation, InflectionPairMustDifferByMoreThan15AndLessThan60)
{
    const Envelope envelope{{10, 20, 30, 40, 50}, {1, 3, 4, 3.5, 1}};
    struct Case {
        double at10, at40, at20, at50;
        std::optional<std::pair<double, double>> expected;
    };
    const Case cases[] = {
        {115.5, 100, 125, 90, std::pair{115.5, 100.0}}, // inflection pair taken
        {115, 100, 125, 90, std::pair{125.0, 90.0}},     // exactly 15: amplitude ratio
        {160, 100, 125, 90, std::pair{125.0, 90.0}},     // exactly 60: amplitude ratio
        {159.5, 100, 125, 90, std::pair{159.5, 100.0}},
        {100, 115, 125, 90, std::pair{125.0, 90.0}},     // systolic below diastolic
        {115, 100, 105, 90, std::nullopt},               // amplitude-ratio pair exactly 15 too
        {115, 100, 150, 90, std::nullopt},               // ... or exactly 60
    };
    for (const Case& c : cases) {
        std::vector<double> x(60, 0);
        x[10] = c.at10;
        x[40] = c.at40;
        x[20] = c.at20;
        x[50] = c.at50;
        x[30] = 105;
        const auto pair = readPressures(x, envelope);
        SCOPED_TRACE(testing::Message() << c.at10 << " " << c.at40 << " " << c.at20 << " " << c.at50);
        ASSERT_EQ(pair.has_value(), c.expected.has_value());
        if (pair) {
            EXPECT_EQ(pair->systolic, c.expected->first);
            EXPECT_EQ(pair->diastolic, c.expected->second);
        }
    }
}

TEST(BloodPressureEvaluation, EnvelopesWithoutAnswerGiveNoPair)
{
    std::vector<double> x(60, 0);
    x[10] = 130;
    x[20] = 90;
    // One amplitude (8 peaks): no rise and no crossing.
    EXPECT_FALSE(readPressures(x, Envelope{{10}, {1}}));
    // Two amplitudes (9 peaks): both inflection positions come from the one
    // rise, and no fraction of the maximum is crossed.
    EXPECT_FALSE(readPressures(x, Envelope{{10, 20}, {1, 2}}));
    // A rising crossing but no falling one (and an implausible inflection pair).
    EXPECT_FALSE(readPressures(x, Envelope{{10, 25, 30}, {1, 3, 4}}));
    EXPECT_FALSE(readPressures(x, Envelope{}));
    // Positions outside the series are never read.
    EXPECT_FALSE(readPressures(x, Envelope{{10, 20, 30, 40, 500}, {1, 3, 4, 3.5, 1}}));
    EXPECT_FALSE(readPressures(x, Envelope{{-10, 20, 30, 40, 50}, {1, 3, 4, 3.5, 1}}));
}

TEST(BloodPressureEvaluation, InputsWithoutReadingLeaveTheOutputsAlone)
{
    struct Case {
        const char* what;
        std::vector<double> x;
        const char* logged; // a debug line the failure must show, or nullptr
    };
    std::vector<double> alternating(20000);
    for (size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = i % 2 ? 101 : 100;
    std::vector<double> withNan = CuffDeflation().samples();
    withNan[20000] = NAN;
    const Case cases[] = {
        {"empty", {}, "Input data too short! Data must have length more than 3 times filter order."},
        {"2 samples", {120, 80}, "Input data too short! Data must have length more than 3 times filter order."},
        {"12 samples", std::vector<double>(12, 100), "Input data too short! Data must have length more than 3 times filter order."},
        {"13 samples", std::vector<double>(13, 100), "The subvector_reverse Outbound memory."},
        {"flat", std::vector<double>(20000, 100), nullptr},
        {"a NaN", withNan, nullptr},
        {"all peaks", alternating, nullptr},
        {"7 peaks", centreSine(7), nullptr},
        {"8 peaks", centreSine(8), nullptr},
        {"9 peaks", centreSine(9), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Logged log;
        double systolic = -1, diastolic = -2;
        EXPECT_FALSE(evaluateBloodPressure(c.x, systolic, diastolic, log.sink()));
        EXPECT_EQ(systolic, -1);
        EXPECT_EQ(diastolic, -2);
        if (c.logged) {
            EXPECT_THAT(log.lines, Contains(c.logged));
            EXPECT_THAT(log.lines, Not(Contains("filtfilt2")));
        }
    }
    EXPECT_EQ(filteredPeaks(centreSine(7)), 7u);
    EXPECT_EQ(filteredPeaks(centreSine(8)), 8u);
    EXPECT_EQ(filteredPeaks(centreSine(9)), 9u);
}
