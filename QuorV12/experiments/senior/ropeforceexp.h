#pragma once

#include "forcecompositionexp.h"

class ForceSDPlot2;

// The force-composition windows with two ropes: a weight hangs from a knot
// held by two ropes, each pulling on a force sensor, at two angles from the
// vertical (measured or typed, by the window); drawn on two ForceSDPlot2.
// - "合成": the measured F1 and F2 at their angles compose the resultant F;
//   "取值" takes the weight G, the larger of the two forces (the weight hung
//   from one sensor);
// - "分解": G is split along the two ropes into the theoretical forces,
//   set beside the measured ones in the table; every "计算" fills them.
// "计算" draws the computed forces, "刷新" takes them away, "清屏" clears the
// page's readings.
class ropeForceExp : public forceCompositionExp
{
    Q_OBJECT

public:
    ForceSDPlot2 *diagram(page p) const { return p == page::composition ? compositionPlot : decompositionPlot; }

public slots:
    void getG1Value();
    virtual void btn1_2Clicked();
    virtual void btn1_3Clicked();
    virtual void btn1_4Clicked();
    void btn1_5Clicked();
    void forceSChanged(double F);
    void getG2Value();
    void btn2_3Clicked();
    void btn2_4Clicked();
    void btn2_5Clicked();
    void force1DF1Changed(double F);
    void force2DF2Changed(double F);
    void angleDChanged(double F);

protected:
    ropeForceExp(QWidget *parent, int experimentID);

    // Builds the interface (forceCompositionExp::buildInterface) and connects the diagrams.
    void buildRopeInterface(QWidget *angle1, QWidget *angle2, int tableRows);
    // The sensor set is complete (`ready`) or not: buttons, drawing, clearing.
    void setSensorsReady(bool ready);
    // A sample of force sensor 1 or 2 (`which` 0 or 1).
    void showForce(int which, const dataLoggerDataInfo &sample);
    // A sample of angle sensor 1 or 2: its label and table cell and, unless
    // composing, the composition diagram; the decomposition diagram always.
    void showAngle(int which, const dataLoggerDataInfo &sample);
    // The table's theoretical cells from the decomposition diagram, "N/A"
    // without theoretical forces.
    void fillTheory();

    ForceSDPlot2 *compositionPlot;
    ForceSDPlot2 *decompositionPlot;
    QLabel *angleLabels[2] = {nullptr, nullptr}; // measured angles; none when typed
    shownReading angleReadings[2];                // the angle labels
    std::optional<double> forceCells[2];          // cells (2, 2) and (2, 4)

private:
    void takeWeight(page p, const std::optional<double> &first, const std::optional<double> &second);
    void clearTheory();
    void enableStepButtons(bool on);
};
