#pragma once

#include "TelvaneTypes.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QMovie;
class QPushButton;

// The pressure calibration of the metal-and-acid experiment: the pupil types
// the pressure the sensor shall read now (101.3 kPa, the air's, by default)
// and presses "校准"; the dialog hands the newest reading it was shown (its
// value and raw values) and the typed value to the experiment
// (calibrationP), which sends the calibration. Without a reading it sends
// nothing.
class Exp20101CalibrationWidget : public QWidget
{
    Q_OBJECT

public:
    Exp20101CalibrationWidget();

    QLineEdit *referenceEdit() const { return calibrationEdit; }
    QLabel *readingLabel() const { return valueLabel; }
    QPushButton *calibrateButton() const { return confirmButton; }
    QPushButton *exitButton() const { return cancelButton; }
    QLabel *spinner() const { return loadingLabel; }

    // The newest reading of the sensor, shown as `text`.
    void showReading(double value, const QString &text, const std::vector<int32> &raws);
    // The sensor changed: the reading shown is no longer its own.
    void forgetReading();
    // Busy during a calibration: spinner on "校准", both buttons disabled.
    void setBusy(bool busy);
    // The end of a calibration: `text` as tool tip over the dialog, and idle.
    void finish(const QString &text);

signals:
    void calibrationP(double currentValue, std::vector<int32> currentADArray, double calibrateValue);

public slots:
    void confirmClicked();
    void cancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct reading
    {
        double value;
        std::vector<int32> raws;
    };

    QLabel *calibrationCaption;
    QLineEdit *calibrationEdit;
    QLabel *calibrationUnit;
    QLabel *stripe;
    QLabel *readingCaption;
    QLabel *valueLabel;
    QLabel *readingUnit;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
    QLabel *loadingLabel;
    QMovie *loadingMovie;
    std::optional<reading> kept;
};
