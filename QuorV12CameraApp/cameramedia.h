#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

class QVideoWidget;

// One of the system's video inputs; a null input (empty id) stands for "no
// camera".
struct CameraInput
{
    QByteArray id;
    QString description;
};
Q_DECLARE_METATYPE(CameraInput)

// What the camera window asks of the media: the system's video inputs, the
// camera in use with its live picture, photos, and a recorder that keeps its
// output location, duration and state as Qt's media recorder does. Its real
// form is Qt's capture session; SimulatedCameraMedia stands in where there is
// no camera.
class CameraMedia : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The system's video inputs in its order, and its default one (null when
    // there is none).
    virtual QList<CameraInput> videoInputs() const = 0;
    virtual CameraInput defaultVideoInput() const = 0;

    // Makes a camera for `input` in place of the current one, shows its
    // picture on `output` and starts it. The recorder is made with the first
    // camera and kept; photos are taken from the camera in use.
    virtual void useCamera(const CameraInput &input, QVideoWidget *output) = 0;
    virtual CameraInput cameraInput() const = 0;
    virtual bool cameraActive() const = 0;
    // The camera's error text; empty while it reports no error.
    virtual QString cameraError() const = 0;

    // A photo to `target`: a folder (the back end names the file), a file, or
    // empty for the back end's default place.
    virtual void capturePhoto(const QString &target) = 0;

    // Applies to the next recording started while none runs; empty: the
    // recorder's default place.
    virtual void setRecordLocation(const QUrl &file) = 0;
    virtual QUrl recordLocation() const = 0;
    // Starts a recording, or resumes a paused one.
    virtual void record() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual qint64 recordDuration() const = 0;

    virtual void setMuted(bool on) = 0;

signals:
    void videoInputsChanged();
    void cameraErrorOccurred();
    void imageCaptured(int id, const QImage &image);
    void imageSaved(int id, const QString &fileName);
    void photoFailed(const QString &message);
    void recordDurationChanged(qint64 ms);
    void recordingFailed(const QString &message);
    // The recorder has stopped; `file` is the recording's file (empty when
    // the recorder did not say).
    void recordingStopped(const QString &file);
};
