#pragma once

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include "shell/base/commandchain.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QAbstractButton;
class QCPGraph;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class experimentCalibration;

// Shows page `page` of the stack, unless it is shown: the button of each
// page takes the look in its property "style1" (its page shown) or "style2".
void showStackPage(QStackedWidget *stack, int page, std::initializer_list<QAbstractButton *> pageButtons);
// The conditions dialog of a friction window, sized to the window
// (600 × 500 on its 1024 × 768 design grid), raised and shown.
void showConditionsDialog(QWidget *dialog, const QWidget *window);

// The trials of the friction experiments (primary 4206, junior 100204): a
// force sensor measures the friction force under several conditions, three
// trials a condition. A photogate on the same logger starts the averaging at
// its first blocking edge; a blocking edge 6 s (6,000,000 µs of edge time)
// after the first ends the trial by itself 2.5 s later, as long as that
// trial still records. The trial's result, the mean of the force readings
// since the first edge, goes into the table's current cell (row: condition,
// columns 1 to 3: trials, column 4: their mean), and the current cell walks
// on; each trial's force curve is drawn in its trial plot. The force sensor
// is zeroed from the read-out's last reading.
//
// The windows build the widgets around it and forward their slots to it;
// it owns the table, the read-out and the three trial plots.
class frictionTrials : public QObject
{
    Q_OBJECT

public:
    // How the two windows differ in what the trials do on screen.
    struct look
    {
        // Trial plots rescale to their curve, enlarging only.
        bool rescalePlots = false;
        // Background of the condition column; none leaves the table's.
        std::optional<QColor> conditionBackground;
        // The graphs of the initial conditions take the colours of
        // curveColorMap10 that stand out from the plot, in row order, instead
        // of random colours (which stand out too, each unlike the others).
        bool tableColours = false;
    };
    // The buttons the trials enable and disable, made by the window.
    struct buttons
    {
        QAbstractButton *set;
        QAbstractButton *calibration;
        QAbstractButton *start;
        QAbstractButton *stop;
        QAbstractButton *clear;
    };

    // `window` is the experiment window: the chain's context and the place of
    // the tool tips. `initialConditions` fill the table.
    frictionTrials(QWidget *window, const look &shape, const QStringList &initialConditions);
    ~frictionTrials() override;

    QLabel *readout() const { return valueLabel; }
    QTableWidget *table() const { return resultTable; }
    QStackedWidget *plots() const { return plotStack; }
    CustomPlotEx *plot(int trial) const { return trialPlots[size_t(trial)]; }
    // The buttons exist after construction: the window hands them over once.
    void setButtons(const buttons &commands);

    // From Start until Stop.
    bool recording() const { return running; }
    const std::optional<RealSensorInfo> &force() const { return forceSensor; }
    const std::optional<RealSensorInfo> &gate() const { return gateSensor; }

    void sensorsReported(const std::map<int32,RealSensorInfo> &sensors);
    void dataDelivered(const std::map<int32,std::vector<dataLoggerDataInfo>> &readings);
    void start();
    void stop();
    // Asks before it throws trials away that were not saved.
    void clear();
    void calibrate();
    // Conditions chosen in the dialog, which asked about the trials they clear.
    void setConditions(const QStringList &conditions);
    // The mean of a row once its three trials are written.
    void trialChanged(QTableWidgetItem *item);
    // Locks (false) or frees (true) the trial and mean cells, except the current one.
    void lockTable(bool ok);

private:
    void fillConditions(const QStringList &conditions, bool initial);
    void updateButtons();
    void showValue(double value);
    // A tool tip at the window's centre.
    void showTip(const QString &text);
    void writeCell(int row, int column, const QString &text, std::optional<double> number);

    QWidget *window;
    look shape;
    buttons commands{};
    CommandChain chain;
    experimentCalibration *calibration;
    QLabel *valueLabel;
    QTableWidget *resultTable;
    std::array<CustomPlotEx *, 3> trialPlots{};
    QStackedWidget *plotStack;

    std::optional<RealSensorInfo> forceSensor;
    std::optional<RealSensorInfo> gateSensor;
    // Decimals of the shown values: those of the last force sensor held.
    int decimals = 2;
    // The last preview reading: its value and raw values, for the zeroing.
    std::optional<double> previewValue;
    std::vector<int32_t> previewRaws;
    bool running = false;
    bool calibrating = false;
    // 1: readings are only shown; 0: the trial records.
    int previewOnly = 1;
    // Counts the trials, so that an automatic stop acts only on its own.
    quint64 trialNumber = 0;
    QCPGraph *currentGraph = nullptr;
    bool gateTriggered = false;
    bool stopScheduled = false;
    double forceSum = 0.0;
    int forceCount = 0;
    QMap<double, double> forceCurve;
    qint64 gateStartIndex = 0;
};
