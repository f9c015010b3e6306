/*
 * Returns at once without reading either pointer, so null is accepted.
 */
#include "gdmconfigwidget.h"

int GDMConfigWidget::execGDMConfig(QWidget *, setGDM *)
{
    return 0;
}
