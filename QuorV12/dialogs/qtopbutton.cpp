/*
 * Adds the stay-on-top hint to the button's own window flags.
 */
#include "qtopbutton.h"

QTopButton::QTopButton(QWidget *parent) : QPushButton(parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
}
