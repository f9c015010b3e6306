// The program's file-sharing service on its own, for tests that treat it as
// a hostile peer would: the listener with the request mapper as its handler,
// set up as the program sets them up, in a process whose limits and memory
// the test can watch. The GUI thread does nothing but run the event loop.
// Prints "listening <port>" once it listens and runs until its standard input
// closes (the test ends or dies), so its folders are removed on the way out.
// Usage: share_listenerhost <NetWork.ini>
#include "settings/requestmapper.h"
#include "settings/tests/support/sharingfixture.h"

#include "HttpListener.h"

#include <QApplication>
#include <QSettings>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>

#include <unistd.h>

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
    auto *mapper = new RequestMapper(&app);
    mapper->setMaxRequestSize(maxRequestSizeBytes(settings));
    const auto listener = std::make_unique<HttpListener>(settings, mapper);
    if (!listener->isListening()) {
        std::fprintf(stderr, "FAIL: the listener does not listen\n");
        return 1;
    }
    std::printf("listening %u\n", unsigned(listener->serverPort()));
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char chunk[256];
        if (::read(STDIN_FILENO, chunk, sizeof chunk) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
