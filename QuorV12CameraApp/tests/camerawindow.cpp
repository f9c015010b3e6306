// The camera window on the simulated camera, offscreen: the record and pause
// buttons with their icons and flags, the recordings' names, the time label,
// the device menu, the sliders and the settings button, and the warnings of
// camera, recorder and photo failures.
#include "camera.h"
#include "simulatedcameramedia.h"

#include "testing/dialogdriver.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVideoSink>
#include <QVideoWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 kHour = 3600 * 1000;

// QIcon has no comparison of its own, so icons are compared by their pixels, drawn at one fixed
// size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(60, 60)).toImage();
}

bool showsIcon(const QToolButton *button, const char *resource)
{
    return iconImage(button->icon()) == iconImage(QIcon(QString::fromLatin1(resource)));
}

// A file that cannot be opened reads as empty, so an empty result alone does not tell whether the
// file exists.
QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Warning
{
    QString title;
    QString text;
};

// Each test gets its own folder, simulated media and window. The tests act on the window by clicks
// and on the media by its fail and list calls, and time passes for the recorder only when a test
// advances `clock`.
class CameraWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("videos"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("pictures"));
        media = new SimulatedCameraMedia;
        // Set before the window gets the media, so that no duration is ever measured on the real
        // clock.
        media->setClock([this] { return clock; });
        window = std::make_unique<Camera>(media);
        window->videoPath = folder.filePath("videos");
        window->imagePath = folder.filePath("pictures");
        window->show();
        // The tests click on buttons and ask isVisible(), which is true only for widgets whose
        // window is shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Widgets are found by object name at each call. A wrong name is reported with its text, and
    // the null pointer goes back to the caller.
    template<typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QToolButton *button(const char *name) const { return child<QToolButton>(name); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }
    QList<QAction *> menuEntries() const { return child<QMenu>("deviceMenu")->actions(); }
    // This is the location last set, which is not always the file being written: it changes when a
    // paused recording is resumed, and it is empty when the recorder picks its own place.
    QString recordingFile() const { return media->recordLocation().toLocalFile(); }

    // Runs `call` and returns the warnings it raised, each answered with OK.
    QList<Warning> warningsOf(const std::function<void()> &call, int expected)
    {
        QList<Warning> warnings;
        DialogDriver driver;
        // The answers are queued before the call, one for each expected warning, so that a message
        // box which blocks inside the call is answered too.
        for (int i = 0; i < expected; ++i) {
            driver.then(QStringLiteral("cameraWarning"), [&warnings](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                warnings.append({box->windowTitle(), box->text()});
                box->accept();
            });
        }
        call();
        // Ends as soon as all the answers are used up or the driver reports a failure, and after
        // six seconds at the latest; the next line tells these cases apart.
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.finished() || !driver.failures().isEmpty(); }, 6000));
        EXPECT_TRUE(driver.finished()) << driver.report();
        // No further warning follows: not from what the call queued, nor
        // from the frames after it while the camera runs.
        DialogDriver::deliverPosted();
        // Without an active camera the frame timer stands still, and waiting for frames would only
        // run into its time limit.
        if (media->cameraActive())
            waitForFrames(3);
        EXPECT_EQ(DialogDriver::findVisible(QStringLiteral("cameraWarning")), nullptr);
        EXPECT_TRUE(driver.failures().isEmpty()) << driver.report();
        return warnings;
    }

    // Returns once the live picture has had `frames` more frames (the
    // recorder reports its duration with each).
    void waitForFrames(int frames)
    {
        // The media gives a frame to the sink first and reports the duration after it, so at the
        // moment a frame is counted its own duration may still be on the way. A caller that needs
        // a new duration should ask for two frames.
        int shown = 0;
        const QMetaObject::Connection counting = QObject::connect(
            child<QVideoWidget>("videoView")->videoSink(), &QVideoSink::videoFrameChanged, [&shown] { ++shown; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown >= frames; }, 5000)) << shown << " frames";
        // The connection has to go before the return, because its lambda writes to the local
        // counter.
        QObject::disconnect(counting);
    }

    void expectIdle() const
    {
        EXPECT_TRUE(window->notRecording());
        EXPECT_FALSE(window->paused());
        EXPECT_TRUE(showsIcon(button("recordButton"), ":/new/prefix1/Camera_Start"));
        // isHidden() asks whether the button itself was hidden, whatever the state of the window
        // around it.
        EXPECT_TRUE(button("pauseButton")->isHidden());
    }

    // The order of these members matters: the window is destroyed first, while the folder and the
    // clock, which the media's clock function reads through the fixture, still exist.
    QTemporaryDir folder;
    qint64 clock = 0;
    SimulatedCameraMedia *media = nullptr;
    std::unique_ptr<Camera> window;
};

