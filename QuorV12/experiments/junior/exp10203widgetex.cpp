/*
 * Keeps one pixmap and paints it stretched over the whole widget; setting it tells listeners and
 * schedules a repaint, and a null pixmap leaves the widget unpainted.
 */
#include "exp10203widgetex.h"

#include <QPainter>

namespace Exp10203 {

widgetEx::widgetEx(QWidget *parent) : QWidget(parent) {}

widgetEx::~widgetEx() = default;

void widgetEx::setBackgroundPixMap(QPixmap pixmap)
{
    picture = pixmap;
    emit BackgroundPixMapChanged(picture);
    update();
}

void widgetEx::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace Exp10203
