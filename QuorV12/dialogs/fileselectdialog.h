#pragma once

#include "basewindow.h"

class FileSystemModel;
class QToolButton;
class QTreeView;

// A folder chooser with a new-folder button: the tree of the folders below
// the root path.
class fileSelectDialog : public BaseWindow
{
    Q_OBJECT
    Q_PROPERTY(QString RootPath READ RootPath WRITE setRootPath NOTIFY RootPathChanged)

public:
    explicit fileSelectDialog(QWidget *parent = nullptr);

    // Runs a chooser rooted at `rootPath` (a non-empty `title` replaces the
    // title) and deletes it; the chosen folder, or empty text when nothing
    // was chosen or it was cancelled. `parent` is accepted for the callers'
    // sake: the chooser is a window of its own, so that no page's style
    // sheet reaches it (its title was drawn in the page's colours).
    static QString exec(QWidget *parent, const QString &title, const QString &rootPath);

    QString RootPath() const { return m_rootPath; }
    void setRootPath(const QString &rootPath);

signals:
    void RootPathChanged(QString RootPath);

public slots:
    void onOkClicked();
    void onCancelClicked();
    void onNewBuiltClicked();

private:
    QString m_rootPath;
    QString m_result;
    FileSystemModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    QToolButton *m_newFolderButton = nullptr;
    QToolButton *m_okButton = nullptr;
    QToolButton *m_cancelButton = nullptr;
};
