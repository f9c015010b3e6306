/*
 * Shows the online library and manages what the user takes from it. A page's request comes in
 * through LibraryBridge, and news for the page leaves as jsSignals, which jsSlots() passes to the
 * bridge's queue. The login cookie sets m_userName, and userFolder(), built from it, decides where
 * archives, their index and the unpacked experiments lie. A download runs from startDownload()
 * through the progress reports to downloadFinished(), which unpacks, records and opens the
 * experiment and then sends the page the new list of ids. Pending downloads are found by URL,
 * progress bars and open windows by experiment id.
 */
#include "qloginwebengineview.h"

#include "ZipArchive.h"
#include "dialogs/mymessagebox.h"
#include "librarywebpage.h"
#include "pagebridges.h"
#include "qnewwebengineview.h"
#include "qwebexperiment.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/update/qdownload.h"
#include "shell/update/qprogressbarlist.h"
#include "web/messages/pagemessages.h"
#include "web/store/experimentstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>

namespace {

// How long the bar of a download that did not end well stays.
constexpr int kUnfinishedBarMs = 8000;

} // namespace

LibraryBridge::LibraryBridge(QLoginWebEngineView *view) : PageBridge(view), m_view(view) {}

void LibraryBridge::downloadExperiment(const QJsonArray &exper) { m_view->downloadExperiment(exper); }
void LibraryBridge::opeExperiment(const QJsonObject &experiment) { m_view->opeExperiment(experiment); }
void LibraryBridge::deleteExperiment(int id) { m_view->deleteExperiment(id); }
void LibraryBridge::clearCache() { m_view->clearCache(); }
void LibraryBridge::updateDownCards() { m_view->updateDownCards(); }
void LibraryBridge::homePageRefresh() { m_view->homePageRefresh(); }

QLoginWebEngineView::QLoginWebEngineView(const QString &url, QWidget *parent)
    : QWebEngineView(parent), m_origin(QUrl(url))
{
    connect(this, &QWebEngineView::loadFinished, this, &QLoginWebEngineView::webLoadFinished);
    // Queued, so the bridge gets the call from the event loop after the emitting method has
    // returned.
    connect(this, &QLoginWebEngineView::jsSignals, this, &QLoginWebEngineView::jsSlots, Qt::QueuedConnection);

    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    auto *page = new LibraryWebPage(m_origin, profile, this);
    m_bridge = new LibraryBridge(this);
    // Done before load() below, so that the bridge sees the first loadStarted and holds calls
    // until the dispatcher connects.
    attachPageBridge(page, m_bridge);
    setPage(page);

    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setHttpCacheMaximumSize(1024);
    connect(profile->cookieStore(), &QWebEngineCookieStore::cookieAdded, this, &QLoginWebEngineView::slog_cookieAdded);

    // Where the library's site does not answer (no network, no server), the
    // program says so in the interface's language, the page's too.
    m_unreachableNote = new QLabel(tr("无法连接在线实验库，请检查网络连接后再试。"), this);
    m_unreachableNote->setObjectName(QStringLiteral("unreachableNote"));
    m_unreachableNote->setAlignment(Qt::AlignCenter);
    m_unreachableNote->setWordWrap(true);
    m_unreachableNote->setFont(QFont(uiFontFamily, int(uiPointSize(16))));
    m_unreachableNote->setStyleSheet(QStringLiteral("background:#ffffff;color:#333333;"));
    m_unreachableNote->hide();
    connect(page, &QWebEnginePage::loadingChanged, this, &QLoginWebEngineView::showLoading);

    load(m_origin);
    page->setBackgroundColor(QColor(255, 255, 255));
    setContextMenuPolicy(Qt::NoContextMenu);
    qCDebug(lcQuorWeb) << "load URL:" << url;

    m_progressList = new QProgressBarList(this);
    m_progressList->setGeometry(80, 777, 448, 90);
    m_progressList->hide();

    m_downloader = new QDownload(this);
    connect(m_downloader, qOverload<QString, QString>(&QDownload::downloadFinished), this, &QLoginWebEngineView::downloadFinished);
    connect(m_downloader, qOverload<QString, qint64>(&QDownload::downloadProgress), this, &QLoginWebEngineView::downloadProgress);
    connect(m_downloader, &QDownload::downloadFailed, this, &QLoginWebEngineView::downloadFailed);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(palette);
}

