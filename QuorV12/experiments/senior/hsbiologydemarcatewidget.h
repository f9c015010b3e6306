#pragma once

#include "phcalibrationdialog.h"

// The two-point pH calibration dialog in the green look of the biology window.
class hsBiologyDemarcateWidget : public phCalibrationDialog
{
    Q_OBJECT

public:
    explicit hsBiologyDemarcateWidget(QWidget *parent = nullptr) : phCalibrationDialog(dialogLook::biology, parent) {}
};
