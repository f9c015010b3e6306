/*
 * Shows a tree of file categories beside a stack whose page 0 is the file list and whose page 1,
 * while a file is open, is its viewer. Selecting a tree leaf hands its number to the file list;
 * the list's openFile signal comes back to openFile(), which picks a path by suffix. A document is
 * read off the window's thread, then its viewer is built hidden and shown in a later turn. A
 * record file is read the same way, replayed through the facade, and rejoins that path as a
 * document in updateDataLoggerDataOffLine(). The replay members belong to one replay at a time,
 * and giveUpReplay() ends it.
 */
#include "databrowsewidget.h"

#include "Telvane.h"
#include "browse/document/browselog.h"
#include "browse/document/documentfile.h"
#include "browse/document/orvrecordfile.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/document/offlineexperimentdocument.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "settings/filebroswerwidget.h"
#include "shell/base/delaycall.h"
#include "shell/base/freedmemory.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "sorvview.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

struct Category
{
    // Kept as source text marked with QT_TR_NOOP; buildTree() passes it to tr() when it makes the
    // item.
    const char *text;
    // Runs from 0 to 4 in buildTree(), matching the first five positions of categoryFolders(): 1
    // is the data folder in both.
    int number;
};

struct TopItem
{
    const char *text;
    const char *icon;
    QList<Category> children;
};

} // namespace

// The order matters: the constructor adds the folders to the file list in this order, and the
// tree's numbers follow it. The last three, the recycled folders, have no item in the tree.
QStringList dataBrowseWidget::categoryFolders()
{
    return {storedPicturesFolder(), storedDataFolder(), storedVideosFolder(),
            receivedFilesFolder(), sentFilesFolder(), recycledPicturesFolder(),
            recycledDataFolder(), recycledVideosFolder()};
}

// The tree, the stack and the file list are created without a parent; adding them to the layout
// and to the stack gives them their owner.
dataBrowseWidget::dataBrowseWidget(QWidget *parent)
    : QWidget(parent),
      m_categoryTree(new QTreeWidget),
      m_pageStack(new QStackedWidget),
      m_fileBrowser(new fileBroswerWidget),
      m_facade(Telvane::getDataLoggerCommunication()),
      m_urlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors share the width 400 to 1547: at 1280 pixels the tree gets about 263 and
    // the stack about 1017, as far as their minimum sizes allow.
    layout->addWidget(m_categoryTree, 400);
    layout->addWidget(m_pageStack, 1547);

    buildTree();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, themeColor(1));
    setPalette(palette);
    // A child widget does not fill itself with its palette's Window colour unless this is set.
    setAutoFillBackground(true);
    // The markers %1 to %4 take theme colours 4, 11, 3 and 22 in that order, and a marker used
    // several times is replaced everywhere.
    m_categoryTree->setStyleSheet(
        QStringLiteral(
            "QTreeView {background-color: %1;outline: 0px;border: none;color: %2;margin-left:20px;}"
            "QTreeView::item:has-children {background-color: %4;padding-left:20px;}"
            "QTreeView::item:has-children:hover {background-color: %4;}"
            "QTreeView::item:!has-children {background-color: %1;padding-left:70px;}"
            "QTreeView::item:!has-children:selected {background-color: %3;padding-left:70px;color: %2;}"
            "QTreeView::item:!has-children:hover {background-color: %1;}"
            "QTreeView::item:!has-children:selected {  background-color: %3;} "
            "QHeaderView::section { background-color: %1;border:none;}")
            .arg(themeColorHex(4), themeColorHex(11), themeColorHex(3), themeColorHex(22)));
    m_pageStack->setStyleSheet(QStringLiteral("background:transparent;border:none;"));

    for (const QString &folder : categoryFolders()) {
        // Makes the folder and its missing parents before the list is given it; an existing folder
        // is left as it is.
        QDir().mkpath(folder);
        m_fileBrowser->addRootPath(folder);
    }
    connect(m_fileBrowser, &fileBroswerWidget::openFile, this, &dataBrowseWidget::openFile, Qt::QueuedConnection);
    // Has to be the first page added: index 0 means the file list throughout this class.
    m_pageStack->addWidget(m_fileBrowser);
    // The selection made in buildTree() came before the signal is connected below, so the first
    // category is opened by hand, once the list has its root folders.
    treeItemSelectionChanged();
    m_pageStack->setCurrentIndex(0);
    connect(m_categoryTree, &QTreeWidget::itemSelectionChanged, this, &dataBrowseWidget::treeItemSelectionChanged,
            Qt::QueuedConnection);

    // Not queued: a queued delivery copies the whole experiment for each
    // receiver, hundreds of megabytes for a long record. The facade emits
    // it from its own queued call, never inside a request.
    if (!connect(m_facade, SIGNAL(updateDataLoggerDataOffLine_SIGNAL(OFFLINEEXPDATA)), this,
                 SLOT(updateDataLoggerDataOffLine(OFFLINEEXPDATA))))
        qCWarning(lcBrowse) << "dataBrowseWidget: the facade's offline data are not connected";
}

