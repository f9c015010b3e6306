#include "exp4206setwidget.h"

Exp4206SetWidget::Exp4206SetWidget()
    : frictionConditionsDialog({tr("小车重量") + QLatin1Char('1'), tr("小车重量") + QLatin1Char('2'),
                                tr("摩擦面") + QLatin1Char('1'), tr("摩擦面") + QLatin1Char('2')},
                               84)
{
}
