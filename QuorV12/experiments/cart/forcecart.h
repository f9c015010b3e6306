#pragma once

// What the windows of the cart pulled along the track with its force sensor
// share (4002 acceleration against force and mass, 4004 work and kinetic
// energy): the three sensors the cart carries, the cart's preparation, the
// stretch of track a run records, the runs' time base, and the look of
// their buttons, plots and record tables. The windows of the cart's linear
// motion (4001, 4003) take the track and the run curves from here as well.

#include "cartconduct.h"
#include "cartrecords.h"

#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CustomPlotEx;
class QCPGraph;
class QColor;
class QTableWidget;
class QToolButton;
class QWidget;
class experimentWidget;

namespace forceCart {

constexpr int kRateCode = 5;              // the logger's rate code of a run
constexpr double kSampleInterval = 0.05;  // seconds per sample index at that code
constexpr double kMotionStart = 0.01;     // m the cart has moved when recording begins
constexpr double kTrackEnd = 0.95;        // m past which a run ends by itself
// Item data role of a record table's first cell: the row (column) holds a measurement.
constexpr int kUsedFlagRole = Qt::UserRole + 1;

// The cart's position (117), velocity (256) and force (147) sensors as a
// window keeps them: the first of each id that arrives, until a sensor
// report drops its variable name.
class sensorSet
{
public:
    enum class Kind { Other, Position, Velocity, Force };
    // What a sensor's arrival asks of the window: the cart's preparation
    // (a position or velocity sensor completed the pair), or readiness for
    // a run (the force sensor is known), or nothing.
    enum class Arrival { Nothing, PrepareCart, Ready };

    Arrival arrive(const QString &deviceMac, qulonglong sID, int channel, int vChannel, const QString &vName,
                   const QString &unit);
    void leave(const QString &vName);

    Kind kindOf(const QString &vName) const;
    // The channel keys of velocity, position and force, each one kept.
    std::vector<int> channels() const;
    bool complete() const { return m_position && m_velocity && m_force; }

    const connectedSensorInfo *position() const { return m_position.get(); }
    const connectedSensorInfo *velocity() const { return m_velocity.get(); }
    const connectedSensorInfo *force() const { return m_force.get(); }

private:
    std::unique_ptr<connectedSensorInfo> m_position;
    std::unique_ptr<connectedSensorInfo> m_velocity;
    std::unique_ptr<connectedSensorInfo> m_force;
};

// The cart's preparation (prepareCart of cartconduct.h) while the window is
// shown: position and velocity zeroed, the acquisition words, the force
// sensor at ±10 N and 800 ms later the live display; nothing without the
// position and velocity sensors.
void prepareCart(experimentWidget *window, const sensorSet &sensors, const std::array<int32_t, 8> &words);

// Where a position sample puts a run: before the cart has moved 0.01 m, on
// the recorded stretch (up to 0.95 m), or past its end.
enum class Track { Waiting, Moving, Past };
Track trackAt(double position, bool moving);

// The time of a recorded curve: seconds since its own first recorded sample.
struct runClock
{
    double startKey = -1; // sample index of that sample; -1 before it

    double timeOf(double key);
};

// The mean of the curve's values; 0 for an empty curve.
double meanValue(const QMap<double, double> &curve);

// A button of the bottom tool bars: its text under a 60 × 60 picture.
QToolButton *toolButton(QWidget *parent, const char *objectName, const QString &text, const QString &picture);
// The record tables' header, fonts and colours.
void lookOfRecordTable(QTableWidget *table);
// A plot of the windows: its axis labels, fonts, legend and first ranges.
void setUpPlot(CustomPlotEx *plot, const QString &keyLabel, const QString &valueLabel);
// A curve of the run plots, 1 px with disc points; without a name it stays out of the legend.
QCPGraph *addRunGraph(CustomPlotEx *plot, const QColor &colour, const QString &name);
// A measured point appended to the graph; its axes widen to hold it.
void appendRunPoint(CustomPlotEx *plot, int graph, double key, double value);
// The current run's curves become the grey curves of the previous run:
// each pair names a current graph and the grey graph that takes its points.
void keepPreviousRun(CustomPlotEx *plot, const std::vector<std::pair<int, int>> &currentToGrey);

// A message box with one OK button, named for the tests' dialog driver.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                 const char *objectName);

} // namespace forceCart