dataBrowseWidget::~dataBrowseWidget()
{
    // The readings are shared with the facade and can outlive this widget, so they are told to
    // give up instead of merely being let go.
    if (m_replayReadings)
        m_replayReadings->giveUp();
}

void dataBrowseWidget::buildTree()
{
    const QList<TopItem> items{
        {QT_TR_NOOP("我的实验"), ":/new/prefix1/mapDepot", {{QT_TR_NOOP("图片"), 0}, {QT_TR_NOOP("数据"), 1}, {QT_TR_NOOP("视频"), 2}}},
        {QT_TR_NOOP("接收与发送"), ":/new/prefix1/SendRev", {{QT_TR_NOOP("我的接收"), 3}, {QT_TR_NOOP("我的发送"), 4}}},
    };
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(18)));
    m_categoryTree->setFont(font);
    const int iconSide = QFontMetrics(font).boundingRect(tr("接收与发送")).height();
    m_categoryTree->setIconSize(QSize(iconSide, iconSide));
    m_categoryTree->setColumnCount(1);
    m_categoryTree->setHeaderHidden(false);
    auto *header = new QTreeWidgetItem;
    header->setSizeHint(0, QSize(50, PtForPx::ptToPxY(40)));
    m_categoryTree->setHeaderItem(header);
    m_categoryTree->header()->setStretchLastSection(true);
    // The user cannot fold or unfold the top items, so each is expanded in code below.
    m_categoryTree->setItemsExpandable(false);
    m_categoryTree->setRootIsDecorated(false);
    m_categoryTree->setIndentation(0);
    QTreeWidgetItem *first = nullptr;
    for (const TopItem &top : items) {
        auto *topItem = new QTreeWidgetItem(m_categoryTree, {tr(top.text)});
        topItem->setIcon(0, QIcon(QLatin1String(top.icon)));
        // Enabled but not selectable: only the children, which carry a category number, can become
        // the selection.
        topItem->setFlags(Qt::ItemIsEnabled);
        for (const Category &category : top.children) {
            auto *child = new QTreeWidgetItem(topItem, {tr(category.text)});
            child->setData(0, Qt::UserRole, category.number);
            if (!first)
                first = child;
        }
        topItem->setExpanded(true);
    }
    first->setSelected(true);
    m_categoryTree->setCurrentItem(first);
}

