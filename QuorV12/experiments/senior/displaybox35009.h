#pragma once

#include "seniordisplaybox.h"

// A force reading of the suspension bridge window.
class displayBox35009 : public seniorDisplayBox
{
    Q_OBJECT

public:
    displayBox35009(const QString &title, const QString &unit, bool editable, QWidget *parent = nullptr)
        : seniorDisplayBox(title, unit, look::bridge, editable, "displayBox35009", parent)
    {
    }
};
