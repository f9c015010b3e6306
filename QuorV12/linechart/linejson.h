#pragma once

// The pieces of a curve's "line" object in the experiment document that both
// chart families write the same way.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>

// 2 line and points, 0 line only, 1 points only, 3 neither.
int lineShowType(bool lineShown, bool pointsShown);
// The curve's kind for readers: 0 (a measured curve) 1, 13 (an overlay copy)
// 4, 9 5, anything else 3.
int lineKind(int lineType);
// 0xRRGGBB, the alpha dropped.
qint64 lineColorValue(const QColor &color);

struct curvePartsLook
{
    bool show = false;
    int size = 0;
    int style = 0;
    QColor color;
};

// The members both families fill alike: show type, styles, colours, sizes.
void writeLineLook(QJsonObject &line, const curvePartsLook &points, const curvePartsLook &lineLook);
