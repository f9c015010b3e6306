/*
 * Shows the stored files by category, each with a root folder and a current folder, in an icon
 * view and a table that share one file model and one sort model. addRootPath() numbers the
 * categories in the order of its calls; openCategory() then sets the tools by the category's rule.
 * Indexes from the views belong to the sort model and are mapped to the file model before a file
 * operation. Copies, moves and imports go through waitOffThread; deleting and restoring also keep
 * the JSON recycle record in step.
 */
#include "filebroswerwidget.h"

#include "filesendwidget.h"
#include "heartbeat.h"
#include "receiverecordwidget.h"
#include "settings/fileviews/filesortmodel.h"
#include "settings/fileviews/filesystemmodel.h"

#include "dialogs/backgroundwork.h"
#include "dialogs/fileselectdialog.h"
#include "dialogs/mymessagebox.h"

#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/receiverecords.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "shell/base/wholecopies.h"

#include "WholeFile.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What a category offers. The numbers are those the data browser gives its
// folders: 0 pictures, 1 data, 2 videos, 3 received, 4 sent, 5-7 recycle.
enum class Send { Hidden, Shown, ByRole };

// One category's tools, as openCategory() applies them. The rows below are filled by position, so
// a new field or a changed order must be carried through each of them.
struct CategoryRule
{
    // New folder, delete, save and move.
    bool normal;
    // ByRole leaves the send button to applyRoleRule(), which looks at the role and the sharing
    // switch.
    Send send;
    // Restore and delete for good. It also turns off opening by double click and the menu on blank
    // ground.
    bool recycle;
    bool receive;
    bool import;
    // The bottom label shows this device's name and IP; in the other categories it is cleared.
    bool ownAddress;
    // Whether a click on a selected item starts editing its name.
    bool rename;
};

// The rule for numbers outside the table, so a category added after the eight known ones still
// gets the plain file tools.
constexpr CategoryRule kOtherCategory{true, Send::Hidden, false, false, false, false, true};
constexpr CategoryRule kRecycleCategory{false, Send::Hidden, true, false, false, false, false};
constexpr CategoryRule kCategoryRules[] = {
    {true, Send::Shown, false, false, false, false, true},  // 0 pictures
    {true, Send::Shown, false, false, true, false, true},   // 1 data
    {true, Send::Hidden, false, false, false, false, true}, // 2 videos
    {true, Send::ByRole, false, true, false, true, true},   // 3 received
    {true, Send::Hidden, false, false, false, true, true},  // 4 sent
    kRecycleCategory,
    kRecycleCategory,
    kRecycleCategory,
};

const CategoryRule &ruleOf(int category)
{
    // Category 7 gives the last recycle row; 8 and -1 both give kOtherCategory. The reference is
    // to a constant of this file, so it stays valid for the caller.
    return category >= 0 && category < int(std::size(kCategoryRules)) ? kCategoryRules[category] : kOtherCategory;
}

bool isRecycleCategory(int category)
{
    return ruleOf(category).recycle;
}

// In bytes, 100 × 1024 × 1024. The test in fileSend() is "greater than", so a file of exactly this
// size still passes.
constexpr qint64 kLargestSentFile = 104857600;

const char kActiveModeStyle[] = "background:#6584EC;border:none;margin-left:5px;margin-top:5px;";
const char kInactiveModeStyle[] = "background:transparent;border:none;";
const char kIconButtonStyle[] = "background:transparent;border:none;";

// "name(n).suffix" or, for a name without a dot, "name(n)".
QString numberedName(const QFileInfo &target, int n)
{
    const QString numbered = QStringLiteral("%1/%2(%3)").arg(target.absolutePath(), target.baseName()).arg(n);
    return target.suffix().isEmpty() ? numbered : numbered + QLatin1Char('.') + target.suffix();
}

// "name<local time>.suffix" (no separator before the time).
QString timeStampedName(const QFileInfo &target)
{
    // The time is written with hyphens because Windows allows no colon in a file name. The
    // milliseconds keep apart two files moved within the same second.
    const QString stamped =
        QStringLiteral("%1/%2%3")
            .arg(target.absolutePath(), target.baseName(),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")));
    return target.suffix().isEmpty() ? stamped : stamped + QLatin1Char('.') + target.suffix();
}

// Returns false so that a caller can report and leave in one statement. A null error is allowed
// and drops the text.
bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Creates the folder when missing, one level only.
bool makeFolder(const QString &folder, QString *error)
{
    // A folder that is already there counts as success, so copying or moving a folder onto an
    // existing one merges the two.
    if (QFileInfo(folder).isDir() || QDir().mkdir(folder))
        return true;
    qCDebug(lcQuorShare) << "targetDir:" << folder;
    return failed(error, fileBroswerWidget::tr("无法创建文件夹 %1").arg(QDir::toNativeSeparators(folder)));
}

QString missingText(const QString &path)
{
    return fileBroswerWidget::tr("%1 已不存在").arg(QDir::toNativeSeparators(path));
}

QString intoItselfText()
{
    return fileBroswerWidget::tr("不能把文件夹放进它自己里面");
}

// The path with links resolved as far as it exists, so that two spellings
// of one folder compare equal.
QString resolvedPath(const QString &path)
{
    // canonicalFilePath() is empty for a path that does not exist, as the target of a copy often
    // does not yet. Then the parent is resolved and the name put back: if /link leads to /data,
    // the new path /link/run becomes /data/run. With the parent missing too, the path is just made
    // absolute and tidied.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return parent.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : parent + QLatin1Char('/') + info.fileName();
}

} // namespace

