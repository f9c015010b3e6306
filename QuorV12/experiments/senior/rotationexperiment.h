#pragma once

#include "seniortdmotionexpbase.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class Telvane;

// Where the main row of a rotation window stands: the stretches before its
// left column, of the column and between it and the right side, and above,
// of and below the main row.
struct rotationMainRow
{
    int before = 79, left = 673, between = 90;
    int above = 75, height = 1030, below = 83;
};

// What the rotation-apparatus windows share: a rotation sensor (113) whose
// readings are the signed angle in degrees turned since the sample before,
// one quantity that each window derives from every step (its takeStep) and
// plots against time during a run, the interval chooser, and the Start, Stop
// and Clear buttons (and Zero, where the window restarts a sum).
//
// Between runs the loggers sample every 50 ms so the read-outs stay live:
// the window opens with stop, 200 ms later the 50 ms interval, 200 ms later
// start; Stop, and the loss of the sensor, stop at once, set 50 ms after
// 200 ms and start 300 ms later. Start stops, sets the chosen interval after
// 300 ms and starts 500 ms later; only from then on are points plotted. All
// run on the window's one chain, so a loss inside a start drops the rest of
// it. The plot is redrawn every `redrawStride` samples (about 200 ms of
// data), and its axes widen by 10 s and 20 units beyond a point outside them.
// When the window goes, the loggers return to the program's preview
// (stop, 200.0, start at once).
class rotationExperiment : public SeniorTDMotionExpBase
{
    Q_OBJECT

public:
    ~rotationExperiment() override;

