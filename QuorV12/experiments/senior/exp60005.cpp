#include "exp60005.h"

#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <numbers>

namespace {

constexpr qsizetype kMeanSpan = 10; // accelerations in the plotted mean

} // namespace

Exp60005::Exp60005(QWidget *parent)
    : rotationExperiment(parent, 60005, tr("角加速度"), tr("rad/s²"), false), valueLabel(new QLabel(QStringLiteral("N/A"))),
      sketchLabel(sketch("sketch_60005"))
{
    // One interval more than the other rotation windows: 10 ms.
    intervalCodes = {{tr("10ms"), 3}, {tr("20ms"), 4}, {tr("50ms"), 5}, {tr("100ms"), 6}};
    intervalSeconds = {{tr("10ms"), 0.01}, {tr("20ms"), 0.02}, {tr("50ms"), 0.05}, {tr("100ms"), 0.1}};
    redrawStrides = {20, 10, 4, 2};
    fillIntervalChooser();
    setInitialRanges(0, 15, -500, 800);
    // The first two accelerations of a run compare with readings of the
    // interval before it; they do not move the axes.
    firstIndexMovingAxes = 2;

    layOutBesidePlot(columnWithInterval(valueBox("tempWidget1", tr("角加速度"), valueLabel), sketchLabel));
    open();
}

double Exp60005::takeStep(double step)
{
    const double omega = step * (std::numbers::pi / 180) / sampleInterval;
    const double alpha = (omega - previousOmega) / sampleInterval;
    previousOmega = omega;
    valueLabel->setText(shownNumber(alpha, 2) + QLatin1Char(' ') + tr("rad/s²"));
    return alpha;
}

QList<double> Exp60005::plotted(int64_t index, double value)
{
    accelerationHistory.insert(index, value);
    if (accelerationHistory.size() < kMeanSpan)
        return {value};
    // The newest ten by index: only they are walked, not the whole run.
    double sum = 0;
    auto it = accelerationHistory.constEnd();
    for (qsizetype n = 0; n < kMeanSpan; ++n)
        sum += *--it;
    return {sum / double(kMeanSpan)};
}

void Exp60005::showCleared()
{
    valueLabel->setText(shownNumber(0, 2) + QLatin1Char(' ') + tr("rad/s²"));
}

void Exp60005::showNoSensor()
{
    valueLabel->setText(QStringLiteral("N/A"));
}

void Exp60005::takeRunSettings()
{
    accelerationHistory.clear();
}
