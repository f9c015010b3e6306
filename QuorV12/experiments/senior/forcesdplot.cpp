/*
 * Keeps the values of the slope diagram and paints them. Setters store a value and emit its
 * signal, and those that call update() lead to paintEvent, which derives the geometry from the
 * widget's size and then draws axes, slope and, depending on the plot mode, the forces. The
 * drawing methods share that geometry through members, so they rely on paintEvent having filled it
 * first. In mode 1 F1 and F2 are computed when the angle changes, while in mode 0 F is computed
 * during the paint.
 */
#include "forcesdplot.h"

#include "forcediagrams.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kRed(255, 0, 0);
const QColor kOrange(239, 150, 19);
const QColor kBlue(20, 39, 220);
const QColor kAxis(191, 191, 191);
constexpr double kSin45 = 0.70710678118654752;

} // namespace

ForceSDPlot::ForceSDPlot(int plotMode, QWidget *parent)
    : QWidget(parent), m_plotMode(plotMode), m_label0(new QLabel(QStringLiteral("0°"), this)),
      m_label45(new QLabel(QStringLiteral("45°"), this)), m_label90(new QLabel(QStringLiteral("90°"), this))
{
    const QFont font = experimentFont(uiPointSize(12));
    setFont(font); // the slope's angle painted beside the labels
    // One text sets the size of all three labels, so they come out equal whatever they show.
    const QRect box = QFontMetrics(font).boundingRect(QStringLiteral("90°"));
    for (QLabel *label : {m_label0, m_label45, m_label90}) {
        label->setStyleSheet(QStringLiteral("border: 1px solid #39c4ce;border-radius:2px;background:#C5FBFF;color:#000000;"));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        label->resize(box.width() * 2, int(box.height() * 1.5));
    }
}

// In plot mode 1 a new angle overwrites F1 and F2 with the components of the stored GF. GF
// therefore has to be set before the angle: setting the same angle again returns early and
// recomputes nothing.
void ForceSDPlot::setAnagel(double anagel)
{
    if (anagel == m_anagel)
        return;
    m_anagel = anagel;
    emit anagelChanged(anagel);
    if (m_plotMode == 1) {
        const auto [down, into] = weightComponents(m_GF, anagel);
        if (storeFuzzy(this, m_F1, down, &ForceSDPlot::F1Changed))
            update();
        if (storeFuzzy(this, m_F2, into, &ForceSDPlot::F2Changed))
            update();
    }
    update();
}

void ForceSDPlot::setFloorColor(QColor floorColor)
{
    if (floorColor == m_floorColor)
        return;
    m_floorColor = floorColor;
    emit floorColorChanged(floorColor);
}

void ForceSDPlot::setBallColor(QColor ballColor)
{
    if (ballColor == m_ballColor)
        return;
    m_ballColor = ballColor;
    emit ballColorChanged(ballColor);
}

// The fuzzy comparison is relative, so 0 matches only 0: a step from 0 to even a tiny force is
// stored, announced and repainted.
void ForceSDPlot::setF1(double F1)
{
    if (storeFuzzy(this, m_F1, F1, &ForceSDPlot::F1Changed))
        update();
}

void ForceSDPlot::setF2(double F2)
{
    if (storeFuzzy(this, m_F2, F2, &ForceSDPlot::F2Changed))
        update();
}

// Requests no repaint and leaves F1 and F2 alone; in plot mode 1 they follow the weight when the
// next new angle arrives.
void ForceSDPlot::setGF(double GF)
{
    storeFuzzy(this, m_GF, GF, &ForceSDPlot::GFChanged);
}

// Called by drawSFLine in the middle of a paint, so it must not request another one. The drawing
// doesn't read the stored F; it uses the resultant it has just computed.
void ForceSDPlot::setF(double F)
{
    storeFuzzy(this, m_F, F, &ForceSDPlot::FChanged);
}

void ForceSDPlot::setIsDrawJF(bool IsDrawJF)
{
    if (IsDrawJF == m_IsDrawJF)
        return;
    m_IsDrawJF = IsDrawJF;
    emit IsDrawJFChanged(IsDrawJF);
    update();
}

std::pair<double, double> ForceSDPlot::weightComponents(double GF, double anagel)
{
    const double radians = qDegreesToRadians(anagel);
    // A weight of 10 N on a slope of 30° gives 5 N down the slope and 8.66 N into it.
    return {GF * std::sin(radians), GF * std::cos(radians)};
}

