#pragma once

#include "experiments/kit/calibrationpanel.h"

// The calibration panel of the overweight-and-weightlessness experiment
// (Exp1006): its force sensor "力" (index 0) and its acceleration sensor
// "加速度" (index 1).
class Exp1006CalibrationWidget : public calibrationPanel
{
    Q_OBJECT

public:
    explicit Exp1006CalibrationWidget(QWidget *parent = nullptr);

    void retranslateUi();

public slots:
    // A reading of the window's sensor `index`, shown with two decimals.
    void updataData(int index, std::vector<int32> ADList, double value);
};
