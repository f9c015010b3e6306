/*
 * A timer draws numbered test-pattern images, keeps the latest one and hands it to the video
 * widget's sink; a photo is a copy of that kept image, and a recording is one line of text in an
 * open file. The recorder moves between Stopped, Recording and Paused, and works out its duration
 * on demand from a replaceable millisecond clock, not from counted frames. useCamera() with a
 * listed input has to come first: before it no frame is drawn and capturePhoto() reports a
 * failure. The recorder does not look at the camera, so a recording goes on when the camera is
 * changed or fails.
 */
#include "simulatedcameramedia.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBars = 8;
// Over a width of 640 the pattern is back at its start after 160 frames.
constexpr int kStepPerFrame = 4;

// The back end's own place for a photo or a recording: the first existing
// one of the user's pictures or videos folder, home and the temporary folder.
QString defaultFolder(QStandardPaths::StandardLocation location)
{
    for (const QString &folder :
         {QStandardPaths::writableLocation(location), QDir::homePath(), QDir::tempPath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::tempPath();
}

// "<folder>/<prefix>_0001.<suffix>", the first number not taken yet.
QString freeName(const QString &folder, const QString &prefix, const QString &suffix)
{
    // The name is not reserved, so the caller has to create the file before asking again; past
    // 9999 the number simply grows to five digits.
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("%1/%2_%3.%4").arg(folder, prefix).arg(number, 4, 10, QLatin1Char('0')).arg(suffix);
        if (!QFileInfo::exists(name))
            return name;
    }
}

// Where a capture to `target` goes, as Qt's back ends place it: into an
// existing folder under a name of their own, else the file itself (".jpg"
// added when it has no suffix), or the default place when empty.
QString photoFile(const QString &target)
{
    if (target.isEmpty())
        return freeName(defaultFolder(QStandardPaths::PicturesLocation), QStringLiteral("image"), QStringLiteral("jpg"));
    // The folder test comes before the suffix test: "/c/Pic" gives "/c/Pic/image_0001.jpg" if that
    // folder exists, else "/c/Pic.jpg".
    if (QFileInfo(target).isDir())
        return freeName(target, QStringLiteral("image"), QStringLiteral("jpg"));
    return QFileInfo(target).suffix().isEmpty() ? target + QStringLiteral(".jpg") : target;
}

QVideoFrame videoFrameOf(const QImage &image)
{
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::pixelFormatFromImageFormat(image.format())));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Copied row by row because the frame may pad its lines differently; a row of 640 four-byte
    // pixels is 2560 bytes.
    for (int y = 0; y < image.height(); ++y)
        memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), image.bytesPerLine());
    frame.unmap();
    return frame;
}

} // namespace

SimulatedCameraMedia::SimulatedCameraMedia(QObject *parent)
    : CameraMedia(parent),
      m_inputs{{QByteArrayLiteral("simulated-camera-1"), QStringLiteral("Simulated camera 1")},
               {QByteArrayLiteral("simulated-camera-2"), QStringLiteral("Simulated camera 2")}}
{
    m_steady.start();
    m_clock = [this] { return m_steady.elapsed(); };
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    // Integer division gives 33 ms, slightly faster than 30 frames a second.
    m_frameTimer.setInterval(1000 / kFramesPerSecond);
    connect(&m_frameTimer, &QTimer::timeout, this, &SimulatedCameraMedia::showNextFrame);
}

SimulatedCameraMedia::~SimulatedCameraMedia() = default;

QList<CameraInput> SimulatedCameraMedia::videoInputs() const
{
    return m_inputs;
}

CameraInput SimulatedCameraMedia::defaultVideoInput() const
{
    return m_inputs.isEmpty() ? CameraInput() : m_inputs.first();
}

void SimulatedCameraMedia::useCamera(const CameraInput &input, QVideoWidget *output)
{
    // Stored even when it is not in the list, so cameraInput() returns it while cameraActive() is
    // false.
    m_camera = input;
    m_output = output;
    const bool listed = std::any_of(m_inputs.cbegin(), m_inputs.cend(),
                                    [&input](const CameraInput &known) { return known.id == input.id; });
    // As Qt's camera for the null input: an error from the start, no signal.
    m_active = listed && !input.id.isEmpty();
    m_error = m_active ? QString() : QStringLiteral("No camera detected");
    if (m_active) {
        // Drawn at once, not at the first tick, so that a photo taken straight away has an image.
        showNextFrame();
        m_frameTimer.start();
    } else {
        m_frameTimer.stop();
    }
}

CameraInput SimulatedCameraMedia::cameraInput() const
{
    return m_camera;
}

bool SimulatedCameraMedia::cameraActive() const
{
    return m_active;
}

QString SimulatedCameraMedia::cameraError() const
{
    return m_error;
}

QSize SimulatedCameraMedia::frameSize()
{
    return {640, 480};
}

const QList<QRgb> &SimulatedCameraMedia::patternColours()
{
    static const QList<QRgb> colours{qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(0, 255, 0),
                                     qRgb(255, 0, 255),   qRgb(255, 0, 0),   qRgb(0, 0, 255),   qRgb(0, 0, 0)};
    return colours;
}

