/*
 * Builds one curve record for the tests, using `key` as both name and key so that either
 * identifies the same curve.
 */
#include "layoutcurve.h"

lT_curveProerty layoutCurve(int chart, const QString &key, const QString &x, const QString &y)
{
    lT_curveProerty r;
    r.chartIndex = chart;
    r.curveName = key;
    r.curveKey = key;
    r.pointProerty = {false, 3, 0, QColor(0, 0, 255), lT_curveStyle(0)};
    r.lineProerty = {true, 2, 0, QColor(0, 0, 255), lT_curveStyle(1)};
    r.visible = true;
    r.xVarColumn = x;
    r.yVarColumn = y;
    return r;
}
