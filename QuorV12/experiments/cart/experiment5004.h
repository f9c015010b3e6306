#pragma once

#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"
#include "forcezero.h"

#include <array>
#include <memory>
#include <vector>

class CustomPlotEx;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// Experiment 5004 checks the rotational energy of a disc (圆饼) and of a
// ring-shaped cylinder (圆筒) that the cart turns: a run records the cart's
// displacement, speed and force every 50 ms, and over a stretch selected on
// the speed curve the window compares the body's energy gain, from the
// speeds at the stretch's ends, its mass and (cylinder) its radii, with the
// work of the force over the displacement, side by side in one of three
// trial columns. Disc and cylinder each have a page of their own: table,
// v-t, x-t and F-t charts, toolbar and their own run's samples.
class experiment5004 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment5004(QWidget *parent = nullptr);
    ~experiment5004() override;

signals:
    // The displacement passed the end of the track: the disc's or the
    // cylinder's run stops.
    void triggerStop();
    void triggerStop1();

private slots:
    void checkbuttonClicked(QAbstractButton *button);
    void vtButton1Clicked();
    void xtButton1Clicked();
    void ftButton1Clicked();
    void vtButton2Clicked();
    void xtButton2Clicked();
    void ftButton2Clicked();
    void startClicked();
    void startClicked1();
    void stopClicked();
    void stopClicked1();
    void clearSreenClicked();
    void clearSreenClicked1();
    void calibrationZero();
    void selectionRectClicked();
    void selectionRectClicked1();
    void acquireValueClicked();
    void acquireValueClicked1();
    void deleteClicked();
    void deleteClicked1();

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    enum Chart { VtChart, XtChart, FtChart };
    enum Shape { Disc = 1, Cylinder = 2 };
    // The page of one body: its table, its charts with their view buttons,
    // its toolbar, its run and the samples of its latest run.
    struct page
    {
        page(experiment5004 *window, Shape shape);

        Shape shape;
        QTableWidget *table;
        std::array<CustomPlotEx *, 3> charts;
        std::array<QToolButton *, 3> views;
        QStackedWidget *chartStack;
        QToolButton *calibrateButton;
        QToolButton *startButton;
        QToolButton *stopButton;
        QToolButton *selectAreaButton;
        QToolButton *acquireButton;
        QToolButton *deleteButton;
        QToolButton *clearButton;
        cartRun run;
        std::vector<double> x; // m
        std::vector<double> v; // m/s
        std::vector<double> f; // N
    };

    void buildWindow();
    QWidget *buildChartPage(page &p);
    void buildTable(page &p);
    void buildToolbar(page &p);
    QWidget *buildFields();
    void prepareCartSensors();
    page &shownPage() { return shape == Disc ? *disc : *cylinder; }

    void showChart(page &p, Chart chart);
    void start(page &p);
    void stop(page &p);
    void clear(page &p);
    void toggleSelection(page &p);
    void acquire(page &p);
    void removeTrial(page &p);
    void plotUpdate(page &p);
    void continuousCollectShow();
    // The bounds of the selected stretch of the chart's curve; false (and
    // a message) when it holds no point.
    bool calculateValue(CustomPlotEx *chart);
    void information(const QString &text);

    std::unique_ptr<page> disc;
    std::unique_ptr<page> cylinder;
    QButtonGroup *shapeGroup = nullptr;
    QStackedWidget *pageStack = nullptr;
    QStackedWidget *tableStack = nullptr;
    QLineEdit *forceValueEdit = nullptr;
    QLineEdit *speedValueEdit = nullptr;
    QLineEdit *massEdit = nullptr;
    QLineEdit *innerRadiusEdit = nullptr;
    QLineEdit *outerRadiusEdit = nullptr;
    std::vector<QWidget *> radiusRow; // shown for the cylinder only

    cartSensor xSensor;
    cartSensor vSensor;
    cartSensor fSensor;
    forceZero zero{this};
    Shape shape = Disc;
    bool recording = false;  // the displacement is within the recorded stretch of the track
    double firstX = -1;      // sample index of the run's first recorded displacement, speed, force
    double firstV = -1;
    double firstF = -1;
    double lastSpeed = 0;
    double lastForce = 0;
    double selectionStart = 0; // s, the stretch of the latest selection with points
    double selectionEnd = 0;
};