QLoginWebEngineView::~QLoginWebEngineView()
{
    // The pop-up is not given this view as its parent, so it is deleted by hand. It works with
    // m_bridge, a child of this view, and children go only after this body has run, so the pop-up
    // goes first.
    delete m_popupView;
}

QObject *QLoginWebEngineView::bridge() const
{
    return m_bridge;
}

QString QLoginWebEngineView::userFolder() const
{
    // Follows the current working directory at each call. For the user "li" the result ends in
    // "User/li/"; callers rely on the closing slash.
    const QString users = QDir::current().absoluteFilePath(QStringLiteral("User")) + QLatin1Char('/');
    return m_userName.isEmpty() ? users : users + m_userName + QLatin1Char('/');
}

void QLoginWebEngineView::jsSlots(const QString &function, const QString &json)
{
    m_bridge->send(function, json);
}

void QLoginWebEngineView::resizeEvent(QResizeEvent *event)
{
    QWebEngineView::resizeEvent(event);
    // Keeps the bars near the bottom edge: at a height of 800 they start at 700 and end at 790.
    m_progressList->setGeometry(80, height() - 100, 448, 90);
    m_unreachableNote->setGeometry(rect());
}

void QLoginWebEngineView::showLoading(const QWebEngineLoadingInfo &loading)
{
    if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        m_unreachableNote->hide();
        return;
    }
    // Only a failed connection or name lookup counts. Other failures, and the start of a load,
    // leave the note as it was, so it stays up during a retry until a load succeeds.
    const bool unreachable = loading.status() == QWebEngineLoadingInfo::LoadFailedStatus
                             && (loading.errorDomain() == QWebEngineLoadingInfo::ConnectionErrorDomain
                                 || loading.errorDomain() == QWebEngineLoadingInfo::DnsErrorDomain);
    if (!unreachable)
        return;
    qCDebug(lcQuorWeb) << "the library cannot be reached:" << loading.errorString();
    m_unreachableNote->setGeometry(rect());
    m_unreachableNote->show();
    // Raised because the web content is also a child of this view and could lie over the note.
    m_unreachableNote->raise();
}

void QLoginWebEngineView::slog_cookieAdded(const QNetworkCookie &cookie)
{
    if (cookie.name() != "userInfo")
        return;
    // Only the library's own pages name the user.
    const QString domain = cookie.domain().startsWith(QLatin1Char('.')) ? cookie.domain().mid(1) : cookie.domain();
    // The leading dot of a domain cookie is dropped before comparing. The rest must equal the
    // library's host, so a cookie set for a parent domain or another host is ignored.
    if (domain.compare(m_origin.host(), Qt::CaseInsensitive) != 0)
        return;
    QJsonParseError error;
    // The cookie's value is percent-encoded JSON, an object whose "username" is read below.
    const QJsonDocument document = QJsonDocument::fromJson(QUrl::fromPercentEncoding(cookie.value()).toUtf8(), &error);
    qCDebug(lcQuorWeb) << "userInfo parse:" << error.error;
    if (error.error != QJsonParseError::NoError)
        return;
    const QString name = document.object().value("username").toString();
    // The name becomes one folder name below "User", so a separator, "." or ".." would lead
    // userFolder() somewhere else. An empty name, also the result of a missing "username", passes
    // and puts the view back to the state before a login.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return;
    m_userName = name;
    sendDownloadedIds(false);
}

void QLoginWebEngineView::webLoadFinished(bool ok)
{
    qCDebug(lcQuorWeb) << "webLoadFinished:" << ok;
    if (ok)
        sendDownloadedIds(false);
}

