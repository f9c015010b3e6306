#pragma once

#include <QSlider>

// Stand-in of the cart framework's painted slider until that is part of the
// program: a horizontal slider from 0 to 20 that can take a value with or
// without its change signal.
class CustomSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CustomSlider(QWidget *parent = nullptr);

    using QSlider::setValue;
    void setValue(int value, bool emitChange);
};
