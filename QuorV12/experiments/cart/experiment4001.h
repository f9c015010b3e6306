#pragma once

#include "cartmotionexperiment.h"

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QTableWidget;

// Cart experiment 4001, "直线运动的速度及加速度": the cart's v-t curve and
// the accelerations that follow from it, in two modes with a page, a plot
// and a toolbar each. Page one ("同一运动中的加速度") records one run at a
// time in red over the previous one in grey and takes the velocity change,
// time span and acceleration of selected stretches into five record rows;
// page two ("不同运动加速度的对比") records up to five runs in five colours
// and evaluates all of them over one selected time span. A run records from
// 0.01 m along the track and stops itself past 0.95 m; its times are the
// sample index since its first plotted sample × the chosen interval.
class experiment4001 : public cartMotionExperiment
{
    Q_OBJECT

public:
    explicit experiment4001(QWidget *parent = nullptr);
    ~experiment4001() override;

signals:
    void triggerStop();
    void triggerStop1();

public slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void clearSreenClicked();
    void startClicked1();
    void stopClicked1();
    void selectionRectClicked1();
    void acqurieValueClicked1();
    void clearSreenClicked1();
    void experimentDataButtonCilcked();
    void recordTableClicked();
    void experimentDataButtonCilcked1();
    void recordTableClicked1();
    void checkbuttonClicked(int id);
    void checkbuttonClicked(QAbstractButton *button);
    void plotUpdate();
    void plotUpdate1();

protected:
    void resetExperiment() override;
    void sensorsReady() override;
    void runSample(const QString &vName, double key, double value) override;

private:
    struct page;

    void buildPage(page &p, int index);
    void start(page &p);
    void stop(page &p);
    void toggleSelection(page &p);
    void clear(page &p);
    void showTable(page &p, bool records);
    void refresh(page &p);
    // The velocity change, time span and acceleration of the points into a
    // record row; false (nothing written) when they span no time.
    bool writeRecord(QTableWidget *records, int row, const QMap<double, double> &points);

    std::unique_ptr<page> pages[2];
    QButtonGroup *modeGroup = nullptr;
    QStackedWidget *pageStack = nullptr;
    QStackedWidget *plotStack = nullptr;
    double runStartKey = 0; // the key of the run's first plotted velocity; -1 none yet
    int pageTwoRun = -1;    // the run of page two, 0 to 4
    bool motionStarted = false;
};