fileBroswerWidget::fileBroswerWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fileBroswerWidget"));
    // Read once, here; restoring and deleting then work on the copy in memory.
    loadRecycleRecord();
    m_largeFont = QFont(uiFontFamily);
    m_largeFont.setPointSize(int(uiPointSize(18)));
    m_smallFont = QFont(uiFontFamily);
    m_smallFont.setPointSize(int(uiPointSize(16)));

    // These follow the fonts, which they hand to their widgets, and come before the layout below,
    // which needs the title, the tool bar and the stack they make.
    buildTitleBar();
    buildToolBar();
    buildViews();

    m_bottomLabel = new QLabel;
    m_bottomLabel->setObjectName(QStringLiteral("bottomLabel"));
    m_bottomLabel->setStyleSheet(
        QStringLiteral("background:transparent;color:%1;border:none;").arg(themeColorHex(11)));
    m_bottomLabel->setFont(m_largeFont);
    m_bottomLabel->setMinimumHeight(45);
    m_bottomLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_bottomLabel->setAlignment(Qt::AlignCenter);
    m_tableModeButton = makeModeButton(QStringLiteral(":/new/prefix1/checkAll"));
    m_tableModeButton->setObjectName(QStringLiteral("tableModeButton"));
    m_tableModeButton->setAccessibleName(tr("以详细信息显示"));
    m_listModeButton = makeModeButton(QStringLiteral(":/new/prefix1/currency"));
    m_listModeButton->setObjectName(QStringLiteral("listModeButton"));
    m_listModeButton->setAccessibleName(tr("以图标显示"));
    // The label is also the container of the two mode buttons: its text stays centred while the
    // stretch pushes the buttons to the right edge.
    auto *bottomRow = new QHBoxLayout(m_bottomLabel);
    bottomRow->addStretch(10);
    bottomRow->addWidget(m_tableModeButton);
    bottomRow->addWidget(m_listModeButton);
    bottomRow->setSpacing(20);
    bottomRow->setContentsMargins(0, 0, 50, 0);
    // Matches the stack, which starts on page 0, the icon view.
    m_listModeButton->setStyleSheet(QLatin1String(kActiveModeStyle));
    m_tableModeButton->setStyleSheet(QLatin1String(kInactiveModeStyle));
    connect(m_tableModeButton, &QPushButton::clicked, this, [this] { setListMode(false); });
    connect(m_listModeButton, &QPushButton::clicked, this, [this] { setListMode(true); });

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleLabel, 76);
    layout->addWidget(m_toolBar, 90);
    layout->addWidget(m_stack, 1336);
    layout->addWidget(m_bottomLabel, 60);

    // The ground of the title bar and the tool bar, which the names, sizes,
    // types and dates in the theme's text colour are read on (the data page
    // around the browser is drawn in it too).
    QPalette background = palette();
    background.setColor(QPalette::Window, themeColor(1));
    setPalette(background);
    setAutoFillBackground(true);

    // Role and sharing together decide on the send button, so both signals lead to the same slot.
    // Queued, it runs after the sender has finished its change.
    connect(globalControl::instance(), &globalControl::roleChange, this, &fileBroswerWidget::roleChange,
            Qt::QueuedConnection);
    connect(globalControl::instance(), &globalControl::fileSharingChange, this, &fileBroswerWidget::roleChange,
            Qt::QueuedConnection);
}

void fileBroswerWidget::buildTitleBar()
{
    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFixedHeight(90);
    m_titleLabel->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(themeColorHex(1), themeColorHex(11)));
    m_titleLabel->setFont(m_largeFont);
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_backButton = new QPushButton;
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/back")));
    m_backButton->setIconSize(QSize(30, 30));
    m_backButton->setStyleSheet(QLatin1String(kIconButtonStyle));
    m_backButton->setAccessibleName(tr("返回上级"));
    m_backButton->setToolTip(tr("返回上级"));
    m_pathLabel = new QLabel;
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    m_pathLabel->setStyleSheet(QStringLiteral("background:transparent;border:none;color:#ffffff;"));
    m_pathLabel->setFont(m_smallFont);
    m_pathLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_importButton = new QPushButton;
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_importButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/FileImport")));
    m_importButton->setIconSize(QSize(30, 30));
    m_importButton->setStyleSheet(QLatin1String(kIconButtonStyle));
    m_importButton->setAccessibleName(tr("离线实验导入"));
    m_importButton->setToolTip(tr("离线实验导入"));
    // Hidden until openCategory() opens a category whose rule allows the import.
    m_importButton->hide();

    // Both buttons take the bar's height: targets a finger or a pointer
    // finds, however small their icons (they were as high as the icon).
    for (QPushButton *button : {m_backButton, m_importButton})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *row = new QHBoxLayout(m_titleLabel);
    row->setContentsMargins(20, 5, 20, 5);
    row->setSpacing(0);
    row->addWidget(m_backButton, 140);
    row->addStretch(20);
    row->addWidget(m_pathLabel, 1227);
    row->addStretch(20);
    row->addWidget(m_importButton, 140);

    connect(m_backButton, &QPushButton::clicked, this, &fileBroswerWidget::backButtonClick, Qt::QueuedConnection);
    connect(m_importButton, &QPushButton::clicked, this, &fileBroswerWidget::importButtonClick, Qt::QueuedConnection);
}

