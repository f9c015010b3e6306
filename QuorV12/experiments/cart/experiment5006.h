#pragma once

#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"

#include <optional>

class CustomPlotEx;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class cartFan;

// Experiment 5006, the cart's speed and the thrust of its fan: the fan pushes
// the free cart along the track. On a stretch of a run's speed curve the
// pupil takes the wind speed v风, the cart's mean speed V̅ and its
// acceleration a into one of five trials; with the friction acceleration af
// measured first (the cart coasting with the fan off, the friction mode),
// the thrust is m·a plus the friction m·|af|, which is set against the
// squared speed of the wind relative to the cart, (v风 − V̅)², and fitted by
// a straight line.
class experiment5006 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment5006(QWidget *parent = nullptr);
    ~experiment5006() override;

signals:
    void triggerStop();

public slots:
    void measureFrictionClicked();
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void calculateClicked();
    void oneFitClicked();
    void clearSreenClicked();
    void deleteClicked();
    void plotUpdate();
    void continuousCollectShow();
    void xtClicked();
    void fClicked();
    void vtClicked();
    void setTrailerOperatingStatus(bool b);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;

private:
    // The table's rows.
    enum Row { WindSpeed, MeanSpeed, RelativeSquare, Acceleration, Resultant, Thrust, Rows };
    enum Page { XtPage, VtPage, FPage };

    QWidget *buildLeftColumn();
    void buildTable();
    QWidget *buildCharts();
    void buildToolbar();
    void prepareCartSensors();
    // The chart of the current mode's runs: v-t in the friction mode, else x-t.
    CustomPlotEx *runChart() const;
    // The tab's page shown, the tab marked and the buttons of the page shown.
    void showPage(Page page);
    // The selection's state and icons after a switch to the chart.
    void followSelection(CustomPlotEx *chart);
    void showSelectionIcons(bool open);
    void acquireFrictionValue();
    void acquireWindValue();
    // False (and the message) when a field the calculation needs is empty.
    bool hasFrictionAndMass();
    void calculateTable();
    void plotForceAgainstSpeed();

    QLineEdit *speedValueEdit = nullptr;
    QLineEdit *afEdit = nullptr;
    QLineEdit *fEdit = nullptr;
    QLineEdit *massEdit = nullptr;
    QLabel *massLabel = nullptr;
    QTableWidget *dataTable = nullptr;
    std::optional<cartDataSets> dataSets;
    CustomPlotEx *xtPlot;
    CustomPlotEx *vtPlot;
    CustomPlotEx *fPlot;
    QStackedWidget *chartStack = nullptr;
    QToolButton *xtTab = nullptr;
    QToolButton *vtTab = nullptr;
    QToolButton *fTab = nullptr;
    QToolButton *frictionButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectButton;
    QToolButton *acquireButton;
    QToolButton *calculateButton;
    QToolButton *linearFitButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    cartFan *fan;
    cartRun run;

    cartSensor xSensor;
    cartSensor vSensor;
    cartSensor aSensor; // the cart's acceleration (257): collected, not shown
    bool frictionMode = false;
    bool canSelect = false;  // the run's chart holds a finished run
    bool canAcquire = false; // its selection is open
    double currentSpeed = 0; // m/s, the run's latest speed
    double firstIndex = -1;  // sample index of the run's first sample, -1 before it
    double stopTime = 0;     // s
    double stopDisplacement = 0; // m
};
