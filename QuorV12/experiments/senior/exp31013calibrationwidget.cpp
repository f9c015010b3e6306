/*
 * Supplies the shared senior calibration panel with its two choices, voltage first and current
 * second, marked for translation in this widget's context.
 */
#include "exp31013calibrationwidget.h"

namespace {

const seniorCalibrationChoices kChoices = {"Exp31013CalibrationWidget", QT_TRANSLATE_NOOP("Exp31013CalibrationWidget", "电压"),
                                           QT_TRANSLATE_NOOP("Exp31013CalibrationWidget", "电流"), 2, 3};

} // namespace

Exp31013CalibrationWidget::Exp31013CalibrationWidget(QWidget *parent) : seniorCalibrationWidget(kChoices, parent) {}
