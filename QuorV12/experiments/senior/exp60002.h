#pragma once

#include "rotationexperiment.h"

class QLabel;
class QLineEdit;

// Rotation experiment 60002, arc length: each step turns into the arc a
// point at the rotation radius travels (radians × radius), and the arcs add
// up, shown in millimetres and plotted during a run. The radius entered is
// taken when a run starts (20 mm until then, and for an empty entry). Zero
// restarts the sum.
class Exp60002 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60002(QWidget *parent = nullptr);

    QLabel *value() const { return valueLabel; }
    QLineEdit *radiusEntry() const { return radiusEdit; }
    double arc() const { return arcLength; }
    double radiusMm() const { return radius; }

protected:
    double takeStep(double step) override;
    void showCleared() override;
    void showNoSensor() override;
    void zero() override;
    void takeRunSettings() override;

private:
    QLabel *valueLabel;
    QLabel *sketchLabel;
    QLineEdit *radiusEdit;
    double arcLength = 0; // mm
    double radius = 20.0; // mm
};
