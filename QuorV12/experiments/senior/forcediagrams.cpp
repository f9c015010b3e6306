/*
 * Places a force on the screen: forceTip finds where its arrow ends, and drawForceArrow strokes
 * the shaft and head up to that point.
 */
#include "forcediagrams.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

arrowHead drawForceArrow(QPainter &painter, const QPointF &from, const QPointF &tip)
{
    painter.drawLine(from, tip);
    const double theta = std::atan2(-(tip.y() - from.y()), tip.x() - from.x());
    // With the arrow pointing right theta is 0: wing1 lies 8.66 pixels behind the tip and 5 above
    // it, wing2 5 below.
    const auto wing = [&](double angle) { return tip - 10.0 * QPointF(std::sin(angle), std::cos(angle)); };
    const arrowHead head{wing(theta + M_PI / 3), wing(theta + M_PI - M_PI / 3)};
    painter.save();
    QPen solid = painter.pen();
    solid.setStyle(Qt::SolidLine);
    painter.setPen(solid);
    painter.drawLine(tip, head.wing1);
    painter.drawLine(tip, head.wing2);
    painter.restore();
    return head;
}

QPointF forceTip(const QPointF &from, double degrees, double newtons, double pixelsPerNewton)
{
    const double radians = qDegreesToRadians(degrees);
    return from + QPointF(std::cos(radians), -std::sin(radians)) * newtons * pixelsPerNewton;
}
