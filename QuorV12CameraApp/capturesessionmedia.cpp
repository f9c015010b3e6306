/*
 * Carries out CameraMedia with one Qt capture session. useCamera must run before photos or
 * recordings: it puts a new camera and image capture into the session each time and makes the
 * recorder on its first call. Qt's signals are passed on as the base class's own, with error codes
 * dropped and only the message kept.
 */
#include "capturesessionmedia.h"

#include <QAudioInput>
#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaRecorder>
#include <QVideoWidget>

namespace {

// A null device gives an empty id, which is how "no camera" is told.
CameraInput inputOf(const QCameraDevice &device)
{
    return {device.id(), device.description()};
}

} // namespace

CaptureSessionMedia::CaptureSessionMedia(QObject *parent) : CameraMedia(parent), m_audioInput(new QAudioInput(this))
{
    m_session.setAudioInput(m_audioInput);
    // The list of inputs comes from static functions, but the change signal needs an object, which
    // is why m_devices is kept.
    connect(&m_devices, &QMediaDevices::videoInputsChanged, this, &CameraMedia::videoInputsChanged);
}

CaptureSessionMedia::~CaptureSessionMedia() = default;

QList<CameraInput> CaptureSessionMedia::videoInputs() const
{
    QList<CameraInput> inputs;
    for (const QCameraDevice &device : QMediaDevices::videoInputs())
        inputs.append(inputOf(device));
    return inputs;
}

CameraInput CaptureSessionMedia::defaultVideoInput() const
{
    return inputOf(QMediaDevices::defaultVideoInput());
}

void CaptureSessionMedia::useCamera(const CameraInput &input, QVideoWidget *output)
{
    // An input that has gone meanwhile gets the null camera, which reports
    // its error like any other.
    QCameraDevice device;
    for (const QCameraDevice &candidate : QMediaDevices::videoInputs()) {
        if (candidate.id() == input.id)
            device = candidate;
    }
    auto camera = std::make_unique<QCamera>(device);
    // The session gets the new camera before the move below destroys the old one, so it is never
    // left with a deleted camera.
    m_session.setCamera(camera.get());
    connect(camera.get(), &QCamera::errorOccurred, this, &CameraMedia::cameraErrorOccurred);
    m_camera = std::move(camera);

    // The recorder is made once, so its connections and output location outlast a change of
    // camera.
    if (!m_recorder)
        makeRecorder();

    auto capture = std::make_unique<QImageCapture>();
    m_session.setImageCapture(capture.get());
    m_session.setVideoOutput(output);
    connect(capture.get(), &QImageCapture::imageCaptured, this, &CameraMedia::imageCaptured);
    connect(capture.get(), &QImageCapture::imageSaved, this, &CameraMedia::imageSaved);
    connect(capture.get(), &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString &message) { emit photoFailed(message); });
    // Replaces the previous image capture only after the session has switched to the new one.
    m_imageCapture = std::move(capture);

    // Started last, when the output and the error connection are in place, so a failure to start
    // is heard.
    m_camera->start();
}

void CaptureSessionMedia::makeRecorder()
{
    m_recorder = new QMediaRecorder(this);
    m_session.setRecorder(m_recorder);
    connect(m_recorder, &QMediaRecorder::durationChanged, this, &CameraMedia::recordDurationChanged);
    connect(m_recorder, &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString &message) { emit recordingFailed(message); });
    connect(m_recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
        // Pausing and starting also change the state, but only a stop is reported. An unset
        // location turns into an empty file name.
        if (state == QMediaRecorder::StoppedState)
            emit recordingStopped(m_recorder->actualLocation().toLocalFile());
    });
}

CameraInput CaptureSessionMedia::cameraInput() const
{
    // Before the first useCamera there is no camera, and a null input is returned.
    return m_camera ? inputOf(m_camera->cameraDevice()) : CameraInput();
}

bool CaptureSessionMedia::cameraActive() const
{
    return m_camera && m_camera->isActive();
}

QString CaptureSessionMedia::cameraError() const
{
    return m_camera && m_camera->error() != QCamera::NoError ? m_camera->errorString() : QString();
}

void CaptureSessionMedia::capturePhoto(const QString &target)
{
    // The image capture exists only after useCamera, which the window calls while it is being
    // built.
    m_imageCapture->captureToFile(target);
}

void CaptureSessionMedia::setRecordLocation(const QUrl &file)
{
    // The recorder, too, exists only after the first useCamera; the calls below rely on the same
    // order.
    m_recorder->setOutputLocation(file);
}

QUrl CaptureSessionMedia::recordLocation() const
{
    return m_recorder->outputLocation();
}

void CaptureSessionMedia::record()
{
    m_recorder->record();
}

void CaptureSessionMedia::pause()
{
    m_recorder->pause();
}

void CaptureSessionMedia::stop()
{
    m_recorder->stop();
}

qint64 CaptureSessionMedia::recordDuration() const
{
    return m_recorder->duration();
}

void CaptureSessionMedia::setMuted(bool on)
{
    m_audioInput->setMuted(on);
}
