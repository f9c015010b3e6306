/*
 * Lets a caller move the slider silently by blocking its signals while the value is set.
 */
#include "customslider.h"

#include <QSignalBlocker>

CustomSlider::CustomSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 20);
}

void CustomSlider::setValue(int value, bool emitChange)
{
    if (emitChange) {
        QSlider::setValue(value);
        return;
    }
    const QSignalBlocker blocker(this);
    QSlider::setValue(value);
}
