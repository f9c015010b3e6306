#pragma once

#include "temperaturecurvewindow.h"

#include <QString>

#include <optional>

// Junior physics experiment 100304, friction work and internal energy: a
// temperature sensor on the object that the pupil rubs, recorded once per
// chosen interval (1 to 30 s) on the window's own timer. The logger streams
// at 0.2 s throughout; each recorded point is the newest reading at the
// tick, at the time interval × point number.
class Exp100304 : public temperatureCurveWindow
{
    Q_OBJECT

public:
    explicit Exp100304(QWidget *parent = nullptr);

    // The timer of the run that records the points; -1 between runs.
    int recordingTimerId() const { return sampleTimerId; }

public slots:
    void startClicked() override;
    void stopClicked() override;
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // The newest reading of the sensor: its value and the text shown.
    struct reading
    {
        double value;
        QString text;
    };

    void takeSample();

    // None since construction, the last stop or the sensor's loss.
    std::optional<reading> lastReading;
    int intervalSeconds = 1;
    int sampleTimerId = -1;
    qint64 sampleCount = 0;
};