void QLoginWebEngineView::sendDownloadedIds(bool evenUnread)
{
    // With evenUnread false, as after a page load or a login, nothing is sent when the folder or a
    // readable index is missing. With true, as after a download, the page gets a list in any case,
    // even an empty one.
    if (!evenUnread && !QFileInfo(userFolder()).isDir())
        return;
    bool read = false;
    const QList<int> ids = downloadedExperimentIds(userFolder(), &read);
    if (!read)
        tellIfIndexDamaged();
    if (!read && !evenUnread)
        return;
    QJsonArray list;
    for (int id : ids)
        list.append(id);
    const QString json = indentedJson(list);
    qCDebug(lcQuorWeb).noquote() << "updateDownCards(" + json + ")";
    emit jsSignals(QStringLiteral("updateDownCards"), json);
}

// A damaged index lists no experiment and records none: the user is told
// once for each index, without holding up the page.
void QLoginWebEngineView::tellIfIndexDamaged()
{
    const QString index = experimentIndexPath(userFolder());
    // The path of the index is the key, so another user's damaged index is reported separately. An
    // index once told about stays silent for the life of this view.
    if (m_damagedIndexesTold.contains(index) || !experimentIndexDamaged(userFolder()))
        return;
    // Noted before the box opens, so a call that arrives while it is showing does not open a
    // second one.
    m_damagedIndexesTold.insert(index);
    qCWarning(lcQuorWeb) << "the index of downloaded experiments cannot be read:" << index;
    MyMessageBox::exec(this, tr("提示"),
                       tr("无法读取已下载实验的索引 %1（无法打开或已损坏），已下载的实验不会列出，新下载的实验也无法记录。")
                           .arg(QDir::toNativeSeparators(index)),
                       0, 0, QSize(600, 300), false);
}

// A download that did not end well keeps its bar with the reason for a
// while, emptied so that its fill does not hide the text; its id can be
// fetched again at once.
void QLoginWebEngineView::endBarUnfinished(int bar, const QString &text)
{
    // Callers have already taken the bar out of m_downloadBars, so late progress cannot fill it
    // again and a new download of the same id gets a bar of its own.
    m_progressList->setProgress(bar, 0);
    m_progressList->setItemText(bar, text);
    delayCall(this, kUnfinishedBarMs, [this, bar] { m_progressList->finishItem(bar); });
}

QLoginWebEngineView::PendingDownload QLoginWebEngineView::readExperiment(const QJsonObject &experiment) const
{
    // Missing or wrongly typed fields do not fail here: they become an empty text or the id 0.
    return PendingDownload{experiment.value("file").toString(), experiment.value("name").toString(),
                           experiment.value("id").toInt()};
}

bool QLoginWebEngineView::fromLibrary(const QString &file) const
{
    // Compares the origin of the archive's address with that of the library, so a page cannot have
    // an archive fetched from another site.
    if (LibraryWebPage::isSameOrigin(QUrl(file), m_origin))
        return true;
    qCDebug(lcQuorWeb) << "not from the library, refused:" << file;
    return false;
}

void QLoginWebEngineView::startDownload(const PendingDownload &download)
{
    // Entered before the transfer starts, because each report of the downloader is matched to its
    // experiment through this list.
    m_pendingDownloads.append(download);
    m_downloadBars.insert(download.id, m_progressList->addItem(download.name));
    m_downloader->download(QUrl(download.file), userFolder());
}

void QLoginWebEngineView::downloadExperiment(const QJsonArray &exper)
{
    qCDebug(lcQuorWeb) << "downloadExperiment";
    for (const QJsonValue &element : exper) {
        const PendingDownload download = readExperiment(element.toObject());
        // A refused entry is skipped by itself; the rest of the array is still fetched.
        if (!fromLibrary(download.file))
            continue;
        // A bar means that this id is already on its way, so no second transfer or bar is started.
        // An id repeated within one array also ends here, since startDownload() has entered its
        // bar by then.
        if (m_downloadBars.contains(download.id)) {
            m_pendingDownloads.append(download);
            continue;
        }
        startDownload(download);
    }
}

