#pragma once

#include "experiments/kit/calibrationpanel.h"

namespace Exp100209 {

// The zeroing panel of the buoyancy experiment: its two force sensors
// "力1" (the object's) and "力2" (the cup's, whose reading the window
// shows with reversed sign). What "校准" hands on is the reading as shown
// here; the window reverses the cup's back.
class calibrationWidget : public calibrationPanel
{
    Q_OBJECT

public:
    explicit calibrationWidget(QWidget *parent = nullptr);

    void retranslateUi();
    // Busy (true) or idle (false).
    void setBusy(bool busy) { setButtonsEnabled(!busy); }

public slots:
    // A reading of force sensor `index` (0 or 1) as the window shows it, in
    // the general format with 6 significant digits.
    void updataData(int index, std::vector<int32> ADList, double value);
};

} // namespace Exp100209
