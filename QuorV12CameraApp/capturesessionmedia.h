#pragma once

#include "cameramedia.h"

#include <QMediaCaptureSession>
#include <QMediaDevices>

#include <memory>

class QAudioInput;
class QCamera;
class QImageCapture;
class QMediaRecorder;

// The camera window's media on Qt Multimedia: one capture session joins the
// camera in use, the audio input, an image capture and the media recorder.
class CaptureSessionMedia : public CameraMedia
{
    Q_OBJECT

public:
    explicit CaptureSessionMedia(QObject *parent = nullptr);
    ~CaptureSessionMedia() override;

    QList<CameraInput> videoInputs() const override;
    CameraInput defaultVideoInput() const override;
    void useCamera(const CameraInput &input, QVideoWidget *output) override;
    CameraInput cameraInput() const override;
    bool cameraActive() const override;
    QString cameraError() const override;
    void capturePhoto(const QString &target) override;
    void setRecordLocation(const QUrl &file) override;
    QUrl recordLocation() const override;
    void record() override;
    void pause() override;
    void stop() override;
    qint64 recordDuration() const override;
    void setMuted(bool on) override;

private:
    void makeRecorder();

    QMediaDevices m_devices;
    QMediaCaptureSession m_session;
    QAudioInput *m_audioInput;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_imageCapture;
    QMediaRecorder *m_recorder = nullptr;
};
