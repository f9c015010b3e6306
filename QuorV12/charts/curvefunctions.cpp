#include "curvefunctions.h"

#include "shell/base/logcategories.h"

#include <QPointF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

struct Samples
{
    QVector<double> keys;
    QVector<double> values;
};

Samples samplesOf(const QMap<double, double> &curve)
{
    Samples s;
    s.keys.reserve(curve.size());
    s.values.reserve(curve.size());
    for (auto it = curve.cbegin(); it != curve.cend(); ++it) {
        s.keys.append(it.key());
        s.values.append(it.value());
    }
    return s;
}

Samples samplesOf(const QList<QPointF> &points)
{
    Samples s;
    s.keys.reserve(points.size());
    s.values.reserve(points.size());
    for (const QPointF &p : points) {
        s.keys.append(p.x());
        s.values.append(p.y());
    }
    return s;
}

// Crests and troughs of the seven-point pattern, in key order, cut to an even
// number. A window's middle point is an extreme when the window rises into it
// and falls out of it (or the reverse) with one of its three middle values
// beyond both shoulders; after a find the next window starts three later.
QVector<QPointF> countedExtremes(const Samples &s)
{
    QMap<double, double> found;
    const int size = int(s.values.size());
    const double *w = s.values.constData();
    for (int i = 0; i < size - 7;) {
        const double *v = w + i;
        const bool crest = v[0] < v[1] && v[5] > v[6]
                           && ((v[2] > v[1] && v[2] > v[5]) || (v[3] > v[1] && v[3] > v[5])
                               || (v[4] > v[1] && v[4] > v[5]));
        const bool trough = !crest && v[0] > v[1] && v[6] > v[5]
                            && ((v[2] < v[1] && v[2] < v[5]) || (v[3] < v[1] && v[3] < v[5])
                                || (v[4] < v[1] && v[4] < v[5]));
        if (crest || trough) {
            const double key = s.keys[i + 3];
            found.insert(key, v[3]);
            qCDebug(lcQuorCharts) << (crest ? "波峰(bf):" : "波谷(bg):") << key;
            i += 3;
        } else {
            ++i;
        }
    }
    QVector<QPointF> extremes;
    const int counted = int(found.size()) & ~1;
    extremes.reserve(counted);
    for (auto it = found.cbegin(); extremes.size() < counted; ++it)
        extremes.append(QPointF(it.key(), it.value()));
    return extremes;
}

// Key and value moments about their means. Sums of raw powers lose every
// digit once the keys lie far from zero (a run recorded an hour into a lesson
// has keys near 3600 s, and Σx⁴ then swamps the differences the fit needs);
// about the mean key, scaled to about ±1, they stay well conditioned.
struct CentredSums
{
    double meanX = 0, meanY = 0, scale = 1;
    double t2 = 0, t3 = 0, t4 = 0; // Σt², Σt³, Σt⁴ with t = (x − meanX) / scale
    double ty = 0, t2y = 0;        // Σt·(y − meanY), Σt²·(y − meanY)
    int n = 0;
};

CentredSums centredSums(const double *x, const double *y, int n)
{
    CentredSums s;
    s.n = n;
    for (int i = 0; i < n; ++i) {
        s.meanX += x[i];
        s.meanY += y[i];
    }
    s.meanX /= n;
    s.meanY /= n;
    double spread = 0;
    for (int i = 0; i < n; ++i)
        spread = std::max(spread, std::abs(x[i] - s.meanX));
    if (spread > 0 && std::isfinite(spread))
        s.scale = spread;
    for (int i = 0; i < n; ++i) {
        const double t = (x[i] - s.meanX) / s.scale;
        const double dy = y[i] - s.meanY;
        s.t2 += t * t;
        s.t3 += t * t * t;
        s.t4 += t * t * t * t;
        s.ty += t * dy;
        s.t2y += t * t * dy;
    }
    return s;
}

