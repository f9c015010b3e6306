#pragma once

#include "rotationexperiment.h"

class QAngleDial;
class QLabel;

// Rotation experiment 60001, rotation angle: the steps add up to the angle
// turned, shown as degrees, as whole turns and on the dial, and plotted
// during a run. Zero restarts the sum; Clear and a change of sensor keep it.
class Exp60001 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60001(QWidget *parent = nullptr);

    QLabel *angle() const { return angleLabel; }
    QLabel *turns() const { return turnsLabel; }
    QAngleDial *dial() const { return angleDial; }
    double total() const { return totalAngle; }

protected:
    double takeStep(double step) override;
    void showCleared() override;
    void showNoSensor() override;
    void zero() override;

private:
    QLabel *angleLabel;
    QLabel *turnsLabel;
    QAngleDial *angleDial;
    double totalAngle = 0; // °
};
