#pragma once

#include "frictionconditionsdialog.h"

namespace Exp100204 {

// The conditions dialog of sliding friction 100204: pressure and contact
// surface, two of each, offered and in use.
class Exp100204SetWidget : public frictionConditionsDialog
{
    Q_OBJECT

public:
    Exp100204SetWidget();
};

} // namespace Exp100204
