#pragma once

#include "cartconduct.h"
#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"
#include "forcezero.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CustomPlotEx;
class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class frictionBalancer;

// Experiment 4006, work and speed change: a string pulls the cart from rest
// while its force sensor measures the pull. The work W done on the cart up
// to a take-point displacement is set against the speed v it has reached
// there, and W is plotted against v, √v, v² and v³, each with a fitted line
// and its slope. Two sub-experiments, each on a page of its own (table,
// plots, toolbar, inputs): "F(N)", where each run up to one typed
// take-point displacement fills one of five columns, and "x(m)", where one
// run is evaluated at the five displacements of the table's second row.
class experiment4006 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4006(QWidget *parent = nullptr);
    ~experiment4006() override;

signals:
    // The cart passed the end of the run of page 0 or page 1.
    void triggerStop();
    void triggerStop1();

private slots:
    void startClicked();
    void stopClicked();
    void acqurieValueClicked();
    void oneFitClicked();
    void oneFitAll();
    void clearSreenClicked();
    void deleteClicked();
    void editingFinished();
    void t1CurrentCellChanged(int currentRow, int currentColumn);
    void t1sectionClicked(int logicalIndex);
    void startClicked1();
    void stopClicked1();
    void acqurieValueClicked1();
    void oneFitClicked1();
    void clearSreenClicked1();
    void cellChanged(int row, int column);
    void calibrationZero();
    void balanceFrictionClicked();
    void checkbuttonClicked(int id);

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    // The table rows of both pages.
    enum Row { Force, Displacement, Work, Speed, Root, Square, Cube, Rows };
    // The graphs of the curve plots: F, v and x of the run, then the same
    // of the run before in grey.
    enum CurveGraph { ForceGraph, SpeedGraph, DisplacementGraph, Previous };

    // One sub-experiment's page.
    struct Page
    {
        QTableWidget *table = nullptr;
        CustomPlotEx *curvePlot = nullptr;
        std::array<CustomPlotEx *, 4> wPlots{}; // W against v, √v, v², v³: pages 1 to 4 of plotStack
        QStackedWidget *plotStack = nullptr;
        std::array<QToolButton *, 5> switches{};
        QToolButton *balanceButton = nullptr;
        QToolButton *calibrateButton = nullptr;
        QToolButton *startButton = nullptr;
        QToolButton *stopButton = nullptr;
        QToolButton *acquireButton = nullptr;
        QToolButton *linearFitButton = nullptr;
        QToolButton *sqrtButton = nullptr;
        QToolButton *pow2Button = nullptr;
        QToolButton *pow3Button = nullptr;
        QToolButton *deleteButton = nullptr; // page 0 only
        QToolButton *clearButton = nullptr;
        QLineEdit *massEdit = nullptr;
        QLineEdit *slopeEdit = nullptr;
        std::array<double, 4> slopes{}; // of the last fits of the W plots
        bool fitReady = false;          // the W plot shown has the points for a fit
        std::unique_ptr<cartRun> run;
    };

    void buildPage(Page &page, int index);
    void buildTable(Page &page, int index);
    QWidget *buildPlots(Page &page, int index);
    void buildToolbar(Page &page, int index);
    void buildWindow();
    void initExperimentParameter();
    void plotUpdate(Page &page);
    void continuousCollectShow();
    // The run of a page started: the curves of the previous run grey, the
    // collection of the three sensors.
    // The grey curves of the run before, which the page's next Start replaces.
    static std::vector<const QCPGraph *> previousRun(const Page &page);
    void startRun(Page &page, std::function<void()> replot);
    // Plot switch n (1 to 5) of the page.
    void showPlot(Page &page, int n);
    // The derived row (Root, Square or Cube) of the page's columns.
    void derive(Page &page, Row row);
    void fit(Page &page, cartFitReach reach);
    void clearPage(Page &page);
    void clearXTableValues();
    // A take-point displacement of the second page's row edited (columns 1
    // to 5): checked, and the columns after it follow.
    void takePointEdited(int column);
    double takePointOf(int column) const;
    void setTakePoint(int column, double x);

    Page pages[2];
    QRadioButton *fRadioButton = nullptr;
    QRadioButton *xRadioButton = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QLineEdit *forceValueEdit = nullptr;
    QLineEdit *speedValueEdit = nullptr;
    QLineEdit *takeDisplacementEdit = nullptr;
    std::array<QLineEdit *, 5> takePointEdits{}; // row 1 of the second page's table
    QStackedWidget *plotPageStack = nullptr;
    QStackedWidget *tableStack = nullptr;
    QStackedWidget *inputBarStack = nullptr;

    std::optional<cartDataSets> dataSets; // the columns of the first page's table
    cartSensor xSensor;
    cartSensor vSensor;
    cartSensor fSensor;
    forceZero zero{this};
    frictionBalancer *friction = nullptr;
    int currentMode = 1;           // 1 the first page ("F(N)"), 2 the second ("x(m)")
    bool moving = false;           // the cart moved 0.01 m and has not passed the run's end
    double takeDisplacement = 0.5; // m past which the run ends
    double xTimeOrigin = 0;        // sample index of each channel's first sample of the run, -1 before it
    double vTimeOrigin = 0;
    double fTimeOrigin = 0;
    double lastForce = 0;
    double lastSpeed = 0;
    int currentColumn = 1; // the first page's data column last pressed
};
