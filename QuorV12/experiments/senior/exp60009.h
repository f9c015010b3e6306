#pragma once

#include "rotationexperiment.h"

class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// Rotation experiment 60009, Atwood machine: two masses M > m on a string
// over the pulley. Each step gives the string's speed (the pulley's angular
// speed times its radius), shown live and plotted during a run, which stops
// by itself at its collection time. From the first and last point of a
// selected stretch the acceleration a; against the theory
// a₀ = (M − m) g / (M + m) on one page, and g = (M + m) a / (M − m) on the
// other, each with its error rate. Zero changes nothing.
class Exp60009 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60009(QWidget *parent = nullptr);

    QLabel *value() const { return valueLabel; }
    QLabel *theory() const { return theoryLabel; }
    QLabel *measured() const { return measuredLabel; }
    QLabel *weightAcceleration() const { return weightAccelLabel; }
    QLabel *gravity() const { return gravityLabel; }
    QLabel *accelerationError() const { return accelErrorLabel; }
    QLabel *gravityError() const { return gravityErrorLabel; }
    QStackedWidget *results() const { return resultStack; }
    QToolButton *verifyPage() const { return verifyPageButton; }
    QToolButton *gravityPage() const { return gravityPageButton; }
    QLineEdit *radiusEntry() const { return radiusEdit; }
    QLineEdit *heavyMassEntry() const { return heavyMassEdit; }
    QLineEdit *lightMassEntry() const { return lightMassEdit; }

public slots:
    void plot1Clicked();
    void plot2Clicked();

protected:
    double takeStep(double step) override;
    void calculate() override;
    void clearRecords() override;
    void showCleared() override;
    void showNoSensor() override;
    void takeRunSettings() override;

private:
    void showResults(const QString &text);

    QLabel *valueLabel;
    QLabel *theoryLabel;
    QLabel *measuredLabel;
    QLabel *weightAccelLabel;
    QLabel *gravityLabel;
    QLabel *accelErrorLabel;
    QLabel *gravityErrorLabel;
    QStackedWidget *resultStack;
    QToolButton *verifyPageButton;
    QToolButton *gravityPageButton;
    QLineEdit *radiusEdit;
    QLineEdit *heavyMassEdit;
    QLineEdit *lightMassEdit;
    double radius = 0.025; // m
};