TEST_F(CameraWindow, RecordAndPauseButtonsFollowTheirTable)
{
    // The rows are one continuous story, each starting from the state the row before left, so they
    // cannot be reordered or run singly.
    const struct
    {
        const char *press; // recordButton, pauseButton or nullptr for the state after construction
        const char *recordIcon;
        bool pauseShown;
        const char *pauseIcon;
        bool notRecording, paused;
    } steps[] = {
        {nullptr, ":/new/prefix1/Camera_Start", false, ":/new/prefix1/Camera_Pause", true, false},
        {"recordButton", ":/new/prefix1/Camera_Stop", true, ":/new/prefix1/Camera_Pause", false, false},
        {"pauseButton", ":/new/prefix1/Camera_Stop", true, ":/new/prefix1/Camera_Continue", false, true},
        {"pauseButton", ":/new/prefix1/Camera_Stop", true, ":/new/prefix1/Camera_Pause", false, false},
        {"pauseButton", ":/new/prefix1/Camera_Stop", true, ":/new/prefix1/Camera_Continue", false, true},
        // Stopping while paused clears the pause: the next recording starts
        // with the pause icon and its first press pauses.
        {"recordButton", ":/new/prefix1/Camera_Start", false, ":/new/prefix1/Camera_Pause", true, false},
        {"recordButton", ":/new/prefix1/Camera_Stop", true, ":/new/prefix1/Camera_Pause", false, false},
        {"pauseButton", ":/new/prefix1/Camera_Stop", true, ":/new/prefix1/Camera_Continue", false, true},
        {"recordButton", ":/new/prefix1/Camera_Start", false, ":/new/prefix1/Camera_Pause", true, false},
    };
    int step = 0;
    for (const auto &s : steps) {
        SCOPED_TRACE(step++);
        if (s.press)
            QTest::mouseClick(button(s.press), Qt::LeftButton);
        EXPECT_TRUE(showsIcon(button("recordButton"), s.recordIcon));
        EXPECT_EQ(button("pauseButton")->isVisible(), s.pauseShown);
        // The icon is checked while the button is hidden as well, since that is the one the next
        // recording will show.
        EXPECT_TRUE(showsIcon(button("pauseButton"), s.pauseIcon));
        EXPECT_EQ(window->notRecording(), s.notRecording);
        EXPECT_EQ(window->paused(), s.paused);
    }
    // Two recordings, each in a file of its own with the recorder's content.
    const QStringList files = QDir(window->videoPath).entryList(QDir::Files);
    // The table starts two recordings and resumes the first one once. Two files mean that the
    // resume opened no third one, and that the second start did not overwrite the first file even
    // within the same second.
    EXPECT_EQ(files.size(), 2) << files.join(", ").toStdString();
    for (const QString &file : files)
        EXPECT_TRUE(contentOf(window->videoPath + "/" + file).startsWith("Simulated recording")) << file.toStdString();
}

TEST_F(CameraWindow, RecordingsAreNamedByTheirStartAndNeverShareAName)
{
    // The names carry whole seconds, so a start at 10:00:00.900 is named 10-00-00 and would seem
    // to lie before the test; a second of room on each side allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QToolButton *record = button("recordButton");
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(record, Qt::LeftButton);
        names.append(recordingFile());
        if (i == 1) {
            // Resuming sets a new output location; the paused recording
            // goes on in its own file.
            QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
            QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
            EXPECT_NE(recordingFile(), names.last());
        }
        QTest::mouseClick(record, Qt::LeftButton);
    }
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // The optional "_<number>" is for names already taken. It stays outside the first group, so
    // that group can be read as a date.
    const QRegularExpression name(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(_\\d+)?\\.mp4$"));
    for (const QString &file : names) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(QFileInfo(file).absolutePath(), window->videoPath);
        const QRegularExpressionMatch match = name.match(QFileInfo(file).fileName());
        ASSERT_TRUE(match.hasMatch());
        const QDateTime started = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh-mm-ss"));
        EXPECT_TRUE(started >= before && started <= after) << match.captured(1).toStdString();
        EXPECT_TRUE(contentOf(file).startsWith("Simulated recording"));
    }
    // Three different names and three files: the extra location set by the resume must not have
    // left a file behind.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), 3);
    EXPECT_EQ(QDir(window->videoPath).entryList(QDir::Files).size(), 3);
}

