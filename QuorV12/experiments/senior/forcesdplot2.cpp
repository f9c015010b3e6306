/*
 * Keeps the values of the two-rope diagram and paints them around the knot at the widget's centre.
 * paintEvent sets scale, centre and radii, draws the cross and the dial, and passes on to the
 * painting of the plot mode, which reads those members. The composition computes its resultant
 * during the paint and announces it through setF. The decomposition's theoretical forces are
 * computed in setIsDrawJF instead and stay as they are until the next switch or a direct set, so
 * angles and weight have to be set before it is switched on.
 */
#include "forcesdplot2.h"

#include "forcediagrams.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(105, 213, 24);
const QColor kBlue(20, 39, 220);
const QColor kAxis(191, 191, 191);
const QColor kDial(50, 50, 50);

QPen pen(const QColor &colour, Qt::PenStyle style = Qt::SolidLine, int width = 2)
{
    return QPen(QBrush(colour), width, style);
}

} // namespace

ForceSDPlot2::ForceSDPlot2(int plotMode, QWidget *parent) : QWidget(parent), m_plotMode(plotMode) {}

void ForceSDPlot2::setAnagel(double anagel)
{
    if (anagel == m_anagel)
        return;
    m_anagel = anagel;
    emit anagelChanged(anagel);
    update();
}

// Requests no repaint of its own; the new angle shows with the next one, such as setAnagel or
// setF1 requests.
void ForceSDPlot2::setAnagel2(double anagel2)
{
    storeFuzzy(this, m_anagel2, anagel2, &ForceSDPlot2::anagel2Changed);
}

void ForceSDPlot2::setFloorColor(QColor floorColor)
{
    if (floorColor == m_floorColor)
        return;
    m_floorColor = floorColor;
    emit floorColorChanged(floorColor);
}

void ForceSDPlot2::setBallColor(QColor ballColor)
{
    if (ballColor == m_ballColor)
        return;
    m_ballColor = ballColor;
    emit ballColorChanged(ballColor);
}

void ForceSDPlot2::setF1(double F1)
{
    if (storeFuzzy(this, m_F1, F1, &ForceSDPlot2::F1Changed))
        update();
}

void ForceSDPlot2::setF2(double F2)
{
    if (storeFuzzy(this, m_F2, F2, &ForceSDPlot2::F2Changed))
        update();
}

void ForceSDPlot2::setGF(double GF)
{
    storeFuzzy(this, m_GF, GF, &ForceSDPlot2::GFChanged);
}

// paintComposition calls this while painting, so it requests no repaint; the drawing uses the
// freshly computed resultant, not the stored F.
void ForceSDPlot2::setF(double F)
{
    storeFuzzy(this, m_F, F, &ForceSDPlot2::FChanged);
}

void ForceSDPlot2::setTF1(double TF1)
{
    storeFuzzy(this, m_TF1, TF1, &ForceSDPlot2::TF1Changed);
}

void ForceSDPlot2::setTF2(double TF2)
{
    storeFuzzy(this, m_TF2, TF2, &ForceSDPlot2::TF2Changed);
}

void ForceSDPlot2::setIsDrawF(bool IsDrawF)
{
    if (IsDrawF == m_IsDrawF)
        return;
    m_IsDrawF = IsDrawF;
    emit IsDrawFChanged(IsDrawF);
}

// Setting the value it already has returns early, so taking over new angles or a new weight needs
// a switch off and on again.
void ForceSDPlot2::setIsDrawJF(bool IsDrawJF)
{
    if (IsDrawJF == m_IsDrawJF)
        return;
    m_IsDrawJF = IsDrawJF;
    // Goes out before the angles are taken and the forces computed. A directly connected slot that
    // reads TF1 or TF2 here still gets the previous values; changed ones follow with their own
    // signals.
    emit IsDrawJFChanged(IsDrawJF);
    m_drawnAnagel = m_anagel;
    m_drawnAnagel2 = m_anagel2;
    // Cleared on every switch, so that forces left in TF1 and TF2 from an earlier one are not
    // drawn when none can be computed now.
    m_hasTheory = false;
    if (m_plotMode == 1 && IsDrawJF) {
        // Three forces in equilibrium: each rope's force is G times the sine
        // of the other rope's angle over the sine of the angle between them.
        // Ropes in line hold no weight: there are no such forces then.
        const double k = std::sin(qDegreesToRadians(m_anagel + m_anagel2));
        // A tolerance instead of a test for 0, because the sine of 180° converted to radians comes
        // out near 1e-16 and would give enormous forces.
        if (std::abs(k) > 1e-12) {
            // Set before the two setters, so slots on their signals already see
            // hasTheoreticalForces() as true.
            m_hasTheory = true;
            // For angles of 30° and 60° and a weight of 10 N, k is 1, TF1 is 8.66 and TF2 is 5;
            // their upward parts, 7.5 and 2.5, add up to the weight. Angles that sum to more than
            // 180° make k negative, and the absolute value keeps the result a magnitude.
            setTF1(std::abs(std::sin(qDegreesToRadians(m_anagel2)) * m_GF / k));
            setTF2(std::abs(std::sin(qDegreesToRadians(m_anagel)) * m_GF / k));
        }
    }
    update();
}

