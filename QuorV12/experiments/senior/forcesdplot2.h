#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <utility>

// The force diagram of a weight hanging from a knot held by two ropes: a
// coordinate cross, a protractor dial and the force arrows, scaled to the
// widget. Rope 1 (F1) leaves the knot `anagel` degrees right of the upward
// vertical, rope 2 (F2) `anagel2` degrees left of it.
//
// Plot mode 0 (composition) draws the measured F1 and F2 (IsDrawF) and, with
// IsDrawJF, their resultant F with the parallelogram; the weight G points
// down and its balancing force G' up. Plot mode 1 (decomposition) draws the
// measured forces and G and, with IsDrawJF, the theoretical rope forces F1'
// and F2' that balance G (law of sines), closing the parallelogram on G'.
// Switching IsDrawJF takes the angles of that moment for the theoretical
// drawing (drawnAnagel, drawnAnagel2); in mode 1 switching it on fixes TF1
// and TF2. With the ropes in line (sin(anagel + anagel2) = 0) no theoretical
// forces exist: none are computed or drawn (hasTheoreticalForces()).
//
// The experiment windows drive the diagram through its properties and take
// F, TF1 and TF2 from the change signals, by name.
class ForceSDPlot2 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double anagel READ anagel WRITE setAnagel NOTIFY anagelChanged)
    Q_PROPERTY(double anagel2 READ anagel2 WRITE setAnagel2 NOTIFY anagel2Changed)
    Q_PROPERTY(QColor floorColor READ floorColor WRITE setFloorColor NOTIFY floorColorChanged)
    Q_PROPERTY(QColor ballColor READ ballColor WRITE setBallColor NOTIFY ballColorChanged)
    Q_PROPERTY(double F1 READ F1 WRITE setF1 NOTIFY F1Changed)
    Q_PROPERTY(double F2 READ F2 WRITE setF2 NOTIFY F2Changed)
    Q_PROPERTY(double F READ F WRITE setF NOTIFY FChanged)
    Q_PROPERTY(double GF READ GF WRITE setGF NOTIFY GFChanged)
    Q_PROPERTY(bool IsDrawJF READ IsDrawJF WRITE setIsDrawJF NOTIFY IsDrawJFChanged)
    Q_PROPERTY(bool IsDrawF READ IsDrawF WRITE setIsDrawF NOTIFY IsDrawFChanged)
    Q_PROPERTY(double TF1 READ TF1 WRITE setTF1 NOTIFY TF1Changed)
    Q_PROPERTY(double TF2 READ TF2 WRITE setTF2 NOTIFY TF2Changed)

public:
    ForceSDPlot2(int plotMode, QWidget *parent = nullptr);

    double anagel() const { return m_anagel; }
    double anagel2() const { return m_anagel2; }
    QColor floorColor() const { return m_floorColor; }
    QColor ballColor() const { return m_ballColor; }
    double F1() const { return m_F1; }
    double F2() const { return m_F2; }
    double F() const { return m_F; }
    double GF() const { return m_GF; }
    bool IsDrawJF() const { return m_IsDrawJF; }
    bool IsDrawF() const { return m_IsDrawF; }
    double TF1() const { return m_TF1; }
    double TF2() const { return m_TF2; }
    // The angles the theoretical drawing uses, taken at the last IsDrawJF switch.
    double drawnAnagel() const { return m_drawnAnagel; }
    double drawnAnagel2() const { return m_drawnAnagel2; }
    // Whether TF1 and TF2 are the theoretical forces of the current drawing:
    // plot mode 1, IsDrawJF on and the ropes not in line.
    bool hasTheoreticalForces() const { return m_hasTheory; }
    int plotMode() const { return m_plotMode; }
    // Decomposition: the labels of the downward and the upward weight arrow
    // at the drawn angles.
    static std::pair<QString, QString> weightLabels(double drawnAnagel, double drawnAnagel2);

signals:
    void anagelChanged(double anagel);
    void floorColorChanged(QColor floorColor);
    void ballColorChanged(QColor ballColor);
    void F1Changed(double F1);
    void F2Changed(double F2);
    void GFChanged(double GF);
    void IsDrawJFChanged(bool IsDrawJF);
    void FChanged(double F);
    void TF1Changed(double TF1);
    void TF2Changed(double TF2);
    void anagel2Changed(double anagel2);
    void IsDrawFChanged(bool IsDrawF);

public slots:
    void setAnagel(double anagel);
    void setFloorColor(QColor floorColor);
    void setBallColor(QColor ballColor);
    void setF1(double F1);
    void setF2(double F2);
    void setGF(double GF);
    void setIsDrawJF(bool IsDrawJF);
    void setF(double F);
    void setTF1(double TF1);
    void setTF2(double TF2);
    void setAnagel2(double anagel2);
    void setIsDrawF(bool IsDrawF);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintComposition(QPainter &painter);
    void paintDecomposition(QPainter &painter);
    void paintDial(QPainter &painter) const;
    // The tip of a force of `magnitude` N drawn `degrees` right (left when
    // `toLeft`) of the upward vertical from the centre.
    QPointF tipOf(double magnitude, double degrees, bool toLeft) const;

    const int m_plotMode;
    double m_anagel = 0;
    double m_anagel2 = 0;
    QColor m_floorColor{191, 191, 191};
    QColor m_ballColor{57, 196, 206};
    double m_F1 = -1;
    double m_F2 = -1;
    double m_F = -1;
    double m_GF = -1;
    bool m_IsDrawJF = false;
    bool m_IsDrawF = false;
    double m_TF1 = -1;
    double m_TF2 = -1;
    double m_drawnAnagel = -1;
    double m_drawnAnagel2 = -1;
    bool m_hasTheory = false;

    // Geometry of the paint under way.
    QPointF m_centre;
    double m_scale = 0;      // pixels per newton
    double m_dialRadius = 0; // pixels
    int m_verticalAxis = 0;
    int m_horizontalAxis = 0;
};
