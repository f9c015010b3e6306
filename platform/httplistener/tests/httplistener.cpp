/*
 * Runs real listeners on loopback ports and questions them through Qt's HTTP client, to check the
 * answer without a handler, what a handler gets to see, and which port is taken. Each test
 * prepares its settings before it constructs a listener, because the outcome is checked right
 * after construction. The client waits in an event loop on the test's own thread.
 */
#include "HttpListener.h"
#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// Port 0 lets the system pick an unused port; the probe closes on return, so the listener can bind
// the number.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Answer {
    int status = 0;
    QByteArray body;
};

// Sends one request and blocks for at most five seconds. Without an HTTP answer the status
// attribute is missing and converts to 0, which matches no status expected here.
Answer send(quint16 port, const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {})
{
    QNetworkAccessManager manager;
    // The path goes in last, so that an escape in it such as %20 is not scanned as a place marker
    // by a further arg().
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("X-Peer-Name", "pc-7");
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    // The spy is connected before the event loop runs, so the signal cannot slip by before the
    // wait.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(5000);
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    delete reply;
    return answer;
}

// Settings as start-up hands them over: a NetWork.ini opened on group listener.
struct ListenerSettings {
    // Declared before the settings, which take their path from it and are destroyed first, while
    // the folder still exists.
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat};
    explicit ListenerSettings(quint16 port)
    {
        // The group stays open, so whoever gets these settings reads plain keys such as "port"
        // inside it.
        settings.beginGroup(QStringLiteral("listener"));
        settings.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("port"), port);
    }
};

// Puts each part of the request it reads into one line, so a single comparison covers them all.
// The header is asked for in lower case though the client sets it as X-Peer-Name.
class EchoHandler : public HttpRequestHandler
{
public:
    void service(HttpRequest &request, HttpResponse &response) override
    {
        response.setHeader("Content-Type", "text/plain");
        response.write(request.getMethod() + ' ' + request.getPath() + ' ' + request.getParameter("name") + ' ' +
                       request.getHeader("x-peer-name") + ' ' + request.getBody());
    }
};

} // namespace

TEST(HttpListener, WithoutARequestMapperEveryRequestGets404)
{
    const quint16 port = freePort();
    ListenerSettings config(port);
    HttpListener listener(&config.settings, nullptr);
    ASSERT_TRUE(listener.isListening());
    EXPECT_EQ(listener.serverPort(), port);

    // The first pair fixes the element type; the braced ones after it convert to it.
    for (const auto &[method, path] : {std::pair{QByteArray("GET"), QStringLiteral("/")},
                                       {"POST", QStringLiteral("/fileSharing")},
                                       {"POST", QStringLiteral("/OrvDataReceiveRequest")}})
        EXPECT_EQ(send(port, method, path, "{}").status, 404) << path.toStdString();

    HttpRequestHandler base;
    HttpListener withBase(&config.settings, &base);
    EXPECT_FALSE(withBase.isListening()) << "the port is taken by the first listener";
}

TEST(HttpListener, HandlerSeesTheRequestAndItsAnswerIsSent)
{
    const quint16 port = freePort();
    ListenerSettings config(port);
    // Declared before the listener, so it outlives the listener that is given its address.
    EchoHandler handler;
    HttpListener listener(&config.settings, &handler);
    ASSERT_TRUE(listener.isListening());

    const Answer answer = send(port, "POST", QStringLiteral("/postData?name=a%20b"), "body");
    EXPECT_EQ(answer.status, 200);
    // The query's a%20b arrives decoded as "a b", and the path comes without the query.
    EXPECT_EQ(answer.body, QByteArray("POST /postData a b pc-7 body"));
}

// The port of the settings, or the default port the listener is given when
// they name none; with neither, or a port of 0, it does not listen.
TEST(HttpListener, ThePortIsTheSettingsOrTheDefault)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("listener"));
    settings.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(HttpListener(&settings, nullptr).isListening()) << "no port at all";

    const quint16 fallback = freePort();
    {
        // The block ends this listener and frees the fallback port, which later listeners bind
        // again.
        HttpListener listener(&settings, nullptr, nullptr, fallback);
        ASSERT_TRUE(listener.isListening()) << "no key: the default";
        EXPECT_EQ(listener.serverPort(), fallback);
        EXPECT_EQ(send(fallback, "GET", QStringLiteral("/")).status, 404);
    }
    const quint16 named = freePort();
    settings.setValue(QStringLiteral("port"), named);
    {
        HttpListener listener(&settings, nullptr, nullptr, fallback);
        EXPECT_EQ(listener.serverPort(), named) << "the key wins";
    }
    // A port of 0 that is set counts as named: the fallback does not step in, unlike for a missing
    // key.
    settings.setValue(QStringLiteral("port"), 0);
    EXPECT_FALSE(HttpListener(&settings, nullptr, nullptr, fallback).isListening()) << "port 0";

    // A port no socket has (70000 was taken as 4464), or no number at all,
    // is refused with a warning that names it, and the default is used.
    for (const char *refused : {"70000", "65536", "-1", "4464.5", "56789x"}) {
        SCOPED_TRACE(refused);
        settings.setValue(QStringLiteral("port"), QString::fromLatin1(refused));
        // Set up before the listener, since the warning is expected from its construction.
        LogCapture log(QStringLiteral("platform.http.debug=false"));
        HttpListener listener(&settings, nullptr, nullptr, fallback);
        EXPECT_EQ(listener.serverPort(), fallback);
        EXPECT_TRUE(LogCapture::text().contains(QStringLiteral("port %1 is no port").arg(QLatin1String(refused))))
            << qPrintable(LogCapture::text());
    }
}