std::pair<QString, QString> ForceSDPlot2::weightLabels(double drawnAnagel, double drawnAnagel2)
{
    // Both ropes below the horizontal: the weight hangs the other way up.
    if (drawnAnagel > 90 && drawnAnagel2 > 90)
        return {QStringLiteral("G'"), QStringLiteral("G")};
    return {QStringLiteral("G"), QStringLiteral("G'")};
}

QPointF ForceSDPlot2::tipOf(double magnitude, double degrees, bool toLeft) const
{
    // Converts from degrees off the vertical to forceTip's direction: 30 becomes 60° on the right
    // and 120° on the left.
    return forceTip(m_centre, toLeft ? 90 + degrees : 90 - degrees, magnitude, m_scale);
}

void ForceSDPlot2::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    // One newton reaches from the centre to the nearer edge: at 400 by 300 pixels the scale is
    // 150, so larger forces can run out of the plot.
    m_scale = std::min(w / 2, h / 2);
    m_centre = QPointF(w / 2, h - h / 2);
    m_verticalAxis = int((h / 10) * 4.5);
    m_horizontalAxis = int((w / 10) * 4.5);
    m_dialRadius = 0.75 * std::min(m_horizontalAxis, m_verticalAxis);

    QPainter painter(this);
    // The colour's alpha is 0, so the fill covers nothing and whatever lies behind the plot stays
    // visible.
    painter.fillRect(rect(), QColor(255, 255, 255, 0));
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(pen(kAxis, Qt::DashLine));
    const std::pair<double, int> rays[] = {{90, m_verticalAxis}, {0, m_horizontalAxis}, {180, m_horizontalAxis}, {270, m_verticalAxis}};
    // The axis lengths are already pixels, so they are passed as newtons at one pixel each.
    for (const auto &[direction, length] : rays)
        drawForceArrow(painter, m_centre, forceTip(m_centre, direction, length, 1));

    paintDial(painter);
    if (m_plotMode == 0)
        paintComposition(painter);
    else if (m_plotMode == 1)
        paintDecomposition(painter);
}

void ForceSDPlot2::paintDial(QPainter &painter) const
{
    // Undoes the shift to the centre, the pen and the font at the end; the force painting that
    // follows works in widget coordinates and adds m_centre itself.
    painter.save();
    painter.translate(m_centre);
    painter.setPen(pen(kDial));
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(QPointF(0, 0), m_dialRadius, m_dialRadius);
    const double R = m_dialRadius;
    painter.setPen(pen(kDial, Qt::SolidLine, 1));
    painter.save();
    for (int i = 0; i < 360; ++i) {
        // Tick lengths by degree: a tenth of the radius every 10°, a twentieth at the fives
        // between and a fortieth elsewhere. The test for 10 has to come first, as multiples of 10
        // also divide by 5.
        const double inner = i % 10 == 0 ? R - R / 10 : i % 5 == 0 ? R - R / 20 : R - R / 40;
        painter.drawLine(QPointF(0, int(R)), QPointF(0, int(inner)));
        // The same vertical stroke is drawn each time, and the turning coordinate system carries
        // it around the dial.
        painter.rotate(1);
    }
    painter.restore();
    const QFont font = experimentFont(uiPointSize(12));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const double rho = int(R - R / 10) - 20;
    for (int d = 0; d < 360; d += 30) {
        // The numbers rise from 0 at the top to 180 at the bottom on both sides, so 210 shows as
        // 150. That matches the rope angles, which are both measured from the upward vertical.
        const QString text = QString::number(d <= 180 ? d : 360 - d);
        const QRect box = metrics.boundingRect(text);
        const double radians = qDegreesToRadians(double(d));
        // Here d runs clockwise from the top, hence sine for x and minus cosine for y. drawText
        // starts at the left end of the baseline, so half the width and a quarter of the height
        // bring the number roughly onto its point.
        painter.drawText(QPoint(int(std::sin(radians) * rho - box.width() / 2), int(box.height() / 4 - std::cos(radians) * rho)),
                         text);
    }
    painter.restore();
}

