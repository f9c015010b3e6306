#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

// Stand-in of the stored-file browser until the settings pages bring it: a
// title over the files of the chosen category folder; activating a file
// opens it.
class fileBroswerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit fileBroswerWidget(QWidget *parent = nullptr);

    // Registers `folder` as the next category number (0, 1, ...); the first
    // one is shown until a category is opened.
    void addRootPath(const QString &folder);
    // Shows the folder of that category.
    void openCategory(int category);
    void setTitle(const QString &title);

    QString title() const { return m_titleText; }
    QString currentFolder() const { return m_folder; }
    QListWidget *fileList() const { return m_files; }

signals:
    void openFile(const QString path);

private:
    void showFolder(const QString &folder);
    void activated(QListWidgetItem *item);

    QStringList m_roots;
    QString m_folder;
    QString m_titleText;
    QLabel *m_title;
    QListWidget *m_files;
};
