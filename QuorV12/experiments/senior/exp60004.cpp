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
      sketchLabel(new QLabel)
{
    sketchLabel->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/sketch_60004")));
    sketchLabel->setScaledContents(true);
    sketchLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *intervalRow = new QHBoxLayout;
    intervalRow->addWidget(rowLabel(tr("采集间隔")), 453);
    intervalRow->addWidget(intervalCombo, 220);
    auto *left = new QVBoxLayout;
    left->addWidget(valueBox("tempWidget1", tr("角速度"), valueLabel), 130);
    left->addStretch(53);
    left->addWidget(sketchLabel, 621);
    left->addStretch(82);
    left->addLayout(intervalRow, 63);
    left->addStretch(81);
    auto *main = new QHBoxLayout;
    main->addStretch(79);
    main->addLayout(left, 673);
    main->addStretch(90);
    main->addWidget(plot, 1170);
    main->addStretch(36);
    auto *content = new QVBoxLayout(contentWidget);
    content->addStretch(75);
    content->addLayout(main, 1030);
    content->addStretch(83);
    content->addLayout(buttonRow(), 130);
    content->addStretch(19);
    tighten({intervalRow, left, main, content});
    open();
}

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
