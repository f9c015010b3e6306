#include "screenshotchecks.h"

#include <QSet>
#include <QWidget>

int distinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> seen;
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
