/*
 * Builds the camera window and ties its buttons to a CameraMedia. The constructor makes the
 * widgets, buildLayout arranges and connects them, and initCapture connects the media, starts the
 * default camera and fills the device menu. After that clicks go down as calls to m_media, and
 * photos, errors, elapsed time and stops come back as its signals. The recording's state lives in
 * m_notRecording, m_paused and m_awaitingStop; the button handlers set them before calling the
 * media, which may answer during the call. videoPath and imagePath are read at each use, so they
 * can be set after construction.
 */
#include "camera.h"

#include "capturesessionmedia.h"
#include "MainProgramSettings.h" // kSmallestBodyPoints
#include "simulatedcameramedia.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QStackedWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Only the exact value "1" picks the simulated camera; an unset variable or other text gives the
// capture session. The object has no parent yet: the constructor that receives it takes it over.
CameraMedia *systemMedia()
{
    if (qEnvironmentVariable("QUORV12_SIMULATED_CAMERA") == QLatin1String("1"))
        return new SimulatedCameraMedia;
    return new CaptureSessionMedia;
}

// Expanding both ways lets a button grow to the share of the row that the layout's stretch gives
// it.
QToolButton *toolButton(const QString &objectName)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

// A large button's picture and what it does, said by its tool tip and its
// accessible name.
void showCommand(QToolButton *button, const QString &icon, const QString &command)
{
    button->setIcon(QIcon(icon));
    button->setToolTip(command);
    button->setAccessibleName(command);
}

QLabel *whiteLabel(const QString &objectName, const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

// Without this a hidden widget gives up its place and its neighbours in the row slide over.
void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The slider of one setting with its value label on a page of its own.
QWidget *sliderPage(QSlider *slider, QLabel *value)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    value->setAlignment(Qt::AlignCenter);
    // The stretches 1, 6 and 6 make 13 parts: of 1300 pixels to share, about 100 go to the value,
    // 600 to the slider and 600 stay empty.
    layout->addWidget(value, 1);
    layout->addWidget(slider, 6);
    layout->addStretch(6);
    return page;
}

QSlider *settingSlider(const QString &objectName, int minimum, int maximum, int value)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(objectName);
    slider->setFixedHeight(20);
    // The range comes before the value because a new slider runs from 0 to 99 and clamps: 4000 set
    // first would become 99, and the range 2000 to 8000 would then lift it only to 2000.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

} // namespace

Camera::Camera(QWidget *parent) : Camera(systemMedia(), parent) {}

