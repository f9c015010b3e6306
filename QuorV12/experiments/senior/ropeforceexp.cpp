/*
 * Runs a two-rope force window with one page that composes two measured forces and one that splits
 * a weight along the ropes. Samples go to the labels, the measured table cells and both diagrams,
 * though the composition diagram stops following them while its computed forces are drawn. The
 * step buttons set drawing flags and the weight on the diagrams, and the decomposition diagram
 * answers with signals that refill the theoretical cells. Losing the sensors clears both pages and
 * disables the step buttons.
 */
#include "ropeforceexp.h"

#include "forcesdplot2.h"

#include "experiments/kit/sensorvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kNoValue = QStringLiteral("N/A");
const QColor kTheoryBackground(185, 240, 244);

} // namespace

// The base is constructed before the members, so diagramWidgets can already be read here; the
// casts hold because the two widgets handed to the base are ForceSDPlot2 objects.
ropeForceExp::ropeForceExp(QWidget *parent, int experimentID)
    : forceCompositionExp(parent, experimentID, new ForceSDPlot2(0), new ForceSDPlot2(1)),
      compositionPlot(static_cast<ForceSDPlot2 *>(diagramWidgets[0])),
      decompositionPlot(static_cast<ForceSDPlot2 *>(diagramWidgets[1]))
{
}

void ropeForceExp::buildRopeInterface(QWidget *angle1, QWidget *angle2, int tableRows)
{
    buildInterface(angle1, angle2, tableRows, false);
    connectDiagram(decompositionPlot, SIGNAL(TF1Changed(double)), SLOT(force1DF1Changed(double)));
    connectDiagram(decompositionPlot, SIGNAL(TF2Changed(double)), SLOT(force2DF2Changed(double)));
    connectDiagram(decompositionPlot, SIGNAL(anagelChanged(double)), SLOT(angleDChanged(double)));
}

void ropeForceExp::enableStepButtons(bool on)
{
    for (int p = 0; p < 2; ++p)
        for (QToolButton *button : {computeButtons[p], refreshButtons[p], gButtons[p]})
            setButtonState(button, on);
    enableCalibrationButtons(on);
}

void ropeForceExp::setSensorsReady(bool ready)
{
    // Stored before the clearing steps below, because btn1_5Clicked and btn2_5Clicked read it to
    // decide whether a cleared page gets its weight button back or loses its compute button.
    sensorsReady = ready;
    if (ready) {
        enableStepButtons(true);
        for (ForceSDPlot2 *plot : {compositionPlot, decompositionPlot})
            plot->setProperty("IsDrawF", true);
        return;
    }
    btn1_5Clicked();
    btn2_5Clicked();
    enableStepButtons(false);
    for (ForceSDPlot2 *plot : {compositionPlot, decompositionPlot}) {
        plot->setProperty("IsDrawJF", false);
        plot->setProperty("IsDrawF", false);
        plot->update();
    }
}

void ropeForceExp::showForce(int which, const dataLoggerDataInfo &sample)
{
    const QString text = shownNumber(sample.value, kForceDecimals);
    QLabel *label = which == 0 ? f1Label : f2Label;
    const char *property = which == 0 ? "F1" : "F2";
    label->setText(text);
    forceReadings[which] = {sample.value, sample.valueList};
    // While the resultant is drawn, this diagram keeps the forces it was computed from; the label,
    // the stored reading and the decomposition diagram go on following the sensor.
    if (!compositionPlot->IsDrawJF())
        compositionPlot->setProperty(property, sample.value);
    cellAt(kMeasuredForceRow, kColumns[which])->setText(text);
    // The same value is kept apart from forceReadings so that clearing one page leaves the other
    // page's reading in place.
    forceCells[which] = sample.value;
    decompositionPlot->setProperty(property, sample.value);
}

void ropeForceExp::showAngle(int which, const dataLoggerDataInfo &sample)
{
    const QString text = shownNumber(sample.value, kAngleDecimals);
    angleLabels[which]->setText(text);
    angleReadings[which] = {sample.value, sample.valueList};
    const char *property = which == 0 ? "anagel" : "anagel2";
    if (!compositionPlot->IsDrawJF())
        compositionPlot->setProperty(property, sample.value);
    decompositionPlot->setProperty(property, sample.value);
    cellAt(kMeasuredAngleRow, kColumns[which])->setText(text);
}

