#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <QMap>

#include <array>
#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class Telvane;

namespace seniorSecondaryFriction {

class CustomPlotEx1;

// Senior experiment 1012, friction: a force sensor (7) pulls a cart along a
// surface for at most 30 s a trial (samples taken 20 ms apart); the pupil
// selects the sliding stretch of the curve and "取平均值" gives the sliding
// friction F. Four runs, chosen in the list at the top left, each with its
// own plot, result table and button bar:
// 1. static and sliding friction: the largest pull of the trial is Fmax
//    (its time marked on the plot), the selected mean F;
// 2. different normal force: up to ten trials with the cart's mass in g
//    (normal force m × 0.0098 N); with three complete rows the F-Fn points
//    and their least-squares line open in a window of their own;
// 3. different surfaces: three trials, F, Fn and μ = F / Fn;
// 4. different contact areas: F of the large and of the small face.
// Runs 2 to 4 plot the trial smoothed over three points. Between trials the
// loggers keep sampling at the preview interval for the live value.
class seniorSecondaryFrictionExp : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit seniorSecondaryFrictionExp(QWidget *parent = nullptr);
    ~seniorSecondaryFrictionExp() override;

    static constexpr int kRuns = 4;
    // The buttons of a run's bar (runs 1 to kRuns); remove is null for runs 1 and
    // 4, and the fit button is run 2's.
    struct runButtons
    {
        QPushButton *start, *stop, *remove, *selectArea, *average, *clear;
    };
    const runButtons &buttonsOf(int run) const { return runs.at(run - 1).buttons; }
    QPushButton *fitButton() const { return button2; }
    QTableWidget *runListWidget() const { return runList; }
    QTableWidget *tableOf(int run) const { return runs.at(run - 1).table; }
    CustomPlotEx *plotOf(int run) const { return runs.at(run - 1).plot; }
    QLineEdit *forceValue() const { return forceEdit; }
    QLineEdit *massEditOf(int run) const { return run == 2 ? massEdit2 : massEdit3; }
    bool recording() const { return idle == 0; }
    // The number a result cell keeps beside its text.
    static constexpr int kNumberRole = Qt::UserRole + 1;

public slots:
    void itemSelectionChanged();
    void startButton1Clicked();
    void stopButton1Clicked();
    void selectAreaButton1Clicked();
    void averageButton1Clicked();
    void clearButton1Clicked();
    void button2Clicked();
    void startButton2Clicked();
    void stopButton2Clicked();
    void removeButton2Clicked();
    void selectAreaButton2Clicked();
    void averageButton2Clicked();
    void clearButton2Clicked();
    void carQualityEditingFinished();
    void table2ItemChanged(QTableWidgetItem *item);
    void table2ItemSelectionChanged();
    void startButton3Clicked();
    void stopButton3Clicked();
    void removeButton3Clicked();
    void selectAreaButton3Clicked();
    void averageButton3Clicked();
    void clearButton3Clicked();
    bool carQuality2EditingFinished();
    void table3ItemChanged(QTableWidgetItem *item);
    void table3ItemSelectionChanged();
    void startButton4Clicked();
    void stopButton4Clicked();
    void selectAreaButton4Clicked();
    void averageButton4Clicked();
    void clearButton4Clicked();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct run
    {
        CustomPlotEx *plot = nullptr;
        QTableWidget *table = nullptr;
        runButtons buttons{};
        QMap<double, double> points; // the trial's raw time → force (runs 2 to 4)
    };

    void initUi();
    void initTables();
    void initStyle();
    void connectDataLogger();
    void setButtonEnabled(QPushButton *button, bool on);
    void resetButtons();
    void startTrial(int run);
    void stopTrial(int run);
    void toggleSelectArea(int run);
    // The mean of the selection on the run's plot, or none after the warning.
    std::optional<double> selectedMean(int run);
    // The selection's mean into the column of the table's current row (two
    // decimals, the number beside them), or none after the warning.
    std::optional<double> averageIntoCurrentRow(int run, int column);
    // Empties columns 1 ... lastColumn of the table's current row.
    void emptyCurrentRow(int run, int lastColumn);
    void clearRun(int run);
    // The run's 清屏: asks before it throws readings away that were not saved.
    void clearAsked(int run);
    // Whether the run holds its trial's curve or a friction taken from it.
    bool holdsReadings(int run) const;
    // After a clear or a removed row: the kit told whether a reading is left.
    void readingsCleared();
    void advanceRow(QTableWidget *table);
    // The normal force of the mass typed in `edit` into the current row.
    double writeNormalForce(QTableWidget *table, QLineEdit *edit);
    void updateRemoveButton(int run);
    void layOutPressureRows();
    static void warn(const QString &text);

    Telvane *dataLogger = nullptr;
    std::optional<RealSensorInfo> forceSensor;
    int idle = 1;
    int newPointCount = 0;
    int trialRun = 0; // the run whose trial was started and not yet stopped, 0 for none
    std::array<run, kRuns> runs;
    QTableWidget *runList;
    QWidget *resultPanel;
    QLineEdit *forceEdit;
    QStackedLayout *pageLayout;
    QLineEdit *massEdit2;
    QLineEdit *massEdit3;
    QStackedWidget *plotStack;
    CustomPlotEx1 *plot1;
    QStackedLayout *barLayout;
    QPushButton *button2;
    CommandChain chain;
};

} // namespace seniorSecondaryFriction
