#include "webgraphics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QThread>
#include <QWidget>

#include <optional>
#include <utility>

// Qt's own setter of the application's shared context (exported by Qt Gui,
// declared in its private headers); Qt WebEngine and Qt Quick use it alike.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

QOpenGLContext *g_context = nullptr;
QThread *g_maker = nullptr;
bool g_started = false;
bool g_made = false;
std::optional<bool> g_throughOpenGL; // settled once
// Windows shown before it was settled, to be prepared for web views then.
QList<QPointer<QWidget>> g_unprepared;

// Names in the renderer strings of the drivers that draw on the processor:
// Mesa's (also where another driver runs on one of them, as zink on
// lavapipe, "zink (llvmpipe …)").
constexpr const char *kSoftwareRenderers[] = {"llvmpipe", "softpipe", "Software Rasterizer"};

// Whether the driver of `context`, a made one, draws in hardware.
bool drawsInHardware(QOpenGLContext *context)
{
    QOffscreenSurface surface(context->screen());
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid() || !context->makeCurrent(&surface))
        return false;
    const QByteArray renderer(reinterpret_cast<const char *>(context->functions()->glGetString(GL_RENDERER)));
    context->doneCurrent();
    for (const char *software : kSoftwareRenderers)
        if (renderer.contains(software))
            return false;
    return !renderer.isEmpty();
}

// A window that is to hold web views drawn through OpenGL gets a hidden Qt
// Quick widget: the web views draw through one into textures, and a window
// that gets its first such child once shown makes its native window anew.
void prepare(QWidget *window)
{
    (new QQuickWidget(window))->hide();
}

// Settles how the web views draw by the driver of `context` (none: no
// context could be made): in software unless the driver draws in hardware.
// Qt Quick and Qt WebEngine read it when their first window or page is made.
// The windows shown before are prepared for them now.
void settle(QOpenGLContext *context)
{
    g_throughOpenGL = context && context->isValid() && drawsInHardware(context);
    if (!*g_throughOpenGL)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QList<QPointer<QWidget>> shown = std::exchange(g_unprepared, {});
    if (*g_throughOpenGL)
        for (QWidget *window : shown)
            if (window)
                prepare(window);
}

// Makes the reserved context on the calling thread. Its share group, which
// the making creates, is handed to the GUI thread, where the context lives
// and where the windows' contexts join the group.
void makeContext(QThread *gui)
{
    g_made = g_context->create();
    if (QOpenGLContextGroup *group = g_context->shareGroup(); group && group->thread() != gui)
        group->moveToThread(gui);
}

// Makes the context, on a thread of its own or on this one.
void beginMaking(bool onAThreadOfItsOwn)
{
    g_started = true;
    // Reserved before the application, it has no screen yet.
    g_context->setScreen(QGuiApplication::primaryScreen());
    QThread *gui = QThread::currentThread();
    if (!onAThreadOfItsOwn) {
        makeContext(gui);
        return;
    }
    g_maker = QThread::create([gui] { makeContext(gui); });
    // Settled on the window's thread, in a turn of its own, once made.
    QObject::connect(g_maker, &QThread::finished, QCoreApplication::instance(), makeWebGraphicsContext,
                     Qt::QueuedConnection);
    g_maker->start();
}

void waitForMaker()
{
    if (!g_maker)
        return;
    g_maker->wait();
    delete g_maker;
    g_maker = nullptr;
}

// As Qt WebEngine drops the context it made: while the application ends,
// before its windowing goes.
void dropContext()
{
    waitForMaker();
    qt_gl_set_global_share_context(nullptr);
    delete g_context;
    g_context = nullptr;
}

} // namespace

void reserveWebGraphicsContext()
{
    if (g_context)
        return;
    g_context = new QOpenGLContext;
    qt_gl_set_global_share_context(g_context);
    qAddPostRoutine(dropContext);
}

void startWebGraphicsContext()
{
    if (g_context && !g_started)
        beginMaking(true);
}

void makeWebGraphicsContext()
{
    if (!g_context || g_throughOpenGL)
        return;
    if (!g_started)
        beginMaking(false);
    waitForMaker();
    settle(g_made ? g_context : nullptr);
}

bool webViewsDrawThroughOpenGL()
{
    makeWebGraphicsContext();
    if (!g_throughOpenGL) {
        if (QOpenGLContext *shared = QOpenGLContext::globalShareContext()) {
            settle(shared);
        } else {
            QOpenGLContext driver;
            settle(driver.create() ? &driver : nullptr);
        }
    }
    return *g_throughOpenGL;
}

void prepareForWebViews(QWidget *window)
{
    if (g_context && !g_throughOpenGL)
        g_unprepared.append(window);
    else if (webViewsDrawThroughOpenGL())
        prepare(window);
}
