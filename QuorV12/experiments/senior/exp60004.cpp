/*
 * Turns each sensor step into an angular velocity in rad/s, shows it in the value box and returns
 * it unrounded.
 */
#include "exp60004.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <numbers>

Exp60004::Exp60004(QWidget *parent)
    : rotationExperiment(parent, 60004, tr("角速度"), tr("rad/s"), false), valueLabel(new QLabel(QStringLiteral("N/A"))),
      sketchLabel(sketch("sketch_60004"))
{
    layOutBesidePlot(columnWithInterval(valueBox("tempWidget1", tr("角速度"), valueLabel), sketchLabel));
    open();
}

// The sign follows the step's direction. A step of 18° in 0.1 s is 0.314 rad / 0.1 s, shown as
// 3.14.
double Exp60004::takeStep(double step)
{
    const double omega = step * (std::numbers::pi / 180) / sampleInterval;
    valueLabel->setText(shownNumber(omega, 2) + tr("rad/s"));
    return omega;
}

void Exp60004::showCleared()
{
    valueLabel->setText(shownNumber(0, 2) + QLatin1Char(' ') + tr("rad/s"));
}

void Exp60004::showNoSensor()
{
    valueLabel->setText(QStringLiteral("N/A"));
}
