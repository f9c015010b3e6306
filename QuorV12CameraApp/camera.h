#pragma once

#include "cameramedia.h"

#include <QSet>
#include <QString>
#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSlider;
class QStackedWidget;
class QToolButton;
class QVideoWidget;

// The camera program's window: the live picture of a camera above a black
// control panel. The user picks the camera from a menu of the system's video
// inputs, takes photos into `imagePath`, records videos into `videoPath`
// (start, pause, resume, stop, with the elapsed time) and opens four setting
// sliders, which only show their own value.
class Camera : public QWidget
{
    Q_OBJECT

public:
    // On Qt's capture session, or on the simulated camera when
    // QUORV12_SIMULATED_CAMERA=1.
    explicit Camera(QWidget *parent = nullptr);
    // On the given media, which the window takes over.
    explicit Camera(CameraMedia *media, QWidget *parent = nullptr);

    // The video folder and the photos' capture target.
    QString videoPath;
    QString imagePath;

    bool notRecording() const { return m_notRecording; }
    bool paused() const { return m_paused; }

public slots:
    void processCapturedImage(int requestId, const QImage &img);
    void imageSaved(int id, const QString &fileName);
    void cameraDevice();
    void takeImg();
    void videotapeStateChange();
    void stateChange();
    void record();
    void pause();
    void stop();
    void start();
    void updateRecordTime();
    void showSetButton();
    void displayCameraError();
    void updateCameraDevice(QAction *action);
    void setMuted(bool on);
    void color_temperatureValueChange(int value);
    void exposureValueChange(int value);
    void hueValueChange(int value);
    void white_balanceValueChange(int value);

private:
    void buildLayout();
    void initCapture();
    void applyCameraDevice(const CameraInput &device);
    void rebuildDeviceMenu();

    void endRecording();
    void showIdle();
    void recordingFailed(const QString &message);
    void recordingStopped(const QString &file);
    QString newRecordingFile();
    void warn(const QString &title, const QString &text);

    CameraMedia *m_media;

    QWidget *m_main;
    QVideoWidget *m_videoView;
    QLabel *m_previewLabel;
    QWidget *m_controlPanel;
    QToolButton *m_deviceButton;
    QMenu *m_deviceMenu;
    QToolButton *m_takePhotoButton;
    QToolButton *m_pauseButton;
    QToolButton *m_recordButton;
    QLabel *m_recordTimeLabel;
    QToolButton *m_setButton;
    QToolButton *m_whiteBalanceButton;
    QToolButton *m_exposureButton;
    QToolButton *m_colorTemperatureButton;
    QToolButton *m_hueButton;
    QLabel *m_fpsLabel;
    QStackedWidget *m_sliderPages;
    QSlider *m_whiteBalanceSlider;
    QSlider *m_exposureSlider;
    QSlider *m_colorTemperatureSlider;
    QSlider *m_hueSlider;
    QLabel *m_whiteBalanceValue;
    QLabel *m_exposureValue;
    QLabel *m_colorTemperatureValue;
    QLabel *m_hueValue;
    QActionGroup *m_deviceGroup = nullptr;

    const QString m_startIcon;
    const QString m_stopIcon;
    const QString m_pauseIcon;
    const QString m_continueIcon;

    bool m_notRecording = true;
    bool m_paused = false;
    // A stop was asked for; the recorder's report of it is checked for the file.
    bool m_awaitingStop = false;
    // Recording files handed out in this run (a recorder may create its file late).
    QSet<QString> m_recordingFiles;
};
