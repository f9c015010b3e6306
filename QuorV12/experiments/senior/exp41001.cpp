/*
 * Sets up a pressure-over-time experiment by handing captions, axis limits and fixed runs to the
 * shared tabbed base, and adds a calibration dialog to it. Idle readings flow into the dialog
 * while it is open. The dialog signals back the reading, its raw values and the reference, and
 * these go on to the calibration object together with the selected sensor.
 */
#include "exp41001.h"

#include "hscalibrationwidget1.h"

#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentwindows.h"

#include <QToolButton>

Exp41001::Exp41001(QWidget *parent)
    : tabbedRunsExperiment(parent, 41001,
                           {.sensorId = 1,
                            .headerCaption = headerText(tr("压强"), tr("kPa")),
                            .plotLabel = headerText(tr("压强"), tr("kPa")),
                            .resultUnit = tr("kPa"),
                            .valueUnit = tr("kPa"),
                            .valueCaption = tr("压强"),
                            .calibrationText = tr("校准"),
                            .calibrationKey = "Calibration",
                            .yLower = 90,
                            .yUpper = 170,
                            .limitNames = true,
                            .smoothCurves = false,
                            .centredResults = false,
                            .delayedCustomHeader = false,
                            .yesNoQuestion = false,
                            .tightXAxis = true,
                            .legendInAxisFont = false,
                            .bodyText = "#000000",
                            .tallBodyHandle = true,
                            .columnStretches = {28, 684, 31, 1274, 31},
                            .fixedRuns = {{tr("浓度"),
                                           {tr("0.1") + tr("mol/L") + tr("盐酸"), tr("1") + tr("mol/L") + tr("盐酸")}},
                                          {tr("温度"), {tr("冷水"), tr("热水")}},
                                          {tr("催化剂"), {tr("对照组"), tr("MnO₂"), tr("FeCl₃")}}}}),
      calibrationDialog(std::make_unique<hsCalibrationWidget1>())
{
    calibrationDialog->hide();
    connect(calibrationButton, &QToolButton::clicked, this, &Exp41001::calibrationButtonClicked, Qt::QueuedConnection);
    connect(calibrationDialog.get(), SIGNAL(calibration(double,std::vector<int32>,double)), this,
            SLOT(calibrationP(double,std::vector<int32>,double)), Qt::QueuedConnection);
    adoptCalibrationDialog(calibrationDialog.get());
    connectLogger();
}

// Defined here because the header only forward-declares the dialog class, and destroying the
// unique_ptr needs the complete type.
Exp41001::~Exp41001() = default;

void Exp41001::calibrationButtonClicked()
{
    // Sized as a share of the window at each opening: a window of 1024 by 768 gives a dialog of
    // 300 by 250.
    calibrationDialog->resize(int(width() / 2048.0 * 600), int(height() / 1536.0 * 500));
    showOverWindow(calibrationDialog.get(), this);
}

void Exp41001::calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue)
{
    if (!selectedSensor)
        return;
    // Blocked before the attempt so that a second press cannot overlap it. When calibrate returns
    // false, the buttons are given back right here.
    calibrationDialog->setButtonsEnabled(false);
    if (!calibration->calibrate(chain, *selectedSensor, currentADArray, currentValue, calibrateValue))
        calibrationDialog->setButtonsEnabled(true);
}

void Exp41001::showIdleReading(const dataLoggerDataInfo &reading, const QString &text)
{
    // A hidden dialog is left alone, and a record without raw values is skipped because the
    // calibration needs them beside the shown value.
    if (calibrationDialog->isVisible() && !reading.valueList.empty())
        calibrationDialog->setCurrentValue(text, reading.valueList, shownValue());
}
