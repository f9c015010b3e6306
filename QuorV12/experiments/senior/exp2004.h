#pragma once

#include "seniorsecondaryexp.h"

#include "DataRecordTypes.h"
#include "shell/base/commandchain.h"

#include <QFont>
#include <QMap>

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QCPGraph;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class Telvane;
class experimentCalibration;

// Senior experiment 2004, centripetal force: a weight turns on a rotating
// arm; a force sensor measures the centripetal force F and an angular
// velocity sensor ω. Up to six runs, one record row each (radius r, mass m,
// and a force F read off the run's fitted F-ω curve at one chosen ω). During
// a run every sample fills a data-table row (t, F, ω, ω²) and adds points to
// the F-ω, F-ω² and F-t plots of the run; the F-ω points take a quadratic
// fit, the F-ω² points a line, and the record rows give the F-r and F-M
// plots with their lines.
class Exp2004 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp2004(QWidget *parent = nullptr);
    ~Exp2004() override;

    QLabel *forceValue() const { return valueLabel; }
    QTableWidget *samples() const { return dataTable; }
    QTableWidget *records() const { return recordTable; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QLineEdit *radiusInput() const { return radiusEdit; }
    QLineEdit *massInput() const { return massEdit; }
    QStackedWidget *plots() const { return plotStacked; }
    CustomPlotEx *plot(int page) const;
    QToolButton *calibrateToolButton() const { return calibrateButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *deleteToolButton() const { return deleteButton; }
    QToolButton *quadraticFitToolButton() const { return quadraticFitButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    QToolButton *selectValueToolButton() const { return selectValueButton; }
    QToolButton *fRToolButton() const { return fRButton; }
    QToolButton *fMToolButton() const { return fMButton; }
    QToolButton *lineFitToolButton() const { return lineFitButton; }
    QToolButton *plotTab(int n) const { return n == 0 ? plotButton1 : n == 1 ? plotButton2 : plotButton3; }
    QToolButton *dataPageButton() const { return expDataButton; }
    QToolButton *recordPageButton() const { return recordDataButton; }
    bool measuring() const { return collectState == 0; }
    int run() const { return currentRun; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void expDataButtonClicked();
    void recordDataClicked();
    void plotButton1Clicked();
    void plotButton2Clicked();
    void plotButton3Clicked();
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void deleteButtonClicked();
    void quadraticFitButtonClicked();
    void clearButtonClicked();
    void selectValueButtonClicked();
    void fRButtonClicked();
    void fMValueButtonClicked();
    void lineFitButtonClicked();
    void recordDataItemChanged(QTableWidgetItem *item);
    void plotStackedCurrentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void resetDataTable();
    // The sample of data-table row n: its row and time cell, then a value cell.
    void prepareRow(int n);
    void setCell(int n, int column, double value, bool keepExisting);
    // The F-ω and F-ω² points of row n, once both maps hold it.
    void addPointsOfRow(int n);
    void showTab(int shown);
    // The F-r or F-M points from the record rows with that column and F.
    void plotRecords(int column, CustomPlotEx *target, int page);
    // A least-squares line over the graph's points into `line`; false when
    // its coefficients are not finite.
    bool fitLine(const QCPGraph *points, QCPGraph *line);
    void fitFailed();

    QLabel *valueLabel;
    QToolButton *expDataButton;
    QToolButton *recordDataButton;
    QStackedLayout *tableStack;
    QTableWidget *dataTable;
    QTableWidget *recordTable;
    QComboBox *intervalCombo;
    QLineEdit *radiusEdit;
    QLineEdit *massEdit;
    QToolButton *plotButton1;
    QToolButton *plotButton2;
    QToolButton *plotButton3;
    QStackedWidget *plotStacked;
    CustomPlotEx *omegaPlot;
    CustomPlotEx *omega2Plot;
    CustomPlotEx *timePlot;
    CustomPlotEx *radiusPlot;
    CustomPlotEx *massPlot;
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *deleteButton;
    QToolButton *quadraticFitButton;
    QToolButton *clearButton;
    QToolButton *selectValueButton;
    QToolButton *fRButton;
    QToolButton *fMButton;
    QToolButton *lineFitButton;

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> angularSensor;
    std::optional<RealSensorInfo> forceSensor;
    bool calibrationIdle = true;
    int collectState = 1; // 1 idle, 0 a run is measured
    QMap<qint64, double> omegaBySample;
    QMap<qint64, double> forceBySample;
    double intervalSeconds = 1.0;
    int currentRun = 1;
    int lastRow = 0; // the highest data-table row of the run
    CommandChain chain{this};
    experimentCalibration *calibration;
};
