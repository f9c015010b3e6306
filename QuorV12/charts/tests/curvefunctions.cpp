#include "charts/curvefunctions.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <random>
#include <vector>

namespace {

using Curve = QMap<double, double>;

const double NaN = std::numeric_limits<double>::quiet_NaN();

Curve curveOf(const std::vector<double> &keys, const std::vector<double> &values)
{
    Curve c;
    for (size_t i = 0; i < keys.size(); ++i)
        c.insert(keys[i], values[i]);
    return c;
}

// The debug lines of one call, kept while the object lives (the charts'
// debug lines are switched on meanwhile).
class DebugLines
{
public:
    DebugLines()
    {
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("quorv12.charts.debug=true"));
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            lines().append(m);
        });
    }
    ~DebugLines()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    QtMessageHandler previous;
};

// Keys of the debug lines that start with the given text.
QList<double> keysOfLines(const QString &prefix)
{
    QList<double> keys;
    for (const QString &line : DebugLines::lines())
        if (line.startsWith(prefix))
            keys.append(line.mid(prefix.size()).trimmed().toDouble());
    return keys;
}

} // namespace

TEST(MovingAverage, ReplacesAllButTheLastWindowAndLeavesShortCurvesAndBadWindowsAlone)
{
    const Curve ramp = curveOf({0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6});
    struct Row {
        int n;
        std::vector<double> expected;
    } rows[] = {
        {3, {2, 3, 4, 4, 5, 6}},
        {1, {1, 2, 3, 4, 5, 6}},
        {2, {1.5, 2.5, 3.5, 4.5, 5, 6}},
        {6, {1, 2, 3, 4, 5, 6}}, // a curve of exactly n points
        {7, {1, 2, 3, 4, 5, 6}}, // fewer points than the window
        {0, {1, 2, 3, 4, 5, 6}}, // no window: unchanged, not NaN
        {-2, {1, 2, 3, 4, 5, 6}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.n);
        const Curve out = movingAverage(ramp, row.n);
        EXPECT_EQ(out.keys(), ramp.keys());
        ASSERT_EQ(out.size(), int(row.expected.size()));
        for (int i = 0; i < out.size(); ++i)
            EXPECT_DOUBLE_EQ(out.values()[i], row.expected[size_t(i)]) << "position " << i;
    }
    EXPECT_EQ(ramp.values(), QList<double>({1, 2, 3, 4, 5, 6})) << "the caller's curve changed";
}

TEST(MovingAverage, EachWindowReadsTheOriginalValues)
{
    // Replaced values in front of a window must not feed it: 0, 0, 9, 0, 0
    // with n = 2 gives 0, 4.5, 4.5, 0, 0 (a window fed by its own results
    // would give 0, 4.5, 6.75, ...).
    const Curve out = movingAverage(curveOf({0, 1, 2, 3, 4}, {0, 0, 9, 0, 0}), 2);
    EXPECT_EQ(out.values(), QList<double>({0, 4.5, 4.5, 0, 0}));
}

TEST(LinearFits, WorkedCaseAndRandomKeysAgainstEigenLeastSquares)
{
    double b = 0, k = 0;
    EXPECT_TRUE(linearFit(curveOf({0, 1, 2}, {1, 3, 5}), &b, &k).isEmpty());
    EXPECT_NEAR(b, 1, 1e-12);
    EXPECT_NEAR(k, 2, 1e-12);

    std::mt19937 random(18);
    std::uniform_real_distribution<double> key(0.1, 20);
    std::normal_distribution<double> noise(0, 0.3);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const int n = 40 + 20 * round;
        Curve line, inverse;
        while (line.size() < n) {
            const double x = key(random);
            line.insert(x, -1.3 + 2.5 * x + noise(random));
            inverse.insert(x, 0.7 + 4.0 / x + noise(random));
        }
        for (int form = 0; form < 2; ++form) {
            const Curve &curve = form == 0 ? line : inverse;
            Eigen::MatrixXd design(n, 2);
            Eigen::VectorXd y(n);
            int i = 0;
            for (auto it = curve.cbegin(); it != curve.cend(); ++it, ++i) {
                design(i, 0) = 1;
                design(i, 1) = form == 0 ? it.key() : 1 / it.key();
                y(i) = it.value();
            }
            const Eigen::VectorXd expected = design.colPivHouseholderQr().solve(y);
            double fb = 0, fk = 0;
            const Curve out = form == 0 ? linearFit(curve, &fb, &fk) : inverseProportionFit(curve, &fb, &fk);
            EXPECT_TRUE(out.isEmpty());
            EXPECT_NEAR(fb, expected(0), 1e-9 * (1 + std::abs(expected(0)))) << "form " << form;
            EXPECT_NEAR(fk, expected(1), 1e-9 * (1 + std::abs(expected(1)))) << "form " << form;
        }
    }
}

