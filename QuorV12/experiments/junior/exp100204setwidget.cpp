/*
 * Gives the shared friction conditions dialog its four condition names and the number 100, adding
 * no behaviour.
 */
#include "exp100204setwidget.h"

namespace Exp100204 {

Exp100204SetWidget::Exp100204SetWidget()
    : frictionConditionsDialog({tr("压力") + QLatin1Char('1'), tr("压力") + QLatin1Char('2'),
                                tr("接触面") + QLatin1Char('1'), tr("接触面") + QLatin1Char('2')},
                               100)
{
}

} // namespace Exp100204
