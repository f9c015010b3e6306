// The spectrometer program: started by the main program without arguments
// from the program folder; hands back to it when its window closes.

#include "ProgramDisplay.h"
#include "mainwindow.h"
#include "qusbmanagement.h"
#include "simulatedcamera.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // High-DPI scaling and high-DPI pixmaps are always on in Qt 6.
    useProgramDisplayDensity();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ccd"));
    installSimulatedLineCamera();
    configureInterface(app);

    int code = 0;
    {
        MainWindow window;
        window.showMaximized();
        code = app.exec();
    }
    // The cameras are closed before the libusb event thread ends.
    QUSBManagement::releaseInstance();
    return code;
}
