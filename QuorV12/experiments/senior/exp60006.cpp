/*
 * Multiplies the angular velocity of each sensor step by a radius kept in metres to show and
 * return a linear velocity.
 */
#include "exp60006.h"

#include "experiments/kit/sensorvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <numbers>

Exp60006::Exp60006(QWidget *parent)
    : rotationExperiment(parent, 60006, tr("线速度"), tr("m/s"), false), valueLabel(new QLabel(QStringLiteral("N/A"))),
      sketchLabel(sketch("sketch_60006")), radiusEdit(numberEntry(QStringLiteral("20"), 10000))
{
    setInitialRanges(0, 60, -2, 2);
    buttonSpacing = std::pair(467, 406);
    layOutBesidePlot(columnWithRadius(valueBox("tempWidget1", tr("线速度"), valueLabel), sketchLabel, radiusEdit));
    open();
}

// With the radius at 0.02 m, 18° in 0.1 s gives 3.14 rad/s × 0.02 m, shown as 0.06.
double Exp60006::takeStep(double step)
{
    const double v = step * (std::numbers::pi / 180) / sampleInterval * radius;
    valueLabel->setText(shownNumber(v, 2) + QLatin1Char(' ') + tr("m/s"));
    return v;
}

void Exp60006::showCleared()
{
    valueLabel->setText(shownNumber(0, 2) + QLatin1Char(' ') + tr("m/s"));
}

void Exp60006::showNoSensor()
{
    valueLabel->setText(QStringLiteral("N/A"));
}

void Exp60006::takeRunSettings()
{
    // Millimetres become metres here, 20 to 0.02, so takeStep yields m/s without further scaling.
    radius = enteredNumber(radiusEdit) / 1000;
}
