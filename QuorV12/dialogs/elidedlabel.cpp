#include "elidedlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    elide();
}

QRect ElidedLabel::textRect() const
{
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, textRect().width()));
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Frame, style sheet padding and margins around one line of text.
    const QSize around = size() - textRect().size();
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QStringLiteral("…")) + around.width(), metrics.height() + around.height()};
}

QSize ElidedLabel::sizeHint() const
{
    return minimumSizeHint();
}

void ElidedLabel::elide()
{
    if (m_width == textRect().width() && m_from == text())
        return;
    m_from = text();
    m_width = textRect().width();
    m_elided = shownText();
    setToolTip(m_elided == m_from ? QString() : m_from);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    elide(); // a text set since
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), m_elided, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_width = -1;
        elide();
    }
}
