// Writes Qt WebChannel's own client script, which the library carries as a
// resource, to the file named by the argument (the build puts it beside the
// program as "qwebchannel.js").
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QWebChannel>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: webchannelscript <output file>\n");
        return 2;
    }
    QWebChannel keepsTheLibraryLoaded;
    QFile source(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "webchannelscript: Qt WebChannel carries no client script\n");
        return 1;
    }
    QSaveFile target(QString::fromLocal8Bit(argv[1]));
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit()) {
        std::fprintf(stderr, "webchannelscript: cannot write %s: %s\n", argv[1], qPrintable(target.errorString()));
        return 1;
    }
    return 0;
}