void fileBroswerWidget::buildToolBar()
{
    m_toolBar = new QToolBar;
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setFixedHeight(80);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setFont(m_smallFont);
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    m_toolBar->setStyleSheet(
        QStringLiteral("QToolBar{color:%1;spacing:15px;border:none;background:%2;}QToolButton{background:transparent;"
                       "color:#ffffff;border:none;}QToolButton:pressed{padding-top:5px;padding-left:5px;}")
            .arg(themeColorHex(11), themeColorHex(1)));
    // The icons are as high as a line of the tool bar's text, so they grow with the font.
    const int side = QFontMetrics(m_smallFont).boundingRect(tr("新建文件夹")).height();
    m_toolBar->setIconSize(QSize(side, side));
    auto *spacer = new QWidget;
    spacer->setFixedWidth(20);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    spacer->setStyleSheet(QStringLiteral("border:none;background:%1;color:#ffffff;").arg(themeColorHex(1)));
    m_toolBar->addWidget(spacer);

    // The actions are kept in groups because openCategory() shows or hides a whole group at a
    // time.
    m_normalGroup = {
        addToolAction(tr("新建文件夹"), QStringLiteral(":/new/prefix1/newBuiltIcon"), &fileBroswerWidget::newBuiltFolder),
        addToolAction(tr("删除"), QStringLiteral(":/new/prefix1/delete1"), &fileBroswerWidget::deleteFile),
        addToolAction(tr("保存本地"), QStringLiteral(":/new/prefix1/saveIcon"), &fileBroswerWidget::saveAsFile),
        addToolAction(tr("移动"), QStringLiteral(":/new/prefix1/moveIcon"), &fileBroswerWidget::moveAsFile),
    };
    m_sendAction = addToolAction(tr("发送"), QStringLiteral(":/new/prefix1/sendIcon"), &fileBroswerWidget::fileSend);
    m_sendGroup = {m_sendAction};
    m_recycleGroup = {
        addToolAction(tr("还原"), QString(), &fileBroswerWidget::restoreFile),
        addToolAction(tr("彻底删除"), QString(), &fileBroswerWidget::completelyDeleteFile),
    };
    m_receiveGroup = {
        addToolAction(tr("接收记录"), QStringLiteral(":/new/prefix1/receivedRecord"),
                      &fileBroswerWidget::receiveRecordAll),
    };
    // The normal and send groups start visible and these two hidden; that holds until the first
    // openCategory().
    setGroupVisible(m_recycleGroup, false);
    setGroupVisible(m_receiveGroup, false);
}

QAction *fileBroswerWidget::addToolAction(const QString &text, const QString &icon, void (fileBroswerWidget::*slot)())
{
    auto *action = m_toolBar->addAction(icon.isEmpty() ? QIcon() : QIcon(icon), text);
    action->setFont(m_smallFont);
    // Queued, so the tool bar has finished with the click before the slot runs; several of these
    // slots open dialogs that wait for an answer.
    connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
    return action;
}

void fileBroswerWidget::buildViews()
{
    m_model = new FileSystemModel(this);
    // Without QDir::Hidden in the filter, hidden files and folders are not listed in the views.
    m_model->setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    connect(m_model, &QFileSystemModel::fileRenamed, this,
            [this](const QString &folder, const QString &oldName, const QString &newName) {
                // A rename is just logged, along with the shortcut that points to the old path.
                // findlnk() is an argument of qCDebug, so the search runs only when this log
                // category has debug output on.
                qCDebug(lcQuorShare) << "fileRenamed:" << folder << "-oldName:" << oldName << "-newName:" << newName
                                     << findlnk(folder + QLatin1Char('/') + oldName);
            });

    m_listView = new QListView;
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setViewMode(QListView::IconMode);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setGridSize(QSize(150, 150));
    m_listView->setIconSize(m_listIconSize);
    m_listView->setMovement(QListView::Snap);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setWordWrap(false);
    // Names of one day differ at their end (the time): shortened in the
    // middle, they keep it; the tool tip has the whole name.
    m_listView->setTextElideMode(Qt::ElideMiddle);
    m_listView->setUniformItemSizes(true);
    m_listView->setSpacing(40);
    m_listView->setFont(m_smallFont);
    m_listView->setStyleSheet(QStringLiteral("QListView{background:transparent;border:none;color:%1}").arg(themeColorHex(11)));
    m_listView->setDragDropMode(QAbstractItemView::InternalMove);
    m_listView->setDragDropOverwriteMode(true);
    // Both views show this sorted model, not the file model. Their indexes need mapToSource()
    // before m_model can use them, and indexes from m_model need shownIndex() before a view can.
    m_order = new FileSortModel(m_model, this);
    m_listView->setModel(m_order);

    m_tableView = new QTableView;
    m_tableView->setObjectName(QStringLiteral("tableView"));
    // The model is shared but the selection is not: each view has its own selection model, which
    // is why selectedItems() asks the visible one.
    m_tableView->setModel(m_order);
    m_tableView->verticalHeader()->hide();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row holds one line of the large font beside a decoration of the
    // table's icon size: the first row's height is each row's, so a folder of
    // thousands is not laid out row by row at each change.
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The file model reads folders in the background, so rows can arrive after the root is set;
    // the row height is fitted when they do.
    connect(m_order, &QAbstractItemModel::rowsInserted, this, &fileBroswerWidget::fitTableRows);
    m_tableView->setShowGrid(false);
    m_tableView->setFont(m_largeFont);
    m_tableView->setStyleSheet(
        QStringLiteral("QTableView{background:transparent;outline:none;border:none;color:%1;}QTableView::item:selected "
                       "{background:#225B95; border: none; outline: none; }QTableView::item:!selected "
                       "{background:transparent; border: none; outline: none; }QHeaderView::section{background:#343E77;"
                       "border:none;color:#ffffff;}")
            .arg(themeColorHex(11)));
    m_tableView->setDragDropMode(QAbstractItemView::InternalMove);
    m_tableView->setDragDropOverwriteMode(false);
    m_tableView->setWordWrap(false);
    m_tableView->setSortingEnabled(true);
    m_tableView->sortByColumn(3, Qt::AscendingOrder);
    // 0 stands for ascending, the order just set, and 1 for descending. The click handler below
    // reads and flips it.
    m_tableView->setProperty("sort", 0);
    // The date column alternates from its kept order on each click, after the
    // header's own handling of the click.
    connect(
        m_tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int section) {
            if (section != 3)
                return;
            // Starting from 0, the first click on the date gives 1 and descending order, the
            // second 0 and ascending again.
            const int order = m_tableView->property("sort").toInt() == 0 ? 1 : 0;
            m_tableView->sortByColumn(3, order == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
            m_tableView->setProperty("sort", order);
        },
        Qt::QueuedConnection);

    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_listView), static_cast<QAbstractItemView *>(m_tableView)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // A starting value; openCategory() sets the triggers of both views by the category's rule.
        view->setEditTriggers(QAbstractItemView::SelectedClicked);
        // Queued as a persistent index: the order's indexes of a turn before
        // are gone once it sorted again (the file model's late updates).
        connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
            QMetaObject::invokeMethod(
                this, [this, item = QPersistentModelIndex(index)] { listDoubleClicked(item); }, Qt::QueuedConnection);
        });
        connect(view, &QWidget::customContextMenuRequested, this, &fileBroswerWidget::listCustomContextMenuRequested,
                Qt::QueuedConnection);
    }

    // Page 0 is the icon view and page 1 the table. visibleView(), selectedItems(), fitTableRows()
    // and setListMode() rely on these numbers.
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_listView);
    m_stack->addWidget(m_tableView);
    m_stack->setCurrentIndex(0);
}