const QLoginWebEngineView::PendingDownload *QLoginWebEngineView::pendingFor(const QString &downloadURL) const
{
    // The text must match exactly, and the first match wins. The pointer returned leads into
    // m_pendingDownloads and holds only until that list changes.
    for (const PendingDownload &download : m_pendingDownloads) {
        if (download.file == downloadURL)
            return &download;
    }
    return nullptr;
}

void QLoginWebEngineView::downloadProgress(const QString &downloadURL, qint64 percent)
{
    const PendingDownload *download = pendingFor(downloadURL);
    if (!download)
        return;
    qCDebug(lcQuorWeb) << "download" << download->id << ":" << percent << "%";
    // The bar may be gone already, after a failure for instance; the report is then dropped.
    if (m_downloadBars.contains(download->id))
        m_progressList->setProgress(m_downloadBars.value(download->id), int(percent));
}

void QLoginWebEngineView::downloadFailed(const QString &downloadURL, const QString &reason)
{
    const PendingDownload *download = pendingFor(downloadURL);
    if (!download)
        return;
    qCDebug(lcQuorWeb) << "download failed" << download->id << reason;
    // take() frees the id at once, while the bar itself stays visible with the reason.
    if (m_downloadBars.contains(download->id))
        endBarUnfinished(m_downloadBars.take(download->id), tr("下载失败"));
}

void QLoginWebEngineView::downloadFinished(const QString &downloadURL, const QString &saveURL)
{
    const PendingDownload *found = pendingFor(downloadURL);
    if (!found)
        return;
    // Copied because the pointer leads into the list, which may grow before this method is done
    // with the entry.
    const PendingDownload download = *found;
    qCDebug(lcQuorWeb) << "downloadFinished:" << download.id;
    if (m_downloadBars.contains(download.id))
        m_progressList->setItemText(m_downloadBars.value(download.id), tr("解压中。。。"));

    // The archive unpacks into a folder beside it, named without the suffix: "User/li/lesson.zip"
    // goes to "User/li/lesson".
    const QFileInfo archive(saveURL);
    QString name = archive.fileName();
    const QString suffix = archive.suffix();
    if (!suffix.isEmpty())
        name.remove(QLatin1Char('.') + suffix);
    const QString folder = archive.absolutePath() + QLatin1Char('/') + name;
    extractZipArchive(saveURL, folder);
    bool recorded = false;
    // Entered in the index before opening, since openExperiment() is given only the id and looks
    // the folder up there. The return value decides whether to open, while recorded decides how
    // the bar ends.
    if (addExperimentEntry(download.id, folder, &recorded))
        openExperiment(download.id, download.name);
    // The archive goes whether or not the entry was recorded.
    QFile::remove(saveURL);

    if (m_downloadBars.contains(download.id)) {
        qCDebug(lcQuorWeb) << "zipFinished:" << download.id << "recorded:" << recorded;
        const int bar = m_downloadBars.take(download.id);
        if (recorded) {
            m_progressList->setItemText(bar, tr("解压完成"));
            m_progressList->finishItem(bar);
        } else {
            endBarUnfinished(bar, tr("无法记录"));
        }
    }
    // Sent after the index has been changed, so that the page's list includes the new experiment.
    sendDownloadedIds(true);
}

