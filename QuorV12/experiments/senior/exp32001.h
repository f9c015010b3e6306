#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class Exp32001CalibrationWidget;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;
class experimentCalibration;

// Senior experiment 32001, electromagnetic induction: the field through a
// coil (sensor 3, mT) and the voltage induced in it (sensor 9, mV) recorded
// together against time for a chosen duration. A span marked on the curves
// gives one row: the field's rate of change K = ΔB/Δt over it and the
// induced voltage E, the mean voltage in it; the rows are the points (K, E)
// of the U-K plot, which "拟合" fits with a line.
class Exp32001 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp32001(QWidget *parent = nullptr);
    ~Exp32001() override;

    QLabel *fieldReading() const { return fieldLabel; }
    QLabel *voltageReading() const { return voltageLabel; }
    QTableWidget *table() const { return dataTable; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QComboBox *durationChooser() const { return durationCombo; }
    QStackedWidget *views() const { return plotStack; }
    CustomPlotEx *timePlot() const { return timeChart; }
    CustomPlotEx *ratePlot() const { return rateChart; }
    QToolButton *timeTab() const { return timeButton; }
    QToolButton *rateTab() const { return rateButton; }
    QToolButton *zeroToolButton() const { return zeroButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *selectToolButton() const { return selectButton; }
    QToolButton *fitToolButton() const { return fitButton; }
    QToolButton *valueToolButton() const { return valueButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    Exp32001CalibrationWidget *sensorPanel() const { return panel.get(); }
    bool recording() const { return !idle; }
    const RealSensorInfo *voltage() const { return voltageSensor ? &*voltageSensor : nullptr; }
    const RealSensorInfo *field() const { return fieldSensor ? &*fieldSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void selectButtonClicked();
    void getValueButtonClicked();
    void fitButtonClicked();
    void clearButtonClicked();
    void plotButton1Clicked() { showView(0); }
    void plotButton2Clicked() { showView(1); }
    void calibrationValue(int index, std::vector<int32> ADList, double value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showView(int view);
    // "校零" and "开始" with both sensors while no run records.
    void applySensorButtons();

    Telvane *facade = nullptr;
    bool idle = true;
    int intervalMs = 1000;   // of the run
    int durationSeconds = 0; // of the run
    std::optional<RealSensorInfo> voltageSensor;
    std::optional<RealSensorInfo> fieldSensor;

    QLabel *fieldLabel;
    QLabel *voltageLabel;
    QTableWidget *dataTable;
    QComboBox *intervalCombo;
    QComboBox *durationCombo;
    QStackedWidget *plotStack;
    QToolButton *timeButton;
    QToolButton *rateButton;
    CustomPlotEx *timeChart;
    CustomPlotEx *rateChart;
    QToolButton *zeroButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectButton;
    QToolButton *fitButton;
    QToolButton *valueButton;
    QToolButton *clearButton;
    std::unique_ptr<Exp32001CalibrationWidget> panel;
    CommandChain chain;
    experimentCalibration *calibration;
};
