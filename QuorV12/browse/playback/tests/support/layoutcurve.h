#pragma once

#include "charts/curverecords.h"

// A curve of a play-back layout on chart `chart`: variable `y` against `x`,
// line shown, points hidden.
lT_curveProerty layoutCurve(int chart, const QString &key, const QString &x, const QString &y);
