/*
 * Takes pictures of the screen or of a single widget and measures the colours in them. The two
 * waiting grabs take a fresh picture at each poll and count its colours with distinctColours, and
 * the one of the screen counts only where onScreen places the widget. The contrast measures render
 * the widget by itself, take its most frequent colour as the background and compare pixels with
 * that. No state is kept between calls.
 */
#include "screenshotchecks.h"

#include "WaitUntil.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

QImage grabScreen(const QString &pngFile)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (!shot.save(pngFile)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pngFile));
        return {};
    }
    return shot;
}

QImage screenOnceDrawn(const QString &pngFile, const QWidget *widget, int colours, int ms)
{
    QImage shot;
    waitUntil(
        [&] {
            shot = grabScreen(pngFile);
            // A null picture ends the wait too: the file could not be written, and the caller gets
            // that null image. Each poll writes the file again, so it holds the picture returned.
            return shot.isNull() || distinctColours(shot, onScreen(widget)) > colours;
        },
        ms);
    return shot;
}

QImage grabbedOnceDrawn(QWidget *widget, int colours, int ms)
{
    QImage picture;
    waitUntil(
        [&] {
            // The widget is rendered into a pixmap here, not read off the screen, so a window
            // lying over it does not show.
            picture = widget->grab().toImage();
            return distinctColours(picture, picture.rect()) > colours;
        },
        ms);
    return picture;
}

QImage grabDesktop(const QRect &area)
{
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // For a monitor whose left edge is at 1920, an area starting at x = 2000 is grabbed from x =
    // 80.
    const QPoint corner = area.topLeft() - screen->geometry().topLeft();
    return screen->grabWindow(0, corner.x(), corner.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int distinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> seen;
    // Clipping keeps pixel() within the image; an area wholly outside it, or a null image, counts
    // 0 colours.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

int largestColourDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    // One common format, so that pictures stored differently compare by the same unpremultiplied
    // channels.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light. White gives 1
        // and black 0, hence (1 + 0.05) / (0 + 0.05) = 21.
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QColor mostShownColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    // Below any count, so the first colour is always taken; between equal counts the hash's order
    // decides.
    int highest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > highest) {
            most = it.key();
            highest = it.value();
        }
    }
    return QColor(most);
}

QImage rendered(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QColor mostShownColour(QWidget *widget)
{
    return mostShownColour(rendered(widget));
}

double drawnContrast(QWidget *widget)
{
    const QImage image = rendered(widget);
    const QColor background = mostShownColour(image);
    // The background against itself gives 1, so a widget of one colour returns 1.
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), background));
    return best;
}

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
