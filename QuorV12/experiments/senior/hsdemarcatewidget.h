#pragma once

#include "phcalibrationdialog.h"

// The two-point pH calibration dialog in the orange look of the chemistry windows.
class hsDemarcateWidget : public phCalibrationDialog
{
    Q_OBJECT

public:
    explicit hsDemarcateWidget(QWidget *parent = nullptr) : phCalibrationDialog(dialogLook::chemistry, parent) {}
};
