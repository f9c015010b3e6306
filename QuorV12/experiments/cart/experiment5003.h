#pragma once

#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"
#include "forcezero.h"

#include <memory>
#include <vector>

class CustomPlotEx;
class QAbstractButton;
class QButtonGroup;
class QCustomPlot;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class frictionBalancer;

// Experiment 5003, the rotational energy of a body the cart turns: while the
// cart pulls it up to a set speed vₜ, the window sums the work W = Σ |F|·Δx
// of the pull, the energy the body gained. Three sub-experiments relate W to
// the body's mass (one row per run, W against m), to its speed (one row per
// speed sample of a run, |W| against |v|, |v|², |v|³ and √|v|) and, for
// bodies of one material, to its radius (two rows at the same angular speed,
// W against r and r⁴). A run without a set speed is a trial that only draws
// the speed curve.
class experiment5003 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment5003(QWidget *parent = nullptr);
    ~experiment5003() override;

signals:
    // The speed passed the set speed, or the cart the end of the track: the
    // run of sub-experiment 1, 2 or 3 stops.
    void triggerStop();
    void triggerStop1();
    void triggerStop2();

private slots:
    void startClicked();
    void stopClicked();
    void clearSreenClicked();
    void deleteClicked();
    void oneFitClicked();
    void startClicked1();
    void stopClicked1();
    void clearSreenClicked1();
    void deleteClicked1();
    void oneFitClicked1();
    void countdownFitClicked();
    void startClicked2();
    void stopClicked2();
    void clearSreenClicked2();
    void deleteClicked2();
    void oneFitClicked2();
    void calibrationZero();
    void balanceFrictionClicked();
    void checkbuttonClicked(int id);
    void checkbuttonClicked(QAbstractButton *button);
    void vtButton1Clicked();
    void wmButtonClicked();
    void vtButton2Clicked();
    void wvButtonClicked();
    void wvButton2Clicked();
    void wvButton3Clicked();
    void wvButton4Clicked();
    void wrButton4Clicked();
    void vtButton3Clicked();
    void wrButtonClicked();
    void initSpeedChange1();
    void initSpeedChange2();
    void initSpeedChange3();
    void initRadiusChange();
    void currentRowChange(int row, int column, int rowBefore, int columnBefore);

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    enum Mode { Mass = 1, Speed = 2, Radius = 3 };
    // One sub-experiment: its table page, its plots (the speed plot first)
    // with their switches, its inputs, its toolbar and its run.
    struct sub
    {
        sub(experiment5003 *window, Mode mode);

        Mode mode;
        QTableWidget *table;
        QLineEdit *quantityEdit; // m in g, or r in mm
        QLineEdit *speedEdit;    // vₜ in m/s, empty for a trial run
        std::vector<CustomPlotEx *> plots;
        std::vector<QToolButton *> switches;
        QStackedWidget *plotStack;
        QToolButton *calibrateButton;
        QToolButton *startButton;
        QToolButton *stopButton;
        QToolButton *fitButton;
        QToolButton *deleteButton;
        QToolButton *clearButton;
        cartRun run;
        bool dataReady = false;   // the fit button acts
        bool deleteReady = false; // the delete button acts
        double speedTop;          // the top of the speed plot's values after clearing
    };

    void buildWindow();
    QWidget *buildInputs(sub &s);
    QWidget *buildTablePage(sub &s);
    QWidget *buildPlotPage(sub &s, int trailingStretch);
    void buildToolbar(sub &s);
    void initExperimentParameter();
    sub &current() { return subOf(currentMode); }
    sub &subOf(int mode) { return *subs[size_t(mode - 1)]; }
    void emitStop(int mode);

    void start(sub &s);
    void stop(sub &s);
    void clear(sub &s);
    void removeRow(sub &s);
    void fit(sub &s, int firstPage, int lastPage);
    // The straight line through the plot's points; true when it was drawn.
    bool oneFit(QCustomPlot *plot);
    // The plot of the page shown, its switch selected; the evaluation plots
    // that `fitted` names get their ranges fitted to their points.
    void showPlot(sub &s, int page, bool fitted);
    void showStartCaption(sub &s);
    void plotUpdate(sub &s);
    void continuousCollectShow();
    // The points of the evaluation plots of a sub-experiment again from its
    // table, and the fit and delete buttons armed by how many there are.
    void rebuildPoints(sub &s);
    void information(const QString &text);

    std::vector<std::unique_ptr<sub>> subs;
    QButtonGroup *modeGroup = nullptr;
    QStackedWidget *tablePageStack = nullptr;
    QStackedWidget *plotPageStack = nullptr;
    QLineEdit *forceValueEdit = nullptr;
    QLineEdit *speedValueEdit = nullptr;
    frictionBalancer *friction;

    cartSensor xSensor;
    cartSensor vSensor;
    cartSensor fSensor;
    forceZero zero{this};
    int currentMode = Mass;
    bool moving = false;           // the cart has left its start in this run
    double timeOrigin = -1;        // sample index of the run's first speed sample while moving
    std::vector<double> positionSamples;
    bool targetReached = false;    // the speed passed vₜ: the work is frozen
    double work = 0;               // J
    double lastSpeed = 0;
    double lastForce = 0;
};