// The point-list forms count every point, also several at one x (a map
// would keep one of them): worked cases, random points with repeated x
// against Eigen, and the sets that leave no line.
TEST(LinearFits, PointListsCountEveryPointOfAnX)
{
    struct Case
    {
        const char *what;
        QList<QPointF> points;
        bool inverse;
        double b, k;
    };
    const Case cases[] = {
        {"line, two at x = 1", {{1, 1}, {2, 4}, {1, 3}}, false, 0, 2},
        {"inverse, two at x = 1", {{0.5, 10}, {1, 5}, {1, 7}}, true, 2, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double b = NaN, k = NaN;
        if (c.inverse)
            inverseProportionFit(c.points, &b, &k);
        else
            linearFit(c.points, &b, &k);
        EXPECT_NEAR(b, c.b, 1e-12);
        EXPECT_NEAR(k, c.k, 1e-12);
    }

    std::mt19937 random(57);
    std::uniform_int_distribution<int> key(1, 6);
    std::normal_distribution<double> noise(0, 0.2);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const int n = 12 + 10 * round;
        QList<QPointF> line, inverse;
        for (int i = 0; i < n; ++i) {
            const double x = 0.5 * key(random); // six x values, each many times
            line.append(QPointF(x, 0.4 - 1.7 * x + noise(random)));
            inverse.append(QPointF(x, 0.2 + 3.0 / x + noise(random)));
        }
        for (int form = 0; form < 2; ++form) {
            const QList<QPointF> &points = form == 0 ? line : inverse;
            Eigen::MatrixXd design(n, 2);
            Eigen::VectorXd y(n);
            for (int i = 0; i < n; ++i) {
                design(i, 0) = 1;
                design(i, 1) = form == 0 ? points[i].x() : 1 / points[i].x();
                y(i) = points[i].y();
            }
            const Eigen::VectorXd expected = design.colPivHouseholderQr().solve(y);
            double fb = 0, fk = 0;
            if (form == 0)
                linearFit(points, &fb, &fk);
            else
                inverseProportionFit(points, &fb, &fk);
            EXPECT_NEAR(fb, expected(0), 1e-9 * (1 + std::abs(expected(0)))) << "form " << form;
            EXPECT_NEAR(fk, expected(1), 1e-9 * (1 + std::abs(expected(1)))) << "form " << form;
        }
    }

    // One x however often, or no point: no line at all, not a steep one.
    const QList<QList<QPointF>> degenerate = {{}, {{0.23, 0.4}}, {{0.1, 0.4}, {0.1, 0.5}, {0.1, 0.6}},
                                               {{0.23, 0.31}, {0.23, 0.30}}};
    for (const QList<QPointF> &points : degenerate) {
        SCOPED_TRACE(points.size());
        double b = 0, k = 0;
        linearFit(points, &b, &k);
        EXPECT_FALSE(std::isfinite(k) || std::isfinite(b));
        b = k = 0;
        inverseProportionFit(points, &b, &k);
        EXPECT_FALSE(std::isfinite(k) || std::isfinite(b));
    }
}

TEST(QuadraticFit, WorkedCaseGivesTheParabolaAndNinePointsAtTheMeanStep)
{
    double c = -1, b = -1, a = -1;
    const Curve fitted = quadraticFit(curveOf({0, 1, 2}, {0, 1, 4}), &c, &b, &a);
    EXPECT_NEAR(c, 0, 1e-12);
    EXPECT_NEAR(b, 0, 1e-12);
    EXPECT_NEAR(a, 1, 1e-12);
    ASSERT_EQ(fitted.size(), 9);
    const QList<double> keys = fitted.keys();
    for (int m = 0; m < 9; ++m) {
        const double x = 4 - m * 2.0 / 3; // 4, 3.33…, …, −1.33…
        EXPECT_NEAR(keys[8 - m], x, 1e-12);
        EXPECT_NEAR(fitted.value(keys[8 - m]), x * x, 1e-9);
    }

    double c2 = 0, b2 = 0, a2 = 0;
    const Curve same = quadraticFitForChart(curveOf({0, 1, 2}, {0, 1, 4}), &c2, &b2, &a2);
    EXPECT_EQ(same, fitted);
    EXPECT_EQ(std::make_tuple(c2, b2, a2), std::make_tuple(c, b, a));
}

