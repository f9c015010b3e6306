#pragma once

#include "forcecompositionexp.h"

#include "DataRecordTypes.h"

#include <map>

class ForceSDPlot;

// Senior experiment 1013, forces on a ball lying on an inclined plane: an
// angle sensor (133) measures the slope, force sensor 1 (7) the force along
// the slope and force sensor 2 the force normal to it.
// - "合成": F1 and F2 compose the resultant F, drawn beside the weight G
//   that "取值" takes from force sensor 2 (the ball hung from it);
// - "分解": G splits into its components down the slope and into it, set
//   beside the measured forces in the table; every "计算" fills them.
// "力校准" zeroes both force sensors, "角校准" the angle sensor.
class exp1013 : public forceCompositionExp
{
    Q_OBJECT

public:
    explicit exp1013(QWidget *parent = nullptr);

    ForceSDPlot *diagram(page p) const { return p == page::composition ? compositionPlot : decompositionPlot; }
    QLabel *angle1Label() const { return angleLabels[0]; }
    QLabel *angle2Label() const { return angleLabels[1]; }
    QToolButton *angleCalibrateButton(page p) const { return angleCalibrateButtons[int(p)]; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void getG1Value();
    // The angle sensor's calibration to 0°.
    void btn1_2Clicked();
    void btn1_3Clicked();
    void btn1_4Clicked();
    void btn1_5Clicked();
    void forceSChanged(double F);
    void getG2Value();
    void btn2_3Clicked();
    void btn2_4Clicked();
    void btn2_5Clicked();
    void force1DF1Changed(double F);
    void force2DF2Changed(double F);
    void angleDChanged(double F);

private:
    void showForce(int which, const dataLoggerDataInfo &sample);
    void showAngle(const dataLoggerDataInfo &sample);
    void takeWeight(page p, const std::optional<double> &weight);

    ForceSDPlot *compositionPlot;
    ForceSDPlot *decompositionPlot;
    QLabel *angleLabels[2];
    std::optional<RealSensorInfo> angleSensor;
    shownReading angleReading;           // the F1 angle label
    std::optional<double> forceCells[2]; // cells (2, 2) and (2, 4)
};
