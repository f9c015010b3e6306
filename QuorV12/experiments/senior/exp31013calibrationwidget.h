#pragma once

#include "seniorcalibrationwidget.h"

// The sensor calibration panel of experiment 31013: "电压" (choice 0) or "电流".
class Exp31013CalibrationWidget : public seniorCalibrationWidget
{
public:
    explicit Exp31013CalibrationWidget(QWidget *parent = nullptr);
};
