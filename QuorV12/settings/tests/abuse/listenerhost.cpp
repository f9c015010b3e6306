// The program's file-sharing service on its own, for tests that treat it as
// a hostile peer would: the listener with the request mapper as its handler,
// set up as the program sets them up, in a process whose limits and memory
// the test can watch. The GUI thread does nothing but run the event loop.
// Prints "listening <port>" once it listens and runs until it is killed.
// Usage: share_listenerhost <NetWork.ini>
#include "settings/requestmapper.h"
#include "settings/tests/support/sharingfixture.h"

#include "HttpListener.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <NetWork.ini>\n", argv[0]);
        return 2;
    }
    IsolatedFolders folders;

    // The discovery stays on loopback and never reaches the classroom.
    useLoopbackDiscovery();

    auto *settings = new QSettings(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat, &app);
    settings->beginGroup(QStringLiteral("listener"));
    const auto listener = std::make_unique<HttpListener>(settings, new RequestMapper(&app));
    if (!listener->isListening()) {
        std::fprintf(stderr, "FAIL: the listener does not listen\n");
        return 1;
    }
    std::printf("listening %u\n", unsigned(listener->serverPort()));
    std::fflush(stdout);
    return app.exec();
}
