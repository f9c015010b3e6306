#pragma once

#include "seniortabbutton.h"

namespace AmpereForce {

// A tab of the Ampère force window (F-I, F-L, F-θ, the formula check).
class customButton : public seniorTabButton
{
    Q_OBJECT

public:
    explicit customButton(QWidget *parent = nullptr) : seniorTabButton(parent) {}
};

} // namespace AmpereForce
