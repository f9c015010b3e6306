#pragma once

#include "seniortabbutton.h"

// A tab of the suspension bridge window (piers, deck).
class customButton35009 : public seniorTabButton
{
    Q_OBJECT

public:
    explicit customButton35009(QWidget *parent = nullptr) : seniorTabButton(parent) {}
};
