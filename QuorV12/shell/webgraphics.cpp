#include "webgraphics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QThread>

// Qt's own setter of the application's shared context (exported by Qt Gui,
// declared in its private headers); Qt WebEngine and Qt Quick use it alike.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

QOpenGLContext *g_context = nullptr;
QThread *g_maker = nullptr;
bool g_started = false;
bool g_waited = false;
bool g_made = false;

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
    if (!g_context || g_waited)
        return;
    g_waited = true;
    if (!g_started)
        beginMaking(false);
    waitForMaker();
    if (!g_made)
        qputenv("QT_QUICK_BACKEND", "software");
}

void waitForWebGraphicsContext()
{
    if (g_started)
        makeWebGraphicsContext();
}