// Measured points: runs that repeat an x all count, as least squares over
// every point; two x however often give no parabola.
TEST(QuadraticFit, PointsSharingAnXAllCount)
{
    std::mt19937 random(2004);
    std::uniform_int_distribution<int> key(0, 8);
    std::normal_distribution<double> noise(0, 0.05);
    QList<QPointF> points;
    for (int i = 0; i < 40; ++i) {
        const double x = 2.0 * key(random);
        points.append(QPointF(x, 0.02 * x * x + 0.1 * x - 0.3 + noise(random)));
    }
    Eigen::MatrixXd design(points.size(), 3);
    Eigen::VectorXd y(points.size());
    for (int i = 0; i < points.size(); ++i) {
        design.row(i) << 1, points[i].x(), points[i].x() * points[i].x();
        y(i) = points[i].y();
    }
    const Eigen::VectorXd expected = design.colPivHouseholderQr().solve(y);
    double c = 0, b = 0, a = 0;
    quadraticFitForChart(points, &c, &b, &a);
    EXPECT_NEAR(c, expected(0), 1e-9);
    EXPECT_NEAR(b, expected(1), 1e-9);
    EXPECT_NEAR(a, expected(2), 1e-9);

}

// Through fewer than three distinct keys no parabola is the best one: the fit
// refuses (rounding used to pick one with finite coefficients for keys that
// repeat unevenly, and a window drew it and read forces off it).
TEST(QuadraticFit, FewerThanThreeDistinctKeysGiveNoParabola)
{
    const QList<QPointF> cases[] = {
        {},
        {{1, 1}},
        {{1, 1}, {1, 1.2}, {2, 4}, {2, 4.1}},
        {{0.1, 1}, {0.1, 1.1}, {0.1, 0.9}, {0.3, 2}},
        {{2.5, 1}, {2.5, 1.2}, {3.7, 3}},
        {{3.1, 1}, {3.1, 1.2}, {4.7, 3}},
        {{5, 1}, {5, 2}, {5, 3}},
    };
    for (const QList<QPointF> &points : cases) {
        SCOPED_TRACE(points.size());
        double c = 0, b = 0, a = 0;
        quadraticFitForChart(points, &c, &b, &a);
        EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c)) << a << " " << b << " " << c;
        Curve curve;
        for (const QPointF &p : points)
            curve.insert(p.x(), p.y());
        c = b = a = 0;
        EXPECT_TRUE(quadraticFit(curve, &c, &b, &a).isEmpty());
        EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c));
    }
    // A third key anywhere between makes one.
    double c = 0, b = 0, a = 0;
    quadraticFitForChart(QList<QPointF>{{0.1, 1}, {0.1, 1.1}, {0.2, 1.2}, {0.3, 2}}, &c, &b, &a);
    EXPECT_TRUE(std::isfinite(a) && std::isfinite(b) && std::isfinite(c));
}