QPushButton *fileBroswerWidget::makeModeButton(const QString &icon)
{
    auto *button = new QPushButton;
    button->setFixedSize(40, 40);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(30, 30));
    return button;
}

void fileBroswerWidget::addRootPath(QString path)
{
    // The number of roots so far is the new category: the first call gives 0, the fourth 3. The
    // callers must therefore add the roots in the order of kCategoryRules.
    const int category = int(m_rootPaths.size());
    m_rootPaths.insert(category, path);
    m_currentPaths.insert(category, path);
    // As long as the list has no valid root, the folder is shown at once, so the views are not
    // left without one. The tool rules are not applied here; openCategory() does that.
    if (!m_listView->rootIndex().isValid()) {
        showFolder(path);
        m_current = category;
        updateBackButton();
    }
}

void fileBroswerWidget::openCategory(int category)
{
    // A category without a root changes nothing, so the one open before stays in place with its
    // tools.
    if (!m_rootPaths.contains(category))
        return;
    m_pathLabel->clear();
    // Opening a category leads back to its root, even if the user had gone deeper in it before.
    const QString root = m_rootPaths.value(category);
    showFolder(root);
    m_currentPaths[category] = root;
    // Must be set before the calls below: updateBackButton() and updateSelfIp() look up the paths
    // and the rule of m_current.
    m_current = category;
    updateBackButton();

    const CategoryRule &rule = ruleOf(category);
    setGroupVisible(m_normalGroup, rule.normal);
    setGroupVisible(m_recycleGroup, rule.recycle);
    setGroupVisible(m_receiveGroup, rule.receive);
    if (rule.send == Send::ByRole)
        applyRoleRule();
    else
        setGroupVisible(m_sendGroup, rule.send == Send::Shown);
    m_importButton->setVisible(rule.import);
    // Set on both views, since switching between them does not come through here again.
    const auto triggers = rule.rename ? QAbstractItemView::SelectedClicked : QAbstractItemView::NoEditTriggers;
    m_listView->setEditTriggers(triggers);
    m_tableView->setEditTriggers(triggers);
    if (rule.ownAddress)
        updateSelfIp();
    else
        m_bottomLabel->clear();
}

void fileBroswerWidget::setTitle(QString text)
{
    m_titleLabel->setText(text);
    const int side = QFontMetrics(m_titleLabel->font()).boundingRect(text).height() / 2;
    m_backButton->setIconSize(QSize(side, side));
    m_importButton->setIconSize(QSize(side, side));
}

void fileBroswerWidget::roleChange()
{
    // Category 3 is the one row of the table with Send::ByRole; for the others a change of role
    // has no effect on the button, and openCategory() looks at the role again when 3 is opened.
    if (m_current == 3)
        applyRoleRule();
}

void fileBroswerWidget::applyRoleRule()
{
    const int role = globalControl::instance()->role();
    const bool sharing = globalControl::instance()->fileSharing();
    qCDebug(lcQuorShare) << "roleChange:" << role << "fileSharing:" << sharing;
    // Role 0 may send whatever the switch says, role 1 while sharing is on, and other roles not at
    // all.
    setGroupVisible(m_sendGroup, role == 0 || (role == 1 && sharing));
}

void fileBroswerWidget::setGroupVisible(const QList<QAction *> &group, bool visible)
{
    for (QAction *action : group)
        action->setVisible(visible);
}

void fileBroswerWidget::showFolder(const QString &path)
{
    // setRootPath() answers with an index of the file model, which is mapped to the sort model.
    // Both views get the same root, so a change of mode keeps the folder and either view can be
    // asked for it.
    const QModelIndex root = shownIndex(m_model->setRootPath(path));
    m_listView->setRootIndex(root);
    m_tableView->setRootIndex(root);
}

void fileBroswerWidget::showRelativePath(const QString &path)
{
    // With the root /d/data, the folder /d/data/a/b is shown as a/b.
    m_pathLabel->setText(QDir(m_rootPaths.value(m_current)).relativeFilePath(path));
}

void fileBroswerWidget::updateBackButton()
{
    // A plain comparison of text, so both maps must hold a path in the same spelling. The
    // blank-ground menu takes the state of its own "up" entry from this button.
    const bool below = m_currentPaths.value(m_current) != m_rootPaths.value(m_current);
    m_backButton->setEnabled(below);
    m_backButton->setVisible(below);
}

QAbstractItemView *fileBroswerWidget::visibleView() const
{
    return m_stack->currentIndex() == 0 ? static_cast<QAbstractItemView *>(m_listView) : m_tableView;
}

QModelIndexList fileBroswerWidget::selectedItems() const
{
    // The icon view has one index for each item. The table selects whole rows, so selectedRows(0)
    // is used to get one index a row instead of one for each column; otherwise a file would be
    // handled several times.
    QModelIndexList items = m_stack->currentIndex() == 0 ? m_listView->selectionModel()->selectedIndexes()
                                                         : m_tableView->selectionModel()->selectedRows(0);
    // The callers get indexes of the file model, which they must not hand to a view without
    // shownIndex().
    for (QModelIndex &item : items)
        item = m_order->mapToSource(item);
    return items;
}

QModelIndex fileBroswerWidget::shownIndex(const QModelIndex &item) const
{
    return m_order->mapFromSource(item);
}

QModelIndex fileBroswerWidget::shownIndex(const QString &path) const
{
    return shownIndex(m_model->index(path));
}

