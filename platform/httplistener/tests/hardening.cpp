// The listener as a hostile or careless peer meets it: malformed and
// oversized requests, bodies the handler does not want, more body bytes at
// once than it holds, peers trickling big bodies (with gaps past the stall
// time, and below the lowest rate within it), silent connections, more
// connections than it keeps, and requests served while the thread that made
// the listener is busy.
#include "HttpListener.h"
#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Limits
{
    qint64 maxRequestSize = 1000;
    int readTimeoutMs = 5000;
    int maxConnections = 50;
    qint64 maxBodyMemory = 2000;
    qint64 maxBodyMemoryPerPeer = 2000;
    int bodyStallMs = 5000;
    qint64 bodyMinRate = 1; // bytes a second: no test but the rate's own is near it
};

// Echoes the method, the path and the body; records the serving thread.
// Bodies of paths that begin with /drop are not wanted.
class RecordingHandler : public HttpRequestHandler
{
public:
    bool wantsBody(const HttpRequest &head, qint64) override { return !head.getPath().startsWith("/drop"); }
    void service(HttpRequest &request, HttpResponse &response) override
    {
        servingThread = QThread::currentThread();
        ++served;
        if (gate)
            gate->acquire();
        response.write(request.getMethod() + ' ' + request.getPath() + ' ' + request.getBody());
    }
    void bodyLost(const HttpRequest &head, int status) override
    {
        QMutexLocker lock(&lostLock);
        lostBodies.append(head.getPath() + ' ' + QByteArray::number(status));
    }
    QByteArrayList lost()
    {
        QMutexLocker lock(&lostLock);
        return lostBodies;
    }
    std::atomic<QThread *> servingThread{nullptr};
    std::atomic<int> served{0};
    QSemaphore *gate = nullptr;
    QMutex lostLock;
    QByteArrayList lostBodies;
};

struct Server
{
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat};
    RecordingHandler handler;
    std::unique_ptr<HttpListener> listener;
    quint16 port = freePort();

    explicit Server(const Limits &limits = {})
    {
        settings.beginGroup(QStringLiteral("listener"));
        settings.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("port"), port);
        settings.setValue(QStringLiteral("maxRequestSize"), limits.maxRequestSize);
        settings.setValue(QStringLiteral("readTimeout"), limits.readTimeoutMs);
        settings.setValue(QStringLiteral("maxConnections"), limits.maxConnections);
        settings.setValue(QStringLiteral("maxBodyMemory"), limits.maxBodyMemory);
        settings.setValue(QStringLiteral("maxBodyMemoryPerPeer"), limits.maxBodyMemoryPerPeer);
        settings.setValue(QStringLiteral("bodyStallTimeout"), limits.bodyStallMs);
        settings.setValue(QStringLiteral("bodyMinRate"), limits.bodyMinRate);
        listener = std::make_unique<HttpListener>(&settings, &handler);
    }

    // From `from`, a loopback address: each is a peer of its own.
    std::unique_ptr<QTcpSocket> connect(const QString &from = QStringLiteral("127.0.0.1")) const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(from));
        socket->connectToHost(QHostAddress::LocalHost, port);
        socket->waitForConnected(2000);
        return socket;
    }
};

// Everything the server sends until it closes or `waitMs` pass without data
// once `until` has arrived; blocks without running this thread's event loop.
QByteArray readAnswer(QTcpSocket &socket, const QByteArray &until = "\r\n\r\n", int waitMs = 3000)
{
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs && socket.state() == QAbstractSocket::ConnectedState) {
        if (socket.waitForReadyRead(100))
            data += socket.readAll();
        const qsizetype head = data.indexOf("\r\n\r\n");
        if (head >= 0 && data.contains(until)) {
            const qsizetype lengthAt = data.indexOf("Content-Length: ");
            const qint64 length = lengthAt < 0 ? 0 : data.mid(lengthAt + 16, data.indexOf('\r', lengthAt) - lengthAt - 16).toLongLong();
            if (data.size() >= head + 4 + length)
                break;
        }
    }
    data += socket.readAll();
    return data;
}

QByteArray statusLine(const QByteArray &answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

} // namespace

