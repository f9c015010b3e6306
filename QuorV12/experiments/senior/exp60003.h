#pragma once

#include "rotationexperiment.h"

class QComboBox;
class QLabel;

// Rotation experiment 60003, rotational speed of a wheel pair: the sensor
// sits on the driven wheel, whose speed in revolutions per minute is the
// step in degrees / (6 × the sampling interval); the driving wheel turns
// faster by the chosen transmission ratio (taken when a run starts). The
// driven wheel's speed is plotted during a run.
class Exp60003 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60003(QWidget *parent = nullptr);

    QLabel *drivingSpeed() const { return drivingSpeedLabel; }
    QLabel *drivenSpeed() const { return drivenSpeedLabel; }
    QComboBox *ratioChooser() const { return ratioCombo; }
    double ratio() const { return m_ratio; }

protected:
    double takeStep(double step) override;
    void showCleared() override;
    void showNoSensor() override;
    void takeRunSettings() override;

private:
    void showSpeeds(double driven);

    QLabel *drivingSpeedLabel;
    QLabel *drivenSpeedLabel;
    QComboBox *ratioCombo;
    double m_ratio = 0;
};
