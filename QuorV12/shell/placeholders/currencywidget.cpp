/*
 * Fills the general collection page with nothing but its centred title.
 */
#include "currencywidget.h"

#include "placeholderpage.h"

currencyWidget::currencyWidget(QWidget *parent) : QWidget(parent)
{
    buildPlaceholderPage(this, tr("通用"));
}
