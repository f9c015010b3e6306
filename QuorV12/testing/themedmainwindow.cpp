/*
 * Gives the window its size and colour, registers it with the mask and waits until it is exposed.
 */
#include "themedmainwindow.h"

#include "dialogs/maskwidget.h"

#include "shell/base/themecolors.h"

#include <QTest>
#include <QWidget>

bool showThemedMainWindow(QWidget &window)
{
    window.setGeometry(0, 0, 1280, 800);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    // The colour is read once, so the theme must be loaded before this call.
    palette.setColor(QPalette::Window, themeColor(0));
    window.setPalette(palette);
    MaskWidget::instance()->setMainWidget(&window);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
