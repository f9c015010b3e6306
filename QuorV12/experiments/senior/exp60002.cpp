#include "exp60002.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <numbers>

Exp60002::Exp60002(QWidget *parent)
    : rotationExperiment(parent, 60002, tr("长度"), tr("mm"), true), valueLabel(new QLabel(QStringLiteral("N/A"))),
      sketchLabel(sketch("sketch_60002")), radiusEdit(new QLineEdit)
{
    radiusEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    radiusEdit->setAlignment(Qt::AlignCenter);
    radiusEdit->setFont(labelFont);
    radiusEdit->setStyleSheet(QStringLiteral("background:#ffffff;color:#22324B;border:2px solid #567097;"));
    auto *validator = new QDoubleValidator(0, 10000, 2, radiusEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    radiusEdit->setValidator(validator);
    radiusEdit->setPlaceholderText(QStringLiteral("20"));
    lockWhileRunning(radiusEdit);

    QLabel *radiusCaption = rowLabel(headerText(tr("转动半径"), tr("mm")));
    radiusCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *left = new QVBoxLayout;
    left->addWidget(valueBox("tempWidget1", tr("长度"), valueLabel), 130);
    left->addStretch(53);
    left->addWidget(sketchLabel, 621);
    left->addStretch(63);
    left->addLayout(settingRow(rowLabel(tr("采集间隔")), intervalCombo, 453, 220), 63);
    left->addStretch(37);
    left->addLayout(settingRow(radiusCaption, radiusEdit, 453, 220), 63);
    layOutBesidePlot(left);
    open();
}

double Exp60002::takeStep(double step)
{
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
    // The entry is read as its validator reads it (the locale's decimal
    // separator); an entry that is no number gives 0.
    const QString text = radiusEdit->text().isEmpty() ? radiusEdit->placeholderText() : radiusEdit->text();
    const auto *validator = static_cast<const QDoubleValidator *>(radiusEdit->validator());
    bool ok = false;
    const double typed = validator->locale().toDouble(text, &ok);
    radius = ok ? typed : 0;
}
