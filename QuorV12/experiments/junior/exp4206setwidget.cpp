/*
 * Gives the base dialog four captions, in the order Exp4206 uses.
 */
#include "exp4206setwidget.h"

Exp4206SetWidget::Exp4206SetWidget()
    : frictionConditionsDialog({tr("小车重量%1").arg(1), tr("小车重量%1").arg(2), tr("摩擦面%1").arg(1),
                                tr("摩擦面%1").arg(2)},
                               84)
{
}
