#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <QMap>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class QCPGraph;
class Exp35003CalibrationWidget;
class Exp35003SetWidget;
class QComboBox;
class QListWidget;
class QToolButton;
class experimentCalibration;

// Senior experiment 35003, the photoelectric effect: a voltage sensor (type
// 10 or 60) across a photocell and a micro-current sensor (15 or 131) in its
// circuit, on one logger. A measurement pairs their readings by sample index
// and draws the photocurrent against the voltage on the graph of the light
// condition chosen, one graph per condition, so that the curves of several
// colours and intensities can be compared on one plot.
class Exp35003 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp35003(QWidget *parent = nullptr);
    ~Exp35003() override;

    CustomPlotEx *chart() const { return plot; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QToolButton *setToolButton() const { return setButton; }
    QToolButton *selectToolButton() const { return selectButton; }
    QToolButton *calibrateToolButton() const { return calibrateButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *pauseToolButton() const { return pauseButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    QListWidget *conditionPopup() const { return popupList; }
    Exp35003SetWidget *conditionDialog() const { return setWidget.get(); }
    Exp35003CalibrationWidget *sensorPanel() const { return panel.get(); }
    bool measuring() const { return idleMode == 0; }
    bool isPaused() const { return paused; }
    const RealSensorInfo *voltage() const { return voltageSensor ? &*voltageSensor : nullptr; }
    const RealSensorInfo *microCurrent() const { return microCurrentSensor ? &*microCurrentSensor : nullptr; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void setButtonClicked();
    void selectButtonClicked();
    void selectChanged(int row);
    void updateCondition(QStringList conditions);
    void calibrateButtonClicked();
    void startButtonClicked();
    void pauseButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();
    void calibrationValue(int index, std::vector<int32> ADList, double value);
    void selectChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The graph of the condition chosen in the pop-up list, if any.
    QCPGraph *currentGraph() const;
    // Draws the pair of the sample index once both of its values are in.
    void plotPendingPoint(qint64 index);
    // "校准" and "开始" with both sensors while no measurement runs.
    void applySensorButtons();
    // The measurement's end: the preview chain, then the buttons.
    void endMeasurement();

    std::optional<RealSensorInfo> voltageSensor;
    std::optional<RealSensorInfo> microCurrentSensor;
    QMap<qint64, double> voltageByIndex;
    QMap<qint64, double> currentByIndex;
    qint64 lastIndex = -1; // the highest sample index of the measurement
    int idleMode = 1;
    int replotEvery = 1;
    bool paused = false;

    QToolButton *setButton;
    QToolButton *selectButton;
    CustomPlotEx *plot;
    QComboBox *intervalCombo;
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *pauseButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    std::unique_ptr<Exp35003SetWidget> setWidget;
    QListWidget *popupList;
    std::unique_ptr<Exp35003CalibrationWidget> panel;
    CommandChain chain{this};
    experimentCalibration *calibration;
};
