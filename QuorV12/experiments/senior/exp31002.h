#pragma once

#include "ropeforceexp.h"

#include "DataRecordTypes.h"

#include <map>

// Senior experiment 31002, composition and decomposition of forces with two
// ropes: each rope pulls on a force sensor (7) and an angle sensor (91)
// measures its angle from the vertical. The window works with all four
// sensors; of two sensors of a kind the one on virtual channel 0 is the
// second.
class Exp31002 : public ropeForceExp
{
    Q_OBJECT

public:
    explicit Exp31002(QWidget *parent = nullptr);

    QLabel *angle1Label() const { return angleLabels[0]; }
    QLabel *angle2Label() const { return angleLabels[1]; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    // The angle sensor 1 calibration to 0°, offered by no button.
    void btn1_2Clicked() override;

private:
    std::optional<RealSensorInfo> angleSensors[2];
};
