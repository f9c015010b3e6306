#pragma once

#include "seniorcalibrationwidget.h"

// The sensor calibration panel of experiment 32001: "微电压" (choice 0) or "磁感应强度".
class Exp32001CalibrationWidget : public seniorCalibrationWidget
{
public:
    explicit Exp32001CalibrationWidget(QWidget *parent = nullptr);
};
