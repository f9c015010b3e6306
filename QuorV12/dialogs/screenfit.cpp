#include "screenfit.h"

#include <QScreen>
#include <QWidget>

void showMaximizedOnScreen(QWidget *window, const QWidget *opener)
{
    if (QScreen *screen = opener ? opener->screen() : window->screen()) {
        const QRect area = screen->availableGeometry();
        window->setMaximumSize(area.size());
        window->setGeometry(area);
    }
    window->showMaximized();
}
