// The band-pass design against its defining properties and SciPy's design,
// the IIR filter's coefficient and state handling, and the zero-phase filter
// against SciPy's filtfilt (reference file written by
// tools/zero_phase_reference.py), its length rules and errors.

#include "BloodPressureEvaluation.h"
#include "ZeroPhaseFilter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace analysis;
using std::numbers::pi;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// ---- reference file -----------------------------------------------------------

struct Reference {
    // One band-pass as read from the reference file: the order n, the band edges as fractions of
    // Nyquist, and the numerator and denominator coefficients.
    struct Design {
        int n = 0;
        double f1 = 0, f2 = 0;
        std::vector<double> b, a;
    };
    // The second word of an outputs key is a key of this map, which is how a filtered signal finds
    // the coefficients it was made with.
    std::map<std::string, Design> designs;
    std::map<std::string, std::vector<double>> outputs; // "<signal> <design>"
};

// Reads on from wherever the stream stands, so the caller must have taken the leading words off
// first. It stops at the end of the line or at the first word that is not a number.
std::vector<double> numbersOf(std::istringstream& line)
{
    std::vector<double> values;
    for (double v; line >> v;)
        values.push_back(v);
    return values;
}

// Parsed once, on the first call, and shared by the tests. A file that cannot be opened gives
// empty maps and no error here; the check for four outputs in
// MatchesSciPysFiltfiltWithTheSameEdgeLength then fails and prints the path.
const Reference& reference()
{
    static const Reference ref = [] {
        Reference r;
        std::ifstream file(ZERO_PHASE_REFERENCE);
        std::string text;
        Reference::Design* current = nullptr;
        while (std::getline(file, text)) {
            std::istringstream line(text);
            std::string head;
            line >> head;
            if (head == "design") {
                std::string name;
                line >> name;
                // The pointer stays valid while later designs are inserted, because std::map does
                // not move its elements. The "b" and "a" lines that follow fill this design until
                // the next "design" line.
                current = &r.designs[name];
                line >> current->n >> current->f1 >> current->f2;
            } else if (head == "b" && current) {
                current->b = numbersOf(line);
            } else if (head == "a" && current) {
                current->a = numbersOf(line);
            } else if (!head.empty()) {
                // What is left is an output line: signal name, design name, then the samples.
                // Blank lines leave head empty and are skipped.
                std::string design;
                line >> design;
                r.outputs[head + " " + design] = numbersOf(line);
            }
        }
        return r;
    }();
    return ref;
}

// The test signals the reference was computed from (same formulas).
constexpr int kLength = 1000;

// An unknown name gives kLength zeros, not an error.
std::vector<double> signalNamed(const std::string& name)
{
    std::vector<double> x(kLength);
    if (name == "chirp") {
        // The phase's slope is pi * (f0 + (f1 - f0) * i / kLength), so the frequency climbs
        // linearly from 0.0005 to 0.02 of Nyquist and passes through the blood-pressure band,
        // 0.0016 to 0.006.
        const double f0 = 0.0005, f1 = 0.02;
        for (int i = 0; i < kLength; ++i)
            x[size_t(i)] = std::sin(pi * (f0 * i + (f1 - f0) * double(i) * i / (2 * kLength)));
    } else if (name == "step") {
        for (int i = 0; i < kLength; ++i)
            x[size_t(i)] = i < 300 ? 2.0 : 5.0;
    } else if (name == "noise") {
        // A fixed linear congruential generator, so that the same noise can be computed outside
        // C++. The unsigned product wraps modulo 2^64, which the recurrence relies on.
        uint64_t state = 25;
        for (double& v : x) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            // The shift keeps the top 53 bits, which a double holds exactly; dividing by 2^53 and
            // subtracting 0.5 gives values from -0.5 up to, but not including, 0.5.
            v = double(state >> 11) / double(1ull << 53) - 0.5;
        }
    }
    return x;
}

// |H(e^{j pi f})| of b/a, f a fraction of Nyquist, summed in long double so
// that only the coefficients' own rounding shows.
double gainAt(const std::vector<double>& b, const std::vector<double>& a, double f)
{
    using Complex = std::complex<long double>;
    const Complex z1 = std::polar(1.0L, -std::numbers::pi_v<long double> * f); // z^-1
    Complex num = 0, den = 0, power = 1;
    // At step k power is z^-k. The loop runs to the longer of the two vectors, and the shorter one
    // adds nothing past its end.
    for (size_t k = 0; k < std::max(a.size(), b.size()); ++k, power *= z1) {
        if (k < b.size())
            num += (long double)b[k] * power;
        if (k < a.size())
            den += (long double)a[k] * power;
    }
    return double(std::abs(num / den));
}