void ropeForceExp::takeWeight(page p, const std::optional<double> &first, const std::optional<double> &second)
{
    // Either reading is empty after a clear until the next sample; the button then stays enabled
    // for another press. With readings of 0.03 and 1.96 the weight becomes 1.96 and the button is
    // switched off.
    if (!first || !second)
        return;
    const double weight = std::max(*first, *second);
    gFields[int(p)]->setText(shownNumber(weight, kForceDecimals));
    diagram(p)->setProperty("GF", weight);
    setButtonState(gButtons[int(p)], false);
}

void ropeForceExp::getG1Value()
{
    takeWeight(page::composition, forceReadings[0].value, forceReadings[1].value);
}

void ropeForceExp::getG2Value()
{
    takeWeight(page::decomposition, forceCells[0], forceCells[1]);
}

void ropeForceExp::btn1_2Clicked() {}

void ropeForceExp::btn1_3Clicked()
{
    compositionPlot->setProperty("IsDrawJF", true);
    setButtonState(computeButtons[0], false);
}

void ropeForceExp::btn1_4Clicked()
{
    compositionPlot->setProperty("IsDrawJF", false);
    setButtonState(computeButtons[0], true);
}

void ropeForceExp::btn1_5Clicked()
{
    // Comes first because btn1_4Clicked enables the compute button; without sensors the last
    // branch below has to switch it off again.
    btn1_4Clicked();
    for (QLabel *label : {f1Label, f2Label, fLabel, angleLabels[0], angleLabels[1]})
        if (label)
            label->setText(kNoValue);
    forceReadings[0] = forceReadings[1] = angleReadings[0] = angleReadings[1] = {};
    gFields[0]->setText(kNoValue);
    compositionPlot->setProperty("GF", -1.0);
    if (sensorsReady)
        setButtonState(gButtons[0], true);
    else
        setButtonState(computeButtons[0], false);
}

void ropeForceExp::forceSChanged(double F)
{
    fLabel->setText(shownNumber(F, kForceDecimals));
}

void ropeForceExp::btn2_3Clicked()
{
    decompositionPlot->setProperty("IsDrawJF", true);
    setButtonState(computeButtons[1], false);
    // The diagram reports only changed forces: a "计算" with the weight and
    // angles of the one before would leave the cells empty.
    fillTheory();
}

void ropeForceExp::clearTheory()
{
    for (int row = kTheoryForceRow; row < table->rowCount(); row += 2)
        for (int column : kColumns)
            setCell(row, column, kNoValue, Qt::white);
}

void ropeForceExp::btn2_4Clicked()
{
    decompositionPlot->setProperty("IsDrawJF", false);
    setButtonState(computeButtons[1], true);
    clearTheory();
}

void ropeForceExp::btn2_5Clicked()
{
    btn2_4Clicked();
    for (int column : kColumns) {
        cellAt(kMeasuredForceRow, column)->setText(kNoValue);
        if (angleLabels[0])
            cellAt(kMeasuredAngleRow, column)->setText(kNoValue);
    }
    forceCells[0] = forceCells[1] = std::nullopt;
    gFields[1]->setText(kNoValue);
    decompositionPlot->setProperty("GF", -1.0);
    if (sensorsReady)
        setButtonState(gButtons[1], true);
    else
        setButtonState(computeButtons[1], false);
}

void ropeForceExp::fillTheory()
{
    // A signal that arrives while the computed forces are not drawn must not fill the cells that
    // btn2_4Clicked has cleared.
    if (!decompositionPlot->IsDrawJF())
        return;
    if (!decompositionPlot->hasTheoreticalForces()) {
        clearTheory();
        return;
    }
    const double values[2][2] = {{decompositionPlot->TF1(), decompositionPlot->TF2()},
                                 {decompositionPlot->drawnAnagel(), decompositionPlot->drawnAnagel2()}};
    // n counts the theory rows: 0 holds the forces, 1 the drawn angles. The array has just these
    // two, so the table may have no more than two rows at this step.
    for (int row = kTheoryForceRow, n = 0; row < table->rowCount(); row += 2, ++n)
        for (int which = 0; which < 2; ++which)
            setCell(row, kColumns[which], shownNumber(values[n][which], n == 0 ? kForceDecimals : kAngleDecimals),
                    kTheoryBackground);
}

void ropeForceExp::force1DF1Changed(double)
{
    // The argument is not needed: fillTheory reads both forces afresh from the diagram, so either
    // signal brings the whole set up to date.
    fillTheory();
}

void ropeForceExp::force2DF2Changed(double)
{
    fillTheory();
}

void ropeForceExp::angleDChanged(double) {}
