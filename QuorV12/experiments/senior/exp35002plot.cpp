/*
 * Draws the curve through the base class, then lays one arrow and its text over it. The mark is
 * kept in plot coordinates and turned into pixels at each paint, so it follows the axes when their
 * range changes.
 */
#include "exp35002plot.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr double kArrowLength = 100; // px, from the point to the text
constexpr double kArrowAngle = 45;   // taken in radians, as the drawing always has
constexpr double kHeadLength = 20;   // px

} // namespace

void Exp35002Plot::showMark(double key, double value, const QString &text)
{
    markKey = key;
    markValue = value;
    markString = text;
    showMarkFlag = true;
    update();
}

void Exp35002Plot::hideMark()
{
    showMarkFlag = false;
    update();
}

void Exp35002Plot::paintEvent(QPaintEvent *event)
{
    CustomPlotEx::paintEvent(event);
    if (!showMarkFlag)
        return;
    const QPointF p(xAxis->coordToPixel(markKey), yAxis->coordToPixel(markValue));
    qCDebug(lcQuorExperiments) << "paintEvent:" << p;
    // cos(45 rad) is about 0.53 and sin(45 rad) about 0.85, so the tail lies some 53 px right of
    // and 85 px above the point.
    const QPointF q = p + QPointF(kArrowLength * std::cos(kArrowAngle), -kArrowLength * std::sin(kArrowAngle));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(Qt::black, 1);
    painter.setPen(pen);
    painter.setBrush(pen.color());
    painter.drawLine(p, q);
    const double a = std::atan2(-(q.y() - p.y()), q.x() - p.x());
    // With p these two corners form an equilateral triangle of side 20 px, its tip on the point.
    const QPointF side1(std::sin(a + M_PI / 3), std::cos(a + M_PI / 3));
    const QPointF side2(std::sin(a + M_PI - M_PI / 3), std::cos(a + M_PI - M_PI / 3));
    painter.drawPolygon(QPolygonF{p, p + kHeadLength * side1, p + kHeadLength * side2});
    painter.setFont(experimentFont(12));
    painter.drawText(q, markString);
}
