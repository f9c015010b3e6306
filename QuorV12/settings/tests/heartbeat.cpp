// Peer discovery between PCs on distinct loopback addresses: each has its
// own discovery (broadcasting to 127.255.255.255) and, where it has one, its
// own file-sharing service on the shared service port.
#include "settings/heartbeat.h"
#include "settings/tests/support/sharingfixture.h"

#include "shell/base/globalcontrol.h"
#include "testing/qtprinters.h"

#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kTickMs = 100;

struct Report
{
    int status;
    QString ip;
    QString name;
    qint64 atMs;
};

class Classroom : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sharedFolders(); }

    void SetUp() override
    {
        clock.start();
        globalControl::instance()->setRole(1);
    }

    heartBeat::Options optionsFor(const QString &address) const
    {
        heartBeat::Options options;
        options.discoveryPort = discoveryPort;
        options.servicePort = servicePort;
        options.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
        options.tickMs = kTickMs;
        options.ownAddresses = {address};
        return options;
    }

    // A PC: its discovery, started, and, when it has a name, its service.
    heartBeat *addPc(const QString &address, const QByteArray &serviceName = {})
    {
        auto pc = std::make_unique<heartBeat>(optionsFor(address), nullptr);
        pc->startHeartBeat();
        if (!serviceName.isEmpty()) {
            services[address] = std::make_unique<PeerService>(serviceName);
            settings[address] = std::make_unique<QSettings>(folder.filePath(address + ".ini"), QSettings::IniFormat);
            listeners[address] = startListener(*settings[address], address, servicePort, services[address].get());
            EXPECT_TRUE(listeners[address]->isListening()) << address.toStdString();
        }
        heartBeat *raw = pc.get();
        pcs[address] = std::move(pc);
        return raw;
    }

    void watch(heartBeat *pc)
    {
        QObject::connect(pc, &heartBeat::heartBeatStatus, pc, [this](int status, const QString &ip, const QString &name) {
            reports.push_back({status, ip, name, clock.elapsed()});
        });
    }

    std::vector<Report> reportsFor(const QString &ip, int status) const
    {
        std::vector<Report> found;
        for (const Report &report : reports) {
            if (report.ip == ip && report.status == status)
                found.push_back(report);
        }
        return found;
    }

    void pause(int ms)
    {
        QElapsedTimer wait;
        wait.start();
        waitFor([&] { return wait.elapsed() >= ms; }, ms + 1000);
    }

    QTemporaryDir folder;
    quint16 discoveryPort = freeUdpPort();
    // Free on every address: the flood's services listen on all of them, and
    // a port free on 127.0.5.1 alone can be another socket's on 127.0.0.1.
    quint16 servicePort = freeTcpPort(QHostAddress::AnyIPv4);
    QElapsedTimer clock;
    std::vector<Report> reports;
    std::map<QString, std::unique_ptr<PeerService>> services;
    std::map<QString, std::unique_ptr<QSettings>> settings;
    std::map<QString, std::unique_ptr<HttpListener>> listeners;
    std::map<QString, std::unique_ptr<heartBeat>> pcs;
};