// Most widgets start without a parent and get one when buildLayout adds them to a layout. The
// value labels' first texts repeat the sliders' start values by hand, since valueChanged is
// connected only later; change both together.
Camera::Camera(CameraMedia *media, QWidget *parent)
    : QWidget(parent), m_media(media), m_main(new QWidget), m_videoView(new QVideoWidget),
      m_previewLabel(new QLabel(this)), m_controlPanel(new QWidget),
      m_deviceButton(new QToolButton), m_deviceMenu(new QMenu(this)),
      m_takePhotoButton(toolButton(QStringLiteral("takePhotoButton"))),
      m_pauseButton(toolButton(QStringLiteral("pauseButton"))),
      m_recordButton(toolButton(QStringLiteral("recordButton"))),
      m_recordTimeLabel(whiteLabel(QStringLiteral("recordTimeLabel"))),
      m_setButton(toolButton(QStringLiteral("setButton"))),
      m_whiteBalanceButton(toolButton(QStringLiteral("whiteBalanceButton"))),
      m_exposureButton(toolButton(QStringLiteral("exposureButton"))),
      m_colorTemperatureButton(toolButton(QStringLiteral("colorTemperatureButton"))),
      m_hueButton(toolButton(QStringLiteral("hueButton"))),
      m_fpsLabel(whiteLabel(QStringLiteral("fpsLabel"), QStringLiteral("FPS: 30"))),
      m_sliderPages(new QStackedWidget),
      m_whiteBalanceSlider(settingSlider(QStringLiteral("whiteBalanceSlider"), 2000, 8000, 4000)),
      m_exposureSlider(settingSlider(QStringLiteral("exposureSlider"), -40, 40, 0)),
      m_colorTemperatureSlider(settingSlider(QStringLiteral("colorTemperatureSlider"), -50, 50, 0)),
      m_hueSlider(settingSlider(QStringLiteral("hueSlider"), -50, 50, 0)),
      m_whiteBalanceValue(whiteLabel(QStringLiteral("whiteBalanceValue"), QStringLiteral("4000"))),
      m_exposureValue(whiteLabel(QStringLiteral("exposureValue"), QStringLiteral("0"))),
      m_colorTemperatureValue(whiteLabel(QStringLiteral("colorTemperatureValue"), QStringLiteral("0"))),
      m_hueValue(whiteLabel(QStringLiteral("hueValue"), QStringLiteral("0"))),
      m_startIcon(QStringLiteral(":/new/prefix1/Camera_Start")),
      m_stopIcon(QStringLiteral(":/new/prefix1/Camera_Stop")),
      m_pauseIcon(QStringLiteral(":/new/prefix1/Camera_Pause")),
      m_continueIcon(QStringLiteral(":/new/prefix1/Camera_Continue"))
{
    // The window owns the media from here on, so it is deleted along with the window's other
    // children.
    m_media->setParent(this);
    // The window's texts at the body size at least, whatever the system's
    // default font (through the style sheets, which its parts have: they
    // take no font set on the window).
    if (font().pointSizeF() < kSmallestBodyPoints)
        setStyleSheet(QStringLiteral("QWidget{font-size:%1pt;}").arg(kSmallestBodyPoints));
    buildLayout();
    initCapture();
    // The live picture is stretched to fill its widget, while the still in processCapturedImage
    // keeps its proportions.
    m_videoView->setAspectRatioMode(Qt::IgnoreAspectRatio);

    showCommand(m_deviceButton, QStringLiteral(":/new/prefix1/icon/Camera_Camera.png"), tr("选择摄像头"));
    showCommand(m_takePhotoButton, QStringLiteral(":/new/prefix1/Camera"), tr("拍照"));
    showCommand(m_recordButton, m_startIcon, tr("开始录像"));
    showCommand(m_pauseButton, m_pauseIcon, tr("暂停录像"));
    m_setButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/Camera_Set.png")));
    m_whiteBalanceButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/Camera_White_Balance.png")));
    m_exposureButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/Camera_Exposure.png")));
    m_colorTemperatureButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/Camera_Color_Temperature.png")));
    m_hueButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/Camera_Hue.png")));
}

