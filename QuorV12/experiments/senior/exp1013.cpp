/*
 * Turns the readings of one angle sensor and two force sensors into labels, table cells and two
 * force diagrams. updateDataLoggerSensorInfo picks the sensors and sets sensorsReady, without
 * which updateDataLoggerData drops the samples; an accepted sample goes to showAngle or showForce,
 * which update both pages. The composition page takes its forces from forceReadings and the
 * decomposition page from forceCells, so resetting one page leaves the other's values usable.
 */
#include "exp1013.h"

#include "forcesdplot.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr uint32_t kForceSensor = 7;
constexpr uint32_t kAngleSensor = 133;
const QString kNoValue = QStringLiteral("N/A");
const QString kNoForce = QStringLiteral("0.00");
const QColor kReadyFloor(77, 182, 246);
const QColor kIdleFloor(191, 191, 191);

} // namespace

// The casts rely on diagramWidgets holding the two plots passed to the base, composition first.
exp1013::exp1013(QWidget *parent)
    : forceCompositionExp(parent, 1013, new ForceSDPlot(0), new ForceSDPlot(1)),
      compositionPlot(static_cast<ForceSDPlot *>(diagramWidgets[0])),
      decompositionPlot(static_cast<ForceSDPlot *>(diagramWidgets[1])), angleLabels{makeValueLabel(), makeValueLabel()}
{
    buildInterface(angleLabels[0], angleLabels[1], 10, true);
    // SIGNAL and SLOT are matched as text at run time, so renaming one of these slots breaks the
    // table updates without a compile error.
    connectDiagram(decompositionPlot, SIGNAL(F1Changed(double)), SLOT(force1DF1Changed(double)));
    connectDiagram(decompositionPlot, SIGNAL(F2Changed(double)), SLOT(force2DF2Changed(double)));
    connectDiagram(decompositionPlot, SIGNAL(anagelChanged(double)), SLOT(angleDChanged(double)));
    connectDataLoggerOf(this);
}

void exp1013::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    // Forgets the old sensors first, so one that is missing from the new map counts as gone. The
    // map runs in ascending key order: of two force sensors the lower key becomes force 1, the
    // next force 2, and a third is ignored.
    angleSensor = forceSensors[0] = forceSensors[1] = std::nullopt;
    for (const auto &entry : rsInfoMap) {
        if (entry.second.sensorID == kAngleSensor)
            angleSensor = entry.second;
        else if (entry.second.sensorID == kForceSensor && !forceSensors[0])
            forceSensors[0] = entry.second;
        else if (entry.second.sensorID == kForceSensor && !forceSensors[1])
            forceSensors[1] = entry.second;
    }
    sensorsReady = angleSensor && forceSensors[0] && forceSensors[1];
    for (int p = 0; p < 2; ++p)
        for (QToolButton *button : {computeButtons[p], refreshButtons[p], gButtons[p]})
            setButtonState(button, sensorsReady);
    enableCalibrationButtons(sensorsReady);
    for (ForceSDPlot *plot : {compositionPlot, decompositionPlot})
        plot->setProperty("floorColor", sensorsReady ? kReadyFloor : kIdleFloor);
}

void exp1013::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // sensorsReady was set from all three optionals, which is what allows them to be dereferenced
    // below.
    if (!sensorsReady)
        return;
    for (const auto &entry : dataInfoMap)
        for (const dataLoggerDataInfo &sample : entry.second) {
            if (isReadingOf(sample, *angleSensor))
                showAngle(sample);
            else if (isReadingOf(sample, *forceSensors[0]))
                showForce(0, sample);
            else if (isReadingOf(sample, *forceSensors[1]))
                showForce(1, sample);
        }
}

// Labels and table hold the two angles in opposite order: at 30° the labels show 30 and 60, while
// the table columns show 60 and 30. The diagrams get the unrounded angle.
void exp1013::showAngle(const dataLoggerDataInfo &sample)
{
    const double angle = sample.value;
    angleLabels[0]->setText(shownNumber(angle, kAngleDecimals));
    angleLabels[1]->setText(shownNumber(90 - angle, kAngleDecimals));
    angleReading = {angle, sample.valueList};
    for (ForceSDPlot *plot : {compositionPlot, decompositionPlot})
        plot->setProperty("anagel", angle);
    cellAt(kMeasuredAngleRow, kColumns[0])->setText(shownNumber(90 - angle, kAngleDecimals));
    cellAt(kMeasuredAngleRow, kColumns[1])->setText(shownNumber(angle, kAngleDecimals));
}

