#pragma once

class QCPAxis;
struct QCPRange;

// The axes of the experiments' growing curves only widen, so what a pupil has
// seen never leaves the plot: new points (their keys and values spanning
// `keys` and `values`) beyond the top of the y axis move it to the highest
// value plus a fifth of the new span, and likewise below its bottom; a key
// beyond the right of the x axis moves it to that key plus a fifth of its
// distance from the axis's lower bound, and a key left of the lower bound
// becomes the lower bound.
void widenRanges(QCPAxis *xAxis, QCPAxis *yAxis, const QCPRange &keys, const QCPRange &values);
