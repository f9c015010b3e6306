#pragma once

#include "TelvaneTypes.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QMovie;
class QPushButton;

// The two-point pH calibration of the acid-base experiment: the pupil puts
// the electrode in a low and a high buffer, types each buffer's pH and
// presses that row's "记录", which keeps the typed pH with the raw value the
// sensor reads then; "标定" hands both points to the experiment
// (calibrationPH), which sends the calibration. A point is recorded only
// from a typed number and a reading; two points that share their raw value
// or their pH make no calibration line and send nothing.
class Exp20101DemarcateWidget : public QWidget
{
    Q_OBJECT

public:
    Exp20101DemarcateWidget();

    QLineEdit *lowEdit() const { return lowValueEdit; }
    QLineEdit *highEdit() const { return highValueEdit; }
    QPushButton *lowRecordButton() const { return lowRecord; }
    QPushButton *highRecordButton() const { return highRecord; }
    QPushButton *calibrateButton() const { return confirmButton; }
    QPushButton *exitButton() const { return cancelButton; }
    QLabel *readingLabel() const { return valueLabel; }
    QLabel *rawLabel() const { return adLabel; }
    QLabel *spinner() const { return loadingLabel; }

    // Both edits emptied and both points forgotten, before the dialog shows.
    void reset();
    // The newest pH reading, shown as `text`, with its raw value.
    void showReading(const QString &text, int32 ad);
    // Busy during a calibration: spinner on the calibrate button, both
    // buttons disabled; leaving it, the button reads "校准".
    void setBusy(bool busy);
    // The end of a calibration: `text` as tool tip over the dialog, and idle.
    void finish(const QString &text);

signals:
    void calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD);

public slots:
    void confirmClicked();
    void cancelClicked();
    void recordLClicked();
    void recordHClicked();
    void textChanged1(const QString &text);
    void textChanged2(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void record(QPushButton *button, QLineEdit *edit);
    static void setLook(QPushButton *button, const char *style);

    QLabel *lowCaption;
    QLineEdit *lowValueEdit;
    QPushButton *lowRecord;
    QLabel *highCaption;
    QLineEdit *highValueEdit;
    QPushButton *highRecord;
    QLabel *stripe;
    QLabel *readingCaption;
    QLabel *valueLabel;
    QLabel *adLabel;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
    QLabel *loadingLabel;
    QMovie *loadingMovie;
    std::optional<int32> lastAD;
};
