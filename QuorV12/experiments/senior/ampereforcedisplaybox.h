#pragma once

#include "seniordisplaybox.h"

namespace AmpereForce {

// A live reading of the Ampère force window (B⊥, I, F): always read-only.
class displayBox : public seniorDisplayBox
{
    Q_OBJECT

public:
    displayBox(const QString &title, const QString &unit, QWidget *parent = nullptr)
        : seniorDisplayBox(title, unit, look::ampereForce, false, "displayBox", parent)
    {
    }
};

} // namespace AmpereForce