void fileBroswerWidget::fitTableRows()
{
    const QModelIndex root = m_tableView->rootIndex();
    // Nothing is measured while the icon view is in front or the folder is empty. setListMode()
    // and the next inserted rows call this again.
    if (m_stack->currentIndex() != 1 || m_order->rowCount(root) == 0)
        return;
    int height = 0;
    // The tallest cell of the first row decides: hints of 30, 42 and 36 give a height of 42 for
    // the rows.
    for (int column = 0; column < m_order->columnCount(root); ++column)
        height = std::max(height, m_tableView->sizeHintForIndex(m_order->index(0, column, root)).height());
    m_tableView->verticalHeader()->setDefaultSectionSize(height);
}

void fileBroswerWidget::listDoubleClicked(QModelIndex index)
{
    // Items in the recycle categories cannot be opened. The index can have become invalid while
    // the call was queued.
    if (isRecycleCategory(m_current) || !index.isValid())
        return;
    const QString path = m_model->filePath(m_order->mapToSource(index));
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder is entered like a folder here and does not
    // reach the link branch below.
    if (info.isDir()) {
        m_currentPaths[m_current] = path;
        showFolder(path);
        updateBackButton();
        showRelativePath(path);
        return;
    }
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        // For a link to a file the target is opened, not the link. When the target is gone, the
        // user is told and then the link itself is removed.
        if (QFileInfo::exists(target)) {
            emit openFile(target);
        } else {
            warn(tr("文件不存在"));
            QFile::remove(path);
        }
        return;
    }
    emit openFile(info.absoluteFilePath());
}

void fileBroswerWidget::backButtonClick()
{
    if (m_currentPaths.value(m_current) == m_rootPaths.value(m_current))
        return; // never above the category's root
    QDir folder(m_currentPaths.value(m_current));
    folder.cdUp();
    const QString parent = folder.absolutePath();
    showFolder(parent);
    // The new path is stored before updateBackButton() compares it with the root. From /d/data/a
    // below the root /d/data, the button disappears and the path label is cleared.
    m_currentPaths[m_current] = parent;
    updateBackButton();
    if (parent == m_rootPaths.value(m_current))
        m_pathLabel->clear();
    else
        showRelativePath(parent);
}

void fileBroswerWidget::runMenu(QMenu *menu)
{
    menu->setFont(m_largeFont);
    for (QAction *action : menu->actions())
        action->setFont(m_largeFont);
    // The menu deletes itself once it closes, so callers must not touch it after runMenu(). exec()
    // returns after the menu has closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->exec(QCursor::pos());
}

void fileBroswerWidget::listCustomContextMenuRequested(QPoint pos)
{
    // Both views use this slot, and pos is in the coordinates of the one that sent it. Called
    // directly, without a sender, it does nothing.
    auto *view = qobject_cast<QAbstractItemView *>(sender());
    if (view == nullptr)
        return;
    const bool onItem = view->indexAt(pos).isValid();
    const bool recycle = isRecycleCategory(m_current);
    // On blank ground a recycle category has nothing to offer: no new folder and no level above.
    if (!onItem && recycle)
        return;
    auto *menu = new QMenu(this);
    const QString style = QStringLiteral("QMenu{background:%1;border:none;color:%2;}").arg(themeColorHex(1), themeColorHex(11));
    if (onItem && recycle) {
        menu->setObjectName(QStringLiteral("recycleMenu"));
        menu->setStyleSheet(style);
        menu->addAction(tr("还原"), this, &fileBroswerWidget::restoreFile);
        menu->addAction(tr("彻底删除"), this, &fileBroswerWidget::completelyDeleteFile);
    } else if (onItem) {
        menu->setObjectName(QStringLiteral("itemMenu"));
        menu->setStyleSheet(style);
        menu->addAction(QIcon(QStringLiteral(":/new/prefix1/delete1")), tr("删除"), this, &fileBroswerWidget::deleteFile);
        menu->addAction(QIcon(QStringLiteral(":/new/prefix1/saveIcon")), tr("保存本地"), this,
                        &fileBroswerWidget::saveAsFile);
        menu->addAction(QIcon(QStringLiteral(":/new/prefix1/moveIcon")), tr("移动"), this,
                        &fileBroswerWidget::moveAsFile);
        menu->addAction(tr("重命名"), this, &fileBroswerWidget::reNameFile);
        // The receive record is about one file, so it is offered in category 3 when exactly one
        // item is selected and that item is not a folder.
        const QModelIndexList selection = selectedItems();
        if (m_current == 3 && selection.size() == 1 && m_model->fileInfo(selection.constFirst()).isFile())
            menu->addAction(QIcon(QStringLiteral(":/new/prefix1/receivedRecord")), tr("接收记录"), this,
                            &fileBroswerWidget::receiveRecord);
    } else {
        menu->setObjectName(QStringLiteral("blankMenu"));
        menu->setStyleSheet(style + QStringLiteral("QMenu::item:!enabled{color:#B1B1B1;}"));
        QAction *create = menu->addAction(QIcon(QStringLiteral(":/new/prefix1/newBuiltIcon")), tr("新建文件夹"));
        QAction *up = menu->addAction(tr("返回上级"));
        up->setEnabled(m_backButton->isEnabled());
        // Queued, so that the folder's name editor opens, or the folder changes, after the menu
        // has closed.
        connect(create, &QAction::triggered, this, &fileBroswerWidget::newBuiltFolder, Qt::QueuedConnection);
        connect(up, &QAction::triggered, this, &fileBroswerWidget::backButtonClick, Qt::QueuedConnection);
    }
    runMenu(menu);
}

void fileBroswerWidget::reNameFile()
{
    QAbstractItemView *view = visibleView();
    // Renaming takes the current item, the one with the focus, even when several are selected.
    const QModelIndex current = view->currentIndex();
    if (!current.isValid()) {
        qCDebug(lcQuorShare) << "deleteFile: not selection file";
        return;
    }
    view->edit(current);
}

