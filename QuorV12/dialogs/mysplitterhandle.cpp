/*
 * Paints a splitter handle in layers: bar, dots, then an optional icon, which covers whatever lies
 * beneath it.
 */
#include "mysplitterhandle.h"

#include <QIcon>
#include <QPainter>

mySplitterHandle::mySplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{
}

void mySplitterHandle::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor bar(QStringLiteral("#EEEEEE"));
    painter.setPen(bar);
    painter.setBrush(bar);
    painter.drawRect(rect());

    const QColor dot(QStringLiteral("#202020"));
    // The pen widens the dots: a radius of 3 plus half of 5 makes each about 11 px across, and 20
    // px between centres keeps them apart.
    painter.setPen(QPen(dot, 5, Qt::SolidLine));
    painter.setBrush(dot);
    for (const int dy : {-20, 0, 20})
        painter.drawEllipse(QPoint(w / 2, h / 2 + dy), 3, 3);

    const QVariant icon = property("Icon");
    if (icon.isValid() && icon.canConvert<QIcon>()) {
        const QRect band(0, 10, w, 30);
        painter.drawPixmap(band, icon.value<QIcon>().pixmap(band.size(), QIcon::Normal, QIcon::Off));
    }
}