// Runs queued, after the tree has finished its change, and reads the selection as it stands then.
// Further calls for the same item stop at the comparison with m_currentItem.
void dataBrowseWidget::treeItemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = m_categoryTree->selectedItems();
    if (selected.isEmpty()) {
        // An emptied selection is put back to the last category. That raises the signal again, and
        // the second call finds the item unchanged and returns.
        if (m_currentItem)
            m_currentItem->setSelected(true);
        return;
    }
    QTreeWidgetItem *item = selected.constFirst();
    if (item == m_currentItem)
        return;
    m_currentItem = item;
    // Only brings the file list to the front; an open viewer stays in the stack as page 1 until
    // showViewer() or closeViewer() removes it.
    if (m_pageStack->currentIndex() != 0)
        m_pageStack->setCurrentIndex(0);
    m_fileBrowser->setTitle(item->text(0));
    m_fileBrowser->openCategory(item->data(0, Qt::UserRole).toInt());
}

void dataBrowseWidget::openFile(const QString &path)
{
    // The suffix is the text after the last dot, so "a.b.sorv" gives "sorv". It is compared with
    // case, and a path that matches no branch is ignored.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("sorv")) {
        giveUpReplay(); // its experiment would take the document's place
        loadsOrvFile(path);
    } else if (suffix == QLatin1String("orv") || suffix == QLatin1String("ORV"))
        loadorvFile(path);
    else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg"))
        loadImg(path);
    else if (suffix == QLatin1String("mp4"))
        openVideo(path);
}

void dataBrowseWidget::loadImg(const QString &path)
{
    // Has no parent: WA_DeleteOnClose below is what frees it.
    auto *picture = new QLabel;
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(path));
    // The picture is stretched to half the screen each way, 960 x 540 on a 1920 x 1080 screen,
    // whatever its own proportions. Without a screen it keeps its natural size.
    if (const QScreen *screen = ownerScreen(this))
        picture->setFixedSize(screen->size() / 2);
    picture->setAttribute(Qt::WA_DeleteOnClose);
    picture->setAttribute(Qt::WA_ShowModal);
    picture->setWindowFlags(Qt::WindowCloseButtonHint);
    picture->show();
}

void dataBrowseWidget::openVideo(const QString &path)
{
    m_urlOpener(QUrl::fromLocalFile(path));
}

sOrvView *dataBrowseWidget::viewer() const
{
    // Null while the stack holds the file list alone, or when page 1 is no sOrvView.
    return m_pageStack->count() > 1 ? qobject_cast<sOrvView *>(m_pageStack->widget(1)) : nullptr;
}

void dataBrowseWidget::showViewer(sOrvView *view)
{
    connect(view, &sOrvView::closeFile, this, &dataBrowseWidget::closeViewer);
    // A long record's or document's viewer holds a hundred megabytes and
    // more: once it is gone (closed, or replaced by the next one), the
    // memory it held goes back to the system, in a turn after its deletion.
    connect(view, &QObject::destroyed, this, [] { giveFreedMemoryBack(); }, Qt::QueuedConnection);
    // The old viewer leaves the stack before the new one is added, otherwise the new one would
    // land at index 2. removeWidget() does not delete, hence the deleteLater().
    if (QWidget *old = m_pageStack->count() > 1 ? m_pageStack->widget(1) : nullptr) {
        m_pageStack->removeWidget(old);
        old->deleteLater();
    }
    m_pageStack->addWidget(view);
    m_pageStack->setCurrentIndex(1);
}

void dataBrowseWidget::closeViewer()
{
    // Called from the viewer's own closeFile signal, so the viewer is deleted later, not while its
    // code is still running. Without a page 1 nothing is removed.
    m_pageStack->setCurrentIndex(0);
    if (QWidget *view = m_pageStack->count() > 1 ? m_pageStack->widget(1) : nullptr) {
        m_pageStack->removeWidget(view);
        view->deleteLater();
    }
}

void dataBrowseWidget::loadsOrvFile(const QString &path)
{
    // An earlier open still being read, or not yet shown, is dropped.
    delete m_reading;
    // Deleting the viewer also cancels the timer that would have shown it, since the viewer is
    // that timer's context.
    delete m_unshownViewer;
    m_reading = offThread<DocumentReading>(
        this, [path] { return readExperimentDocument(path); },
        [this, path](const DocumentReading &reading) {
            // Cleared before the result is shown, so an open started from then on does not take
            // this finished reading for a running one.
            m_reading = nullptr;
            showDocument(path, reading);
        });
}