void Camera::buildLayout()
{
    m_main->setObjectName(QStringLiteral("main"));
    m_main->setMinimumSize(800, 600);
    auto *windowLayout = new QHBoxLayout(this);
    windowLayout->addWidget(m_main, 3);

    auto *mainLayout = new QVBoxLayout(m_main);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_videoView, 10);
    mainLayout->addWidget(m_controlPanel, 1);

    // The still of the last photo over the live picture, which Qt draws in a
    // window of its own: the label is one too, shown once there is a photo.
    m_videoView->setObjectName(QStringLiteral("videoView"));
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    auto *videoLayout = new QVBoxLayout(m_videoView);
    videoLayout->setContentsMargins(0, 0, 0, 0);
    videoLayout->addWidget(m_previewLabel);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    m_previewLabel->setAttribute(Qt::WA_NativeWindow);
    m_previewLabel->hide();

    m_controlPanel->setObjectName(QStringLiteral("controlPanel"));
    m_controlPanel->setStyleSheet(QStringLiteral("background:black;"));
    auto *panelLayout = new QVBoxLayout(m_controlPanel);
    auto *sliderRow = new QHBoxLayout;
    auto *settingsRow = new QHBoxLayout;
    auto *mainRow = new QHBoxLayout;
    panelLayout->addLayout(sliderRow, 1);
    panelLayout->addLayout(settingsRow, 2);
    panelLayout->addLayout(mainRow, 4);

    m_sliderPages->setObjectName(QStringLiteral("sliderPages"));
    // The order of these calls fixes the page numbers 0 to 3 and must match pageButtons below, or
    // a button opens another setting's slider.
    m_sliderPages->addWidget(sliderPage(m_whiteBalanceSlider, m_whiteBalanceValue));
    m_sliderPages->addWidget(sliderPage(m_exposureSlider, m_exposureValue));
    m_sliderPages->addWidget(sliderPage(m_colorTemperatureSlider, m_colorTemperatureValue));
    m_sliderPages->addWidget(sliderPage(m_hueSlider, m_hueValue));
    sliderRow->addWidget(m_sliderPages);
    m_sliderPages->hide();

    const struct
    {
        QToolButton *button;
        QString text;
    } settingButtons[] = {{m_setButton, tr("设置")},
                          {m_whiteBalanceButton, tr("白平衡")},
                          {m_exposureButton, tr("曝光度")},
                          {m_colorTemperatureButton, tr("色温")},
                          {m_hueButton, tr("色相")}};
    settingsRow->setSpacing(0);
    settingsRow->setContentsMargins(0, 0, 0, 0);
    for (const auto &setting : settingButtons) {
        setting.button->setStyleSheet(QStringLiteral("float: left;background:rgba(0,0,0,0);border: none;color: white;"));
        setting.button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setting.button->setIconSize(QSize(30, 30));
        setting.button->setText(setting.text);
        // A stretch as wide as the button goes before each one. Five such pairs, one stretch, the
        // label and the closing 12 make 24 parts, so a button gets about a twenty-fourth of the
        // row.
        settingsRow->addStretch(1);
        settingsRow->addWidget(setting.button, 1);
    }
    settingsRow->addStretch(1);
    settingsRow->addWidget(m_fpsLabel, 1);
    settingsRow->addStretch(12);
    // showSetButton hides and shows these together; with their places kept, m_setButton stays
    // where it is.
    for (QWidget *widget : {static_cast<QWidget *>(m_whiteBalanceButton), static_cast<QWidget *>(m_exposureButton),
                            static_cast<QWidget *>(m_colorTemperatureButton), static_cast<QWidget *>(m_hueButton),
                            static_cast<QWidget *>(m_fpsLabel)})
        keepPlaceWhenHidden(widget);

    m_deviceButton->setObjectName(QStringLiteral("deviceButton"));
    m_deviceButton->setMenu(m_deviceMenu);
    m_deviceButton->setPopupMode(QToolButton::InstantPopup);
    m_deviceMenu->setObjectName(QStringLiteral("deviceMenu"));
    for (QToolButton *button : {m_takePhotoButton, m_pauseButton, m_recordButton})
        button->setStyleSheet(QStringLiteral("float: left;background:rgba(0,0,0,0);border: none"));
    mainRow->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : {static_cast<QWidget *>(m_deviceButton), static_cast<QWidget *>(m_takePhotoButton),
                            static_cast<QWidget *>(m_pauseButton), static_cast<QWidget *>(m_recordButton),
                            static_cast<QWidget *>(m_recordTimeLabel)}) {
        // Five widgets, each after a stretch, and one stretch at the end make 11 equal parts.
        mainRow->addStretch(1);
        mainRow->addWidget(widget, 1);
    }
    mainRow->addStretch(1);
    for (QToolButton *button : {m_deviceButton, m_takePhotoButton, m_pauseButton, m_recordButton})
        button->setIconSize(QSize(60, 60));
    keepPlaceWhenHidden(m_pauseButton);
    keepPlaceWhenHidden(m_recordButton);
    // Matches the start value of m_notRecording: there is nothing to pause yet.
    m_pauseButton->hide();

    connect(m_setButton, &QToolButton::clicked, this, &Camera::showSetButton);
    connect(m_deviceButton, &QToolButton::clicked, this, &Camera::cameraDevice);
    connect(m_takePhotoButton, &QToolButton::clicked, this, &Camera::takeImg);
    connect(m_recordButton, &QToolButton::clicked, this, &Camera::videotapeStateChange);
    connect(m_pauseButton, &QToolButton::clicked, this, &Camera::stateChange);
    connect(m_whiteBalanceSlider, &QSlider::valueChanged, this, &Camera::white_balanceValueChange);
    connect(m_exposureSlider, &QSlider::valueChanged, this, &Camera::exposureValueChange);
    connect(m_colorTemperatureSlider, &QSlider::valueChanged, this, &Camera::color_temperatureValueChange);
    connect(m_hueSlider, &QSlider::valueChanged, this, &Camera::hueValueChange);
    const QToolButton *pageButtons[] = {m_whiteBalanceButton, m_exposureButton, m_colorTemperatureButton, m_hueButton};
    for (int page = 0; page < 4; ++page) {
        // The page number is captured by value, so each button keeps its own after the loop has
        // ended. A click never hides the stack; showSetButton does that.
        connect(pageButtons[page], &QToolButton::clicked, this, [this, page] {
            if (m_sliderPages->isHidden())
                m_sliderPages->show();
            m_sliderPages->setCurrentIndex(page);
        });
    }
}

