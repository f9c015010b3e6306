#pragma once

#include "charts/customplotex.h"

namespace seniorSecondaryFriction {

// The plot of the static-against-sliding run of the friction experiment: a
// CustomPlotEx that marks the time of the largest pull with a purple line
// and, once the trial has stopped, a small orange triangle labelled
// "最大静摩擦" near its top. The window steers the mark through the plot's
// dynamic properties: "MaxKey" (the time, s; no mark while it is not valid),
// "showText" (the triangle and label) and "MaxValue" (the largest pull,
// kept here for the window, not drawn).
class CustomPlotEx1 : public CustomPlotEx
{
    Q_OBJECT

public:
    CustomPlotEx1() = default;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace seniorSecondaryFriction
