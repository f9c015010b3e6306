/*
 * Keeps the network side of the settings tests on loopback: it finds ports, points the discovery
 * at them, starts listeners and plays the remote side with curl posts and datagrams. Source
 * addresses matter, as they let one machine appear as several peers. waitFor ties the two sides
 * together by running the event loop of the calling thread until the expected effect shows.
 */
#include "sharingfixture.h"

#include "shell/base/storagefolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QThread>
#include <QUdpSocket>

// Port 0 lets the system choose. The probe closes on return, so the port is free for the caller
// but not held for it.
quint16 freeTcpPort(const QHostAddress &address)
{
    QTcpServer probe;
    probe.listen(address, 0);
    return probe.serverPort();
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

IsolatedFolders &sharedFolders()
{
    return IsolatedFolders::wholeProgram();
}

heartBeat::Options useLoopbackDiscovery()
{
    heartBeat::Options options;
    options.discoveryPort = freeUdpPort();
    options.servicePort = freeTcpPort();
    options.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
    options.ownAddresses = {QStringLiteral("127.0.5.250")};
    heartBeat::setInstanceOptions(options);
    return options;
}

QStringList browserCategoryFolders()
{
    return {storedPicturesFolder(), storedDataFolder(), storedVideosFolder(),
            receivedFilesFolder(), sentFilesFolder(), recycledPicturesFolder(),
            recycledDataFolder(), recycledVideosFolder()};
}

std::unique_ptr<HttpListener> startListener(QSettings &settings, const QString &host, quint16 port,
                                            HttpRequestHandler *handler, qint64 maxRequestSize)
{
    // The group stays open, because the listener reads its keys from this same object without a
    // group name; `settings` has to outlive the listener.
    settings.beginGroup(QStringLiteral("listener"));
    settings.setValue(QStringLiteral("host"), host);
    settings.setValue(QStringLiteral("port"), port);
    settings.setValue(QStringLiteral("maxRequestSize"), maxRequestSize);
    settings.setValue(QStringLiteral("readTimeout"), 5000);
    return std::make_unique<HttpListener>(&settings, handler);
}

CurlAnswer curlPost(const QString &url, const QByteArray &body, const QString &from)
{
    QTemporaryFile file;
    file.open();
    file.write(body);
    // curl opens the file by name, so the bytes must have left the buffer before it starts.
    file.flush();
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                                        QStringLiteral("--interface"), from, QStringLiteral("-H"),
                                        QStringLiteral("Content-Type: application/json"), QStringLiteral("-H"),
                                        QStringLiteral("Expect:"), QStringLiteral("--data-binary"),
                                        QLatin1Char('@') + file.fileName(), QStringLiteral("-w"),
                                        QStringLiteral("\n%{http_code}"), url});
    curl.waitForFinished(60000);
    QByteArray out = curl.readAllStandardOutput();
    // The -w option appends a newline and the status: "ok\n200" is cut at 2 into "ok" and 200.
    // Without output the cut is -1, which gives status 0 and an empty body.
    const qsizetype cut = out.lastIndexOf('\n');
    CurlAnswer answer;
    answer.status = out.mid(cut + 1).toInt();
    answer.body = out.left(qMax<qsizetype>(cut, 0));
    return answer;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void announceFrom(const QString &from, quint16 discoveryPort, const QByteArray &name)
{
    QUdpSocket socket;
    // Binding sets the sender address that the receiver sees.
    socket.bind(QHostAddress(from), 0);
    socket.writeDatagram(name, QHostAddress(QStringLiteral("127.0.0.1")), discoveryPort);
    socket.waitForBytesWritten(1000);
}