// The connections come before the first camera is started, so an error it reports at once still
// reaches displayCameraError. The menu is built last because it ticks the entry of the camera then
// in use.
void Camera::initCapture()
{
    m_deviceGroup = new QActionGroup(this);
    // Ticking one entry unticks the rest. The group's triggered signal follows a user's choice and
    // not setChecked, so rebuildDeviceMenu can tick entries without switching the camera.
    m_deviceGroup->setExclusive(true);
    connect(m_media, &CameraMedia::videoInputsChanged, this, &Camera::rebuildDeviceMenu);
    connect(m_deviceGroup, &QActionGroup::triggered, this, &Camera::updateCameraDevice);
    connect(m_media, &CameraMedia::cameraErrorOccurred, this, &Camera::displayCameraError);
    connect(m_media, &CameraMedia::recordDurationChanged, this, &Camera::updateRecordTime);
    connect(m_media, &CameraMedia::imageCaptured, this, &Camera::processCapturedImage);
    connect(m_media, &CameraMedia::imageSaved, this, &Camera::imageSaved);
    connect(m_media, &CameraMedia::photoFailed, this, [this](const QString &message) { warn(tr("拍照失败"), message); });
    connect(m_media, &CameraMedia::recordingFailed, this, &Camera::recordingFailed);
    connect(m_media, &CameraMedia::recordingStopped, this, &Camera::recordingStopped);
    applyCameraDevice(m_media->defaultVideoInput());
    rebuildDeviceMenu();
}

void Camera::applyCameraDevice(const CameraInput &device)
{
    m_media->useCamera(device, m_videoView);
}

void Camera::rebuildDeviceMenu()
{
    m_deviceMenu->clear();
    // The entries belong to the group, so clearing the menu only takes them out and they are
    // deleted here. actions() returns a list of its own, which stays intact while each deleted
    // entry leaves the group.
    qDeleteAll(m_deviceGroup->actions());
    const QByteArray current = m_media->cameraInput().id;
    for (const CameraInput &input : m_media->videoInputs()) {
        auto *entry = new QAction(input.description, m_deviceGroup);
        entry->setCheckable(true);
        // The whole input travels with the entry, and updateCameraDevice reads it back from there.
        entry->setData(QVariant::fromValue(input));
        entry->setChecked(input.id == current);
        m_deviceMenu->addAction(entry);
    }
    const QList<QAction *> entries = m_deviceMenu->actions();
    if (entries.size() == 1)
        entries.first()->setChecked(true);
    // A single input left that is not the one in use: the default camera.
    for (QAction *entry : entries) {
        // Example: camera A is in use and is unplugged, and only B remains. No id matched, the
        // lone entry B was ticked above, its text differs from A's description, and the default
        // camera is applied.
        if (entry->isChecked() && entry->text() != m_media->cameraInput().description)
            applyCameraDevice(m_media->defaultVideoInput());
    }
}

