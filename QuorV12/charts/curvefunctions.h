#pragma once

#include <QList>
#include <QMap>
#include <QPointF>

// Evaluations of one measured curve: key (as a rule time in seconds) to
// value, keys ascending. None of them changes the caller's curve; those that
// give a curve give a new one. Degenerate input gives the values stated
// below (often NaN); the callers judge the results.

// Each value at positions 0 … size − n − 1 becomes the mean of the n values
// from its own position on; the last n values and every key stay. A curve of
// fewer than n points, or a window n < 1, comes back unchanged.
QMap<double, double> movingAverage(QMap<double, double> curve, int n);

// The oscillation frequency (1 / period) from the crests and troughs of the
// seven-point pattern, only an even number of them counted; 0 when fewer than
// two count or the curve has fewer than 7 points.
double findCrestsAndTroughs(const QMap<double, double> &curve);

// From the same extremes: the number of full periods, the amplitude (mean half
// swing × 1.045), the period and 1 / period. Amplitude and period are added to
// what the caller's variables hold, so callers zero all four first; the
// frequency is left alone when the period is 0. Returns -1 (outputs untouched)
// for fewer than 5 points, else 0.
int crestTroughPeriod(const QMap<double, double> &curve, double *cycles, double *amplitude,
                      double *period, double *frequency);

// Least-squares line y = k·x + b. The returned curve is always empty.
QMap<double, double> linearFit(const QMap<double, double> &curve, double *b, double *k);
// The same over measured points in any order, where several may share an x
// (each counts): fewer than two distinct x leave k and b not finite.
void linearFit(const QList<QPointF> &points, double *b, double *k);
// Least-squares y = k/x + b (the line over 1 / key). The returned curve is
// always empty.
QMap<double, double> inverseProportionFit(const QMap<double, double> &curve, double *b,
                                          double *k);
// The same over measured points in any order, where several may share an x.
void inverseProportionFit(const QList<QPointF> &points, double *b, double *k);
// Least-squares parabola y = a·x² + b·x + c, and the parabola as a curve of
// 3·n points at the data's mean step over its key range widened by its own
// width on each side. Fewer than three keys give no parabola: a, b and c
// not finite and an empty fitted curve.
QMap<double, double> quadraticFit(const QMap<double, double> &curve, double *c, double *b,
                                  double *a);
// The same as quadraticFit, under the name the charts call.
QMap<double, double> quadraticFitForChart(const QMap<double, double> &curve, double *c,
                                          double *b, double *a);
// The coefficients alone, over measured points in any order, where several
// may share an x (each counts): fewer than three distinct x leave them not
// finite.
void quadraticFitForChart(const QList<QPointF> &points, double *c, double *b, double *a);
// The parabola's {a, b, c} over n keys x and values y, in static storage that
// the next call overwrites (GUI thread only); all three NaN for fewer than
// three distinct keys.
double *quadraticFitSums(const double *x, const double *y, int n);

double sumOfSquares(const double *x, int n);
double sumOfProducts(const double *x, const double *y, int n);

// The slope between each pair of neighbours, at the later key; empty for
// fewer than 3 points.
QMap<double, double> derivativeCurve(const QMap<double, double> &curve);

// Area by the trapezoid rule over the real key steps; 0 for fewer than 2
// points.
double areaUnderCurve(const QMap<double, double> &curve);
// Area by the trapezoid rule with the first key step taken as every step's
// width; 0 for fewer than 2 points.
double areaUnderCurveUniform(const QMap<double, double> &curve);

// The key at which the curve reaches y: the key of the first point valued
// exactly y, else on the line through the last point below y and the first
// point above it. -1 with *found false when the curve stays on one side.
double interpolateKeyForValue(const QMap<double, double> &curve, double y, bool *found);
// The value at key x: the stored value, else linear between the neighbours;
// the first value before the first key, 0 beyond the last key or on an empty
// curve.
double interpolateValueForKey(const QMap<double, double> &curve, double x);