void dataBrowseWidget::showDocument(const QString &path, const DocumentReading &reading)
{
    // One text serves both outcomes: the reason when there is no document, or the note shown over
    // the viewer when parts were left out.
    const QString message = documentReadingText(path, reading);
    if (!reading.document) {
        qCDebug(lcBrowse) << "File open error" << path << message;
        MyMessageBox::exec(this, tr("提示"), message);
        return;
    }
    qCDebug(lcBrowse) << "File open!";
    for (const DocumentFault &fault : reading.faults)
        qCDebug(lcBrowse) << "left out of" << path << fault.text();
    showDocumentViewer(*reading.document, message);
}

void dataBrowseWidget::showDocumentViewer(const ExperimentDocument &document, const QString &message)
{
    // Built here, shown in a turn of its own (on a timer, not queued): the
    // window answers what came meanwhile first. A viewer built before and
    // not shown yet is dropped.
    delete m_unshownViewer;
    // Built in the page stack, where it is shown: moved there once built,
    // its whole tree took its place and style once more.
    auto *view = new sOrvView(m_pageStack);
    view->hide();
    // The document is used only during this call; the timer below captures the view and the
    // message, not the document.
    view->loadDocument(document);
    m_unshownViewer = view;
    QTimer::singleShot(1, view, [this, view, message] {
        // From here the stack owns the viewer; with the pointer cleared, the next open cannot
        // delete a viewer already on show.
        m_unshownViewer = nullptr;
        showViewer(view);
        if (!message.isEmpty())
            MyMessageBox::exec(this, tr("提示"), message);
    });
}

void dataBrowseWidget::loadorvFile(const QString &path)
{
    giveUpReplay(); // an earlier record file still read or replayed
    m_recordReading = offThread<OrvRecordFile>(
        this, [path] { return readOrvRecordFile(path); },
        [this, path](OrvRecordFile file) {
            m_recordReading = nullptr;
            replayRecordFile(path, std::move(file));
        });
}

void dataBrowseWidget::replayRecordFile(const QString &path, OrvRecordFile file)
{
    const QString name = QFileInfo(path).fileName();
    if (file.reading != OrvRecordFile::Reading::Read) {
        qCDebug(lcBrowse) << "offline record file refused:" << path << int(file.reading);
        MyMessageBox::exec(this, tr("提示"), refusalText(file, name));
        return;
    }
    // The document is named up to the first dot while messages use the whole file name:
    // "run.1.orv" gives "run" here and "run.1.orv" in m_replayFile.
    m_documentName = QFileInfo(path).baseName();
    m_replayFile = name;
    m_replayDamagedLines = namedLines(file);
    m_replayPending = true;
    // Ties the timeout to its replay: if a second file raises the round to 2, the first file's
    // timer still holds 1 and does nothing. A replay that finished has cleared m_replayPending,
    // which stops its timer too.
    const int round = ++m_replayRound;
    delayCall(this, m_replayTimeoutMs, [this, round] {
        if (round == m_replayRound && m_replayPending) {
            qCDebug(lcBrowse) << "the replayed offline record file gave no experiment";
            giveUpReplay();
            reportReplayFailed();
        }
    });
    // The library takes the frames in turns with its parsing and turns their
    // readings into the document's numbers as it makes them: the window
    // goes on meanwhile, and the readings are never all held.
    m_replayReadings = std::make_shared<OfflineDocumentReadings>(
        QStringList{m_documentName, QString(), QString()}, documentGuideAddress(), randomCurveColor,
        OfflineDocumentKind::Replay);
    // Comes last, since the answer is accepted only when the pending flag and the readings are
    // already set. The frames are moved, so `file` no longer holds them afterwards.
    m_facade->loadOfflineData(file.sender, std::move(file.frames), m_replayReadings);
}

