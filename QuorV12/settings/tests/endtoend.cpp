// Two PCs in one process on two loopback addresses. The sender: the
// program's discovery, the send window and its transfer client. The
// receiver: its discovery, the listener with the file-sharing service and
// the receive window.
#include "settings/filereceivewidget.h"
#include "settings/filesendwidget.h"
#include "settings/heartbeat.h"
#include "settings/receiverecordwidget.h"
#include "settings/requestmapper.h"
#include "settings/tests/support/sharingfixture.h"

#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QThread>
#include <QWaitCondition>

#include <utility>
#include <vector>

namespace {

const QString kReceiver = QStringLiteral("127.0.5.2");
const QString kSilent = QStringLiteral("127.0.5.3");
const QString kHung = QStringLiteral("127.0.5.4");

// A receiving PC that answers the announcement and then hangs: it holds its
// upload before it reads the body, or once the body is in, until released.
class HangingPeer : public HttpRequestHandler
{
public:
    enum class Hang { BeforeTheBody, AfterTheBody };
    explicit HangingPeer(Hang hang) : m_hang(hang) {}

    // The listener asks this with only the request's head in hand, so blocking here leaves the
    // body unread and the sender's data backs up in the socket buffers.
    bool wantsBody(const HttpRequest &head, qint64) override
    {
        if (m_hang == Hang::BeforeTheBody && head.getPath().startsWith("/postData"))
            hold();
        return true;
    }
    // The announcement gets its "success" in both modes, because the sender goes on to upload only
    // after that. The upload is held here only when its body has already been read.
    void service(HttpRequest &request, HttpResponse &response) override
    {
        if (request.getPath().startsWith("/OrvDataReceiveRequest"))
            response.write("success");
        else if (m_hang == Hang::AfterTheBody && request.getPath().startsWith("/postData"))
            hold();
    }
    // The flag is set under the mutex so that a thread about to wait cannot miss the wake-up. It
    // stays set, so later requests pass hold() without stopping.
    void release()
    {
        QMutexLocker lock(&m_mutex);
        m_released = true;
        m_wake.wakeAll();
    }

private:
    void hold()
    {
        QMutexLocker lock(&m_mutex);
        // The loop checks the flag again after each wake-up, since a wait condition may wake
        // without cause.
        while (!m_released)
            m_wake.wait(&m_mutex);
    }

    const Hang m_hang;
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_released = false;
};

// The hanging PC's listener; released before the listener goes, which waits
// for the requests it serves.
struct HungPc
{
    HungPc(HangingPeer::Hang hang, quint16 port) : peer(hang)
    {
        listener = startListener(settings, kHung, port, &peer);
    }
    ~HungPc()
    {
        peer.release();
        listener.reset();
    }
    // The listener is handed the address of peer and uses settings, so it is declared last and
    // made in the constructor body, when the others exist. The settings file lies in folder, which
    // therefore has to come before settings.
    HangingPeer peer;
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat};
    std::unique_ptr<HttpListener> listener;
};

// A receiving PC slow to store what it received: its service, which answers
// an upload only `delayMs` after its body is in.
class SlowToAnswerPeer : public HttpRequestHandler
{
public:
    // The wrapped service is borrowed, not owned: it must outlive this object and the listener
    // that calls it.
    SlowToAnswerPeer(HttpRequestHandler *service, int delayMs) : m_service(service), m_delayMs(delayMs) {}
    bool wantsBody(const HttpRequest &head, qint64 length) override { return m_service->wantsBody(head, length); }
    void service(HttpRequest &request, HttpResponse &response) override
    {
        // The sleep blocks the thread that serves the request, not the test's event loop, so the
        // sender in the same process keeps running meanwhile.
        if (request.getPath().startsWith("/postData"))
            QThread::msleep(ulong(m_delayMs));
        m_service->service(request, response);
    }
    // Passed on like wantsBody(), so that the wrapped service's count of uploads being read stays
    // balanced.
    void bodyLost(const HttpRequest &head, int status) override { m_service->bodyLost(head, status); }

private:
    HttpRequestHandler *m_service;
    int m_delayMs;
};

