#include "windowsize.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

void showMaximizedAndKeepSize(QWidget *window)
{
    window->showMaximized();
    QTimer::singleShot(100, window, [shown = QPointer<QWidget>(window)] {
        if (shown && !shown->isMaximized())
            shown->setFixedSize(shown->size());
    });
}
