#pragma once

#include "seniorsecondaryexp.h"

#include "DataRecordTypes.h"
#include "shell/base/commandchain.h"

#include <QList>

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QLabel;
class QTableWidget;
class Telvane;
class experimentCalibration;

// Senior experiment 1005, action and reaction: two force sensors hooked
// against each other. Both readings are shown live; a run records them at
// 0.1 s a point into the table and the F-t plot. The second force is shown
// with its sign turned (F2 = minus the second sensor's reading), so that the
// two curves lie mirror-wise about the time axis; "映像" swaps the F2 curve
// for F2', the second sensor's own reading, which then lies on F1. "校零"
// zeroes both sensors at their present readings.
class Exp1005 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp1005(QWidget *parent = nullptr);
    ~Exp1005() override;

    QTableWidget *table() const { return dataTable; }
    CustomPlotEx *chart() const { return plot; }
    QLabel *f1Value() const { return f1Label; }
    QLabel *f2Value() const { return f2Label; }
    QToolButton *zeroToolButton() const { return calibrateButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *mirrorToolButton() const { return reflectionButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    const std::optional<RealSensorInfo> &sensor(int n) const { return n == 0 ? forceSensor1 : forceSensor2; }
    bool recording() const { return stopped == 0; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void reflectionButtonClicked();
    void clearButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The reading shown in a value label: its text, and the number shown and
    // the raw values kept beside it for "校零".
    void showReading(QLabel *label, double value, const std::vector<int32_t> &raws, const RealSensorInfo &sensor);
    // A recorded force in row `row` (its time row × 0.1 s), column `column`,
    // graph `graph`.
    void writeRow(int row, int column, int graph, double force);
    // Back to the live readings: the preview interval, then the buttons.
    void endRun();

    QTableWidget *dataTable;
    CustomPlotEx *plot;
    QLabel *f1Label;
    QLabel *f2Label;
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *reflectionButton;
    QToolButton *clearButton;

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> forceSensor1;
    std::optional<RealSensorInfo> forceSensor2;
    int stopped = 1;
    QList<double> mirrorKeys;
    QList<double> mirrorValues;
    int lastRow = -1; // the highest row the run wrote
    CommandChain chain{this};
    experimentCalibration *calibration;
};
