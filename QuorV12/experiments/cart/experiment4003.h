#pragma once

#include "cartmotionexperiment.h"

#include <utility>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTableWidget;

// Cart experiment 4003, "匀变速直线运动的研究", in two pages. Page one
// ("研究物理量的关系") records a run's v-t and x-t curves and a live table;
// a stretch selected on the v-t curve gives its initial and final speed,
// time difference, speed difference and acceleration in the next of four
// record groups. Page two ("通过面积求位移") records a v-t curve; a cursor
// line and a window of n × 0.1 s after it give the area under the curve,
// the displacement, in the next of ten rows, whose (time, displacement)
// points are fitted with the parabola of uniformly accelerated motion.
class experiment4003 : public cartMotionExperiment
{
    Q_OBJECT

public:
    explicit experiment4003(QWidget *parent = nullptr);
    ~experiment4003() override;

signals:
    void triggerStop();
    void triggerStop1();

public slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void clearSreenClicked();
    void deleteClicked();
    void startClicked1();
    void stopClicked1();
    void selectionPointClicked();
    void acqurieValueClicked1();
    void clearSreenClicked1();
    void deleteClicked1();
    void addPointClicked();
    void subPointClicked();
    void quadraticFitClicked();
    void quadraticFit();
    void experimentDataButtonCilcked();
    void recordTableClicked();
    void checkbuttonClicked(int id);
    void checkbuttonClicked(QAbstractButton *button);
    void v_tButtonClicked();
    void x_tButtonClicked();
    void v_tButton1Clicked();
    void x_tButton1Clicked();
    void plotUpdate();
    void plotUpdate1();
    void continuousCollectShow();
    void t2CurrentCellChanged(int currentRow, int currentColumn);
    void t2sectionClicked(int logicalIndex);

protected:
    void resetExperiment() override;
    void sensorsReady() override;
    void prepareLogger() override;
    void runSample(const QString &vName, double key, double value) override;

private:
    // The labels of the initial and the final speed in the current language.
    static std::pair<QString, QString> speedLabels();
    void buildRecordTable();
    void buildRecordTable1();
    QWidget *buildButtonBar();
    QWidget *buildButtonBar1();
    // What a start of either page begins with: the run's indices, the
    // interval, the previous run turned grey on the plots; the channels.
    std::vector<int> beginRun(std::initializer_list<CustomPlotEx *> plots);
    // The window of n × 0.1 s from the cursor line on the v-t curve of page two.
    void setPointWindow(int n);
    // A displacement row into row `row` of page two's table, its point kept.
    void writeAreaRow(int row, double t, double vFirst, double vLast, double x);
    // Removes the point of a filled row of page two from the x-t plot.
    void removeAreaPoint(int row);
    void showSwitch(QToolButton *selected, QToolButton *other);

    // Widgets by the names the pages use.
    QButtonGroup *pageGroup = nullptr;
    QStackedWidget *leftStack = nullptr;
    QStackedWidget *rightStack = nullptr;
    QStackedWidget *dataStack = nullptr;
    QStackedWidget *plotStack = nullptr;
    QStackedWidget *plotStack1 = nullptr;
    QToolButton *experimentDataButton = nullptr;
    QToolButton *recordTableButton = nullptr;
    QCellsTableWidget *realTimeTable = nullptr;
    QTableWidget *recordTable = nullptr;
    QTableWidget *recordTable1 = nullptr;
    CustomPlotEx *vtPlot = nullptr;
    CustomPlotEx *xtPlot = nullptr;
    CustomPlotEx *vtPlot1 = nullptr;
    CustomPlotEx *xtPlot1 = nullptr;
    QToolButton *v_tButton = nullptr;
    QToolButton *x_tButton = nullptr;
    QToolButton *v_tButton1 = nullptr;
    QToolButton *x_tButton1 = nullptr;
    QToolButton *startButton = nullptr;
    QToolButton *stopButton = nullptr;
    QToolButton *selectionRectButton = nullptr;
    QToolButton *acqurieValueButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *clearSreenButton = nullptr;
    QToolButton *startButton1 = nullptr;
    QToolButton *stopButton1 = nullptr;
    QToolButton *selectionPointButton = nullptr;
    QToolButton *acqurieValueButton1 = nullptr;
    QToolButton *quadraticFitButton = nullptr;
    QToolButton *clearSreenButton1 = nullptr;
    QToolButton *addPointButton = nullptr;
    QToolButton *subPointButton = nullptr;
    QLabel *pointCountLabel = nullptr;

    bool startEnabled = false;
    bool stopEnabled = false;
    bool selectAreaEnabled = false;
    bool acquireEnabled = false; // both pages: a selection is open and a value may be taken
    bool clearEnabled = true;
    bool motionStarted = false;
    bool collecting = false;
    bool savedSelectAreaEnabled = false; // kept while page one shows its x-t plot
    bool savedAcquireEnabled = false;
    bool startEnabled1 = false;
    bool stopEnabled1 = false;
    bool selectPointEnabled1 = false;
    bool clearEnabled1 = true;
    bool collecting1 = false;
    bool addPointEnabled = false;
    double speedStartIndex = 0;    // the key of the run's first speed sample; -1 none yet
    double positionStartIndex = 0; // the key at which the cart started to move; -1 none yet
    double latestSpeed = 0;
    int recordColumn = 1; // the group column of page one's table last pressed
};
