#pragma once

#include <QString>
#include <QWidget>

class QPainter;

// The dark grid panel behind the rotation experiments' painted widgets: a
// white rounded border 1 px wide, the panel colour inside, and grid lines
// every 10 px clipped to the rounded inside.
void paintGridPanel(QPainter &painter, const QRect &rect);

// A round dial with a dot every 45° and a pointer at `angle` (degrees). The
// scale reads 360° at the right, 90° at the bottom, 180° at the left and
// 270° at the top, so an angle points where its label is, modulo 360.
class QAngleDial : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY angleChanged)

public:
    explicit QAngleDial(QWidget *parent = nullptr);

    double angle() const { return m_angle; }

    // The scale circle's radius for a dial `height` pixels high, and the
    // circle its labels stand on.
    static int scaleRadius(int height) { return height / 4; }
    static int labelRadius(int height) { return scaleRadius(height) + 35; }
    // The label at `position` degrees clockwise from the top (0, 45 ... 315).
    static QString scaleLabel(int position);
    // How far (degrees, clockwise, 0 ... 360) the upward pointer is turned
    // to point at `angle`.
    static double pointerRotation(double angle);

signals:
    void angleChanged(double angle);

public slots:
    // Nothing for a value equal to the shown one within Qt's fuzzy tolerance.
    void setAngle(double angle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0;
};
