// The floor of the start-up benchmark (tools/startup_bench/startup_time.sh):
// the least a Qt Widgets program does from exec to its first frame on the
// screen with one main window holding one plot, shown maximised as the main
// window is, built and linked as the program is (jemalloc, the plotting
// library). Prints "[App] floor painted" when that frame is out, then runs
// until it is ended.
#include "dialogs/firstpaintwatch.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QCustomPlot);
    new FirstPaintWatch(&window, [] { qInfo("[App] floor painted"); });
    window.showMaximized();
    return app.exec();
}
