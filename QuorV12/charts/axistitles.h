#pragma once

#include <QString>

class QCPAxis;
class QCustomPlot;

// From now on, at each layout, a title of the plot's x or y axis too long for
// its axis is shortened with an ellipsis, and the tool tip over it has it
// whole.
void shortenAxisTitlesToFit(QCustomPlot *plot);
// The title an axis of such a plot was given, whole however it is shown.
QString wholeAxisTitle(const QCPAxis *axis);