TEST_F(CameraWindow, WithoutAVideoFolderTheRecorderChoosesItsOwnPlace)
{
    // On Unix the home folder comes from HOME. The new one is empty, so the recorder finds no
    // videos folder in it and falls back to the home folder itself, where the first free name is
    // video_0001.mp4.
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    window->videoPath.clear();
    QTest::mouseClick(button("recordButton"), Qt::LeftButton);
    EXPECT_TRUE(media->recordLocation().isEmpty());
    QTest::mouseClick(button("recordButton"), Qt::LeftButton);
    // The environment belongs to the whole process, so it is put back before the checks and later
    // tests see the real home folder.
    qputenv("HOME", previousHome);
    const QStringList files = QDir(home.path()).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{"video_0001.mp4"});
    EXPECT_TRUE(contentOf(home.filePath("video_0001.mp4")).startsWith("Simulated recording"));
}

TEST_F(CameraWindow, TheTimeLabelShowsTheRecordedDurationAndKeepsItAfterStop)
{
    QLabel *time = label("recordTimeLabel");
    EXPECT_TRUE(time->text().isEmpty());
    // Times add up over the rows: 65 s, then 10 s paused, then 25 hours make 25:01:05 of
    // recording, shown as 01::01::05 because whole days drop out. The second recording counts from
    // zero, so 25 hours alone give 01::00::00.
    const struct
    {
        const char *press;
        qint64 advance;
        const char *shown;
    } steps[] = {
        {"recordButton", 0, "00::00::00"},
        {nullptr, 65 * 1000, "00::01::05"},
        {"pauseButton", 0, "00::01::05"},
        {nullptr, 10 * 1000, "00::01::05"}, // paused time does not count
        {"pauseButton", 0, "00::01::05"},
        {nullptr, 25 * kHour, "01::01::05"}, // a day starts again from 00::00::00
        {"recordButton", 0, "01::01::05"},
        {nullptr, 5 * 1000, "01::01::05"},
        {"recordButton", 0, "00::00::00"},
        {nullptr, 25 * kHour, "01::00::00"},
    };
    int step = 0;
    for (const auto &s : steps) {
        SCOPED_TRACE(step++);
        if (s.press)
            QTest::mouseClick(button(s.press), Qt::LeftButton);
        clock += s.advance;
        // Where the text should stay as it was, the wait below would succeed at once; these frames
        // give a wrong update the time to show itself.
        waitForFrames(2); // a whole one after the press and the clock's step
        EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() == QLatin1String(s.shown); }, 1000))
            << time->text().toStdString();
    }
}

TEST_F(CameraWindow, TheDeviceMenuFollowsTheSystemsInputs)
{
    const CameraInput one{"simulated-camera-1", "Simulated camera 1"};
    const CameraInput two{"simulated-camera-2", "Simulated camera 2"};
    const CameraInput three{"usb-3", "USB camera 3"};
    // Puts the menu into words, with "*" before a checked entry. The entries are fetched anew each
    // time, since a change of inputs may replace the actions.
    const auto menu = [this] {
        QStringList entries;
        for (const QAction *entry : menuEntries())
            entries.append((entry->isChecked() ? "*" : "") + entry->text());
        return entries;
    };
    EXPECT_EQ(menu(), (QStringList{"*Simulated camera 1", "Simulated camera 2"}));
    EXPECT_EQ(media->cameraInput().id, one.id);

    menuEntries().at(1)->trigger();
    EXPECT_EQ(media->cameraInput().id, two.id);
    EXPECT_EQ(menu(), (QStringList{"Simulated camera 1", "*Simulated camera 2"}));

    // Each row starts from the camera the row before left in use. The first puts another input at
    // the head of the list, making it the default, and shows that the camera in use is kept all
    // the same.
    const struct
    {
        const char *what;
        QList<CameraInput> inputs;
        QStringList entries;
        QByteArray camera;
    } changes[] = {
        {"several inputs: only the one in use is checked", {three, two}, {"USB camera 3", "*Simulated camera 2"},
         two.id},
        {"several without the one in use: nothing checked, no change", {one, three},
         {"Simulated camera 1", "USB camera 3"}, two.id},
        {"a single input not in use: checked, and the default camera taken", {three}, {"*USB camera 3"}, three.id},
        {"the single input in use", {three}, {"*USB camera 3"}, three.id},
        {"no inputs: an empty menu, the camera kept", {}, {}, three.id},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        // The media sends its signal within this call, so the menu and the camera are checked
        // without waiting.
        media->setVideoInputs(c.inputs);
        EXPECT_EQ(menu(), c.entries);
        EXPECT_EQ(media->cameraInput().id, c.camera);
    }
}

