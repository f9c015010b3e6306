/*
 * Gives the shared senior calibration panel its two choices, voltage and milliampere current, with
 * their captions marked for translation.
 */
#include "exp31006calibrationwidget.h"

namespace {

const seniorCalibrationChoices kChoices = {"Exp31006CalibrationWidget", QT_TRANSLATE_NOOP("Exp31006CalibrationWidget", "电压"),
                                           QT_TRANSLATE_NOOP("Exp31006CalibrationWidget", "毫电流"), 2, 2};

} // namespace

Exp31006CalibrationWidget::Exp31006CalibrationWidget(QWidget *parent) : seniorCalibrationWidget(kChoices, parent) {}
