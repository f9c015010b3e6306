#pragma once

#include "seniorschoolchemistry.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <QMap>

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class calibrationDialogFrame;
class experimentCalibration;
class QComboBox;
class QLineEdit;
class QStackedLayout;
class QTabWidget;
class QTableWidget;

// The chemistry windows that compare one quantity over time under several
// conditions (reaction rate 41001, ionisation equilibrium 41010). Each
// comparison is a run: a tab with its plot and, beside it, a page with a
// header table (the conditions) over a body table (time, then one column a
// condition). The pupil picks a condition column, records it with Start and
// Stop, picks the next one, and selects a span on the plot for each curve's
// maximum, minimum and difference. The window opens with its fixed runs; up
// to five runs in all, the custom ones named by the pupil, renamed by a
// double click on their tab and closed with their data.
//
// One sensor of the window's kind is held (the first in channel order; the
// next one takes over when it goes, and a run that recorded stops). Between
// runs the loggers keep sampling every 200 ms, so the value box and an open
// calibration dialog stay live. Start stops collection, sets the chosen
// interval 500 ms later and starts 500 ms after that; only from then on are
// readings recorded, into the selected column of the shown run at the row
// of their sample index, until the chosen collection time. Stop stops,
// returns to the 200 ms preview after 500 ms and starts 500 ms later.
class tabbedRunsExperiment : public seniorSchoolChemistry
{
    Q_OBJECT

public:
    QTabWidget *runTabWidget() const { return runTabs; }
    QTableWidget *headerTable(int run) const { return headerTables.value(run); }
    QTableWidget *bodyTable(int run) const { return bodyTables.value(run); }
    QTableWidget *resultTable(int run) const { return resultTables.value(run); }
    CustomPlotEx *runPlot(int run) const;
    QLineEdit *runNameEditor() const { return runNameEdit; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QComboBox *timeChooser() const { return timeCombo; }
    QLabel *valueText() const { return valueLabel; }
    QToolButton *calibrationToolButton() const { return calibrationButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *selectAreaToolButton() const { return selectAreaButton; }
    QToolButton *deleteToolButton() const { return deleteButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    QToolButton *addRunToolButton() const { return addRunButton; }
    const std::optional<RealSensorInfo> &heldSensor() const { return selectedSensor; }
    // The number shown in the value box (rounded to its decimals).
    double shownValue() const { return valueShown; }

public slots:
    void updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap);
    void newExperiment();
    void slt_closeTab(int index);
    void tabBarDoubleClicked(int index);
    void currentChanged(int index);
    void renameLabel();
    void startButtonClicked();
    void stopButtonClicked();
    void selectAreaButtonClicked();
    // "清屏": the whole shown run is emptied, asked first over readings not
    // saved.
    void deleteButtonClicked();
    // "删除": the selected condition column of the shown run and its curve,
    // asked first likewise.
    void clearSignalColumn();
    void selectAreaFinish();
    void timeCurrentIndexChanged(int index);
    void frqCurrentIndexChanged(int index);
    void itemLimit(QTableWidgetItem *item);

protected:
    struct fixedRun
    {
        QString name;
        QStringList conditions;
    };
    // What a window sets of its runs and its panel.
    struct runSetup
    {
        uint32_t sensorId;
        QString headerCaption; // over the condition columns
        QString plotLabel;     // of the y axis
        QString resultUnit;    // after a curve's name in the results; none when empty
        QString valueUnit;     // in the value box's corner; none when empty
        QString valueCaption;
        QString calibrationText;
        const char *calibrationKey; // of its pictures
        double yLower, yUpper;
        bool limitNames;          // condition names cut to 30 characters
        bool smoothCurves;
        bool centredResults;      // the result table centred on the plot, else from its middle down
        bool delayedCustomHeader; // a custom run's header height set 100 ms after it was added
        bool yesNoQuestion;       // the interval question with Yes and No, else "确定" and "取消"
        bool tightXAxis;          // the x axis without label paddings
        bool legendInAxisFont;
        const char *bodyText;     // the body table's text colour
        bool tallBodyHandle;      // the body's scroll-bar handle at least 60 px high
        QList<int> columnStretches; // before, left column, between, right column, after
        QList<fixedRun> fixedRuns;
    };
    tabbedRunsExperiment(QWidget *parent, int experimentID, const runSetup &setup);

    void initRunTables(const QStringList &conditions);
    void newPlot(const QStringList &conditions, const QString &runName);
    void setRunCell(QTableWidget *table, int row, int column, const QString &text);
    void addRunPoint(qint64 index, double value);

    // A reading of the held sensor between runs, shown as `text`: an open
    // calibration dialog follows it (only a reading with raw values).
    virtual void showIdleReading(const dataLoggerDataInfo &reading, const QString &text) = 0;
    // The last step of a window's constructor: the sensors and loggers the
    // facade has now, and its signals.
    void connectLogger();
    // The window's calibration dialog: at the end of each calibration its
    // text as a tool tip centred over the dialog, and the dialog idle again.
    // A calibration that the loss of the sensor cut short (the stop
    // sequence replaced the rest of its chain) leaves the dialog idle too.
    void adoptCalibrationDialog(calibrationDialogFrame *dialog);

    void resizeEvent(QResizeEvent *event) override;

    QTabWidget *runTabs;
    QStackedLayout *runTableStack;
    QToolButton *addRunButton;
    QLineEdit *runNameEdit;
    QMap<int, QTableWidget *> headerTables;
    QMap<int, QTableWidget *> bodyTables;
    QMap<int, QTableWidget *> resultTables;
    QMap<int, int> runTimeIndex;
    QMap<int, int> runIntervalIndex;
    int rowHeight = 0;
    QComboBox *timeCombo;
    QComboBox *intervalCombo;
    QLabel *valueLabel;
    QToolButton *calibrationButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    std::optional<RealSensorInfo> selectedSensor;
    double sampleInterval = 1.0;
    int collectDuration = 0;
    CommandChain chain;
    experimentCalibration *calibration;

private:
    // The controls locked during a run (choosers, tabs, the shown table page).
    void lockForRun(bool locked);
    // The selection button back in its normal look with its machine running.
    void resetSelectAreaButton();
    // The shown run's result table hidden and its plot's selection closed.
    void closeSelection(int run);
    void askForTheInterval(int index);
    // Whether the run holds readings: in the condition column, or in any
    // column where none is named.
    bool holdsReadings(int run, int column = -1) const;
    // After a clear or a run closed: the kit told whether a reading is left.
    void readingsCleared();
    // The shown run's selected condition column emptied, asked first over
    // readings not saved; false when the pupil kept them.
    bool dropSignalColumn();
    // Every condition column of the run and its curves emptied.
    void emptyRun(int run);
    void connectChoosers(bool connected);
    void styleTable(QTableWidget *table, bool header);

    const runSetup setup;
    double valueShown = 0;
    calibrationDialogFrame *calibrationFrame = nullptr;
};
