#pragma once

#include "juniorhighchymist.h"

#include "shell/base/commandchain.h"

#include <memory>
#include <optional>

class CustomPlotEx;
class Exp20101DemarcateWidget;
class QComboBox;
class QLineEdit;
class QTableWidget;
class experimentCalibration;

// Junior chemistry experiment 20301, "酸碱中和反应": a base dripped into an
// acid (or the reverse) while the pH sensor (20) reads the solution and the
// drop counter (96) counts the drops. Each drop of a run adds a table row and
// a curve point: the volume added before it (its row × millilitres per drop)
// against the pH shown then. The pupil types the drops per millilitre,
// chooses the run's length and calibrates the pH sensor at two points.
class Exp20301 : public JuniorHighChymist
{
    Q_OBJECT

public:
    explicit Exp20301(QWidget *parent = nullptr);
    ~Exp20301() override;

    CustomPlotEx *plot() const { return phPlot; }
    QTableWidget *table() const { return dataTable; }
    QLabel *readout() const { return bodyLabel; }
    QLineEdit *dropsEdit() const { return dropsLineEdit; }
    QComboBox *lengthChooser() const { return lengthCombo; }
    QToolButton *calibrateButton() const { return calibrationToolButton; }
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }
    QToolButton *clearButton() const { return clearToolButton; }
    QToolButton *screenshotButton() const { return printScreenButton; }
    Exp20101DemarcateWidget *calibrationDialog() const { return demarcateWidget.get(); }

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void returnButtonClicked() override;
    void printScreenButtonClicked() override;
    void calibrationPHButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();
    void lineEditFished();
    void lineEditInputRejected();
    void calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The drop counter's channel powered and set to count, then collection
    // started again.
    void setUpDropCounter();
    void rebuildTable();
    void setVolume(int row);
    // Row `dropCount` and its point: the volume before this drop and the pH shown.
    void recordDrop(double ph);
    bool running() const;
    // Between runs: Start and the calibration while both sensors are there
    // and the counter's set-up is done.
    void showReadiness();

    CustomPlotEx *phPlot;
    QWidget *panelWidget;
    QLabel *panelTitle;
    QLabel *bodyLabel;
    QWidget *dropsWidget;
    QLabel *dropsLabel;
    QLineEdit *dropsLineEdit;
    QTableWidget *dataTable;
    QLabel *lengthLabel;
    QComboBox *lengthCombo;
    QToolButton *calibrationToolButton;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;
    QToolButton *clearToolButton;
    std::unique_ptr<Exp20101DemarcateWidget> demarcateWidget;
    experimentCalibration *calibration;
    CommandChain chain{this};

    std::optional<RealSensorInfo> currentSensor;
    std::optional<RealSensorInfo> dropCounter;
    // The pH the panel shows, while it shows one.
    std::optional<double> shownPH;
    // 1 idle (the panel follows the pH sensor), 0 during a run.
    int liveMode = 1;
    double mlPerDrop = 1.0 / 62;
    // Drops recorded in the run, also the next table row.
    int dropCount = 0;
    // The counter's set-up chain runs: a chain started now would drop its
    // power command, and the counter would count no drop.
    bool settingUp = false;
    // Counts the starts and stops: the run's length limit stops only the
    // run it was set for.
    quint64 runNumber = 0;
};
