#pragma once

// The playback page's bar: the settings of the recorded collection shown
// read-only, the start and stop buttons, a progress bar and the playback
// speed (0.5x to 2x).

#include "toolbarwidget.h"

class QProgressBar;

class palybackToolBarWidget : public toolBarWidget
{
    Q_OBJECT

public:
    explicit palybackToolBarWidget(QWidget *parent = nullptr);

    void setProgressRange(int minimum, int maximum);
    void setProgressValue(int value);
    void setStartButtonEnabled(bool enabled);
    void setStopButtonEnabled(bool enabled);
    void setSingleButtonEnabled(bool enabled);
    void hideCollectControls();
    // mode 1: time, otherwise points; each combo shows the one given text.
    void setCollectModeText(int mode, const QString &limitText, const QString &intervalText);
    double speed() const;
    // Back to 1x (both steppers enabled); emits speedChanged.
    void resetSpeed();

signals:
    void speedChanged(double speed);

public slots:
    void radioButtonToggled(int id, bool checked);
    void quickenButtonClicked();
    void decelerateButtonClicked();

private:
    void showSpeed();

    QProgressBar *progressBar = nullptr;
    QToolButton *decelerateButton = nullptr;
    QToolButton *quickenButton = nullptr;
    QLabel *speedLabel = nullptr;
    int speedIndex = 2; // into playbackSpeedFactors: 1x
};
