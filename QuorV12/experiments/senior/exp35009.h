#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;
class customButton35009;
class displayBox35009;
class experimentCalibration;

// Senior experiment 35009, the suspension bridge model: four force sensors
// (type 7, the first four in channel order) under the piers or the deck,
// read live into four boxes. Two studies behind tabs: the pier forces
// against the tower height h, the deck forces against the load's position
// x. The pupil types h or x into a row, "记录" copies the four forces into
// it, "描点" draws force against h or x, a curve a sensor. "传感器校零"
// zeroes the four sensors; it is also what starts collection.
class Exp35009 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    enum command { calibrateCommand, recordCommand, drawCommand, deleteCommand, clearCommand, commands };
    static constexpr int kSensors = 4;
    static constexpr int kRows = 6;

    explicit Exp35009(QWidget *parent = nullptr);
    ~Exp35009() override;

    displayBox35009 *box(int sensor) const { return boxes[sensor]; }
    customButton35009 *tab(int study) const { return tabs[study]; }
    QTableWidget *table(int study) const { return tables[study]; }
    // The typed h or x of a row.
    QLineEdit *positionField(int study, int row) const;
    CustomPlotEx *plot(int study) const { return plots[study]; }
    QToolButton *button(int study, command what) const { return buttons[study][what]; }
    const RealSensorInfo *sensor(int k) const { return sensors[k] ? &*sensors[k] : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void exp1ButtonClicked() { showStudy(0); }
    void exp2ButtonClicked() { showStudy(1); }
    void calibrationButtonClicked1();
    void recordButtonClicked1() { record(0); }
    void recordButtonClicked2() { record(1); }
    void drawDotClicked1() { drawDots(0); }
    void drawDotClicked2() { drawDots(1); }
    void deleteButtonClicked1() { deleteRow(0); }
    void deleteButtonClicked2() { deleteRow(1); }
    void clearButtonClicked1() { clearStudy(0); }
    void clearButtonClicked2() { clearStudy(1); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStudy(int study);
    void record(int study);
    void drawDots(int study);
    void deleteRow(int study);
    void clearStudy(int study);
    // After a clear or a deleted row: the kit told whether a force is left.
    void readingsCleared();
    void emptyRow(int study, int row);
    // The ten buttons usable with all four sensors and no zeroing running.
    void applyButtonStates();
    void fitColumns();

    Telvane *facade = nullptr;
    std::array<std::optional<RealSensorInfo>, kSensors> sensors;
    // The forces shown, none until a reading and again none when a sensor goes.
    std::array<std::optional<double>, kSensors> forces;
    bool zeroing = false;

    displayBox35009 *boxes[kSensors];
    customButton35009 *tabs[2];
    QTableWidget *tables[2];
    CustomPlotEx *plots[2];
    QToolButton *buttons[2][commands];
    QStackedWidget *tableStack;
    QStackedWidget *plotStack;
    QStackedWidget *buttonStack;
    CommandChain chain;
    experimentCalibration *calibration;
};
