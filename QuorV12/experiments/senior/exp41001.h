#pragma once

#include "tabbedrunsexperiment.h"

#include <memory>

class hsCalibrationWidget1;

// Reaction rate: a gas-pressure sensor (1) in a closed vessel records the
// pressure over time for each condition of a run: the concentration of
// hydrochloric acid (0.1 and 1 mol/L), cold and hot water, and a control
// group against MnO₂ and FeCl₃ as catalysts. The sensor can be calibrated
// against a known pressure (101.3 kPa unless typed otherwise).
//
// "校准" stops collection, sends the calibration 500 ms later, asks for the
// sensor information 3000 ms after that and starts again 500 ms later; the
// dialog then says "校准成功" only when the sensor's logger acknowledged
// the calibration in time, otherwise that it was not confirmed.
class Exp41001 : public tabbedRunsExperiment
{
    Q_OBJECT

public:
    explicit Exp41001(QWidget *parent = nullptr);
    ~Exp41001() override;

    hsCalibrationWidget1 *calibrationWidget() const { return calibrationDialog.get(); }

public slots:
    void calibrationButtonClicked();
    void calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue);

protected:
    void showIdleReading(const dataLoggerDataInfo &reading, const QString &text) override;

private:
    std::unique_ptr<hsCalibrationWidget1> calibrationDialog;
};
