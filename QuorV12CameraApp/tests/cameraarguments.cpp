// The camera program's command line and translators: the argument table with
// its debug lines, the exit code of a start without a language (the built
// program, offscreen), and translation files of the language or English, for
// plain language codes only.
#include "cameraarguments.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Global because Qt's message handler is a plain function pointer and cannot carry an object of
// its own.
QStringList g_messages;

// Messages of other categories are dropped while this handler is installed, so they neither reach
// the list nor the console.
void keepMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("quorv12.camera"))
        g_messages.append(message);
}

// The debug lines of the camera program's category while it exists.
class CameraLog
{
public:
    // The list is emptied first, so the lines are those of this object's lifetime. Use one at a
    // time: a second one would empty the list of the first, and its end would clear the filter
    // rule.
    CameraLog()
    {
        g_messages.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("quorv12.camera.debug=true"));
        m_previous = qInstallMessageHandler(keepMessage);
    }
    ~CameraLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    const QStringList &lines() const { return g_messages; }

private:
    QtMessageHandler m_previous;
};

// The words are taken by value because argv needs writable characters; the pointers lead into
// these copies, which live until read() returns. The array has no closing null pointer, so the
// count alone marks its end.
CameraArguments readWords(std::vector<QByteArray> words)
{
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    return CameraArguments::read(int(argv.size()), argv.data());
}

