#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;
class Telvane;
class experimentCalibration;

// Senior experiment 31015, the magnetic field inside a solenoid: one
// magnetic-field sensor (type 3), its live reading, its zeroing, and runs
// at a chosen interval for a chosen duration that fill a time table and a
// B-t graph; a run ends by itself with the first sample past its duration.
// A sample's row is its sample index, its time the index × the interval.
class Exp31015 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp31015(QWidget *parent = nullptr);
    ~Exp31015() override;

    QLabel *reading() const { return valueLabel; }
    QTableWidget *table() const { return dataTable; }
    CustomPlotEx *chart() const { return plot; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QComboBox *durationChooser() const { return durationCombo; }
    QToolButton *zeroToolButton() const { return zeroButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    bool recording() const { return !stopped; }
    const RealSensorInfo *sensor() const { return fieldSensor ? &*fieldSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Records one sample of the run; false when it lies past the duration,
    // which ends the run.
    bool record(const dataLoggerDataInfo &sample);
    void showReading(const dataLoggerDataInfo &sample);
    void showTip(const QString &text);
    // Zero and start with a sensor while no run records, stop during one.
    void applyButtonStates();

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> fieldSensor;
    bool stopped = true;
    int intervalMs = 1000;  // of the run
    int durationSeconds = 0; // of the run
    bool zeroing = false;

    QLabel *valueLabel;
    QTableWidget *dataTable;
    QComboBox *intervalCombo;
    QComboBox *durationCombo;
    CustomPlotEx *plot;
    QToolButton *zeroButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    CommandChain chain;
    experimentCalibration *calibration;
};
