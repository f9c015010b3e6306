#pragma once

#include "rotationexperiment.h"

class QLabel;
class QLineEdit;

// Rotation experiment 60006, linear velocity: the angular velocity of each
// step times the rotation radius, v = ω r, shown live in m/s and plotted
// during a run. The radius entered in millimetres is taken when a run starts
// (20 mm until then, and for an empty entry).
class Exp60006 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60006(QWidget *parent = nullptr);

    QLabel *value() const { return valueLabel; }
    QLineEdit *radiusEntry() const { return radiusEdit; }
    double radiusMetres() const { return radius; }

protected:
    double takeStep(double step) override;
    void showCleared() override;
    void showNoSensor() override;
    void takeRunSettings() override;

private:
    QLabel *valueLabel;
    QLabel *sketchLabel;
    QLineEdit *radiusEdit;
    double radius = 0.02; // m
};