    CustomPlotEx *chart() const { return plot; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QComboBox *collectTimeChooser() const { return collectTimeCombo; }
    QToolButton *zeroToolButton() const { return zeroButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearScreenButton() const { return clearButton; }
    QToolButton *selectAreaToolButton() const { return selectAreaButton; }
    QToolButton *calcToolButton() const { return calcButton; }
    double sampleSeconds() const { return sampleInterval; }
    const std::optional<RealSensorInfo> &rotationSensor() const { return currentSensor; }

    // The axis bounds after a point (x, y): a bound the point lies beyond
    // moves 10 past it on x and 20 past it on y; true when one moved.
    static bool widenAxes(double &xLower, double &xUpper, double &yLower, double &yUpper, double x, double y);

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void zeroButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();
    // Select opens the plot's band and, clicked again, closes it (Calculate
    // off); a finished drag turns Calculate on.
    void selectAreaButtonClicked();
    void calcButtonClicked();
    void selectAreaFinish();

protected:
    // The plot's y axis reads quantity[unit]; `withZero` adds the Zero button.
    rotationExperiment(QWidget *parent, int experimentID, const QString &quantity, const QString &unit, bool withZero);

    // The last step of a window's constructor, once its read-outs exist: the
    // opening chain, the sensors and loggers the facade has now, and its signals.
    void open();
    // A widget that is locked during a run, beside the interval chooser.
    void lockWhileRunning(QWidget *widget);
    // A picture button (":/new/ProprietaryExp/2D_<key>…") between Stop and
    // Clear, disabled until the window enables it.
    QToolButton *addOperationButton(const QString &text, const char *key);
    // Select and Calculate, between Stop and Clear, for a window that
    // computes from a stretch of its curve; `calcOnOpen`: opening the band
    // already turns Calculate on. After a run Select is on when the curve
    // has points; Clear closes the band.
    void addSelectionButtons(bool calcOnOpen);
    // What Calculate computes from the selected stretch.
    virtual void calculate() {}
    // The warning "请正确选区" of a selection that gives no result.
    static void warnOfTheSelection();
    // The page of `pages` that a page button shows: its button in the
    // selected look, the other one not.
    static void showPage(QStackedWidget *pages, int page, QToolButton *shown, QToolButton *other);
    // The chooser of a run's collection time ("30s", "1min", "2min"): a run
    // then stops by itself at its first sample that reaches the time.
    QComboBox *addCollectTimeChooser();
    // The chooser offers the base's interval lists (again, after a window
    // replaced them), the first entry chosen.
    void fillIntervalChooser();
    // The axes after Clear (0..60 s and -50..50 unless a window sets others).
    void setInitialRanges(double xLower, double xUpper, double yLower, double yUpper);

    // A reading of the sensor: the window's read-outs follow the step, and
    // the value plotted at its time is returned.
    virtual double takeStep(double step) = 0;
    // The read-outs after Clear (with a sensor) or without a sensor.
    virtual void showCleared() = 0;
    virtual void showNoSensor() = 0;
    // The values plotted, one a graph, for the run's sample `index` whose
    // step gave `value` (the value itself unless a window smooths it or
    // plots more than one quantity).
    virtual QList<double> plotted(int64_t index, double value);
    // After the sample at time t (s) is plotted: a window's table or
    // collection-time limit.
    virtual void sampleTaken(int64_t /*index*/, double /*t*/) {}
    // Clear: what the window keeps of a run besides its plot.
    virtual void clearRecords() {}
    // Zero restarts the window's sum.
    virtual void zero() {}
    // A run starts: the window takes its settings.
    virtual void takeRunSettings() {}

    // A framed box of a caption and a value label (stretches 1 : 2 unless given).
    QWidget *valueBox(const char *name, const QString &caption, QLabel *value, int captionStretch = 1,
                      int valueStretch = 2);
    // An entry of a number from 0 to `top` (a whole number when `decimals`
    // is 0), shown as `placeholder` while empty, and locked during a run.
    QLineEdit *numberEntry(const QString &placeholder, double top, int decimals = 2);
    // The entry's number (its placeholder's when empty), read as
    // typedNumberOrNone reads it; none (enteredNumber: 0) for a text that is
    // no number the entry takes.
    static std::optional<double> entryNumber(const QLineEdit *entry);
    static double enteredNumber(const QLineEdit *entry);
    // Whether an entry holds a text that is no number it takes: the first
    // such text is refused in a message, and a run does not start.
    bool refusedEntry();
    // The left column of a window of one value: its value box, its sketch
    // and the interval row.
    QVBoxLayout *columnWithInterval(QWidget *box, QLabel *sketchLabel);
    // The left column of a window with a radius entry: its value box, its
    // sketch, the interval row and the row of the radius in millimetres.
    QVBoxLayout *columnWithRadius(QWidget *box, QLabel *sketchLabel, QLineEdit *radiusEdit);
    // A label of a settings row, left-aligned on the panel.
    QLabel *rowLabel(const QString &text);
    // A row of a setting's label and its field, without margins.
    static QHBoxLayout *settingRow(QLabel *label, QWidget *field, int labelStretch, int fieldStretch);
    // The set-up sketch (":/new/ProprietaryExp/<name>"), scaled to its place.
    static QLabel *sketch(const char *name);
    // A chooser in the windows' look.
    void styleChooser(QComboBox *chooser);
    // Layouts without margins and spacing.
    static void tighten(std::initializer_list<QLayout *> layouts);
    // The operation buttons in their row, spread as the window's width allows.
    QHBoxLayout *buttonRow();
    // The content of a window whose read-outs stand in a column left of the
    // plot (or of `right`, which holds it): the column and the plot, the
    // button row below them.
    void layOutBesidePlot(QVBoxLayout *left, rotationMainRow shape = {}, QLayout *right = nullptr);

    CustomPlotEx *plot;
    QComboBox *intervalCombo;
    QToolButton *zeroButton = nullptr;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    QComboBox *collectTimeCombo = nullptr;
    QToolButton *selectAreaButton = nullptr;
    QToolButton *calcButton = nullptr;
    QFont labelFont;
    QFont valueFont;
    double sampleInterval = 0.05; // s, between two samples
    int redrawStride = 1;
    int collectSeconds = 0; // of the run; 0 while the window has no collection time
    // The button row's stretches outside and between the buttons, when a
    // window spreads them otherwise than its kind does.
    std::optional<std::pair<int, int>> buttonSpacing;
    // Points of samples before this index leave the axes as they are.
    int64_t firstIndexMovingAxes = 0;
    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> currentSensor;

    void resizeEvent(QResizeEvent *event) override;

private:
    // Stop, with the button states of a stop: by the Stop button and when
    // the sensor is lost.
    void stopRun();
    void resetPlot();
    // The band closed, Select at rest again, Calculate off.
    void closeSelection();

    CommandChain chain{this};
    QList<QWidget *> lockedWidgets;
    QList<QLineEdit *> numberEntries;
    QList<QToolButton *> extraButtons; // between Stop and Clear
    bool calcOnOpen = false;
    double initialRanges[4] = {0, 60, -50, 50}; // x from, to; y from, to
};