TEST_F(CameraWindow, AChoiceDuringARecordingStopsItAListChangeNever)
{
    QTest::mouseClick(button("recordButton"), Qt::LeftButton);
    const QString first = recordingFile();
    clock += 2000;
    // A single input that is not in use makes the window change the camera, here in the middle of
    // a recording.
    media->setVideoInputs({{"usb-3", "USB camera 3"}});
    EXPECT_EQ(media->cameraInput().id, QByteArray("usb-3")); // the camera changed under the recording
    EXPECT_FALSE(window->notRecording());
    EXPECT_TRUE(contentOf(first).isEmpty()); // still being recorded

    // Two inputs are needed for a choice; the one in use is among them, so this change alone
    // leaves the camera as it is.
    media->setVideoInputs({{"usb-3", "USB camera 3"}, {"usb-4", "USB camera 4"}});
    clock += 3000;
    menuEntries().at(1)->trigger();
    EXPECT_EQ(media->cameraInput().id, QByteArray("usb-4"));
    expectIdle();
    // 2000 ms before and 3000 ms after the list changes make 5000. A recording ended by the first
    // change would have said 2000.
    EXPECT_EQ(contentOf(first), "Simulated recording of 5000 ms, no video.\n");
}

TEST_F(CameraWindow, SlidersChangeOnlyTheirLabels)
{
    const struct
    {
        const char *slider;
        const char *value;
        int minimum, initial, maximum;
    } sliders[] = {{"whiteBalanceSlider", "whiteBalanceValue", 2000, 4000, 8000},
                   {"exposureSlider", "exposureValue", -40, 0, 40},
                   {"colorTemperatureSlider", "colorTemperatureValue", -50, 0, 50},
                   {"hueSlider", "hueValue", -50, 0, 50}};
    for (const auto &s : sliders) {
        SCOPED_TRACE(s.slider);
        QSlider *slider = child<QSlider>(s.slider);
        EXPECT_EQ(slider->minimum(), s.minimum);
        EXPECT_EQ(slider->maximum(), s.maximum);
        EXPECT_EQ(label(s.value)->text(), QString::number(s.initial));
        // One step outside each end must stop at the end: for the white balance 1999 shows 2000
        // and 8001 shows 8000, while the last value, 10000 / 3, shows 3333.
        for (int value : {s.minimum - 1, s.minimum, s.maximum, s.maximum + 1, (s.minimum + s.maximum) / 3}) {
            slider->setValue(value);
            EXPECT_EQ(label(s.value)->text(), QString::number(qBound(s.minimum, value, s.maximum)));
        }
        slider->setValue(s.initial);
    }
    // Looks at the labels again after all the sliders have moved: the white balance must still
    // read 4000 and not the 0 of a later slider.
    for (const auto &s : sliders)
        EXPECT_EQ(label(s.value)->text(), QString::number(s.initial));
    EXPECT_TRUE(media->cameraActive());
    EXPECT_TRUE(window->notRecording());
}

