#pragma once

#include "seniorcalibrationwidget.h"

// The sensor calibration panel of experiment 31006: "电压" (choice 0) or "毫电流".
class Exp31006CalibrationWidget : public seniorCalibrationWidget
{
public:
    explicit Exp31006CalibrationWidget(QWidget *parent = nullptr);
};
