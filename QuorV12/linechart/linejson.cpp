/*
 * Turns a curve's look into the members of its JSON line object; writeLineLook derives the show
 * type and both colours through the small functions before it and passes styles and sizes on
 * unchanged.
 */
#include "linejson.h"

int lineShowType(bool lineShown, bool pointsShown)
{
    if (lineShown)
        return pointsShown ? 2 : 0;
    return pointsShown ? 1 : 3;
}

int lineKind(int lineType)
{
    switch (lineType) {
    case 0:
        return 1;
    case 13:
        return 4;
    case 9:
        return 5;
    default:
        return 3;
    }
}

qint64 lineColorValue(const QColor &color)
{
    // rgb() carries the alpha in its top byte; masked, opaque red gives 16711680.
    return qint64(color.rgb() & 0xffffffu);
}

void writeLineLook(QJsonObject &line, const curvePartsLook &points, const curvePartsLook &lineLook)
{
    line.insert(QStringLiteral("lineShowType"), lineShowType(lineLook.show, points.show));
    line.insert(QStringLiteral("lineStyle"), lineLook.style);
    line.insert(QStringLiteral("lineColor"), lineColorValue(lineLook.color));
    line.insert(QStringLiteral("lineSize"), lineLook.size);
    line.insert(QStringLiteral("pointStyle"), points.style);
    line.insert(QStringLiteral("pointColor"), lineColorValue(points.color));
    line.insert(QStringLiteral("pointSize"), points.size);
}
