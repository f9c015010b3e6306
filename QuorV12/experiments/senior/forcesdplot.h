#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <utility>

class QLabel;

// The force diagram of a ball lying on an inclined plane: axes with a
// quarter-circle scale, the slope at `anagel` degrees with the ball on it
// and, with IsDrawJF, the force arrows on the ball, scaled to the widget.
//
// Plot mode 0 (composition) draws F1 up the slope and F2 normal to it with
// their resultant F (computed while painting, announced by FChanged) and
// the weight G. Plot mode 1 (decomposition) draws G with its components F1
// down the slope and F2 into it; a new angle recomputes them from G. Other
// plot modes draw no forces.
//
// The experiment window drives the diagram through its properties, by name.
class ForceSDPlot : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double anagel READ anagel WRITE setAnagel NOTIFY anagelChanged)
    Q_PROPERTY(QColor floorColor READ floorColor WRITE setFloorColor NOTIFY floorColorChanged)
    Q_PROPERTY(QColor ballColor READ ballColor WRITE setBallColor NOTIFY ballColorChanged)
    Q_PROPERTY(double F1 READ F1 WRITE setF1 NOTIFY F1Changed)
    Q_PROPERTY(double F2 READ F2 WRITE setF2 NOTIFY F2Changed)
    Q_PROPERTY(double F READ F WRITE setF NOTIFY FChanged)
    Q_PROPERTY(double GF READ GF WRITE setGF NOTIFY GFChanged)
    Q_PROPERTY(bool IsDrawJF READ IsDrawJF WRITE setIsDrawJF NOTIFY IsDrawJFChanged)

public:
    ForceSDPlot(int plotMode, QWidget *parent = nullptr);

    double anagel() const { return m_anagel; }
    QColor floorColor() const { return m_floorColor; }
    QColor ballColor() const { return m_ballColor; }
    double F1() const { return m_F1; }
    double F2() const { return m_F2; }
    double F() const { return m_F; }
    double GF() const { return m_GF; }
    bool IsDrawJF() const { return m_IsDrawJF; }
    int plotMode() const { return m_plotMode; }
    // The direction of the resultant of the composition in degrees
    // (counter-clockwise from the positive x axis); none when F1 and F2 are
    // both 0.
    static std::optional<double> resultantDirection(double anagel, double F1, double F2);
    // The weight's components down a slope of `anagel` degrees and into it.
    static std::pair<double, double> weightComponents(double GF, double anagel);

signals:
    void anagelChanged(double anagel);
    void floorColorChanged(QColor floorColor);
    void ballColorChanged(QColor ballColor);
    void F1Changed(double F1);
    void F2Changed(double F2);
    void GFChanged(double GF);
    void IsDrawJFChanged(bool IsDrawJF);
    void FChanged(double F);

public slots:
    void setAnagel(double anagel);
    void setFloorColor(QColor floorColor);
    void setBallColor(QColor ballColor);
    void setF1(double F1);
    void setF2(double F2);
    void setGF(double GF);
    void setIsDrawJF(bool IsDrawJF);
    void setF(double F);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawAxes(QPainter &painter);
    void drawSlope(QPainter &painter);
    void drawSFLine(QPainter &painter);
    void drawDFLine(QPainter &painter);
    // A force arrow of `newtons` from the ball in the direction; returns its tip.
    QPointF drawForce(QPainter &painter, const QColor &colour, double degrees, double newtons);

    const int m_plotMode;
    double m_anagel = 0.0;
    QColor m_floorColor{191, 191, 191};
    QColor m_ballColor{57, 196, 206};
    double m_F1 = 0;
    double m_F2 = 0;
    double m_F = 0;
    double m_GF = 0;
    bool m_IsDrawJF = false;

    // Geometry of the paint under way.
    int m_unitLength = 0; // pixels per newton
    double m_arcRadius = 0;
    double m_ballRadius = 0;
    double m_ballDistance = 0;
    double m_x0 = 0;
    double m_y0 = 0;
    QPointF m_ballCentre;
    QLabel *m_label0;
    QLabel *m_label45;
    QLabel *m_label90;
};