// The photo is scaled to fit inside the picture area with its proportions kept: 1920 by 1080 in an
// area of 800 by 500 becomes 800 by 450.
void Camera::processCapturedImage(int requestId, const QImage &img)
{
    Q_UNUSED(requestId)
    m_previewLabel->setPixmap(
        QPixmap::fromImage(img.scaled(m_videoView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_previewLabel->show();
    m_previewLabel->raise();
}

// A saved photo changes nothing in the window; a failed one is reported through photoFailed.
void Camera::imageSaved(int id, const QString &fileName)
{
    Q_UNUSED(id)
    Q_UNUSED(fileName)
}

void Camera::cameraDevice()
{
    // One twenty-second of the picture's width from the left and one button height above its
    // bottom: 1100 by 500 with a button 60 high gives (50, 440). exec waits for the choice, and a
    // chosen entry reaches updateCameraDevice through the group.
    const QPoint at(m_videoView->width() / 22, m_videoView->height() - m_deviceButton->height());
    m_deviceMenu->exec(mapToGlobal(at));
}

void Camera::takeImg()
{
    m_media->capturePhoto(imagePath);
}

void Camera::videotapeStateChange()
{
    // One button starts and ends a recording. A paused recording counts as running, so a click
    // ends it too.
    if (!m_notRecording) {
        endRecording();
        return;
    }
    // A recorder without a live camera records nothing (and some back ends
    // never stop then), so no recording starts.
    if (!m_media->cameraActive()) {
        const QString error = m_media->cameraError();
        warn(tr("录像失败"), error.isEmpty() ? tr("摄像头未打开，不能录像。")
                                             : tr("摄像头未打开，不能录像：%1").arg(error));
        return;
    }
    // The flag first: a recorder that cannot start reports it at once.
    m_notRecording = false;
    showCommand(m_recordButton, m_stopIcon, tr("停止录像"));
    m_pauseButton->show();
    // This stays last: a failure reported inside the call runs recordingFailed, and its showIdle
    // must have the final word on the flags and buttons.
    record();
}

void Camera::stateChange()
{
    if (!m_paused) {
        m_paused = true;
        showCommand(m_pauseButton, m_continueIcon, tr("继续录像"));
        m_media->pause();
    } else {
        // A new output location, then the paused recording resumes.
        m_paused = false;
        showCommand(m_pauseButton, m_pauseIcon, tr("暂停录像"));
        // The media applies a location only to a recording started while none runs, so the paused
        // one goes on under its old name although record() sets a new one.
        record();
    }
}

// Resets the buttons and two flags without calling the media. m_awaitingStop is left to the
// callers: endRecording wants the stop checked, recordingFailed does not.
void Camera::showIdle()
{
    showCommand(m_recordButton, m_startIcon, tr("开始录像"));
    m_pauseButton->hide();
    showCommand(m_pauseButton, m_pauseIcon, tr("暂停录像"));
    m_notRecording = true;
    m_paused = false;
}

void Camera::endRecording()
{
    showIdle();
    // Set before stop(), since a recorder that reports its stop during the call would otherwise be
    // ignored by recordingStopped.
    m_awaitingStop = true;
    m_media->stop();
}

void Camera::recordingFailed(const QString &message)
{
    showIdle();
    // Cleared before stop(), so that the stop report that may follow does not add a second warning
    // about a missing file.
    m_awaitingStop = false;
    m_media->stop();
    warn(tr("录像失败"), message);
}

void Camera::recordingStopped(const QString &file)
{
    // Reads and clears the flag in one step: one requested stop is checked once, and a further
    // report, or one nobody here asked for, is dropped.
    if (!std::exchange(m_awaitingStop, false))
        return;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || info.size() == 0)
        warn(tr("录像失败"), tr("录像文件缺失或为空：%1").arg(file));
}

QString Camera::newRecordingFile()
{
    // The time is written with hyphens because Windows file names cannot hold colons.
    const QString stem = videoPath + QLatin1Char('/') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    QString file = stem + QStringLiteral(".mp4");
    // The set covers names whose file the recorder has not created yet, the disk covers files of
    // earlier runs. Two recordings begun in the same second get "10-15-30.mp4" and
    // "10-15-30_1.mp4" at the end of their names.
    for (int number = 1; m_recordingFiles.contains(file) || QFileInfo::exists(file); ++number)
        file = stem + QStringLiteral("_%1.mp4").arg(number);
    m_recordingFiles.insert(file);
    return file;
}

// Used for both starting and resuming. The location must be set before record(), because a
// recording already running does not take it up.
void Camera::record()
{
    // Without a video folder the recorder chooses its own place.
    m_media->setRecordLocation(videoPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(newRecordingFile()));
    m_media->record();
}

// Reaches the media alone and leaves flags and buttons as they are; the pause button goes through
// stateChange instead.
void Camera::pause()
{
    m_media->pause();
}

void Camera::stop()
{
    m_media->stop();
}

// Unlike record(), this picks no new file, so the location set last stays in force.
void Camera::start()
{
    m_media->record();
}

void Camera::updateRecordTime()
{
    // The duration in milliseconds is added to midnight to split it into hours, minutes and
    // seconds: 90500 becomes 1 minute 30 seconds.
    m_recordTimeLabel->setText(QTime(0, 0).addMSecs(m_media->recordDuration()).toString(QStringLiteral("hh::mm::ss")));
}

void Camera::showSetButton()
{
    const QList<QWidget *> settings{m_hueButton, m_colorTemperatureButton, m_exposureButton, m_whiteBalanceButton,
                                    m_fpsLabel};
    // The five widgets are switched together, so one stands for all. isHidden asks for an explicit
    // hide, whereas isVisible would also be false while the window itself is not shown.
    const bool show = m_hueButton->isHidden();
    for (QWidget *widget : settings)
        widget->setVisible(show);
    // The sliders go with their buttons but do not return with them: a setting button must be
    // clicked first.
    if (!show)
        m_sliderPages->hide();
}

void Camera::displayCameraError()
{
    // The signal carries no text, so the media is asked for it; an error already cleared opens no
    // box.
    const QString error = m_media->cameraError();
    if (!error.isEmpty())
        warn(tr("Camera Error"), error);
}

void Camera::warn(const QString &title, const QString &text)
{
    // exec waits for the user but keeps handling events, so other slots can run meanwhile. Callers
    // therefore put flags and buttons in order before they warn.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("cameraWarning"));
    box.exec();
}

void Camera::updateCameraDevice(QAction *action)
{
    // The media keeps its recorder when the camera changes, so a running or paused recording is
    // ended before the switch.
    if (!m_notRecording)
        endRecording();
    // An action without a CameraInput in its data yields a null input, which stands for no camera.
    applyCameraDevice(action->data().value<CameraInput>());
}

void Camera::setMuted(bool on)
{
    m_media->setMuted(on);
}

// Like the three slots below, runs only when the slider's value really changes, and touches the
// label alone.
void Camera::color_temperatureValueChange(int value)
{
    m_colorTemperatureValue->setText(QString::number(value));
}

void Camera::exposureValueChange(int value)
{
    m_exposureValue->setText(QString::number(value));
}

void Camera::hueValueChange(int value)
{
    m_hueValue->setText(QString::number(value));
}

void Camera::white_balanceValueChange(int value)
{
    m_whiteBalanceValue->setText(QString::number(value));
}
