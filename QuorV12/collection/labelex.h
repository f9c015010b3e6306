#pragma once

// The connection indicator of the collection page: an icon that fills the
// label, with the label's own text (the number of connected loggers) drawn
// over it, and an opacity effect for blinking.

#include <QLabel>

class QGraphicsOpacityEffect;

class LabelEx : public QLabel
{
    Q_OBJECT

public:
    explicit LabelEx(QWidget *parent = nullptr);

    // Keeps the picture at its own size and shows it scaled to the label.
    void setIcon(const QString &path);

    QLabel *icon() const { return iconLabel; }
    QGraphicsOpacityEffect *opacity() const { return opacityEffect; }

    // The largest point size, 1 to 49, at which "99" still fits 9/10 of the
    // icon's width and height: the first size that reaches either limit.
    static int fittedPointSize(QFont font, const QSize &iconSize);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showIcon();

    QLabel *iconLabel;
    QGraphicsOpacityEffect *opacityEffect;
};
