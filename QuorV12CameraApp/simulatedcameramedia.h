#pragma once

#include "cameramedia.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <functional>

// The camera window's media without a camera (QUORV12_SIMULATED_CAMERA=1 and
// the tests): two made-up video inputs whose camera shows a moving test
// pattern at 30 frames a second, photos of the last frame, and a recorder with
// the states, output location and duration of Qt's media recorder that writes
// a small placeholder file (no video) where a recording would go.
class SimulatedCameraMedia : public CameraMedia
{
    Q_OBJECT

public:
    static constexpr int kFramesPerSecond = 30;

    explicit SimulatedCameraMedia(QObject *parent = nullptr);
    ~SimulatedCameraMedia() override;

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

    // The test pattern: eight colour bars (white, yellow, cyan, green,
    // magenta, red, blue, black), each a column of frameSize().width() / 8,
    // moved 4 pixels to the right with each frame.
    static QSize frameSize();
    static QImage patternFrame(int frameNumber);
    static const QList<QRgb> &patternColours();

    // The system's list changes (the first input becomes the default).
    void setVideoInputs(const QList<CameraInput> &inputs);
    // The camera in use fails: it stops and reports `message`.
    void failCamera(const QString &message);
    // The running recording fails: the recorder stops and reports `message`.
    void failRecording(const QString &message);
    // Milliseconds of a steady clock; the recorder counts its duration on it.
    void setClock(std::function<qint64()> clock);
    bool muted() const { return m_muted; }

private:
    enum class RecorderState { Stopped, Recording, Paused };

    void showNextFrame();
    void endRecording();

    QList<CameraInput> m_inputs;
    CameraInput m_camera;
    bool m_active = false;
    QString m_error;
    QPointer<QVideoWidget> m_output;
    QTimer m_frameTimer;
    int m_frameNumber = 0;
    QImage m_lastFrame;
    int m_photoId = 0;

    QUrl m_recordLocation;
    QFile m_recording;
    RecorderState m_state = RecorderState::Stopped;
    qint64 m_durationBefore = 0; // of the parts before the last resume
    qint64 m_resumedAt = 0;
    QElapsedTimer m_steady;
    std::function<qint64()> m_clock;
    bool m_muted = false;
};
