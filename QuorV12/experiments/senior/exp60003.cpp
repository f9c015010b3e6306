/*
 * Converts each step of the rotation sensor into the driven wheel's speed in r/min and multiplies
 * it by a transmission ratio to get the driving wheel's speed. takeStep shows both speeds through
 * showSpeeds but returns only the driven one. The ratio in use is the copy in m_ratio, which
 * takeRunSettings refreshes from the chooser, so picking another entry does not alter the shown
 * speeds by itself.
 */
#include "exp60003.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <numbers>

namespace {

// Driving wheel teeth : driven wheel teeth.
const struct
{
    const char *text;
    // Above 1 in each entry, as the driving wheel has more teeth in none of the speeds' favour but
    // in the multiplication's sense: 49:6 makes 8.17 driving turns of one driven turn.
    double ratio;
} kRatios[] = {{"49:6", 49.0 / 6}, {"31:6", 31.0 / 6}, {"11:6", 11.0 / 6}};

} // namespace

Exp60003::Exp60003(QWidget *parent)
    : rotationExperiment(parent, 60003, tr("从动轮转速"), tr("r/min"), false),
      drivingSpeedLabel(new QLabel(QStringLiteral("N/A"))), drivenSpeedLabel(new QLabel(QStringLiteral("N/A"))),
      ratioCombo(new QComboBox)
{
    styleChooser(ratioCombo);
    // The ratio travels as the item's data, so takeRunSettings reads a number and never parses the
    // text.
    for (const auto &entry : kRatios)
        ratioCombo->addItem(QLatin1String(entry.text), entry.ratio);
    lockWhileRunning(ratioCombo);

    auto *values = new QHBoxLayout;
    values->addStretch(220);
    values->addWidget(valueBox("tempWidget1", tr("从动轮转速"), drivenSpeedLabel, 12, 18), 674);
    values->addStretch(259);
    values->addWidget(valueBox("tempWidget2", tr("主动轮转速"), drivingSpeedLabel, 12, 18), 674);
    values->addStretch(221);
    auto *plotRow = new QHBoxLayout;
    plotRow->addStretch(89);
    plotRow->addWidget(plot, 1873);
    plotRow->addStretch(86);
    auto *settings = new QHBoxLayout;
    settings->addStretch(89);
    // The caption's part holds "Speed ratio" apart from its chooser on a
    // 4:3 screen too.
    settings->addWidget(rowLabel(tr("转速比")), 175);
    settings->addWidget(ratioCombo, 205);
    settings->addStretch(201);
    settings->addWidget(rowLabel(tr("采集间隔")), 140);
    settings->addWidget(intervalCombo, 205);
    settings->addStretch(1033);
    auto *content = new QVBoxLayout(contentWidget);
    content->addStretch(75);
    content->addLayout(values, 130);
    content->addStretch(22);
    content->addLayout(plotRow, 831);
    content->addStretch(22);
    content->addLayout(settings, 63);
    content->addStretch(45);
    content->addLayout(buttonRow(), 130);
    content->addStretch(19);
    tighten({values, plotRow, settings, content});
    // m_ratio starts at 0, which would show the driving wheel as standing still, so the chooser's
    // first entry is taken here.
    takeRunSettings();
    open();
}

// A step of 6° in 0.1 s is 10 r/min; at 49:6 the driving wheel then shows 81.67 r/min.
double Exp60003::takeStep(double step)
{
    // rad/s × 30/π is revolutions per minute.
    const double driven = step * (std::numbers::pi / 180) / sampleInterval * 30 / std::numbers::pi;
    showSpeeds(driven);
    return driven;
}

void Exp60003::showSpeeds(double driven)
{
    drivenSpeedLabel->setText(shownNumber(driven, 2) + QLatin1Char(' ') + tr("r/min"));
    drivingSpeedLabel->setText(shownNumber(driven * m_ratio, 2) + QLatin1Char(' ') + tr("r/min"));
}

void Exp60003::showCleared()
{
    showSpeeds(0);
}

void Exp60003::showNoSensor()
{
    drivingSpeedLabel->setText(QStringLiteral("N/A"));
    drivenSpeedLabel->setText(QStringLiteral("N/A"));
}

void Exp60003::takeRunSettings()
{
    m_ratio = ratioCombo->currentData().toDouble();
    qCDebug(lcQuorExperiments) << "m_ratio:" << m_ratio;
}
