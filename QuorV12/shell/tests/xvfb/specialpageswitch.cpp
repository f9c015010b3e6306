// The first click on 专用 after the start, on a virtual X screen with a
// window manager: the special-experiments page with its web view comes up in
// the main window's own native window (its X id stays), and no picture of
// the screen taken while it switches shows the window blank. The screen's
// driver draws on the processor, so the window is a plain one throughout,
// its frames not composed through OpenGL. The screen before the click, the
// first blank one seen (if any) and the page after it go to
// $SPECIAL_PAGE_SCREENSHOTS.
#include "dialogs/screenfit.h"
#include "shell/base/themecolors.h"
#include "shell/mainwindow.h"

#include "testing/isolatedfolders.h"
#include "testing/quietloggerlink.h"
#include "testing/screenshotchecks.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kPageTimeoutMs = 20000;

bool waitFor(const std::function<bool()> &condition, const std::function<void()> &eachPass = {})
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPageTimeoutMs) {
        if (eachPass)
            eachPass();
        if (condition())
            return true;
        QTest::qWait(5);
    }
    return false;
}

QString shotPath(const QString &name)
{
    const QString folder = qEnvironmentVariable("SPECIAL_PAGE_SCREENSHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QDir::temp().filePath(name + QStringLiteral(".png"));
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

class SpecialPageSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString built = QStringLiteral(QUORV12_BUILT_PROGRAM_FOLDER "/");
        for (const char *file : {"qwebchannel.js", "html/high_physics/index.html", "color_0.xml",
                                 "v12ProprietaryExperimentalInformationStatistics.csv"})
            IsolatedFolders::writeFile(folders.programFolder() + '/' + file, IsolatedFolders::readFile(built + file));
        loadColorTheme(0);
        setLoggerLink(&link);
        window = std::make_unique<MainWindow>();
        window->selectStartPage();
        showMaximizedOnScreen(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        setLoggerLink(nullptr);
    }

    // The window's part of the screen as it is drawn now.
    QImage windowOnScreen() const
    {
        return grabDesktop(onScreen(window.get()));
    }

    IsolatedFolders folders;
    QuietLoggerLink link;
    std::unique_ptr<MainWindow> window;
};

TEST_F(SpecialPageSwitch, TheFirstClickKeepsTheNativeWindowAndDrawsNoBlankFrame)
{
    ASSERT_TRUE(waitFor([&] {
        const QImage shown = windowOnScreen();
        return distinctColours(shown, shown.rect()) > 50;
    })) << "the collection page was never drawn";
    grabScreen(shotPath(QStringLiteral("special-page-before")));
    const WId before = window->windowHandle()->winId();
    EXPECT_EQ(window->windowHandle()->surfaceType(), QSurface::RasterSurface)
        << "the window composes its frames through OpenGL at rest";
    EXPECT_EQ(window->findChild<QWebEngineView *>(), nullptr) << "a web view before the page is asked for";

    auto *special = window->findChild<QToolButton *>(QStringLiteral("customizedButton"));
    ASSERT_NE(special, nullptr);
    int blankFrames = 0;
    QTest::mouseClick(special, Qt::LeftButton);
    QWebEngineView *view = nullptr;
    bool loaded = false;
    // Until the page's list has been drawn, a picture of the screen each pass.
    EXPECT_TRUE(waitFor(
        [&] {
            if (!view && (view = window->findChild<QWebEngineView *>()))
                QObject::connect(view, &QWebEngineView::loadFinished, view, [&loaded] { loaded = true; });
            return loaded && view->isVisible();
        },
        [&] {
            const QImage shown = windowOnScreen();
            if (distinctColours(shown, shown.rect()) > 2)
                return;
            if (++blankFrames == 1)
                grabScreen(shotPath(QStringLiteral("special-page-blank")));
        }))
        << "the special-experiments page did not load";
    // The page draws what it loaded.
    EXPECT_TRUE(waitFor([&] {
        const QImage page = grabDesktop(onScreen(view));
        return distinctColours(page, page.rect()) > 50;
    })) << "the page was never drawn";
    grabScreen(shotPath(QStringLiteral("special-page-after")));

    EXPECT_EQ(window->windowHandle()->winId(), before) << "the main window's native window was made anew";
    EXPECT_EQ(window->windowHandle()->surfaceType(), QSurface::RasterSurface)
        << "the window composes its frames through OpenGL with its web view";
    EXPECT_EQ(blankFrames, 0);
}

} // namespace
