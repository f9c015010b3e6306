/*
 * Draws a placeholder picture with a hint below it while the flag is set, and passes valid resizes
 * on through a signal.
 */
#include "backgroundwidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QPainter>
#include <QResizeEvent>

backGroundWidget::backGroundWidget(QWidget *parent) : QWidget(parent) {}

void backGroundWidget::setIsBackground(bool on)
{
    // An unchanged value returns here, so no repaint is scheduled.
    if (on == m_isBackground)
        return;
    m_isBackground = on;
    update();
}

void backGroundWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_isBackground)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect visible = visibleRegion().boundingRect();
    const int w = visible.width();
    const int h = visible.height();
    const QPixmap picture = QPixmap(QStringLiteral(":/new/prefix1/panelBackGround"))
                                .scaled(w / 4, h / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((w - w / 4) / 2, (h - h / 3) / 3, picture);
    painter.setPen(themeColor(1));
    painter.setFont(QFont(uiFontFamily, 40));
    // The text starts 20 pixels under the picture: with h = 600 the picture covers 133 to 333 and
    // top is 353.
    const int top = h / 3 + (h - h / 3) / 3 + 20;
    painter.drawText(QRect(visible.left(), top, w, visible.bottom() - top), Qt::AlignHCenter | Qt::AlignTop,
                     tr("没有传感器连接哦~"));
}

void backGroundWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A size of 0 by 0 is still valid and is signalled too.
    if (event->size().isValid())
        emit resizeSignal();
}
