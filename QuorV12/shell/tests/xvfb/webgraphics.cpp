// The web views' OpenGL context under a real window system: put in place
// before the application and left unmade by it (Qt WebEngine makes its own
// otherwise, loading the OpenGL driver before the first window), made once
// the first frame of a window is out, and then drawn with by a web view.
#include "dialogs/firstpaintwatch.h"
#include "shell/webgraphics.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

constexpr int kTimeoutMs = 20000;

TEST(WebGraphics, TheContextIsMadeAfterTheFirstFrameAndTheWebViewsDrawWithIt)
{
    QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->isValid()) << "made with the application";

    QWidget window;
    window.resize(400, 300);
    bool painted = false;
    new FirstPaintWatch(&window, [&] {
        EXPECT_FALSE(shared->isValid()) << "made before the first frame";
        painted = true;
        makeWebGraphicsContext();
    });
    window.show();
    ASSERT_TRUE(waitUntil([&] { return painted; }, kTimeoutMs)) << "no first frame";
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
    EXPECT_TRUE(shared->isValid());
    makeWebGraphicsContext(); // once only
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);

    QWebEngineView view;
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) {
        EXPECT_TRUE(ok);
        loaded = true;
    });
    view.setHtml(QStringLiteral("<html><body style=\"margin:0;background:#00c000\"></body></html>"));
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return loaded; }, kTimeoutMs)) << "the page did not load";
    const auto green = [&] {
        const QImage shot = view.grab().toImage();
        return !shot.isNull() && shot.pixelColor(shot.rect().center()) == QColor(0, 0xc0, 0);
    };
    EXPECT_TRUE(waitUntil(green, kTimeoutMs)) << "the page was not drawn";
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
