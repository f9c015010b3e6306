#pragma once

// Digital Butterworth band-pass design (bilinear transform), a direct-form IIR
// filter with initial and final state, and forward-backward (zero-phase)
// filtering with odd reflection at both ends and steady-state initial
// conditions. Free functions on lists of doubles: no state between calls, any
// thread.
//
// Frequencies are fractions of half the sampling rate (1.0 is Nyquist); a
// band-pass of order n has 2n+1 coefficients in each list, its numerator being
//   b[i] = bandPassNumerator(n)[i] * bandPassScale(n, f1, f2).

#include <vector>

namespace analysis {

// The highest order whose numerator fits 32-bit integers (C(33, 16)).
inline constexpr int kMaxBandPassOrder = 33;

// The 2n+1 integers of the band-pass numerator (for n = 2: 1, 0, -2, 0, 1);
// empty for n outside 1 .. kMaxBandPassOrder.
std::vector<int> bandPassNumerator(int n);

// The 2n+1 denominator coefficients a[0..2n] (a[0] = 1) of the band
// f1 .. f2; empty for n outside 1 .. kMaxBandPassOrder.
std::vector<double> bandPassDenominator(int n, double f1, double f2);

// The factor that scales the integer numerator to unit gain at the band centre.
double bandPassScale(int n, double f1, double f2);

// Multiplies the n trinomials 1 + (b[2i] + j b[2i+1]) z^-1 + (c[2i] + j c[2i+1]) z^-2
// and returns the coefficients of z^-1 .. z^-2n as 4n doubles (real,
// imaginary; the leading 1 is implied); empty for n < 1 or when b or c hold
// fewer than 2n doubles.
std::vector<double> trinomialProduct(int n, const std::vector<double>& b, const std::vector<double>& c);

// Filters x into y (same length) with numerator b and denominator a. zi is
// the state: read as the initial state (zero-padded to m-1 values, m the
// longer coefficient list) and replaced by the state the last output was
// computed from. Throws std::domain_error for empty or zero feedback
// coefficients; y and zi are then untouched.
void iirFilter(std::vector<double> b, std::vector<double> a, const std::vector<double>& x,
               std::vector<double>& y, std::vector<double>& zi);

// Filters x forward and backward into y (same length), so the result has no
// phase shift. The ends are extended by odd reflection over 3 * (m - 1)
// samples and each pass starts in the filter's steady state. Throws
// std::domain_error when x has no more than 3 * (m - 1) samples or for bad
// feedback coefficients, std::runtime_error when x is too short for the edge
// extension; y is then untouched. With m = 1 there is nothing to extend and y
// is left untouched.
void zeroPhaseFilter(std::vector<double> b, std::vector<double> a, const std::vector<double>& x,
                     std::vector<double>& y);

// v[start .. end] in reverse order (empty when end + 1 == start). Throws
// std::domain_error unless 0 <= start < |v|, 0 <= end + 1 < |v| and
// start <= end + 1: the last element of v is never part of the slice.
std::vector<double> subvector_reverse(const std::vector<double>& v, int end, int start);

// Appends start, start + step, ... while <= end; nothing when end < start or
// step < 1.
void appendIndexRange(std::vector<int>& list, int start, int end, int step);

} // namespace analysis
