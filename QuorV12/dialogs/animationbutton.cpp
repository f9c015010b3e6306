/*
 * Draws a text tab whose coloured band is either a thin bar or fills the widget, and gives the
 * mouse, the keyboard and a screen reader the same clicked signal. The band height is the one
 * piece of state behind the look: the animation writes it through the backgroundHeight property,
 * each write asks for a repaint, and paintEvent clips the background to it. Chosen is not stored
 * separately, as a reader is told it from the band reaching the widget's height.
 */
#include "animationbutton.h"

#include "accessiblewidgets.h"
#include "ptforpx.h"

#include <QPainter>
#include <QPainterPath>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QResizeEvent>

namespace {

// Equals the starting value of m_backgroundHeight in the header, so animateIn on a fresh button
// finds the bar already there and does nothing.
constexpr int barHeight = 2;
constexpr int durationMs = 200;

} // namespace

animationButton::animationButton(QWidget *parent)
    : QWidget(parent), m_animation(new QPropertyAnimation(this, "backgroundHeight", this))
{
    // A reader finds a tab by its text, chosen while its band fills it, that
    // a press chooses.
    setAccessibleLook(this, {QAccessible::PageTab, [this] { return m_text; }, {},
                             [this] { return m_backgroundHeight >= height(); }, [this] { emit clicked(); }});
    setFocusPolicy(Qt::StrongFocus);
}

void animationButton::setText(const QString &text)
{
    m_text = text;
}

void animationButton::setFont(const QFont &font)
{
    // Kept apart from the widget's own font, which QWidget::setFont would set through a QWidget
    // pointer, since that method is not virtual. paintEvent draws with this one.
    m_font = font;
}

void animationButton::setBackgroundHeight(int height)
{
    m_backgroundHeight = height;
    update();
}

void animationButton::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}

void animationButton::setTextColor(const QColor &color)
{
    m_textColor = color;
}

void animationButton::animateIn()
{
    if (m_backgroundHeight == barHeight)
        return;
    animateTo(m_backgroundHeight, barHeight);
}

void animationButton::animateOut()
{
    if (m_backgroundHeight == height())
        return;
    animateTo(barHeight, height());
}

void animationButton::animateTo(int from, int to)
{
    // A run still under way is stopped first, so that its remaining steps do not write the height
    // against the new start and end values.
    m_animation->stop();
    m_animation->setDuration(durationMs);
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    m_animation->start();
}

void animationButton::mousePressEvent(QMouseEvent *)
{
    m_pressed = true;
}

void animationButton::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    emit clicked();
}

void animationButton::keyPressEvent(QKeyEvent *event)
{
    // With a modifier other than the keypad's the key counts as 0 and goes to QWidget: Ctrl+Left
    // moves no focus, while Enter on the keypad still clicks.
    switch (event->modifiers() & ~Qt::KeypadModifier ? 0 : event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // The visible tabs beside this one, in the order the Tab key takes.
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        // The focus chain is a ring, so the walk passes from the last tab to the first and ends at
        // this button when no other visible tab shares its parent.
        for (QWidget *next = forward ? nextInFocusChain() : previousInFocusChain(); next && next != this;
             next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
            auto *tab = qobject_cast<animationButton *>(next);
            if (tab && tab->parentWidget() == parentWidget() && tab->isVisible()) {
                tab->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void animationButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    const int b = m_backgroundHeight;
    const qreal radius = PtForPx::ptToPx(5);

    // Only the band's top corners are rounded.
    QPainterPath clip;
    // The two shapes overlap; the default odd-even rule would leave a hole there. With h 40 and b
    // 20 the rounded shape covers y 20 to 40 and the plain one y 30 to 40, which squares the
    // bottom corners.
    clip.setFillRule(Qt::WindingFill);
    clip.addRoundedRect(QRectF(0, h - b, width(), b), radius, radius);
    clip.addRect(QRectF(0, h - b / 2, width(), b / 2));
    painter.setClipping(true);
    painter.setClipPath(clip);
    painter.setPen(m_backgroundColor);
    painter.setBrush(m_backgroundColor);
    painter.drawRect(rect());

    painter.setClipping(false);
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void animationButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A band of 30 in a button 30 high becomes 40 when the button grows to 40, while a bar of 2
    // stays 2.
    if (event->oldSize().height() == m_backgroundHeight)
        setBackgroundHeight(event->size().height());
}
