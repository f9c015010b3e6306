/*
 * Paints each header section itself and lays one button over it, a child of the header. Painting
 * is also what sizes and places the button, so it has no area before the first paint. Its click
 * goes out as a signal, while the turning is started through a slot.
 */
#include "headerviewex.h"

#include "qtoolbuttonex.h"

#include <QPainter>

namespace TreeWidgetEx {

headerViewEx::headerViewEx(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent), m_refresh(new QToolButtonEx)
{
    m_refresh->setParent(this);
    m_refresh->resize(0, 0); // placed when the section is painted
    QPalette palette = m_refresh->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255, 0));
    m_refresh->setPalette(palette);
    m_refresh->setAutoFillBackground(true);
    connect(m_refresh, &QAbstractButton::clicked, this, &headerViewEx::refurbish);
}

void headerViewEx::setTextColor(const QColor &color)
{
    m_textColor = color;
    viewport()->update();
}

void headerViewEx::setBackground(const QBrush &brush)
{
    m_background = brush;
    viewport()->update();
}

void headerViewEx::refurbishClicked()
{
    m_refresh->startTurning();
}

void headerViewEx::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The base class's painting is not called, so its sort arrow and section borders do not
    // appear.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->fillRect(rect, m_background);
    painter->setPen(QPen(m_background, 10, Qt::SolidLine));
    painter->drawRect(rect);

    painter->setFont(font());
    painter->setPen(m_textColor);
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(rect.translated(rect.width() / 10, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();

    const int c = static_cast<int>(rect.height() * 2.0 / 3.0);
    m_refresh->setIconSize(QSize(c, c));
    // A section of 400 x 60 gives a button of 40, set 16 in from the right edge and with 10 above
    // and below it.
    m_refresh->setGeometry(rect.right() - c - static_cast<int>(rect.width() / 400.0 * 16),
                           rect.y() + rect.height() / 6, c, c);
}

} // namespace TreeWidgetEx
