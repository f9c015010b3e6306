#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;
class customButton35008;
class displayBox35008;
class experimentCalibration;

// Senior experiment 35008, the cable-stayed bridge model: a deck turning
// about a pivot, held by a stay cable whose pull one force sensor (type 7)
// measures. Three studies behind tabs: the cable force against the load's
// position x1 (points and a fitted line), against the cable's position x2
// (points joined), and the balance of torques about the pivot, the load's
// and the deck's weight against the cable's pull (g = 9.8 N/kg). The pupil
// types positions, arms and masses; "记录" takes the force into the current
// row. "传感器校零" zeroes the sensor; it is also what starts collection.
class Exp35008 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    enum study { loadStudy, cableStudy, torqueStudy, studies };
    enum command { calibrateCommand, recordCommand, drawCommand, lineCommand, calculateCommand, deleteCommand,
                   clearCommand, commands };
    // The columns of the torque table.
    enum { loadArmColumn, loadColumn, deckArmColumn, deckWeightColumn, loadTorqueColumn, cablePositionColumn,
           cableArmColumn, pullColumn, cableTorqueColumn, torqueColumns };
    static constexpr int kRows = 6;

    explicit Exp35008(QWidget *parent = nullptr);
    ~Exp35008() override;

    displayBox35008 *forceBox() const { return force; }
    // The typed boxes: the deck's arm and weight of the torque study.
    displayBox35008 *deckArmBox() const { return deckArm; }
    displayBox35008 *deckWeightBox() const { return deckWeight; }
    customButton35008 *tab(int which) const { return tabs[which]; }
    // Table 1 (F-x1), 2 (F-x2) or the torque table.
    QTableWidget *table(int which) const { return tables[which]; }
    // The line edit of a typed cell, or null.
    QLineEdit *field(int which, int row, int column) const;
    CustomPlotEx *plot(int which) const { return plots[which]; }
    // Null where the study's bar has no such button.
    QToolButton *button(int which, command what) const { return buttons[which][what]; }
    const RealSensorInfo *sensor() const { return forceSensor ? &*forceSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void exp1ButtonClicked() { showStudy(loadStudy); }
    void exp2ButtonClicked() { showStudy(cableStudy); }
    void exp3ButtonClicked() { showStudy(torqueStudy); }
    void calibrationButtonClicked1();
    void recordButtonClicked1() { record(loadStudy); }
    void recordButtonClicked2() { record(cableStudy); }
    void recordButtonClicked3() { record(torqueStudy); }
    void drawDotClicked1() { drawDots(loadStudy); }
    void drawDotClicked2() { drawDots(cableStudy); }
    void oneFitClicked1();
    void drawLineClicked2();
    void deleteButtonClicked1() { deleteRow(loadStudy); }
    void deleteButtonClicked2() { deleteRow(cableStudy); }
    void deleteButtonClicked3() { deleteRow(torqueStudy); }
    void clearButtonClicked1() { clearStudy(loadStudy); }
    void clearButtonClicked2() { clearStudy(cableStudy); }
    void clearButtonClicked3() { clearStudy(torqueStudy); }
    void calculateButtonClicked3();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStudy(int which);
    void record(int which);
    void drawDots(int which);
    void deleteRow(int which);
    void clearStudy(int which);
    // After a clear or a deleted row: the kit told whether a force is left.
    void readingsCleared();
    // A cell's number: its typed text or its item's.
    std::optional<double> number(int which, int row, int column) const;
    void emptyCell(int which, int row, int column);
    // The action buttons usable with a force sensor and no zeroing running.
    void applyButtonStates();
    void fitColumns();

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> forceSensor;
    // The force shown; none until a reading and again none when the sensor goes.
    std::optional<double> forceValue;
    bool zeroing = false;

    displayBox35008 *force;
    displayBox35008 *deckArm;
    displayBox35008 *deckWeight;
    customButton35008 *tabs[studies];
    QTableWidget *tables[studies];
    CustomPlotEx *plots[2];
    QToolButton *buttons[studies][commands] = {};
    QStackedWidget *pageStack;
    QStackedWidget *plotStack;
    QStackedWidget *buttonStack;
    CommandChain chain;
    experimentCalibration *calibration;
};
