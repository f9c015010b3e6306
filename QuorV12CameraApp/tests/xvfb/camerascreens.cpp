// The camera window on a virtual X screen. On the simulated camera: the live
// picture moves, a photo lands in the image folder at the frame's size with
// the test pattern in it, and the preview shows it. On Qt's own back end of
// this machine, which has no camera: an empty device menu, and a recording is
// refused with the camera's error. The screenshots stay in CAMERA_SCREENSHOTS.
#include "camera.h"
#include "capturesessionmedia.h"
#include "simulatedcameramedia.h"

#include "cameraarguments.h"

#include "testing/dialogdriver.h"
#include "testing/layoutchecks.h"
#include "testing/screenshotchecks.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

QString shotFile(const QString &name)
{
    const QString folder = qEnvironmentVariable("CAMERA_SCREENSHOTS", QDir::tempPath());
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

QImage grab(const QString &name)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shot.save(shotFile(name))) << name.toStdString();
    return shot;
}

// The screen once `shows` holds for it (the window draws later on a busy
// machine), up to 5 s, written as `name`; the last one taken when it never did.
QImage grabOnce(const QString &name, const std::function<bool(const QImage &)> &shows)
{
    QImage shot;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            return shows(shot);
        },
        5000))
        << name.toStdString() << ": the screen never showed it";
    EXPECT_TRUE(shot.save(shotFile(name))) << name.toStdString();
    return shot;
}

// The share of the area's pixels near each of the pattern's colours.
QList<double> patternShares(const QImage &image, const QRect &area)
{
    const QList<QRgb> &colours = SimulatedCameraMedia::patternColours();
    QList<int> counts(colours.size(), 0);
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (int i = 0; i < colours.size(); ++i) {
                if (qAbs(qRed(pixel) - qRed(colours[i])) < 40 && qAbs(qGreen(pixel) - qGreen(colours[i])) < 40 &&
                    qAbs(qBlue(pixel) - qBlue(colours[i])) < 40)
                    ++counts[i];
            }
        }
    }
    QList<double> shares;
    for (int count : counts)
        shares.append(double(count) / (inside.width() * inside.height()));
    return shares;
}

// Every colour bar covers close to an eighth of the area.
constexpr double kShareTolerance = 0.03;
void expectPattern(const QImage &image, const QRect &area)
{
    const QList<double> shares = patternShares(image, area);
    for (int i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(shares[i], 1.0 / 8, kShareTolerance) << "colour " << i;
}
bool showsPattern(const QImage &image, const QRect &area)
{
    const QList<double> shares = patternShares(image, area);
    return std::all_of(shares.begin(), shares.end(),
                       [](double share) { return qAbs(share - 1.0 / 8) <= kShareTolerance; });
}

// Returns once the camera's live picture has had `frames` more frames.
void waitForFrames(const QVideoWidget *video, int frames)
{
    int shown = 0;
    const QMetaObject::Connection counting =
        QObject::connect(video->videoSink(), &QVideoSink::videoFrameChanged, [&shown] { ++shown; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown >= frames; }, 5000)) << shown << " frames";
    QObject::disconnect(counting);
    DialogDriver::deliverPosted(); // their paints
}

TEST(CameraScreens, TheSimulatedCameraMovesAndItsPhotoIsSavedAndShown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("pictures"));
    auto *media = new SimulatedCameraMedia;
    Camera window(media);
    window.imagePath = folder.filePath("pictures");
    window.setWindowTitle("QuorV12");
    window.move(0, 0);
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QVideoWidget *video = window.findChild<QVideoWidget *>("videoView");
    const QRect picture = onScreen(video);
    // The live picture drawn, then drawn again further on.
    const QImage first = grabOnce("camera-simulated-1.png", [&](const QImage &shot) { return showsPattern(shot, picture); });
    const QImage second = grabOnce("camera-simulated-2.png", [&](const QImage &shot) {
        return showsPattern(shot, picture) && shot.copy(picture) != first.copy(picture);
    });
    expectPattern(first, picture);
    expectPattern(second, picture);
    EXPECT_NE(first.copy(picture), second.copy(picture)) << "the picture did not move";

    QTest::mouseClick(window.findChild<QToolButton *>("takePhotoButton"), Qt::LeftButton);
    const QDir pictures(window.imagePath);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pictures.isEmpty(); }, 5000));
    const QStringList photos = pictures.entryList(QDir::Files);
    ASSERT_EQ(photos, QStringList{"image_0001.jpg"});
    const QImage photo(pictures.filePath(photos.first()));
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), SimulatedCameraMedia::frameSize());
    expectPattern(photo.convertToFormat(QImage::Format_RGB32), photo.rect());

    // The preview: the still, scaled to fit the picture's area, centred over the
    // live picture; it stays the same while the camera goes on.
    const QLabel *preview = window.findChild<QLabel *>("previewLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible() && !preview->pixmap().isNull(); }, 2000));
    QSize still;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            still = preview->pixmap().size();
            return still.width() == video->width() || still.height() == video->height();
        },
        5000))
        << still.width() << "x" << still.height();
    const QPoint corner((preview->width() - still.width()) / 2, (preview->height() - still.height()) / 2);
    const QRect stillOnScreen = QRect(preview->mapToGlobal(corner), still) & onScreen(preview);
    const QImage withPhoto =
        grabOnce("camera-simulated-photo.png", [&](const QImage &shot) { return showsPattern(shot, stillOnScreen); });
    waitForFrames(video, 10); // a third of a second of the camera going on
    const QImage later = grab("camera-simulated-photo-later.png");
    expectPattern(withPhoto, stillOnScreen);
    EXPECT_EQ(withPhoto.copy(stillOnScreen), later.copy(stillOnScreen)) << "the preview is not a still";
}