// Reads the process's peak resident memory from Linux's status file. A line such as "VmHWM: 20480
// kB" loses its six-character label and its padding, and the first word gives 20480. The result is
// -1 where no such line exists. A peak does not fall when memory is freed.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

// The sender side is the program's shared instances, which live on from test to test; the
// receiver's discovery, mapper and listener are made anew for each test. Every status the client
// reports is recorded with its time, and the tests judge order and delays from that record.
class TwoPcs : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sharedFolders();
        heartBeat::Options options;
        // Free ports are picked once for the whole suite. The service port is looked up on the
        // receiver's address, and the hanging and slow PCs reuse the same number on theirs.
        options.discoveryPort = freeUdpPort();
        options.servicePort = freeTcpPort(QHostAddress(kReceiver));
        options.broadcastAddress = QHostAddress(QStringLiteral("127.255.255.255"));
        options.tickMs = 200;
        options.ownAddresses = {QStringLiteral("127.0.5.1")};
        // Set before any test asks for the send window, so that the shared discovery runs with
        // these loopback options.
        heartBeat::setInstanceOptions(options);
        senderOptions() = options;
    }
    static heartBeat::Options &senderOptions()
    {
        static heartBeat::Options options;
        return options;
    }

    void SetUp() override
    {
        // The receiver takes a copy of the sender's options, and only its own address differs, so
        // the two discoveries find each other on the same ports.
        heartBeat::Options options = senderOptions();
        options.ownAddresses = {kReceiver};
        receiverDiscovery = std::make_unique<heartBeat>(options, nullptr);
        receiverDiscovery->startHeartBeat();
        // The discovery is passed in explicitly because the process's shared instance plays the
        // sender.
        mapper = std::make_unique<RequestMapper>(receiverDiscovery.get(), nullptr);
        listener = startListener(settings, kReceiver, senderOptions().servicePort, mapper.get());
        ASSERT_TRUE(listener->isListening());
        window = FileSendWidget::getInstance();
        client = window->manager();
        // The window serves as the context object, which lets TearDown() cut this connection by
        // naming client and window. The lambda holds this fixture, while client and window outlast
        // it.
        QObject::connect(client, &fileSendManage::fileStatus, window, [this](int id, FileTransferStatus status) {
            statuses.push_back({id, int(status), clock.elapsed()});
        });
        // Every recorded time counts from here, so times can be compared within one test but not
        // between tests.
        clock.start();
    }

    void TearDown() override
    {
        // Cut first, so that no late status reaches a fixture that is going away. The receiver
        // then comes down from the outside in: the listener calls the mapper, and the mapper uses
        // the discovery.
        QObject::disconnect(client, &fileSendManage::fileStatus, window, nullptr);
        listener.reset();
        mapper.reset();
        receiverDiscovery.reset();
    }

    // The file is flushed and closed when the local QFile goes out of scope, so the returned path
    // can be sent at once.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    // Rows are found by the transfer id kept in the first cell, since the table also holds rows of
    // earlier tests and an id is not a row number. The result is -1 when there is no such row.
    int transferRow(int id) const
    {
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("transferTable"));
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->data(Qt::UserRole).toInt() == id)
                return row;
        }
        return -1;
    }

    int clientRow(const QString &ip) const
    {
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("clientTable"));
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->data(Qt::UserRole).toString() == ip)
                return row;
        }
        return -1;
    }

    struct Status
    {
        int id;
        int status;
        qint64 atMs;
    };
    // Asks whether the status was ever reported, not whether it is the current one; a sent
    // transfer has also reached TransferWaiting and TransferSending.
    bool reached(int id, int status) const
    {
        for (const Status &s : statuses) {
            if (s.id == id && s.status == status)
                return true;
        }
        return false;
    }
    // The time of the first matching report, or -1 when there was none, so a difference of two
    // times means something only when reached() holds for both.
    qint64 timeOf(int id, int status) const
    {
        for (const Status &s : statuses) {
            if (s.id == id && s.status == status)
                return s.atMs;
        }
        return -1;
    }

    KitEnvironment kit;
    QTemporaryDir files;
    QTemporaryDir settingsFolder;
    // Built from settingsFolder, which must therefore be declared before it.
    QSettings settings{settingsFolder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat};
    std::unique_ptr<heartBeat> receiverDiscovery;
    std::unique_ptr<RequestMapper> mapper;
    std::unique_ptr<HttpListener> listener;
    FileSendWidget *window = nullptr;
    fileSendManage *client = nullptr;
    QElapsedTimer clock;
    std::vector<Status> statuses;
};

