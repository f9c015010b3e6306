/*
 * Sets up the shared tabbed-runs experiment for pH over time and adds a two-point calibration to
 * it. Idle readings reach the dialog through showIdleReading, the dialog sends its two points back
 * by a queued signal, and calibrationPH hands them to the calibration object on the command chain.
 * The dialog's buttons are disabled while a calibration is under way.
 */
#include "exp41010.h"

#include "hsdemarcatewidget.h"

#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentwindows.h"

#include <QToolButton>

Exp41010::Exp41010(QWidget *parent)
    : tabbedRunsExperiment(parent, 41010,
                           {.sensorId = 20,
                            .headerCaption = tr("pH"),
                            .plotLabel = tr("pH"),
                            .resultUnit = QString(),
                            .valueUnit = QString(),
                            .valueCaption = tr("pH"),
                            .calibrationText = tr("标定pH"),
                            .calibrationKey = "Demarcate_pH",
                            .yLower = 0,
                            .yUpper = 14,
                            .limitNames = false,
                            .smoothCurves = true,
                            .centredResults = true,
                            .delayedCustomHeader = true,
                            .yesNoQuestion = true,
                            .tightXAxis = false,
                            .legendInAxisFont = true,
                            .bodyText = "#757679",
                            .tallBodyHandle = false,
                            .columnStretches = {48, 584, 111, 1274, 31},
                            .fixedRuns = {{tr("浓度"), {tr("醋酸"), tr("盐酸")}},
                                          {tr("温度"), {headerText(tr("70"), tr("℃"))}},
                                          {tr("同离子效应"), {tr("醋酸铵")}}}}),
      calibrationDialog(std::make_unique<hsDemarcateWidget>())
{
    calibrationDialog->hide();
    connect(calibrationButton, &QToolButton::clicked, this, &Exp41010::demarcateButtonClicked, Qt::QueuedConnection);
    // Matched as text at run time, so both signatures must keep this spelling of the argument
    // types.
    connect(calibrationDialog.get(), SIGNAL(calibrationPH(double,int32,double,int32)), this,
            SLOT(calibrationPH(double,int32,double,int32)), Qt::QueuedConnection);
    adoptCalibrationDialog(calibrationDialog.get());
    // Comes last, so the dialog exists before a reading can reach showIdleReading.
    connectLogger();
}

// Defined here because unique_ptr needs the complete hsDemarcateWidget to delete it, and the
// header only declares it.
Exp41010::~Exp41010() = default;

void Exp41010::demarcateButtonClicked()
{
    // Scaled with the window: 414 by 312 at 1024 x 768, 828 by 624 at twice that size.
    calibrationDialog->resize(int(width() / 1024.0 * 414), int(height() / 768.0 * 312));
    calibrationDialog->clearRecords();
    calibrationDialog->setReferenceValues(QStringLiteral("4"), QStringLiteral("9.18"));
    showOverWindow(calibrationDialog.get(), this);
}

void Exp41010::calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD)
{
    // The sensor may have gone while the dialog stayed open.
    if (!selectedSensor)
        return;
    calibrationDialog->setButtonsEnabled(false);
    // On false the buttons come back here at once.
    if (!calibration->demarcate(chain, *selectedSensor, lValue, lAD, hValue, hAD))
        calibrationDialog->setButtonsEnabled(true);
}

void Exp41010::showIdleReading(const dataLoggerDataInfo &reading, const QString &text)
{
    // front() on an empty list would be undefined, hence the second check.
    if (calibrationDialog->isVisible() && !reading.valueList.empty())
        calibrationDialog->setCurrentValue(text, reading.valueList.front());
}