TEST(CameraScreens, WithoutACameraTheMenuIsEmptyAndARecordingIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Camera window(new CaptureSessionMedia);
    window.videoPath = folder.path();
    window.setWindowTitle("QuorV12");
    window.move(0, 0);
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DialogDriver::deliverPosted(); // what the start set off
    EXPECT_TRUE(window.findChild<QMenu *>("deviceMenu")->actions().isEmpty());

    QString warning;
    DialogDriver driver;
    driver.then("cameraWarning", [&warning](QWidget *dialog) {
        warning = qobject_cast<QMessageBox *>(dialog)->text();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        grabOnce("camera-no-camera-record.png",
                 [&](const QImage &shot) { return distinctColours(shot, onScreen(dialog)) > 20; });
        qobject_cast<QMessageBox *>(dialog)->accept();
    });
    QTest::mouseClick(window.findChild<QToolButton *>("recordButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.finished() || !driver.failures().isEmpty(); }, 6000));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(warning.endsWith("No camera detected")) << warning.toStdString();
    EXPECT_TRUE(window.notRecording());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace

// The window as the main program starts it on a classroom laptop's
// 1366 × 768 screen with a window manager, in the language CAMERA_LANGUAGE
// names (the built translations of CAMERA_PROGRAM_FOLDER), on the simulated
// camera: idle with its setting buttons and a slider page shown, then
// recording, then its choice of camera; and its notice that a recording is
// refused without a camera. Each screen read from the window's own widgets: nothing outside
// the screen or its parent, no text cut (also none it paints itself), none
// below the body size (10 pt), every icon drawn and every icon button named.
TEST(CameraLayout, EveryTextWholeAtTheBodySizeAndEveryCommandNamed)
{
    const QString language = qEnvironmentVariable("CAMERA_LANGUAGE");
    ASSERT_FALSE(language.isEmpty());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(CAMERA_PROGRAM_FOLDER));
    installCameraTranslators(*QCoreApplication::instance(), language);
    QDir::setCurrent(previous);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("videos"));
    Camera window(new SimulatedCameraMedia);
    window.videoPath = folder.filePath("videos");
    window.imagePath = folder.filePath("pictures");
    window.setWindowTitle("QuorV12");
    window.showNormal();
    ASSERT_TRUE(framedAndStill(&window, 10000));

    const auto check = [&](const QString &step) {
        DialogDriver::deliverPosted();
        ASSERT_TRUE(framedAndStill(&window, 10000)) << step.toStdString();
        grabScreen(shotFile(QStringLiteral("camera-layout-%1-%2.png").arg(language, step)));
        const QStringList faults = layoutFaults(&window, 2.0);
        EXPECT_TRUE(faults.isEmpty()) << step.toStdString() << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    };
    QTest::mouseClick(window.findChild<QToolButton *>("whiteBalanceButton"), Qt::LeftButton);
    check(QStringLiteral("idle"));

    QToolButton *record = window.findChild<QToolButton *>("recordButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<SimulatedCameraMedia *>()->cameraActive(); }, 5000));
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.notRecording(); }, 5000));
    check(QStringLiteral("recording"));
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.notRecording(); }, 5000));

    // The choice of camera, dropped down from its button (read from inside
    // the menu's own loop).
    DialogDriver cameras(10000);
    cameras.then("deviceMenu", [&](QWidget *menu) {
        ASSERT_TRUE(framedAndStill(menu, 10000));
        grabScreen(shotFile(QStringLiteral("camera-layout-%1-cameras.png").arg(language)));
        const QStringList faults = layoutFaults(menu, 2.0);
        EXPECT_TRUE(faults.isEmpty()) << "cameras:\n" << faults.join(QLatin1Char('\n')).toStdString();
        menu->close();
    });
    QTest::mouseClick(window.findChild<QToolButton *>("deviceButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cameras.finished() || !cameras.failures().isEmpty(); }, 15000));
    EXPECT_TRUE(cameras.finished()) << cameras.report();

    // Its notice, on a computer without a camera: a recording is refused.
    Camera without(new CaptureSessionMedia);
    without.videoPath = folder.filePath("videos");
    without.setWindowTitle("QuorV12");
    without.showNormal();
    ASSERT_TRUE(framedAndStill(&without, 10000));
    DialogDriver notice(10000);
    notice.then("cameraWarning", [&](QWidget *box) {
        ASSERT_TRUE(framedAndStill(box, 10000));
        grabScreen(shotFile(QStringLiteral("camera-layout-%1-warning.png").arg(language)));
        const QStringList faults = layoutFaults(box, 2.0);
        EXPECT_TRUE(faults.isEmpty()) << "warning:\n" << faults.join(QLatin1Char('\n')).toStdString();
        qobject_cast<QMessageBox *>(box)->accept();
    });
    QTest::mouseClick(without.findChild<QToolButton *>("recordButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.finished() || !notice.failures().isEmpty(); }, 15000));
    EXPECT_TRUE(notice.finished()) << notice.report();
}
