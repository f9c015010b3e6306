#pragma once

#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"

class CustomPlotEx;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;
class frictionBalancer;

// Experiment 4010, electromagnetic damping: the cart, launched along the
// track, is braked; three runs draw its speed against time in three
// colours, each ending after the chosen collection time. A stretch of time
// selected afterwards gives each run's mean deceleration |Δv/Δt| between the
// stretch's end points, stored in one of five groups. The track's friction
// can be balanced first.
class experiment4010 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4010(QWidget *parent = nullptr);

    // The samples a run of `seconds` at `period` seconds a sample takes.
    static int sampleLimitOf(int seconds, double period);

signals:
    void triggerStop();

private slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void clearSreenClicked();
    void deleteClicked();
    void balanceFrictionClicked();

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildTable();
    void initExperimentParameter();
    void plotUpdate();
    void continuousCollectShow();

    QToolButton *balanceButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *acquireButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    CustomPlotEx *vtPlot;
    QTableWidget *dataTable;
    QLineEdit *speedValueEdit = nullptr;
    QComboBox *durationBox = nullptr;
    QComboBox *intervalBox = nullptr;

    cartRun run;
    cartDataSets dataSets;
    cartSensor xSensor;
    cartSensor vSensor;
    frictionBalancer *friction;
    bool moving = false;     // the cart moved in this run: its speeds are drawn
    double startIndex = -1;  // the key of the run's first drawn speed, -1 before it
    double lastSpeed = 0;
    int sampleLimit = 1000;
    double samplePeriod = 0.02;
    int runIndex = -1;       // the graph of the current run, -1 before the first and after clearing
};
