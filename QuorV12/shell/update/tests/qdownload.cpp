// Downloads against a loopback HTTP server: queue order, redirects, refused
// names, a failure followed by the next download, progress, TLS checks.
#include "shell/update/qdownload.h"
#include "testing/isolatedfolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslServer>
#include <QSslKey>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Answers GET requests from a table of raw responses; records the paths.
class LoopbackServer : public QObject
{
public:
    // Takes ownership of `server` by becoming its parent. A QSslServer passed here makes the same
    // table answer over https. Port 0 lets the system pick a free port, which url() then reads
    // back.
    explicit LoopbackServer(QTcpServer *server = new QTcpServer) : m_server(server)
    {
        m_server->setParent(this);
        m_server->listen(QHostAddress::LocalHost, 0);
        // With a QSslServer this signal comes once the handshake is done, so accept() gets sockets
        // that are ready for plain request text.
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &LoopbackServer::accept);
    }

    // `path` is compared with the request line as sent, percent escapes included: "/x/%2E%2E" has
    // to be entered in that form.
    void answer(const QByteArray &path, const QByteArray &response) { m_responses.insert(path, response); }
    static QByteArray ok(const QByteArray &body)
    {
        // Content-Length is what lets the downloader work out a percentage; a response written
        // without it stands for a download of unknown size.
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    QUrl url(const QString &path, const char *scheme = "http") const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(m_server->serverPort()).arg(path));
    }
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces; they are gathered per socket until the blank
                // line that ends the headers.
                m_buffers[socket] += socket->readAll();
                const QByteArray &request = m_buffers[socket];
                if (!request.contains("\r\n\r\n"))
                    return;
                // "GET /a.txt HTTP/1.1" split at the spaces gives "/a.txt" at index 1. The path is
                // a copy and must be taken before the removal below, because `request` refers to
                // the buffer in the map.
                const QByteArray path = request.split(' ').value(1);
                // A later socket may reuse this one's address: its buffer goes now.
                m_buffers.remove(socket);
                m_requests.append(path);
                socket->write(m_responses.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                                      "Connection: close\r\n\r\n"));
                // Closes after the written bytes have gone out. For a response without
                // Content-Length this close is what marks the end of the body.
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer *m_server;
    QMap<QByteArray, QByteArray> m_responses;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_requests;
};

QByteArray fileContent(const QString &path)
{
    return IsolatedFolders::readFile(path);
}

class DownloadTest : public ::testing::Test
{
protected:
    IsolatedFolders folders;
    LoopbackServer server;
    QDownload downloader;
    // The spy refers to `downloader`, so it must be declared after it; likewise `saveFolder` needs
    // `folders` above it.
    QSignalSpy finished{&downloader, qOverload<QString, QString>(&QDownload::downloadFinished)};
    // Neither "new" nor "sub" exists at the start, so a saved file also shows that the downloader
    // makes the whole path.
    QString saveFolder = folders.root() + QStringLiteral("/new/sub/");
};

// The second address ends in a slash and so has no file name; its content is saved as "download".
TEST_F(DownloadTest, QueuedDownloadsRunOneAfterAnotherIntoANewFolder)
{
    server.answer("/a.txt", LoopbackServer::ok("first"));
    server.answer("/files/", LoopbackServer::ok("second"));
    downloader.download(server.url("/a.txt"), saveFolder);
    downloader.download(server.url("/files/"), saveFolder);

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 5000));
    EXPECT_EQ(server.requests(), (QList<QByteArray>{"/a.txt", "/files/"}));
    EXPECT_EQ(finished.at(0), (QVariantList{server.url("/a.txt").toString(), saveFolder + "a.txt"}));
    EXPECT_EQ(finished.at(1), (QVariantList{server.url("/files/").toString(), saveFolder + "download"}));
    EXPECT_EQ(fileContent(saveFolder + "a.txt"), QByteArray("first"));
    EXPECT_EQ(fileContent(saveFolder + "download"), QByteArray("second"));
}

TEST_F(DownloadTest, AFailedOrRedirectedDownloadSavesNothingAndTheNextOneStarts)
{
    server.answer("/moved.zip", "HTTP/1.1 302 Found\r\nLocation: /a.txt\r\nContent-Length: 0\r\n"
                                "Connection: close\r\n\r\n");
    server.answer("/b.txt", LoopbackServer::ok("b"));
    server.answer("/c.txt", LoopbackServer::ok("c"));
    downloader.download(server.url("/moved.zip"), saveFolder);
    downloader.download(server.url("/missing.txt"), saveFolder); // 404
    downloader.download(server.url("/b.txt"), saveFolder);
    // Nothing is expected to listen on this port, so the connection fails before any HTTP is
    // exchanged and the path cannot show up in the server's list.
    downloader.download(QUrl(QStringLiteral("http://127.0.0.1:1/refused.txt")), saveFolder);
    downloader.download(server.url("/c.txt"), saveFolder);

    // Five downloads are queued and two can succeed, so the second completion, that of c.txt,
    // means the queue has passed all three failures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 10000));
    EXPECT_EQ(server.requests(), (QList<QByteArray>{"/moved.zip", "/missing.txt", "/b.txt", "/c.txt"}))
        << "the redirect is not followed";
    EXPECT_EQ(finished.at(0).at(1).toString(), saveFolder + "b.txt");
    EXPECT_EQ(finished.at(1).at(1).toString(), saveFolder + "c.txt");
    EXPECT_EQ(QDir(saveFolder).entryList(QDir::Files), (QStringList{"b.txt", "c.txt"}));
}

