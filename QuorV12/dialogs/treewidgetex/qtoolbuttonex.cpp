/*
 * Draws a button from two images and turns the upper one on a timer. The timer id doubles as the
 * turning flag: startTurning and stopTurning change it, timerEvent hands its ticks to timeOut, and
 * paintEvent reads the angle that timeOut advances.
 */
#include "qtoolbuttonex.h"

#include <QPainter>
#include <QTimerEvent>

namespace TreeWidgetEx {

namespace {

constexpr int stepDegrees = 15;
constexpr int stepMs = 30;

QPixmap fitted(const QPixmap &pixmap, int width, int height)
{
    // A null result has size 0 x 0 and draws nothing, so paintEvent needs no check of its own for
    // a button smaller than its margins.
    if (pixmap.isNull() || width <= 0 || height <= 0)
        return {};
    return pixmap.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QToolButtonEx::QToolButtonEx(QWidget *parent)
    : QAbstractButton(parent),
      m_icon(QStringLiteral(":/new/prefix1/refurbish")),
      m_background(QStringLiteral(":/new/prefix1/refurbishBg"))
{
}

void QToolButtonEx::startTurning()
{
    if (m_timerId)
        return;
    m_angle = 0;
    repaint();
    m_timerId = startTimer(stepMs);
}

void QToolButtonEx::stopTurning()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    m_angle = 0;
    repaint();
}

void QToolButtonEx::timeOut()
{
    m_angle += stepDegrees;
    // The angle stays in 0 to 345: the 24th step reaches 360 and wraps.
    if (m_angle >= 360)
        m_angle = 0;
    repaint();
}

void QToolButtonEx::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        timeOut();
    else
        QAbstractButton::timerEvent(event);
}

void QToolButtonEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPixmap background = fitted(m_background, width() - 4, height() - 4);
    painter.drawPixmap((width() - background.width()) / 2, (height() - background.height()) / 2, background);

    const QPixmap icon = fitted(m_icon, width() - 10, height() - 10);
    // The origin moves to the centre so that the icon turns about its middle; the background is
    // already drawn and stays still.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    painter.drawPixmap(QPointF(-icon.width() / 2.0, -icon.height() / 2.0), icon);
}

} // namespace TreeWidgetEx
