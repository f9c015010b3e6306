// The update installer: copies an unpacked update over the installation
// folder (the working folder), records its release time and starts the main
// program again. Arguments: release time in milliseconds, update folder.
#include "mainwindow.h"
#include "updateloghandler.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>

namespace {
constexpr int kStartDelayMs = 3000;
}

int main(int argc, char *argv[])
{
    qDebug() << "main";
    QApplication app(argc, argv);
    qDebug() << "main1";

    qInstallMessageHandler(updateLogHandler);
    const QString releaseTime = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString updateFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    qDebug() << "main2";

    MainWindow window;
    window.show();
    QTimer::singleShot(kStartDelayMs, &window, [&window, releaseTime, updateFolder] {
        emit window.startInstall({releaseTime, updateFolder});
    });
    return app.exec();
}
