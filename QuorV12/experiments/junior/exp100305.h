#pragma once

#include "temperaturecurvewindow.h"

#include <qcustomplot.h>

#include <optional>

// Junior physics experiment 100305, work done on a gas: the pupil compresses
// the air in a cylinder quickly and watches its temperature rise. The logger
// samples at the chosen interval (20 ms to 1 s) during a run; every reading
// of the temperature sensor is recorded, its sample index being the table
// column and index × interval its time. At short intervals the read-out, the
// scroll position and the axes follow only every few readings (refreshEvery),
// which bounds the redraws; the cells and the curve take every reading.
class Exp100305 : public temperatureCurveWindow
{
    Q_OBJECT

public:
    explicit Exp100305(QWidget *parent = nullptr);

    // Recorded readings between two refreshes of the read-out and the axes
    // at the interval of the last start.
    int refreshInterval() const { return refreshEvery; }

public slots:
    void startClicked() override;
    void stopClicked() override;
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;

private:
    // 1: readings only move the read-out; 0: they are recorded, from the
    // start chain's last step until the stop chain's.
    int previewOnly = 1;
    double sampleInterval = 1.0;
    int sampleCounter = 0;
    int refreshEvery = 1;
    int lastColumn = -1;
    // The times and temperatures recorded since the last refresh.
    std::optional<QCPRange> newTimes;
    std::optional<QCPRange> newTemperatures;
};
