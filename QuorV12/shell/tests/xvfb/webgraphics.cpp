// The web views' OpenGL context under a real window system: put in place
// before the application and left unmade by it (Qt WebEngine makes its own
// otherwise, loading the OpenGL driver before the first window), made on a
// thread of its own once the first window is on the screen, which is shown
// without waiting for it, and settled on the window's thread when made. A
// virtual X screen's driver draws on the processor: a web view added to a
// shown window there draws its page in software, painted with the rest of
// the window, which keeps its native window and stays a plain one, not
// composed through OpenGL.
#include "dialogs/firstpaintwatch.h"
#include "shell/webgraphics.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QThread>
#include <QWebEngineView>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

constexpr int kTimeoutMs = 20000;

TEST(WebGraphics, TheContextIsMadeOnceTheFirstWindowIsOnTheScreenAndASoftwareDriverLeavesTheWindowPlain)
{
    QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->isValid()) << "made with the application";

    // Prepared for web views before it is first on the screen, and the
    // context started once its first frame is out, as the main window is.
    QWidget window;
    window.resize(400, 300);
    prepareForWebViews(&window);
    bool painted = false;
    bool madeBeforeTheFirstFrame = false;
    new FirstPaintWatch(&window, [&] {
        painted = true;
        madeBeforeTheFirstFrame = shared->isValid();
        startWebGraphicsContext();
    });
    window.show();
    ASSERT_TRUE(waitUntil([&] { return painted; }, kTimeoutMs)) << "no first frame";
    EXPECT_FALSE(madeBeforeTheFirstFrame) << "the first frame waited for the OpenGL driver";
    const WId nativeWindow = window.winId();

    // Settled on the window's thread once made, without a call that waits.
    EXPECT_TRUE(waitUntil([] { return QQuickWindow::sceneGraphBackend() == QLatin1String("software"); }, kTimeoutMs))
        << "how the web views draw was not settled once the context was made";
    ASSERT_TRUE(shared->isValid()) << "no OpenGL context";
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
    // Used on the GUI thread, where the windows' contexts join its group.
    EXPECT_EQ(shared->thread(), QThread::currentThread());
    ASSERT_NE(shared->shareGroup(), nullptr);
    EXPECT_EQ(shared->shareGroup()->thread(), QThread::currentThread());
    makeWebGraphicsContext(); // once only
    startWebGraphicsContext(); // once only
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
    EXPECT_FALSE(webViewsDrawThroughOpenGL()) << "a virtual X screen's driver taken for one that draws in hardware";

    QWebEngineView view;
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) {
        EXPECT_TRUE(ok);
        loaded = true;
    });
    view.setHtml(QStringLiteral("<html><body style=\"margin:0;background:#00c000\"></body></html>"));
    view.setParent(&window);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return loaded; }, kTimeoutMs)) << "the page did not load";
    const auto green = [&] {
        const QImage shot = view.grab().toImage();
        return !shot.isNull() && shot.pixelColor(shot.rect().center()) == QColor(0, 0xc0, 0);
    };
    EXPECT_TRUE(waitUntil(green, kTimeoutMs)) << "the page was not drawn";
    EXPECT_EQ(window.winId(), nativeWindow) << "the window was made anew for its web view";
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface)
        << "the window composes its frames through OpenGL";
}

} // namespace

int main(int argc, char **argv)
{
    // Chromium refuses its sandbox for root, which the test machines are.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As the program starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    reserveWebGraphicsContext();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
