// A later start for the single-instance tests: takes the application id and a
// message, exits 0 when another copy runs and acknowledged the message, 2
// when it runs but did not answer, 3 when this copy turned out to be the first.
#include "SingleApplication.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 64;
    const QString appId = QString::fromLocal8Bit(argv[1]);
    const QString message = QString::fromLocal8Bit(argv[2]);
    // "hold" keeps a first copy running until the test kills it.
    const bool hold = argc > 3 && std::strcmp(argv[3], "hold") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SingleApplication app(appId, argc, argv);
    if (!app.isRunning()) {
        if (!hold)
            return 3;
        std::puts("first");
        std::fflush(stdout);
        return app.exec();
    }
    return app.sendMessage(message, 5000) ? 0 : 2;
}
