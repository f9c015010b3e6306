/*
 * Gives the data browser's page a centred title and nothing else.
 */
#include "databrowsewidget.h"

#include "placeholderpage.h"

dataBrowseWidget::dataBrowseWidget(QWidget *parent) : QWidget(parent)
{
    buildPlaceholderPage(this, tr("数据"));
}
