#pragma once

#include "seniorcalibrationwidget.h"

// The sensor calibration panel of experiment 35003: "电压" (choice 0) or "微电流".
class Exp35003CalibrationWidget : public seniorCalibrationWidget
{
public:
    explicit Exp35003CalibrationWidget(QWidget *parent = nullptr);
};