TEST(CameraArguments, KeysAtTheStartInTheirLetterCaseAndTheLastOneCounts)
{
    // Each row begins with the program's name, as a real argv does. The title row shows that only
    // the first '=' splits a word: "windowsTitle=a=b=c" gives "a=b=c".
    const struct
    {
        const char *what;
        std::vector<QByteArray> words;
        QString videoPath, imagePath, title, language;
    } cases[] = {
        {"the main program's four",
         {"/opt/QuorV12CameraApp", "VideoPath=/c/Video", "ImagePath=/c/Pic", "windowsTitle=QuorV12", "language=zh"},
         "/c/Video", "/c/Pic", "QuorV12", "zh"},
        {"a key after the first character", {"prog", "xVideoPath=/v", " ImagePath=/i", "language=en"}, "", "", "", "en"},
        {"another letter case", {"prog", "videopath=/v", "IMAGEPATH=/i", "Language=zh", "language=en"}, "", "", "", "en"},
        {"'=' inside a title", {"prog", "windowsTitle=a=b=c", "language=en"}, "", "", "a=b=c", "en"},
        {"the last of repeated keys", {"prog", "VideoPath=/a", "VideoPath=/b", "language=zh", "language=en"}, "/b",
         "", "", "en"},
        {"an empty language after a full one", {"prog", "language=zh", "language="}, "", "", "", ""},
        {"keys without values", {"prog", "VideoPath=", "ImagePath=", "language=zh"}, "", "", "", "zh"},
        {"no arguments", {"prog"}, "", "", "", ""},
        {"non-ASCII folders", {"prog", "VideoPath=/home/学生/视频", "language=zh"}, "/home/学生/视频", "", "", "zh"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CameraArguments arguments = readWords(c.words);
        EXPECT_EQ(arguments.videoPath, c.videoPath);
        EXPECT_EQ(arguments.imagePath, c.imagePath);
        EXPECT_EQ(arguments.title, c.title);
        EXPECT_EQ(arguments.language, c.language);
    }
}

TEST(CameraArguments, EveryArgumentAndTheLanguageGoToTheDebugLog)
{
    CameraLog log;
    readWords({"/opt/QuorV12CameraApp", "VideoPath=/v", "unknown", "language=en"});
    // Comparing the joined text checks the order and the number of the lines too: one for each
    // word, known or not, and the language after them.
    EXPECT_EQ(log.lines().join('\n').toStdString(), "parameter: /opt/QuorV12CameraApp\n"
                                                     "parameter: VideoPath=/v\n"
                                                     "parameter: unknown\n"
                                                     "parameter: language=en\n"
                                                     "language: en");
}

TEST(CameraArguments, TranslationsOfTheLanguageOrEnglishAndOnlyForPlainLanguageCodes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray german = testfiles::readFile(QStringLiteral(CAMERA_TEST_QM));
    const QByteArray english = testfiles::readFile(QStringLiteral(CAMERA_QM_FOLDER "/QuorV12CameraApp_en.qm"));
    // Checked before use, because translators made from empty files would fail the table below for
    // a reason that has nothing to do with language codes.
    ASSERT_FALSE(german.isEmpty());
    ASSERT_FALSE(english.isEmpty());
    // "QuorV12CameraApp_../x" reaches translations/x.qm once the folder
    // "QuorV12CameraApp_" exists; "de" is a plain code with its file, "fr"
    // one without.
    testfiles::writeFile(folder.filePath("translations/QuorV12CameraApp_de.qm"), german);
    testfiles::writeFile(folder.filePath("translations/QuorV12CameraApp_en.qm"), english);
    // German on purpose: if "../x" were accepted as a code, the title would become "Kamerafehler"
    // and not the expected English one.
    testfiles::writeFile(folder.filePath("translations/x.qm"), german);
    ASSERT_TRUE(QDir(folder.path()).mkpath("translations/QuorV12CameraApp_"));
    // The current folder belongs to the whole process, so it is put back at the end. After the
    // change the test uses only EXPECT, since a failing ASSERT would return before that.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto removeTranslators = [] {
        // Without this a German translator left over from "de" could answer for a later row.
        // findChildren() returns a list of its own, so deleting the children inside the loop does
        // not disturb it.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    };

    CameraLog log;
    const struct
    {
        QString language;
        const char *title;
    } cases[] = {
        {QStringLiteral("de"), "Kamerafehler"},  {QStringLiteral("fr"), "Camera error"},
        {QStringLiteral("../x"), "Camera error"}, {QStringLiteral("/x"), "Camera error"},
        {QStringLiteral("de.qm"), "Camera error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        installCameraTranslators(*QCoreApplication::instance(), c.language);
        // The source text has a capital E and the English file a small one, so "Camera error"
        // proves that the English file was loaded and not that the text stayed untranslated.
        EXPECT_EQ(QCoreApplication::translate("Camera", "Camera Error").toStdString(), c.title);
        removeTranslators();
    }
    // The log spans all the rows, so this asks only that each of the two file names was tried at
    // least once.
    for (const char *line : {"fileName1: QuorV12CameraApp_de.qm", "fileName1: QuorV12CameraApp_en.qm"})
        EXPECT_TRUE(log.lines().contains(QLatin1String(line))) << line;
    QDir::setCurrent(previous);
}

// The built program, offscreen, in a temporary folder of its own (its
// single-instance lock lives there).
TEST(CameraProgram, WithoutALanguageItEndsWithOneAndWritesOnlyItsArgumentLines)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("run"));
    // Qt warns on standard error about a runtime folder that others can enter, and that line would
    // break the exact comparison below.
    QFile::setPermissions(folder.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct
    {
        const char *what;
        QStringList arguments;
    } cases[] = {{"no arguments", {}},
                 {"an empty language after a full one",
                  {"VideoPath=/v", "ImagePath=/i", "windowsTitle=QuorV12", "language=zh", "language="}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("TMPDIR", folder.path());
        environment.insert("XDG_RUNTIME_DIR", folder.filePath("run"));
        environment.insert("QT_LOGGING_RULES", "quorv12.camera.debug=true");
        // Only the bare message is printed, without a category in front, so the output can be
        // compared word for word.
        environment.insert("QT_MESSAGE_PATTERN", "%{message}");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(CAMERA_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(20000));
        // Checked along with the exit code because that code means nothing after a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        QStringList expected{QStringLiteral("parameter: ") + QStringLiteral(CAMERA_PROGRAM)};
        for (const QString &argument : c.arguments)
            expected.append(QStringLiteral("parameter: ") + argument);
        expected.append(QStringLiteral("language: "));
        // The whole of standard error has to match, closing newline included, so any further
        // warning of the program fails the test.
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).toStdString(),
                  (expected.join('\n') + '\n').toStdString());
    }
}

} // namespace