TEST(DownloadName, IsAPlainFileNameOrRefused)
{
    // An empty name means refused. Escapes are decoded first and the part after the last slash,
    // backslash or colon counts: "/a%2F..%2F..%2Fevil.sh" becomes "a/../../evil.sh" and gives
    // "evil.sh". Control characters are dropped, and three dots are an ordinary name.
    const struct {
        const char *path;
        const char *name;
    } cases[] = {
        {"/pkg/update-1.2.zip", "update-1.2.zip"},
        {"/pkg/", "download"},
        {"", "download"},
        {"/a%2F..%2F..%2Fevil.sh", "evil.sh"},
        {"/a%5C..%5C..%5Cevil.bat", "evil.bat"},
        {"/C:evil.exe", "evil.exe"},
        {"/a%01%1Fb%7F.txt", "ab.txt"},
        {"/..", ""},
        {"/x/%2E%2E", ""},
        {"/x/.", ""},
        {"/x/%2E", ""},
        {"/...", "..."},
    };
    for (const auto &c : cases) {
        QUrl url(QStringLiteral("http://host"));
        // The default mode would take "%" literally and turn "%2F" into "%252F"; the tolerant mode
        // keeps the escapes as escapes.
        url.setPath(QString::fromLatin1(c.path), QUrl::TolerantMode);
        EXPECT_EQ(QDownload::saveFileName(url).toStdString(), c.name) << c.path;
    }
}

TEST_F(DownloadTest, ANameThatLeavesTheFolderIsRefusedAndTheNextOneStarts)
{
    // The server does have an answer for this path, so a missing file comes from the refused name
    // and not from a 404.
    server.answer("/x/%2E%2E", LoopbackServer::ok("parent"));
    server.answer("/ok.txt", LoopbackServer::ok("ok"));
    QUrl parent = server.url("/x/");
    parent.setPath(QStringLiteral("/x/%2E%2E"), QUrl::TolerantMode);
    downloader.download(parent, saveFolder);
    downloader.download(server.url("/ok.txt"), saveFolder);

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
    EXPECT_EQ(finished.at(0).at(1).toString(), saveFolder + "ok.txt");
    EXPECT_EQ(QDir(folders.root() + "/new").entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(saveFolder).entryList(QDir::Files), QStringList{"ok.txt"});
}

TEST_F(DownloadTest, PercentageOnlyWhenTheSizeIsKnown)
{
    QSignalSpy progress(&downloader, qOverload<QString, qint64>(&QDownload::downloadProgress));
    server.answer("/sized.bin", LoopbackServer::ok(QByteArray(2048, 'x')));
    // No Content-Length: the body runs until the connection closes.
    server.answer("/unsized.bin", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(2048, 'y'));

    downloader.download(server.url("/sized.bin"), saveFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), (QVariantList{server.url("/sized.bin").toString(), qint64(100)}));

    // Drops the reports of the first download, so that those checked below belong to the one
    // without a size.
    progress.clear();
    downloader.download(server.url("/unsized.bin"), saveFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 5000));
    // Without a size only the completion may be reported, never a made-up figure.
    for (const QVariantList &report : std::as_const(progress))
        EXPECT_EQ(report.at(1).toLongLong(), 100);
    EXPECT_EQ(fileContent(saveFolder + "unsized.bin").size(), 2048);
}

TEST_F(DownloadTest, AnUntrustedCertificateFailsTheDownload)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        GTEST_SKIP() << "openssl is needed to make a certificate";
    const QString key = folders.root() + "/key.pem";
    const QString cert = folders.root() + "/cert.pem";
    // The certificate is self-signed but names the right address, so the missing trust is the one
    // reason left to reject it. "-nodes" writes the key without a passphrase, as QSslKey reads it
    // below.
    ASSERT_EQ(QProcess::execute(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                                          cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                          "subjectAltName=IP:127.0.0.1"}),
              0);
    QFile keyFile(key);
    QFile certFile(cert);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    auto *sslServer = new QSslServer;
    sslServer->setSslConfiguration(tls);
    LoopbackServer https(sslServer);
    https.answer("/secret.txt", LoopbackServer::ok("secret"));
    server.answer("/after.txt", LoopbackServer::ok("after"));

    downloader.download(https.url("/secret.txt", "https"), saveFolder);
    downloader.download(server.url("/after.txt"), saveFolder);
    // One completion for two queued downloads: the https one must fail and still let the next one
    // start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 10000));
    EXPECT_EQ(finished.at(0).at(1).toString(), saveFolder + "after.txt");
    EXPECT_TRUE(https.requests().isEmpty()) << "no request reaches an unverified server";
}

} // namespace
