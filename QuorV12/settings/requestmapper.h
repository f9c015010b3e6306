#pragma once

#include "filerequestinfo.h"

#include "settings/fileviews/sharebodies.h"

#include "HttpRequestHandler.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

class FileReceiveWidget;
class QTimer;
class heartBeat;

// The file-sharing service: the one request handler of the program's HTTP
// listener. It answers peer probes with this PC's name, takes file
// announcements and uploads, stores received files under the receive folder
// and records them, and applies the file-sharing switch a teacher's PC
// sends. Requests are served on the listener's threads, several at once.
//
// Only what was announced is stored: an upload is taken for a transfer id
// that was announced from the same address, not cancelled by the receiving
// user and not used before. An upload is answered 200 only once its files are
// stored whole; one that is dropped or cannot be stored gets 500 "file not
// stored", so the sender reports it failed. The receive window shows an
// announced transfer failed, with its fault, once its upload is refused or
// cut off. An announcement is refused, and shown nowhere, where it is no
// announcement (400: no transfer id, no name, no size of 0 bytes or more) or
// of a file larger than an upload may be (413); any other request that is
// not taken is refused too (400 for a body that is not the request's, 403
// for a switch from a PC never heard or an announcement from an address
// that is no IPv4 one, 409 for a transfer id announced before, 404 for a
// path no service has). An
// upload whose transfer cannot be read from it (its body cut
// short, or never in) is taken for the transfer its PC has waiting, where it
// has one alone and no other upload of that PC is being read (a PC sends one
// transfer at a time); otherwise the rows stay as they are. An upload with no
// file is refused (500). A transfer whose upload has not come within the
// upload wait after its announcement (while no upload of its PC is being
// read) ends as failed, and a later upload of it is refused.
// The body of an upload is read only when its sender has an announced
// transfer waiting; other bodies are small. An upload's files are decoded
// from the body straight into their files. The receive window shows at most
// 200 announcements of one PC and 2,000 in all: later ones are answered and
// shown nowhere, and their uploads are dropped. The switch is taken only
// from PCs the discovery has heard or that probed this PC.
class RequestMapper : public HttpRequestHandler
{
    Q_OBJECT

public:
    explicit RequestMapper(QObject *parent = nullptr);
    // With the discovery whose peer names it uses (tests run several PCs in
    // one process); the program's is heartBeat::getInstance().
    RequestMapper(heartBeat *discovery, QObject *parent);
    ~RequestMapper() override;

    bool wantsBody(const HttpRequest &head, qint64 length) override;
    void service(HttpRequest &request, HttpResponse &response) override;
    void bodyLost(const HttpRequest &head, int status) override;

    // receivedFilesFolder() followed by the stored receive sub-path (ignored
    // when it climbs out with "..").
    static QString receiveRoot();

    // How long an announced transfer waits for its upload, in ms
    // (kDefaultUploadWaitMs unless set; the program takes its listener's
    // bodyStallTimeout). Set before the listener starts.
    void setUploadWait(int ms);
    static constexpr int kDefaultUploadWaitMs = 10000;
    // The listener's largest request (its maxRequestSize unless set): a file
    // whose upload cannot fit is refused at its announcement. Set before the
    // listener starts.
    void setMaxRequestSize(qint64 bytes);

signals:
    void fileSendRequest(FileRequestInfo requestInfo);
    // b false: the transfer failed, for `fault` where it is known.
    void fileReviceComplete(quint32 ip, QString tID, bool b, ShareUploadFault fault = ShareUploadFault::None);
    void fileSendReply(bool reply, QString ReceiveIP, QString file_AbsPath);

private:
    // Each handler returns the status of its answer.
    int dataReceiveRequest(const QString &ip, const QByteArray &body);
    // Takes a row of the receive window for the transfer `ip` announced,
    // and waits for its upload: Known where the transfer is (it makes no
    // row), NoRow where the window has no row left for it (nothing waits).
    enum class Taken { Row, NoRow, Known };
    Taken takeTransfer(const QString &tID, const QString &ip, quint32 address);
    bool postData(quint32 ip, const QByteArray &body);
    ShareUploadFault saveReceivedFile(quint32 ip, const QString &tID, const ShareUpload::File &file);
    int dataReceiveReply(const QByteArray &body);
    int fileSharing(const QString &ip, const QByteArray &body);

    bool takeAnnounced(const QString &tID, quint32 ip);
    // The upload `ip` sent, whose body was wanted, has been read or lost.
    void uploadReadOrLost(quint32 ip);
    // Ends as failed the transfer `ip` has waiting, where it has one alone
    // and no other upload of it is being read.
    void failLoneTransfer(quint32 ip, ShareUploadFault fault);
    // Asks for a look at the waiting transfers soon (from any thread).
    void armUploadWait();
    // Ends as failed the transfers whose upload did not come within the
    // wait, and sets the timer for the next; on the mapper's thread.
    void endUnsentTransfers();

    heartBeat *m_discovery;
    FileReceiveWidget *m_receiveWindow;

    struct Transfer
    {
        quint32 ip = 0;
        bool used = false;
        qint64 announcedMs = 0; // on m_clock
    };
    QMutex m_lock;
    QHash<QString, Transfer> m_transfers;
    QStringList m_transferOrder;
    QSet<QString> m_probers;
    QHash<QString, int> m_rowsOf; // rows shown per address
    QHash<quint32, int> m_uploadsRead; // bodies of uploads being read, per address
    int m_rowsInAll = 0;
    QElapsedTimer m_clock;
    QTimer *m_uploadWaitTimer;
    int m_uploadWaitMs = kDefaultUploadWaitMs;
    qint64 m_largestFile = 0; // announced, in bytes
    bool m_uploadWaitArmed = false; // a look is asked for or the timer runs; under m_lock
};
