#pragma once

#include "juniorhighphysics.h"

#include "shell/base/commandchain.h"

#include <QString>

#include <optional>

class CustomPlotEx;
class QComboBox;
class QLabel;
class QTableWidget;

// Junior physics experiment 100304, friction work and internal energy: a
// temperature sensor on the object that the pupil rubs, recorded once per
// chosen interval (1 to 30 s) on the window's own timer. The logger streams
// at 0.2 s throughout; each recorded point is the newest reading at the
// tick, at the time interval × point number. The window shows the apparatus,
// the live temperature, a table of time and temperature growing by one column
// per point and the temperature-time curve.
class Exp100304 : public JuniorHighPhysics
{
    Q_OBJECT

public:
    explicit Exp100304(QWidget *parent = nullptr);

    QTableWidget *table() const { return dataTable; }
    CustomPlotEx *plot() const { return curvePlot; }
    QLabel *readout() const { return valueLabel; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }
    // The timer of the run that records the points; -1 between runs.
    int recordingTimerId() const { return sampleTimerId; }

signals:
    void closeSignals();

public slots:
    void startClicked();
    void stopClicked();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void mainClicked() override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The newest reading of the sensor: its value and the text shown.
    struct reading
    {
        double value;
        QString text;
    };

    void takeSample();
    void setTableCell(int row, int column, const QString &text);
    void setNoSensor();

    QLabel *apparatusLabel;
    QLabel *valueLabel;
    QTableWidget *dataTable;
    CustomPlotEx *curvePlot;
    QLabel *intervalLabel;
    QComboBox *intervalCombo;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;

    std::optional<RealSensorInfo> currentSensor;
    // None since construction or the last stop.
    std::optional<reading> lastReading;
    bool running = false;
    int intervalSeconds = 1;
    int sampleTimerId = -1;
    qint64 sampleCount = 0;
    CommandChain chain{this};
};