void fileBroswerWidget::newBuiltFolder()
{
    // The list's root serves the table as well, because showFolder() gives both the same one.
    const QModelIndex parentIndex = m_order->mapToSource(m_listView->rootIndex());
    const QString parentPath = m_model->filePath(parentIndex);
    // Hidden folders are included, so a name that is taken but not visible in the views is passed
    // over too.
    const QStringList folders =
        QDir(parentPath).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    const QString base = tr("新建文件夹");
    QString name = base;
    // The plain name is tried first, then (1), (2) and so on. With the plain name and (1) taken,
    // the folder gets (2).
    for (int n = 1; folders.contains(name); ++n)
        name = base + QStringLiteral("(%1)").arg(n);

    // mkdir() gives an invalid index when it fails. The mapping keeps it invalid, and the method
    // ends without opening an editor.
    const QModelIndex created = shownIndex(m_model->mkdir(parentIndex, name));
    if (!created.isValid())
        return;
    QAbstractItemView *view = visibleView();
    view->setCurrentIndex(created);
    view->edit(created);
    if (view == m_listView) {
        m_listView->setIconSize(m_listIconSize);
        m_listView->setResizeMode(QListView::Adjust);
    }
    view->viewport()->update();
}

bool fileBroswerWidget::askDeleteSelection(int count)
{
    // Any result other than 1 counts as no.
    return MyMessageBox::exec(this, tr("提示"), tr("确定彻底删除选中的%1项吗？删除后无法恢复。").arg(count), 0, 1) == 1;
}

void fileBroswerWidget::deleteFile()
{
    // Delete in a normal category does the same as in a recycle category: one question for the
    // whole selection, then the items are removed for good.
    completelyDeleteFile();
}

void fileBroswerWidget::completelyDeleteFile()
{
    // The paths are collected first because each removal changes the model, and the indexes of the
    // selection would not outlast it.
    QStringList paths;
    for (const QModelIndex &index : selectedItems())
        paths << m_model->filePath(index);
    if (paths.isEmpty() || !askDeleteSelection(int(paths.size())))
        return;
    for (const QString &path : paths) {
        // Looked up anew for each path. An item that has gone in the meantime, perhaps with a
        // folder deleted just before, has no valid index and is skipped.
        const QModelIndex index = m_model->index(path);
        if (index.isValid())
            deleteItem(index);
    }
}

void fileBroswerWidget::restoreFile()
{
    // Paths instead of indexes, as in completelyDeleteFile(): moving a file out of the folder
    // changes the model.
    QStringList paths;
    for (const QModelIndex &index : selectedItems())
        paths << m_model->filePath(index);
    for (const QString &path : paths) {
        const QModelIndex index = m_model->index(path);
        // The first failure ends the run. restoreItem() has told the user by then, and the items
        // restored before it stay restored.
        if (index.isValid() && !restoreItem(index))
            return;
    }
}

void fileBroswerWidget::saveAsFile()
{
    const QModelIndexList selection = selectedItems();
    if (selection.isEmpty())
        return;
    const QString destination =
        QFileDialog::getExistingDirectory(this, tr("选择保存文件夹"), QString(), QFileDialog::ShowDirsOnly);
    if (destination.isEmpty())
        return;
    for (const QModelIndex &index : selection) {
        const QFileInfo info = m_model->fileInfo(index);
        QString why;
        // A name already taken in the destination is not overwritten: copyFile() saves a.txt
        // beside it as a(1).txt. A failure ends the run and leaves the copies made so far.
        if (!copyOrMove(info, destination + QLatin1Char('/') + info.fileName(), false, &why)) {
            tellFailure(tr("%1 保存失败：%2").arg(info.fileName(), why));
            return;
        }
    }
}

void fileBroswerWidget::moveAsFile()
{
    // QFileInfo values are taken before the dialog and the moves, since the indexes would not stay
    // valid while files leave the folder.
    QList<QFileInfo> items;
    for (const QModelIndex &index : selectedItems())
        items << m_model->fileInfo(index);
    if (items.isEmpty())
        return;
    // The dialog starts one level above the category's root, so the folders next to it can be
    // chosen as well.
    QDir start(m_rootPaths.value(m_current));
    start.cdUp();
    const QString chosen = fileSelectDialog::exec(this, QString(), start.absolutePath());
    if (chosen.isEmpty())
        return;
    for (const QFileInfo &info : items) {
        QString why;
        if (!copyOrMove(info, chosen + QLatin1Char('/') + info.fileName(), true, &why)) {
            tellFailure(tr("%1 移动失败：%2").arg(info.fileName(), why));
            return;
        }
    }
    // Reached after each item has moved; the view then follows them into the chosen folder. After
    // a failure it stays where it was. The path must be stored before updateBackButton() reads it.
    m_currentPaths[m_current] = chosen;
    showFolder(chosen);
    updateBackButton();
    showRelativePath(chosen);
}

void fileBroswerWidget::importButtonClick()
{
    const QStringList files =
        QFileDialog::getOpenFileNames(this, tr("离线实验导入"), QString(), tr("离线数据(*orv)"));
    const QString destination = m_model->filePath(m_order->mapToSource(m_listView->rootIndex()));
    for (const QString &file : files) {
        const QString target = destination + QLatin1Char('/') + QFileInfo(file).fileName();
        // Any obstacle ends the whole import, here without a message: the file is already in this
        // folder, or it is gone. Files imported before it stay.
        if (file == target || !QFileInfo::exists(file))
            return;
        // Unlike saving, an import does not look for a free name. A file of that name stops it and
        // is left untouched.
        if (QFileInfo::exists(target)) {
            warn(tr("%1 已存在，导入已停止").arg(QFileInfo(file).fileName()));
            return;
        }
        QString why;
        // The name function ignores its number and the limit is 0, so target is the one name
        // tried. Writing to why by reference works because the call waits for the result before
        // why is read.
        const QString copied = waitOffThread<QString>([file, target, &why] {
            return copyToNewFile(file, [&target](int) { return target; }, 0, &why);
        });
        if (copied.isEmpty()) {
            tellFailure(tr("%1 导入失败：%2").arg(QFileInfo(file).fileName(), why));
            return;
        }
    }
}