std::optional<double> ForceSDPlot::resultantDirection(double anagel, double F1, double F2)
{
    // F2 is normal to F1: the resultant lies atan2(F2, F1) beyond the slope,
    // also for a force that pulls backwards.
    if (F1 == 0 && F2 == 0)
        return std::nullopt;
    // On a slope of 30°, F1 = 3 and F2 = 3 give 30 + 45 = 75°; F1 = -3 gives 30 + 135 = 165°. A
    // plain quotient F2 / F1 would lose that difference and fail for F1 = 0.
    return anagel + qRadiansToDegrees(std::atan2(F2, F1));
}

void ForceSDPlot::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    // Integer division: a plot of 400 by 300 pixels gets 15 pixels per newton, and one with a side
    // below 20 pixels gets 0, which shrinks the force arrows to their heads.
    m_unitLength = std::min(w, h) / 20;
    const double vertical = (h / 10) * 7;
    const double horizontal = (w / 10) * 4.5;
    // At 400 by 300, horizontal is 180 and vertical 210, so the radius is the smaller of 162 and
    // 147. The arc thus stays short of both axis tips.
    m_arcRadius = std::min(horizontal / 10 * 9, vertical / 10 * 7);
    m_ballRadius = m_arcRadius * 0.37 * 0.5;
    m_ballDistance = m_ballRadius / kSin45;

    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_x0 = w / 2;
    m_y0 = h - (h / 10) * 2.7;
    // From here on the painter's origin is the foot of the slope, with y still pointing down. The
    // labels are child widgets and don't follow this shift, which is why drawAxes adds m_x0 and
    // m_y0 when it moves them.
    painter.translate(m_x0, m_y0);
    drawAxes(painter);
    // Has to run before the force methods, since it sets m_ballCentre, where their arrows start.
    drawSlope(painter);
    if (m_IsDrawJF && m_plotMode == 0)
        drawSFLine(painter);
    else if (m_IsDrawJF && m_plotMode == 1)
        drawDFLine(painter);
    painter.restore();
}

