// The installer stopped dead at one point of an installation or of the
// recovery of one, as a kill or a power loss stops it: the process kills
// itself with SIGKILL when the point is reached. Run in the installation
// folder.
// Usage: update_killedinstaller install <step> <count> <release time> <update folder>
//        update_killedinstaller recover <step> <count>
// <step> is the number of an InstallJournal::Step. Exit code 3: the point
// was never reached.
#include "install.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    if (!((mode == QLatin1String("install") && arguments.size() == 6) ||
          (mode == QLatin1String("recover") && arguments.size() == 4))) {
        std::fprintf(stderr, "usage: %s install <step> <count> <release time> <update folder>\n"
                             "       %s recover <step> <count>\n", argv[0], argv[0]);
        return 2;
    }
    const auto step = InstallJournal::Step(arguments.at(2).toInt());
    const int count = arguments.at(3).toInt();
    const InstallJournal::Checkpoint stopDead = [step, count](InstallJournal::Step reached, int times) {
        if (reached == step && times == count)
            std::raise(SIGKILL);
    };
    if (mode == QLatin1String("recover")) {
        InstallJournal::recover(QDir::currentPath(), stopDead);
        return 3;
    }
    install installer;
    installer.setCheckpoint(stopDead);
    installer.startInstall({arguments.at(4), arguments.at(5)});
    return 3;
}
