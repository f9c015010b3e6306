#pragma once

#include "experiments/kit/calibrationpanel.h"

// The calibration panel of the flow-speed and fluid-pressure experiment
// (Exp100208): its three pressure sensors "压强1" ... "压强3" in the
// window's slot order. A relative-pressure reading is shown with the
// window's reference pressure (offset) added; what "校准" hands on is the
// reading itself, without it.
class Exp100208CalibrationWidget : public calibrationPanel
{
    Q_OBJECT

public:
    explicit Exp100208CalibrationWidget(QWidget *parent = nullptr);

    void retranslateUi();

    // Added to the shown reading of a relative-pressure sensor, in kPa.
    double offset = 0;

public slots:
    // A reading of the window's sensor `index` (0 to 2): shown, with the
    // offset when isRp, in the general format with 6 significant digits.
    void updataData(int index, std::vector<int32> ADList, double value, bool isRp = true);
};
