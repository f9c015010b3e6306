/*
 * Grabs the screen into a PNG and an image, finds a widget's place on it and counts the colours
 * there, so that a program can tell drawn content from a blank area. The window must be shown
 * before the grab.
 */
#include "screenshotchecks.h"

#include "dialogs/maskwidget.h"

#include "shell/base/themecolors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <cstdio>

QImage grabScreen(const QString &pngFile)
{
    // Window 0 stands for the whole screen. RGB32 has no transparency, so equal colours give equal
    // pixel values.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (!shot.save(pngFile)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pngFile));
        // A null image tells the caller that the picture was not saved.
        return {};
    }
    return shot;
}

int distinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> seen;
    // Clipped so that pixel() is not asked for points outside the image; an area wholly outside
    // gives 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool showThemedMainWindow(QWidget &window)
{
    window.setGeometry(0, 0, 1280, 800);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, themeColor(0));
    window.setPalette(palette);
    MaskWidget::instance()->setMainWidget(&window);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
