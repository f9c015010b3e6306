#pragma once

#include "juniorhighphysics.h"

#include "shell/base/commandchain.h"

#include <QList>

#include <optional>

class CustomPlotEx;
class QComboBox;
class QLabel;
class QTableWidget;

// The junior physics windows that follow one temperature sensor in a curve:
// friction work (100304) and gas compression (100305). Beside the apparatus
// picture ":/new/ProprietaryExp/<id>Exp" a large live read-out; a framed
// table of time (row 0, orange) and temperature (row 1) that grows by one
// column a point, above the temperature-time curve; below them the interval
// chooser, Start and Stop. The experiment adds its intervals and records.
//
// The sensor is the first accepted one (by sensorID) in channel order, kept
// while the reports hold its variable name. A report without it drops it
// ("无传感器", Start disabled; a run then ends as by Stop), and the next
// report adopts the accepted sensor it holds. Start stays disabled while a
// run records: a second start would clear the run's points.
class temperatureCurveWindow : public JuniorHighPhysics
{
    Q_OBJECT

public:
    QTableWidget *table() const { return dataTable; }
    CustomPlotEx *plot() const { return curvePlot; }
    QLabel *readout() const { return valueLabel; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }

signals:
    void closeSignals();

public slots:
    virtual void startClicked() = 0;
    virtual void stopClicked() = 0;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void mainClicked() override;

protected:
    temperatureCurveWindow(int experimentID, QList<int> sensorIds, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // The text into the cell; a missing column is made, a missing item made
    // centred (orange in the time row); the table scrolls to it.
    void setTableCell(int row, int column, const QString &text);
    // The curve emptied (replot queued), the table cleared to 2 rows and 10
    // columns; the axes keep their ranges.
    void clearRecord();
    // A run records (true) or not: the chooser, Start and Stop follow.
    void setRunning(bool on);
    // The read-out shows the temperature with the sensor's decimals and
    // " °C"; returns the number as shown.
    QString showTemperature(double value);

    std::optional<RealSensorInfo> currentSensor;
    bool running = false;
    CommandChain chain{this};

    QLabel *apparatusLabel;
    QLabel *valueLabel;
    QTableWidget *dataTable;
    CustomPlotEx *curvePlot;
    QLabel *intervalLabel;
    QComboBox *intervalCombo;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;

private:
    QList<int> acceptedIds;
};
