#pragma once

#include "experimentwidget.h"
#include "forcecart.h"

#include <array>
#include <memory>
#include <optional>

class CustomPlotEx;
class frictionBalancer;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// Cart experiment 4002, acceleration against force and mass. A string pulls
// the cart along the track; each run records its force and velocity from the
// moment the cart has moved 0.01 m until it passes 0.95 m. From a selected
// stretch of a run the pupil takes the mean force, the first and last
// velocity and the acceleration into a row of five. Page one ("a - F") plots
// the force against the acceleration and fits a line; page two ("a - m")
// plots the acceleration against the mass typed in and against its
// reciprocal, and fits a = k/m + b and a line. Each row keeps the points it
// plotted, so a row taken into a full table (it replaces the last) and a
// deleted row take exactly their own points with them.
class experiment4002 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4002(QWidget *parent = nullptr);
    ~experiment4002() override;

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
    void oneFitClicked();
    void startClicked1();
    void stopClicked1();
    void selectionRectClicked1();
    void acqurieValueClicked1();
    void clearSreenClicked1();
    void deleteClicked1();
    void oneFitClicked1();
    void countdownFitClicked();
    void calibrationZero();
    void balanceFrictionClicked();
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void plotUpdate();
    void plotUpdate1();
    void continuousCollectShow();
    void checkbuttonClicked(int id);
    void checkbuttonClicked(QAbstractButton *button);
    void ftvtButton1Clicked();
    void faButtonClicked();
    void ftvtButton2Clicked();
    void amButtonClicked();
    void a1mButtonClicked();

protected:
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    // An evaluation plot of a page with its view button and the fit button
    // that stands in the tool bar while it is shown.
    struct evaluation
    {
        CustomPlotEx *plot = nullptr;
        QToolButton *viewButton = nullptr;
        QToolButton *fitButton = nullptr;
    };
    // One page's run, its flags, plots, table and tool bar.
    struct page
    {
        bool ready = false;      // its 开始 acts: the force sensor is known and no run goes
        bool running = false;    // its 停止 acts
        bool selectable = false; // its 选区 acts: a run has stopped since the last take
        bool clearable = true;   // its 清屏 acts: no run goes
        bool refreshing = false; // its replot and live-value loops repeat
        CustomPlotEx *runPlot = nullptr;
        QStackedWidget *plotStack = nullptr;
        QTableWidget *table = nullptr;
        QWidget *toolBar = nullptr;
        QHBoxLayout *toolLayout = nullptr;
        QToolButton *startButton = nullptr;
        QToolButton *stopButton = nullptr;
        QToolButton *selectButton = nullptr;
        QToolButton *acquireButton = nullptr;
        QToolButton *deleteButton = nullptr;
        QToolButton *clearButton = nullptr;
        QToolButton *runViewButton = nullptr;
        std::vector<evaluation> evaluations;
        void (experiment4002::*replotLoop)() = nullptr;
    };
    // What a take reads off a run's selected stretch.
    struct stretch
    {
        double v1 = 0;
        double v2 = 0;
        double meanForce = 0;
        double acceleration = 0;
    };
    void buildLayout();
    QWidget *buildLiveValues();
    QWidget *buildPage(page &p, const QString &runValueLabel);
    void buildToolBar(page &p, int spacing, const char *suffix);
    QTableWidget *buildTable(const QStringList &headers, bool firstNumberColoured);
    evaluation buildEvaluation(const QString &keyLabel, const QString &valueLabel, const QString &name, int fitWidth,
                               const QString &viewText, QToolButton *fitButton);
    void connectButtons();
    void prepareSensors();

    page &current() { return pages[size_t(mode - 1)]; }
    void start(page &p);
    void stop(page &p);
    void toggleSelection(page &p);
    // The stretch of the page's selection; none when its velocity points
    // span no time (fewer than two), for which no acceleration exists.
    std::optional<stretch> takeStretch(const page &p) const;
    // The row that the next take fills: the first free one, else the last.
    static int rowForTake(const QTableWidget *table);
    // Writes the texts into the row's cells from column 1 on and marks it used.
    static void fillRow(QTableWidget *table, int row, const QStringList &texts);
    // Empties the row's cells from column 1 on and frees it.
    static void emptyRow(QTableWidget *table, int row);
    void closeSelectionAfterTake(page &p);
    void clearPage(page &p);
    void setViewStyles(page &p, QToolButton *shown);
    void showEvaluation(page &p, size_t index);
    void showRunPlot(page &p);
    // The fit button standing in the page's tool bar, or null.
    QToolButton *shownFitButton(const page &p) const;
    // Fits again each plot that shows its fit.
    void refitShown(const std::vector<std::pair<CustomPlotEx *, void (experiment4002::*)()>> &fits);
    // The least-squares line through the plot's points, drawn across the
    // plot; its slope goes to slopeEdit.
    void fitLine(CustomPlotEx *plot);
    void fitFailed();

    std::array<page, 2> pages;
    forceCart::sensorSet sensors;
    forceCart::runClock velocityClock;
    forceCart::runClock forceClock;
    bool motionStarted = false;
    double lastVelocity = 0;
    double lastForce = 0;
    std::optional<int> lastForceAD; // raw value of the last live force sample
    int mode = 1;                   // 1 page one, 2 page two
    frictionBalancer *friction;

    QButtonGroup *modeGroup = nullptr;
    QLineEdit *forceEdit = nullptr;
    QLineEdit *velocityEdit = nullptr;
    QLineEdit *massEdit = nullptr;
    QLineEdit *slopeEdit = nullptr;
    QStackedWidget *tableStack = nullptr;
    QStackedWidget *pageStack = nullptr;
    CustomPlotEx *faPlot = nullptr;
    CustomPlotEx *amPlot = nullptr;
    CustomPlotEx *a1mPlot = nullptr;
    QToolButton *oneFitButton = nullptr;
    QToolButton *oneFitButton1 = nullptr;
    QToolButton *countdownFitButton = nullptr;
};