TEST_F(TwoPcs, AFileFoundSentAndMarkedReceivedThenListedFirst)
{
    ASSERT_TRUE(waitFor([&] { return clientRow(kReceiver) >= 0; }, 5000)) << "the receiver appears in the send window";
    // Ten characters, a line break, three characters and a line break make the 15 bytes that the
    // window texts below show.
    const QByteArray content = "trial data\n1,2\n";
    window->setFiles({writeFile(QStringLiteral("trial.data.csv"), content)});
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("clientTable"));
    auto *send = table->cellWidget(clientRow(kReceiver), 1)->findChild<QPushButton *>();
    send->click();
    EXPECT_TRUE(table->isRowHidden(clientRow(kReceiver)));
    // Waiting for either outcome ends the wait at once on a failure. The id 1 relies on this being
    // the first transfer the shared client gets.
    ASSERT_TRUE(waitFor([&] { return reached(1, TransferSent) || reached(1, TransferFailed); }, 5000));
    EXPECT_TRUE(reached(1, TransferWaiting));
    EXPECT_TRUE(reached(1, TransferSending));
    EXPECT_TRUE(reached(1, TransferSent));

    // The mapper signals from the listener's threads, so its calls to the receive window sit in
    // this thread's event queue until they are delivered here.
    DialogDriver::deliverPosted();
    auto *received = FileReceiveWidget::getInstance()->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    ASSERT_GE(received->rowCount(), 1);
    // The receive window is shared by all tests, so the newest row is the last one, not row 0.
    const int last = received->rowCount() - 1;
    EXPECT_EQ(received->item(last, 1)->text(), "trial.data(15Byte)") << "the announcement's split at the last dot";
    EXPECT_EQ(received->item(last, 2)->text(), "成功");
    auto *transfers = window->findChild<QTableWidget *>(QStringLiteral("transferTable"));
    EXPECT_EQ(transfers->item(0, 2)->text(), "发送成功");
    // The sender's table cuts the name at the first dot, so "trial.data.csv" shows as "trial" here
    // but as "trial.data" in the receive window.
    EXPECT_EQ(transfers->item(0, 1)->text(), "trial(15Byte)");

    // On loopback the receiver sees every connection come from 127.0.0.1, an
    // address the discovery never takes as a peer: no sender folder.
    const QString stored = RequestMapper::receiveRoot() + QLatin1Char('/') +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("/trial.data.csv");
    QFile storedFile(stored);
    ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly)) << stored.toStdString();
    EXPECT_EQ(storedFile.readAll(), content);
    EXPECT_TRUE(QFileInfo(sentFilesFolder() + QStringLiteral("/trial.data.csv.lnk")).isSymLink() ||
                !QDir(sentFilesFolder()).exists());

    DialogDriver driver;
    // The step is queued before showRecord() opens the box, and it ends by pressing the button;
    // finished() then shows that the box really appeared.
    driver.then(QStringLiteral("AuthenticationBox"), [](QWidget *record) {
        auto *list = record->findChild<QTableWidget *>(QStringLiteral("recordTable"));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 1)->text(), "trial(15Byte)");
        EXPECT_EQ(list->item(0, 0)->text(), "(127.0.0.1)");
        DialogDriver::pressButton(record, QStringLiteral("确定"));
    });
    ReceiveRecordWidget::showRecord(QString(), nullptr);
    EXPECT_TRUE(driver.finished()) << driver.report();
}

