#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <map>
#include <optional>
#include <vector>

class Exp35002Plot;
class QLabel;
class QLineEdit;
class QToolButton;
class experimentCalibration;

// Senior experiment 35002, the momentum theorem: a ball of known mass and
// diameter runs through a photogate (type 97 or 150), strikes a force sensor
// (type 7) and bounces back through the gate. The gate's four edges give the
// speeds before (v₁, negative: towards the sensor) and after (v₂) the
// collision and Δp = m v₂ − m v₁; the area under the part of the recorded
// force curve that the pupil selects is the impulse I received.
class Exp35002 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp35002(QWidget *parent = nullptr);
    ~Exp35002() override;

    QLabel *forceReading() const { return forceLabel; }
    QLineEdit *massInput() const { return massEdit; }
    QLineEdit *diameterInput() const { return diameterEdit; }
    QLabel *v1Reading() const { return v1Label; }
    QLabel *v2Reading() const { return v2Label; }
    QLabel *momentumReading() const { return momentumLabel; }
    QLabel *impulseReading() const { return impulseLabel; }
    QToolButton *calibrateToolButton() const { return calibrateButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *areaToolButton() const { return areaButton; }
    QToolButton *clearToolButton() const { return clearButton; }
    Exp35002Plot *chart() const { return plot; }
    bool recording() const { return idle == 0; }
    const RealSensorInfo *gate() const { return gateSensor ? &*gateSensor : nullptr; }
    const RealSensorInfo *force() const { return forceSensor ? &*forceSensor : nullptr; }

public slots:
    void calibrateButtonClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void selectionButtonClicked();
    void clearButtonClicked();
    void clear();
    void selectAreaFinish();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // One photogate edge of the run: `blocked` starts a passage, a clearing
    // edge ends it.
    void takeEdge(double ms, bool blocked);
    void takeForce(const dataLoggerDataInfo &sample);
    // The area button's look: normal (teal) or selecting (green).
    void setAreaLook(bool selecting);
    // "校准" and "开始" with both sensors while no run records or calibration runs.
    void applySensorButtons();

    QLabel *forceLabel;
    QLineEdit *massEdit;
    QLineEdit *diameterEdit;
    QLabel *v1Label;
    QLabel *v2Label;
    QLabel *momentumLabel;
    QLabel *impulseLabel;
    QToolButton *calibrateButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *areaButton;
    QToolButton *clearButton;
    Exp35002Plot *plot;

    std::optional<RealSensorInfo> gateSensor;
    std::optional<RealSensorInfo> forceSensor;
    int idle = 1;
    int edgeCount = 0;
    double firstPassageStart = 0;  // s
    double secondPassageStart = 0; // s
    double diameterM = 0;
    double massKg = 0;
    double v1 = 0; // m/s
    double v2 = 0; // m/s
    int64_t lastSample = -1; // the highest force sample of the run
    bool calibrating = false;
    CommandChain chain{this};
    experimentCalibration *calibration;
};
