#pragma once

#include "TelvaneTypes.h"

#include <QMutex>
#include <QString>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QMovie;
class QToolButton;

// The sensor calibration panel of the experiment windows (junior and senior
// alike): the pupil chooses one of the experiment's sensors, watches its live
// reading and presses "校准"; the panel hands the chosen index, the raw
// values and the value of that sensor's last reading to its experiment
// (calibrationValue), which builds and sends the calibration. The panel
// itself talks to no logger.
//
// This class is the panel's shape, built once for every panel class: the
// widgets, layout, fonts and pink-red buttons, the shared texts, the busy
// spinner, the background picture that follows the size, and the reading
// kept for "校准". A panel class adds its sensor choices (retranslateUi) and
// its updataData slot, which formats a reading and hands it to showReading().
// Its widgets, the spinner and its movie are the panel's children, freed
// with it; the experiment owns the panel (a top-level window without parent)
// and deletes it with itself.
//
// "校准" sends nothing while the chosen sensor has shown no reading with raw
// values (a record without them would overwrite the sensor's calibration
// with nonsense); choosing another sensor forgets the reading shown, so the
// previous sensor's raw values never go out under the new sensor's index.
class calibrationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit calibrationPanel(QWidget *parent = nullptr);

    QComboBox *sensorChooser() const { return sensorCombo; }
    QLabel *readingLabel() const { return valueLabel; }
    QToolButton *calibrateToolButton() const { return calibrateButton; }
    QToolButton *cancelToolButton() const { return cancelButton; }
    QLabel *spinner() const { return loadingLabel; }

    // Idle (true): spinner hidden and stopped, "校准" on its button, both
    // buttons enabled. Busy (false): the calibrate button without text under
    // the running spinner, a square of (button height / 3) × 2 centred on
    // it, and both buttons disabled, so the panel cannot be left during a
    // calibration.
    void setButtonsEnabled(bool enabled);
    // How an experiment shows its panel: frameless and modal, at that size.
    void open(const QSize &size = QSize(800, 500));
    // The end of a calibration: `text` as tool tip centred over the panel,
    // in the interface family at tipPointSize points, and the panel idle.
    void finishCalibration(const QString &text);
    void setTipPointSize(int points) { tipPointSize = points; }
    // The experiment's sensor `index` is another sensor now: when it is the
    // chosen one, the reading shown is no longer one that "校准" may send.
    void forgetReading(int index);

signals:
    void calibrationValue(int index, std::vector<int32> ADList, double value);

public slots:
    void calibrationClicked();
    void cancelClicked();

protected:
    // A reading of sensor `index`, shown as `text` when that sensor is the
    // chosen one (otherwise nothing changes); its raw values and `value` are
    // what "校准" hands on.
    void showReading(int index, const std::vector<int32> &ADList, double value, const QString &text);
    void resizeEvent(QResizeEvent *event) override;

    QLabel *titleLabel;
    QLabel *chooseLabel;
    QComboBox *sensorCombo;
    QLabel *valueLabel;
    QToolButton *calibrateButton;
    QToolButton *cancelButton;
    QMutex mutex;
    QLabel *loadingLabel;
    QMovie *loadingMovie;

private:
    void initUi();
    // `text` as tool tip centred over the panel, at tipPointSize points.
    void showTip(const QString &text);

    QString calibrateText;
    int tipPointSize = 28;
};