TEST_F(TwoPcs, TransfersRunInIdOrderAndASilentReceiverFailsAfterASecond)
{
    const QString path = writeFile(QStringLiteral("queue.txt"), "queued");
    const int first = client->addTransfer(path, kReceiver, QStringLiteral("R"));
    const int silent = client->addTransfer(path, kSilent, QStringLiteral("S"));
    const int third = client->addTransfer(path, kReceiver, QStringLiteral("R"));
    EXPECT_EQ(silent, first + 1);
    EXPECT_EQ(third, first + 2);
    // No event loop has run since the calls, so TransferWaiting must have been reported from
    // within addTransfer() itself.
    for (const int id : {first, silent, third})
        EXPECT_TRUE(reached(id, TransferWaiting)) << "every transfer waits at once";
    // Transfers run one after another in id order, so the end of the third means that the first
    // two are over as well.
    ASSERT_TRUE(waitFor([&] { return reached(third, TransferSent) || reached(third, TransferFailed); }, 6000));
    // The lower limit is 40, not 50, to leave room for timer inaccuracy; the 45 used further down
    // does the same.
    EXPECT_GE(timeOf(first, TransferSending), 40) << "the first starts 50 ms after it is queued";
    EXPECT_TRUE(reached(first, TransferSent));
    EXPECT_TRUE(reached(silent, TransferFailed));
    EXPECT_TRUE(reached(third, TransferSent));
    // The silent transfer follows the first one, so its time is counted from the moment the first
    // was sent. That includes the 50 ms pause and the second without an answer, hence the range of
    // 950 to 1500.
    const qint64 silentStarted = timeOf(first, TransferSent);
    const qint64 silentFailed = timeOf(silent, TransferFailed);
    EXPECT_GE(silentFailed - silentStarted, 950);
    EXPECT_LE(silentFailed - silentStarted, 1500);
    EXPECT_GE(timeOf(third, TransferSending) - silentFailed, 45) << "the next starts 50 ms after a failure";
    EXPECT_LT(timeOf(first, TransferSent), timeOf(third, TransferSending));
}

