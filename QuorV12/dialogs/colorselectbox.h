#pragma once

#include "basewindow.h"

#include <QColor>
#include <QList>

// A palette of colour buttons that pops up beside a curve's colour button.
// A click reports the colour and leaves the box open; the title-bar close
// hides it. Its owner keeps it.
class colorSelectBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit colorSelectBox(QList<QColor> colors, QWidget *parent = nullptr);

signals:
    void colorSelect(QColor color);

public slots:
    void buttonClicked();
    void onButtonCloseClicked() override;

protected:
    void showEvent(QShowEvent *event) override;
};
