/*
 * Replaces the kept map whole on each update; closing only hides the window, so that map stays
 * readable.
 */
#include "customvariablebox.h"

#include <QLabel>

customVariableBox::customVariableBox(QWidget *parent) : BaseWindow(parent)
{
    setObjectName(QStringLiteral("customVariableBox"));
    titleLabel()->setText(tr("自定义变量"));
}

void customVariableBox::sensorSortMap(QMap<int,QMap<int,sensorView>> sortSensorMap)
{
    m_map = sortSensorMap;
}

void customVariableBox::onButtonCloseClicked()
{
    hide();
}