TEST(QuadraticFit, RandomKeysAgainstEigenLeastSquares)
{
    std::mt19937 random(6110);
    std::uniform_real_distribution<double> key(-5, 15);
    std::normal_distribution<double> noise(0, 0.5);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const int n = 30 + 25 * round;
        Curve curve;
        while (curve.size() < n) {
            const double x = key(random);
            curve.insert(x, 0.8 * x * x - 3.1 * x + 2.2 + noise(random));
        }
        Eigen::MatrixXd design(n, 3);
        Eigen::VectorXd y(n);
        int i = 0;
        for (auto it = curve.cbegin(); it != curve.cend(); ++it, ++i) {
            design(i, 0) = 1;
            design(i, 1) = it.key();
            design(i, 2) = it.key() * it.key();
            y(i) = it.value();
        }
        const Eigen::VectorXd expected = design.colPivHouseholderQr().solve(y);
        double c = 0, b = 0, a = 0;
        const Curve fitted = quadraticFit(curve, &c, &b, &a);
        EXPECT_NEAR(c, expected(0), 1e-7 * (1 + std::abs(expected(0))));
        EXPECT_NEAR(b, expected(1), 1e-7 * (1 + std::abs(expected(1))));
        EXPECT_NEAR(a, expected(2), 1e-7 * (1 + std::abs(expected(2))));

        // The fitted curve spans the key range widened by its width on each
        // side, at the mean step.
        const double first = curve.firstKey(), last = curve.lastKey(), width = last - first;
        ASSERT_EQ(fitted.size(), 3 * n);
        EXPECT_NEAR(fitted.lastKey(), last + width, 1e-9);
        EXPECT_NEAR(fitted.firstKey(), first - width + width / n, 1e-9);
    }
}

// A run recorded late in a lesson has keys far from zero. Each fit gives
// the coefficients worked out by hand for keys x = offset + τ: a throw
// y = 1.2 + 4.0τ − 4.9τ² (τ from 0 to 0.8 s in 20 ms steps) is the parabola
// a = −4.9, b = 4.0 + 9.8·offset, c = 1.2 − 4.0·offset − 4.9·offset²; the
// line y = 2 + 0.5τ has k = 0.5, b = 2 − 0.5·offset; y = 0.7 + 4/x over
// x = offset + 1 … 5 s has k = 4, b = 0.7.
TEST(FitsFarFromZero, KeysOffsetByAnHourGiveTheWorkedCoefficients)
{
    for (const double offset : {0.0, 600.0, 3600.0}) {
        SCOPED_TRACE(offset);
        Curve throwCurve, line, inverse;
        for (int i = 0; i <= 40; ++i) {
            const double tau = 0.02 * i;
            throwCurve.insert(offset + tau, 1.2 + 4.0 * tau - 4.9 * tau * tau);
            line.insert(offset + tau, 2 + 0.5 * tau);
            inverse.insert(offset + 1 + 0.1 * i, 0.7 + 4.0 / (offset + 1 + 0.1 * i));
        }
        const auto near = [](double got, double want) {
            EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::abs(want)));
        };
        double c = 0, b = 0, a = 0;
        quadraticFitForChart(throwCurve, &c, &b, &a);
        near(a, -4.9);
        near(b, 4.0 + 9.8 * offset);
        near(c, 1.2 - 4.0 * offset - 4.9 * offset * offset);
        // The parabola goes through the throw where it was measured.
        for (auto it = throwCurve.cbegin(); it != throwCurve.cend(); ++it)
            EXPECT_NEAR(a * it.key() * it.key() + b * it.key() + c, it.value(), 1e-6) << it.key();

        double lb = 0, lk = 0;
        linearFit(line, &lb, &lk);
        near(lk, 0.5);
        near(lb, 2 - 0.5 * offset);

        double ib = 0, ik = 0;
        inverseProportionFit(inverse, &ib, &ik);
        near(ik, 4.0);
        near(ib, 0.7);
    }
}

