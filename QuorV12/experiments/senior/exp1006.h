#pragma once

#include "seniorsecondaryexp.h"

#include "DataRecordTypes.h"
#include "shell/base/commandchain.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class Exp1006CalibrationWidget;
class QLabel;
class Telvane;
class experimentCalibration;

// Senior experiment 1006, overweight and weightlessness: a force sensor holds
// a mass and an acceleration sensor moves with it. A run plots both against
// time at 0.1 s a point. Its first force reading, the weight at rest, is the
// red baseline: the force curve above it is overweight ("超重"), below it
// weightlessness ("失重"). Stop marks the run's largest and smallest force
// with two more red lines. Between runs the read-outs follow the sensors;
// "校零" opens the panel that calibrates either sensor.
class Exp1006 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp1006(QWidget *parent = nullptr);
    ~Exp1006() override;

    CustomPlotEx *chart() const { return plot; }
    QLabel *forceValue() const { return forceLabel; }
    QLabel *accelerationValue() const { return accelerationLabel; }
    QLabel *overweightLabel() const { return overLabel; }
    QLabel *weightlessnessLabel() const { return underLabel; }
    QToolButton *calibrateToolButton() const { return calibrateButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    Exp1006CalibrationWidget *calibrationWidget() const { return panel.get(); }
    const std::optional<RealSensorInfo> &force() const { return forceSensor; }
    const std::optional<RealSensorInfo> &acceleration() const { return accelerationSensor; }
    bool recording() const { return recordState == 0; }
    int accelerationScale() const { return accScale; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();
    void calibrationValue(int index, std::vector<int32> ADList, double value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addForcePoint(double force, int64_t index);
    // "超重" at the top right of the plot, "失重" at the bottom right of its axes.
    void placeRegionLabels();
    // F[N],a[g], or F[N],a[0.01g] when the acceleration is drawn a hundredfold.
    QString yAxisLabel(bool hundredfold) const;

    CustomPlotEx *plot;
    QLabel *forceLabel;
    QLabel *accelerationLabel;
    QLabel *overLabel;
    QLabel *underLabel;
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    std::unique_ptr<Exp1006CalibrationWidget> panel;

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> forceSensor;
    std::optional<RealSensorInfo> accelerationSensor;
    int recordState = 1; // 1 idle, 0 a run records
    double minForce = 0;
    double maxForce = 0;
    bool baselineTaken = false;
    int accScale = 1;
    int64_t startIndex = 0; // the sample index of time 0 of the run
    CommandChain chain{this};
    experimentCalibration *calibration;
};