// A receiver that answers the announcement and then takes no more of the
// upload, or gives no answer once it has it all: the transfer fails once the
// upload has gone the stall time without progress, or once the answer wait
// has passed after its last byte, says why, and the next transfer in the
// queue runs.
TEST_F(TwoPcs, AReceiverThatHangsAfterTheAnnouncementFailsItsTransferAndTheQueueGoesOn)
{
    constexpr int kStallMs = 1000;
    constexpr int kUploadAnswerWaitMs = 2500;
    client->setStallTimeout(kStallMs);
    client->setUploadAnswerWait(kUploadAnswerWaitMs);
    // Serves as a scope guard: a shared_ptr made with a deleter calls it even for a null pointer.
    // It also runs when an ASSERT leaves the test early, so the shared client does not carry the
    // short waits into later tests.
    const std::shared_ptr<void> restore(nullptr, [this](void *) {
        client->setStallTimeout(fileSendManage::kDefaultStallMs);
        client->setUploadAnswerWait(fileSendManage::kDefaultUploadAnswerWaitMs);
    });
    struct Case
    {
        const char *name;
        HangingPeer::Hang hang;
        int bytes;
        int waitMs; // from the upload's start to its failure, at least
    };
    // The first case sends 2,000 bytes, which the buffers take whole, so the failure must wait for
    // the 2,500 ms answer limit. The second cannot hand over its 16 MiB, so the 1,000 ms stall
    // limit applies.
    const Case cases[] = {
        {"answers nothing once the body is in", HangingPeer::Hang::AfterTheBody, 2000, kUploadAnswerWaitMs},
        // More than the system's socket buffers on loopback take.
        {"stops reading in the middle of the body", HangingPeer::Hang::BeforeTheBody, 16 * 1024 * 1024, kStallMs},
    };
    auto *transfers = window->findChild<QTableWidget *>(QStringLiteral("transferTable"));
    for (const Case &c : cases) {
        // A fresh hanging PC for each case; leaving the loop body releases its blocked request
        // before the listener goes.
        HungPc hung(c.hang, senderOptions().servicePort);
        ASSERT_TRUE(hung.listener->isListening()) << c.name;
        const int stuck = client->addTransfer(writeFile(QStringLiteral("stuck.bin"), QByteArray(c.bytes, 's')), kHung,
                                              QStringLiteral("H"));
        // Queued straight behind the stuck transfer, to show that a hanging PC delays the queue
        // but does not stop it.
        const int next = client->addTransfer(writeFile(QStringLiteral("after.txt"), "after"), kReceiver,
                                             QStringLiteral("R"));
        EXPECT_TRUE(waitFor([&] { return reached(next, TransferSent) || reached(next, TransferFailed); }, 20000))
            << c.name;
        EXPECT_TRUE(reached(stuck, TransferSending)) << c.name;
        EXPECT_TRUE(reached(stuck, TransferFailed)) << c.name;
        // A tenth is allowed for timer inaccuracy, so the limits are 2,250 ms and 900 ms.
        EXPECT_GE(timeOf(stuck, TransferFailed) - timeOf(stuck, TransferSending), c.waitMs * 9 / 10) << c.name;
        EXPECT_TRUE(reached(next, TransferSent)) << c.name;
        EXPECT_GT(timeOf(next, TransferSending), timeOf(stuck, TransferFailed)) << c.name;

        DialogDriver::deliverPosted();
        const int stuckRow = transferRow(stuck);
        ASSERT_GE(stuckRow, 0) << c.name;
        EXPECT_EQ(transfers->item(stuckRow, 2)->text(), QStringLiteral("发送失败(接收端无响应)")) << c.name;
        EXPECT_EQ(transfers->item(stuckRow, 2)->data(Qt::UserRole + 2).toInt(), int(TransferFailed)) << c.name;
        // Only here must the bar stay below 100, because in the other case the whole body went out
        // before the failure.
        if (c.hang == HangingPeer::Hang::BeforeTheBody) {
            EXPECT_LT(transfers->cellWidget(stuckRow, 3)->findChild<QProgressBar *>()->value(), 100)
                << c.name << ": given up in the middle of the body";
        }
        ASSERT_GE(transferRow(next), 0) << c.name;
        EXPECT_EQ(transfers->item(transferRow(next), 2)->text(), QStringLiteral("发送成功")) << c.name;
    }
}

