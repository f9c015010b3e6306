// The floor of the start-up benchmark (tools/startup_bench/startup_time.sh),
// started in turns with the program: the least a Qt Widgets program does from
// exec to its first frame on the screen with one main window holding one
// plot, with the program's start-up attributes (contexts shared for the web
// views, 96 dpi, the scale factor rounded down), shown maximised as the main
// window is, built and linked as the program is (jemalloc, the plotting
// library). Says when its window is mapped and when its first frame is out
// ("[App] floor mapped", "[App] floor painted"), then runs until it is ended.
#include "dialogs/firstpaintwatch.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QCustomPlot);
    new FirstPaintWatch(
        &window, [] { qInfo("[App] floor painted"); }, [] { qInfo("[App] floor mapped"); });
    window.showMaximized();
    return app.exec();
}
