/*
 * Fills the sensor chooser with the two force sensors in index order and passes each reading on to
 * the panel as number and as text in the current locale.
 */
#include "exp100209calibrationwidget.h"

#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QLocale>

namespace Exp100209 {

calibrationWidget::calibrationWidget(QWidget *parent) : calibrationPanel(parent)
{
    retranslateUi();
    setTipPointSize(int(uiPointSize(28)));
}

void calibrationWidget::retranslateUi()
{
    for (const char *digit : {"1", "2"})
        sensorCombo->addItem(tr("力") + QLatin1String(digit));
}

void calibrationWidget::updataData(int index, std::vector<int32> ADList, double value)
{
    showReading(index, ADList, value, QLocale().toString(value, 'g', 6));
}

} // namespace Exp100209