// A receiver that takes longer than the stall time to store the file and
// answer, once the last byte is in, has sent it: the transfer is sent, the
// receiver keeps one file and no resend is asked for. So is an answer that
// came in time while this PC was too busy to hear it before the wait ended.
TEST_F(TwoPcs, AReceiverSlowToAnswerAfterTheLastByteHasTheFile)
{
    constexpr int kStallMs = 500;
    // Kept far below the delays in the cases, so a sender that applied the stall limit after the
    // last byte would fail both of them.
    client->setStallTimeout(kStallMs);
    const std::shared_ptr<void> restore(nullptr, [this](void *) {
        client->setStallTimeout(fileSendManage::kDefaultStallMs);
        client->setUploadAnswerWait(fileSendManage::kDefaultUploadAnswerWaitMs);
    });
    struct Case
    {
        const char *name;
        int storeMs; // the receiver's, after the last byte
        int answerWaitMs;
        int busyMs; // this PC's event loop blocked once the last byte is handed over
    };
    // In the first case storing takes 2,000 ms against an answer wait of 10,000. In the second the
    // wait is 500 ms but this thread sleeps for 3,000, so the answer is already there when the
    // expired wait is looked at.
    const Case cases[] = {
        {"stores for four stall times", 4 * kStallMs, 20 * kStallMs, 0},
        {"answers while this PC is busy past the answer wait", 0, kStallMs, 6 * kStallMs},
    };
    const QString folder = RequestMapper::receiveRoot() + QLatin1Char('/') +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    int n = 0;
    for (const Case &c : cases) {
        client->setUploadAnswerWait(c.answerWaitMs);
        // Wraps the fixture's own mapper, so uploads are really stored. It is declared before
        // slowListener, as are the folder and settings, so that it outlives the listener that
        // calls it.
        SlowToAnswerPeer slow(mapper.get(), c.storeMs);
        QTemporaryDir slowFolder;
        QSettings slowSettings(slowFolder.filePath(QStringLiteral("NetWork.ini")), QSettings::IniFormat);
        const std::unique_ptr<HttpListener> slowListener =
            startListener(slowSettings, kHung, senderOptions().servicePort, &slow);
        ASSERT_TRUE(slowListener->isListening()) << c.name;
        // Counting up first gives slow1.bin filled with 'b' and slow2.bin filled with 'c', so one
        // case cannot pass on the file of the other.
        const QString name = QStringLiteral("slow%1.bin").arg(++n);
        const QByteArray content(300000, char('a' + n));
        bool busied = false;
        const QMetaObject::Connection busy =
            QObject::connect(client, &fileSendManage::TransferProgress, window, [&](int, int progress) {
                // The sleep runs in the slot itself and so blocks the event loop just after the
                // last byte is handed over. The exchange lets it happen once per case, even if 100
                // is reported again.
                if (progress == 100 && c.busyMs > 0 && !std::exchange(busied, true))
                    QThread::msleep(ulong(c.busyMs));
            });
        const int id = client->addTransfer(writeFile(name, content), kHung, QStringLiteral("H"));
        EXPECT_TRUE(waitFor([&] { return reached(id, TransferSent) || reached(id, TransferFailed); }, 30000)) << c.name;
        // The lambda refers to c and busied, which end with this loop pass, so it must be
        // disconnected before then.
        QObject::disconnect(busy);
        EXPECT_TRUE(reached(id, TransferSent)) << c.name;
        EXPECT_FALSE(reached(id, TransferFailed)) << c.name;
        // Shows that the delay really took place: at least 1,800 ms in the first case and 2,700 in
        // the second.
        EXPECT_GE(timeOf(id, TransferSent) - timeOf(id, TransferSending), qMax(c.storeMs, c.busyMs) * 9 / 10) << c.name;
        QFile stored(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(stored.readAll() == content) << c.name;
        // A second upload of the same name would have been stored beside the first with "(1)" in
        // its name.
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/slow%1(1).bin").arg(n))) << c.name;
    }
}

// A file larger than the receiver takes is refused at its announcement: its
// transfer fails without an upload, and the receiver shows no row for it.
TEST_F(TwoPcs, AFileTooLargeForTheReceiverFailsAtItsAnnouncement)
{
    // The limit equals the size of the large file, so its upload, which needs more than the bare
    // content, cannot fit. The mapper is new for each test, so the limit ends with this one.
    mapper->setMaxRequestSize(20000);
    // Rows still queued from earlier tests are delivered before counting, or they would be counted
    // as this test's.
    DialogDriver::deliverPosted();
    auto *received = FileReceiveWidget::getInstance()->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    const int rowsBefore = received->rowCount();
    const int id = client->addTransfer(writeFile(QStringLiteral("large.bin"), QByteArray(20000, 'l')), kReceiver,
                                       QStringLiteral("R"));
    const int next = client->addTransfer(writeFile(QStringLiteral("small.txt"), "small"), kReceiver, QStringLiteral("R"));
    // The small file is queued second, so once it is done the large one has been decided too.
    ASSERT_TRUE(waitFor([&] { return reached(next, TransferSent) || reached(next, TransferFailed); }, 5000));
    EXPECT_TRUE(reached(id, TransferFailed));
    EXPECT_FALSE(reached(id, TransferSending)) << "nothing uploaded";
    EXPECT_TRUE(reached(next, TransferSent));
    DialogDriver::deliverPosted();
    EXPECT_EQ(received->rowCount() - rowsBefore, 1) << "a row for the small file only";
}

TEST_F(TwoPcs, AFileTheReceiverCannotStoreIsReportedFailedNotSent)
{
    // The receive folder cannot be made: a plain file stands where it goes.
    const QString blocked = QStringLiteral("/blocked");
    QDir().mkpath(receivedFilesFolder());
    // The temporary QFile creates the file and closes it at the end of the statement.
    QFile(receivedFilesFolder() + blocked).open(QIODevice::WriteOnly);
    // The receive root now ends at that plain file, so the folder for the day cannot be made below
    // it. The setting is emptied again as soon as the transfer has ended.
    setStateStorageconfigValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), blocked);
    const int id = client->addTransfer(writeFile(QStringLiteral("lost.csv"), "1,2\n"), kReceiver, QStringLiteral("R"));
    ASSERT_TRUE(waitFor([&] { return reached(id, TransferSent) || reached(id, TransferFailed); }, 5000));
    setStateStorageconfigValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QString());
    // The announcement is accepted and the upload does start; the failure comes only from the
    // answer to the upload.
    EXPECT_TRUE(reached(id, TransferSending));
    EXPECT_TRUE(reached(id, TransferFailed));
    EXPECT_FALSE(reached(id, TransferSent));
    auto *transfers = window->findChild<QTableWidget *>(QStringLiteral("transferTable"));
    bool shownFailed = false;
    // The whole table is searched because it still holds the rows of earlier tests.
    for (int row = 0; row < transfers->rowCount(); ++row)
        shownFailed |= transfers->item(row, 1)->text().startsWith(QStringLiteral("lost")) &&
                       transfers->item(row, 2)->text() == QStringLiteral("发送失败");
    EXPECT_TRUE(shownFailed);
    // And the receiving PC shows it failed, not receiving.
    DialogDriver::deliverPosted();
    auto *received = FileReceiveWidget::getInstance()->findChild<QTableWidget *>(QStringLiteral("fileTable"));
    ASSERT_GE(received->rowCount(), 1);
    const int last = received->rowCount() - 1;
    EXPECT_TRUE(received->item(last, 1)->text().startsWith(QStringLiteral("lost")));
    EXPECT_EQ(received->item(last, 2)->text(), QStringLiteral("失败(无法保存)"));
}

