#pragma once

#include "exp1004balancefrictionforce.h"
#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class Telvane;

// Senior experiment 1004, Newton's second law: a cart pulled along a track
// by a bucket of mass m runs through two photogates. A flag of known width
// on the cart blocks each gate for a moment; width over that time is the
// cart's speed at the gate, and the difference of the two speeds over the
// time between the gates (from clearing edge to clearing edge) is its
// acceleration a. Each run gives one row: against the cart mass M (a, M,
// 1/M; plotted as a-M and a-1/M) or against the pulling force F = m × 9.8 N
// (a, F; plotted as a-F). A line fit and a reciprocal fit draw their curves
// over the points; the balancing pop-up shows both gates' blocking times
// while the pupil tilts the track against friction.
//
// The loggers collect all the time the window is open (from 500 ms after it
// opens); Start and Stop only arm and disarm a run. The window's end returns
// them to the preview interval.
class Exp1004 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp1004(QWidget *parent = nullptr);
    ~Exp1004() override;

    QListWidget *experimentChooser() const { return selectList; }
    QTableWidget *massResults() const { return massTable; }
    QTableWidget *forceResults() const { return forceTable; }
    CustomPlotEx *massPlot() const { return mPlot1; }
    CustomPlotEx *inverseMassPlot() const { return mPlot2; }
    CustomPlotEx *forcePlot() const { return nPlot1; }
    QStackedWidget *massPlots() const { return mPlotStack; }
    QLineEdit *widthInput() const { return widthEdit; }
    QLineEdit *carMassInput() const { return carMassEdit; }
    QLineEdit *bucketMassInput() const { return bucketMassEdit; }
    QToolButton *balanceToolButton() const { return balanceButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *lineFitToolButton() const { return lineFitButton; }
    QToolButton *reciprocalFitToolButton() const { return quadraticFitButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    QToolButton *massTab() const { return mPlotButton1; }
    QToolButton *inverseMassTab() const { return mPlotButton2; }
    QToolButton *forceTab() const { return nPlotButton1; }
    Exp1004BalanceFrictionForce *balancing() const { return balanceWidget.get(); }
    // The values of the run that Start took from the edits.
    double flagWidth() const { return gateWidth; }
    double cartMass() const { return carMass; }
    double bucket() const { return bucketMass; }
    bool armed() const { return !idle; }
    // The photogate taken as gate 1 (0) or 2 (1), if any.
    const std::optional<RealSensorInfo> &gate(int n) const { return gates[n].sensor; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void balanceButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void lineFitButtonClicked();
    void quadraticFitButtonClicked();
    void clearButtonClicked();
    void mPlotButton1Clicked();
    void mPlotButton2Clicked();
    void nPlotButton1Clicked();
    void selectListChanged(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A photogate in use and what the armed run saw of it.
    struct gateState
    {
        std::optional<RealSensorInfo> sensor;
        double time = 0;              // s, the gate's last edge in the run
        bool blocked = false;         // a blocking edge of the run waits for its clearing
        std::optional<double> speed;  // m/s, the run's speed at the gate
    };

    void takeRunEdge(int gate, const dataLoggerDataInfo &edge);
    void writeMassRow(double acceleration);
    void writeForceRow(double acceleration);
    // The line-fit and reciprocal-fit buttons for the plot shown.
    void applyFitRule();
    void showTab(QToolButton *shown, QToolButton *other);

    QListWidget *selectList;
    QStackedWidget *tableStack;
    QTableWidget *massTable;
    QTableWidget *forceTable;
    QStackedWidget *plotStack;
    QToolButton *mPlotButton1;
    QToolButton *mPlotButton2;
    QStackedWidget *mPlotStack;
    CustomPlotEx *mPlot1;
    CustomPlotEx *mPlot2;
    QToolButton *nPlotButton1;
    QStackedWidget *nPlotStack;
    CustomPlotEx *nPlot1;
    QLineEdit *widthEdit;
    QLineEdit *carMassEdit;
    QLineEdit *bucketMassEdit;
    QToolButton *balanceButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *lineFitButton;
    QToolButton *quadraticFitButton;
    QToolButton *clearButton;
    std::unique_ptr<Exp1004BalanceFrictionForce> balanceWidget;

    Telvane *facade = nullptr;
    double gateWidth = 0.015;   // m
    double carMass = 0.23;      // kg
    double bucketMass = 0.0075; // kg
    gateState gates[2];
    bool idle = true; // no run armed
    CommandChain chain{this};
};
