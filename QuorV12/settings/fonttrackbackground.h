#pragma once

#include <QWidget>

// The track under the font page's five zoom-step buttons: a translucent
// white bar, 20 pixels high with rounded ends, across the middle.
class BackgroundWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
