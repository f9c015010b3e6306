// The file-sharing service as a real server: the listener with the request
// mapper on loopback, curl and a Qt client as the other PCs.
#include "settings/filereceivewidget.h"
#include "settings/requestmapper.h"
#include "settings/tests/support/sharingfixture.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/receiverecords.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QUuid>

#include <optional>
#include <thread>
#include <vector>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

QByteArray announcement(const QString &name, const QString &type, const QString &id, qint64 size = 10)
{
    return QJsonDocument(QJsonObject{{"hostName", "sender"},
                                     {"send_ip", ""},
                                     {"file_name", name},
                                     {"file_size", size},
                                     {"file_type", type},
                                     {"file_AbsPath", "/home/u/" + name},
                                     {"Transmission_ID", id}})
        .toJson(QJsonDocument::Compact);
}

QByteArray upload(const QString &name, const QString &type, const QString &id, const QByteArray &content)
{
    const QJsonObject file{{"file_data", QString::fromLatin1(content.toBase64())},
                           {"file_name", name},
                           {"file_size", qint64(content.size())},
                           {"file_type", type}};
    return QJsonDocument(QJsonObject{{"send_fileList", QJsonArray{file}},
                                     {"send_ip", ""},
                                     {"send_platform", "debian"},
                                     {"hostName", "sender"},
                                     {"Transmission_ID", id},
                                     {"send_time", "2024-01-01 10:00:00"}})
        .toJson(QJsonDocument::Compact);
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the service emits, collected on its threads.
struct Emitted
{
    QMutex lock;
    std::vector<FileRequestInfo> announced;
    std::vector<QString> completed; // stored: "address id"
    std::vector<std::pair<QString, ShareUploadFault>> failed;
    std::vector<QString> replies;
};

// The receiving user closes the receive window and confirms: every row's
// transfer is cancelled. Whether `id` then is.
bool closeCancellingEveryRow(const QString &id)
{
    DialogDriver::deliverPosted();
    DialogDriver driver;
    driver.then(QStringLiteral("FileReceiveCloseQuestion"), [](QWidget *box) {
        static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    FileReceiveWidget::getInstance()->onButtonCompleteClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    return waitFor([&] { return FileReceiveWidget::getInstance()->isTransferCancelled(id); });
}

class SharingService : public ::testing::Test
{
protected:
    static constexpr qint64 kMaxRequest = 200000;
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }

    void SetUp() override
    {
        heartBeat::Options options;
        options.discoveryPort = freeUdpPort();
        options.servicePort = freeTcpPort();
        options.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
        options.ownAddresses = {QStringLiteral("127.0.5.1")};
        discoveryPort = options.discoveryPort;
        discovery = std::make_unique<heartBeat>(options, nullptr);
        mapper = std::make_unique<RequestMapper>(discovery.get(), nullptr);
        QObject::connect(mapper.get(), &RequestMapper::fileSendRequest, mapper.get(),
                         [this](const FileRequestInfo &info) {
                             QMutexLocker lock(&emitted.lock);
                             emitted.announced.push_back(info);
                         }, Qt::DirectConnection);
        QObject::connect(mapper.get(), &RequestMapper::fileReviceComplete, mapper.get(),
                         [this](quint32 ip, const QString &id, bool stored, ShareUploadFault fault) {
                             QMutexLocker lock(&emitted.lock);
                             const QString transfer = QHostAddress(ip).toString() + ' ' + id;
                             if (stored)
                                 emitted.completed.push_back(transfer);
                             else
                                 emitted.failed.emplace_back(transfer, fault);
                         }, Qt::DirectConnection);
        QObject::connect(mapper.get(), &RequestMapper::fileSendReply, mapper.get(),
                         [this](bool reply, const QString &ip, const QString &path) {
                             QMutexLocker lock(&emitted.lock);
                             emitted.replies.push_back(QStringLiteral("%1 %2 %3").arg(reply).arg(ip, path));
                         }, Qt::DirectConnection);
        port = freeTcpPort();
        listener = startListener(settings, QStringLiteral("127.0.0.1"), port, mapper.get(), kMaxRequest);
        mapper->setMaxRequestSize(kMaxRequest);
        ASSERT_TRUE(listener->isListening());
        setStateStorageconfigValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QString());
        QDir(storageRoot()).removeRecursively();
    }

    void TearDown() override
    {
        listener.reset();
        mapper.reset();
        discovery.reset();
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    // Announces and uploads one file from `from`; returns the upload's answer.
    CurlAnswer send(const QString &name, const QString &type, const QByteArray &content, const QString &from)
    {
        const QString id = newId();
        EXPECT_EQ(curlPost(url("/OrvDataReceiveRequest"), announcement(name, type, id), from).body, "success");
        return curlPost(url("/postData"), upload(name, type, id, content), from);
    }
    void makePeer(const QString &address, const QByteArray &name)
    {
        announceFrom(address, discoveryPort, name);
        ASSERT_TRUE(waitFor([&] { return discovery->wasHeard(address); }));
    }

    KitEnvironment kit;
    QTemporaryDir settingsFolder;
    QSettings settings{settingsFolder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat};
    quint16 discoveryPort = 0;
    quint16 port = 0;
    std::unique_ptr<heartBeat> discovery;
    std::unique_ptr<RequestMapper> mapper;
    std::unique_ptr<HttpListener> listener;
    Emitted emitted;
};

TEST_F(SharingService, StoresAnnouncedUploadsWithCleanNamesAndRecordsThem)
{
    makePeer(QStringLiteral("127.0.5.9"), "PC-07");
    makePeer(QStringLiteral("127.0.5.7"), "../../outside");
    makePeer(QStringLiteral("127.0.5.6"), "..");
    const QString root = RequestMapper::receiveRoot();
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    struct Case
    {
        const char *name;
        const char *type;
        const char *from;
        QString stored; // below the receive root
        QString sender;
    };
    const std::vector<Case> cases = {
        {"report", "txt", "127.0.5.9", "PC-07/" + date + "/report.txt", "PC-07/(127.0.5.9)"},
        {"report", "txt", "127.0.5.9", "PC-07/" + date + "/report(1).txt", "PC-07/(127.0.5.9)"},
        {"report", "txt", "127.0.5.9", "PC-07/" + date + "/report(2).txt", "PC-07/(127.0.5.9)"},
        {"12:30", "txt", "127.0.5.9", "PC-07/" + date + "/12-30.txt", "PC-07/(127.0.5.9)"},
        {"../../x", "", "127.0.5.9", "PC-07/" + date + "/x", "PC-07/(127.0.5.9)"},
        {"..\\..\\win", "t:x", "127.0.5.9", "PC-07/" + date + "/win.t-x", "PC-07/(127.0.5.9)"},
        {"a<b>|?*\x01 . ", "txt", "127.0.5.9", "PC-07/" + date + "/a-b-----.txt", "PC-07/(127.0.5.9)"},
        {"never-heard", "csv", "127.0.5.8", date + "/never-heard.csv", "(127.0.5.8)"},
        {"from-slashes", "csv", "127.0.5.7", "outside/" + date + "/from-slashes.csv", "outside/(127.0.5.7)"},
        {"from-dots", "csv", "127.0.5.6", date + "/from-dots.csv", "(127.0.5.6)"},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QByteArray content = "content " + QByteArray::number(++n) + QByteArray("\0\xff", 2);
        const CurlAnswer answer = send(QString::fromUtf8(c.name), QString::fromUtf8(c.type), content, c.from);
        EXPECT_EQ(answer.status, 200) << c.name;
        EXPECT_TRUE(answer.body.isEmpty()) << c.name;
        const QString path = root + QLatin1Char('/') + c.stored;
        EXPECT_EQ(readAll(path), content) << c.name << " -> " << c.stored.toStdString();
        bool found = false;
        const FileRecordStruct record = receiveRecords(path, found);
        EXPECT_TRUE(found) << c.name;
        EXPECT_EQ(record.hostName, c.sender) << c.name;
        EXPECT_EQ(record.toa.left(10), date) << c.name;
        QSettings recordFile(receiveRecordFilePath(), QSettings::IniFormat);
        const QString group =
            QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
        EXPECT_EQ(recordFile.value(group + QStringLiteral("/filePath")).toString(), path) << c.name;
    }
    for (const QString &file : filesUnder(storageRoot()))
        EXPECT_TRUE(file.startsWith(root + QLatin1Char('/'))) << file.toStdString();
    EXPECT_EQ(filesUnder(root).size(), cases.size());
    QMutexLocker lock(&emitted.lock);
    EXPECT_EQ(emitted.completed.size(), cases.size());
    EXPECT_TRUE(emitted.completed.front().startsWith(QStringLiteral("127.0.5.9 {")));
}

TEST_F(SharingService, AnnouncementOfANameTheRootHoldsShowsTheNextFreeName)
{
    const QString root = RequestMapper::receiveRoot();
    QDir().mkpath(root);
    QFile(root + QStringLiteral("/a.txt")).open(QIODevice::WriteOnly);
    QDir().mkpath(root + QStringLiteral("/b.txt")); // a folder of that name does not count
    // A listener that takes uploads of files over 2 GiB.
    mapper->setMaxRequestSize(qint64(1) << 34);
    const QString id = newId();
    EXPECT_EQ(curlPost(url("/OrvDataReceiveRequest"), announcement("a", "txt", id, (qint64(1) << 31) + 5)).body, "success");
    EXPECT_EQ(curlPost(url("/OrvDataReceiveRequest"), announcement("b", "txt", newId())).body, "success");
    {
        QMutexLocker lock(&emitted.lock);
        ASSERT_EQ(emitted.announced.size(), 2u);
        EXPECT_EQ(emitted.announced[0].file_name, "a(1)");
        EXPECT_EQ(emitted.announced[0].file_size, (qint64(1) << 31) + 5);
        EXPECT_EQ(emitted.announced[0].ip, "127.0.0.1");
        EXPECT_EQ(emitted.announced[0].Transmission_ID, id);
        EXPECT_EQ(emitted.announced[1].file_name, "b");
    }
    curlPost(url("/postData"), upload("a", "txt", id, "fresh"));
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(readAll(root + QLatin1Char('/') + date + QStringLiteral("/a.txt")), "fresh");
}

// Refused uploads write nothing, and one of a transfer this PC shows ends it
// as failed, with its fault where it is known: the receive window shows it
// so, and no longer as receiving.
TEST_F(SharingService, RefusedUploadsWriteNothingAndEndTheirTransfer)
{
    makePeer(QStringLiteral("127.0.5.9"), "PC-07");
    const QString from = QStringLiteral("127.0.5.9");
    const QString used = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("first", "txt", used), from);
    curlPost(url("/postData"), upload("first", "txt", used, "once"), from);
    const QStringList before = filesUnder(storageRoot());
    ASSERT_EQ(before.size(), 1);

    // A cancelled transfer: announced, then the receiving user closes the
    // window and confirms.
    const QString cancelled = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("cancelled", "txt", cancelled), from);
    ASSERT_TRUE(closeCancellingEveryRow(cancelled));

    const QString elsewhere = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("elsewhere", "txt", elsewhere), QStringLiteral("127.0.5.8"));
    // An upload of `id` whose one file carries `key` changed to `value`.
    const auto changed = [](const char *name, const QString &id, const QByteArray &content, const char *key,
                            const QJsonValue &value) {
        QJsonObject body = QJsonDocument::fromJson(upload(name, "txt", id, content)).object();
        QJsonArray files = body.value("send_fileList").toArray();
        QJsonObject file = files.at(0).toObject();
        file.insert(QLatin1String(key), value);
        files.replace(0, file);
        body.insert("send_fileList", files);
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    };
    // An upload of `id` with `list` as its file list (none when undefined).
    const auto withFileList = [](const QString &id, const QJsonValue &list) {
        QJsonObject body = QJsonDocument::fromJson(upload("none", "txt", id, "x")).object();
        body.remove("send_fileList");
        if (!list.isUndefined())
            body.insert("send_fileList", list);
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    };
    using Body = std::function<QByteArray(const QString &id)>;
    const auto plain = [](const char *name, const char *type, const QByteArray &content = "x") -> Body {
        return [=](const QString &id) { return upload(name, type, id, content); };
    };
    struct Case
    {
        const char *name;
        QString id; // of the transfer uploaded; none: one announced just before
        Body body;
        int status;
        const char *shown; // the status the window shows for the transfer; none: no transfer ends
    };
    // Nothing stored is never answered as stored: the sender reports such a
    // transfer failed.
    const std::vector<Case> cases = {
        {"unannounced id", newId(), plain("unannounced", "txt"), 500, nullptr},
        {"announced from another address", elsewhere, plain("elsewhere", "txt"), 500, nullptr},
        {"cancelled id", cancelled, plain("cancelled", "txt"), 500, "失败(已取消)"},
        {"used id", used, plain("first", "txt", "twice"), 500, nullptr},
        {"no id", QStringLiteral("-"), [](const QString &) { return upload("noid", "txt", QString(), "x"); }, 500,
         nullptr},
        {"malformed JSON, nothing announced", QStringLiteral("-"),
         [](const QString &) { return QByteArray("{\"send_fileList\":["); }, 500, nullptr},
        {"dots only", {}, plain("..", ""), 500, "失败(文件名无效)"},
        {"slashes only", {}, plain("../", "/"), 500, "失败(文件名无效)"},
        {"device name", {}, plain("CON", "txt"), 500, "失败(文件名无效)"},
        {"device name without suffix", {}, plain("lpt1", ""), 500, "失败(文件名无效)"},
        {"fewer bytes than its size", {},
         [&](const QString &id) { return changed("short", id, "abc", "file_size", 4); }, 500, "失败(大小不符)"},
        {"more bytes than its size", {},
         [&](const QString &id) { return changed("long", id, "abcde", "file_size", 4); }, 500, "失败(大小不符)"},
        {"broken Base64", {}, [&](const QString &id) { return changed("broken", id, "abc", "file_data", "YW*j"); }, 500,
         "失败(数据已损坏)"},
        {"body cut short", {}, [](const QString &id) { return upload("cut", "txt", id, "abcdef").chopped(30); }, 500,
         "失败(数据不完整)"},
        {"over the size limit", {}, plain("big", "bin", QByteArray(200000, 'b')), 413, "失败(文件过大)"},
        {"an empty file list", {}, [&](const QString &id) { return withFileList(id, QJsonArray()); }, 500,
         "失败(未收到文件)"},
        {"no file list", {}, [&](const QString &id) { return withFileList(id, QJsonValue::Undefined); }, 500,
         "失败(未收到文件)"},
    };
    std::vector<std::pair<QString, const char *>> shown; // transfer id, status
    for (const Case &c : cases) {
        QString id = c.id;
        if (id.isEmpty()) {
            id = newId();
            curlPost(url("/OrvDataReceiveRequest"), announcement(c.name, "txt", id), from);
        }
        const size_t failedBefore = emitted.failed.size();
        const CurlAnswer answer = curlPost(url("/postData"), c.body(id), from);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.body, c.status == 500 ? QByteArray("file not stored") : QByteArray()) << c.name;
        EXPECT_EQ(filesUnder(storageRoot()), before) << c.name;
        // Reported before the answer is sent.
        QMutexLocker lock(&emitted.lock);
        ASSERT_EQ(emitted.failed.size(), failedBefore + (c.shown ? 1 : 0)) << c.name;
        if (c.shown) {
            EXPECT_EQ(emitted.failed.back().first, from + ' ' + id) << c.name;
            shown.emplace_back(id, c.shown);
        }
    }

    // Cut off: the connection closes before the body is in.
    const QString dropped = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("dropped", "txt", dropped), from);
    {
        QTcpSocket socket;
        ASSERT_TRUE(socket.bind(QHostAddress(from)));
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        const QByteArray body = upload("dropped", "txt", dropped, QByteArray(5000, 'd'));
        socket.write("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\n\r\n" + body.left(body.size() / 2));
        socket.waitForBytesWritten(5000);
        socket.disconnectFromHost();
    }
    ASSERT_TRUE(waitFor([&] {
        QMutexLocker lock(&emitted.lock);
        return !emitted.failed.empty() && emitted.failed.back().first == from + ' ' + dropped;
    }));
    shown.emplace_back(dropped, "失败(数据不完整)");

    DialogDriver::deliverPosted();
    auto *table = FileReceiveWidget::getInstance()->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    for (const auto &[id, status] : shown) {
        int row = table->rowCount() - 1;
        while (row >= 0 && table->item(row, 0)->data(Qt::UserRole + 3).toString() != id)
            --row;
        ASSERT_GE(row, 0) << status;
        EXPECT_EQ(table->item(row, 2)->text(), QString::fromUtf8(status));
        EXPECT_EQ(table->item(row, 0)->data(Qt::UserRole), QVariant(false)) << status << ": counted as failed";
    }

    // A stored receive sub-path that climbs out is ignored.
    setStateStorageconfigValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QStringLiteral("/../../../escape"));
    const QString root = RequestMapper::receiveRoot();
    EXPECT_EQ(root, receivedFilesFolder());
    EXPECT_EQ(send("inside", "txt", "in", from).status, 200);
    for (const QString &file : filesUnder(QFileInfo(storageRoot()).absolutePath()))
        EXPECT_TRUE(file.startsWith(root + QLatin1Char('/'))) << file.toStdString();
    QMutexLocker lock(&emitted.lock);
    EXPECT_EQ(emitted.completed.size(), 2u) << "only the first upload and the last were stored";
}

