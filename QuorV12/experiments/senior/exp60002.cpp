/*
 * Turns rotation steps in degrees into arc length at the current radius and keeps their signed
 * sum, which takeStep shows and returns to the base class.
 */
#include "exp60002.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <numbers>

Exp60002::Exp60002(QWidget *parent)
    : rotationExperiment(parent, 60002, tr("长度"), tr("mm"), true), valueLabel(new QLabel(QStringLiteral("N/A"))),
      sketchLabel(sketch("sketch_60002")), radiusEdit(numberEntry(QStringLiteral("20"), 10000))
{
    layOutBesidePlot(columnWithRadius(valueBox("tempWidget1", tr("长度"), valueLabel), sketchLabel, radiusEdit));
    open();
}

double Exp60002::takeStep(double step)
{
    // A 90° step at 20 mm adds about 31.42 mm, and a negative step subtracts. Since each step is
    // converted as it arrives, a new radius leaves the length already summed unchanged.
    arcLength += step * (std::numbers::pi / 180) * radius;
    valueLabel->setText(shownNumber(arcLength, 2) + QLatin1Char(' ') + tr("mm"));
    return arcLength;
}

void Exp60002::showCleared()
{
    valueLabel->setText(shownNumber(0, 2) + QLatin1Char(' ') + tr("mm"));
}

void Exp60002::showNoSensor()
{
    valueLabel->setText(QStringLiteral("N/A"));
}

void Exp60002::zero()
{
    arcLength = 0;
}

void Exp60002::takeRunSettings()
{
    radius = enteredNumber(radiusEdit);
}