void ForceSDPlot2::paintComposition(QPainter &painter)
{
    painter.setBrush(m_ballColor);
    // Without IsDrawF both tips stay at the centre, and the dashed lines below then run from there
    // along the resultant.
    QPointF tip1 = m_centre, tip2 = m_centre;
    if (m_IsDrawF) {
        painter.setPen(pen(kRed));
        tip1 = tipOf(m_F1, m_anagel, false);
        drawForceArrow(painter, m_centre, tip1);
        painter.drawText(tip1 + QPointF(5, -5), QStringLiteral("F1"));
        painter.setPen(pen(kGreen));
        tip2 = tipOf(m_F2, m_anagel2, true);
        const arrowHead head = drawForceArrow(painter, m_centre, tip2);
        painter.drawText(head.wing1 + QPointF(-10, 20), QStringLiteral("F2"));
    }
    if (m_IsDrawJF) {
        const double a1 = qDegreesToRadians(m_anagel);
        const double a2 = qDegreesToRadians(m_anagel2);
        // The ropes lie on opposite sides of the vertical, so the angle between them is the sum of
        // the two. Forces of 0.6 and 0.8 N at 30° and 60° are at right angles and give 1 N. For
        // opposite equal forces rounding could push the sum below 0, which the bound catches.
        const double resultant = std::sqrt(std::max(0.0, m_F1 * m_F1 + m_F2 * m_F2 + 2 * m_F1 * m_F2 * std::cos(a1 + a2)));
        setF(resultant);
        // Forces that cancel have no direction: no arrow then.
        const double x = m_F1 * std::sin(a1) - m_F2 * std::sin(a2);
        const double y = m_F1 * std::cos(a1) + m_F2 * std::cos(a2);
        if (x != 0 || y != 0) {
            const QPointF tip = forceTip(m_centre, qRadiansToDegrees(std::atan2(y, x)), resultant, m_scale);
            painter.setPen(pen(kRed));
            drawForceArrow(painter, m_centre, tip);
            painter.drawText(QPointF(tip.x() + 5, 1.5 * tip.y()), QStringLiteral("F"));
            painter.setPen(pen(kRed, Qt::DashLine));
            painter.drawLine(tip2, tip);
            painter.setPen(pen(kGreen, Qt::DashLine));
            painter.drawLine(tip1, tip);
        }
    }
    // GF starts at -1, so no weight is drawn until a positive one is set; a negative length would
    // turn the arrows round.
    if (m_GF > 0) {
        painter.setPen(pen(kBlue));
        const QPointF down = forceTip(m_centre, 270, m_GF, m_scale);
        drawForceArrow(painter, m_centre, down);
        painter.drawText(down + QPointF(0, 15), QStringLiteral("G"));
        const QPointF up = forceTip(m_centre, 90, m_GF, m_scale);
        drawForceArrow(painter, m_centre, up);
        painter.drawText(up + QPointF(0, -15), QStringLiteral("G'"));
    }
}

// The measured forces follow the current angles, while the theoretical ones and the weight's
// labels use the angles taken at the last IsDrawJF switch. The two sets can therefore drift apart
// when the ropes move afterwards.
void ForceSDPlot2::paintDecomposition(QPainter &painter)
{
    painter.setBrush(m_ballColor);
    if (m_IsDrawF) {
        painter.setPen(pen(kGreen));
        const QPointF tip1 = tipOf(m_F1, m_anagel, false);
        drawForceArrow(painter, m_centre, tip1);
        painter.drawText(tip1 + QPointF(-20, -5), QStringLiteral("F1"));
        const QPointF tip2 = tipOf(m_F2, m_anagel2, true);
        const arrowHead head = drawForceArrow(painter, m_centre, tip2);
        painter.drawText(QPointF(tip2.x() + 10, head.wing1.y()), QStringLiteral("F2"));
    }
    const std::pair<QString, QString> labels = weightLabels(m_drawnAnagel, m_drawnAnagel2);
    if (m_GF > 0) {
        painter.setPen(pen(kBlue));
        const QPointF down = forceTip(m_centre, 270, m_GF, m_scale);
        drawForceArrow(painter, m_centre, down);
        painter.drawText(down + QPointF(0, 15), labels.first);
    }
    if (!m_IsDrawJF || !m_hasTheory)
        return;
    painter.setPen(pen(kRed));
    // TF1 and TF2 can also be set from outside, and a negative value would flip the arrow to the
    // other side of the knot.
    const QPointF p1 = tipOf(std::abs(m_TF1), m_drawnAnagel, false);
    drawForceArrow(painter, m_centre, p1);
    painter.drawText(p1 + QPointF(10, 15), QStringLiteral("F1'"));
    const QPointF p2 = tipOf(std::abs(m_TF2), m_drawnAnagel2, true);
    const arrowHead head = drawForceArrow(painter, m_centre, p2);
    painter.drawText(QPointF(p2.x() - 25, head.wing1.y() + 15), QStringLiteral("F2'"));
    if (m_GF <= 0)
        return;
    const QPointF up = forceTip(m_centre, 90, m_GF, m_scale);
    painter.setPen(pen(kBlue));
    painter.drawLine(m_centre, up);
    // The sum of both arrows as seen from the centre. With 30°, 60° and 0.5 N the forces are 0.433
    // and 0.25 N, and the corner falls on the tip of the upward arrow, provided GF, TF1 and TF2
    // are unchanged since the switch.
    const QPointF corner = p2 + (p1 - m_centre);
    painter.setPen(pen(kRed, Qt::DashLine));
    painter.drawLine(p2, corner);
    painter.setPen(pen(kGreen, Qt::DashLine));
    painter.drawLine(p1, corner);
    painter.setPen(pen(kBlue));
    drawForceArrow(painter, m_centre, up);
    painter.drawText(up + QPointF(0, -15), labels.second);
}
