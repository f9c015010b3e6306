#pragma once

#include "calibrationdialogframe.h"

#include "TelvaneTypes.h"

class QLineEdit;

// The two-point calibration of a pH sensor in two buffer solutions: for each
// the pupil types its pH, waits for the live reading to settle and presses
// "记录" beside it, which keeps the typed value with the raw value shown;
// "标定" hands both points to the owner (calibrationPH()). Shared body of
// the chemistry (hsDemarcateWidget) and the biology
// (hsBiologyDemarcateWidget) look.
//
// A point is only recorded from a live reading: both "记录" stay disabled
// until the owner has shown one (again after clearRecords). Editing a
// recorded value clears that record, so the value sent is always the one
// on screen. An empty value, and two points of the same pH or the same raw
// value (no slope), are refused with "请输入正确的数值".
class phCalibrationDialog : public calibrationDialogFrame
{
    Q_OBJECT

public:
    QLineEdit *lowLineEdit() const { return lowEdit; }
    QLineEdit *highLineEdit() const { return highEdit; }
    QToolButton *recordLowButton() const { return recordLButton; }
    QToolButton *recordHighButton() const { return recordHButton; }
    QLabel *phValueText() const { return phValueLabel; }
    QLabel *adValueText() const { return adValueLabel; }

    // Both edits empty, both points not recorded, and the reading forgotten
    // (a reading from before the dialog was last shown is none to record).
    void clearRecords();
    void setReferenceValues(const QString &low, const QString &high);
    // The live reading: its pH as text and its raw value.
    void setCurrentValue(const QString &phText, int32 adValue);

signals:
    void calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD);

public slots:
    void confirmClicked();
    void recordLClicked();
    void recordHClicked();
    void textChanged1(const QString &text);
    void textChanged2(const QString &text);

protected:
    phCalibrationDialog(dialogLook look, QWidget *parent);

private:
    // Records the point of `button` from `edit` and the raw value shown.
    void record(QToolButton *button, const QLineEdit *edit);
    // The point of `button` is no longer recorded.
    static void forget(QToolButton *button);

    QLineEdit *lowEdit;
    QLineEdit *highEdit;
    QToolButton *recordLButton;
    QToolButton *recordHButton;
    QLabel *phValueLabel;
    QLabel *adValueLabel;
    int32 shownAD = 0;
};
