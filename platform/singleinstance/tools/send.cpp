// singleinstance_send <application id> <message>
//
// Asks whether a copy of the program with that id runs for this user and, if
// so, hands it the message, as a second start of the program itself would.
// No window and no display are needed, so a start script can ask before it
// prepares anything for a new copy.
//
// Exit code: 0 a copy runs and took the message; 1 no copy runs; 2 a copy
// runs but did not answer within 5 s; 64 wrong arguments.
#include "SingleInstanceGuard.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: singleinstance_send <application id> <message>\n", stderr);
        return 64;
    }
    QCoreApplication app(argc, argv);
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    if (!guard.isRunning())
        return 1;
    return guard.sendMessage(QString::fromLocal8Bit(argv[2]), 5000) ? 0 : 2;
}
