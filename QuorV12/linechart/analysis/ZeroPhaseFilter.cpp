/*
 * Designs a Butterworth band-pass and runs it over a series in both directions. The denominator
 * comes from multiplying one complex trinomial per k, while the integer numerator and its scale
 * are computed separately and combined by the caller. Filtering extends the series at both ends,
 * solves a small linear system for the starting state, makes two recursive passes with a reversal
 * between them and cuts the extension off again. Everything passes through arguments and local
 * buffers.
 */
#include "ZeroPhaseFilter.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace analysis {

namespace {

using std::numbers::pi;

bool validOrder(int n)
{
    return n >= 1 && n <= kMaxBandPassOrder;
}

// The matrix whose inverse turns the numerator and denominator into the
// filter's steady-state response to a unit step: 1 + a[1], a[2], ... down the
// first column, 1 on the diagonal from the second row on, -1 on the
// superdiagonal. a has nfilt >= 2 coefficients, a[0] = 1.
Eigen::MatrixXd steadyStateMatrix(const std::vector<double>& a)
{
    // The entries are collected as parallel row, column and value lists, so all three must be
    // appended in the same order. For three coefficients the result is the 2 x 2 matrix with rows
    // (1 + a[1], -1) and (a[2], 1); for two it is the single value 1 + a[1].
    const int nfilt = int(a.size());
    std::vector<int> rows;
    std::vector<int> cols(size_t(nfilt - 1), 0);
    std::vector<double> values{1 + a[1]};
    appendIndexRange(rows, 0, nfilt - 2, 1);
    if (nfilt > 2) {
        appendIndexRange(rows, 1, nfilt - 2, 1);
        appendIndexRange(rows, 0, nfilt - 3, 1);
        appendIndexRange(cols, 1, nfilt - 2, 1);
        appendIndexRange(cols, 1, nfilt - 2, 1);
        values.insert(values.end(), a.begin() + 2, a.end());
        values.insert(values.end(), size_t(nfilt - 2), 1.0);
        values.insert(values.end(), size_t(nfilt - 2), -1.0);
    }
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(*std::max_element(rows.begin(), rows.end()) + 1,
                                              *std::max_element(cols.begin(), cols.end()) + 1);
    for (size_t k = 0; k < values.size(); ++k)
        m(rows[k], cols[k]) = values[k];
    return m;
}

} // namespace

std::vector<int> bandPassNumerator(int n)
{
    if (!validOrder(n))
        return {};
    // Binomial row of order n (exact: each step divides a multiple of i).
    std::vector<int64_t> c(size_t(n) + 1, 0);
    c[0] = 1;
    c[1] = n;
    // Only the lower half is computed and then mirrored. The product is formed before the division
    // and exceeds 32 bits for large n, hence the 64-bit row. For n = 4, c[2] = 3 * 4 / 2 = 6.
    for (int i = 2; i <= n / 2; ++i) {
        c[size_t(i)] = (n - i + 1) * c[size_t(i - 1)] / i;
        c[size_t(n - i)] = c[size_t(i)];
    }
    c[size_t(n - 1)] = n;
    c[size_t(n)] = 1;
    for (int i = 1; i <= n; i += 2)
        c[size_t(i)] = -c[size_t(i)];

    // Alternating signs and zeros at the odd places expand (1 - z^-2)^n: n = 3 gives 1, 0, -3, 0,
    // 3, 0, -1.
    std::vector<int> numerator(size_t(2 * n) + 1, 0);
    for (int i = 0; i < n; ++i)
        numerator[size_t(2 * i)] = int(c[size_t(i)]);
    numerator[size_t(2 * n)] = int(c[size_t(n)]);
    return numerator;
}

std::vector<double> bandPassDenominator(int n, double f1, double f2)
{
    if (!validOrder(n))
        return {};
    const double cp = std::cos(pi * (f2 + f1) / 2);
    const double theta = pi * (f2 - f1) / 2;
    const double st = std::sin(theta);
    const double ct = std::cos(theta);
    const double s2t = 2 * st * ct;
    const double c2t = 2 * ct * ct - 1;

    std::vector<double> r(size_t(2 * n), 0.0);
    std::vector<double> t(size_t(2 * n), 0.0);
    // Each k yields one complex trinomial, with t for z^-1 and r for z^-2, stored as real and
    // imaginary neighbours. Indices k and n - 1 - k have equal sines and opposite cosines, so
    // their trinomials are conjugates and the full product is real up to rounding.
    for (int k = 0; k < n; ++k) {
        const double phi = pi * (2 * k + 1) / (2 * n);
        const double d = 1 + s2t * std::sin(phi);
        r[size_t(2 * k)] = c2t / d;
        r[size_t(2 * k + 1)] = s2t * std::cos(phi) / d;
        t[size_t(2 * k)] = -2 * cp * (ct + st * std::sin(phi)) / d;
        t[size_t(2 * k + 1)] = -2 * cp * st * std::cos(phi) / d;
    }

    // The real parts of the product's coefficients of z^0 .. z^-2n.
    std::vector<double> d = trinomialProduct(n, t, r);
    // Packs the real parts in place. The product starts at z^-1, so its first value moves to d[1]
    // before the leading 1 overwrites d[0]. The z^-2 value already sits at d[2], and from k = 3 on
    // the source index 2k - 2 lies ahead of the target, so nothing is overwritten before it is
    // read.
    d[1] = d[0];
    d[0] = 1;
    for (int k = 3; k <= 2 * n; ++k)
        d[size_t(k)] = d[size_t(2 * k - 2)];
    d.resize(size_t(2 * n) + 1);
    return d;
}

