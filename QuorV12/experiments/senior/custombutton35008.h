#pragma once

#include "seniortabbutton.h"

// A tab of the cable-stayed bridge window.
class customButton35008 : public seniorTabButton
{
    Q_OBJECT

public:
    explicit customButton35008(QWidget *parent = nullptr) : seniorTabButton(parent) {}
};