TEST(DerivativeAndAreas, WorkedCasesAndUnevenKeys)
{
    EXPECT_TRUE(derivativeCurve(curveOf({0, 1}, {0, 2})).isEmpty());
    EXPECT_EQ(derivativeCurve(curveOf({0, 1, 3}, {0, 2, 4})), curveOf({1, 3}, {2, 1}));

    struct Row {
        const char *name;
        Curve curve;
        double area;
        double uniform;
    } rows[] = {
        {"one point", curveOf({2}, {5}), 0, 0},
        {"empty", Curve(), 0, 0},
        {"even keys", curveOf({0, 0.5, 1, 1.5}, {1, 3, 2, 4}), 0.5 * (0.5 + 3 + 2 + 2), 0.5 * (0.5 + 3 + 2 + 2)},
        {"uneven keys, y = 1", curveOf({0, 1, 3}, {1, 1, 1}), 3, 2},
        {"uneven keys, y = x", curveOf({0, 1, 3, 3.5}, {0, 1, 3, 3.5}), 3.5 * 3.5 / 2, 1 * (0 + 1 + 3 + 1.75)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(areaUnderCurve(row.curve), row.area);
        EXPECT_DOUBLE_EQ(areaUnderCurveUniform(row.curve), row.uniform);
    }
}

TEST(Interpolation, KeyForValueOnRisingAndFallingCurves)
{
    const Curve rising = curveOf({0, 1, 2}, {0, 10, 20});
    const Curve falling = curveOf({0, 1, 2, 3}, {30, 20, 10, 0});
    struct Row {
        const char *name;
        const Curve &curve;
        double y;
        double key;
        bool found;
    } rows[] = {
        {"between points", rising, 15, 1.5, true},
        {"at a point", rising, 10, 1, true},
        {"above every value", rising, 25, -1, false},
        {"below every value", rising, -5, -1, false},
        // the first point above (0, 30) and the last point below (3, 0)
        {"falling", falling, 15, 1.5, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        bool found = !row.found;
        EXPECT_DOUBLE_EQ(interpolateKeyForValue(row.curve, row.y, &found), row.key);
        EXPECT_EQ(found, row.found);
    }
    bool found = true;
    EXPECT_EQ(interpolateKeyForValue(Curve(), 1, &found), -1);
    EXPECT_FALSE(found);
}

TEST(Interpolation, ValueForKeyStaysInsideTheCurve)
{
    const Curve curve = curveOf({1, 2, 4}, {10, 20, 0});
    struct Row {
        double x;
        double value;
    } rows[] = {
        {2, 20},   // stored
        {1.5, 15}, // between
        {3, 10},
        {4, 0},
        {5, 0},  // beyond the last key
        {0, 10}, // before the first key: the first value
        {-1, 10},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(interpolateValueForKey(curve, row.x), row.value) << "x " << row.x;
    EXPECT_EQ(interpolateValueForKey(Curve(), 1), 0);
    EXPECT_EQ(interpolateValueForKey(curveOf({1}, {7}), 0), 7);
}

TEST(CrestsAndTroughs, SampledSineGivesItsFrequencyWithExtremesOneSampleEarly)
{
    const double frequency = 0.8; // Hz
    const int perPeriod = 100;
    const double step = 1 / (frequency * perPeriod);
    const double amplitude = 2.5;
    Curve sine;
    for (int i = 0; i < 6 * perPeriod; ++i) // maxima at i = 25 + 100 j, minima at 75 + 100 j
        sine.insert(i * step, amplitude * std::sin(2 * std::numbers::pi * frequency * i * step));

    double found = 0;
    {
        DebugLines debug;
        found = findCrestsAndTroughs(sine);
        const QList<double> crests = keysOfLines("波峰(bf):");
        const QList<double> troughs = keysOfLines("波谷(bg):");
        ASSERT_EQ(crests.size(), 6);
        ASSERT_EQ(troughs.size(), 6);
        for (int j = 0; j < 6; ++j) {
            EXPECT_NEAR(crests[j], (24 + perPeriod * j) * step, 1e-4) << "crest " << j;
            EXPECT_NEAR(troughs[j], (74 + perPeriod * j) * step, 1e-4) << "trough " << j;
        }
    }
    EXPECT_LE(std::abs(1 / found - 1 / frequency), step);

    double cycles = 0, amp = 0, period = 0, freq = 0;
    ASSERT_EQ(crestTroughPeriod(sine, &cycles, &amp, &period, &freq), 0);
    EXPECT_EQ(cycles, 6);
    EXPECT_NEAR(period, 1 / frequency, step);
    EXPECT_NEAR(freq, 1 / period, 1e-12);
    // The reported extremes lie one sample off the peaks: half swing A·sin(0.48π).
    EXPECT_NEAR(amp, amplitude * std::sin(0.48 * std::numbers::pi) * 1.045, 1e-9);
}

TEST(CrestsAndTroughs, WindowLimitsAndAnOddNumberOfExtremes)
{
    // Seven points are no window: a window must start below size − 7.
    {
        DebugLines debug;
        EXPECT_EQ(findCrestsAndTroughs(curveOf({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 5, 2, 1, 0})), 0);
        EXPECT_TRUE(keysOfLines("波峰(bf):").isEmpty());
    }

    // Three extremes count as two. The crest window at the start has its peak
    // in the middle (key 3); the sliding windows meet the trough at -5 (key 9)
    // and the next crest one sample early (keys 8 and 14).
    std::vector<double> keys, values;
    const std::vector<double> wave = {0, 1, 2, 5, 2, 1, 0, -1, -2, -5, -2, -1, 0, 1, 2, 5, 2, 1, 0, 0};
    for (size_t i = 0; i < wave.size(); ++i) {
        keys.push_back(double(i));
        values.push_back(wave[i]);
    }
    {
        DebugLines debug;
        EXPECT_DOUBLE_EQ(findCrestsAndTroughs(curveOf(keys, values)), 1 / (2.0 * (8 - 3)));
        EXPECT_EQ(keysOfLines("波峰(bf):"), QList<double>({3, 14}));
        EXPECT_EQ(keysOfLines("波谷(bg):"), QList<double>({8}));
    }

    double cycles = 0, amp = 0, period = 0, freq = 0;
    EXPECT_EQ(crestTroughPeriod(curveOf(keys, values), &cycles, &amp, &period, &freq), 0);
    EXPECT_EQ(cycles, 1);
    EXPECT_DOUBLE_EQ(period, 2 * (8 - 3));
    EXPECT_DOUBLE_EQ(amp, (5 - -2) / 2.0 * 1.045);
}

TEST(CrestsAndTroughs, ShortCurves)
{
    double cycles = 7, amp = 7, period = 7, freq = 7;
    EXPECT_EQ(crestTroughPeriod(curveOf({0, 1, 2, 3}, {0, 1, 0, 1}), &cycles, &amp, &period, &freq), -1);
    EXPECT_EQ(std::make_tuple(cycles, amp, period, freq), std::make_tuple(7.0, 7.0, 7.0, 7.0));

    // 5 to 7 points: no window; zeroed outputs stay 0, the frequency as it was.
    for (int size : {5, 7}) {
        SCOPED_TRACE(size);
        Curve curve;
        for (int i = 0; i < size; ++i)
            curve.insert(i, i % 2);
        cycles = amp = period = 0;
        freq = 42;
        EXPECT_EQ(crestTroughPeriod(curve, &cycles, &amp, &period, &freq), 0);
        EXPECT_EQ(std::make_tuple(cycles, amp, period, freq), std::make_tuple(0.0, 0.0, 0.0, 42.0));
        EXPECT_EQ(findCrestsAndTroughs(curve), 0);
    }
}

TEST(DegenerateInput, EveryFunctionAnswersWithoutReadingOutsideItsInput)
{
    const Curve inputs[] = {
        Curve(),
        curveOf({1}, {2}),
        curveOf({0, 1}, {NaN, 3}),
        curveOf({0, 1, 2, 3, 4, 5, 6, 7, 8}, {NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN}),
        curveOf({0, 1, 2}, {std::numeric_limits<double>::infinity(), 0, 1}),
    };
    for (const Curve &curve : inputs) {
        SCOPED_TRACE(curve.size());
        double p = 0, q = 0, r = 0, s = 0;
        bool found = false;
        movingAverage(curve, 3);
        findCrestsAndTroughs(curve);
        crestTroughPeriod(curve, &p, &q, &r, &s);
        linearFit(curve, &p, &q);
        inverseProportionFit(curve, &p, &q);
        const Curve fitted = quadraticFit(curve, &p, &q, &r);
        EXPECT_EQ(fitted.isEmpty(), curve.size() < 3);
        derivativeCurve(curve);
        areaUnderCurve(curve);
        areaUnderCurveUniform(curve);
        interpolateKeyForValue(curve, 1, &found);
        interpolateValueForKey(curve, 0.5);
        interpolateValueForKey(curve, -3);
    }
    // Fewer than two points leave the line undefined; a key of 0 the inverse.
    double b = 0, k = 0;
    linearFit(curveOf({1}, {2}), &b, &k);
    EXPECT_TRUE(std::isnan(k));
    inverseProportionFit(curveOf({0, 1, 2}, {1, 2, 3}), &b, &k);
    EXPECT_FALSE(std::isfinite(k) && std::isfinite(b));
    EXPECT_EQ(sumOfSquares(nullptr, 0), 0);
    EXPECT_EQ(sumOfProducts(nullptr, nullptr, 0), 0);
}
