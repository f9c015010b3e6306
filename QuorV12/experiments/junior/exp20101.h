#pragma once

#include "juniorhighchymist.h"

#include "shell/base/commandchain.h"

#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class CustomPlotEx;
class Exp20101CalibrationWidget;
class Exp20101SetWidget;
class QComboBox;
class QPushButton;
class QTableWidget;
class experimentCalibration;

// Junior chemistry experiment 20101, "金属与酸的反应": the gas pressure over
// the reaction of up to four metals with acid, one metal a run, each into
// its own table column (a row per sample index) and its own curve. The
// pressure sensor (1) is read live; the pupil renames the substances and
// calibrates the sensor to a typed pressure.
class Exp20101 : public JuniorHighChymist
{
    Q_OBJECT

public:
    explicit Exp20101(QWidget *parent = nullptr);
    ~Exp20101() override;

    CustomPlotEx *plot() const { return pressurePlot; }
    QTableWidget *table() const { return dataTable; }
    QLabel *readout() const { return bodyLabel; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QPushButton *settingButton() const { return setPushButton; }
    QToolButton *calibrateButton() const { return calibrationToolButton; }
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }
    QToolButton *clearButton() const { return clearToolButton; }
    QToolButton *screenshotButton() const { return printScreenButton; }
    Exp20101SetWidget *namesDialog() const { return setWidget; }
    Exp20101CalibrationWidget *calibrationDialog() const { return calibrationWidget.get(); }

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void returnButtonClicked() override;
    void printScreenButtonClicked() override;
    void setButtonClicked();
    void textSet(QStringList texts);
    void currentIndexChanged(int index);
    void calibrationClicked();
    void startButtonClicked();
    void stopButtonClicked();
    // "清屏": asks first over readings not saved.
    void clearClicked();
    // Every curve and the table emptied (the pupil asked already).
    void clear();
    void clearTableForColumn(int column);
    void calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue);
    void horizontalHeaderSectionClicked(int section);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void rebuildTable();
    void setTime(int row);
    // The current cell: row 0 of the column.
    void setCurrentColumn(int column);
    void setCommandButtons(bool idle);

    CustomPlotEx *pressurePlot;
    QWidget *panelWidget;
    QLabel *panelTitle;
    QLabel *bodyLabel;
    QPushButton *setPushButton;
    QTableWidget *dataTable;
    QLabel *intervalLabel;
    QComboBox *intervalCombo;
    QToolButton *calibrationToolButton;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;
    QToolButton *clearToolButton;
    Exp20101SetWidget *setWidget;
    std::unique_ptr<Exp20101CalibrationWidget> calibrationWidget;
    experimentCalibration *calibration;
    CommandChain chain{this};

    std::array<std::optional<RealSensorInfo>, 1> currentSensor;
    // 1 idle, 0 during a run (from the start chain's last step).
    int liveMode = 1;
    int recordColumn = 1;
    // The last row the run wrote, -1 before its first.
    int lastRow = -1;
};