void fileBroswerWidget::fileSend()
{
    const QModelIndexList selection = selectedItems();
    if (selection.isEmpty())
        return;
    // The tests go from the selection to the file, and the first that fails gives the message. An
    // empty selection is passed over without one.
    if (selection.size() > 1) {
        warn(tr("只能发送一个文件"));
        return;
    }
    const QFileInfo info(m_model->filePath(selection.constFirst()));
    if (!info.isFile()) {
        warn(tr("请选择文件发送"));
    } else if (info.size() > kLargestSentFile) {
        warn(tr("文件过大,无法发送,最大支持100MB"));
    } else if (info.suffix() == QLatin1String("mp4")) {
        warn(tr("视频文件无法发送"));
    } else {
        FileSendWidget *window = FileSendWidget::getInstance();
        // There is one send window, so it gets the new file before it is shown and does not open
        // with an earlier one.
        window->setFiles({info.absoluteFilePath()});
        window->show();
    }
}

void fileBroswerWidget::receiveRecordAll()
{
    ReceiveRecordWidget::showRecord(QString(), this);
}

void fileBroswerWidget::receiveRecord()
{
    const QModelIndexList selection = selectedItems();
    if (selection.isEmpty())
        return;
    ReceiveRecordWidget::showRecord(m_model->filePath(selection.constFirst()), this);
}

void fileBroswerWidget::updateSelfIp()
{
    // Only while a category that shows the address is open: a retry must not
    // write into the label of another category.
    if (!ruleOf(m_current).ownAddress)
        return;
    // The address may not be known yet when the category opens. While it is empty, the method
    // tries again after 500 ms for as long as such a category stays open.
    const QString ip = heartBeat::getInstance()->selfIp;
    if (ip.isEmpty()) {
        // openCategory() can call this again while a retry is waiting; the flag keeps it at one
        // pending retry.
        if (!m_selfIpRetryPending) {
            m_selfIpRetryPending = true;
            delayCall(this, 500, [this] {
                // Cleared before the new try, which must be able to set it again if the address is
                // still missing.
                m_selfIpRetryPending = false;
                updateSelfIp();
            });
        }
        return;
    }
    m_bottomLabel->setText(QStringLiteral("%1:%2(%3)").arg(tr("本机名"), localDeviceName(), ip));
}

void fileBroswerWidget::setListMode(bool list)
{
    m_stack->setCurrentIndex(list ? 0 : 1);
    // The two views share the model, so the icon size has to change with the page: 80 for icons,
    // 30 for table rows.
    m_model->iconSize = list ? QSize(80, 80) : QSize(30, 30);
    // Comes after the page change, as fitTableRows() does nothing until the table is in front, and
    // after the new icon size, on which the height of a row can depend.
    fitTableRows();
    m_listModeButton->setStyleSheet(QLatin1String(list ? kActiveModeStyle : kInactiveModeStyle));
    m_tableModeButton->setStyleSheet(QLatin1String(list ? kInactiveModeStyle : kActiveModeStyle));
}

void fileBroswerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title bar has a fixed height of 90, so the icon gets 45.
    const int side = m_titleLabel->height() / 2;
    m_backButton->setIconSize(QSize(side, side));
}

void fileBroswerWidget::tellFailure(const QString &text)
{
    MyMessageBox::exec(this, tr("提示"), text);
}

bool fileBroswerWidget::copyOrMove(const QFileInfo &item, const QString &target, bool move, QString *error)
{
    // Carries the outcome and its reason back by value, so the work does not write into the
    // caller's string.
    struct Done
    {
        bool done = false;
        QString why;
    };
    const Done result = waitOffThread<Done>([this, item, target, move] {
        Done d;
        const QString path = item.absoluteFilePath();
        // A move treats a link to a folder as a file and moves the link itself. A copy asks
        // isDir() alone, follows the link and copies the folder's content.
        if (move)
            d.done = item.isDir() && !item.isSymLink() ? moveDirectory(path, target, &d.why)
                                                       : moveFile(path, target, &d.why);
        else
            d.done = item.isDir() ? copyDirectory(path, target, false, &d.why) : copyFile(path, target, false, &d.why);
        return d;
    });
    // The caller's error text is set on failure and left as it was on success.
    return result.done || failed(error, result.why);
}

void fileBroswerWidget::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("警告"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("fileBroswerWarning"));
    box.exec();
}

// ---- Stored-file operations ----

bool fileBroswerWidget::insideOwnTree(const QString &source, const QString &target) const
{
    // The slash keeps neighbours apart: /d/ab begins with /d/a but not with /d/a/. A folder does
    // not count as inside itself. The target need not exist, since resolvedPath() then resolves
    // its parent.
    return resolvedPath(target).startsWith(resolvedPath(source) + QLatin1Char('/'));
}

bool fileBroswerWidget::copyFile(QString source, QString target, bool overwrite, QString *error)
{
    // Paths with backslashes are brought to Qt's form first, so the comparison with the source
    // sees the same spelling.
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Copying a file onto itself counts as done and leaves it alone.
    if (source == target)
        return true;
    if (!QFileInfo::exists(source))
        return failed(error, missingText(source));
    qCDebug(lcQuorShare) << "toDir:" << target;
    if (overwrite && QFileInfo::exists(target))
        return replaceWithCopy(source, target, error);
    // Without overwrite, try 0 is the wanted name and the later ones are numbered: run.txt,
    // run(1).txt, run(2).txt. An empty result means that no copy was made.
    const QFileInfo wanted(target);
    return !copyToNewFile(
                source, [&](int n) { return n == 0 ? target : numberedName(wanted, n); }, INT_MAX, error)
                .isEmpty();
}

bool fileBroswerWidget::copyDirectory(QString source, QString target, bool overwrite, QString *error)
{
    // Tested before the folder is made. Otherwise the new folder would be among the entries of its
    // own source, and the copy would go down into it again and again.
    if (insideOwnTree(source, target))
        return failed(error, intoItselfText());
    if (!makeFolder(target, error))
        return false;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        const bool copied = entry.isDir() ? copyDirectory(entry.absoluteFilePath(), to, overwrite, error)
                                          : copyFile(entry.absoluteFilePath(), to, overwrite, error);
        // The first failure is passed up through the levels of folders with its reason; what has
        // been copied by then stays.
        if (!copied)
            return false;
    }
    return true;
}

