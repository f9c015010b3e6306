/*
 * Fills the panel's sensor list with force first and acceleration second, and passes each reading
 * to the base panel together with its two-decimal text.
 */
#include "exp1006calibrationwidget.h"

#include "experiments/kit/sensorvalues.h"

#include <QComboBox>

Exp1006CalibrationWidget::Exp1006CalibrationWidget(QWidget *parent) : calibrationPanel(parent)
{
    retranslateUi();
}

void Exp1006CalibrationWidget::retranslateUi()
{
    sensorCombo->addItem(tr("力"));
    sensorCombo->addItem(tr("加速度"));
}

void Exp1006CalibrationWidget::updataData(int index, std::vector<int32> ADList, double value)
{
    showReading(index, ADList, value, shownNumber(value, 2));
}
