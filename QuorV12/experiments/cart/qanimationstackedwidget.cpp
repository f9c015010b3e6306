/*
 * Slides between pages by painting pictures of them. slide() hides the current page and starts the
 * animation, each value of which is stored and triggers a repaint, and animationFinished() makes
 * the target page current. While the animating flag is set, paintEvent() draws both pages itself.
 */
#include "qanimationstackedwidget.h"

#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>

QAnimationStackedWidget::QAnimationStackedWidget(QWidget *parent)
    : QStackedWidget(parent), animation(new QVariantAnimation(this))
{
    connect(animation, &QVariantAnimation::valueChanged, this, &QAnimationStackedWidget::valueChanged_slot);
    connect(animation, &QVariantAnimation::finished, this, &QAnimationStackedWidget::animationFinished);
}

void QAnimationStackedWidget::next()
{
    if (count() > 0)
        slide((currentIndex() + 1) % count(), Up);
}

void QAnimationStackedWidget::forward()
{
    // Adding count() keeps the dividend from going negative: of 3 pages, page 0 gives (0 + 3 - 1)
    // % 3 = 2.
    if (count() > 0)
        slide((currentIndex() + count() - 1) % count(), Down);
}

void QAnimationStackedWidget::slide(int nextPage, Direction towards)
{
    if (animating)
        return;
    animating = true;
    nextIndex = nextPage;
    direction = towards;
    // A visible child would be painted over what this widget draws and cover the slide.
    currentWidget()->hide();
    const int h = height();
    animation->setStartValue(towards == Up ? h : 0);
    animation->setEndValue(towards == Up ? 0 : h);
    animation->setDuration(duration);
    animation->start();
}

void QAnimationStackedWidget::valueChanged_slot(QVariant value)
{
    currentValue = value;
    update();
}

void QAnimationStackedWidget::animationFinished()
{
    animating = false;
    // With a single page the target is already current and setCurrentIndex changes nothing, so
    // this call is what brings the page back.
    currentWidget()->show();
    setCurrentIndex(nextIndex);
}

void QAnimationStackedWidget::paintEvent(QPaintEvent *event)
{
    if (!animating) {
        QStackedWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The border between the pages: at height 400 and x 100 the resting page fills the top 100
    // pixels, the moving one the 300 below.
    const int x = currentValue.toInt();
    const int w = width();
    const int h = height();
    QWidget *current = currentWidget();
    QWidget *following = widget(nextIndex);
    QWidget *resting = direction == Up ? current : following;
    QWidget *moving = direction == Up ? following : current;

    // The resting page in place: its top band of height x.
    QPixmap rest(resting->size());
    resting->render(&rest);
    painter.drawPixmap(QRect(0, 0, resting->width(), x), rest, QRect(0, 0, resting->width(), x));

    // The moving page at the widget's size, its top edge at height x.
    moving->resize(w, h);
    QPixmap move(w, h);
    moving->render(&move);
    painter.drawPixmap(QRect(0, x, w, h - x), move, QRect(0, 0, w, h - x));
}