// The design comes as integer binomials and one common factor; the filter's b is their product.
// For n = 1 that is (scale, 0, -scale).
std::vector<double> designedB(int n, double f1, double f2)
{
    const double scale = bandPassScale(n, f1, f2);
    std::vector<double> b;
    for (int c : bandPassNumerator(n))
        b.push_back(c * scale);
    return b;
}

// Largest |y - expected| relative to the largest |expected|.
double relativeError(const std::vector<double>& y, const std::vector<double>& expected)
{
    // Dividing by the peak rather than sample by sample keeps zero crossings from inflating the
    // error. y must be at least as long as expected, and expected must hold a non-zero value, so
    // callers compare the sizes first.
    double worst = 0, size = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        worst = std::max(worst, std::abs(y[i] - expected[i]));
        size = std::max(size, std::abs(expected[i]));
    }
    return worst / size;
}

// Returns the message of a std::domain_error, or a fixed text when the call returns normally. Any
// other exception passes through and fails the test.
std::string domainErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::domain_error& e) {
        return e.what();
    }
    return "no domain error";
}

// std::domain_error derives from std::logic_error, not from std::runtime_error, so the two
// handlers do not overlap. The prefix lets a test tell which type was thrown even where the
// messages are the same.
std::string runtimeErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::domain_error& e) {
        return std::string("domain error: ") + e.what();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// Given to six decimals, hence the tolerance of half a unit in the sixth, 0.5e-6, where it is
// compared.
const std::vector<double> kBloodPressureA = {1, -3.980263, 5.941170, -3.941547, 0.980641};

} // namespace

// ---- design -----------------------------------------------------------------------

TEST(BandPassDesign, BloodPressureBandHasThePrintedCoefficientsAndSciPysOnes)
{
    const BandPass filter = bloodPressureBandPass();
    ASSERT_EQ(filter.b.size(), 5u);
    ASSERT_EQ(filter.a.size(), 5u);
    // 4.73058e-5 has its last digit at 1e-10, so half of that is the most that rounding can
    // account for.
    EXPECT_NEAR(bandPassScale(2, 0.0016, 0.006), 4.73058e-5, 0.5e-10);
    // The numerator is (1 - z^-2)^n; for n = 2 it expands to 1 - 2 z^-2 + z^-4, with zeros at the
    // odd powers.
    EXPECT_THAT(bandPassNumerator(2), ElementsAre(1, 0, -2, 0, 1));
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(filter.a[i], kBloodPressureA[i], 0.5e-6) << i;

    for (const auto& [name, design] : reference().designs) {
        SCOPED_TRACE(name);
        const std::vector<double> b = designedB(design.n, design.f1, design.f2);
        const std::vector<double> a = bandPassDenominator(design.n, design.f1, design.f2);
        ASSERT_EQ(b.size(), design.b.size());
        ASSERT_EQ(a.size(), design.a.size());
        for (size_t i = 0; i < a.size(); ++i) {
            // The tolerance is relative to each coefficient, so a reference value of exactly 0 has
            // to be met exactly.
            EXPECT_NEAR(b[i], design.b[i], 1e-9 * std::abs(design.b[i])) << "b " << i;
            EXPECT_NEAR(a[i], design.a[i], 1e-9 * std::abs(design.a[i])) << "a " << i;
        }
    }
}