TEST(HttpListenerHardening, RefusedRequestsGetTheirStatusAndNoServiceCall)
{
    Server server;
    ASSERT_TRUE(server.listener->isListening());
    struct Case
    {
        const char *name;
        QByteArray request;
        QByteArray status;
    };
    const std::vector<Case> cases = {
        {"no version", "GET /\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"unknown version", "GET / HTTP/2.0\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"target without slash", "POST postData HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"two spaces", "GET  / HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"binary garbage", QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\n", 12), "HTTP/1.1 400 Bad Request"},
        {"header without colon", "GET / HTTP/1.1\r\nHost localhost\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"letters in the length", "POST / HTTP/1.1\r\nContent-Length: 12a\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"two different lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"body over the limit", "POST /postData HTTP/1.1\r\nContent-Length: 1001\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"huge length", "POST /postData HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         "HTTP/1.1 501 Not Implemented"},
        {"endless request line", "GET /" + QByteArray(70000, 'a'), "HTTP/1.1 400 Bad Request"},
        {"endless headers", "GET / HTTP/1.1\r\nX-A: " + QByteArray(70000, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const Case &c : cases) {
        auto socket = server.connect();
        socket->write(c.request);
        socket->waitForBytesWritten(2000);
        const QByteArray answer = readAnswer(*socket);
        EXPECT_EQ(statusLine(answer), c.status) << c.name;
        EXPECT_TRUE(answer.contains("Connection: close")) << c.name;
    }
    EXPECT_EQ(server.handler.served, 0) << "no refused request reaches the handler";
}

TEST(HttpListenerHardening, AcceptedRequestsOnOneConnection)
{
    Server server;
    struct Case
    {
        const char *name;
        QByteArray request;
        QByteArray body;
    };
    const std::vector<Case> cases = {
        {"bare line ends", "POST /postData HTTP/1.1\nContent-Length: 2\n\nab", "POST /postData ab"},
        {"absolute target", "GET http://10.0.0.1:56789/OrvUDPHartbeat?x=1 HTTP/1.1\r\n\r\n", "GET /OrvUDPHartbeat "},
        {"encoded path", "POST /file%53haring HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "POST /fileSharing "},
        {"body at the limit", "POST / HTTP/1.1\r\nContent-Length: 950\r\n\r\n" + QByteArray(950, 'x'),
         "POST / " + QByteArray(950, 'x')},
    };
    auto socket = server.connect();
    for (const Case &c : cases) {
        socket->write(c.request);
        const QByteArray answer = readAnswer(*socket, c.body);
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK") << c.name;
        EXPECT_TRUE(answer.endsWith("\r\n\r\n" + c.body)) << c.name << ": " << answer.left(200).toStdString();
    }

    // Two requests in one write are both answered, in order.
    socket->write("GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\n");
    const QByteArray both = readAnswer(*socket, "GET /b ");
    EXPECT_LT(both.indexOf("GET /a "), both.indexOf("GET /b "));

    // A client that waits for "100 Continue" gets it before it sends the body.
    socket->write("POST /c HTTP/1.1\r\nContent-Length: 3\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_TRUE(readAnswer(*socket, "100 Continue", 1000).startsWith("HTTP/1.1 100 Continue\r\n\r\n"));
    socket->write("xyz");
    EXPECT_TRUE(readAnswer(*socket, "POST /c xyz").endsWith("POST /c xyz"));
}

// A body the handler does not want is read and dropped, and the request is
// served without it; the connection goes on with the next request.
TEST(HttpListenerHardening, AnUnwantedBodyIsReadAndDropped)
{
    Server server;
    auto socket = server.connect();
    socket->write("POST /drop HTTP/1.1\r\nContent-Length: 900\r\n\r\n" + QByteArray(900, 'x') +
                  "POST /keep HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello");
    const QByteArray answers = readAnswer(*socket, "POST /keep hello");
    EXPECT_TRUE(answers.contains("Content-Length: 11\r\nConnection: keep-alive\r\n\r\nPOST /drop ")) << answers.toStdString();
    EXPECT_TRUE(answers.endsWith("POST /keep hello")) << answers.toStdString();
    EXPECT_EQ(server.handler.served, 2);
}

// The bodies being read at once over all connections stay within the
// budget: one that does not fit beside those being read is answered with 503
// before it is read, and the budget is back once they were served or their
// connections closed.
TEST(HttpListenerHardening, BodiesBeyondTheBudgetAreRefusedBeforeTheyAreRead)
{
    Limits limits;
    limits.maxBodyMemory = 1500;
    Server server(limits);
    const auto post = [](qint64 length, const QByteArray &more = {}) {
        return "POST /keep HTTP/1.1\r\nContent-Length: " + QByteArray::number(length) + "\r\n" + more + "\r\n";
    };
    // "100 Continue" comes once the body is admitted: its bytes are taken.
    const QByteArray waits = "Expect: 100-continue\r\n";
    auto first = server.connect();
    first->write(post(900, waits));
    ASSERT_TRUE(readAnswer(*first, "100 Continue", 2000).startsWith("HTTP/1.1 100 Continue"));
    first->write(QByteArray(100, 'a'));
    auto small = server.connect();
    small->write(post(500) + QByteArray(500, 'b'));
    EXPECT_EQ(statusLine(readAnswer(*small, "POST /keep b")), "HTTP/1.1 200 OK") << "900 + 500 fit";

    auto second = server.connect();
    second->write(post(900));
    EXPECT_EQ(statusLine(readAnswer(*second)), "HTTP/1.1 503 Service Unavailable") << "900 + 900 do not";
    EXPECT_EQ(server.handler.served, 1);

    first->write(QByteArray(800, 'a'));
    EXPECT_EQ(statusLine(readAnswer(*first, "POST /keep a")), "HTTP/1.1 200 OK");
    auto third = server.connect();
    third->write(post(900, waits)); // admitted: the first gave its bytes back
    ASSERT_TRUE(readAnswer(*third, "100 Continue", 2000).startsWith("HTTP/1.1 100 Continue"));
    auto fourth = server.connect();
    fourth->write(post(900));
    EXPECT_EQ(statusLine(readAnswer(*fourth)), "HTTP/1.1 503 Service Unavailable");
    third->abort();
    // Once the server has seen the third connection go, its bytes are free.
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        auto again = server.connect();
        again->write(post(900) + QByteArray(900, 'd'));
        answer = readAnswer(*again, "POST /keep d");
        if (statusLine(answer) == "HTTP/1.1 200 OK")
            break;
    }
    EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK");
}

// A peer holds at most its share of the body budget, and a body that stalls
// (no byte for the stall time) is dropped with its connection: one peer that
// claims big bodies on several connections and trickles them keeps no other
// peer's body out, and gets its share back once they stall.
TEST(HttpListenerHardening, APeerTricklingBigBodiesNeverStarvesTheOthers)
{
    Limits limits;
    limits.maxBodyMemory = 3000;
    limits.maxBodyMemoryPerPeer = 1000;
    limits.readTimeoutMs = 60000; // only the stall closes the trickling bodies
    limits.bodyStallMs = 300;
    Server server(limits);
    const QByteArray claim = "POST /keep HTTP/1.1\r\nContent-Length: 600\r\nExpect: 100-continue\r\n\r\n";
    // Five bodies of 600 bytes would fill the whole budget.
    std::vector<std::unique_ptr<QTcpSocket>> admitted;
    int refused = 0;
    for (int i = 0; i < 5; ++i) {
        auto trickler = server.connect();
        trickler->write(claim);
        const QByteArray answer = readAnswer(*trickler, "\r\n\r\n", 2000);
        if (answer.startsWith("HTTP/1.1 100 Continue"))
            admitted.push_back(std::move(trickler));
        else if (statusLine(answer) == "HTTP/1.1 503 Service Unavailable")
            ++refused;
    }
    EXPECT_EQ(admitted.size(), 1u) << "600 bytes of the peer's 1000";
    EXPECT_EQ(refused, 4);

    auto other = server.connect(QStringLiteral("127.0.0.2"));
    other->write("POST /keep HTTP/1.1\r\nContent-Length: 900\r\n\r\n" + QByteArray(900, 'o'));
    EXPECT_EQ(statusLine(readAnswer(*other, "POST /keep o")), "HTTP/1.1 200 OK") << "another peer's body is read";

    // A byte, then nothing: the body is dropped long before the read time-out.
    for (const auto &trickler : admitted) {
        trickler->write("a");
        EXPECT_TRUE(trickler->waitForDisconnected(10000));
    }
    // Once the server has seen them go, the peer's share is free again.
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && !answer.startsWith("HTTP/1.1 100 Continue")) {
        auto again = server.connect();
        again->write(claim);
        answer = readAnswer(*again, "\r\n\r\n", 2000);
    }
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 100 Continue")) << answer.toStdString();
    EXPECT_EQ(server.handler.served, 1);
}

// A body must also keep the lowest rate over each stretch of the stall time:
// two peers that send a byte far within the stall time, but far below the
// rate, lose their bodies after a stretch or two, while an upload of two
// stretches that keeps the rate in pieces with pauses between them is read
// whole; then another peer's body, refused while they held the room, is read.
TEST(HttpListenerHardening, BodiesBelowTheLowestRateAreDroppedThoughTheyNeverStall)
{
    Limits limits;
    limits.maxRequestSize = 50000;
    limits.maxBodyMemory = 80000;
    limits.maxBodyMemoryPerPeer = 40000;
    limits.readTimeoutMs = 60000; // only the rate closes the trickling bodies
    limits.bodyStallMs = 1000;    // and the stretch the rate is counted over
    limits.bodyMinRate = 1000;    // bytes a second: 1000 a stretch
    Server server(limits);
    const auto claim = [](qint64 length) {
        return "POST /keep HTTP/1.1\r\nContent-Length: " + QByteArray::number(length) +
               "\r\nExpect: 100-continue\r\n\r\n";
    };
    std::vector<std::unique_ptr<QTcpSocket>> tricklers;
    for (const QString &peer : {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.3")}) {
        tricklers.push_back(server.connect(peer));
        tricklers.back()->write(claim(20000));
        ASSERT_TRUE(readAnswer(*tricklers.back(), "\r\n\r\n", 2000).startsWith("HTTP/1.1 100 Continue"));
    }
    auto upload = server.connect(QStringLiteral("127.0.0.4"));
    upload->write(claim(40000));
    ASSERT_TRUE(readAnswer(*upload, "\r\n\r\n", 2000).startsWith("HTTP/1.1 100 Continue"));
    const QByteArray otherBody = "POST /keep HTTP/1.1\r\nContent-Length: 100\r\n\r\n" + QByteArray(100, 'o');
    {
        auto other = server.connect(QStringLiteral("127.0.0.2"));
        other->write(otherBody);
        EXPECT_EQ(statusLine(readAnswer(*other)), "HTTP/1.1 503 Service Unavailable") << "the room is full";
    }

    // Every 50 ms a byte to each trickler and a piece of 1000 bytes of the
    // upload (20 times the rate): a stretch short of the rate's bytes is one
    // the upload sent nothing in, which the stall would cut as well.
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    const auto open = [&tricklers] {
        return std::count_if(tricklers.begin(), tricklers.end(), [](const auto &trickler) {
            trickler->waitForReadyRead(1); // takes in a close
            return trickler->state() == QAbstractSocket::ConnectedState;
        });
    };
    while (clock.elapsed() < 10000 && (open() > 0 || sent < 40000)) {
        for (const auto &trickler : tricklers) {
            if (trickler->state() == QAbstractSocket::ConnectedState) {
                trickler->write("a");
                trickler->flush();
            }
        }
        if (sent < 40000) {
            upload->write(QByteArray(1000, 'u'));
            upload->flush();
            sent += 1000;
        }
        QThread::msleep(50);
    }
    EXPECT_EQ(open(), 0) << "the trickled bodies are dropped";
    EXPECT_EQ(statusLine(readAnswer(*upload, "POST /keep u")), "HTTP/1.1 200 OK") << "the upload is read whole";
    auto other = server.connect(QStringLiteral("127.0.0.2"));
    other->write(otherBody);
    EXPECT_EQ(statusLine(readAnswer(*other, "POST /keep o")), "HTTP/1.1 200 OK");
    EXPECT_EQ(server.handler.served, 2);
}

// The handler hears of each request whose body it never gets: refused for
// its size or for the budget, or cut off with its connection (the peer
// gone, the body stalled); not of a body it did not want, nor of one served.
TEST(HttpListenerHardening, ABodyThatNeverReachesTheHandlerIsReportedLost)
{
    Limits limits;
    limits.maxBodyMemoryPerPeer = 800;
    limits.bodyStallMs = 300;
    Server server(limits);
    const auto post = [](const char *path, qint64 length, qint64 sent) {
        return "POST " + QByteArray(path) + " HTTP/1.1\r\nContent-Length: " + QByteArray::number(length) +
               "\r\n\r\n" + QByteArray(sent, 'x');
    };
    struct Case
    {
        const char *name;
        QByteArray request;
        QByteArray answer; // its status line before the peer hangs up; none: it hangs up at once
        QByteArray lost; // empty: not reported
    };
    const std::vector<Case> cases = {
        {"peer gone mid-body", post("/gone", 500, 100), "", "/gone 0"},
        {"body stalled", post("/stalled", 500, 100), "stalls", "/stalled 0"},
        {"over the size limit", post("/large", 1001, 0), "HTTP/1.1 413 Payload Too Large", "/large 413"},
        {"over the peer's share", post("/busy", 900, 0), "HTTP/1.1 503 Service Unavailable", "/busy 503"},
        {"unwanted, peer gone mid-body", post("/drop", 500, 100), "", ""},
        {"served whole", post("/whole", 5, 5), "HTTP/1.1 200 OK", ""},
    };
    QByteArrayList expected;
    int peer = 10;
    for (const Case &c : cases) {
        // Each from a peer of its own: a body of one case being dropped
        // still holds its peer's share as the next comes.
        auto socket = server.connect(QStringLiteral("127.0.0.%1").arg(peer++));
        socket->write(c.request);
        socket->waitForBytesWritten(2000);
        if (c.answer == "stalls") {
            EXPECT_TRUE(socket->waitForDisconnected(5000)) << c.name;
        } else if (!c.answer.isEmpty()) {
            EXPECT_EQ(statusLine(readAnswer(*socket)), c.answer) << c.name;
        }
        socket->disconnectFromHost(); // after the bytes written
        if (!c.lost.isEmpty())
            expected.append(c.lost);
    }
    // Every connection ended: whatever it reports is in.
    QElapsedTimer clock;
    clock.start();
    while (server.listener->openConnections() > 0 && clock.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_EQ(server.listener->openConnections(), 0);
    QByteArrayList lost = server.handler.lost();
    std::sort(lost.begin(), lost.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lost, expected);
    EXPECT_EQ(server.handler.served, 1);
}

TEST(HttpListenerHardening, ServedOffTheCallingThreadAndSeveralAtOnce)
{
    Server server;
    QSemaphore gate;
    server.handler.gate = &gate;
    // Both requests must be in the handler together before either is let go;
    // this thread never runs its event loop meanwhile.
    auto first = server.connect();
    auto second = server.connect();
    first->write("GET /one HTTP/1.1\r\n\r\n");
    second->write("GET /two HTTP/1.1\r\n\r\n");
    first->waitForBytesWritten(1000);
    second->waitForBytesWritten(1000);
    QElapsedTimer clock;
    clock.start();
    while (server.handler.served < 2 && clock.elapsed() < 3000)
        QThread::msleep(10);
    EXPECT_EQ(server.handler.served, 2);
    gate.release(2);
    EXPECT_TRUE(readAnswer(*first, "GET /one").endsWith("GET /one "));
    EXPECT_TRUE(readAnswer(*second, "GET /two").endsWith("GET /two "));
    EXPECT_NE(server.handler.servingThread.load(), QThread::currentThread());
}

TEST(HttpListenerHardening, SilentConnectionsCloseAfterTheReadTimeout)
{
    Limits limits;
    limits.readTimeoutMs = 300;
    Server server(limits);
    auto halfSent = server.connect();
    halfSent->write("POST /postData HTTP/1.1\r\nContent-Le");
    auto idle = server.connect();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(halfSent->waitForDisconnected(3000));
    EXPECT_TRUE(idle->state() == QAbstractSocket::UnconnectedState || idle->waitForDisconnected(3000));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(server.handler.served, 0);
}

TEST(HttpListenerHardening, AtTheConnectionCapTheLongestSilentGivesWay)
{
    Limits limits;
    limits.maxConnections = 3;
    Server server(limits);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // Each connection is taken by the listener before the next comes, so that
    // their silences are in this order on a busy machine too.
    for (int i = 0; i < 3; ++i) {
        idle.push_back(server.connect());
        idle.back()->write("GET /");
        idle.back()->waitForBytesWritten(1000);
        QElapsedTimer clock;
        clock.start();
        while (server.listener->openConnections() < i + 1 && clock.elapsed() < 2000)
            QThread::msleep(10);
        ASSERT_EQ(server.listener->openConnections(), i + 1);
        QThread::msleep(100);
    }

    auto normal = server.connect();
    normal->write("GET /normal HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(readAnswer(*normal, "GET /normal").endsWith("GET /normal "));
    EXPECT_TRUE(idle[0]->waitForDisconnected(2000)) << "the oldest silent connection is closed";
    EXPECT_EQ(idle[1]->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(idle[2]->state(), QAbstractSocket::ConnectedState);
    EXPECT_LE(server.listener->openConnections(), 3);
}
