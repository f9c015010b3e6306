#pragma once

#include "tabbedrunsexperiment.h"

#include <memory>

class hsDemarcateWidget;

// Ionisation equilibrium: a pH sensor (20) in the solution records the pH
// over time for each condition of a run: acetic against hydrochloric acid
// of one concentration, acetic acid heated to 70 ℃, and acetic acid with
// ammonium acetate added. The curves are drawn smooth. The sensor can be
// calibrated at two buffer points (4 and 9.18 unless typed otherwise).
//
// "标定" stops collection, sends the two-point calibration 500 ms later,
// asks for the sensor information 3000 ms after that and starts again
// 500 ms later; the dialog then says "标定成功" only when the sensor's
// logger acknowledged the calibration in time, otherwise that it was not
// confirmed.
class Exp41010 : public tabbedRunsExperiment
{
    Q_OBJECT

public:
    explicit Exp41010(QWidget *parent = nullptr);
    ~Exp41010() override;

    hsDemarcateWidget *calibrationWidget() const { return calibrationDialog.get(); }

public slots:
    void demarcateButtonClicked();
    void calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD);

protected:
    void showIdleReading(const dataLoggerDataInfo &reading, const QString &text) override;

private:
    std::unique_ptr<hsDemarcateWidget> calibrationDialog;
};
