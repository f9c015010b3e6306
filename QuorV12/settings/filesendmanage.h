#pragma once

#include <QMap>
#include <QMetaType>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QSettings;
class QTimer;

// One file for one receiving PC.
struct FileTransferInfo
{
    int transferID = -1;
    QString filePath; // folder, "/", file name
    QString ip;
    QString hostName;
};

enum FileTransferStatus { TransferFailed = 0, TransferSent = 1, TransferWaiting = 2, TransferSending = 3 };

// Why a transfer failed, where the client knows more than that it did.
enum class TransferFault {
    None,
    ReceiverSilent, // its upload went a stall time without a byte taken, or its answer did not come in time
};

// The upload answer wait of this PC's uploads in the listener's settings
// ("uploadAnswerTimeout" of their current group; the default unless set to
// a whole number above 0), in ms.
int uploadAnswerTimeoutMs(const QSettings *settings);

Q_DECLARE_METATYPE(FileTransferInfo)
Q_DECLARE_METATYPE(FileTransferStatus)
Q_DECLARE_METATYPE(TransferFault)

// The sending side of the classroom file sharing: a queue of transfers run
// one at a time against the receiving PC's file-sharing service. Each is
// announced ("/OrvDataReceiveRequest"), and once the receiver answers within
// 1000 ms with a 2xx status uploaded whole as Base64 in a JSON body
// ("/postData"); a refused announcement (a file too large for the receiver)
// fails its transfer. A transfer counts as sent when the upload's answer
// ends with a 2xx status. An upload that goes a stall time without handing
// over a byte is given up and its transfer fails (ReceiverSilent); once its
// last byte is handed over, the receiver stores the file before it answers,
// and the answer has a wait of its own, the upload answer wait. So a receiver that
// answers the announcement and then hangs holds up the queue that long. Every
// event of a request is bound to its transfer: events of a request that has
// been given up are ignored. A transfer cancelled while its announcement is
// awaited is not uploaded.
class fileSendManage : public QObject
{
    Q_OBJECT

public:
    explicit fileSendManage(QObject *parent = nullptr);

    // Queues a transfer; returns its id.
    int addTransfer(const QString &filePath, const QString &ip, const QString &hostName);
    void cancelWaitingTransfer(int transferID);
    void resendTransfer(int transferID);
    // Fails every queued transfer except the one in progress.
    void cancelTransfer();
    // How long an upload may make no progress before it is given up, in ms
    // (kDefaultStallMs unless set; the program takes its listener's
    // bodyStallTimeout). Takes effect with the next progress or upload.
    void setStallTimeout(int ms);
    static constexpr int kDefaultStallMs = 10000;
    // How long the answer to an upload may take once its last byte is
    // handed over, in ms (kDefaultUploadAnswerWaitMs unless set; the program
    // takes uploadAnswerTimeoutMs of its listener's settings). Takes effect
    // with the next upload.
    void setUploadAnswerWait(int ms);
    static constexpr int kDefaultUploadAnswerWaitMs = 60000;

    // Queued transfers and the one in progress, by id.
    const QMap<int, FileTransferInfo> &waitingTransfers() const { return m_waitingTransfers; }
    const QMap<int, FileTransferInfo> &failedTransfers() const { return m_failedTransfers; }

signals:
    // `fault` where a failure's reason is known.
    void fileStatus(int transferID, FileTransferStatus status, TransferFault fault = TransferFault::None);
    void TransferProgress(int transferID, int progress);

public slots:
    void fileSend();
    // Announces the file to ip; returns the transfer identifier the
    // announcement carries, empty when ip is empty. The answer (or its
    // absence after 1000 ms) continues the transfer in progress.
    QString fileSendRequest(QString filePath, QString ip);
    void uploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void errorOccurred(QNetworkReply::NetworkError code);

private:
    void announcementAnswered();
    void announcementUnanswered();
    void upload(const QString &tid);
    void uploadFinished();
    // Ends the upload in flight with its answer.
    void finishUpload();
    void uploadStalled();
    void fail(TransferFault fault = TransferFault::None);
    void endCurrent();
    QUrl serviceUrl(const QString &ip, const QString &path) const;

    QNetworkAccessManager *networkManager;
    QTimer *m_answerTimer;
    // Runs while an upload is in flight: the stall time, restarted by its
    // progress, until its last byte is handed over; then the upload answer wait.
    QTimer *m_stallTimer;
    int m_stallMs = kDefaultStallMs;
    int m_uploadAnswerWaitMs = kDefaultUploadAnswerWaitMs;
    qint64 m_bytesSent = 0; // of the upload in flight
    QMap<int, FileTransferInfo> m_waitingTransfers;
    QMap<int, FileTransferInfo> m_failedTransfers;
    FileTransferInfo currentTransfer;
    bool m_inProgress = false;
    int transferCounter = 0;
    // The announcement's reply deletes itself when it finishes.
    QPointer<QNetworkReply> m_announceReply;
    QString m_announcedId;
    QNetworkReply *uploadReply = nullptr;
};
