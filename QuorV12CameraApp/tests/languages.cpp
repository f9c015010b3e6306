// The camera program started as the main program starts it, with
// "language=en", "language=zh" and "language=vi" (a language the main program
// offers without a translation of its own), from a program folder with the
// built translations, on the simulated camera (QUORV12_SIMULATED_CAMERA=1):
// the window with its setting buttons and device menu, and its warnings
// "Camera Error" and "录像失败", are English in English and in a language
// without its file, as the main program is then, and Chinese in Chinese; no
// text of the window is cut off. The screenshots go to the build's
// screenshots folder.
#include "camera.h"
#include "cameraarguments.h"
#include "simulatedcameramedia.h"

#include "testing/dialogdriver.h"
#include "testing/widgettexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The program folder the camera program runs in: the working folder, with
// translations/ as the build makes it; the camera simulated.
class ProgramFolder
{
public:
    ProgramFolder() : m_previous(QDir::currentPath())
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("translations"));
        for (const QString &file : {QStringLiteral("QuorV12CameraApp_en.qm"), QStringLiteral("QuorV12CameraApp_zh.qm")})
            EXPECT_TRUE(QFile::copy(QStringLiteral(CAMERA_QM_FOLDER "/") + file,
                                    m_folder.filePath(QStringLiteral("translations/") + file)))
                << file.toStdString();
        QDir::setCurrent(m_folder.path());
        qputenv("QUORV12_SIMULATED_CAMERA", "1");
    }
    ~ProgramFolder()
    {
        qunsetenv("QUORV12_SIMULATED_CAMERA");
        QDir::setCurrent(m_previous);
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QString path(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

struct Started
{
    QStringList texts;    // of the window and its warnings
    QStringList warnings; // "title|text"
    QStringList cut;      // texts cut off in the window
};

// Starts the window as main() does with the main program's four arguments and
// collects what it shows: the window (its slider page open), a recording into
// a missing folder, a camera error, and a recording without a live camera.
Started start(const char *language)
{
    ProgramFolder folder;
    std::vector<QByteArray> words = {"QuorV12CameraApp", "VideoPath=" + folder.path("missing").toLocal8Bit(),
                                     "ImagePath=" + folder.path("pictures").toLocal8Bit(), "windowsTitle=QuorV12",
                                     QByteArray("language=") + language};
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    const CameraArguments arguments = CameraArguments::read(int(argv.size()), argv.data());
    installCameraTranslators(*QCoreApplication::instance(), arguments.language);

    Started started;
    Camera window;
    window.videoPath = arguments.videoPath;
    window.imagePath = arguments.imagePath;
    window.setWindowTitle(arguments.title);
    window.showNormal();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.findChild<QToolButton *>("whiteBalanceButton")->click();
    QApplication::processEvents();
    started.texts = visibleTexts(&window);
    window.grab().save(QStringLiteral(CAMERA_SHOT_FOLDER "/camera-%1.png").arg(QLatin1String(language)));
    started.cut = clippedTexts(&window);

    auto *media = window.findChild<SimulatedCameraMedia *>();
    QToolButton *record = window.findChild<QToolButton *>("recordButton");
    DialogDriver driver;
    for (int i = 0; i < 3; ++i) {
        driver.then(QStringLiteral("cameraWarning"), [&started](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            started.warnings.append(box->windowTitle() + QLatin1Char('|') + box->text());
            started.texts += visibleTexts(box);
            box->accept();
        });
    }
    QTest::mouseClick(record, Qt::LeftButton);
    media->failCamera(QStringLiteral("The camera was unplugged"));
    QTest::mouseClick(record, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.finished() || !driver.failures().isEmpty(); }, 6000));
    EXPECT_TRUE(driver.finished()) << driver.report();
    return started;
}

std::string joined(const QStringList &texts)
{
    return texts.join(QStringLiteral(" / ")).toStdString();
}

} // namespace

TEST(CameraLanguages, EnglishWhenStartedInEnglishOrInALanguageWithoutItsFile)
{
    for (const char *language : {"en", "vi"}) {
        SCOPED_TRACE(language);
        const Started started = start(language);
        for (const QString &text : started.texts)
            EXPECT_FALSE(hasHan(text)) << text.toStdString();
        for (const char *text : {"Settings", "White balance", "Exposure", "Colour temperature", "Hue"})
            EXPECT_TRUE(started.texts.contains(QLatin1String(text))) << text << ": " << joined(started.texts);
        ASSERT_EQ(started.warnings.size(), 3) << joined(started.warnings);
        EXPECT_TRUE(started.warnings[0].startsWith("Recording failed|")) << joined(started.warnings);
        EXPECT_EQ(started.warnings[1], "Camera error|The camera was unplugged");
        EXPECT_EQ(started.warnings[2],
                  "Recording failed|The camera is not open, so nothing can be recorded: The camera was unplugged");
        EXPECT_TRUE(started.cut.isEmpty()) << joined(started.cut);
    }
}

TEST(CameraLanguages, ChineseWhenStartedInChinese)
{
    const Started started = start("zh");
    for (const char *text : {"设置", "白平衡", "曝光度", "色温", "色相"})
        EXPECT_TRUE(started.texts.contains(QString::fromUtf8(text))) << text << ": " << joined(started.texts);
    ASSERT_EQ(started.warnings.size(), 3) << joined(started.warnings);
    EXPECT_TRUE(started.warnings[0].startsWith(QString::fromUtf8("录像失败|"))) << joined(started.warnings);
    EXPECT_EQ(started.warnings[2].toStdString(), "录像失败|摄像头未打开，不能录像：The camera was unplugged");
    EXPECT_TRUE(started.cut.isEmpty()) << joined(started.cut);
}
