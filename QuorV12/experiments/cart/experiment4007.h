#pragma once

#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"

#include <array>

class CustomPlotEx;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class frictionBalancer;

// Experiment 4007, work and speed change II: in run n (1 to 5) the cart is
// launched with n equal units of work. The window captures the cart's speed
// at the first reading after it travelled 0.5 m, stops the run past 0.85 m,
// puts the speed into data set n and plots W = n against v, √v, v² and v³,
// each with a least-squares line, so that the pupil sees which of them is a
// straight line through the origin.
class experiment4007 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4007(QWidget *parent = nullptr);

signals:
    // The cart travelled past 0.85 m.
    void triggerStop();

private slots:
    void startClicked();
    void stopClicked();
    void acqurieValueClicked();
    void oneFitClicked();
    void oneFitAll();
    void sqrtClicked();
    void pow2Clicked();
    void pow3Clicked();
    void clearSreenClicked();
    void deleteClicked();
    void balanceFrictionClicked();
    void tCurrentCellChanged(int currentRow, int currentColumn);
    void tsectionClicked(int logicalIndex);

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    // The table's rows: the captured speed and the three rows derived from it.
    enum Row { Speed, Root, Square, Cube, Rows };

    void buildWindow();
    void buildTable();
    QWidget *buildPlots();
    void initExperimentParameter();
    void plotUpdate();
    void continuousCollectShow();
    // Page `page` of the plot stack shown, its switch selected; on a W page
    // the fit is usable once its plot holds enough points.
    void showPage(int page);
    // The derived row's cells and its plot's points from the taken speeds.
    void derive(Row row);
    // The plot of a W page (1 to 4), none on page 0.
    CustomPlotEx *evaluationPlot(int page) const;

    QToolButton *balanceButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *acquireButton;
    QToolButton *linearFitButton;
    QToolButton *sqrtButton;
    QToolButton *pow2Button;
    QToolButton *pow3Button;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    QTableWidget *dataTable;
    CustomPlotEx *vtPlot;
    // The W plots against v, √v, v² and v³, pages 1 to 4 of the stack.
    std::array<CustomPlotEx *, 4> wPlots;
    QStackedWidget *plotStack = nullptr;
    std::array<QToolButton *, 5> pageSwitches{};
    QLineEdit *speedValueEdit = nullptr;
    QLineEdit *massEdit = nullptr;

    cartRun run;
    cartDataSets dataSets;
    cartSensor xSensor;
    cartSensor vSensor;
    frictionBalancer *friction;
    bool moving = false;          // the cart moved 0.01 m in this run
    bool takePointPassed = false; // the cart passed 0.5 m in this run
    bool captureSpeed = false;    // the next speed reading is the run's speed
    bool fitReady = false;        // the W plot shown has the points for a fit
    bool valuesTaken = false;     // the derived rows may be computed
    double vTimeOrigin = 0;       // sample index of the run's first plotted speed, -1 before it
    double lastSpeed = 0;
    QString vStr; // the captured speed of the last run, two decimals
    int currentColumn = 1; // the data column last chosen in the table
};
