/*
 * Paints the shared grid panel and, on top of it, a dial whose scale is fixed and whose pointer
 * turns. setAngle() stores the value and schedules a repaint; paintEvent() then draws everything
 * anew from m_angle and the widget's height. scaleLabel() and pointerRotation() encode the same
 * quarter-turn offset and must be changed together, or the pointer no longer meets its label.
 */
#include "qangledial.h"

#include "shell/base/sharedtables.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor kPanel(58, 76, 104);
const QColor kGrid(68, 87, 117);

// The rounded clip replaces the previous one and stays set after the return; paintGridPanel()
// relies on that to keep its grid lines inside the inner outline.
void fillRounded(QPainter &painter, const QRect &fill, const QRect &clip, const QColor &colour)
{
    QPainterPath path;
    path.addRoundedRect(clip, 5, 5);
    painter.setClipPath(path);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawRect(fill);
}

} // namespace

// Clipping is still on when this returns, so callers switch it off before drawing their own
// shapes.
void paintGridPanel(QPainter &painter, const QRect &rect)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipping(true);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    fillRounded(painter, rect, rect, Qt::white);
    fillRounded(painter, rect, inner, kPanel);
    painter.setPen(kGrid);
    for (int x = inner.left() + 10; x < inner.width(); x += 10)
        painter.drawLine(x, inner.top(), x, inner.top() + inner.height());
    for (int y = inner.top() + 10; y < inner.height(); y += 10)
        painter.drawLine(inner.left(), y, inner.left() + inner.width(), y);
}

QAngleDial::QAngleDial(QWidget *parent) : QWidget(parent) {}

QString QAngleDial::scaleLabel(int position)
{
    // Position 0 gives 270, 90 gives 360 (not 0), and 135 gives 45.
    return QLocale().toString(position <= 90 ? position + 270 : position - 90) + QStringLiteral("°");
}

double QAngleDial::pointerRotation(double angle)
{
    // Angle 270 needs no turn; 0 becomes -270 and then 90, pointing right, just as 360 does.
    const double turn = angle - 270;
    return turn < 0 ? turn + 360 : turn;
}

void QAngleDial::setAngle(double angle)
{
    if (qFuzzyCompare(angle, m_angle))
        return;
    // Stored before the signal, so a slot that reads angle() or sets the same value again finds it
    // current.
    m_angle = angle;
    update();
    emit angleChanged(angle);
}

void QAngleDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGridPanel(painter, rect());
    painter.setClipping(false);
    const int r = scaleRadius(height());
    painter.save();
    painter.translate(width() / 2, height() / 2);

    QPen dashed(Qt::white, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    dashed.setDashPattern({1, 2, 1, 2, 1, 2, 1, 2});
    painter.setPen(dashed);
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(QPoint(0, 0), r, r);

    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    const QFont font(uiFontFamily, 18);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int rho = labelRadius(height());
    for (int a = 0; a < 360; a += 45) {
        const double radians = a * std::numbers::pi / 180;
        // Positions run clockwise from the top and y grows downwards, hence sin for x and -cos for
        // y: 90 lands at (r, 0).
        painter.drawEllipse(QPointF(std::sin(radians) * r, -std::cos(radians) * r), 5, 5);
        const QString label = scaleLabel(a);
        const QRect box = metrics.boundingRect(label);
        painter.drawText(QPointF(std::sin(radians) * rho - box.width() / 2, box.height() / 4 - std::cos(radians) * rho),
                         label);
    }
    painter.drawEllipse(QPoint(0, 0), 5, 5);

    // Turns only what follows; dots and labels are already drawn upright.
    painter.rotate(pointerRotation(m_angle));
    const QPointF pointer[] = {{0, -0.8 * r}, {-2.5, 0}, {2.5, 0}};
    painter.drawPolygon(pointer, 3, Qt::OddEvenFill);
    painter.setPen(kGrid);
    painter.setBrush(kGrid);
    painter.drawEllipse(QPoint(0, 0), 2, 2);
    painter.restore();
}
