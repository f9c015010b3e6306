#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QToolButton;

// The saved pictures: a grid of the thumbnails of the picture folder with
// their file names. A picture opens in a window of its own; in the edit
// state pictures are marked, then deleted or copied to another folder.
class mySaveWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int pathRole = Qt::UserRole + 4;
    static constexpr int checkedRole = Qt::UserRole + 3;

    explicit mySaveWidget(QWidget *parent = nullptr);

    // The folder chooser of the export (a folder, or empty when cancelled),
    // replaceable for tests.
    void setFolderChooser(std::function<QString(QWidget *, const QString &)> chooser)
    {
        m_chooseFolder = std::move(chooser);
    }
    // The names `file` may take in `folder`, the first free one of them:
    // n = 0 its own name, then with "_1", "_2", ... before the suffix.
    static QString targetPath(const QString &folder, const QString &fileName, int n);

    QListWidget *pictureList() const { return m_pictureList; }
    bool editState() const { return m_editState; }

public slots:
    void loadImage();
    void itemClicked(QListWidgetItem *item);
    void editClicked();
    void deleteClicked();
    void exportClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList checkedPaths() const;
    void sizeItems();

    QListWidget *m_pictureList;
    QToolButton *m_editButton;
    QToolButton *m_exportButton;
    QToolButton *m_deleteButton;
    bool m_editState = false;
    std::function<QString(QWidget *, const QString &)> m_chooseFolder;
};