TEST_F(TwoPcs, AHundredMebibyteFileArrivesIntact)
{
    // Left uninitialised because the generator overwrites all of it: the size divides by four, so
    // 26,214,400 words cover every byte. The fixed seed gives the same content on each run.
    QByteArray content(100 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(40);
    generator.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    const QString path = writeFile(QStringLiteral("big.bin"), content);
    // Taken after the content exists and the file is written, so a later rise in the peak comes
    // from what follows and not from preparing the data.
    const qint64 before = peakResidentKb();
    QElapsedTimer took;
    took.start();
    const int id = client->addTransfer(path, kReceiver, QStringLiteral("R"));
    ASSERT_TRUE(waitFor([&] { return reached(id, TransferSent) || reached(id, TransferFailed); }, 60000));
    EXPECT_TRUE(reached(id, TransferSent));
    const QString stored = RequestMapper::receiveRoot() + QLatin1Char('/') +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("/big.bin");
    QFile storedFile(stored);
    ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two values of 100 MiB.
    EXPECT_TRUE(storedFile.readAll() == content);
    // The figures are printed for the reader and not checked. The peak printed last also covers
    // the stored file read back for the comparison.
    std::printf("100 MiB transfer: %lld ms, peak resident %lld MiB before, %lld MiB after (both ends in one process)\n",
                took.elapsed(), before / 1024, peakResidentKb() / 1024);
}

} // namespace
