#pragma once

#include "seniorsecondaryexp.h"

#include "collection/widgets/intervalcheck.h"
#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <QColor>
#include <QList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QCPAbstractLegendItem;
class QCPLegend;
class QComboBox;
class QLabel;
class QMouseEvent;
class QToolButton;
class QWidget;
class Telvane;

// Senior experiment 35006, the three-phase generator: the voltages of the
// three phases, each on its own voltage sensor (type 11), recorded together
// at 0.1 to 2 ms for a few seconds and drawn against time. The effective
// (root-mean-square) value of each phase is taken over the key range the
// pupil selects on the plot. A sample's time is its index × the interval;
// the first sample past the duration ends the run after its delivery.
class Exp35006 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    static constexpr int kPhases = 3;

    explicit Exp35006(QWidget *parent = nullptr);
    ~Exp35006() override;

    QLabel *reading(int phase) const { return valueLabels[size_t(phase)]; }
    QLabel *result(int phase) const { return resultLabels[size_t(phase)]; }
    QWidget *resultPanel() const { return validPanel; }
    CustomPlotEx *chart() const { return plot; }
    QComboBox *intervalChooser() const { return intervalCombo; }
    QComboBox *durationChooser() const { return durationCombo; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *areaToolButton() const { return areaButton; }
    QToolButton *effectiveToolButton() const { return effectiveButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    bool recording() const { return state == runState::recording; }
    bool replotting() const { return replotTimerId != -1; }
    const RealSensorInfo *phaseSensor(int phase) const
    {
        return phases[size_t(phase)] ? &*phases[size_t(phase)] : nullptr;
    }
    // Where Start learns the intervals a logger takes (intervalLimitsOf
    // unless replaced).
    void setIntervalLimitsSource(std::function<loggerIntervalLimits(const DataLoggerInfo &)> source)
    {
        limitsOf = std::move(source);
    }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void startButtonClicked();
    void stopButtonClicked();
    void constituencyButtonClicked();
    void validValueButonClicked();
    void clearButtonClicked();
    void freqChange(int index);

protected:
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class runState { idle, starting, recording, stopping };

    void legendClicked(QCPLegend *legend, QCPAbstractLegendItem *item, QMouseEvent *event);
    // The phase whose sensor gave the reading, or -1.
    int phaseOf(const dataLoggerDataInfo &sample) const;
    bool anyPhase() const;
    void showReading(int phase, double value);
    // The run's own state kept while a run is under way: the sensors still
    // reported keep their phases, lost ones leave theirs, and none is added.
    void followSensorsDuringRun(const std::map<int32, RealSensorInfo> &sensors);
    bool intervalAccepted(int code, double ms) const;
    void placeResultPanel();

    Telvane *facade = nullptr;
    std::array<std::optional<RealSensorInfo>, kPhases> phases;
    runState state = runState::idle;
    const QList<QColor> phaseColours;
    qint64 intervalUs = 100;    // of the run
    qint64 durationSeconds = 0; // of the run
    int displayDivisor = 1;     // samples a read-out waits for: 200 ms of the run
    int replotTimerId = -1;
    std::function<loggerIntervalLimits(const DataLoggerInfo &)> limitsOf = intervalLimitsOf;

    std::array<QLabel *, kPhases> valueLabels;
    std::array<QLabel *, kPhases> resultLabels;
    QWidget *plotFrame;
    QWidget *validPanel;
    CustomPlotEx *plot;
    QComboBox *intervalCombo;
    QComboBox *durationCombo;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *areaButton;
    QToolButton *effectiveButton;
    QToolButton *clearButton;
    CommandChain chain;
};
