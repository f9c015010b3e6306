/*
 * Supplies the shared senior calibration panel with this experiment's two sensor choices, voltage
 * first and micro-current second, and adds no behaviour of its own.
 */
#include "exp35003calibrationwidget.h"

namespace {

const seniorCalibrationChoices kChoices = {"Exp35003CalibrationWidget", QT_TRANSLATE_NOOP("Exp35003CalibrationWidget", "电压"),
                                           QT_TRANSLATE_NOOP("Exp35003CalibrationWidget", "微电流"), 2, 2};

} // namespace

Exp35003CalibrationWidget::Exp35003CalibrationWidget(QWidget *parent) : seniorCalibrationWidget(kChoices, parent) {}
