#pragma once

#include "exp100208calibrationwidget.h"
#include "juniorhighphysics.h"

#include "shell/base/commandchain.h"

#include <array>
#include <memory>
#include <optional>

class CustomPlotEx;
class experimentCalibration;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// Junior physics experiment 100208, fluid pressure and flow speed: up to
// three pressure sensors at three points of a flow, each in a slot of its
// own (value label, table column and curve). The window shows their
// pressures live, records them against time at the chosen interval (table
// row = sample index) and calibrates each through its calibration panel.
// A relative-pressure sensor (id 2) reads the difference from the reference
// pressure P (the atmosphere, 101.325 kPa until the pupil types another
// value): its pressure is shown and recorded with P added. Calibrating an
// absolute sensor (id 1) makes its present reading P; a relative one's, 0.
class Exp100208 : public JuniorHighPhysics
{
    Q_OBJECT

public:
    explicit Exp100208(QWidget *parent = nullptr);
    ~Exp100208() override;

    QTableWidget *table() const { return dataTable; }
    CustomPlotEx *plot() const { return pressurePlot; }
    QLabel *valueLabel(int slot) const { return valueLabels.at(size_t(slot)); }
    QLineEdit *referenceInput() const { return pressureEdit; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QToolButton *calibrateButton() const { return calibrateToolButton; }
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }
    Exp100208CalibrationWidget *sensorPanel() const { return panel.get(); }
    // The sensor of slot 0 ... 2, or null.
    const RealSensorInfo *slotSensor(int slot) const;
    double reference() const { return referencePressure; }

    // The text into the cell; a missing item is made centred, the table
    // growing to row + 1 rows when needed.
    void setCellText(int row, int column, const QString &text);

signals:
    void closeSignals();

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void mainClicked() override;
    void calibrationClicked();
    void startClicked();
    void stopClicked();
    void clear();
    void calibrationValue(int index, std::vector<int32> ADList, double value);
    void editingFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The slot whose sensor the reading is of; -1 for none.
    int slotOf(const dataLoggerDataInfo &reading) const;
    // The pressure a reading stands for: a relative one with P added.
    double pressureOf(const dataLoggerDataInfo &reading) const;
    // Back to the preview between runs: stop, 200 ms, start again.
    void previewRestart();
    void setRunButtons(bool calibrate, bool start, bool stop);

    QTableWidget *dataTable;
    std::array<QLabel *, 3> valueLabels;
    CustomPlotEx *pressurePlot;
    QLabel *pLabel;
    QLineEdit *pressureEdit;
    QLabel *unitLabel;
    QLabel *intervalLabel;
    QComboBox *intervalCombo;
    QToolButton *calibrateToolButton;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;
    std::unique_ptr<Exp100208CalibrationWidget> panel;
    experimentCalibration *calibration;

    std::array<std::optional<RealSensorInfo>, 3> pressureSensors;
    // 1: readings are only shown; 0: they are recorded, from the start
    // chain's last step until the stop chain's.
    int previewOnly = 1;
    bool recording = false;  // from Start until Stop
    double referencePressure = 101.325;
    double sampleInterval = 1.0;
    int timeDecimals = 2;
    int lastRow = -1;
    CommandChain chain{this};
};
