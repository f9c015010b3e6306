#pragma once

#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"
#include "forcezero.h"

class CustomPlotEx;
class QLineEdit;
class QTableWidget;
class QToolButton;

// Experiment 4008, the momentum theorem: the cart runs into a sprung bumper
// through its force sensor; force and speed are recorded every 0.4 ms for
// one second. Over a stretch of the curves selected after the run, the
// window takes the speeds at its ends, the typed cart mass and the area
// under the force curve into one of five columns: V1, V2, m, p1 = m·V1,
// p2 = m·V2, Δp = p2 − p1 and the impulse I, so that Δp and I can be
// compared.
class experiment4008 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4008(QWidget *parent = nullptr);

signals:
    // Both curves passed the end of the recorded second.
    void triggerStop();

private slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void clearSreenClicked();
    void deleteClicked();
    void calibrationZero();

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void buildTable();
    void initExperimentParameter();
    void plotUpdate();
    void continuousCollectShow();

    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *acquireButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    CustomPlotEx *curvePlot;
    QTableWidget *dataTable;
    QLineEdit *forceValueEdit = nullptr;
    QLineEdit *speedValueEdit = nullptr;
    QLineEdit *massEdit = nullptr;

    cartRun run;
    cartDataSets dataSets;
    cartSensor xSensor;
    cartSensor vSensor;
    cartSensor fSensor;
    forceZero zero{this};
    bool plotting = false;     // the run's samples are drawn (Start until both curves end)
    double forceEndIndex = 0;  // the latest force sample index past the recorded second, -1 at Start
    double speedEndIndex = 0;
    double lastForce = 0;
    double lastSpeed = 0;
};
