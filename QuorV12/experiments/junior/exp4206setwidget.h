#pragma once

#include "frictionconditionsdialog.h"

// The conditions dialog of primary friction 4206: cart weight and friction
// surface, two of each, offered and in use.
class Exp4206SetWidget : public frictionConditionsDialog
{
    Q_OBJECT

public:
    Exp4206SetWidget();
};
