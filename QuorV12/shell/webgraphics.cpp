#include "webgraphics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>

// Qt's own setter of the application's shared context (exported by Qt Gui,
// declared in its private headers); Qt WebEngine and Qt Quick use it alike.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

QOpenGLContext *g_context = nullptr;
bool g_made = false;

// As Qt WebEngine drops the context it made: while the application ends,
// before its windowing goes.
void dropContext()
{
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

void makeWebGraphicsContext()
{
    if (!g_context || g_made)
        return;
    g_made = true;
    // Made before the application, it has no screen yet.
    g_context->setScreen(QGuiApplication::primaryScreen());
    if (!g_context->create())
        qputenv("QT_QUICK_BACKEND", "software");
}
