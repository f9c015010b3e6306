// The file-sharing service as a hostile peer meets it: the listener with the
// request mapper in a process of its own, with the shipped listener settings
// and the usual limit of 1,024 open files, under 1,100 idle half-sent
// connections, a 300 MB body, Content-Lengths with no body behind them,
// malformed request lines, uploads nobody announced, more announced upload
// bytes at once than the service holds, one PC trickling the uploads of
// five connections and two PCs trickling theirs below the lowest rate.
// Throughout, a peer's probe is answered within a second, the service's
// memory stays within 50 MB of its start (or of what the uploads it takes
// hold) and its GUI thread stays idle.
#include "settings/tests/support/sharingfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr qint64 kMemoryMarginKiB = 50 * 1024;
constexpr int kAnswerWithinMs = 1000;

// One client socket to the service, closed with the object.
class Client
{
public:
    // From `from`, a loopback address: each is a PC of its own.
    explicit Client(quint16 port, bool blocking = true, const char *from = "127.0.0.1")
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&source), sizeof source);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (blocking) {
            timeval limit{10, 0};
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        }
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~Client()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    int fd() const { return m_fd; }
    bool connected() const { return m_connected; }
    bool send(const QByteArray &data) const
    {
        qsizetype sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(m_fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    // The reply's head and as much of its body as Content-Length announces,
    // or what came before the peer closed or went silent for ten seconds.
    QByteArray reply() const
    {
        QByteArray data;
        char buffer[4096];
        for (;;) {
            const qsizetype head = data.indexOf("\r\n\r\n");
            if (head >= 0) {
                const qsizetype at = data.toLower().indexOf("content-length:");
                const qsizetype length = at >= 0 && at < head ? data.mid(at + 15, data.indexOf('\r', at) - at - 15).trimmed().toLongLong() : 0;
                if (data.size() >= head + 4 + length)
                    return data;
            }
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return data;
            data.append(buffer, n);
        }
    }

    // Whether the service closes the connection before the ten seconds of
    // the receive time-out pass, without an answer.
    bool closedByService() const
    {
        char byte = 0;
        const ssize_t n = ::recv(m_fd, &byte, 1, 0);
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

long long numberAfter(const QByteArray &text, const QByteArray &key)
{
    const qsizetype at = text.indexOf(key);
    return at < 0 ? -1 : text.mid(at + key.size(), text.indexOf('\n', at) - at - key.size()).trimmed().split(' ').value(0).toLongLong();
}

class HostedService : public ::testing::Test
{
protected:
    void SetUp() override { startService({}); }

    // Starts the service with the shipped settings and `settings` over them,
    // under the limits (prlimit's options) `extraLimits` too.
    void startService(const QList<QPair<QString, QVariant>> &extraSettings, const QStringList &extraLimits = {})
    {
        // This side holds more connections than the service may open files.
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
        ::setrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < 1300)
            GTEST_SKIP() << "this process may open only " << files.rlim_cur << " files";

        const QString ini = m_folder.filePath(QStringLiteral("NetWork.ini"));
        QFile::remove(ini);
        ASSERT_TRUE(QFile::copy(QStringLiteral(SHIPPED_NETWORK_INI), ini));
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("listener/host"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("listener/port"), freeTcpPort());
            for (const auto &[key, value] : extraSettings)
                settings.setValue(key, value);
        }
        m_host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The service's home, and so its receive folder, lie in this test's folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), m_folder.path());
        m_host.setProcessEnvironment(environment);
        m_host.start(QStringLiteral("prlimit"),
                     QStringList{QStringLiteral("--nofile=1024")} + extraLimits + QStringList{QStringLiteral(LISTENER_HOST), ini});
        ASSERT_TRUE(m_host.waitForStarted(10000));
        QByteArray line;
        while (!line.contains('\n') && m_host.waitForReadyRead(30000))
            line += m_host.readAllStandardOutput();
        ASSERT_TRUE(line.startsWith("listening ")) << line.constData();
        m_port = quint16(line.mid(10).trimmed().toUInt());
        m_pid = m_host.processId();
        ASSERT_EQ(numberAfter(procFile("limits"), "Max open files"), 1024) << "prlimit runs the service itself";
        // Start-up is done once the first probe is answered.
        ASSERT_EQ(probe().left(12), "HTTP/1.1 200");
        m_startKiB = residentKiB();
        // The peak from here on: the start-up's is forgotten.
        QFile clearRefs(QStringLiteral("/proc/%1/clear_refs").arg(m_pid));
        ASSERT_TRUE(clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1);
        m_guiTicks = guiThreadTicks();
        m_clock.start();
        std::printf("service %lld: %lld KiB resident at the start\n", m_pid, m_startKiB);
    }

    void TearDown() override
    {
        // Closing its input ends the service cleanly, so its folders go with it.
        if (m_host.state() != QProcess::NotRunning) {
            m_host.closeWriteChannel();
            if (!m_host.waitForFinished(10000)) {
                m_host.kill();
                m_host.waitForFinished(10000);
            }
        }
    }

    QByteArray procFile(const QString &name) const
    {
        QFile file(QStringLiteral("/proc/%1/%2").arg(m_pid).arg(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    qint64 residentKiB() const { return numberAfter(procFile(QStringLiteral("status")), "VmRSS:"); }
    // The most memory the service held since its start.
    qint64 peakKiB() const { return numberAfter(procFile(QStringLiteral("status")), "VmHWM:"); }
    // CPU ticks (user and system) of the service's main thread, the GUI thread.
    qint64 guiThreadTicks() const
    {
        const QByteArray stat = procFile(QStringLiteral("task/%1/stat").arg(m_pid));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }

    // A peer's probe, as the discovery sends one every tick.
    QByteArray probe(qint64 *elapsedMs = nullptr) const
    {
        QElapsedTimer clock;
        clock.start();
        Client client(m_port);
        QByteArray answer;
        if (client.connected() && client.send("GET /OrvUDPHartbeat HTTP/1.1\r\nHost: share\r\n\r\n"))
            answer = client.reply();
        if (elapsedMs)
            *elapsedMs = clock.elapsed();
        return answer;
    }

    // The probe is answered within a second, memory has stayed near its
    // start and the service is still running.
    void expectServing(const char *during) { expectServingWithin(during, 0); }
    // The same while the service may hold `heldKiB` of uploads it took.
    void expectServingWithin(const char *during, qint64 heldKiB)
    {
        qint64 elapsed = 0;
        const QByteArray answer = probe(&elapsed);
        m_slowestMs = std::max(m_slowestMs, elapsed);
        const qint64 resident = residentKiB();
        m_peakKiB = std::max(m_peakKiB, resident);
        EXPECT_EQ(answer.left(12), "HTTP/1.1 200") << during << ": " << answer.left(200).constData();
        EXPECT_LT(elapsed, kAnswerWithinMs) << during;
        EXPECT_LT(resident - m_startKiB, kMemoryMarginKiB + heldKiB) << during;
        EXPECT_EQ(m_host.state(), QProcess::Running) << during;
    }

    void reportAndExpectAnIdleGuiThread(const char *phase)
    {
        const double wall = m_clock.elapsed() / 1000.0;
        const double gui = double(guiThreadTicks() - m_guiTicks) / double(::sysconf(_SC_CLK_TCK));
        std::printf("%s: %.1f s, GUI thread %.2f s CPU, slowest probe %lld ms, peak %lld KiB (+%lld KiB), "
                    "%lld KiB at the end\n",
                    phase, wall, gui, m_slowestMs, m_peakKiB, m_peakKiB - m_startKiB, residentKiB());
        // A busy-looping GUI thread spends the whole time on the CPU.
        EXPECT_LT(gui, 0.1 * wall + 0.2) << phase;
    }

    QTemporaryDir m_folder;
    QProcess m_host;
    quint16 m_port = 0;
    qint64 m_pid = 0;
    qint64 m_startKiB = 0;
    qint64 m_peakKiB = 0;
    qint64 m_slowestMs = 0;
    qint64 m_guiTicks = 0;
    QElapsedTimer m_clock;
};

TEST_F(HostedService, ElevenHundredIdleHalfSentConnections)
{
    // Half stop inside the request line, half inside an announced body.
    const QByteArray halves[] = {"POST /postDa", "POST /postData HTTP/1.1\r\nHost: share\r\nContent-Length: 1000\r\n\r\n{\"pa"};
    std::vector<std::unique_ptr<Client>> idle;
    for (int i = 0; i < 1100; ++i)
        idle.push_back(std::make_unique<Client>(m_port, false));

    // Connections complete as the service accepts them; each says its half.
    std::vector<bool> said(idle.size(), false);
    size_t pending = idle.size();
    QElapsedTimer clock;
    clock.start();
    while (pending > 0 && clock.elapsed() < 60000) {
        std::vector<pollfd> waiting;
        std::vector<size_t> which;
        for (size_t i = 0; i < idle.size(); ++i) {
            if (!said[i]) {
                waiting.push_back({idle[i]->fd(), POLLOUT, 0});
                which.push_back(i);
            }
        }
        ::poll(waiting.data(), waiting.size(), 200);
        for (size_t k = 0; k < waiting.size(); ++k) {
            if (waiting[k].revents == 0)
                continue;
            const size_t i = which[k];
            ::send(idle[i]->fd(), halves[i % 2].constData(), size_t(halves[i % 2].size()), MSG_NOSIGNAL);
            said[i] = true;
            --pending;
        }
        if (pending < idle.size() / 2 && pending + waiting.size() >= idle.size() / 2)
            expectServing("half of the idle connections open");
    }
    EXPECT_EQ(pending, 0u) << "every idle connection was accepted";
    for (int round = 0; round < 5; ++round) {
        expectServing("1,100 idle connections open");
        QThread::msleep(300);
    }
    reportAndExpectAnIdleGuiThread("1,100 idle half-sent connections");
}

TEST_F(HostedService, ThreeHundredMegabyteBody)
{
    constexpr qint64 kBody = 300000000;
    std::atomic<qint64> sent{0};
    std::atomic<bool> done{false};
    QByteArray refusal;
    std::thread sender([&] {
        Client client(m_port);
        client.send("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Type: application/json\r\nContent-Length: " +
                    QByteArray::number(kBody) + "\r\n\r\n");
        refusal = client.reply();
        // A hostile peer sends its body whatever the answer.
        const QByteArray chunk(1 << 16, 'A');
        while (sent < kBody) {
            const ssize_t n = ::send(client.fd(), chunk.constData(), size_t(std::min<qint64>(chunk.size(), kBody - sent)), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += n;
        }
        done = true;
    });
    while (!done) {
        expectServing("a 300 MB body arriving");
        QThread::msleep(200);
    }
    sender.join();
    EXPECT_EQ(refusal.left(12), "HTTP/1.1 413") << refusal.left(200).constData();
    // The refused body is read and dropped for a while, so the peer gets to
    // read the refusal; none of it is kept.
    std::printf("the peer sent %lld bytes of the body before the service closed the connection\n", qint64(sent));
    expectServing("after the 300 MB body");
    reportAndExpectAnIdleGuiThread("300 MB body");
}

TEST_F(HostedService, ContentLengthsWithNoBodyAndMalformedRequestLines)
{
    // Lengths the service refuses, and ones it takes but whose body never
    // comes: nothing may be set aside for a body before it arrives.
    const struct
    {
        QByteArray length;
        QByteArray status;
    } lengths[] = {
        {"18446744073709551615", "HTTP/1.1 413"},
        {"99999999999999999999999999", "HTTP/1.1 413"},
        {"150000001", "HTTP/1.1 413"},
    };
    for (const auto &[length, status] : lengths) {
        Client client(m_port);
        client.send("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Length: " + length + "\r\n\r\n");
        EXPECT_EQ(client.reply().left(12), status) << length.constData();
        expectServing(length.constData());
    }
    std::vector<std::unique_ptr<Client>> waiting;
    for (int i = 0; i < 50; ++i) {
        waiting.push_back(std::make_unique<Client>(m_port));
        waiting.back()->send("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Length: 150000000\r\n\r\n");
    }
    for (int round = 0; round < 3; ++round) {
        expectServing("50 announced bodies of 150 MB that never come");
        QThread::msleep(300);
    }

    const std::pair<const char *, QByteArray> malformed[] = {
        {"no version", "GET /\r\n\r\n"},
        {"unknown version", "GET / HTTP/2.0\r\n\r\n"},
        {"target without slash", "POST postData HTTP/1.1\r\n\r\n"},
        {"two spaces", "GET  / HTTP/1.1\r\n\r\n"},
        {"binary garbage", QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\n", 12)},
        {"endless request line", "GET /" + QByteArray(200000, 'a')},
    };
    for (const auto &[name, request] : malformed) {
        Client client(m_port);
        client.send(request);
        EXPECT_EQ(client.reply().left(12), "HTTP/1.1 400") << name;
        expectServing(name);
    }
    reportAndExpectAnIdleGuiThread("Content-Lengths with no body, malformed request lines");
}

// An upload's request as a peer sends it: the body of one file of `bytes`
// bytes, its Base64 text in the JSON, made once and shared.
QByteArray uploadBody(const QString &id, qint64 bytes)
{
    const QByteArray head = "{\"send_fileList\":[{\"file_data\":\"";
    const QByteArray tail = "\",\"file_name\":\"big\",\"file_size\":" + QByteArray::number(bytes) +
                            ",\"file_type\":\"bin\"}],\"Transmission_ID\":\"" + id.toUtf8() + "\"}";
    QByteArray body;
    body.reserve(head.size() + bytes * 4 / 3 + 4 + tail.size());
    body += head;
    body += QByteArray(bytes, '\x5A').toBase64();
    body += tail;
    return body;
}

QByteArray postRequest(const QByteArray &path, const QByteArray &body)
{
    return "POST " + path + " HTTP/1.1\r\nHost: share\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The announcement of a file of `bytes` bytes (a 60 MB file unless said).
QByteArray announcementRequest(const QString &id, const QByteArray &name, qint64 bytes = 60000000)
{
    return postRequest("/OrvDataReceiveRequest", "{\"file_name\":\"" + name + "\",\"file_size\":" +
                                                     QByteArray::number(bytes) + ",\"file_type\":\"bin\"," +
                                                     "\"Transmission_ID\":\"" + id.toUtf8() + "\"}");
}

// Sends the requests, each on a connection of its own and all at once;
// returns the status line of each answer.
std::vector<QByteArray> sendAtOnce(quint16 port, const std::vector<QByteArray> &requests,
                                   const std::function<void()> &meanwhile)
{
    std::vector<QByteArray> statuses(requests.size());
    std::atomic<size_t> done{0};
    std::vector<std::thread> senders;
    for (size_t i = 0; i < requests.size(); ++i) {
        senders.emplace_back([&, i] {
            // A refusal comes before the body is read: it is read after the
            // body went, whatever became of it.
            Client client(port);
            if (client.connected()) {
                client.send(requests[i]);
                statuses[i] = client.reply().left(12);
            }
            ++done;
        });
    }
    while (done < requests.size()) {
        meanwhile();
        QThread::msleep(200);
    }
    for (std::thread &sender : senders)
        sender.join();
    return statuses;
}

// Sixteen uploads of 60 MB (a 45 MB file each) that nobody announced: their
// bodies are read and dropped as they come, none is held.
TEST_F(HostedService, SixteenUnannouncedUploadsAreNotHeld)
{
    const QByteArray request = postRequest("/postData", uploadBody(QStringLiteral("{never-announced}"), 45000000));
    const std::vector<QByteArray> statuses =
        sendAtOnce(m_port, std::vector<QByteArray>(16, request), [this] { expectServing("16 unannounced uploads"); });
    for (const QByteArray &status : statuses)
        EXPECT_EQ(status, "HTTP/1.1 500") << "answered as not stored";
    std::printf("16 unannounced uploads of %lld bytes: peak %lld KiB (+%lld KiB)\n", qint64(request.size()), peakKiB(),
                peakKiB() - m_startKiB);
    EXPECT_LT(peakKiB() - m_startKiB, kMemoryMarginKiB);
    reportAndExpectAnIdleGuiThread("16 unannounced uploads");
}

// An announced upload of 60 MB (80 MB of JSON) is decoded into its file
// straight from the body: the service holds the body and little more.
TEST_F(HostedService, AnAnnouncedUploadIsDecodedWithoutCopies)
{
    const QString id = QStringLiteral("{announced-1}");
    Client announcer(m_port);
    ASSERT_TRUE(announcer.send(announcementRequest(id, "big")));
    ASSERT_EQ(announcer.reply().left(12), "HTTP/1.1 200");
    const QByteArray request = postRequest("/postData", uploadBody(id, 60000000));
    const std::vector<QByteArray> statuses = sendAtOnce(m_port, {request}, [] {});
    EXPECT_EQ(statuses.at(0), "HTTP/1.1 200");
    const qint64 bodyKiB = request.size() / 1024;
    std::printf("an announced upload of %lld bytes: peak %lld KiB (+%lld KiB)\n", qint64(request.size()), peakKiB(),
                peakKiB() - m_startKiB);
    EXPECT_LT(peakKiB() - m_startKiB, bodyKiB + kMemoryMarginKiB);
    expectServing("after the upload");
}

// Eight announced uploads of 40 MB (30 MB files) at once, with room for the
// bodies of two:
// the others are answered with 503 before they are read, and the service
// never holds more than the room it has.
TEST_F(HostedService, AnnouncedUploadsBeyondTheBodyBudgetAreRefused)
{
    TearDown();
    constexpr qint64 kRoom = 90000000;
    startService({{QStringLiteral("listener/maxBodyMemory"), kRoom}});
    std::vector<QByteArray> requests;
    for (int i = 0; i < 8; ++i) {
        const QString id = QStringLiteral("{announced-%1}").arg(i);
        Client announcer(m_port);
        ASSERT_TRUE(announcer.send(announcementRequest(id, "f", 30000000)));
        ASSERT_EQ(announcer.reply().left(12), "HTTP/1.1 200");
        requests.push_back(postRequest("/postData", uploadBody(id, 30000000)));
    }
    const std::vector<QByteArray> statuses =
        sendAtOnce(m_port, requests, [this] { expectServingWithin("eight announced uploads", kRoom / 1024); });
    const auto taken = std::count(statuses.begin(), statuses.end(), QByteArray("HTTP/1.1 200"));
    const auto refused = std::count(statuses.begin(), statuses.end(), QByteArray("HTTP/1.1 503"));
    std::printf("8 announced uploads of %lld bytes with room for %lld: %lld taken, %lld refused, peak +%lld KiB\n",
                qint64(requests[0].size()), kRoom, qint64(taken), qint64(refused), peakKiB() - m_startKiB);
    EXPECT_GE(taken, 1);
    EXPECT_GE(refused, 1);
    EXPECT_EQ(taken + refused, 8);
    EXPECT_LT(peakKiB() - m_startKiB, kRoom / 1024 + kMemoryMarginKiB);
}

// One PC announces once, then opens five connections that each claim a 60 MB
// upload and trickle it: it holds at most its share of the bodies' room, the
// other PCs' announcements are still read and answered, and its bodies are
// dropped once they stall.
TEST_F(HostedService, APcTricklingUploadsDoesNotStarveTheOthers)
{
    TearDown();
    constexpr int kStallMs = 500; // the shipped settings otherwise
    startService({{QStringLiteral("listener/bodyStallTimeout"), kStallMs}});
    Client announcer(m_port);
    ASSERT_TRUE(announcer.send(announcementRequest(QStringLiteral("{trickled}"), "f")));
    ASSERT_EQ(announcer.reply().left(12), "HTTP/1.1 200");

    // "100 Continue" tells that a body was given room, 503 that it was not.
    std::vector<std::unique_ptr<Client>> admitted;
    int refused = 0;
    for (int i = 0; i < 5; ++i) {
        auto trickler = std::make_unique<Client>(m_port);
        trickler->send("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Type: application/json\r\n"
                       "Content-Length: 60000000\r\nExpect: 100-continue\r\n\r\n");
        const QByteArray answer = trickler->reply().left(12);
        if (answer == "HTTP/1.1 100")
            admitted.push_back(std::move(trickler));
        else if (answer == "HTTP/1.1 503")
            ++refused;
    }
    std::printf("five trickled uploads of 60 MB: %zu given room, %d refused\n", admitted.size(), refused);
    EXPECT_EQ(admitted.size(), 2u) << "two of 60 MB in the share of one PC, 150 MB";
    EXPECT_EQ(refused, 3);

    Client other(m_port, true, "127.0.0.2");
    ASSERT_TRUE(other.send(announcementRequest(QStringLiteral("{other}"), "g")));
    const QByteArray answer = other.reply();
    EXPECT_EQ(answer.left(12), "HTTP/1.1 200") << answer.left(200).constData();
    EXPECT_TRUE(answer.endsWith("success"));

    // A byte each, then nothing: dropped after the stall time.
    for (const auto &trickler : admitted) {
        trickler->send("{");
        EXPECT_TRUE(trickler->closedByService());
    }
    expectServing("after five trickled uploads");
    reportAndExpectAnIdleGuiThread("five trickled uploads");
}

// Two PCs each announce and claim two 75 MB uploads, their share, and so
// fill the room for bodies: another PC's announcement is refused. Each
// trickles a byte far within the stall time but far below the lowest rate:
// their bodies are dropped within a stretch or two of the stall time, and
// the other PC's announcement and upload are then taken.
TEST_F(HostedService, TwoPcsTricklingWithinTheStallTimeHoldTheRoomOnlyBriefly)
{
    TearDown();
    constexpr int kStallMs = 500; // the shipped lowest rate over it, the shipped settings otherwise
    startService({{QStringLiteral("listener/bodyStallTimeout"), kStallMs}});
    std::vector<std::unique_ptr<Client>> tricklers;
    for (const char *pc : {"127.0.0.1", "127.0.0.3"}) {
        Client announcer(m_port, true, pc);
        ASSERT_TRUE(announcer.send(announcementRequest(QStringLiteral("{trickled %1}").arg(QLatin1String(pc)), "f")));
        ASSERT_EQ(announcer.reply().left(12), "HTTP/1.1 200");
        for (int i = 0; i < 2; ++i) {
            auto trickler = std::make_unique<Client>(m_port, true, pc);
            trickler->send("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Type: application/json\r\n"
                           "Content-Length: 75000000\r\nExpect: 100-continue\r\n\r\n");
            ASSERT_EQ(trickler->reply().left(12), "HTTP/1.1 100") << pc << " " << i;
            tricklers.push_back(std::move(trickler));
        }
    }
    {
        Client refused(m_port, true, "127.0.0.2");
        ASSERT_TRUE(refused.send(announcementRequest(QStringLiteral("{other}"), "g")));
        EXPECT_EQ(refused.reply().left(12), "HTTP/1.1 503") << "the four bodies fill the room";
    }

    // A byte to each every 100 ms until the service has closed them all.
    QElapsedTimer held;
    held.start();
    std::vector<bool> closed(tricklers.size(), false);
    while (std::count(closed.begin(), closed.end(), false) > 0 && held.elapsed() < 10000) {
        for (size_t i = 0; i < tricklers.size(); ++i) {
            pollfd state{tricklers[i]->fd(), POLLIN, 0};
            if (!closed[i] && ::poll(&state, 1, 0) > 0)
                closed[i] = tricklers[i]->closedByService();
            if (!closed[i])
                tricklers[i]->send("{");
        }
        QThread::msleep(100);
    }
    const qint64 heldMs = held.elapsed();
    std::printf("two PCs trickling four uploads of 75 MB a byte every 100 ms: the room held for %lld ms\n", heldMs);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), true), 4) << "every trickled body is dropped";

    Client announcer(m_port, true, "127.0.0.2");
    ASSERT_TRUE(announcer.send(announcementRequest(QStringLiteral("{other}"), "g")));
    const QByteArray answer = announcer.reply();
    EXPECT_EQ(answer.left(12), "HTTP/1.1 200") << answer.left(200).constData();
    Client uploader(m_port, true, "127.0.0.2");
    ASSERT_TRUE(uploader.send(postRequest("/postData", uploadBody(QStringLiteral("{other}"), 1000))));
    EXPECT_EQ(uploader.reply().left(12), "HTTP/1.1 200") << "the other PC's upload is stored";
    expectServing("after four trickled uploads");
    reportAndExpectAnIdleGuiThread("two PCs trickling within the stall time");
}

// The service ended while it writes a received file (by the limit of the
// size of the files it may write: the write that passes it ends the process,
// as a kill would) leaves no file of the received file's name behind.
TEST_F(HostedService, KilledWhileWritingAReceivedFileLeavesNoFileOfItsName)
{
    TearDown();
    startService({}, {QStringLiteral("--fsize=1000000"), QStringLiteral("--core=0")});
    const QString id = QStringLiteral("{killed}");
    Client announcer(m_port);
    ASSERT_TRUE(announcer.send(announcementRequest(id, "big")));
    ASSERT_EQ(announcer.reply().left(12), "HTTP/1.1 200");
    Client uploader(m_port);
    uploader.send(postRequest("/postData", uploadBody(id, 3000000)));
    ASSERT_TRUE(m_host.waitForFinished(30000));
    EXPECT_EQ(m_host.exitStatus(), QProcess::CrashExit) << "ended at the write";

    QStringList left;
    for (QDirIterator it(m_folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (it.fileName().startsWith(QLatin1String("big")))
            left.append(QStringLiteral("%1 (%2 bytes)").arg(path).arg(it.fileInfo().size()));
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

} // namespace
