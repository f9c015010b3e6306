#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;
class experimentCalibration;

namespace AmpereForce {

class customButton;
class displayBox;
class TDMSummaryTableWgt;

// Senior experiment 31020, the force on a current-carrying coil in a
// magnetic field: a field sensor (type 3, B⊥ in mT), a current sensor (19,
// I in A) and a force sensor (7, F in N) of one logger, read live. Four
// studies behind tabs: F against I, against the conductor's length L and
// against the angle θ (the set-up's values), each a 30-row table and a plot
// with its points and a fitted line, and the formula check F = n·B·I·L·sin θ
// over a table of n, B, I, L, θ and the measured F beside the computed one.
// "记录" writes the current readings into the current row; "力校准" zeroes
// the force sensor.
//
// The window deletes itself when closed. Opening it restarts collection on
// every logger, as the other windows that only read live values do.
class AmpereForceExp : public seniorSecondaryExp
{
    Q_OBJECT

public:
    // The studies (tabs, tables, plots and button rows) and their buttons.
    enum study { currentStudy, lengthStudy, angleStudy, formulaStudy, studies };
    enum command { setCommand, calibrateCommand, recordCommand, fitCommand, smoothCommand, deleteCommand,
                   calculateCommand, clearCommand, commands };

    explicit AmpereForceExp(QWidget *parent = nullptr);
    ~AmpereForceExp() override;

    displayBox *fieldBox() const { return boxes[0]; }
    displayBox *currentBox() const { return boxes[1]; }
    displayBox *forceBox() const { return boxes[2]; }
    customButton *tab(int which) const { return tabs[which]; }
    QLabel *condition() const { return conditionLabel; }
    // The table of F-I, F-L or F-θ.
    QTableWidget *table(int which) const { return tables[which]; }
    TDMSummaryTableWgt *summary() const { return summaryTable; }
    CustomPlotEx *plot(int which) const { return plots[which]; }
    // Null for "计算" of the first three studies: they have none.
    QToolButton *button(int which, command what) const { return buttons[which][what]; }
    QStackedWidget *plotStack() const { return rightStack; }
    int turns() const { return coilTurns; }
    double length() const { return wireLength; }
    int angle() const { return fieldAngle; }
    bool angleIncreases() const { return angleAutoIncrease; }
    const RealSensorInfo *field() const { return fieldSensor ? &*fieldSensor : nullptr; }
    const RealSensorInfo *current() const { return currentSensor ? &*currentSensor : nullptr; }
    const RealSensorInfo *force() const { return forceSensor ? &*forceSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void inputValue(int n, double L, int a);
    void FIButtonClicked() { showStudy(currentStudy); }
    void FLButtonClicked() { showStudy(lengthStudy); }
    void FOButtonClicked() { showStudy(angleStudy); }
    void formularyButtonClicked() { showStudy(formulaStudy); }
    void setButtonClicked1();
    void calibrationButtonClicked1();
    void recordButtonClicked1() { record(currentStudy); }
    void recordButtonClicked2() { record(lengthStudy); }
    void recordButtonClicked3() { record(angleStudy); }
    void recordButtonClicked4();
    void oneFitClicked1() { fitLine(currentStudy); }
    void oneFitClicked2() { fitLine(lengthStudy); }
    void oneFitClicked3() { fitLine(angleStudy); }
    void SineFitClicked3();
    void deleteButtonClicked1() { deleteRow(currentStudy); }
    void deleteButtonClicked2() { deleteRow(lengthStudy); }
    void deleteButtonClicked3() { deleteRow(angleStudy); }
    void deleteButtonClicked4();
    void calculateButtonClicked4();
    void clearButtonClicked1() { clearStudy(currentStudy); }
    void clearButtonClicked2() { clearStudy(lengthStudy); }
    void clearButtonClicked3() { clearStudy(angleStudy); }
    void clearButtonClicked4();
    void tableSelectChange1() { updateDeleteButton(currentStudy); }
    void tableSelectChange2() { updateDeleteButton(lengthStudy); }
    void tableSelectChange3() { updateDeleteButton(angleStudy); }
    void tableSelectChange4() { updateDeleteButton(formulaStudy); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStudy(int which);
    // The set-up dialog with the window's values; true when "确定" changed them.
    bool runSetDialog();
    void record(int which);
    // Graph 0 of the study's plot from its table's complete rows, the fitted
    // line gone; the buttons that need points follow.
    void redrawPoints(int which);
    void expandAxes(CustomPlotEx *plot);
    void fitLine(int which);
    void deleteRow(int which);
    void clearStudy(int which);
    // After a clear or a deleted row: the kit told whether a reading is left
    // in the studies' tables or the summary.
    void readingsCleared();
    void updateDeleteButton(int which);
    void updateCalculateButton();
    void applySensorLook();
    void fitPicture();

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> fieldSensor;
    std::optional<RealSensorInfo> currentSensor;
    std::optional<RealSensorInfo> forceSensor;
    // The values shown of the held sensors; none until a reading, and again
    // none when the sensor goes.
    std::optional<double> lastFieldValue;
    std::optional<double> lastCurrentValue;
    std::optional<double> lastForceValue;
    int coilTurns = 100;
    double wireLength = 0.025; // m
    int fieldAngle = 90;        // degrees
    bool angleAutoIncrease = false;
    bool calibrationIdle = true;

    displayBox *boxes[3];
    customButton *tabs[studies];
    QLabel *conditionLabel;
    QTableWidget *tables[3];
    TDMSummaryTableWgt *summaryTable;
    QLabel *pictureLabel;
    CustomPlotEx *plots[3];
    QToolButton *buttons[studies][commands] = {};
    QStackedWidget *leftStack;
    QStackedWidget *rightStack;
    QStackedWidget *buttonStack;
    CommandChain chain;
    experimentCalibration *calibration;
};

} // namespace AmpereForce