double bandPassScale(int n, double f1, double f2)
{
    const double ctt = 1 / std::tan(pi * (f2 - f1) / 2);
    double sr = 1;
    double si = 0;
    for (int k = 0; k < n; ++k) {
        const double phi = pi * (2 * k + 1) / (2 * n);
        const double p = ctt + std::sin(phi);
        const double q = std::cos(phi);
        // Multiplies sr + j si by p - j q with three real multiplications instead of four. The
        // imaginary parts cancel over all k, which is why only sr is used at the end. For n = 1
        // and f2 - f1 = 0.5, ctt is 1 and sr becomes 2, giving a scale of 0.5.
        const double u = (sr + si) * (p - q);
        const double v = sr * p;
        const double w = -si * q;
        sr = v - w;
        si = u - v - w;
    }
    return 1 / sr;
}

std::vector<double> trinomialProduct(int n, const std::vector<double>& b, const std::vector<double>& c)
{
    if (n < 1 || b.size() < size_t(2 * n) || c.size() < size_t(2 * n))
        return {};
    std::vector<double> a(size_t(4 * n), 0.0);
    a[0] = b[0];
    a[1] = b[1];
    a[2] = c[0];
    a[3] = c[1];
    // Multiplies the running product, of degree 2i, by trinomial i in place. Work goes from the
    // highest power down because each coefficient needs the old values of the two below it;
    // ascending order would mix in updated ones.
    for (int i = 1; i < n; ++i) {
        const double br = b[size_t(2 * i)], bi = b[size_t(2 * i + 1)];
        const double cr = c[size_t(2 * i)], ci = c[size_t(2 * i + 1)];
        const size_t top = size_t(2 * (2 * i + 1));
        const size_t below = size_t(2 * (2 * i - 1));
        a[top] += cr * a[below] - ci * a[below + 1];
        a[top + 1] += cr * a[below + 1] + ci * a[below];
        for (int j = 2 * i; j > 1; --j) {
            const size_t k = size_t(2 * j), k1 = size_t(2 * (j - 1)), k2 = size_t(2 * (j - 2));
            a[k] += br * a[k1] - bi * a[k1 + 1] + cr * a[k2] - ci * a[k2 + 1];
            a[k + 1] += br * a[k1 + 1] + bi * a[k1] + cr * a[k2 + 1] + ci * a[k2];
        }
        // The two lowest powers are handled apart because the leading 1 is not stored: it
        // contributes cr + j ci here and br + j bi below. a[0] and a[1] change last, since these
        // lines still need their old values.
        a[2] += br * a[0] - bi * a[1] + cr;
        a[3] += br * a[1] + bi * a[0] + ci;
        a[0] += br;
        a[1] += bi;
    }
    return a;
}

void iirFilter(std::vector<double> b, std::vector<double> a, const std::vector<double>& x,
               std::vector<double>& y, std::vector<double>& zi)
{
    if (a.empty())
        throw std::domain_error("The feedback filter coefficients are empty.");
    if (std::all_of(a.begin(), a.end(), [](double v) { return v == 0; }))
        throw std::domain_error("At least one of the feedback filter coefficients has to be non-zero.");
    if (a[0] == 0)
        throw std::domain_error("First feedback coefficient has to be non-zero.");

    // A copy is needed, as the first division turns a[0] itself into 1.
    const double a0 = a[0];
    if (a0 != 1) {
        for (double& v : a)
            v /= a0;
        for (double& v : b)
            v /= a0;
    }
    const size_t m = std::max(a.size(), b.size());
    a.resize(m, 0.0);
    b.resize(m, 0.0);
    // m - 1 values of state, and one zero above them that the recurrence reads.
    zi.resize(m - 1, 0.0);
    zi.resize(m, 0.0);

    // Output goes to a separate buffer because the recurrence reads earlier samples of x, so y may
    // be the same vector as x.
    std::vector<double> out(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        // Rebuilds the sum of past terms from the highest lag down, so zi[0] ends up holding all
        // of it. During the first m - 1 samples the chain starts at lag i and picks up the initial
        // zi[i]; after that it starts from the extra zero.
        for (size_t j = std::min(m - 1, i); j >= 1; --j)
            zi[j - 1] = b[j] * x[i - j] - a[j] * out[i - j] + zi[j];
        out[i] = b[0] * x[i] + zi[0];
    }
    zi.resize(m - 1);
    y = std::move(out);
}

