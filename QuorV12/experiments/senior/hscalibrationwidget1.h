#pragma once

#include "pressurecalibrationdialog.h"

// The pressure calibration dialog in the orange look of the chemistry windows.
class hsCalibrationWidget1 : public pressureCalibrationDialog
{
    Q_OBJECT

public:
    explicit hsCalibrationWidget1(QWidget *parent = nullptr) : pressureCalibrationDialog(dialogLook::chemistry, parent) {}
};