bool fileBroswerWidget::moveFile(QString source, QString target, QString *error)
{
    if (source == target)
        return true;
    const QFileInfo from(source);
    // exists() looks at a link's target, so a link whose target is gone would count as missing.
    // isSymLink() lets it be moved all the same.
    if (!from.exists() && !from.isSymLink())
        return failed(error, missingText(source));
    // Restoring can lead to a folder that was deleted since. One missing level is made; if more
    // are missing, the move fails here with the source untouched.
    if (!makeFolder(QFileInfo(target).absolutePath(), error))
        return false;
    // A link without its target also occupies the name, hence the same double test. A taken name
    // gets the time added instead of being overwritten, and no number as in copyFile().
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        target = timeStampedName(existing);
    qCDebug(lcQuorShare) << "toDir:" << target;
    return moveWholeFile(source, target, error);
}

bool fileBroswerWidget::moveDirectory(QString source, QString target, QString *error)
{
    if (source == target)
        return true;
    if (!QFileInfo(source).isDir())
        return failed(error, missingText(source));
    // Needed before the folder is made, as in copyDirectory(), and more so here: the source is
    // deleted at the end, and a target inside it would go too.
    if (insideOwnTree(source, target))
        return failed(error, intoItselfText());
    if (!makeFolder(target, error))
        return false;
    // Hidden and system entries are listed as well, because whatever stays behind in the source is
    // deleted with it below.
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        // A link to a folder moves as the link: following it would empty a
        // folder outside the one being moved.
        const bool moved = entry.isDir() && !entry.isSymLink() ? moveDirectory(entry.absoluteFilePath(), to, error)
                                                               : moveFile(entry.absoluteFilePath(), to, error);
        if (!moved)
            return false;
    }
    // Reached only when each entry has moved. A failure returns before this, so the entries not
    // yet moved are still in the source.
    QDir(source).removeRecursively();
    return true;
}

// ---- Deleting, restoring and the recycle record ----

void fileBroswerWidget::loadRecycleRecord()
{
    const QString path = recycleRecordFile();
    // The file's folder is made first, because opening creates the file but not the folders above
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opened for writing too, although it is just read here: that way a missing file is created,
    // empty.
    if (!file.open(QIODevice::ReadWrite)) {
        qCDebug(lcQuorShare) << "recycle File open error";
        return;
    }
    // A new, empty file is no error. The document stays null, isObject() is false, and restoring
    // finds nothing to do.
    if (file.size() == 0)
        return;
    QJsonParseError error;
    m_recycleInfo = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcQuorShare) << "recycleInfoJson error:" << error.error;
        // A damaged record counts as none. removeRecycleEntry() then leaves before its write, so
        // the file on disk stays as it is.
        m_recycleInfo = QJsonDocument();
    }
}

void fileBroswerWidget::removeRecycleEntry(QString path)
{
    // The record maps the path of an item in the recycle folder to the path it came from. Without
    // such an object there is nothing to remove or write.
    if (!m_recycleInfo.isObject())
        return;
    // object() gives a copy, so the changed record has to be set back into the document.
    QJsonObject record = m_recycleInfo.object();
    record.remove(path);
    m_recycleInfo.setObject(record);
    // The write happens 500 ms later and takes the record as it is then, with entries removed in
    // the meantime left out too.
    delayCall(this, 500, [this] { upDateRecycleFile(); });
}

void fileBroswerWidget::upDateRecycleFile()
{
    QString error;
    // A failed write is logged. The entry is gone from memory all the same, and the next write
    // tries with the whole record again.
    if (!replaceFile(recycleRecordFile(), m_recycleInfo.toJson(QJsonDocument::Indented), &error))
        qCWarning(lcQuorShare) << "recycle record not written:" << error;
}

QString fileBroswerWidget::findlnk(QString sourcePath)
{
    qCDebug(lcQuorShare) << "findlnk-sourcePath:" << sourcePath;
    // Looks through the folder of sent files for the first link whose target is sourcePath,
    // compared as text. An empty result means that there is none.
    const QFileInfoList list = QDir(sentFilesFolder()).entryInfoList();
    qCDebug(lcQuorShare) << "findlnk-list:" << list.size();
    for (const QFileInfo &info : list) {
        qCDebug(lcQuorShare) << "fileInfo:" << info.absoluteFilePath();
        if (!info.isSymLink())
            continue;
        qCDebug(lcQuorShare) << "symLinkTarget:" << info.symLinkTarget();
        if (info.symLinkTarget() == sourcePath)
            return info.absoluteFilePath();
    }
    return QString();
}

void fileBroswerWidget::deleteItem(const QModelIndex &index)
{
    // The path is read while the index is still valid. The item itself goes last, after its
    // record, its recycle entry and the shortcut in the folder of sent files that points to it.
    const QString path = m_model->filePath(index);
    removeRecord(path);
    removeRecycleEntry(path);
    const QString shortcut = findlnk(path);
    if (!shortcut.isEmpty())
        QFile::remove(shortcut);
    m_model->remove(index);
}

bool fileBroswerWidget::restoreItem(const QModelIndex &index)
{
    if (!m_recycleInfo.isObject())
        return true;
    const QString path = m_model->filePath(index);
    const QJsonValue member = m_recycleInfo.object().value(path);
    // An item without an entry has no known place to return to. It counts as handled, not as a
    // failure, so restoreFile() goes on with the next one.
    if (member.isUndefined())
        return true;
    const QFileInfo info(path);
    const QString target = member.toString();
    if (target.isEmpty())
        return true;
    QString why;
    // A move back to the recorded path. If a file has taken that name since, moveFile() adds the
    // time to the name; a folder is merged into the one that is there.
    if (!copyOrMove(info, target, true, &why)) {
        tellFailure(tr("%1 还原失败：%2").arg(info.fileName(), why));
        return false;
    }
    // The entry goes after the move has succeeded, so a restore that failed can be tried again.
    removeRecycleEntry(path);
    return true;
}
