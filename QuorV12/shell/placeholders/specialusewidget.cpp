/*
 * Puts only a centred title on the proprietary-experiment launcher's page.
 */
#include "specialusewidget.h"

#include "placeholderpage.h"

SpecialUseWidget::SpecialUseWidget(QWidget *parent) : QWidget(parent)
{
    buildPlaceholderPage(this, tr("专用"));
}