TEST_F(Classroom, APeerIsProbedThenReportedAndASilentServiceNever)
{
    heartBeat *observer = addPc(QStringLiteral("127.0.5.1"));
    watch(observer);
    addPc(QStringLiteral("127.0.5.2"), "PC-B");
    addPc(QStringLiteral("127.0.5.3")); // announces itself, but no service answers

    ASSERT_TRUE(waitFor([&] { return !reportsFor(QStringLiteral("127.0.5.2"), 1).empty(); }, 3000));
    const Report first = reportsFor(QStringLiteral("127.0.5.2"), 1).front();
    EXPECT_EQ(first.name, "PC-B") << "the first report carries the probe's answer";
    const auto probes = services[QStringLiteral("127.0.5.2")]->seen();
    ASSERT_FALSE(probes.empty());
    EXPECT_EQ(probes.front().path, "/OrvUDPHartbeat");
    EXPECT_TRUE(probes.front().body.isEmpty());

    pause(10 * kTickMs);
    EXPECT_GE(reportsFor(QStringLiteral("127.0.5.2"), 1).size(), 5u)
        << "every further announcement is reported, ten ticks give most of ten reports";
    EXPECT_TRUE(reportsFor(QStringLiteral("127.0.5.3"), 1).empty());
    EXPECT_TRUE(observer->wasHeard(QStringLiteral("127.0.5.3")));
    EXPECT_EQ(observer->selfIp, "127.0.5.1") << "its own broadcast comes back";
    EXPECT_TRUE(reportsFor(QStringLiteral("127.0.5.1"), 1).empty());

    // Datagrams from an address containing 127.0.0.1 are ignored.
    announceFrom(QStringLiteral("127.0.0.1"), discoveryPort, "local");
    pause(2 * kTickMs);
    EXPECT_FALSE(observer->wasHeard(QStringLiteral("127.0.0.1")));
}

TEST_F(Classroom, TwoSilentPeersAreLostOnOneTickAndKeepTheirNames)
{
    heartBeat *observer = addPc(QStringLiteral("127.0.5.1"));
    watch(observer);
    addPc(QStringLiteral("127.0.5.2"), "PC-B");
    addPc(QStringLiteral("127.0.5.4"), "PC-D");
    ASSERT_TRUE(waitFor([&] {
        return !reportsFor(QStringLiteral("127.0.5.2"), 1).empty() && !reportsFor(QStringLiteral("127.0.5.4"), 1).empty();
    }, 3000));
    const qint64 silentFrom = clock.elapsed();
    pcs.erase(QStringLiteral("127.0.5.2"));
    pcs.erase(QStringLiteral("127.0.5.4"));
    ASSERT_TRUE(waitFor([&] {
        return !reportsFor(QStringLiteral("127.0.5.2"), 0).empty() && !reportsFor(QStringLiteral("127.0.5.4"), 0).empty();
    }, 3000));
    const Report lostB = reportsFor(QStringLiteral("127.0.5.2"), 0).front();
    const Report lostD = reportsFor(QStringLiteral("127.0.5.4"), 0).front();
    EXPECT_LE(std::abs(lostB.atMs - lostD.atMs), kTickMs / 2) << "both on the same tick";
    EXPECT_GE(lostB.atMs - silentFrom, 5 * kTickMs);
    EXPECT_LE(lostB.atMs - silentFrom, 8 * kTickMs);
    EXPECT_TRUE(lostB.name.isEmpty());
    EXPECT_EQ(observer->hostNameOf(QStringLiteral("127.0.5.2")), reportsFor(QStringLiteral("127.0.5.2"), 1).back().name)
        << "the last name heard stays after the loss";
}

TEST_F(Classroom, ATeachersPcPushesTheSwitchAfterTheAnswerAStudentsNever)
{
    struct Case
    {
        int role;
        bool pushed;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        pcs.clear();
        listeners.clear();
        services.clear();
        reports.clear();
        globalControl::instance()->setRole(c.role);
        globalControl::instance()->setFileSharing(true);
        heartBeat *observer = addPc(QStringLiteral("127.0.5.1"));
        watch(observer);
        addPc(QStringLiteral("127.0.5.2"), "PC-B");
        ASSERT_TRUE(waitFor([&] { return !reportsFor(QStringLiteral("127.0.5.2"), 1).empty(); }, 3000));
        pause(4 * kTickMs);
        std::vector<PeerService::Seen> pushes;
        qint64 answeredAt = -1;
        for (const auto &seen : services[QStringLiteral("127.0.5.2")]->seen()) {
            if (seen.path == "/fileSharing")
                pushes.push_back(seen);
            else if (answeredAt < 0)
                answeredAt = seen.atMs;
        }
        ASSERT_EQ(pushes.size(), c.pushed ? 1u : 0u) << "role " << c.role;
        if (c.pushed) {
            EXPECT_EQ(pushes.front().body, "{\"fileSharing\":true}");
            EXPECT_GE(pushes.front().atMs - answeredAt, 90);
            EXPECT_LE(pushes.front().atMs - answeredAt, 400);
        }
    }
    globalControl::instance()->setRole(1);
}

