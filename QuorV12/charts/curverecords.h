#pragma once

// The records of one curve of a chart and of its two parts (points and
// line). They cross queued connections, live as item data of the curve lists
// and as the property "curveProerty" of every curve of a line chart. The
// graph view's chart family uses the same types under the names without the
// "lT_" prefix; both names are registered, so the string connections of both
// families work.

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>

// The shape of the points (scatter shapes of the plotting library: 0 none,
// 5 disc, 6 square, 7 diamond, 8 star, 9 triangle) or the style of the line
// (0 none, 1 line). The point part reads pointStyle, the line part lineStyle.
union lT_curveStyle
{
    enum PointStyle : std::int32_t { ssNone = 0, ssDisc = 5, ssSquare = 6, ssDiamond = 7, ssStar = 8, ssTriangle = 9 };
    enum LineStyle : std::int32_t { lsNone = 0, lsLine = 1 };
    PointStyle pointStyle;
    LineStyle lineStyle;
    // Left as it is, as the plotting library's enumerations would be; the
    // records that hold one value-initialise it.
    lT_curveStyle() {}
    lT_curveStyle(int value) : pointStyle(PointStyle(value)) {}
    int value() const { return int(pointStyle); }
};
static_assert(sizeof(lT_curveStyle) == 4);

enum lT_curveParts : std::int32_t { curvePoint = 0, curveLine = 1 };

enum LT_FITTING : std::int32_t {
    LT_NONE = 0,
    LT_LINE = 1,
    LT_PARABOLA = 2,
    LT_POLYNOMIAL = 3,
    LT_LOGARITHM = 4,
    LT_RECIPROCAL = 5,
    LT_HYPERBOLA = 6,
    LT_SINE = 7,
    LT_COSINE = 8,
    LT_INTEGRAL = 9,
    LT_CANCEL_INTEGRAL = 10,
    LT_DIFFERENTIAL = 11,
    LT_DERIVATIVE = 12,
    LT_OVERLAY = 13,
};

// One part of a curve. In a change notification a smoothness of -1 means
// "unchanged".
struct lT_curvePartsProerty
{
    bool show = false;
    int size = 0;       // point size or line width in pixels
    int smoothness = 0; // moving-average window; 0 or less: none
    QColor color;
    lT_curveStyle style = lT_curveStyle(0);
};
bool operator==(const lT_curvePartsProerty &a, const lT_curvePartsProerty &b);

struct lT_curveProerty
{
    int chartIndex = 0; // the chart inside its unit view (row of its heading)
    QString curveName;
    QString curveKey; // unique within the unit view
    lT_curvePartsProerty pointProerty;
    lT_curvePartsProerty lineProerty; // its colour is the curve's colour
    int sensorKind = 0;               // carried unchanged, set by the producer
    bool visible = true;
    bool isY2Axis = false;
    QString xVarColumn;
    QString yVarColumn;
    QVariant xName; // texts
    QVariant xUnit;
    QVariant yName;
    QVariant yUnit;
};
bool operator==(const lT_curveProerty &a, const lT_curveProerty &b);

// The graph view's names of the same records.
using curveStyle = lT_curveStyle;
using curvePartsProerty = lT_curvePartsProerty;
using curveProerty = lT_curveProerty;
using curveParts = lT_curveParts;
using FITTING = LT_FITTING;

Q_DECLARE_METATYPE(lT_curveStyle)
Q_DECLARE_METATYPE(lT_curvePartsProerty)
Q_DECLARE_METATYPE(lT_curveProerty)
Q_DECLARE_METATYPE(lT_curveParts)
Q_DECLARE_METATYPE(LT_FITTING)

// Registers every record under both families' names; safe to call again.
void registerCurveRecordTypes();
