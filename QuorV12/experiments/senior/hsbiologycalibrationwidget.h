#pragma once

#include "pressurecalibrationdialog.h"

// The pressure calibration dialog in the green look of the biology window.
class hsBiologyCalibrationWidget : public pressureCalibrationDialog
{
    Q_OBJECT

public:
    explicit hsBiologyCalibrationWidget(QWidget *parent = nullptr)
        : pressureCalibrationDialog(dialogLook::biology, parent)
    {
    }
};
