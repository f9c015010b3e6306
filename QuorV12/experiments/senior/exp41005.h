#pragma once

#include "seniorschoolchemistry.h"

#include "shell/base/commandchain.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CustomPlotEx;
class QComboBox;
class QLineEdit;
class experimentCalibration;
class hsDemarcateWidget;

// Acid-base titration: the drop counter (96) counts the drops of titrant
// falling into the beaker while a pH sensor (20) and a temperature sensor
// stand in the solution. The pupil types the drops that make a millilitre;
// each drop of a run adds a row (volume, pH, temperature) and a point of the
// pH-volume curve. Between runs the loggers keep streaming, so the boxes
// stay live and drops are still counted on screen.
//
// A newly found drop counter is powered and set to count drops (ion type
// 20) by a chain of its own steps; Start and the calibration wait for its
// end, since a chain started meanwhile would drop the power command. The
// two-point calibration says "标定成功" only when the pH sensor's logger
// acknowledged it in time.
class Exp41005 : public seniorSchoolChemistry
{
    Q_OBJECT

public:
    explicit Exp41005(QWidget *parent = nullptr);
    ~Exp41005() override;

    QLabel *phText() const { return phBox; }
    QLabel *temperatureText() const { return temperatureBox; }
    QLabel *volumeText() const { return volumeBox; }
    QLabel *dropCountText() const { return dropCountLabel; }
    QTableWidget *readingTable() const { return table; }
    QComboBox *timeChooser() const { return timeCombo; }
    QLineEdit *dropsEdit() const { return dropsLineEdit; }
    CustomPlotEx *plot() const { return phPlot; }
    QToolButton *calibrationToolButton() const { return calibrationButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    hsDemarcateWidget *calibrationWidget() const { return calibrationDialog.get(); }

public slots:
    void updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap);
    void demarcateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();
    void calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The counter's channel powered and set to count drops, then collection started again.
    void powerDropCounter();
    // 500 ms to the preview's interval, 500 ms more to its start with the count at 0.
    void restartIdle();
    // The buttons of the state: Start and the calibration while all three
    // sensors are there, the counter is set up and no run records.
    void showReadiness();
    void countDrop();
    void enterDrop();
    void resetTableAndPlot();

    QLabel *phBox;
    QLabel *temperatureBox;
    QLabel *volumeBox;
    QLabel *dropCountLabel;
    QTableWidget *table;
    QComboBox *timeCombo;
    QLineEdit *dropsLineEdit;
    CustomPlotEx *phPlot;
    QToolButton *calibrationButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    std::unique_ptr<hsDemarcateWidget> calibrationDialog;
    experimentCalibration *calibration;
    CommandChain chain{this};

    std::optional<RealSensorInfo> phSensor;
    std::optional<RealSensorInfo> dropCounter;
    std::optional<RealSensorInfo> temperatureSensor;
    // The numbers the boxes show, while they show one.
    std::optional<double> shownPh;
    std::optional<double> shownTemperature;
    int dropCount = 0;
    double mlPerDrop = 1.0 / 62;
    bool settingUp = false;
    // Counts the starts and stops: a run's time limit stops only its own run.
    quint64 runNumber = 0;
};
