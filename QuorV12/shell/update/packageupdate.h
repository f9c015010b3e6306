#pragma once

#include "updateservice.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QDownload;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class QWidget;
class updateProcessBar;

// What the program update and the special-experiment update share: the
// version request to the update service, the comparison of the offered
// release with the installed one, the download into the program folder with
// its progress bar, and the unpacking. The service is reached over https
// with verified certificates; the token and the request body are never
// written to the log. A package counts only when its download ended at the
// announced length and every entry unpacked with a matching CRC; otherwise
// the unpacked files are removed and the user is told.
class PackageUpdate : public QObject
{
    Q_OBJECT

public slots:
    void requestFinished(QNetworkReply *reply);
    void downloadProgress(QString downloadURL, qint64 percent);
    void downloadFinished(QString downloadURL, QString saveURL);
    void downloadFailed(QString downloadURL, QString reason);

protected:
    // The progress bar is a child of `parent` when that is a widget.
    PackageUpdate(QObject *parent, const QString &packageKey);

    // Sends the version request; false (nothing sent) without an https
    // update service.
    bool sendVersionRequest();

    // The offered release as a stamp comparable with installedStamp();
    // nothing when the answer's text does not read as one.
    virtual std::optional<qint64> offeredStamp(const QString &softwareDesc) const = 0;
    virtual qint64 installedStamp() const = 0;
    virtual void nothingNewer() {}
    // Asks the user; true to download.
    virtual bool acceptOffer() = 0;
    virtual void downloadStarting(const QUrl &url, updateProcessBar *bar) {}
    virtual void downloadStarted() {}
    virtual void progressReported(qint64 percent) {}
    // Unpacks the downloaded package; true when every entry was written.
    virtual bool unpack(const QString &packageFile) = 0;
    // After a complete unpack, the bar gone and the package file deleted.
    virtual void unpacked(qint64 stamp) = 0;

    static QString programFolder();
    static void tellFailure(const QString &text);

    QStringList m_installerArguments;

private:
    void startDownload(const UpdateOffer &offer, qint64 stamp);
    updateProcessBar *bar();
    void removeBar();

    QString m_packageKey;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QDownload *m_download = nullptr;
    QPointer<QWidget> m_barParent;
    QPointer<updateProcessBar> m_bar;
    QString m_pendingUrl;
    qint64 m_pendingStamp = 0;
};
