#pragma once

#include "rotationexperiment.h"

class QLabel;

// Rotation experiment 60004, angular velocity: ω = step in radians / the
// sampling interval, shown live and plotted during a run.
class Exp60004 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60004(QWidget *parent = nullptr);

    QLabel *value() const { return valueLabel; }

protected:
    double takeStep(double step) override;
    void showCleared() override;
    void showNoSensor() override;

private:
    QLabel *valueLabel;
    QLabel *sketchLabel;
};
