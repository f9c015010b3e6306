// The spectrometer program started as on a system whose language the
// environment gives (run with LANG=en_US.UTF-8 and with LANG=zh_CN.UTF-8),
// with no language saved or with the main program's saved choice of
// $CCD_SAVED_LANGUAGE, from a program folder with the built translations and
// the shipped config.ini (its language key empty), on the simulated camera:
// the window, its warnings "警告" / "请先选区" / "请输入参数" and the guide page
// are English on an English system and Chinese on a Chinese one, and English
// for a saved language without its file (as the main program is then); no
// text of the window is cut off at 1366 × 768 or at the 2048 × 1536 it is laid
// out for. The screenshots go to CCD_SHOT_FOLDER.

#include "customplotex.h"
#include "guidancewidget.h"
#include "mainwindow.h"
#include "qusbmanagement.h"
#include "SimulatedLineCamera.h"
#include "startup.h"
#include "windowsize.h"
#include "windowtesting.h"

#include "testing/dialogdriver.h"
#include "testing/layoutchecks.h"
#include "testing/layoutvariant.h"
#include "testing/screenshotchecks.h"
#include "testing/widgettexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

QString shotFolder()
{
    const QString folder = qEnvironmentVariable("CCD_SHOT_FOLDER", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

QByteArray shippedConfigWithoutLanguage()
{
    QFile file(QStringLiteral(CCD_SHIPPED_CONFIG));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << CCD_SHIPPED_CONFIG;
    return QString::fromUtf8(file.readAll())
        .replace(QRegularExpression(QStringLiteral("(?m)^Language=.*$")), QStringLiteral("Language="))
        .toUtf8();
}

class Languages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        const QString translations = folders.programFolder() + QStringLiteral("/translations");
        QDir().mkpath(translations);
        for (const char *file : {"CCD_en.qm", "CCD_zh.qm"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(CCD_QM_FOLDER "/") + file, translations + '/' + file)) << file;
        ProgramFolders::writeFile(folders.programFolder() + QStringLiteral("/config.ini"),
                                  shippedConfigWithoutLanguage());
        const QString state = folders.mainProgramConfigFolder() + QStringLiteral("/StateStorage.ini");
        if (!chosenLanguage.isEmpty())
            ProgramFolders::writeFile(state, "[LanguageConfig]\nLanguage=" + chosenLanguage.toUtf8() + '\n');
        storeLayoutFontStep(state); // the layout walk's, chosen in the main program
        configureInterface(*QCoreApplication::instance());
    }
    void TearDown() override { QUSBManagement::releaseInstance(); }

    QToolButton *button(const char *name) const { return window->findChild<QToolButton *>(name); }
    void click(const char *name)
    {
        button(name)->click();
        QCoreApplication::processEvents(); // the queued slot
    }
    // The window's texts, those its plots draw among them.
    QStringList windowTexts() const
    {
        QStringList texts = visibleTexts(window.get());
        for (const CustomPlotEx *plot : window->findChildren<CustomPlotEx *>()) {
            if (plot->isVisible())
                texts << plot->xAxis->label() << plot->yAxis->label();
        }
        return texts;
    }
    // Saved as "<name>-<width>x<height>.png"; the texts cut off there.
    QStringList shownAt(QWidget *shown, const QSize &size, const QString &name)
    {
        shown->resize(size);
        QApplication::processEvents();
        shown->grab().save(QStringLiteral("%1/%2-%3x%4.png")
                               .arg(shotFolder(), name)
                               .arg(size.width())
                               .arg(size.height()));
        return clippedTexts(shown);
    }

    const QString chosenLanguage = qEnvironmentVariable("CCD_SAVED_LANGUAGE");
    ProgramFolders folders;
    SimulatedLineCamera camera{DoubleSlit{}};
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(Languages, TheProgramSpeaksTheSystemsOrTheChosenLanguage)
{
    const QString system = QLocale::system().name();
    ASSERT_TRUE(system == QLatin1String("en_US") || system == QLatin1String("zh_CN"))
        << "run with LANG=en_US.UTF-8 or LANG=zh_CN.UTF-8, not " << system.toStdString();
    // A saved language other than Chinese has no file of its own here.
    const bool english =
        chosenLanguage.isEmpty() ? system == QLatin1String("en_US") : chosenLanguage != QLatin1String("zh");
    const QString language = chosenLanguage.isEmpty() ? system.left(2) : chosenLanguage;

    window = std::make_unique<MainWindow>();
    window->resize(1366, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(waitUntil([&] { return button("startButton")->isEnabled(); }, 3000)) << "the camera is found";
    click("startButton");
    auto *plot = window->findChild<CustomPlotEx *>("doubleSlitPlot");
    ASSERT_TRUE(waitUntil([&] { return plot->graph(0)->dataCount() > 0; }, 3000));
    click("stopButton");

    QStringList texts = windowTexts();
    QStringList warnings = answerMessageBoxes([&] { click("calculateButton"); });
    // A selection drawn over the curve, then a calculation without L.
    click("selectButton");
    const int y = plot->height() / 2;
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(plot->width() / 3, y));
    QTest::mouseMove(plot, QPoint(plot->width() / 2, y));
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(plot->width() / 2, y));
    QCoreApplication::processEvents(); // the queued end of the selection
    ASSERT_FALSE(window->findChild<QLineEdit *>("widthEdit")->text().isEmpty());
    texts += windowTexts();
    warnings += answerMessageBoxes([&] { click("calculateButton"); });
    window->findChild<QLineEdit *>("lEdit")->setText(QStringLiteral("50"));
    click("calculateButton");
    texts += windowTexts();
    const QStringList cutAtClassroomSize = shownAt(window.get(), QSize(1366, 768), "ccd-" + language);
    const QStringList cutAtDesignSize = shownAt(window.get(), QSize(2048, 1536), "ccd-" + language);
    click("singleSlitButton");
    texts += windowTexts();

    click("infoButton");
    guidanceWidget *guide = guidanceWidget::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
    texts += visibleTexts(guide);
    const QStringList cutOnGuide = shownAt(guide, QSize(1366, 768), "ccd-guide-" + language);
    QTest::mouseClick(guide->findChild<QToolButton *>(), Qt::LeftButton);

    for (const QStringList &cut : {cutAtClassroomSize, cutAtDesignSize, cutOnGuide})
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    if (english) {
        for (const QString &text : texts + warnings)
            EXPECT_FALSE(hasHan(text)) << text.toStdString();
        EXPECT_EQ(warnings.join(" / ").toStdString(),
                  "Warning|Select an area of the curve first. / Warning|Enter d, L and n first.");
        EXPECT_TRUE(texts.contains("Start")) << texts.join(" / ").toStdString();
    } else {
        EXPECT_EQ(warnings.join(" / ").toStdString(), "警告|请先选区 / 警告|请输入参数");
        for (const char *text : {"CCD光分布", "开始", "双缝中心间距d", "距离[μm]", "实验目的:"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
}

// The window as the program shows it on a classroom laptop's 1366 × 768
// screen with a window manager (run under Xvfb by ccd_layout_<language>_xvfb):
// the double slit's curve drawn and stopped with its notice of a calculation
// asked for before an area is chosen, the single slit, and the guide page,
// each read from its own widgets: nothing outside the screen or its
// parent, no text cut (also none it paints itself, its plots' among them),
// none below the body size (10 pt), every icon drawn and every icon button
// named.
TEST_F(Languages, OnALaptopScreenEveryTextIsWholeAtTheBodySizeAndEveryCommandNamed)
{
    const QString language = QLocale::system().name().left(2);
    const auto check = [&](QWidget *shown, const QString &step) {
        ASSERT_TRUE(framedAndStill(shown, 10000)) << step.toStdString();
        grabScreen(QStringLiteral("%1/ccd-layout-%2-%3.png").arg(shotFolder(), language, step));
        const QStringList faults = layoutFaults(shown, 2.0);
        EXPECT_TRUE(faults.isEmpty()) << step.toStdString() << ":\n" << faults.join('\n').toStdString();
    };
    window = std::make_unique<MainWindow>();
    showMaximizedAndKeepSize(window.get());
    ASSERT_TRUE(waitUntil([&] { return button("startButton")->isEnabled(); }, 3000)) << "the camera is found";
    click("startButton");
    auto *plot = window->findChild<CustomPlotEx *>("doubleSlitPlot");
    ASSERT_TRUE(waitUntil([&] { return plot->graph(0)->dataCount() > 0; }, 3000));
    click("stopButton");
    check(window.get(), QStringLiteral("double"));
    // Its notice: a calculation asked for before an area is chosen.
    DialogDriver notice(10000);
    notice.then(QStringLiteral("ccdWarning"), [&](QWidget *box) {
        check(box, QStringLiteral("warning"));
        qobject_cast<QMessageBox *>(box)->accept();
    });
    click("calculateButton");
    ASSERT_TRUE(waitUntil([&] { return notice.finished() || !notice.failures().isEmpty(); }, 15000));
    EXPECT_TRUE(notice.finished()) << notice.report();
    click("singleSlitButton");
    check(window.get(), QStringLiteral("single"));

    click("infoButton");
    guidanceWidget *guide = guidanceWidget::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
    check(guide, QStringLiteral("guide"));
    QTest::mouseClick(guide->findChild<QToolButton *>(), Qt::LeftButton);
}
