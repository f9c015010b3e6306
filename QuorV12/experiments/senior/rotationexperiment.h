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
class QToolButton;
class Telvane;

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
    QToolButton *zeroToolButton() const { return zeroButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearScreenButton() const { return clearButton; }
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

protected:
    // The plot's y axis reads quantity[unit]; `withZero` adds the Zero button.
    rotationExperiment(QWidget *parent, int experimentID, const QString &quantity, const QString &unit, bool withZero);

    // The last step of a window's constructor, once its read-outs exist: the
    // opening chain, the sensors and loggers the facade has now, and its signals.
    void open();
    // A widget that is locked during a run, beside the interval chooser.
    void lockWhileRunning(QWidget *widget);

    // A reading of the sensor: the window's read-outs follow the step, and
    // the value plotted at its time is returned.
    virtual double takeStep(double step) = 0;
    // The read-outs after Clear (with a sensor) or without a sensor.
    virtual void showCleared() = 0;
    virtual void showNoSensor() = 0;
    // Zero restarts the window's sum.
    virtual void zero() {}
    // A run starts: the window takes its settings.
    virtual void takeRunSettings() {}

    // A framed box of a caption and a value label (stretches 1 : 2 unless given).
    QWidget *valueBox(const char *name, const QString &caption, QLabel *value, int captionStretch = 1,
                      int valueStretch = 2);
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
    // plot: the column and the plot, the button row below them.
    void layOutBesidePlot(QVBoxLayout *left);

    CustomPlotEx *plot;
    QComboBox *intervalCombo;
    QToolButton *zeroButton = nullptr;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    QFont labelFont;
    QFont valueFont;
    double sampleInterval = 0.05; // s, between two samples
    int redrawStride = 1;
    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> currentSensor;

    void resizeEvent(QResizeEvent *event) override;

private:
    // Stop, with the button states of a stop: by the Stop button and when
    // the sensor is lost.
    void stopRun();
    void resetPlot();

    CommandChain chain{this};
    QList<QWidget *> lockedWidgets;
    bool runRequested = false; // from Start until Stop or the sensor's loss
};
