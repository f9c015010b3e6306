/*
 * Lays a mark for the largest pull over the finished plot. At each repaint the dynamic properties
 * are read afresh, first "MaxKey" for the line, then "showText" for the triangle and its label,
 * and a missing value ends the drawing at that stage.
 */
#include "customplotex1.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace seniorSecondaryFriction {

void CustomPlotEx1::paintEvent(QPaintEvent *event)
{
    // The plot has to be painted first; the mark would otherwise lie beneath it.
    CustomPlotEx::paintEvent(event);
    const QVariant maxKey = property("MaxKey");
    if (!maxKey.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor purple(128, 0, 128);
    painter.setPen(purple);
    painter.setBrush(purple);
    // Converts the time to a pixel of this widget through the current axis range, so the mark
    // follows zooming and shifting.
    const double x = xAxis->coordToPixel(maxKey.toDouble());
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));

    const QVariant showText = property("showText");
    if (!showText.isValid() || !showText.toBool())
        return;
    // An equilateral triangle 2d high, apex up, 5d below the top.
    const double d = height() / 80.0;
    // With a height of 400 px, d is 5: the apex lies at 25, the base at 35, and half a side is 10
    // / 0.866 / 2 = 5.8 px.
    const double y0 = 5 * d;
    const double half = (2 * d / (std::sqrt(3.0) * 0.5)) * 0.5;
    QPainterPath triangle;
    triangle.moveTo(x, y0);
    triangle.lineTo(x - half, y0 + 2 * d);
    triangle.lineTo(x + half, y0 + 2 * d);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor(230, 128, 77));

    const QString text = tr("最大静摩擦");
    const QFont font = experimentFont(uiPointSize(10));
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    // The label ends half a text height above the apex: a text 16 px high over an apex at 25 spans
    // 1 to 17.
    const QRect label(int(x - bounds.width() * 0.5), int(y0 - bounds.height() * 1.5), bounds.width(), bounds.height());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawText(label, Qt::AlignCenter, text);
}

} // namespace seniorSecondaryFriction
