#pragma once

#include "rotationexperiment.h"

class QLabel;
class QLineEdit;
class QSwingWidget;

// Rotation experiment 60008, physical pendulum: the steps add up to the
// pendulum's angle, shown as a number and a drawn pendulum and plotted
// during a run, which stops by itself at its collection time. On a stretch
// of the curve the pupil selects, the period T comes from its crests and
// troughs (after a ten-point moving average) and g = L (2π / T)² from the
// length entered. Zero restarts the angle; Clear keeps it.
class Exp60008 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60008(QWidget *parent = nullptr);

    QLabel *value() const { return valueLabel; }
    QLabel *period() const { return periodLabel; }
    QLabel *gravity() const { return gravityLabel; }
    QSwingWidget *swing() const { return swingWidget; }
    QLineEdit *lengthEntry() const { return lengthEdit; }

    // g = L (2π / T)² in m/s² for L in mm and T in s.
    static double gravityOf(double lengthMm, double periodS);

protected:
    double takeStep(double step) override;
    void calculate() override;
    void showCleared() override;
    void showNoSensor() override;
    void zero() override;

private:
    QLabel *valueLabel;
    QLabel *periodLabel;
    QLabel *gravityLabel;
    QSwingWidget *swingWidget;
    QLineEdit *lengthEdit;
    double totalAngle = 0; // °
};