// An announced transfer whose upload has not come once the upload wait has
// passed ends as failed, and a late upload of it is refused; one whose
// upload is being read then is not given up. One that the receiving user
// cancelled by closing the window ends as cancelled and leaves it closed.
TEST_F(SharingService, AnAnnouncedTransferWithoutItsUploadEndsAfterTheWait)
{
    constexpr int kWaitMs = 1000;
    mapper->setUploadWait(kWaitMs);
    FileReceiveWidget *window = FileReceiveWidget::getInstance();
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    const auto faultOf = [&](const QString &from, const QString &id) -> std::optional<ShareUploadFault> {
        QMutexLocker lock(&emitted.lock);
        for (const auto &[transfer, fault] : emitted.failed) {
            if (transfer == from + ' ' + id)
                return fault;
        }
        return std::nullopt;
    };
    const auto shownStatus = [&](const QString &id) {
        DialogDriver::deliverPosted();
        for (int row = table->rowCount() - 1; row >= 0; --row) {
            if (table->item(row, 0)->data(Qt::UserRole + 3).toString() == id)
                return table->item(row, 2)->text();
        }
        return QString();
    };

    const QString closedPc = QStringLiteral("127.0.5.11");
    const QString cancelled = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("cancelled", "txt", cancelled), closedPc);
    ASSERT_TRUE(closeCancellingEveryRow(cancelled));
    ASSERT_TRUE(waitFor([&] { return faultOf(closedPc, cancelled).has_value(); }, 10000));
    EXPECT_EQ(*faultOf(closedPc, cancelled), ShareUploadFault::Cancelled);
    EXPECT_EQ(shownStatus(cancelled), QStringLiteral("失败(已取消)"));
    EXPECT_FALSE(window->isVisible()) << "its user closed it";

    // One PC's upload is being read, slowly, across the wait; another PC
    // never uploads.
    const QString slowPc = QStringLiteral("127.0.5.10");
    const QString slow = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("slow", "txt", slow), slowPc);
    const QByteArray content(3000, 'w');
    const QByteArray body = upload("slow", "txt", slow, content);
    QTcpSocket socket;
    ASSERT_TRUE(socket.bind(QHostAddress(slowPc)));
    socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("POST /postData HTTP/1.1\r\nHost: share\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\n\r\n" + body.left(body.size() / 2));
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    const QString from = QStringLiteral("127.0.5.9");
    const QString unsent = newId();
    curlPost(url("/OrvDataReceiveRequest"), announcement("unsent", "txt", unsent), from);
    ASSERT_TRUE(waitFor([&] { return faultOf(from, unsent).has_value(); }, 10000));
    EXPECT_EQ(*faultOf(from, unsent), ShareUploadFault::NoFile);
    EXPECT_FALSE(faultOf(slowPc, slow).has_value()) << "its upload is being read";
    EXPECT_EQ(shownStatus(unsent), QStringLiteral("失败(未收到文件)"));

    socket.write(body.mid(body.size() / 2));
    QByteArray answer;
    while (!answer.contains("\r\n\r\n") && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(40).toStdString();
    const QString folder = RequestMapper::receiveRoot() + QLatin1Char('/') +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(readAll(folder + QStringLiteral("/slow.txt")), content);
    EXPECT_EQ(shownStatus(slow), QStringLiteral("成功"));

    const QStringList stored = filesUnder(storageRoot());
    EXPECT_EQ(curlPost(url("/postData"), upload("unsent", "txt", unsent, "late"), from).status, 500)
        << "a transfer given up takes no upload";
    EXPECT_EQ(filesUnder(storageRoot()), stored);
}

