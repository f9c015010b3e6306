/*
 * Fills the sensor chooser with three numbered entries and hands readings to the panel's display
 * as text in the user's locale, the offset added to relative ones only.
 */
#include "exp100208calibrationwidget.h"

#include <QComboBox>
#include <QLocale>

Exp100208CalibrationWidget::Exp100208CalibrationWidget(QWidget *parent) : calibrationPanel(parent)
{
    retranslateUi();
}

void Exp100208CalibrationWidget::retranslateUi()
{
    for (const char *digit : {"1", "2", "3"})
        sensorCombo->addItem(tr("压强") + QLatin1String(digit));
}

void Exp100208CalibrationWidget::updataData(int index, std::vector<int32> ADList, double value, bool isRp)
{
    showReading(index, ADList, value, QLocale().toString(isRp ? value + offset : value, 'g', 6));
}