// The least-squares line through (x[i], y[i]): slope k, intercept b; both
// NaN when fewer than two of the x differ (rounding would otherwise leave a
// huge finite slope for points that share one x).
void leastSquaresLine(const QVector<double> &x, const QVector<double> &y, double *b, double *k)
{
    const auto [lowest, highest] = std::minmax_element(x.cbegin(), x.cend());
    if (x.size() < 2 || !(*lowest < *highest)) {
        *b = *k = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const CentredSums s = centredSums(x.constData(), y.constData(), int(x.size()));
    const double slope = s.ty / s.t2 / s.scale;
    *b = s.meanY - slope * s.meanX;
    *k = slope;
}

// The least-squares line through the samples over 1 / key.
void inverseLine(Samples s, double *b, double *k)
{
    for (double &key : s.keys)
        key = 1 / key;
    leastSquaresLine(s.keys, s.values, b, k);
}

// At least three different keys: the lowest, the highest and one between.
bool threeDistinctKeys(const double *x, int n)
{
    if (n < 3)
        return false;
    const auto [lowest, highest] = std::minmax_element(x, x + n);
    return std::any_of(x, x + n, [lowest = *lowest, highest = *highest](double key) {
        return lowest < key && key < highest;
    });
}

} // namespace

QMap<double, double> movingAverage(QMap<double, double> curve, int n)
{
    if (n < 1 || curve.size() < n)
        return curve;
    // Each window reads only positions at or behind its own, none of them
    // replaced yet, so the means are those of the original values.
    const QVector<double> values = samplesOf(curve).values;
    const int last = int(values.size()) - n; // positions 0 … last − 1 change
    auto it = curve.begin();
    for (int i = 0; i < last; ++i, ++it) {
        double sum = 0;
        for (int j = i; j < i + n; ++j)
            sum += values[j];
        it.value() = sum / n;
    }
    return curve;
}

double findCrestsAndTroughs(const QMap<double, double> &curve)
{
    if (curve.size() < 7)
        return 0;
    const QVector<QPointF> extremes = countedExtremes(samplesOf(curve));
    const int m = int(extremes.size());
    if (m < 2)
        return 0;
    double sum = 0;
    for (int j = 0; j + 1 < m; ++j)
        sum += extremes[j + 1].x() - extremes[j].x();
    const double period = 2 * (sum / (m - 1));
    return period == 0 ? 0 : 1 / period;
}

int crestTroughPeriod(const QMap<double, double> &curve, double *cycles, double *amplitude,
                      double *period, double *frequency)
{
    if (curve.size() < 5)
        return -1;
    const QVector<QPointF> extremes = countedExtremes(samplesOf(curve));
    const int m = int(extremes.size());
    *cycles = m * 0.5;
    for (int j = 0; j + 1 < m; ++j) {
        *amplitude += std::abs(extremes[j + 1].y() - extremes[j].y()) / 2;
        *period += extremes[j + 1].x() - extremes[j].x();
    }
    // Without extremes there is nothing to average (m − 1 would be −1).
    if (m >= 2) {
        *amplitude = *amplitude / (m - 1) * 1.045;
        *period = *period * 2 / (m - 1);
    }
    if (*period != 0)
        *frequency = 1 / *period;
    return 0;
}

QMap<double, double> linearFit(const QMap<double, double> &curve, double *b, double *k)
{
    const Samples s = samplesOf(curve);
    leastSquaresLine(s.keys, s.values, b, k);
    return {};
}

void linearFit(const QList<QPointF> &points, double *b, double *k)
{
    const Samples s = samplesOf(points);
    leastSquaresLine(s.keys, s.values, b, k);
}

QMap<double, double> inverseProportionFit(const QMap<double, double> &curve, double *b,
                                          double *k)
{
    inverseLine(samplesOf(curve), b, k);
    return {};
}

void inverseProportionFit(const QList<QPointF> &points, double *b, double *k)
{
    inverseLine(samplesOf(points), b, k);
}

double *quadraticFitSums(const double *x, const double *y, int n)
{
    static double coefficients[3];
    // Through two keys every parabola of a family fits as well as the next;
    // rounding would pick an arbitrary one with finite coefficients.
    if (!threeDistinctKeys(x, n)) {
        std::fill(std::begin(coefficients), std::end(coefficients), std::numeric_limits<double>::quiet_NaN());
        return coefficients;
    }
    // y = α·t² + β·t + γ in the centred, scaled key t = (x − m) / s; the
    // centred value sums make the t² column orthogonal to the constant.
    const CentredSums s = centredSums(x, y, n);
    const double u2 = s.t4 - s.t2 * s.t2 / n; // Σ(t² − Σt²/n)²
    const double alpha = (s.t2y * s.t2 - s.ty * s.t3) / (u2 * s.t2 - s.t3 * s.t3);
    const double beta = (s.ty - s.t3 * alpha) / s.t2;
    const double gamma = s.meanY - alpha * s.t2 / n;
    // Back to x: a·(x − m)² + b′·(x − m) + γ, expanded about zero.
    const double a = alpha / (s.scale * s.scale);
    const double slope = beta / s.scale;
    coefficients[0] = a;
    coefficients[1] = slope - 2 * a * s.meanX;
    coefficients[2] = (a * s.meanX - slope) * s.meanX + gamma;
    return coefficients;
}

