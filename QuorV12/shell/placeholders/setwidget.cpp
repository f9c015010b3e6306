#include "setwidget.h"

#include "connectinfowidget.h"

#include <QVBoxLayout>

// Until the settings pages are part of the program, the settings page shows
// the connected-device page, which the settings window makes its fourth page.
setWidget::setWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new connectInfoWidget);
}