void exp1013::showForce(int which, const dataLoggerDataInfo &sample)
{
    const QString text = shownNumber(sample.value, kForceDecimals);
    (which == 0 ? f1Label : f2Label)->setText(text);
    forceReadings[which] = {sample.value, sample.valueList};
    compositionPlot->setProperty(which == 0 ? "F1" : "F2", sample.value);
    cellAt(kMeasuredForceRow, kColumns[which])->setText(text);
    forceCells[which] = sample.value;
    // While the decomposition is not drawn, each force 1 sample puts the theory cells back to
    // 0.00, so an earlier result does not stay beside new measurements.
    if (which == 0 && !decompositionPlot->IsDrawJF())
        for (int row : {kTheoryForceRow, kTheoryAngleRow})
            for (int column : kColumns)
                cellAt(row, column)->setText(kNoForce);
}

// Freezes the weight: the field shows rounded text, the diagram gets the full value, and the
// button goes off until the page's reset or a sensor report turns it on again. Without a reading
// nothing changes.
void exp1013::takeWeight(page p, const std::optional<double> &weight)
{
    if (!weight)
        return;
    gFields[int(p)]->setText(shownNumber(*weight, kForceDecimals));
    diagram(p)->setProperty("GF", *weight);
    setButtonState(gButtons[int(p)], false);
}

void exp1013::getG1Value()
{
    takeWeight(page::composition, forceReadings[1].value);
}

void exp1013::getG2Value()
{
    takeWeight(page::decomposition, forceCells[1]);
}

void exp1013::btn1_2Clicked()
{
    // After btn1_5Clicked has emptied angleReading, a press does nothing until the next angle
    // sample.
    if (!angleSensor || !angleReading.value)
        return;
    startCalibration({{*angleSensor, angleReading.raws, *angleReading.value, 0.0}});
}

void exp1013::btn1_3Clicked()
{
    compositionPlot->setProperty("IsDrawJF", true);
}

void exp1013::btn1_4Clicked()
{
    compositionPlot->setProperty("IsDrawJF", false);
}

void exp1013::btn1_5Clicked()
{
    compositionPlot->setProperty("IsDrawJF", false);
    for (QLabel *label : {f1Label, angleLabels[0], f2Label, angleLabels[1], fLabel})
        label->setText(kNoValue);
    gFields[0]->setText(kNoValue);
    forceReadings[0] = forceReadings[1] = angleReading = {};
    if (sensorsReady)
        setButtonState(gButtons[0], true);
}

void exp1013::forceSChanged(double F)
{
    fLabel->setText(shownNumber(F, kForceDecimals));
}

void exp1013::btn2_3Clicked()
{
    // Drawing has to be on first, because the three slots called below return early while IsDrawJF
    // is false and the table would keep its old values.
    decompositionPlot->setProperty("IsDrawJF", true);
    // The diagram splits its weight when the angle changes: a weight taken
    // since, or a "计算" at the angle of the one before, gets its components here.
    const auto [down, into] = ForceSDPlot::weightComponents(decompositionPlot->GF(), decompositionPlot->anagel());
    decompositionPlot->setProperty("F1", down);
    decompositionPlot->setProperty("F2", into);
    force1DF1Changed(down);
    force2DF2Changed(into);
    angleDChanged(decompositionPlot->anagel());
}

void exp1013::btn2_4Clicked()
{
    decompositionPlot->setProperty("IsDrawJF", false);
}

void exp1013::btn2_5Clicked()
{
    decompositionPlot->setProperty("IsDrawJF", false);
    for (int column : kColumns) {
        cellAt(kMeasuredForceRow, column)->setText(kNoValue);
        cellAt(kMeasuredAngleRow, column)->setText(kNoValue);
        cellAt(kTheoryForceRow, column)->setText(kNoForce);
        cellAt(kTheoryAngleRow, column)->setText(kNoForce);
    }
    // Keeps getG2Value from taking a weight the table no longer shows; the next samples fill these
    // again.
    forceCells[0] = forceCells[1] = std::nullopt;
    gFields[1]->setText(kNoValue);
    if (sensorsReady)
        setButtonState(gButtons[1], true);
}

void exp1013::force1DF1Changed(double F)
{
    if (decompositionPlot->IsDrawJF())
        cellAt(kTheoryForceRow, kColumns[0])->setText(shownNumber(F, kForceDecimals));
}

void exp1013::force2DF2Changed(double F)
{
    if (decompositionPlot->IsDrawJF())
        cellAt(kTheoryForceRow, kColumns[1])->setText(shownNumber(F, kForceDecimals));
}

void exp1013::angleDChanged(double F)
{
    if (!decompositionPlot->IsDrawJF())
        return;
    // A slope of 30° gives 60 and 30 here, the same column order as the measured row in showAngle.
    cellAt(kTheoryAngleRow, kColumns[0])->setText(shownNumber(90 - F, kAngleDecimals));
    cellAt(kTheoryAngleRow, kColumns[1])->setText(shownNumber(F, kAngleDecimals));
}