QMap<double, double> quadraticFit(const QMap<double, double> &curve, double *c, double *b,
                                  double *a)
{
    const Samples s = samplesOf(curve);
    const int n = int(s.keys.size());
    const double *abc = quadraticFitSums(s.keys.constData(), s.values.constData(), n);
    *c = abc[2];
    *b = abc[1];
    *a = abc[0];
    QMap<double, double> fitted;
    if (n < 3)
        return fitted; // no parabola (the keys of a curve differ)
    const double first = s.keys.first();
    const double last = s.keys.last();
    const double width = last - first;
    for (int m = 0; m < 3 * n; ++m) {
        const double x = last + width - m * width / n;
        fitted.insert(x, *a * x * x + *b * x + *c);
    }
    return fitted;
}

QMap<double, double> quadraticFitForChart(const QMap<double, double> &curve, double *c,
                                          double *b, double *a)
{
    return quadraticFit(curve, c, b, a);
}

void quadraticFitForChart(const QList<QPointF> &points, double *c, double *b, double *a)
{
    const Samples s = samplesOf(points);
    const double *abc = quadraticFitSums(s.keys.constData(), s.values.constData(), int(s.keys.size()));
    *c = abc[2];
    *b = abc[1];
    *a = abc[0];
}

double sumOfSquares(const double *x, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += x[i] * x[i];
    return sum;
}

double sumOfProducts(const double *x, const double *y, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += x[i] * y[i];
    return sum;
}

QMap<double, double> derivativeCurve(const QMap<double, double> &curve)
{
    QMap<double, double> slopes;
    if (curve.size() < 3)
        return slopes;
    for (auto q = std::next(curve.cbegin()); q != curve.cend(); ++q) {
        const auto p = std::prev(q);
        slopes.insert(q.key(), (q.value() - p.value()) / (q.key() - p.key()));
    }
    return slopes;
}

double areaUnderCurve(const QMap<double, double> &curve)
{
    if (curve.size() < 2)
        return 0;
    double area = 0;
    for (auto q = std::next(curve.cbegin()); q != curve.cend(); ++q) {
        const auto p = std::prev(q);
        area += (q.key() - p.key()) * (p.value() + q.value()) / 2;
    }
    return area;
}

double areaUnderCurveUniform(const QMap<double, double> &curve)
{
    if (curve.size() < 2)
        return 0;
    const double step = std::next(curve.cbegin()).key() - curve.cbegin().key();
    double sum = (curve.first() + curve.last()) / 2;
    for (auto it = std::next(curve.cbegin()); it != std::prev(curve.cend()); ++it)
        sum += it.value();
    return step * sum;
}

double interpolateKeyForValue(const QMap<double, double> &curve, double y, bool *found)
{
    *found = true;
    auto lower = curve.cend();
    auto upper = curve.cend();
    for (auto it = curve.cbegin(); it != curve.cend(); ++it) {
        if (it.value() < y) {
            lower = it;
        } else if (it.value() == y) {
            return it.key();
        } else if (it.value() > y && upper == curve.cend()) {
            upper = it;
        }
    }
    if (lower == curve.cend() || upper == curve.cend()) {
        *found = false;
        return -1;
    }
    const double slope = (upper.value() - lower.value()) / (upper.key() - lower.key());
    return (y - (upper.value() - slope * upper.key())) / slope;
}

double interpolateValueForKey(const QMap<double, double> &curve, double x)
{
    const auto exact = curve.constFind(x);
    if (exact != curve.cend())
        return exact.value();
    const auto p = curve.upperBound(x);
    if (p == curve.cend())
        return 0;
    if (p == curve.cbegin())
        return p.value();
    const auto q = std::prev(p);
    const double slope = (q.value() - p.value()) / (q.key() - p.key());
    return q.value() + slope * (x - q.key());
}
