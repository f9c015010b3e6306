#pragma once

#include "seniorschoolbiology.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <QSize>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomConditionWidget;
class CustomPlotEx;
class experimentCalibration;
class calibrationDialogFrame;
class hsBiologyCalibrationWidget;
class hsBiologyDemarcateWidget;
class QButtonGroup;
class QCPGraph;
class QRadioButtonList;
class QStackedWidget;

// The effect of pH on enzyme activity: hydrogen peroxide decomposed by
// catalase in a closed flask, its oxygen raising the pressure. A pressure
// sensor (1) records the pressure over time once for each pH condition, so
// that the curves of the conditions can be compared; a pH sensor (20), when
// present, measures a new condition's pH and can be calibrated at two
// buffers. The conditions are radio buttons (pH=3, pH=7 and pH=11 at first,
// up to 14, in two rows from the eighth on); the checked one receives the
// next recording into its own table column and curve.
//
// Start stops collection, sets the chosen interval 500 ms later and starts
// 500 ms after that; from then on readings are recorded at the row of their
// sample index until the chosen time. Stop (or reaching the time, or losing
// a sensor) stops, returns to the 200 ms preview after 500 ms and starts
// again 500 ms later, so the value box stays live between recordings.
class Exp42005 : public seniorSchoolBiology
{
    Q_OBJECT

public:
    explicit Exp42005(QWidget *parent = nullptr);
    ~Exp42005() override;

    QLabel *valueText() const { return valueLabel; }
    QRadioButtonList *timeChooser() const { return timeList; }
    QRadioButtonList *intervalChooser() const { return intervalList; }
    QToolButton *demarcateToolButton() const { return demarcateButton; }
    QToolButton *calibrationToolButton() const { return calibrationButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *selectAreaToolButton() const { return selectAreaButton; }
    QToolButton *deleteToolButton() const { return deleteButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    QToolButton *addToolButton() const { return addButton; }
    QToolButton *subtractToolButton() const { return subtractButton; }
    QWidget *conditionArea() const { return conditionBox; }
    QButtonGroup *conditions() const { return conditionGroup; }
    QTableWidget *headerTableWidget() const { return headerTable; }
    QTableWidget *dataTableWidget() const { return dataTable; }
    QTableWidget *resultTableWidget() const { return resultTable; }
    CustomPlotEx *plotWidget() const { return plot; }
    CustomConditionWidget *conditionPopup() const { return conditionWidget.get(); }
    hsBiologyCalibrationWidget *calibrationWidget() const { return calibrationDialog.get(); }
    hsBiologyDemarcateWidget *demarcateWidget() const { return demarcateDialog.get(); }
    const std::optional<RealSensorInfo> &heldPressureSensor() const { return pressureSensor; }
    const std::optional<RealSensorInfo> &heldPhSensor() const { return phSensor; }
    // The number shown in the value box (rounded to its decimals).
    double shownValue() const { return valueShown; }

public slots:
    void updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap);
    void radioChecked(bool checked);
    void plotButtonClicked();
    void tableButtonClicked();
    void demarcateButtonClicked();
    void calibrationButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void selectAreaButtonClicked();
    // "删除": the condition's column and curve, asked first over readings not
    // saved.
    void deleteButtonClicked();
    // "清屏": asks first likewise.
    void clearClicked();
    // Every column and curve emptied (the pupil asked already).
    void clear();
    void clearSignalColumn();
    void selectAreaFinish();
    void addButtonClicked();
    void subtractButtonClicked();
    void conditionfinish(QString Condition);
    void calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD);
    void calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue);
    void radioChannge1() {}
    void radioChannge2();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addCondition(const QString &text);
    void addConditionCurve(const QString &text);
    void addConditionColumn(const QString &text);
    void clearConditionColumn(int column);
    void recordSample(int64_t index, double value);
    void setDataCell(int row, int column, const QString &text);
    void adjustColumnWidths();
    // The buttons of conditionBox in one row (a box) or, from the eighth
    // on, in two (a flow layout with gaps).
    void layOutConditions(bool flow);
    QSize conditionButtonSize() const;
    // The selection closed, its button at rest, wheel zoom on, the results hidden.
    void closeSelection();
    void createPressureCaption();
    int conditionColumn(const QString &text) const;
    QCPGraph *conditionCurve(const QString &text) const;
    // Each calibration's end: its text centred over its dialog, which is idle again.
    void showCalibrationEnd(calibrationDialogFrame *dialog, const QString &text);

    QLabel *valueLabel;
    QRadioButtonList *timeList;
    QRadioButtonList *intervalList;
    int rememberedInterval = 1;
    QToolButton *demarcateButton;
    QToolButton *calibrationButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    QToolButton *plotButton;
    QToolButton *tableButton;
    QStackedWidget *viewStack;
    QTableWidget *headerTable;
    QTableWidget *dataTable;
    CustomPlotEx *plot;
    QToolButton *addButton;
    QToolButton *subtractButton;
    QWidget *conditionBox;
    QButtonGroup *conditionGroup;
    int nextConditionId = 0;
    QSize conditionIconSize{30, 30};
    std::unique_ptr<CustomConditionWidget> conditionWidget;
    double sampleInterval = 1.0;
    int collectDuration = 0;
    std::optional<RealSensorInfo> pressureSensor;
    std::optional<RealSensorInfo> phSensor;
    int currentColumn = 1;
    QCPGraph *currentCurve = nullptr;
    QTableWidget *resultTable;
    std::unique_ptr<hsBiologyDemarcateWidget> demarcateDialog;
    std::unique_ptr<hsBiologyCalibrationWidget> calibrationDialog;
    int buttonSpacingH = 0;
    int buttonSpacingV = 0;
    double valueShown = 0;
    CommandChain chain;
    experimentCalibration *calibration;
    calibrationDialogFrame *calibratingDialog = nullptr; // the dialog whose calibration runs
};
