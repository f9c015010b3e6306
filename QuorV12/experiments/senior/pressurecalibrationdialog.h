#pragma once

#include "calibrationdialogframe.h"

#include "TelvaneTypes.h"

#include <vector>

class QLineEdit;

// The calibration of a gas-pressure sensor against a known pressure
// (101.3 kPa, the standard atmosphere, unless the pupil types another): the
// live reading is shown, and "校准" hands the reading, its raw values and
// the reference to the owner (calibration()). Shared body of the chemistry
// (hsCalibrationWidget1) and the biology (hsBiologyCalibrationWidget) look.
//
// "校准" stays disabled until a reading with raw values has been shown: a
// record without them would overwrite the sensor's calibration with
// nonsense. An empty reference is refused with "请输入正确的数值".
class pressureCalibrationDialog : public calibrationDialogFrame
{
    Q_OBJECT

public:
    QLineEdit *referenceLineEdit() const { return referenceEdit; }
    QLabel *currentValueText() const { return currentValueLabel; }

    // The reading `value` shown as `valueText` (the owner's decimals) with
    // the raw values behind it; "校准" hands on `value` itself, never the
    // text read back.
    void setCurrentValue(const QString &valueText, const std::vector<int32> &adValues, double value);

signals:
    void calibration(double currentValue, std::vector<int32> currentADArray, double calibrateValue);

public slots:
    void confirmClicked();

protected:
    pressureCalibrationDialog(dialogLook look, QWidget *parent);

    bool readyToConfirm() const override;

private:
    QLineEdit *referenceEdit;
    QLabel *currentValueLabel;
    double currentValue = 0;
};