// Independently of SciPy: half power at both edges, unit gain at the centre
// cos(pi f0) = cos(pi (f1 + f2) / 2) / cos(pi (f2 - f1) / 2). The narrow
// band's poles lie within 0.005 of the unit circle: rounding its coefficients
// to doubles alone moves the centre gain by 2.5e-8 (SciPy's as well).
TEST(BandPassDesign, HalfPowerAtTheEdgesAndUnitGainAtTheCentre)
{
    struct Band {
        int n;
        double f1, f2, tolerance;
    };
    // Orders 1 to 4, from a very narrow band to one that reaches 0.9 of Nyquist. Only the first
    // needs the looser tolerance.
    const Band bands[] = {{2, 0.0016, 0.006, 1e-7}, {1, 0.2, 0.4, 1e-9}, {3, 0.05, 0.5, 1e-9}, {4, 0.3, 0.9, 1e-9}};
    for (const Band& band : bands) {
        SCOPED_TRACE(testing::Message() << band.n << " " << band.f1 << " " << band.f2);
        const std::vector<double> b = designedB(band.n, band.f1, band.f2);
        const std::vector<double> a = bandPassDenominator(band.n, band.f1, band.f2);
        ASSERT_EQ(b.size(), size_t(2 * band.n + 1));
        ASSERT_EQ(a.size(), size_t(2 * band.n + 1));
        EXPECT_EQ(a[0], 1);
        const double f0 = std::acos(std::cos(pi * (band.f1 + band.f2) / 2) / std::cos(pi * (band.f2 - band.f1) / 2)) / pi;
        EXPECT_NEAR(gainAt(b, a, band.f1), std::sqrt(0.5), band.tolerance);
        EXPECT_NEAR(gainAt(b, a, band.f2), std::sqrt(0.5), band.tolerance);
        EXPECT_NEAR(gainAt(b, a, f0), 1, band.tolerance);
        // One frequency on each side of the band: half the lower edge, and midway between the
        // upper edge and Nyquist. For the band 0.2 to 0.4 these are 0.1 and 0.7.
        EXPECT_LT(gainAt(b, a, band.f1 / 2), std::sqrt(0.5));
        EXPECT_LT(gainAt(b, a, (band.f2 + 1) / 2), std::sqrt(0.5));
    }
}

TEST(BandPassDesign, NumeratorRowsAndOrderLimits)
{
    EXPECT_THAT(bandPassNumerator(1), ElementsAre(1, 0, -1));
    EXPECT_THAT(bandPassNumerator(3), ElementsAre(1, 0, -3, 0, 3, 0, -1));
    EXPECT_THAT(bandPassNumerator(4), ElementsAre(1, 0, -4, 0, 6, 0, -4, 0, 1));
    // The expected values below are those of order 33. Its largest binomial, 1166803110, fits a
    // 32-bit int; C(34, 17) = 2333606220 would not.
    const std::vector<int> largest = bandPassNumerator(kMaxBandPassOrder);
    ASSERT_EQ(largest.size(), size_t(2 * kMaxBandPassOrder + 1));
    EXPECT_EQ(largest[32], 1166803110) << "C(33, 16), negated on odd powers";
    EXPECT_EQ(largest[34], -1166803110);
    // Orders whose integers would overflow, and no order at all, give nothing.
    for (int n : {0, -1, kMaxBandPassOrder + 1, 1 << 30}) {
        EXPECT_TRUE(bandPassNumerator(n).empty()) << n;
        EXPECT_TRUE(bandPassDenominator(n, 0.1, 0.2).empty()) << n;
    }
}

// Multiplies n factors 1 + t1 x + t2 x^2 directly as complex polynomials and compares. b and c
// hold the complex t1 and t2 as pairs of real and imaginary part, so each needs 2n values.
TEST(BandPassDesign, TrinomialProductMatchesComplexPolynomialMultiplication)
{
    const int n = 4;
    std::vector<double> b(2 * n), c(2 * n);
    for (int i = 0; i < 2 * n; ++i) {
        b[size_t(i)] = 0.3 * std::sin(1.7 * i + 0.2);
        c[size_t(i)] = 0.5 * std::cos(2.3 * i - 0.4);
    }
    std::vector<std::complex<double>> product = {1};
    for (int i = 0; i < n; ++i) {
        const std::complex<double> t[3] = {1, {b[size_t(2 * i)], b[size_t(2 * i + 1)]}, {c[size_t(2 * i)], c[size_t(2 * i + 1)]}};
        // Each factor raises the degree by 2, so the product grows from 1 to 9 coefficients for n
        // = 4. The sum needs its own vector, since product is still being read.
        std::vector<std::complex<double>> next(product.size() + 2);
        for (size_t k = 0; k < product.size(); ++k)
            for (size_t j = 0; j < 3; ++j)
                next[k + j] += product[k] * t[j];
        product = next;
    }
    // The result leaves out the leading coefficient, which is 1, and stores the other 2n as real
    // and imaginary pairs. Hence 4n values, and k + 1 on the side of the direct product.
    const std::vector<double> a = trinomialProduct(n, b, c);
    ASSERT_EQ(a.size(), size_t(4 * n));
    for (int k = 0; k < 2 * n; ++k) {
        EXPECT_NEAR(a[size_t(2 * k)], product[size_t(k + 1)].real(), 1e-12) << k;
        EXPECT_NEAR(a[size_t(2 * k + 1)], product[size_t(k + 1)].imag(), 1e-12) << k;
    }
    EXPECT_TRUE(trinomialProduct(0, b, c).empty());
    EXPECT_TRUE(trinomialProduct(5, b, c).empty()) << "fewer than 2n values";
}

