/*
 * Gives the shared calibration panel its two choices, voltage first and field second, the order
 * Exp32001 uses for its indexes.
 */
#include "exp32001calibrationwidget.h"

namespace {

const seniorCalibrationChoices kChoices = {"Exp32001CalibrationWidget", QT_TRANSLATE_NOOP("Exp32001CalibrationWidget", "微电压"),
                                           QT_TRANSLATE_NOOP("Exp32001CalibrationWidget", "磁感应强度"), 2, 2};

} // namespace

Exp32001CalibrationWidget::Exp32001CalibrationWidget(QWidget *parent) : seniorCalibrationWidget(kChoices, parent) {}