void QLoginWebEngineView::opeExperiment(const QJsonObject &experiment)
{
    const PendingDownload offered = readExperiment(experiment);
    // An id whose window is still open is not opened again; widgetDestroyed() clears it once the
    // window is gone.
    if (m_openExperiments.contains(offered.id))
        return;
    tellIfIndexDamaged(); // it gives neither the stored version nor the folder
    // Takes what follows the last slash, so an address ending in "/a/lesson.zip" gives
    // "lesson.zip", whose stamp is compared with the stored time.
    const QString fileName = offered.file.section(QLatin1Char('/'), -1);
    qCDebug(lcQuorWeb) << fileName;
    // Asks only when the offered archive is newer. With equal times the stored copy opens without
    // a question.
    if (stampTime(fileName) > experimentTime(userFolder(), offered.id)) {
        QMessageBox box(QMessageBox::Question, tr("更新提醒"), tr("是否更新当前实验"), QMessageBox::NoButton);
        box.setObjectName(QStringLiteral("updateQuestion"));
        QPushButton *update = box.addButton(tr("更新并打开"), QMessageBox::YesRole);
        box.addButton(tr("直接打开"), QMessageBox::NoRole);
        box.exec();
        // An update returns without opening, because downloadFinished() opens the experiment once
        // the new archive is unpacked. Every other answer goes on to the stored copy.
        if (box.clickedButton() == update) {
            qCDebug(lcQuorWeb) << "更新并打开";
            if (fromLibrary(offered.file))
                startDownload(offered);
            return;
        }
        qCDebug(lcQuorWeb) << "打开";
    }
    openExperiment(offered.id, offered.name);
}

void QLoginWebEngineView::openExperiment(int id, const QString &name)
{
    auto *container = new QWebExperiment(experimentFolder(userFolder(), id));
    // Connected so that the map drops its pointer when the window is destroyed; otherwise the id
    // would count as open for good.
    connect(container, &QObject::destroyed, this, &QLoginWebEngineView::widgetDestroyed);
    m_openExperiments.insert(id, container);
    container->setWindowTitle(name);
    container->show();
}

void QLoginWebEngineView::deleteExperiment(int id)
{
    if (m_userName.isEmpty())
        return; // the "User" folder holds every user's experiments
    // A negative id stands for all experiments of the user: the whole user folder is removed, its
    // path passed without the closing slash.
    if (id >= 0) {
        removeExperimentEntry(userFolder(), id);
        tellIfIndexDamaged(); // left as it is, the experiment with it
    } else {
        removeFolder(userFolder().chopped(1), false);
    }
}

void QLoginWebEngineView::clearCache()
{
    // The library page uses this same default profile, so deleting the cookies also ends its
    // login, and other pages on the profile lose theirs too.
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
    profile->cookieStore()->deleteAllCookies();
    profile->cookieStore()->deleteSessionCookies();
}

void QLoginWebEngineView::updateDownCards() {}

void QLoginWebEngineView::homePageRefresh()
{
    reload();
}

void QLoginWebEngineView::widgetDestroyed(QObject *obj)
{
    // The map is keyed by id, so the window is searched for by address. destroyed() comes from the
    // QObject destructor, when the QWebExperiment part no longer exists, so obj may be compared
    // but not used as one.
    for (auto it = m_openExperiments.begin(); it != m_openExperiments.end(); ++it) {
        if (it.value() == obj) {
            m_openExperiments.erase(it);
            return;
        }
    }
}

QWebEngineView *QLoginWebEngineView::createWindow(QWebEnginePage::WebWindowType)
{
    // One pop-up serves all requests: while it exists, the next page opens in the same view.
    if (m_popupView) {
        qCDebug(lcQuorWeb) << "webbrowser------webbrowser";
    } else {
        m_popupView = new QNewWebEngineView(m_bridge, m_origin);
        // Queued because the lambda deletes the object that sends the signal, which must first
        // return from its own code. Resetting the pointer lets the next request create a new
        // pop-up.
        connect(
            m_popupView, &QNewWebEngineView::closeSignals, this,
            [this] {
                qCDebug(lcQuorWeb) << "webbrowser:" << m_popupView;
                delete m_popupView;
                m_popupView = nullptr;
            },
            Qt::QueuedConnection);
        m_popupView->resize(1000, 1000);
        m_popupView->setWindowState(Qt::WindowMaximized);
    }
    // The pop-up can be closed and deleted within the 200 ms; the QPointer is then null and
    // nothing is shown.
    QPointer<QNewWebEngineView> popup(m_popupView);
    delayCall(this, 200, [popup] {
        qCDebug(lcQuorWeb) << "show";
        if (popup)
            popup->show();
    });
    // Returned before it is visible, because the web engine loads the requested page into the view
    // it gets from this call.
    return m_popupView;
}
