#pragma once

#include <QFont>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <QWidget>

class FileSortModel;
class FileSystemModel;
class QAbstractItemView;
class QAction;
class QFileInfo;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolBar;

// The browser of the stored files under the cache location: one numbered
// category at a time (registered by the data browser: 0 pictures, 1 data, 2
// videos, 3 received, 4 sent, 5 to 7 the recycle folders), in a list of
// large icons or a table of details over one file model. It creates, renames,
// deletes, copies, moves, imports and restores items, hands one file to the
// classroom send window and opens the received-file records; what it offers
// depends on the category, the role and the file-sharing switch. The copy,
// move, delete and restore operations and the recycle record are its own.
class fileBroswerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit fileBroswerWidget(QWidget *parent = nullptr);

    // Registers the next category (numbered from 0 in registration order).
    void addRootPath(QString path);
    void openCategory(int category);
    void setTitle(QString text);

    int currentCategory() const { return m_current; }
    QString currentPath() const { return m_currentPaths.value(m_current); }
    // The file model, its items and indexes; the views show them through the
    // order of the shown category (shownIndex: an item's index in the views).
    FileSystemModel *model() const { return m_model; }
    QModelIndex shownIndex(const QString &path) const;
    QModelIndex shownIndex(const QModelIndex &item) const;
    QJsonDocument recycleRecord() const { return m_recycleInfo; }

    // Stored-file operations, each file written whole or not at all
    // (shell/base/wholecopies.h, moveWholeFile). A clash without overwrite
    // copies to "name(n).suffix"; an overwrite replaces the target only once
    // the copy is complete; a move clash takes a time-stamped name. Copying
    // or moving a folder into itself or below itself fails. Each returns
    // success; `error` says why not, and a folder stops at its first fault.
    bool copyFile(QString source, QString target, bool overwrite, QString *error = nullptr);
    bool copyDirectory(QString source, QString target, bool overwrite, QString *error = nullptr);
    bool moveFile(QString source, QString target, QString *error = nullptr);
    bool moveDirectory(QString source, QString target, QString *error = nullptr);

    // The recycle record (recycleRecordFile()): recycle-folder path -> path
    // to restore to.
    void loadRecycleRecord();
    void removeRecycleEntry(QString path);
    // Deletes an item for good with its received-file record, its recycle
    // member and its shortcut in the send folder.
    void deleteItem(const QModelIndex &index);
    // Moves an item of a recycle folder back where its member says; false
    // when the move failed (the user was told why). An item without a
    // member stays where it is.
    bool restoreItem(const QModelIndex &index);

signals:
    void openFile(QString path);

public slots:
    void backButtonClick();
    void importButtonClick();
    void newBuiltFolder();
    void deleteFile();
    void reNameFile();
    void saveAsFile();
    void moveAsFile();
    void listDoubleClicked(QModelIndex index);
    void listCustomContextMenuRequested(QPoint pos);
    void restoreFile();
    void fileSend();
    void completelyDeleteFile();
    void upDateRecycleFile();
    void updateSelfIp();
    void receiveRecordAll();
    void receiveRecord();
    void roleChange();
    QString findlnk(QString sourcePath);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTitleBar();
    void buildToolBar();
    void buildViews();
    QPushButton *makeModeButton(const QString &icon);
    QAction *addToolAction(const QString &text, const QString &icon, void (fileBroswerWidget::*slot)());
    QAbstractItemView *visibleView() const;
    // The items of the file model selected in the visible view.
    QModelIndexList selectedItems() const;
    void fitTableRows();
    void showFolder(const QString &path);
    void showRelativePath(const QString &path);
    void updateBackButton();
    void setGroupVisible(const QList<QAction *> &group, bool visible);
    void applyRoleRule();
    void setListMode(bool list);
    bool askDeleteSelection(int count);
    void warn(const QString &text);
    // Says that a copy or move failed and why ("a.sorv 保存失败：File too
    // large"), as every writer of the program says it.
    void tellFailure(const QString &text);
    // Copies or moves (`move`) an item to `target`, off the window's thread
    // (a long video takes a while); false, with the fault in `error`, when it
    // did not go whole.
    bool copyOrMove(const QFileInfo &item, const QString &target, bool move, QString *error);
    void runMenu(QMenu *menu);
    bool insideOwnTree(const QString &source, const QString &target) const;

    QMap<int, QString> m_rootPaths;
    QMap<int, QString> m_currentPaths;
    int m_current = -1;
    bool m_selfIpRetryPending = false;
    QJsonDocument m_recycleInfo;
    QSize m_listIconSize{100, 100};
    QFont m_largeFont;
    QFont m_smallFont;

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_backButton = nullptr;
    QLabel *m_pathLabel = nullptr;
    QPushButton *m_importButton = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListView *m_listView = nullptr;
    QTableView *m_tableView = nullptr;
    QLabel *m_bottomLabel = nullptr;
    QPushButton *m_tableModeButton = nullptr;
    QPushButton *m_listModeButton = nullptr;
    FileSystemModel *m_model = nullptr;
    FileSortModel *m_order = nullptr;

    QList<QAction *> m_normalGroup;
    QList<QAction *> m_sendGroup;
    QList<QAction *> m_recycleGroup;
    QList<QAction *> m_receiveGroup;
    QAction *m_sendAction = nullptr;
};
