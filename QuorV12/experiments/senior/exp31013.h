#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class Exp31013CalibrationWidget;
class Exp31013SetWidget1;
class Exp31013SetWidget2;
class Exp31013SetWidget3;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;
class experimentCalibration;

// Senior experiment 31013, resistance against length, cross-section and
// material: a voltage and a current sensor read the wire's voltage and
// current, and "手动采集" copies the readings into the current row of the
// chosen study's table. Study 1 steps the length from its set-up, study 2
// takes the set cross-section, study 3 the set material, diameter and
// length; "计算" gives R = U / I (the resistivity in study 3), "描点" plots
// R against L (study 1) or against S and 1/S (study 2), and the seventh
// button fits a line or, over R-S, draws a smooth curve. Collection runs
// from half a second after the window opens; only a calibration stops and
// restarts it.
class Exp31013 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    // The buttons of a study, in their row's order.
    enum studyButton { setButton, calibrateButton, acquireButton, deleteButton, calculateButton, pointsButton,
                       fitButton, clearButton, studyButtons };

    explicit Exp31013(QWidget *parent = nullptr);
    ~Exp31013() override;

    QListWidget *studyList() const { return studyChooser; }
    QTableWidget *table(int study) const { return tables[study]; }
    QToolButton *button(int study, studyButton which) const { return buttons[study][which]; }
    CustomPlotEx *lengthPlot() const { return plots[0]; }
    CustomPlotEx *areaPlot() const { return plots[1]; }
    CustomPlotEx *inversePlot() const { return plots[2]; }
    QStackedWidget *areaViews() const { return areaStack; }
    QToolButton *areaTab(int view) const { return areaTabs[view]; }
    QLabel *voltageReading() const { return voltageLabel; }
    QLabel *currentReading() const { return currentLabel; }
    Exp31013SetWidget1 *lengthSetUp() const { return lengthDialog.get(); }
    Exp31013SetWidget2 *areaSetUp() const { return areaDialog.get(); }
    Exp31013SetWidget3 *materialSetUp() const { return materialDialog.get(); }
    Exp31013CalibrationWidget *sensorPanel() const { return panel.get(); }
    const RealSensorInfo *voltage() const { return voltageSensor ? &*voltageSensor : nullptr; }
    const RealSensorInfo *current() const { return currentSensor ? &*currentSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void selectListChanged(int row);
    void plotButton1Clicked() { showAreaView(0); }
    void plotButton2Clicked() { showAreaView(1); }
    void setButton1Clicked() { showSetUp(0); }
    void calibrateButton1Clicked();
    void manualAcquisition1Clicked() { acquire(0); }
    void deleteButton1Clicked() { deleteRow(0); }
    void calButton1Clicked() { calculate(0); }
    void drawPointButton1Clicked();
    void lineFitButton1Clicked();
    void clearButton1Clicked() { clearStudy(0); }
    void setButton2Clicked() { showSetUp(1); }
    void manualAcquisition2Clicked() { acquire(1); }
    void deleteButton2Clicked() { deleteRow(1); }
    void calButton2Clicked() { calculate(1); }
    void drawPointButton2Clicked();
    void lineFitButton2Clicked();
    void clearButton2Clicked() { clearStudy(1); }
    void setButton3Clicked() { showSetUp(2); }
    void manualAcquisition3Clicked() { acquire(2); }
    void deleteButton3Clicked() { deleteRow(2); }
    void calButton3Clicked() { calculate(2); }
    // The material study has nothing to plot or fit.
    void drawPointButton3Clicked() {}
    void lineFitButton3Clicked() {}
    void clearButton3Clicked() { clearStudy(2); }
    void calibrationValue(int index, std::vector<int32> ADList, double value);
    void lenChange(double initV, double inc);
    void areaChange(double area);
    void materialChange(QString m, double d, double l);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showAreaView(int view);
    void showSetUp(int study);
    void acquire(int study);
    void emptyRow(int study, int row);
    void deleteRow(int study);
    void calculate(int study);
    // Asks before it throws readings away that were not saved.
    void clearStudy(int study);
    // Whether the study's table holds a voltage or a current.
    bool holdsReadings(int study) const;
    // After a clear or a deleted row: the kit told whether a reading is left.
    void readingsCleared();
    // "校准" and "手动采集" of every study with both sensors.
    void applySensorButtons();
    // The reading's value in the unit shown: V and A, a sensor in mV or mA
    // read in thousandths.
    static double shownScale(const RealSensorInfo &sensor);
    // Fits a line to graph 0 of the plot into its graph 1.
    static void fitLine(CustomPlotEx *plot);

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> voltageSensor;
    std::optional<RealSensorInfo> currentSensor;
    double lengthStart = 0.5; // m
    double lengthStep = 0.5;  // m
    double crossSection = 1.5; // mm²
    QString materialName;
    double materialDiameter = 0; // mm
    double materialLength = 0;   // m
    std::optional<double> voltageValue; // V, as shown
    std::optional<double> currentValue; // A, as shown

    QListWidget *studyChooser;
    QStackedWidget *tableStack;
    QStackedWidget *plotStack;
    QStackedWidget *buttonStack;
    QStackedWidget *areaStack;
    QTableWidget *tables[3];
    CustomPlotEx *plots[3]; // R-L, R-S, R-1/S
    QToolButton *areaTabs[2];
    QLabel *voltageLabel;
    QLabel *currentLabel;
    QToolButton *buttons[3][studyButtons];
    std::unique_ptr<Exp31013SetWidget1> lengthDialog;
    std::unique_ptr<Exp31013SetWidget2> areaDialog;
    std::unique_ptr<Exp31013SetWidget3> materialDialog;
    std::unique_ptr<Exp31013CalibrationWidget> panel;
    CommandChain chain;
    experimentCalibration *calibration;
};
