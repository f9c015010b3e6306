#pragma once

// What the windows of work against speed (4006, 4007) share: the plots of
// the work W against v, √v, v² and v³, each with its measured points in
// graph 0 and its fitted line in graph 1; the page of the W-√v plot, whose
// key label stands beneath it; and the fit that leaves the earlier line where
// it draws none.

#include "cartconduct.h"

#include <QMap>
#include <QString>

class CustomPlotEx;
class QAbstractButton;
class QWidget;

// A W plot: its axis labels, the starting ranges, red discs for the points
// and a red line of width 2 for the fit.
void styleWorkPlot(CustomPlotEx *plot, const QString &keyLabel, const QString &valueLabel);
// The W-√v plot on a white page named "customPlot3Widget" with its key
// label, "√v(√m/s)", beneath it.
QWidget *rootPlotPage(CustomPlotEx *plot);

// The points of a graph, key to value (a key twice keeps its later value).
QMap<double, double> graphPoints(const CustomPlotEx *plot, int graph);
// The icons of the buttons that compute the √v, v² and v³ rows: usable or not.
void showDerivedIcons(QAbstractButton *sqrtButton, QAbstractButton *pow2Button, QAbstractButton *pow3Button,
                      bool usable);

// One point of graph 0 at the key removed (none when there is none).
void removePointAt(CustomPlotEx *plot, double key);
// The plot's points fitted with at least `minimumPoints` keys
// (fitStraightLine); too few points or a failed fit leave the earlier line.
// True when a line was drawn, its slope then in `slope`.
bool refitWorkPlot(QWidget *window, CustomPlotEx *plot, int minimumPoints, cartFitReach reach, double *slope);
