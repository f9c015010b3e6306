/*
 * Compares curve records field by field and registers them with Qt's meta-type system, so that
 * queued connections and variants can carry them. Comparing two curves uses the part comparison
 * twice, for the points and for the line.
 */
#include "curverecords.h"

bool operator==(const lT_curvePartsProerty &a, const lT_curvePartsProerty &b)
{
    // The style is a union without a comparison of its own, so its integer value stands in for it.
    return a.show == b.show && a.size == b.size && a.smoothness == b.smoothness && a.color == b.color
           && a.style.value() == b.style.value();
}

bool operator==(const lT_curveProerty &a, const lT_curveProerty &b)
{
    // The chart index counts too: the same curve moved to another chart compares unequal.
    return a.chartIndex == b.chartIndex && a.curveName == b.curveName && a.curveKey == b.curveKey
           && a.pointProerty == b.pointProerty && a.lineProerty == b.lineProerty
           && a.sensorKind == b.sensorKind && a.visible == b.visible
           && a.isY2Axis == b.isY2Axis && a.xVarColumn == b.xVarColumn && a.yVarColumn == b.yVarColumn
           && a.xName == b.xName && a.xUnit == b.xUnit && a.yName == b.yName && a.yUnit == b.yUnit;
}

void registerCurveRecordTypes()
{
    qRegisterMetaType<lT_curveStyle>("lT_curveStyle");
    qRegisterMetaType<lT_curvePartsProerty>("lT_curvePartsProerty");
    qRegisterMetaType<lT_curveProerty>("lT_curveProerty");
    qRegisterMetaType<lT_curveParts>("lT_curveParts");
    qRegisterMetaType<LT_FITTING>("LT_FITTING");
    qRegisterMetaType<lT_curveStyle>("curveStyle");
    qRegisterMetaType<lT_curvePartsProerty>("curvePartsProerty");
    qRegisterMetaType<lT_curveProerty>("curveProerty");
    qRegisterMetaType<lT_curveParts>("curveParts");
    qRegisterMetaType<LT_FITTING>("FITTING");
}
