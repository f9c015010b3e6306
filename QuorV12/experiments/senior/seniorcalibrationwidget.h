#pragma once

#include "experiments/kit/calibrationpanel.h"

#include "DataLoggerTypes.h"

#include <functional>
#include <optional>
#include <vector>

class CommandChain;
class experimentCalibration;

// The two sensors that a senior experiment's calibration panel offers, named
// in the panel class's translation context, and the decimals each reading
// is shown with.
struct seniorCalibrationChoices
{
    const char *context;
    const char *first;
    const char *second;
    int firstDecimals;
    int secondDecimals;
};

// The calibration panel of the senior experiments with two sensors (the
// capacitor, resistance, induction and photoelectric windows): choice 0 is
// the experiment's first sensor, choice 1 its second. A reading of the chosen
// sensor shows with its decimals; choosing the other sensor shows "N/A"
// until one of its readings arrives, and "校准" hands nothing on before that.
class seniorCalibrationWidget : public calibrationPanel
{
    Q_OBJECT

public:
    seniorCalibrationWidget(const seniorCalibrationChoices &choices, QWidget *parent);

    void retranslateUi();
    // The panel's calibrations to the experiment's slot
    // calibrationValue(int,std::vector<int32>,double), queued, and the end
    // of each: its text over the panel, the panel idle, then `afterwards`
    // (the experiment's buttons following the sensors held then).
    void bindTo(QObject *experiment, experimentCalibration *calibration, std::function<void()> afterwards);
    // Frameless and modal, 1200 × 750 on a zoomed interface, else 800 × 500.
    void openForExperiment();
    // The experiment's side of "校准": the calibration of `sensor` (none:
    // nothing happens) with the reading the panel handed on, on the
    // experiment's chain; the panel stays busy until the chain ends.
    void calibrate(experimentCalibration &calibration, CommandChain &chain, const RealSensorInfo *sensor,
                   const std::vector<int32> &ADList, double value);

public slots:
    void updataData(int index, std::vector<int32> ADList, double value);

public:
    // The experiment's sensors after a sensor report: one that is another
    // sensor now, or none, loses the reading the panel showed of it.
    void followSensors(const std::optional<RealSensorInfo> &firstBefore, const std::optional<RealSensorInfo> &first,
                       const std::optional<RealSensorInfo> &secondBefore, const std::optional<RealSensorInfo> &second);

private:
    seniorCalibrationChoices m_choices;
};