// Bodies that are no announcement, announcements of a file larger than an
// upload the listener takes, of a transfer announced before or from an
// address whose upload is never taken, are refused and make no row: none is
// left "receiving" once the upload wait has passed. Sound announcements beside
// them (a file of 0 bytes, a name that is all suffix) make their rows, which
// end failed after the wait.
TEST_F(SharingService, WhatIsNoAnnouncementIsRefusedAndMakesNoRow)
{
    constexpr int kWaitMs = 300;
    mapper->setUploadWait(kWaitMs);
    auto *table = FileReceiveWidget::getInstance()->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    DialogDriver::deliverPosted();
    const int before = table->rowCount();
    // A sound announcement with `key` set to `value` (taken out when undefined).
    const auto with = [](std::initializer_list<std::pair<const char *, QJsonValue>> changes) {
        QJsonObject body = QJsonDocument::fromJson(announcement("a", "txt", newId())).object();
        for (const auto &[key, value] : changes) {
            if (value.isUndefined())
                body.remove(QLatin1String(key));
            else
                body.insert(QLatin1String(key), value);
        }
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    };
    const QString empty = newId();
    const QString allSuffix = newId();
    for (const QByteArray &sound : {announcement("empty", "txt", empty, 0), announcement("", "bashrc", allSuffix, 5)}) {
        const CurlAnswer answer = curlPost(url("/OrvDataReceiveRequest"), sound);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "success");
    }
    const QByteArray deep = "{\"file_name\":" + QByteArray(2000, '[') + QByteArray(2000, ']') + "}";
    struct Case
    {
        const char *name;
        QByteArray body;
        int status;
    };
    const std::vector<Case> refused = {
        {"an array", "[]", 400},
        {"a text", "\"text\"", 400},
        {"a number", "42", 400},
        {"an empty object", "{}", 400},
        {"a name alone", R"({"file_name":"a"})", 400},
        {"no transfer id", with({{"Transmission_ID", QJsonValue::Undefined}}), 400},
        {"an empty transfer id", with({{"Transmission_ID", ""}}), 400},
        {"a transfer id that is no text", with({{"Transmission_ID", 7}}), 400},
        {"no name and no type", with({{"file_name", ""}, {"file_type", ""}}), 400},
        {"no size", with({{"file_size", QJsonValue::Undefined}}), 400},
        {"a size of -5", with({{"file_size", -5}}), 400},
        {"a size of \"many\"", with({{"file_size", "many"}}), 400},
        {"a size of 1.5", with({{"file_size", 1.5}}), 400},
        {"empty texts",
         R"({"hostName":"","file_name":"","file_size":0,"file_type":"","file_AbsPath":"","Transmission_ID":""})", 400},
        {"2,000 nested arrays", deep, 400},
        // Over this listener's largest request: refused before it is read.
        {"100,000 nested arrays", QByteArray(100000, '[') + QByteArray(100000, ']'), 413},
        {"a size of 2e9", with({{"file_size", 2e9}}), 413},
        {"the listener's largest request, as Base64 larger", with({{"file_size", kMaxRequest}}), 413},
        {"a transfer id announced before", announcement("again", "txt", empty, 0), 409},
    };
    for (const Case &c : refused) {
        const CurlAnswer answer = curlPost(url("/OrvDataReceiveRequest"), c.body);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_NE(answer.body, "success") << c.name;
    }
    // From an IPv6 address: its upload could never be taken.
    QTemporaryDir ipv6Folder;
    QSettings ipv6Settings(ipv6Folder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat);
    const quint16 ipv6Port = freeTcpPort(QHostAddress::LocalHostIPv6);
    const std::unique_ptr<HttpListener> ipv6 =
        startListener(ipv6Settings, QStringLiteral("::1"), ipv6Port, mapper.get());
    ASSERT_TRUE(ipv6->isListening());
    const CurlAnswer fromIpv6 = curlPost(QStringLiteral("http://[::1]:%1/OrvDataReceiveRequest").arg(ipv6Port),
                                         announcement("v6", "txt", newId()), QStringLiteral("::1"));
    EXPECT_EQ(fromIpv6.status, 403);

    const auto ended = [&](const QString &id) {
        DialogDriver::deliverPosted();
        for (int row = before; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->data(Qt::UserRole + 3).toString() == id)
                return table->item(row, 2)->text() == QStringLiteral("失败(未收到文件)");
        }
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return ended(empty) && ended(allSuffix); }, 10000));
    EXPECT_EQ(table->rowCount() - before, 2) << "rows of the sound announcements only";
    QMutexLocker lock(&emitted.lock);
    EXPECT_EQ(emitted.announced.size(), 2u);
}

