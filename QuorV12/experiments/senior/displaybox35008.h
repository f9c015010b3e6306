#pragma once

#include "seniordisplaybox.h"

// A box of the cable-stayed bridge window: the cable force (read-only), or a
// mass, position or lever arm the pupil types in.
class displayBox35008 : public seniorDisplayBox
{
    Q_OBJECT

public:
    displayBox35008(const QString &title, const QString &unit, bool editable, QWidget *parent = nullptr)
        : seniorDisplayBox(title, unit, look::bridge, editable, "displayBox35008", parent)
    {
    }
};