// Drops a replay at either stage, file still being read or frames already with the facade, and
// does nothing when there is none. m_replayFile is kept, as reportReplayFailed() names it after a
// timeout.
void dataBrowseWidget::giveUpReplay()
{
    delete m_recordReading;
    m_recordReading = nullptr;
    // Told before this share is released, because the facade was given a share of its own.
    if (m_replayReadings)
        m_replayReadings->giveUp();
    m_replayReadings.reset();
    m_replayPending = false;
}

QString dataBrowseWidget::namedLines(const OrvRecordFile &file)
{
    QStringList lines;
    for (qsizetype line : file.damagedLines)
        lines.append(QString::number(line));
    const QString named = lines.join(QStringLiteral("、"));
    return file.damagedLineCount > qsizetype(file.damagedLines.size())
               ? tr("%1 等 %2 行").arg(named).arg(file.damagedLineCount)
               : named;
}

QString dataBrowseWidget::refusalText(const OrvRecordFile &file, const QString &name)
{
    using Reading = OrvRecordFile::Reading;
    // There is no default, so a compiler that checks switches can point out a new Reading value
    // without a text; Read leaves the switch for the empty string.
    switch (file.reading) {
    case Reading::Read:
        break;
    case Reading::Unreadable:
        return tr("无法读取离线数据文件：%1").arg(name);
    case Reading::Empty:
        return tr("离线数据文件 %1 是空的，没有可以还原的数据。").arg(name);
    case Reading::NoWholeFrame:
        return tr("离线数据文件 %1 中没有一行是完整的数据：文件已损坏，或不是离线数据文件。").arg(name);
    case Reading::LineTooLong:
        return tr("离线数据文件 %1 的第 %2 行比任何一条数据都长：文件已损坏，或不是离线数据文件。")
            .arg(name)
            .arg(file.lastLine);
    case Reading::TooLarge:
        return tr("离线数据文件 %1 比任何一次实验的离线数据都大：文件已损坏，或不是离线数据文件。").arg(name);
    case Reading::CutShort:
        return tr("离线数据文件 %1 不完整：第 %2 行之后缺少实验的结束记录（文件可能在保存或复制时被截断），没有可以还原的实验。")
            .arg(name)
            .arg(file.lastLine);
    case Reading::RecordSpoiled:
        return tr("离线数据文件 %1 的第 %2 行已损坏：这个实验的数据是一整条记录，无法还原。").arg(name, namedLines(file));
    }
    return {};
}

void dataBrowseWidget::reportReplayFailed()
{
    MyMessageBox::exec(this, tr("提示"),
                       tr("离线数据文件 %1 没有还原出实验：文件不完整（可能在保存或复制时被截断）或已损坏。").arg(m_replayFile));
}

void dataBrowseWidget::updateDataLoggerDataOffLine(const OFFLINEEXPDATA &)
{
    // Only the experiment of a record file this page replayed becomes a
    // document here, once the library has ended that replay's read-out (its
    // document is made then); the device pages read offline experiments too.
    if (isHidden() || !m_replayPending || !m_replayReadings || !m_replayReadings->hasEnded())
        return;
    // Taken before the readings are released. Both members are then cleared before any message or
    // viewer appears, so neither the timeout nor a further signal handles this replay again.
    const std::optional<ExperimentDocument> document = m_replayReadings->takeDocument();
    m_replayReadings.reset();
    m_replayPending = false;
    if (!document) {
        reportReplayFailed();
        return;
    }
    showDocumentViewer(*document, m_replayDamagedLines.isEmpty()
                                      ? QString()
                                      : tr("离线数据文件 %1 的第 %2 行已损坏：这些行的数据缺失，其余记录仍在各自的时间。")
                                            .arg(m_replayFile, m_replayDamagedLines));
}

void dataBrowseWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
