#pragma once

// The derived curves both chart families draw from a curve's source points
// (key to value): the three fits with their formula texts, and the shaded
// area with its integral.

#include <QMap>
#include <QString>

class CustomPlotEx;
class QCPGraph;
class QLabel;

struct FittedCurve
{
    bool ok = false; // false: a coefficient is not finite (the caller warns)
    QMap<double, double> points;
    QString formula;
};

// y = kx + b drawn as two points from −5·n to |first − x1| + last; "y=%1x+%2" (6 digits).
FittedCurve straightLineFit(const QMap<double, double> &source);
// y = ax² + bx + c over `width` samples; at most 2 points fail.
FittedCurve parabolaFit(const QMap<double, double> &source, int width);
// y = k/x + b in about 3000 steps, x = 0 and non-finite samples left out;
// "y=%1x^-1+%2" or "-%2" (3 decimals).
FittedCurve reciprocalFit(const QMap<double, double> &source);

// The name of a derived curve's kind (1 … 12 of the curve operations), empty
// for the operations that derive no curve.
QString derivedKindText(int kind);
// A derived curve's name: its kind's text and its number (直线拟合1).
QString derivedCurveName(const QString &kindText, int number);
// True for the kinds that only add an empty named curve.
bool isPlaceholderKind(int kind);
// The warning of a fit that cannot be drawn, over `window`'s title.
void warnFitFailure(const QString &title);

// Shades the area under `points` on the plot and shows "积分:" with its value;
// the graph and the label are made on first use and kept by the caller.
void showArea(CustomPlotEx *plot, QCPGraph *&graph, QLabel *&label, const QMap<double, double> &points,
              const QString &key);
void hideArea(CustomPlotEx *plot, QCPGraph *graph, QLabel *label);
