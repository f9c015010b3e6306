#pragma once

#include <QStackedWidget>
#include <QVariant>

class QVariantAnimation;

// A stacked widget that can also change page with a vertical slide of one
// second: next() brings the following page up from the bottom edge over the
// current one, forward() lets the current page sink out through the bottom
// edge and uncovers the preceding one. setCurrentIndex stays immediate; a
// slide asked for while one runs is dropped, as is one on an empty stack.
class QAnimationStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit QAnimationStackedWidget(QWidget *parent = nullptr);

public slots:
    void valueChanged_slot(QVariant value);
    void animationFinished();
    void next();
    void forward();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum Direction { Up = 0, Down = 1 };
    void slide(int nextPage, Direction towards);

    QVariantAnimation *animation;
    int duration = 1000;
    bool animating = false;
    QVariant currentValue;
    int nextIndex = 0;
    Direction direction = Up;
};