// ---- IIR filter ------------------------------------------------------------------

TEST(IirFilter, FeedbackErrorsInTheirOrderLeaveOutputAndStateAlone)
{
    struct Case {
        std::vector<double> a;
        const char* text;
    };
    const Case cases[] = {
        {{}, "The feedback filter coefficients are empty."},
        {{0, 0}, "At least one of the feedback filter coefficients has to be non-zero."},
        {{0}, "At least one of the feedback filter coefficients has to be non-zero."},
        {{0, 1}, "First feedback coefficient has to be non-zero."},
    };
    for (const Case& c : cases) {
        // Marker values: they must still be there after the error, which shows that the
        // coefficients are checked before y or zi is written.
        std::vector<double> y = {7}, zi = {8};
        EXPECT_EQ(domainErrorOf([&] { iirFilter({1, 2}, c.a, {1, 2, 3}, y, zi); }), c.text);
        EXPECT_THAT(y, ElementsAre(7));
        EXPECT_THAT(zi, ElementsAre(8));
    }
}

// Outputs worked by hand from y[i] = b0 x[i] + s0, the state s being the
// caller's zi padded with zeros to m - 1 values.
TEST(IirFilter, OutputAndStateForPaddedCoefficientsAndStates)
{
    const std::vector<double> x = {1, -2, 3, 0.5, 4, -1};
    struct Case {
        const char* what;
        std::vector<double> b, a, zi;
        std::vector<double> y;          // expected output
        size_t stateSize;
    };
    // First row by hand: b0 = 4 / 2 = 2 and a1 = 1 / 2, so y[0] = 2, y[1] = -4 - 0.5 * 2 = -5 and
    // y[2] = 6 + 2.5 = 8.5.
    const Case cases[] = {
        {"a normalised by a0 = 2", {4}, {2, 1}, {}, {2, -5, 8.5, -3.25, 9.625, -6.8125}, 1},
        {"b longer than a", {1, 1, 1}, {1}, {}, {1, -1, 2, 1.5, 7.5, 3.5}, 2},
        {"short state padded with zeros", {1, 1, 1}, {1}, {10}, {11, -1, 2, 1.5, 7.5, 3.5}, 2},
        {"state of the right length", {1, 1, 1}, {1}, {10, 20}, {11, 19, 2, 1.5, 7.5, 3.5}, 2},
        {"only the first m-1 values are state", {1, 1, 1}, {1}, {10, 20, 30}, {11, 19, 2, 1.5, 7.5, 3.5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // zi goes in with the row's length and comes back with m - 1 values, m being the longer
        // coefficient count: shorter states grow, and the three-value one shrinks to two.
        std::vector<double> y, zi = c.zi;
        const std::vector<double> b = c.b, a = c.a;
        iirFilter(b, a, x, y, zi);
        ASSERT_EQ(y.size(), x.size());
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_DOUBLE_EQ(y[i], c.y[i]) << i;
        EXPECT_EQ(zi.size(), c.stateSize);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(a, c.a);
    }
}

// ---- zero-phase filter ---------------------------------------------------------------

// For the narrow blood-pressure band double rounding in the steady state and
// the recursion moves the output by about 1e-8 of its size: SciPy's own
// result lies 6e-9 from a 60-digit evaluation of the same steps, this one
// 9e-9. The wide band agrees to 1e-9.
TEST(ZeroPhaseFilter, MatchesSciPysFiltfiltWithTheSameEdgeLength)
{
    // Keyed by design name. A design in the file without an entry here makes at() throw, so a new
    // one needs its tolerance added.
    const std::map<std::string, double> tolerance = {{"bp", 3e-8}, {"wide", 1e-9}};
    ASSERT_EQ(reference().outputs.size(), 4u) << "reference file " << ZERO_PHASE_REFERENCE;
    for (const auto& [run, expected] : reference().outputs) {
        SCOPED_TRACE(run);
        const std::string signal = run.substr(0, run.find(' '));
        const std::string designName = run.substr(run.find(' ') + 1);
        const Reference::Design& design = reference().designs.at(designName);
        std::vector<double> y;
        // Runs on the reference's own coefficients, so differences in the design step do not enter
        // the comparison.
        zeroPhaseFilter(design.b, design.a, signalNamed(signal), y);
        ASSERT_EQ(y.size(), expected.size());
        EXPECT_LT(relativeError(y, expected), tolerance.at(designName));
    }
}

TEST(ZeroPhaseFilter, CentreFrequencySineComesThroughUnshiftedAndConstantsStayConstant)
{
    const BandPass filter = bloodPressureBandPass();
    const double f0 = std::acos(std::cos(pi * (0.0016 + 0.006) / 2) / std::cos(pi * (0.006 - 0.0016) / 2)) / pi;
    std::vector<double> sine(20000), y;
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = std::sin(pi * f0 * double(i));
    zeroPhaseFilter(filter.b, filter.a, sine, y);
    ASSERT_EQ(y.size(), sine.size());
    // Only the middle half is compared, as the ends still carry the transients of the start and
    // end of the sine.
    double worst = 0;
    for (size_t i = 5000; i < 15000; ++i)
        worst = std::max(worst, std::abs(y[i] - sine[i]));
    EXPECT_LT(worst, 1e-5);

    // A constant: the band-pass blocks it everywhere, ends included; a
    // low-pass passes it at its DC gain.
    const std::vector<double> constant(500, 3.5);
    // y still holds 20000 samples from the sine, so this also checks that the output is resized to
    // the input.
    zeroPhaseFilter(filter.b, filter.a, constant, y);
    ASSERT_EQ(y.size(), constant.size());
    for (double v : y)
        ASSERT_NEAR(v, 0, 1e-9);
    zeroPhaseFilter({0.2, 0.3}, {1, -0.5}, constant, y); // DC gain 1
    for (double v : y)
        ASSERT_NEAR(v, 3.5, 1e-12);
    // The gain counts twice, once for the forward and once for the backward pass: (1 / 0.9)^2 = 1
    // / 0.81, about 4.32 for an input of 3.5.
    zeroPhaseFilter({0.5, 0.5}, {1, -0.2, 0.1}, constant, y); // DC gain 1/0.9
    for (double v : y)
        ASSERT_NEAR(v, 3.5 / 0.81, 1e-12);
}

// The steady state the passes start from holds for any a[0]: a = (2, 1) with
// b = (4) is the filter a = (1, 0.5), b = (2).
TEST(ZeroPhaseFilter, LeadingFeedbackCoefficientIsDividedOut)
{
    const std::vector<double> x = signalNamed("noise");
    std::vector<double> scaled, plain;
    const std::vector<double> b = {4}, a = {2, 1};
    zeroPhaseFilter(b, a, x, scaled);
    zeroPhaseFilter({2}, {1, 0.5}, x, plain);
    ASSERT_EQ(scaled.size(), x.size());
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_NEAR(scaled[i], plain[i], 1e-12) << i;
    EXPECT_THAT(b, ElementsAre(4));
    EXPECT_THAT(a, ElementsAre(2, 1));
    std::vector<double> y;
    zeroPhaseFilter(b, a, std::vector<double>(20, 1.5), y);
    for (double v : y)
        ASSERT_NEAR(v, 1.5 * 16 / 9, 1e-12) << "DC gain (4/3)^2";
}

// With 5 coefficients the edges take 12 samples: 12 are too few, 13 leave no
// room for the left reflection, 14 are filtered. Bad coefficients are found
// only after the length.
TEST(ZeroPhaseFilter, LengthRulesAndErrorsInTheirOrder)
{
    const BandPass filter = bloodPressureBandPass();
    const std::string tooShort = "Input data too short! Data must have length more than 3 times filter order.";
    const std::string slice = "The subvector_reverse Outbound memory.";
    const std::string zeroA = "At least one of the feedback filter coefficients has to be non-zero.";
    struct Case {
        size_t samples;
        std::vector<double> a;
        std::string error; // empty: filtered
    };
    // The faulty coefficients appear at 12, 13 and 14 samples, so each length error is seen to win
    // over them. The slice error is expected without the prefix, as a runtime error, although
    // subvector_reverse itself throws a domain error with that text.
    const Case cases[] = {
        {12, filter.a, "domain error: " + tooShort},
        {13, filter.a, slice},
        {14, filter.a, ""},
        {12, {0, 0, 0, 0, 0}, "domain error: " + tooShort},
        {13, {0, 0, 0, 0, 0}, slice},
        {14, {0, 0, 0, 0, 0}, "domain error: " + zeroA},
        {14, {}, "domain error: " + zeroA}, // padded to five zeros
        {14, {0, 1}, "domain error: First feedback coefficient has to be non-zero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " samples, " << c.a.size() << " a");
        std::vector<double> x(c.samples);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = std::sin(0.3 * double(i));
        // A marker: a failed call must leave the caller's output as it was.
        std::vector<double> y = {42};
        const std::string error = runtimeErrorOf([&] { zeroPhaseFilter(filter.b, c.a, x, y); });
        if (c.error.empty()) {
            EXPECT_EQ(error, "no error");
            EXPECT_EQ(y.size(), c.samples);
        } else {
            EXPECT_EQ(error, c.error);
            EXPECT_THAT(y, ElementsAre(42));
        }
    }
}

// Edges are 3 * (coefficients - 1) samples, which is 0 here. The call then returns without error
// and without touching y, so it does not filter by the plain gain of 2.
TEST(ZeroPhaseFilter, SingleCoefficientsHaveNoEdgesAndLeaveTheOutputAlone)
{
    std::vector<double> y = {42};
    zeroPhaseFilter({2}, {1}, {1, 2, 3}, y);
    EXPECT_THAT(y, ElementsAre(42));
}

// ---- helpers ----------------------------------------------------------------------

TEST(ZeroPhaseFilterHelpers, SubvectorReverseSlicesAndBounds)
{
    // The arguments are end, then start, both inclusive, and the values come from end down to
    // start. End may not be the last index: of four values, end 2 is accepted and end 3 is an
    // error.
    const std::vector<double> v = {1, 2, 3, 4};
    EXPECT_THAT(subvector_reverse(v, 2, 0), ElementsAre(3, 2, 1));
    EXPECT_THAT(subvector_reverse(v, 2, 2), ElementsAre(3));
    EXPECT_TRUE(subvector_reverse(v, 0, 1).empty()) << "end + 1 == start";
    EXPECT_TRUE(subvector_reverse(v, -1, 0).empty());
    struct Bad {
        int end, start;
    };
    for (const Bad& bad : {Bad{3, 0}, Bad{2, -1}, Bad{2, 4}, Bad{-2, 0}, Bad{0, 3}, Bad{1 << 30, 0}}) {
        EXPECT_EQ(domainErrorOf([&] { subvector_reverse(v, bad.end, bad.start); }),
                  "The subvector_reverse Outbound memory.")
            << bad.end << " " << bad.start;
    }
}

// The end is included when the steps land on it: 1 to 7 by 3 gives 7, and 1 to 8 by 3 stops at 7
// too. A step of 0 or less appends nothing. The row ending at 2147483647 requires a loop that does
// not step an int past its maximum.
TEST(ZeroPhaseFilterHelpers, AppendIndexRange)
{
    struct Case {
        int start, end, step;
        std::vector<int> appended;
    };
    const Case cases[] = {
        {0, 3, 1, {0, 1, 2, 3}}, {1, 7, 3, {1, 4, 7}}, {1, 8, 3, {1, 4, 7}}, {2, 2, 1, {2}},
        {3, 2, 1, {}},           {0, 5, 0, {}},        {0, 5, -1, {}},
        {2147483646, 2147483647, 1, {2147483646, 2147483647}},
    };
    for (const Case& c : cases) {
        // An entry already in the list shows that the range is appended and does not replace what
        // was there.
        std::vector<int> list = {-9};
        appendIndexRange(list, c.start, c.end, c.step);
        std::vector<int> expected = {-9};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(list, expected) << c.start << " " << c.end << " " << c.step;
    }
}
