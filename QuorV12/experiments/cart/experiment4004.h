#pragma once

#include "experimentwidget.h"
#include "forcecart.h"

#include <memory>
#include <optional>

class CustomPlotEx;
class frictionBalancer;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

// Cart experiment 4004, the work-energy theorem. A string pulls the cart
// along the track; each run records its force, velocity and position
// against time from the moment it has moved 0.01 m until it passes 0.95 m,
// the previous run grey beneath it. From a selected stretch the pupil takes
// the first and last speed, the mean force and the displacement into one of
// three columns, which keep the stretch's force and position samples (item
// roles 258 and 259); with the cart's mass the window computes the kinetic
// energies at both ends, their change and the work of the force along the
// stretch, to be compared.
class experiment4004 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4004(QWidget *parent = nullptr);
    ~experiment4004() override;

signals:
    void triggerStop();

public slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void clearSreenClicked();
    void deleteClicked();
    void calculateClicked();
    void calibrationZero();
    void balanceFrictionClicked();
    void plotUpdate();
    void continuousCollectShow();
    void tCurrentCellChanged(int currentRow, int currentColumn);
    void tsectionClicked(int logicalIndex);

protected:
    void showEvent(QShowEvent *event) override;
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;

private:
    void buildPlot();
    void buildTable();
    QWidget *buildLiveValues();
    void buildButtons();
    void zeroCartSensors();
    // Empties a data column of the table and frees it.
    void emptyColumn(int column);

    bool startEnabled = false;   // a run may start: the force sensor is known and no run goes
    bool stopEnabled = false;    // a run goes
    bool selectEnabled = false;  // a finished run may be selected
    bool acquireEnabled = false; // the plot's range selection is open
    bool clearEnabled = true;    // no run goes
    bool motionStarted = false;  // the cart has reached 0.01 m in this run
    bool collecting = false;     // the run's replot and live-value loops repeat
    forceCart::runClock positionClock;
    forceCart::runClock velocityClock;
    forceCart::runClock forceClock;
    double latestForce = 0;
    double latestVelocity = 0;
    double latestPosition = 0;
    std::optional<int> forceAD; // raw value of the last live force sample
    forceCart::sensorSet sensors;
    int recordColumn = 1;
    frictionBalancer *friction;

    QLineEdit *forceEdit = nullptr;
    QLineEdit *velocityEdit = nullptr;
    QLineEdit *positionEdit = nullptr;
    QLineEdit *massEdit = nullptr;
    QTableWidget *recordTable = nullptr;
    CustomPlotEx *plot = nullptr;
    QWidget *buttonBar = nullptr;
    QToolButton *startButton = nullptr;
    QToolButton *stopButton = nullptr;
    QToolButton *selectButton = nullptr;
    QToolButton *acquireButton = nullptr;
    QToolButton *calculateButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *clearButton = nullptr;
    QToolButton *balanceButton = nullptr;
    QToolButton *calibrateButton = nullptr;
};
