#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class Exp31006CalibrationWidget;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;
class experimentCalibration;

// Senior experiment 31006, charging and discharging a capacitor: a voltage
// and a current sensor record the I-t and U-t curves at 20 ms; the pupil
// selects a stretch of the current curve, whose area is the charge Q (in
// mA·s, that is mC) and whose highest voltage is U, one table row a run;
// "计算" gives C = Q / U (mF) for each row, "描点" plots U against Q and
// "一次拟合" draws their fitted line.
class Exp31006 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp31006(QWidget *parent = nullptr);
    ~Exp31006() override;

    QLabel *voltageReading() const { return voltageLabel; }
    QLabel *currentReading() const { return currentLabel; }
    QTableWidget *table() const { return dataTable; }
    QStackedWidget *views() const { return plotStack; }
    CustomPlotEx *currentPlot() const { return plots[0]; }
    CustomPlotEx *voltagePlot() const { return plots[1]; }
    CustomPlotEx *chargePlot() const { return plots[2]; }
    QToolButton *viewButton(int view) const { return viewButtons[view]; }
    QToolButton *calibrateToolButton() const { return calibrateButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *selectToolButton() const { return selectButton; }
    QToolButton *areaToolButton() const { return areaButton; }
    QToolButton *deleteToolButton() const { return deleteButton; }
    QToolButton *calculateToolButton() const { return calculateButton; }
    QToolButton *pointsToolButton() const { return pointsButton; }
    QToolButton *fitToolButton() const { return fitButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    Exp31006CalibrationWidget *sensorPanel() const { return panel.get(); }
    bool recording() const { return !stopped; }
    const RealSensorInfo *voltage() const { return voltageSensor ? &*voltageSensor : nullptr; }
    const RealSensorInfo *current() const { return currentSensor ? &*currentSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void plotButton1Clicked() { showView(0); }
    void plotButton2Clicked() { showView(1); }
    void plotButton3Clicked() { showView(2); }
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void selectButtonClicked();
    void getValueButtonClicked();
    void deleteButtonClicked();
    void calButtonClicked();
    void drawPointButtonClicked();
    void lineFitButtonClicked();
    void clearButtonClicked();
    void calibrationValue(int index, std::vector<int32> ADList, double value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showView(int view);
    // "校准" and "开始" with both sensors while no run records.
    void applySensorButtons();
    // A sample of the run on the graph of its plot; false when its index is
    // out of the run.
    bool plotSample(int plot, const dataLoggerDataInfo &sample);

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> voltageSensor;
    std::optional<RealSensorInfo> currentSensor;
    bool stopped = true;
    int64_t lastIndex[2] = {-1, -1}; // of the run, current and voltage

    QLabel *voltageLabel;
    QLabel *currentLabel;
    QTableWidget *dataTable;
    QToolButton *viewButtons[3];
    QStackedWidget *plotStack;
    CustomPlotEx *plots[3];
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectButton;
    QToolButton *areaButton;
    QToolButton *deleteButton;
    QToolButton *calculateButton;
    QToolButton *pointsButton;
    QToolButton *fitButton;
    QToolButton *clearButton;
    std::unique_ptr<Exp31006CalibrationWidget> panel;
    CommandChain chain;
    experimentCalibration *calibration;
};