std::vector<double> subvector_reverse(const std::vector<double>& v, int end, int start)
{
    const int64_t stop = int64_t(end) + 1;
    // The unsigned cast also rejects a negative stop, and the 64-bit sum keeps end + 1 from
    // overflowing. For v = 10, 11, 12, 13 with end 2 and start 1 the result is 12, 11.
    if (uint64_t(stop) >= v.size() || start < 0 || size_t(start) >= v.size() || stop < start)
        throw std::domain_error("The subvector_reverse Outbound memory.");
    return std::vector<double>(v.rend() - stop, v.rend() - start);
}

void appendIndexRange(std::vector<int>& list, int start, int end, int step)
{
    if (step < 1)
        return;
    // The 64-bit counter can step past the largest int, so the loop ends even when end is INT_MAX.
    for (int64_t i = start; i <= end; i += step)
        list.push_back(int(i));
}

void zeroPhaseFilter(std::vector<double> b, std::vector<double> a, const std::vector<double>& x,
                     std::vector<double>& y)
{
    const int nfilt = int(std::max(a.size(), b.size()));
    const int nfact = 3 * (nfilt - 1); // samples of odd reflection at each end
    if (int64_t(x.size()) <= nfact)
        throw std::domain_error("Input data too short! Data must have length more than 3 times filter order.");
    a.resize(size_t(nfilt), 0.0);
    b.resize(size_t(nfilt), 0.0);

    const int size = int(x.size());
    std::vector<double> s1;
    try {
        // The slices leave out x.front() and x.back(), the points they are reflected about. With a
        // single coefficient nfact is 0 and the left slice is empty, so the function returns
        // before the matrix code, which needs two.
        std::vector<double> left = subvector_reverse(x, nfact, 1);
        if (left.empty())
            return;
        std::vector<double> right = subvector_reverse(x, size - 2, size - nfact - 1);
        if (right.empty())
            return;
        // Reflects through the end point rather than mirroring, so level and slope carry on: with
        // x.front() = 100, a neighbour of 103 becomes 97.
        for (double& v : left)
            v = 2 * x.front() - v;
        for (double& v : right)
            v = 2 * x.back() - v;
        s1.reserve(x.size() + 2 * size_t(nfact));
        s1.insert(s1.end(), left.begin(), left.end());
        s1.insert(s1.end(), x.begin(), x.end());
        s1.insert(s1.end(), right.begin(), right.end());
    } catch (const std::domain_error& e) {
        throw std::runtime_error(e.what());
    }

    // The steady state below assumes a[0] = 1; iirFilter reports a zero a[0].
    if (a[0] != 0 && a[0] != 1) {
        const double a0 = a[0];
        for (double& v : a)
            v /= a0;
        for (double& v : b)
            v /= a0;
    }
    // Solves for the state in which a constant input of 1 gives a constant output. With b = 0.25,
    // 0.25 and a = 1, -0.5 the state is (0.25 + 0.125) / 0.5 = 0.75, and the first output 0.25 +
    // 0.75 = 1 is already the settled value. The filter is linear, so stateFor scales this by the
    // first sample.
    Eigen::VectorXd rhs(nfilt - 1);
    for (int i = 1; i < nfilt; ++i)
        rhs(i - 1) = b[size_t(i)] - b[0] * a[size_t(i)];
    const Eigen::VectorXd z0 = steadyStateMatrix(a).partialPivLu().solve(rhs);
    const auto stateFor = [&z0](double first) {
        std::vector<double> zi(size_t(z0.size()));
        for (Eigen::Index i = 0; i < z0.size(); ++i)
            zi[size_t(i)] = z0(i) * first;
        return zi;
    };

    std::vector<double> s2;
    std::vector<double> zi = stateFor(s1.front());
    iirFilter(b, a, s1, s2, zi);
    std::reverse(s2.begin(), s2.end());
    // Must follow the reversal, so that the level is that of the sample the backward pass meets
    // first. The first pass also replaced zi, so it cannot be reused.
    zi = stateFor(s2.front());
    iirFilter(b, a, s2, s1, zi);

    try {
        // s1 is now in reversed time; this one slice restores the order and drops nfact samples at
        // each end, leaving as many values as x has.
        y = subvector_reverse(s1, int(s1.size()) - nfact - 1, nfact);
    } catch (const std::domain_error& e) {
        throw std::runtime_error(e.what());
    }
}

} // namespace analysis
