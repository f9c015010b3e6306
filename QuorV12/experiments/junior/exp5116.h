#pragma once

#include "primaryschoolexp.h"

#include "shell/base/commandchain.h"

#include <optional>

class CustomPlotEx;
class QComboBox;
class QLabel;

// Primary experiment 5116, "测一测自己的心电图": the pupil records their own
// electrocardiogram with the ECG sensor (27) for a chosen time at a chosen
// sampling interval; the voltage-time curve grows while the recording runs
// (redrawn every 100 ms, never per reading) and the recording stops by
// itself at the reading whose sample index reaches time / interval.
class Exp5116 : public primarySchoolExp
{
    Q_OBJECT

public:
    explicit Exp5116(QWidget *parent = nullptr);

    CustomPlotEx *plot() const { return ecgPlot; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QComboBox *timeChooser() const { return timeCombo; }
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }
    bool recording() const { return m_recording; }
    qint64 pointLimit() const { return m_pointLimit; }

public slots:
    void startClicked();
    void stopClicked();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addPoint(double t, double value);

    CustomPlotEx *ecgPlot;
    QLabel *intervalLabel;
    QComboBox *intervalCombo;
    QWidget *intervalPanel;
    QLabel *timeLabel;
    QComboBox *timeCombo;
    QWidget *timePanel;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;

    // 1: readings are not drawn; 0: recording, from the start chain's last
    // step until a stop.
    int previewOnly = 1;
    // From Start until Stop: Start stays disabled, since a second start would
    // clear the curve being recorded.
    bool m_recording = false;
    std::optional<RealSensorInfo> ecgSensor;
    double sampleInterval = 1.0;
    qint64 m_pointLimit = 0;
    int refreshTimerId = -1;
    CommandChain chain{this};
};