QImage SimulatedCameraMedia::patternFrame(int frameNumber)
{
    const QSize size = frameSize();
    const int bar = size.width() / kBars;
    // With bars 80 wide, frame 150 shifts by 600: bar 0 covers 600 to 639, and its second fill at
    // -40 covers 0 to 39.
    const int shift = (frameNumber * kStepPerFrame) % size.width();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < kBars; ++i) {
        const int x = (i * bar + shift) % size.width();
        painter.fillRect(x, 0, bar, size.height(), QColor(patternColours().at(i)));
        if (x + bar > size.width()) // the part that wraps round to the left edge
            painter.fillRect(x - size.width(), 0, bar, size.height(), QColor(patternColours().at(i)));
    }
    return image;
}

void SimulatedCameraMedia::showNextFrame()
{
    m_lastFrame = patternFrame(m_frameNumber++);
    if (m_output)
        m_output->videoSink()->setVideoFrame(videoFrameOf(m_lastFrame));
    if (m_state == RecorderState::Recording)
        emit recordDurationChanged(recordDuration());
}

void SimulatedCameraMedia::capturePhoto(const QString &target)
{
    if (!m_active) {
        emit photoFailed(QStringLiteral("Could not capture in stopped state"));
        return;
    }
    // Reported from the event loop, as by Qt's back ends.
    const int id = ++m_photoId;
    // Taken now, so the photo shows the picture at the call and not a later frame.
    const QImage frame = m_lastFrame;
    QTimer::singleShot(0, this, [this, id, frame, target] {
        emit imageCaptured(id, frame);
        // The name is chosen just before saving, so two queued photos into one folder get
        // different numbers.
        const QString file = photoFile(target);
        if (frame.save(file, "JPG", 95))
            emit imageSaved(id, file);
        else
            emit photoFailed(QStringLiteral("Could not save the image to %1").arg(file));
    });
}

void SimulatedCameraMedia::setRecordLocation(const QUrl &file)
{
    m_recordLocation = file;
}

QUrl SimulatedCameraMedia::recordLocation() const
{
    return m_recordLocation;
}

void SimulatedCameraMedia::record()
{
    if (m_state == RecorderState::Recording)
        return;
    // A paused recording skips this block and goes on in its open file; a location set meanwhile
    // counts from the next start.
    if (m_state == RecorderState::Stopped) {
        const QString file = m_recordLocation.isEmpty()
                                 ? freeName(defaultFolder(QStandardPaths::MoviesLocation), QStringLiteral("video"),
                                            QStringLiteral("mp4"))
                                 : m_recordLocation.toLocalFile();
        m_recording.setFileName(file);
        if (!m_recording.open(QIODevice::WriteOnly)) {
            emit recordingFailed(QStringLiteral("Could not open %1 for writing: %2").arg(file, m_recording.errorString()));
            return;
        }
        // Cleared at the start and not at the stop, so the last duration can still be read after a
        // recording has ended.
        m_durationBefore = 0;
        emit recordDurationChanged(0);
    }
    m_resumedAt = m_clock();
    m_state = RecorderState::Recording;
}

void SimulatedCameraMedia::pause()
{
    if (m_state != RecorderState::Recording)
        return;
    // Must come before the state changes, since recordDuration() adds the running part only while
    // Recording.
    m_durationBefore = recordDuration();
    m_state = RecorderState::Paused;
}

void SimulatedCameraMedia::stop()
{
    if (m_state == RecorderState::Stopped)
        return;
    const qint64 duration = recordDuration();
    m_recording.write(QStringLiteral("Simulated recording of %1 ms, no video.\n").arg(duration).toUtf8());
    endRecording();
}

void SimulatedCameraMedia::endRecording()
{
    m_durationBefore = recordDuration();
    m_state = RecorderState::Stopped;
    const QString file = m_recording.fileName();
    // Closed before the signal, so that a receiver finds the whole content in the file.
    m_recording.close();
    emit recordingStopped(file);
}

qint64 SimulatedCameraMedia::recordDuration() const
{
    // With 65000 ms before a pause and a resume at clock 75000, a clock of 80000 gives 65000 +
    // 5000 = 70000 ms.
    return m_durationBefore + (m_state == RecorderState::Recording ? m_clock() - m_resumedAt : 0);
}

void SimulatedCameraMedia::setMuted(bool on)
{
    m_muted = on;
}

void SimulatedCameraMedia::setVideoInputs(const QList<CameraInput> &inputs)
{
    // The camera in use is left alone even if it is no longer listed; reacting is up to the
    // signal's receiver.
    m_inputs = inputs;
    emit videoInputsChanged();
}

void SimulatedCameraMedia::failCamera(const QString &message)
{
    // The state and text are set before the signal, so a receiver can read them through
    // cameraActive() and cameraError().
    m_active = false;
    m_error = message;
    m_frameTimer.stop();
    emit cameraErrorOccurred();
}

void SimulatedCameraMedia::failRecording(const QString &message)
{
    if (m_state == RecorderState::Stopped)
        return;
    // The recorder has stopped by the time it reports the error.
    endRecording();
    emit recordingFailed(message);
}

// The function must be callable, as it is called without a check, and it should be set while no
// recording runs, since m_resumedAt holds a reading of the earlier clock.
void SimulatedCameraMedia::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}
