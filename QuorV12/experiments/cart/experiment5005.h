#pragma once

#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"
#include "forcezero.h"

#include <QMap>

#include <array>
#include <optional>

class CustomPlotEx;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class cartFan;
class frictionBalancer;

// Experiment 5005, wind force against wind speed: the fan on the cart blows
// while the cart is held on its force sensor. For each fan power the pupil
// enters the wind speed v; a run of 10 s takes the force F reached after
// 5 s into one of five columns. Calculate gives √v, v² and v³ of every
// column, and F is plotted against √v, v, v² and v³, each with a fitted
// line, to find the relation that is straight.
class experiment5005 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment5005(QWidget *parent = nullptr);
    ~experiment5005() override;

signals:
    void triggerStop();

public slots:
    void startClicked();
    void stopClicked();
    void calculateClicked();
    void oneFitClicked();
    void oneFitAll();
    void clearSreenClicked();
    void deleteClicked();
    void calibrationZero();
    void balanceFrictionClicked();
    void acqurieValueClicked();
    void updateCustomPlot();
    void setTrailerOperatingStatus(bool b);
    void vButton1Clicked();
    void vButton2Clicked();
    void vButton3Clicked();
    void vButton4Clicked();
    void tCurrentCellChanged(int currentRow, int currentColumn);
    void tsectionClicked(int logicalIndex);

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The table's rows; the charts show F against the rows Speed to Cube.
    enum Row { Force, Speed, Root, Square, Cube, Rows };

    QWidget *buildLeftColumn();
    QWidget *buildTable();
    QWidget *buildCharts();
    void buildToolbar();
    void prepareCartSensors();
    void showChart(int page);
    // The fits of the charts in order, each chart `fits` says; the first
    // without two points or with a failed fit ends them.
    void fitCharts(bool onlyFitted);

    QLineEdit *forceValueEdit = nullptr;
    QTableWidget *dataTable = nullptr;
    std::optional<cartDataSets> dataSets;
    std::array<CustomPlotEx *, 4> charts{}; // F against √v, v, v², v³
    std::array<QToolButton *, 4> views{};
    QStackedWidget *chartStack = nullptr;
    QToolButton *balanceButton;
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *calculateButton;
    QToolButton *linearFitButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    cartFan *fan;
    frictionBalancer *friction;
    cartRun run;

    cartSensor xSensor;
    cartSensor vSensor;
    cartSensor fSensor;
    forceZero zero{this};
    QMap<double, double> forceSamples; // sample index to F of the run's last five seconds
    double firstIndex = -1;            // sample index of the run's first sample, -1 before it
    double stopTime = 0;               // s
    double stopDisplacement = 0;       // m
    bool measured = false;             // a run ended since the last Start: Calculate acts
    bool calculated = false;           // Calculate ran since the last clearing: the fit acts
    int currentColumn = 1;
};
