#pragma once

#include "rotationexperiment.h"

#include <QMap>

class QLabel;

// Rotation experiment 60005, angular acceleration: from each step the
// angular velocity ω = step in radians / interval, and the acceleration
// α = (ω − the previous reading's ω) / interval, shown live. A run plots the
// mean of the last ten accelerations (fewer: each as it is), on intervals
// down to 10 ms.
class Exp60005 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60005(QWidget *parent = nullptr);

    QLabel *value() const { return valueLabel; }

protected:
    double takeStep(double step) override;
    QList<double> plotted(int64_t index, double value) override;
    void showCleared() override;
    void showNoSensor() override;
    void takeRunSettings() override;

private:
    QLabel *valueLabel;
    QLabel *sketchLabel;
    double previousOmega = 0; // rad/s, of the previous reading, idle or not
    QMap<int64_t, double> accelerationHistory; // of the run, by sample index
};