// Two thousand senders with names of 1,000 characters, none of whose
// services answer (their probes hang until they time out), beside one real
// PC: the table keeps at most 256 addresses and 64 characters of a name, at
// most 16 probes are open at once, the real PC stays present, and once the
// senders fall silent they are forgotten.
TEST_F(Classroom, AFloodOfSendersIsBounded)
{
    // The services of every address on the service port: the real PC's
    // answers with its name, the senders' take the probe and never answer.
    const QHostAddress realPc(QStringLiteral("127.0.5.2"));
    QTcpServer services;
    ASSERT_TRUE(services.listen(QHostAddress::AnyIPv4, servicePort));
    QList<QTcpSocket *> probes;
    int mostOpen = 0;
    QObject::connect(&services, &QTcpServer::newConnection, &services, [&] {
        while (QTcpSocket *probe = services.nextPendingConnection()) {
            if (probe->localAddress() == realPc) {
                QObject::connect(probe, &QTcpSocket::readyRead, probe, [probe] {
                    if (probe->readAll().contains("\r\n\r\n"))
                        probe->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nPC-B");
                });
                continue;
            }
            probes.append(probe);
            QObject::connect(probe, &QTcpSocket::disconnected, probe, [&, probe] { probes.removeOne(probe); });
        }
        // A probe given up closes before the next one comes: its end is read
        // here, so that it is not counted with the new ones.
        for (QTcpSocket *probe : QList<QTcpSocket *>(probes))
            probe->waitForReadyRead(0);
        mostOpen = std::max(mostOpen, int(probes.size()));
    });

    heartBeat::Options options = optionsFor(QStringLiteral("127.0.5.1"));
    options.tickMs = 20;
    heartBeat observer(options, nullptr);
    observer.startHeartBeat();
    // The real PC announces itself as often as a PC does.
    QTimer announcing;
    QObject::connect(&announcing, &QTimer::timeout, &announcing,
                     [&] { announceFrom(realPc.toString(), discoveryPort, "PC-B"); });
    announcing.start(kTickMs);
    QObject::connect(&observer, &heartBeat::heartBeatStatus, &observer, [&](int status, const QString &ip, const QString &) {
        reports.push_back({status, ip, QString(), clock.elapsed()});
    });
    ASSERT_TRUE(waitFor([&] { return !reportsFor(realPc.toString(), 1).empty(); }, 3000));

    const QByteArray longName(1000, 'x');
    for (int i = 0; i < 2000; ++i) {
        announceFrom(QStringLiteral("127.0.%1.%2").arg(10 + i / 250).arg(1 + i % 250), discoveryPort, longName);
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    pause(1000);
    const QMap<QString, QString> known = observer.peerNames();
    std::printf("2,000 senders: %lld addresses known, %d probes open at most\n", qint64(known.size()), mostOpen);
    EXPECT_LE(known.size(), 256);
    for (const QString &name : known)
        EXPECT_LE(name.size(), 64);
    EXPECT_LE(mostOpen, 16) << "probes open at once";
    EXPECT_GT(mostOpen, 0) << "the senders were probed";
    EXPECT_TRUE(known.contains(realPc.toString())) << "the real PC stays";
    reports.clear();
    EXPECT_TRUE(waitFor([&] { return !reportsFor(realPc.toString(), 1).empty(); }, 3000)) << "and is present";

    // Silent for 150 ticks: only the real PC is left.
    EXPECT_TRUE(waitFor([&] { return observer.peerNames().size() == 1; }, 20000)) << observer.peerNames().size();
    EXPECT_TRUE(observer.wasHeard(realPc.toString()));
}

} // namespace
