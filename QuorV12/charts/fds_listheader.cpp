/*
 * Paints a bar with a picture and a text from values its owner has set, and emits clicked when a
 * mouse button is released on it. It does not change its own check state: the owner answers
 * clicked by setting the property, picture and colours, and then calls update().
 */
#include "fds_listheader.h"

#include "dialogs/accessiblewidgets.h"
#include "shell/base/sharedtables.h"

#include <QPainter>

FDS_ListHeader::FDS_ListHeader(QWidget *parent) : QWidget(parent)
{
    // A reader finds a check box by its text, checked while every row is,
    // that a press toggles.
    setAccessibleLook(this, {QAccessible::CheckBox, [this] { return m_text; }, {},
                             [this] { return property("checkState").toBool(); }, [this] { emit clicked(); }});
}

void FDS_ListHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const int w = r.width();
    const int h = r.height();
    // Without a border colour the frame takes the background's colour and so does not show.
    painter.setPen(QPen(m_borderColor.isValid() ? m_borderColor : m_background.color(), 2));
    painter.setBrush(m_background);
    painter.drawRect(r);

    // Horizontal places scale from a width of 488. At 488 by 50 the square starts at 30, 15 with
    // side 20.
    const int side = static_cast<int>(h * 0.4);
    const QRect square(r.x() + static_cast<int>(w * 30.0 / 488), r.top() + static_cast<int>(h * 0.3), side, side);
    painter.drawPixmap(square, m_pixmap.scaled(square.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    QRect textRect = r;
    textRect.setLeft(square.right() + static_cast<int>(w * 24.0 / 488));
    textRect.setWidth(static_cast<int>(w * 400.0 / 488));
    painter.setPen(m_textColor);
    painter.setBrush(m_textColor);
    painter.setFont(QFont(uiFontFamily, int(uiPointSize(16))));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

void FDS_ListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    QWidget::mouseReleaseEvent(event);
}
