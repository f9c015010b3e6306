/*
 * Adds signed rotation steps into one running angle and shows it as degrees, whole turns and a
 * dial position. takeStep updates all three displays before it returns the sum to the base class,
 * while zero resets both sum and displays.
 */
#include "exp60001.h"

#include "qangledial.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cstdlib>

Exp60001::Exp60001(QWidget *parent)
    : rotationExperiment(parent, 60001, tr("旋转角度"), tr("°"), true), angleLabel(new QLabel(QStringLiteral("N/A"))),
      turnsLabel(new QLabel(QStringLiteral("N/A"))), angleDial(new QAngleDial)
{
    QHBoxLayout *intervalRow = settingRow(rowLabel(tr("采集间隔")), intervalCombo, 155, 205);
    intervalRow->addStretch(329);
    auto *left = new QVBoxLayout;
    left->addWidget(valueBox("tempWidget1", tr("转动角度"), angleLabel), 130);
    left->addStretch(42);
    left->addWidget(valueBox("tempWidget2", tr("转动圈数"), turnsLabel), 130);
    left->addStretch(60);
    left->addWidget(angleDial, 520);
    left->addStretch(57);
    left->addStretch(51);
    left->addLayout(intervalRow, 63);
    left->addStretch(28);
    layOutBesidePlot(left);
    open();
}

double Exp60001::takeStep(double step)
{
    totalAngle += step;
    angleLabel->setText(shownNumber(totalAngle, 2) + tr("°"));
    // Counts completed turns in either direction: at -800° the quotient -2.22 is cut to -2 and
    // shown as 2.
    turnsLabel->setText(QLocale().toString(std::abs(int(totalAngle / 360))));
    angleDial->setAngle(totalAngle);
    return totalAngle;
}

// Rewrites the labels only; totalAngle and the dial stay, so the next step shows the continued sum
// again.
void Exp60001::showCleared()
{
    angleLabel->setText(shownNumber(0, 2) + tr("°"));
    turnsLabel->setText(QLocale().toString(0));
}

void Exp60001::showNoSensor()
{
    angleLabel->setText(QStringLiteral("N/A"));
    turnsLabel->setText(QStringLiteral("N/A"));
}

void Exp60001::zero()
{
    totalAngle = 0;
    showCleared();
    angleDial->setAngle(0);
}