// Two PCs upload a file of one name at once.
TEST_F(SharingService, ConcurrentUploadsOfOneNameGetTwoFiles)
{
    const QByteArray first(90000, 'f');
    const QByteArray second(90000, 's');
    const QString firstId = newId();
    const QString secondId = newId();
    const QString firstPc = QStringLiteral("127.0.0.1");
    const QString secondPc = QStringLiteral("127.0.0.2");
    curlPost(url("/OrvDataReceiveRequest"), announcement("same", "dat", firstId), firstPc);
    curlPost(url("/OrvDataReceiveRequest"), announcement("same", "dat", secondId), secondPc);
    QTemporaryFile firstBody, secondBody;
    for (auto [file, body] : {std::pair{&firstBody, upload("same", "dat", firstId, first)},
                              std::pair{&secondBody, upload("same", "dat", secondId, second)}}) {
        file->open();
        file->write(body);
        file->flush();
    }
    std::vector<std::unique_ptr<QProcess>> curls;
    for (auto [body, from] : {std::pair{&firstBody, firstPc}, std::pair{&secondBody, secondPc}}) {
        curls.push_back(std::make_unique<QProcess>());
        curls.back()->start(QStringLiteral("curl"),
                            {QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                             QStringLiteral("--interface"), from, QStringLiteral("-H"), QStringLiteral("Expect:"),
                             QStringLiteral("--data-binary"), QLatin1Char('@') + body->fileName(), url("/postData")});
    }
    for (auto &curl : curls)
        EXPECT_TRUE(curl->waitForFinished(30000));
    const QString folder = RequestMapper::receiveRoot() + QLatin1Char('/') +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList stored = filesUnder(folder);
    ASSERT_EQ(stored.size(), 2);
    QByteArrayList contents{readAll(stored[0]), readAll(stored[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (QByteArrayList{first, second}));
    EXPECT_EQ(QFileInfo(stored[0]).fileName(), "same(1).dat");
    EXPECT_EQ(QFileInfo(stored[1]).fileName(), "same.dat");
}

TEST_F(SharingService, DispatchByPathPrefixWhateverTheMethod)
{
    QNetworkAccessManager client;
    client.setProxy(QNetworkProxy::NoProxy);
    const auto request = [&](const QByteArray &method, const QString &path, const QByteArray &body) {
        QNetworkRequest r{QUrl(url(path))};
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply *reply = client.sendCustomRequest(r, method, body);
        waitFor([reply] { return reply->isFinished(); });
        const std::pair answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        delete reply;
        return answer;
    };
    globalControl *control = globalControl::instance();
    control->setFileSharing(false);

    // The switch from a PC never heard and that never probed is refused.
    EXPECT_EQ(request("POST", "/fileSharing", "{\"fileSharing\":true}"),
              std::pair(403, QByteArray("not taken from this PC")));
    EXPECT_FALSE(control->fileSharing());
    EXPECT_EQ(request("GET", "/OrvUDPHartbeat", {}), std::pair(200, localDeviceName().toUtf8()));
    struct Case
    {
        const char *method;
        const char *path;
        QByteArray body;
        int status;
        QByteArray answer;
        bool sharingAfter;
    };
    // What is not the request its path names is refused and changes nothing.
    const std::vector<Case> cases = {
        {"POST", "/fileSharing", "{\"fileSharing\":true}", 200, "", true},
        {"POST", "/fileSharing", "not json", 400, "not understood", true},
        {"POST", "/fileSharing", "{}", 400, "not understood", true},
        {"POST", "/fileSharing", "[false]", 400, "not understood", true},
        {"GET", "/fileSharingX", "{\"fileSharing\":false}", 200, "", false},
        {"POST", "/fileSharing", "{\"fileSharing\":true}", 200, "", true},
        {"POST", "/fileSharing", "{\"fileSharing\":\"no\"}", 400, "not understood", true},
        {"POST", "/OrvDataReceiveRequest", "not json", 400, "not understood", true},
        {"GET", "/OrvDataReceiveRequest/x", "{}", 400, "not understood", true},
        {"POST", "/OrvDataReceiveReply", "{\"reply\":true,\"ReceiveIP\":\"1.2.3.4\",\"file_AbsPath\":\"/p\"}", 200, "",
         true},
        {"POST", "/OrvDataReceiveReply", "{\"ReceiveIP\":\"5.6.7.8\"}", 400, "not understood", true},
        {"POST", "/OrvDataReceiveReply", "[]", 400, "not understood", true},
        {"PUT", "/somewhere", "{}", 404, "no such service", true},
        {"DELETE", "/", "", 404, "no such service", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(request(c.method, c.path, c.body), std::pair(c.status, c.answer)) << c.method << ' ' << c.path << ' '
                                                                                   << c.body.toStdString();
        EXPECT_EQ(control->fileSharing(), c.sharingAfter) << c.method << ' ' << c.path << ' ' << c.body.toStdString();
    }
    const QString id = newId();
    request("POST", "/OrvDataReceiveRequest", announcement("suffixed", "txt", id));
    EXPECT_EQ(request("PUT", "/postData2", upload("suffixed", "txt", id, "via postData2")), std::pair(200, QByteArray()));
    const QString folder = RequestMapper::receiveRoot() + QLatin1Char('/') +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(readAll(folder + QStringLiteral("/suffixed.txt")), "via postData2");
    QMutexLocker lock(&emitted.lock);
    EXPECT_EQ(emitted.announced.size(), 1u) << "only the announcement makes a row";
    EXPECT_EQ(emitted.replies, (std::vector<QString>{QStringLiteral("1 1.2.3.4 /p")}));
}

// Announcements sent on one kept-alive connection from `from` as fast as the
// service takes them; the number answered "success".
int floodOfAnnouncements(quint16 port, const QString &from, int count)
{
    QTcpSocket socket;
    if (!socket.bind(QHostAddress(from)))
        return 0;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return 0;
    QByteArray requests;
    for (int i = 0; i < count; ++i) {
        const QByteArray body = announcement(QStringLiteral("flood-%1").arg(i), "txt", newId());
        requests += "POST /OrvDataReceiveRequest HTTP/1.1\r\nHost: share\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    socket.write(requests);
    QByteArray answers;
    while (answers.count("\r\n\r\nsuccess") < count && socket.waitForReadyRead(10000))
        answers += socket.readAll();
    return int(answers.count("\r\n\r\nsuccess"));
}

// A flood of announcements from twelve PCs, 250 each: every one is answered,
// but the receive window shows at most 200 of one PC and 2,000 in all, and an
// upload of one it does not show is dropped. The rows are added without
// measuring the table each time: the run stays short (with the rows measured
// each time, 3,000 rows took minutes).
TEST_F(SharingService, AFloodOfAnnouncementsShowsBoundedRows)
{
    auto *table = FileReceiveWidget::getInstance()->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    ASSERT_NE(table, nullptr);
    DialogDriver::deliverPosted();
    const int before = table->rowCount();
    QStringList senders;
    for (int i = 0; i < 12; ++i)
        senders.append(QStringLiteral("127.0.6.%1").arg(i + 1));
    std::vector<int> answered(senders.size());
    std::vector<std::thread> floods;
    for (int i = 0; i < senders.size(); ++i)
        floods.emplace_back([&, i] { answered[size_t(i)] = floodOfAnnouncements(port, senders[i], 250); });
    for (std::thread &flood : floods)
        flood.join();
    for (int i = 0; i < senders.size(); ++i)
        EXPECT_EQ(answered[size_t(i)], 250) << senders[i].toStdString();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() - before >= 2000; }, 60000));
    DialogDriver::deliverPosted();
    EXPECT_EQ(table->rowCount() - before, 2000);
    QMap<QString, int> rowsOf;
    for (int row = before; row < table->rowCount(); ++row)
        ++rowsOf[table->item(row, 0)->data(Qt::UserRole + 2).toString()];
    for (const QString &sender : senders)
        EXPECT_LE(rowsOf.value(sender), 200) << sender.toStdString();

    // The first PC's next announcement is beyond its rows: its upload is dropped.
    const QString id = newId();
    EXPECT_EQ(curlPost(url("/OrvDataReceiveRequest"), announcement("beyond", "txt", id), senders[0]).body, "success");
    const QStringList stored = filesUnder(storageRoot());
    EXPECT_EQ(curlPost(url("/postData"), upload("beyond", "txt", id, "x"), senders[0]).status, 500);
    EXPECT_EQ(filesUnder(storageRoot()), stored);
}

} // namespace