TEST_F(CameraWindow, TheSettingsButtonHidesAndShowsTheSettingButtons)
{
    const char *const settings[] = {"whiteBalanceButton", "exposureButton", "colorTemperatureButton", "hueButton"};
    const auto shown = [&] {
        QList<bool> visible;
        for (const char *name : settings)
            visible.append(button(name)->isVisible());
        visible.append(label("fpsLabel")->isVisible());
        return visible;
    };
    QStackedWidget *pages = child<QStackedWidget>("sliderPages");
    EXPECT_TRUE(pages->isHidden());
    // Five stands for the four setting buttons and the frame rate label, which are hidden and
    // shown together.
    EXPECT_EQ(shown(), QList<bool>(5, true));
    EXPECT_EQ(label("fpsLabel")->text(), "FPS: 30");

    QTest::mouseClick(button("exposureButton"), Qt::LeftButton);
    EXPECT_TRUE(pages->isVisible());
    // The pages are in the order of the buttons in `settings`: exposure is 1 and hue is 3.
    EXPECT_EQ(pages->currentIndex(), 1);
    QTest::mouseClick(button("hueButton"), Qt::LeftButton);
    EXPECT_EQ(pages->currentIndex(), 3);

    // Taken before the others are hidden, to compare the place of the button afterwards.
    const QRect settingsPlace = button("setButton")->geometry();
    QTest::mouseClick(button("setButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), QList<bool>(5, false));
    EXPECT_TRUE(pages->isHidden());
    EXPECT_TRUE(button("setButton")->isVisible());
    DialogDriver::deliverPosted(); // the row laid out again
    // The hidden ones keep their places in the row.
    EXPECT_EQ(button("setButton")->x(), settingsPlace.x());
    EXPECT_EQ(button("setButton")->width(), settingsPlace.width());

    QTest::mouseClick(button("setButton"), Qt::LeftButton);
    EXPECT_EQ(shown(), QList<bool>(5, true));
    // Showing the buttons again does not reopen the slider page that was open before; that takes a
    // new click on one of them.
    EXPECT_TRUE(pages->isHidden());
}

TEST_F(CameraWindow, ACameraErrorIsShownWithItsText)
{
    const QList<Warning> warnings = warningsOf([this] { media->failCamera("The camera was unplugged"); }, 1);
    ASSERT_EQ(warnings.size(), 1);
    // No translator is installed in these tests, so the title is the source text.
    EXPECT_EQ(warnings[0].title, "Camera Error");
    EXPECT_EQ(warnings[0].text, "The camera was unplugged");
}

TEST_F(CameraWindow, FailuresWarnAndLeaveTheRecordButtonIdle)
{
    QToolButton *record = button("recordButton");
    // A recorder error, once.
    QTest::mouseClick(record, Qt::LeftButton);
    // Paused first, so that the failure has to clear the pause as well as the recording.
    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    // The media sends recordingStopped and then recordingFailed, and the file it leaves is empty.
    // The window has to make a single warning of the two, with the text of the second.
    QList<Warning> warnings = warningsOf([this] { media->failRecording("No space left on the disk"); }, 1);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].title, "录像失败");
    EXPECT_EQ(warnings[0].text, "No space left on the disk");
    expectIdle();

    // A recording whose file is gone when it stops.
    QTest::mouseClick(record, Qt::LeftButton);
    const QString file = recordingFile();
    // On Unix an open file can be removed: the recorder still writes and closes without an error,
    // and only a look at the path after the stop shows that nothing is there.
    ASSERT_TRUE(QFile::remove(file));
    warnings = warningsOf([record] { QTest::mouseClick(record, Qt::LeftButton); }, 1);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].title, "录像失败");
    EXPECT_TRUE(warnings[0].text.contains(file)) << warnings[0].text.toStdString();
    expectIdle();

    // A video folder that does not exist: the recorder cannot start.
    window->videoPath = folder.filePath("missing");
    warnings = warningsOf([record] { QTest::mouseClick(record, Qt::LeftButton); }, 1);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].text.contains(folder.filePath("missing"))) << warnings[0].text.toStdString();
    expectIdle();
}

TEST_F(CameraWindow, WithoutALiveCameraNothingIsRecordedOrPhotographed)
{
    // The returned list is not needed here, as warningsOf() itself checks that exactly one warning
    // came.
    warningsOf([this] { media->failCamera("The camera was unplugged"); }, 1);
    // The simulated recorder would start without a camera, so it is the window that has to refuse
    // here and pass on the camera's own error.
    QList<Warning> warnings = warningsOf([this] { QTest::mouseClick(button("recordButton"), Qt::LeftButton); }, 1);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].title, "录像失败");
    // Only the end is compared, which leaves room for words of the window before the camera's
    // text.
    EXPECT_TRUE(warnings[0].text.endsWith("The camera was unplugged")) << warnings[0].text.toStdString();
    expectIdle();

    warnings = warningsOf([this] { QTest::mouseClick(button("takePhotoButton"), Qt::LeftButton); }, 1);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].title, "拍照失败");
    // Neither attempt may leave a file, not even the empty one that the recorder creates on
    // opening.
    EXPECT_TRUE(QDir(window->videoPath).isEmpty());
    EXPECT_TRUE(QDir(window->imagePath).isEmpty());
}

} // namespace