void ForceSDPlot::drawAxes(QPainter &painter)
{
    const double R = m_arcRadius;
    const double vertical = (height() / 10) * 7;
    const double horizontal = (width() / 10) * 4.5;
    painter.save();
    painter.setPen(QPen(kAxis, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right, so this is
    // the quarter from 0° to 90°.
    painter.drawArc(QRectF(-R, -R, 2 * R, 2 * R), 0, 90 * 16);
    m_label45->move(int(R * kSin45 + m_x0 + 5), int(m_y0 - R * kSin45 - m_label45->height()));

    painter.setBrush(kAxis);
    const QPointF up(0, -vertical);
    drawForceArrow(painter, QPointF(0, 0), up);
    m_label90->move(int(up.x() + m_x0 + 5), int(up.y() + m_y0 + 15));
    painter.setPen(QPen(kAxis, 1, Qt::DashLine));
    const QPointF right(horizontal, 0);
    drawForceArrow(painter, QPointF(0, 0), right);
    // Beyond the arrow's tip where the plot has room for it, else above the
    // tip, inside the plot.
    const int beyond = int(right.x() + m_x0 + 5);
    if (beyond + m_label0->width() <= width())
        m_label0->move(beyond, int(right.y() + m_y0 - m_label0->height() / 2));
    else
        m_label0->move(width() - m_label0->width(), int(right.y() + m_y0) - m_label0->height() - 3);
    drawForceArrow(painter, QPointF(0, 0), QPointF(-horizontal, 0));
    painter.restore();
}

void ForceSDPlot::drawSlope(QPainter &painter)
{
    const double a = qDegreesToRadians(m_anagel);
    const double R = m_arcRadius, r = m_ballRadius;
    painter.setPen(QPen(m_floorColor, 5, Qt::SolidLine));
    painter.drawLine(QPointF(2, 0), QPointF(R * std::cos(a) - 2, -R * std::sin(a)));
    painter.setPen(QPen(kAxis, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // The angle goes to sixteenths of a degree before it is cut to an integer, so fractions
    // survive: 30.5° becomes 488.
    painter.drawArc(QRectF(-r, -r + 5, 2 * r, 2 * (r - 5)), 0, int(m_anagel * 16));
    // The ball touches the slope: its centre lies 45° above it at d.
    const double b = a + M_PI / 4;
    // The centre is m_ballRadius / sin 45° from the foot, so its distance from the slope line is
    // exactly the ball's radius at every angle. On a level slope it lies one radius to the right
    // of the foot and one above it.
    m_ballCentre = QPointF(std::cos(b) * m_ballDistance, -std::sin(b) * m_ballDistance);
    painter.setPen(QPen(m_ballColor, 1, Qt::SolidLine));
    painter.setBrush(m_ballColor);
    painter.drawEllipse(m_ballCentre, r, r);
    // The angle over the ball, which would hide it, in black, which reads
    // on the ball and beside it (the axes' grey did on neither).
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawText(QPointF(r + 5, -5), shownNumber(m_anagel, 1) + QStringLiteral("°"));
}

// Leaves the painter's pen solid and in the force's colour, so a label drawn right after the call
// matches its arrow.
QPointF ForceSDPlot::drawForce(QPainter &painter, const QColor &colour, double degrees, double newtons)
{
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    painter.setBrush(m_ballColor);
    const QPointF tip = forceTip(m_ballCentre, degrees, newtons, m_unitLength);
    drawForceArrow(painter, m_ballCentre, tip);
    return tip;
}

void ForceSDPlot::drawSFLine(QPainter &painter)
{
    const double a = m_anagel;
    const QPointF tip1 = drawForce(painter, kRed, a, m_F1);
    painter.drawText(tip1 + QPointF(5, -5), QStringLiteral("F1"));
    painter.setPen(QPen(kOrange, 1, Qt::SolidLine));
    // F2 is drawn without drawForce because its label is placed by a head point, which drawForce
    // doesn't return.
    const QPointF tip2 = forceTip(m_ballCentre, a + 90, m_F2, m_unitLength);
    const arrowHead head = drawForceArrow(painter, m_ballCentre, tip2);
    painter.drawText(head.wing1 + QPointF(-10, 20), QStringLiteral("F2"));

    const double between = qDegreesToRadians(90.0); // F2 is normal to F1
    // The law of cosines; at 90° its last term vanishes but for rounding, so F1 = 3 and F2 = 4
    // give 5. The lower bound of 0 keeps the root's argument from going negative.
    const double resultant =
        std::sqrt(std::max(0.0, m_F2 * m_F2 + m_F1 * m_F1 + 2 * m_F1 * m_F2 * std::cos(between)));
    // Emits FChanged from within the paint, but only when the resultant has changed: repainting
    // the same forces gives the same value, which storeFuzzy drops.
    setF(resultant);
    // With both forces 0 there is no direction, so the arrow and the dashed sides are left out;
    // the weight is still drawn.
    if (const std::optional<double> direction = resultantDirection(a, m_F1, m_F2)) {
        const QPointF tip = drawForce(painter, kBlue, *direction, resultant);
        painter.drawText(tip + QPointF(5, -5), QStringLiteral("F"));
        painter.setPen(QPen(kRed, 1, Qt::DashLine));
        // Each dashed side has the colour of the force it runs parallel to: the one from F2's tip
        // is red like F1, the one from F1's tip orange like F2.
        painter.drawLine(tip2, tip);
        painter.setPen(QPen(kOrange, 1, Qt::DashLine));
        painter.drawLine(tip1, tip);
    }
    const QPointF weight = drawForce(painter, kBlue, 270, m_GF);
    painter.drawText(weight + QPointF(0, 15), QStringLiteral("G"));
}

// The angles are those of drawSFLine turned by half a circle: on a slope of 30°, F1 points to 210°
// and F2 to 300°.
void ForceSDPlot::drawDFLine(QPainter &painter)
{
    const double a = m_anagel;
    const QPointF tip1 = drawForce(painter, kRed, a + 180, m_F1);
    painter.drawText(tip1 + QPointF(-20, -5), QStringLiteral("F1"));
    painter.setPen(QPen(kOrange, 1, Qt::SolidLine));
    const QPointF tip2 = forceTip(m_ballCentre, a + 270, m_F2, m_unitLength);
    const arrowHead head = drawForceArrow(painter, m_ballCentre, tip2);
    painter.drawText(QPointF(tip2.x() + 10, head.wing1.y()), QStringLiteral("F2"));
    const QPointF weight = drawForce(painter, kBlue, 270, m_GF);
    painter.drawText(weight + QPointF(0, 15), QStringLiteral("G"));
    painter.setPen(QPen(kRed, 1, Qt::DashLine));
    // The sides end at the weight's tip rather than at a computed corner. They form a rectangle as
    // long as F1 and F2 are the components of the current GF, as setAnagel leaves them.
    painter.drawLine(tip2, weight);
    painter.setPen(QPen(kOrange, 1, Qt::DashLine));
    painter.drawLine(tip1, weight);
}
