#pragma once

#include <QWidget>

// A container that paints its background picture stretched over its whole
// area; its children paint themselves on top.
class customWidget : public QWidget
{
    Q_OBJECT

public:
    explicit customWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
