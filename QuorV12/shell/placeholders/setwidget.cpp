#include "setwidget.h"

#include "placeholderpage.h"

setWidget::setWidget(QWidget *parent) : QWidget(parent)
{
    buildPlaceholderPage(this, tr("设置"));
}
